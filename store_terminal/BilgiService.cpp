#include "store_terminal/BilgiService.h"

#include "platform/Database.h"
#include "platform/Format.h"
#include "store_terminal/Dm.h"

namespace kaspo {

namespace {

// the card number of the ledger group: the account without its first letter
QString kartNumarasi(const QString& kartNo)
{
    return kartNo.trimmed().mid(1);
}

} // namespace

QString BilgiService::ayUnvani(int ay)
{
    static const QStringList aylar{QStringLiteral("Ocak"),   QStringLiteral("Şubat"),   QStringLiteral("Mart"),
                                   QStringLiteral("Nisan"),  QStringLiteral("Mayıs"),   QStringLiteral("Haziran"),
                                   QStringLiteral("Temmuz"), QStringLiteral("Ağustos"), QStringLiteral("Eylül"),
                                   QStringLiteral("Ekim"),   QStringLiteral("Kasım"),   QStringLiteral("Aralık")};
    return ay >= 1 && ay <= 12 ? aylar.at(ay - 1) : QString();
}

QString BilgiService::cariAramaSql() const
{
    return QStringLiteral("Select KartNo, Unvan, Il From V_CARIHESAPLAR Where aktif=1 and KartNo like 'M%' and %1")
        .arg(m_dm.KartYetkim(m_dm.glbKullaniciAdi, QStringLiteral("MUSTERI"), QStringLiteral("kartno")));
}

QString BilgiService::cariRed(const QString& kartNo)
{
    const QString k = kartNo.trimmed();
    const bool yetkili =
        m_dm.DbBaglanti
            .scalar(QStringLiteral("Select First 1 1 From v_carihesaplar Where kartno=:k and %1")
                        .arg(m_dm.KartYetkim(m_dm.glbKullaniciAdi, QStringLiteral("MUSTERI"), QStringLiteral("kartno"))),
                    {{QStringLiteral("k"), k}})
            .isValid();
    if (!yetkili || m_dm.GetCariUnvanList(k).isEmpty())
        return kGecersiz;
    if (!m_dm.DbBaglanti
             .scalar(QStringLiteral("Select First 1 1 From v_carihesaplar Where kartno=:k and aktif=1"),
                     {{QStringLiteral("k"), k}})
             .isValid())
        return kPasif;
    return {};
}

QStringList BilgiService::adres(const QString& kartNo)
{
    talvo::SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "Select TelNo, Tel2, Cep, Adres, Semt, Il, VergiNo, VergiDaire From OM_KR_MSKART Where Kebir='120' and KartNo=:k"));
    q.bind(QStringLiteral("k"), kartNumarasi(kartNo)).exec();
    if (!q.next())
        return {};
    const auto v = [&](int i) { return q.value(i).toString().trimmed(); };
    return {v(0) + QStringLiteral(" - ") + v(1), v(2), v(3), v(4), v(5), v(6), v(7)};
}

QList<BilgiAySatiri> BilgiService::bakiye(const QString& kartNo)
{
    // deleted ledger rows are no balance
    talvo::SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "Select extract(year from tarih), extract(month from tarih), sum(coalesce(dborc_TL, 0)), "
        "sum(coalesce(dalacak_TL, 0)) From om_hr_carihareket Where carino=:k and coalesce(silindi, 0)=0 "
        "Group By 1, 2 Order By 2, 1"));
    q.bind(QStringLiteral("k"), kartNo.trimmed()).exec();
    QList<BilgiAySatiri> out;
    while (q.next()) {
        BilgiAySatiri s;
        s.yil = q.value(0).toInt();
        s.ay = q.value(1).toInt();
        s.borc = q.value(2).toDouble();
        s.alacak = q.value(3).toDouble();
        s.sonuc = s.borc - s.alacak;
        out << s;
    }
    return out;
}

QList<BilgiSatisSatiri> BilgiService::satislar(const QString& kartNo)
{
    QList<BilgiSatisSatiri> out;
    for (const bool satis : {true, false}) {
        talvo::SqlQuery q = m_dm.DbBaglanti.query(
            QStringLiteral("Select e.tabloadi, e.tarih, s.modelkod, %1 From SSS_V_STOKEKSTRE e Join SSS_KR_STOKKART s On "
                           "s.stokkod=e.stokkod Where e.carino=:k and e.tabloadi=:t Group By e.tabloadi, e.tarih, s.modelkod "
                           "Order By e.tarih, s.modelkod")
                .arg(satis ? QStringLiteral("sum(coalesce(e.cikanmiktar, 0)), sum(coalesce(e.cikantutarytl, 0))")
                           : QStringLiteral("0 - sum(coalesce(e.girenmiktar, 0)), 0 - sum(coalesce(e.girentutarytl, 0))")));
        q.bind(QStringLiteral("k"), kartNo.trimmed())
            .bind(QStringLiteral("t"), satis ? QStringLiteral("SV") : QStringLiteral("SI"))
            .exec();
        while (q.next()) {
            BilgiSatisSatiri s;
            s.tabloAdi = q.value(0).toString().trimmed();
            s.tarih = q.value(1).toDate();
            s.modelKod = q.value(2).toString().trimmed();
            s.miktar = q.value(3).toDouble();
            s.tutar = q.value(4).toDouble();
            out << s;
        }
    }
    return out;
}

QList<BilgiMtSatiri> BilgiService::temsilciMusterileri(const QString& kullanici)
{
    talvo::SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral(" Select kartno, unvan From v_carihesaplar Where musteritemsilcisi=:mt Order by unvan "));
    q.bind(QStringLiteral("mt"), kullanici).exec();
    QList<BilgiMtSatiri> out;
    while (q.next())
        out.append({q.value(0).toString().trimmed(), q.value(1).toString(), QString(), 0, 0});
    for (BilgiMtSatiri& s : out) {
        s.limit = Limit(s.kartNo);
        s.giden = Giden(s.kartNo);
        s.sonSevk = SonSevk(s.kartNo);
    }
    return out;
}

double BilgiService::Limit(const QString& kartNo)
{
    talvo::SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select adetlimit From OM_KR_MSKART Where Kebir='120' and KartNo=:k"));
    q.bind(QStringLiteral("k"), kartNumarasi(kartNo)).exec();
    double limit = 0;
    while (q.next())
        limit = q.value(0).toDouble();
    return limit;
}

double BilgiService::Giden(const QString& kartNo)
{
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("Select sum(coalesce(cikanmiktar, 0) - coalesce(girenmiktar, 0)) From SSS_V_STOKEKSTRE "
                               "Where carino=:k and tabloadi in ('SV', 'SI')"),
                {{QStringLiteral("k"), kartNo.trimmed()}})
        .toDouble();
}

QString BilgiService::SonSevk(const QString& kartNo)
{
    const QVariant t = m_dm.DbBaglanti.scalar(
        QStringLiteral("Select max(tarih) From SSS_V_STOKEKSTRE Where carino=:k and tabloadi='SV'"),
        {{QStringLiteral("k"), kartNo.trimmed()}});
    return t.isNull() || !t.toDate().isValid() ? QString() : talvo::fmt::dateToStr(t.toDate());
}

} // namespace kaspo
