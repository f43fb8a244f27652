#include "store_terminal/TerminalBelgesi.h"

#include "core/StokCikisi.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/IniFile.h"
#include "platform/report/Report.h"
#include "shell/BaseForm.h"
#include "stock/movements/UretimBaglantisi.h"
#include "store_terminal/Dm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kaspo {

namespace {

// What the terminal's members set on the engine.
class TerminalKancasi : public talvo::StokBelgeKancasi {
public:
    explicit TerminalKancasi(const TerminalBelgeTuru& t) : m_t(t) {}
    QStringList ekBaslikKolonlari() const override
    {
        QStringList k;
        if (m_t.magazaKodu)
            k << QStringLiteral("magaza_kod");
        if (m_t.temsilci)
            k << QStringLiteral("musteritemsilci");
        return k;
    }
    // the documents the main program invoices carry a waybill number: the terminal writes 0
    bool irsaliyeVar() const override { return m_t.tur.faturaKilidi; }
    QString irsaliyeNo(const talvo::StokBelgesi&, qint64) override { return QStringLiteral("0"); }
    QString depoBosMesaji() const override { return QStringLiteral("DepoKod Seçmeden İşleme Devam Edemezsiniz"); }
    QString depoAlani() const override { return QStringLiteral("EdtDepoKod"); }
    QString satirsizMesaj() const override { return QStringLiteral("Ürün Eklemeden İşleme Devam Edemezsiniz"); }
    QString cariBosMesaji() const override { return QStringLiteral("CariNo Seçmeden İşleme Devam Edemezsiniz"); }
    QString miktarMesaji(double miktar) const override
    {
        return miktar <= 0 ? QStringLiteral("Miktar Boş Olamaz!") : QString();
    }
    // unmarked documents are the main program's
    bool isaretsizBizim() const override { return false; }

private:
    const TerminalBelgeTuru& m_t;
};

// The goods receipt from production: each line keyed "M-..." once its number is drawn and
// booked on the station line it took over; the subcontractor and its account in the header.
class UretimdenGirisKancasi : public TerminalKancasi {
public:
    explicit UretimdenGirisKancasi(const TerminalBelgeTuru& t) : TerminalKancasi(t) {}
    QStringList ekBaslikKolonlari() const override
    {
        return {QStringLiteral("carino"), QStringLiteral("paketcikod")};
    }
    // the main program's receipt from production carries no waybill number either
    bool irsaliyeVar() const override { return false; }
    void satirYazildi(talvo::TDm& dm, const talvo::StokBelgesi& b, const talvo::StokSatiri& s) override
    {
        const int n = dm.DbWrite.exec(
            QStringLiteral("Update sss_hr_deturetimdenmalgiris Set kaynakhareketno = :anahtar "
                           "Where hareketno = :no and sirano = :sira"),
            {{QStringLiteral("anahtar"), talvo::UretimBaglantisi::satirAnahtari(u'M', b.hareketNo, s.siraNo)},
             {QStringLiteral("no"), b.hareketNo},
             {QStringLiteral("sira"), s.siraNo}});
        if (n != 1)
            throw talvo::Error(QStringLiteral("Satır anahtarı yazılamadı: %1").arg(s.siraNo));
        talvo::UretimBaglantisi::kaynakGuncelle(dm, s.ek.value(QStringLiteral("okaynakhareketno")).toString().trimmed(),
                                                s.miktar, +1);
    }
};

std::unique_ptr<talvo::StokBelgeKancasi> kancasi(const TerminalBelgeTuru& t)
{
    if (t.uretimden)
        return std::make_unique<UretimdenGirisKancasi>(t);
    return std::make_unique<TerminalKancasi>(t);
}

QVariant gunKuru(double kur)
{
    // a day without a rate is stored empty, never 0
    return kur > 0 ? QVariant(kur) : QVariant(QMetaType(QMetaType::Double));
}

} // namespace

TerminalBelgesi::TerminalBelgesi(TDm& dm, const TerminalBelgeTuru& tur)
    : m_dm(dm), m_tur(tur), m_kanca(kancasi(tur)),
      m_servis(std::make_unique<talvo::StokBelgesiService>(dm.core(), tur.tur, m_kanca.get(), tur.yazanForm()))
{
    m_servis->kartKosulu = [this](const QString& tip, const QString& kolon) { return kartKosulu(tip, kolon); };
}

