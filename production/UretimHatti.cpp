#include "production/UretimHatti.h"

#include "core/Dm.h"
#include "stock/movements/StokBelgesi.h"

namespace talvo {

QString UretimHatti::referans(QChar tur, qint64 belgeNo, int satirNo)
{
    if (belgeNo < 0 || belgeNo > 99999999 || satirNo < 0 || satirNo > 9999)
        throw UretimRed(QStringLiteral("Belge No %1, Satır %2 üretim referansına sığmıyor!").arg(belgeNo).arg(satirNo));
    return QStringLiteral("%1-%2-%3")
        .arg(tur)
        .arg(belgeNo, 8, 10, QLatin1Char('0'))
        .arg(satirNo, 4, 10, QLatin1Char('0'));
}

std::optional<HatReferansi> UretimHatti::coz(const QString& referans)
{
    const QString r = referans.trimmed();
    if (r.size() != 15 || r.at(1) != u'-' || r.at(10) != u'-')
        return std::nullopt;
    bool ok1 = false, ok2 = false;
    HatReferansi h;
    h.tur = r.at(0).toUpper();
    h.belgeNo = r.mid(2, 8).toLongLong(&ok1);
    h.satirNo = r.mid(11, 4).toInt(&ok2);
    if (!ok1 || !ok2)
        return std::nullopt;
    return h;
}

QString UretimHatti::uretimEmriNo(const QString& referans)
{
    const auto h = coz(referans);
    return h && h->tur == u'U' ? referans.trimmed().mid(2, 8) : QString();
}

void UretimHatti::kaynakArtir(const QString& kaynak, double bmiktar, double firemiktar)
{
    const auto h = coz(kaynak);
    if (!h || (h->tur != u'U' && h->tur != u'I'))
        throw UretimRed(QStringLiteral("%1 Kaynak Satırı Bulunamadı!").arg(kaynak.trimmed()));
    const bool emir = h->tur == u'U';
    if (emir && firemiktar != 0)
        throw UretimRed(QStringLiteral("%1 Üretim Emri Satırına Fire Yazılamaz!").arg(kaynak.trimmed()));
    if (m_islem != m_dm.DbWrite.activeTransaction()) {
        m_islem = m_dm.DbWrite.activeTransaction();
        m_emirSatiri.reset();
        m_istasyonSatiri.reset();
        m_emirBasligi.reset();
        m_istasyonBasligi.reset();
        m_dokunulan.clear();
    }
    // only lines of a live document count: a source deleted after it was picked stops the save
    std::optional<SqlQuery>& satir = emir ? m_emirSatiri : m_istasyonSatiri;
    if (!satir)
        satir.emplace(m_dm.DbWrite.query(
            emir ? QStringLiteral("Update tek_hr_deturetimemri d Set bmiktar=coalesce(bmiktar, 0)+:bm "
                                  "Where d.uretimemrino=:no and d.sirano=:sira and exists (Select 1 From "
                                  "tek_hr_basuretimemri b Where b.uretimemrino=d.uretimemrino and "
                                  "coalesce(b.silindi, 0)=0)")
                 : QStringLiteral("Update tek_hr_detistasyonhareket d Set bmiktar=coalesce(bmiktar, 0)+:bm, "
                                  "firemiktar=coalesce(firemiktar, 0)+:fm Where d.hareketno=:no and d.sirano=:sira and "
                                  "exists (Select 1 From tek_hr_basistasyonhareket b Where b.hareketno=d.hareketno and "
                                  "coalesce(b.silindi, 0)=0)")));
    satir->clearBinds();
    satir->bind(QStringLiteral("no"), h->belgeNo).bind(QStringLiteral("sira"), h->satirNo).bind(QStringLiteral("bm"), bmiktar);
    if (!emir)
        satir->bind(QStringLiteral("fm"), firemiktar);
    if (satir->exec().rowsAffected() != 1)
        throw UretimRed(QStringLiteral("%1 Kaynak Satırı Bulunamadı!").arg(kaynak.trimmed()));
    // the header once per transaction: its row stays locked to the end of it
    const QString anahtar = QString(h->tur) + QString::number(h->belgeNo);
    if (m_dokunulan.contains(anahtar))
        return;
    m_dokunulan.insert(anahtar);
    std::optional<SqlQuery>& bas = emir ? m_emirBasligi : m_istasyonBasligi;
    if (!bas)
        bas.emplace(m_dm.DbWrite.query(
            emir ? QStringLiteral("Update tek_hr_basuretimemri Set aciklama=aciklama Where uretimemrino=:no")
                 : QStringLiteral("Update tek_hr_basistasyonhareket Set aciklama=aciklama Where hareketno=:no")));
    bas->clearBinds();
    bas->bind(QStringLiteral("no"), h->belgeNo).exec();
}

bool UretimHatti::yumusakSil(const QString& basTablo, const QString& noKolonu, qint64 no, const QString& logTablo,
                             const QString& ekKosul)
{
    const QDate bugun = TDm::GetSqlDate();
    const QTime simdi = TDm::GetSqlTime();
    const int n = m_dm.DbWrite.exec(
        QStringLiteral("Update %1 Set silindi=1, deluser=:deluser, deldate=:deldate, deltime=:deltime "
                       "Where %2=:no and coalesce(silindi, 0)=0%3")
            .arg(basTablo, noKolonu, ekKosul.isEmpty() ? QString() : QStringLiteral(" and (%1)").arg(ekKosul)),
        {{QStringLiteral("deluser"), m_dm.glbKullaniciAdi},
         {QStringLiteral("deldate"), bugun},
         {QStringLiteral("deltime"), simdi},
         {QStringLiteral("no"), no}});
    if (n != 1)
        return false;
    m_dm.SilinenKayitlar(logTablo, m_dm.glbKullaniciAdi, no, bugun, simdi);
    return true;
}

bool UretimHatti::entegreGecti(const QDate& tarih, int gun, const QDate& bugun)
{
    return StokBelgesiService::entegreGecti(tarih, gun, bugun);
}

} // namespace talvo