TerminalBelgesi::~TerminalBelgesi() = default;

QString TerminalBelgesi::kartKosulu(const QString& tip, const QString& kolon) const
{
    // the engine asks for the account's cards; the member says whose (customers or suppliers)
    const QString t = tip == QLatin1String("MUSTERI") && *m_tur.hesapTipi ? QString::fromLatin1(m_tur.hesapTipi) : tip;
    return m_dm.KartYetkim(m_dm.glbKullaniciAdi, t, kolon);
}

std::optional<qint64> TerminalBelgesi::gezin(int yon, const QString& gosterilen, bool& bos)
{
    const QList<qint64> numaralar = m_servis->numaralar();
    bos = numaralar.isEmpty();
    if (bos)
        return std::nullopt;
    bool ok = false;
    const qint64 no = gosterilen.trimmed().toLongLong(&ok);
    if ((yon == 1 || yon == 2) && gosterilen.trimmed().isEmpty())
        return std::nullopt;
    const int i = ok ? int(numaralar.indexOf(no)) : -1;
    switch (yon) {
    case 0:
        return numaralar.first();
    case 3:
        return numaralar.last();
    case 1:
        return i < 0 ? std::nullopt : std::optional<qint64>(numaralar.at(qMax(0, i - 1)));
    default:
        return i < 0 ? std::nullopt : std::optional<qint64>(numaralar.at(qMin(numaralar.size() - 1, qsizetype(i) + 1)));
    }
}

QString TerminalBelgesi::numaraAramaSql() const
{
    if (!*m_tur.tur.hesapKolonu)
        return QStringLiteral("Select b.HareketNo, b.Tarih, b.Aciklama From %1 b Where %2 Order By b.hareketno")
            .arg(QLatin1String(m_tur.tur.basTablo), m_servis->listeKosulu());
    return QStringLiteral("Select b.HareketNo, b.Tarih, b.carino, c.unvan, c.adres, c.semt, c.iL, b.Aciklama From %1 b "
                          "Left Join v_carihesaplar c On c.kartno=b.carino Where %2 Order By b.hareketno")
        .arg(QLatin1String(m_tur.tur.basTablo), m_servis->listeKosulu());
}

QString TerminalBelgesi::cariAramaSql() const
{
    return QStringLiteral("Select KartNo, Unvan From v_carihesaplar Where KartNo Like '%1' and Aktif=1 and %2")
        .arg(QLatin1String(m_tur.hesapOnEki), kartKosulu(QLatin1String(m_tur.hesapTipi), QStringLiteral("kartno")));
}

QString TerminalBelgesi::depoAramaSql() const
{
    return QStringLiteral("Select DepoKod, Unvan From sss_kr_Depo Where flgAktif=1 and %1")
        .arg(kartKosulu(QStringLiteral("DEPO"), QStringLiteral("depokod")));
}

void TerminalBelgesi::faturaKontrol(qint64 no)
{
    if (m_tur.tur.faturaKilidi && m_servis->faturaNo(no) > 0)
        throw talvo::StokRed(talvo::kFaturaliMesaj);
}

QString TerminalBelgesi::degistirmeRed(const talvo::StokBelgesi& yuklu, const QDate& tarih)
{
    if (m_tur.tur.faturaKilidi && m_servis->faturaNo(yuklu.hareketNo) > 0)
        return talvo::kFaturaliMesaj;
    if (talvo::StokBelgesiService::entegreGecti(tarih, m_dm.FlgEntegreGun, TDm::GetSqlDate()))
        return talvo::kEntegreMesaj;
    if (yuklu.silindi)
        return QStringLiteral("Silinmiş bir belge değiştirilemez.");
    return m_servis->yazanBaskaMesaji(yuklu.kayitForm, QStringLiteral("değiştirilemez"));
}

qint64 TerminalBelgesi::kaydet(talvo::StokBelgesi& b, bool yeni, const QString& tarihMetni, const QString& saatMetni)
{
    m_servis->kontrol(b);
    b.tarih = talvo::fmt::strToDate(tarihMetni.trimmed());
    b.saat = talvo::fmt::strToTime(saatMetni.trimmed());
    for (talvo::StokSatiri& s : b.satirlar) {
        if (m_tur.tur.satirKolonlari.contains(QStringLiteral("parabirimi")))
            s.ek.insert(QStringLiteral("parabirimi"), b.paraBirimi);
    }
    if (m_tur.stokKontrolu) {
        QList<talvo::StokCikisi> cikislar;
        for (const talvo::StokSatiri& s : b.satirlar) {
            const QString depo = s.ek.value(QStringLiteral("depokod")).toString().trimmed();
            cikislar << talvo::StokCikisi{s.stokKod, QString(), s.barkodNo, s.miktar, depo.isEmpty() ? b.depoKod : depo};
        }
        const QList<talvo::StokCikisi> kayitli =
            yeni ? QList<talvo::StokCikisi>{}
                 : m_dm.KayitliCikislar(QLatin1String(m_tur.tur.basTablo), QLatin1String(m_tur.tur.detTablo), b.hareketNo);
        m_dm.BelgeStokKontrol(cikislar, kayitli);
    }
    if (m_tur.magazaKodu) {
        const QString magaza = m_dm.Magaza(m_dm.glbKullaniciAdi);
        if (magaza.isEmpty())
            throw talvo::Abort();   // the store lookup left without a pick
        b.ekBaslik.insert(QStringLiteral("magaza_kod"), magaza);
    }
    if (m_tur.tur.kurlar) {
        b.kur1 = gunKuru(m_dm.KurSatisUsd);
        b.kur2 = gunKuru(m_dm.KurSatisEur);
        b.kur3 = 0.0;
    }
    const qint64 no = m_servis->kaydet(b, yeni);
    sonDepoYaz(b.depoKod);
    return no;
}

QString TerminalBelgesi::sonDepo() const
{
    return talvo::IniFile(talvo::formsIniPath()).readString(QLatin1String(m_tur.bolum), QStringLiteral("DepoKod"));
}

void TerminalBelgesi::sonDepoYaz(const QString& depoKod) const
{
    talvo::IniFile(talvo::formsIniPath()).writeString(QLatin1String(m_tur.bolum), QStringLiteral("DepoKod"), depoKod);
}

QString TerminalBelgesi::sablonYolu() const
{
    return m_dm.ExeYolu + QString::fromLatin1(m_tur.tur.sablon) + QStringLiteral(".trp");
}

QString TerminalBelgesi::yazdir(qint64 no, const QString& depoKod)
{
    talvo::report::Report r;
    r.load(sablonYolu());
    r.setConnection(&m_dm.DbBaglanti);
    r.setParam(QLatin1String(m_tur.veriKumesi), QStringLiteral("hareketno"), no);
    if (r.hasObject(QStringLiteral("Memo21")))
        r.setText(QStringLiteral("Memo21"), m_dm.GetDepoUnvanList(depoKod));
    r.prepare();
    const QString klasor = m_dm.DosyaYolu.trimmed();
    if (klasor.isEmpty() || !*m_tur.pdf) {
        if (!r.print(m_dm.DefaultPrinter, false))
            throw talvo::Error(QStringLiteral("Yazıcıya gönderilemedi: %1").arg(m_dm.DefaultPrinter));
        return QString();
    }
    const QString dosya = QDir(klasor).filePath(QString::fromLatin1(m_tur.pdf) + QString::number(no) + QStringLiteral(".pdf"));
    // the older file goes only once the new one is written beside it
    const QString gecici = dosya + QStringLiteral(".yeni");
    QFile::remove(gecici);
    r.exportPdf(gecici);
    if (QFile::exists(dosya) && !QFile::remove(dosya)) {
        QFile::remove(gecici);
        throw talvo::Error(QStringLiteral("Eski dosya silinemedi: %1").arg(QDir::toNativeSeparators(dosya)));
    }
    if (!QFile::rename(gecici, dosya))
        throw talvo::Error(QStringLiteral("Dosya yazılamadı: %1").arg(QDir::toNativeSeparators(dosya)));
    return dosya;
}

} // namespace kaspo
