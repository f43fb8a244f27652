// The existence queries behind the main menu's warning icons.
#include "core/UyariKosullari.h"

#include "platform/Database.h"

namespace talvo {

namespace {

using S = UyariSatiri;

// Rows stand in step order and the step numbers have gaps, so a row is found by its adim, not by
// its index. Apart from step 8 each row needs a case in sorgu, because var runs that query for any
// step listed here.
const UyariTanimi kTanimlar[] = {
    {1, 41, S::Alt, "pnlUyariCek", "cek.png", "Cek", "Vadesi Yaklaşan ve/veya Geçmiş Çekleriniz Var!"},
    {4, 44, S::Ust, "pnlUyariSatis", "satis.png", "Satis", "Faturası Kesilmemiş Satış Hareketleri Var!"},
    {5, 45, S::Ust, "pnlUyariAlis", "alis.png", "Alis", "Faturası Kesilmemiş Alış Hareketleri Var!"},
    {6, 46, S::Ust, "pnlUyariSatisIade", "satisiade.png", "SatisIade", "Faturası Kesilmemiş SatisIade Hareketleri Var!"},
    {7, 47, S::Ust, "pnlUyariAlisIade", "alisiade.png", "AlisIade", "Faturası Kesilmemiş AlisIade Hareketleri Var!"},
    {8, 48, S::Alt, "pnlUyariKritik", "kritikstok.png", "KritikStok", ""},
    {11, 51, S::Alt, "pnlUyariIstasyon", "istasyon.png", "Istasyon", "Faturası Kesilmemiş İstasyon Hareketleri Var!"},
    {12, 52, S::Alt, "pnlUyariUretim", "uretim.png", "Uretim", "Faturası Kesilmemiş Ütü Hareketleri Var!"},
    {13, 53, S::Alt, "pnlUyariFire", "fire.png", "Fire", "Faturası Kesilmemiş Fire Hareketleri Var!"},
    {14, 54, S::Alt, "pnlUyariPlanlama", "planlama.png", "Planlama", "Planlanan Tarihleri Geçmiş İstasyon Hareketleri Var!"},
    {15, 55, S::Ust, "pnlUyariNakil", "nakil.png", "Nakil", "Faturalanmamış Nakil Hareketleri Var!"},
    {16, 56, S::Ust, "pnlUyariNakilIade", "nakiliade.png", "NakilIade", "Faturalanmamış Nakil İade Hareketleri Var!"},
};

// Not deleted, not invoiced; retail accounts ("P...") are never invoiced from here.
QString acikBelge(const char* tablo)
{
    // The coalesce lets a document without an account count as open: a null carino would make the
    // "not starting with" test unknown and drop the row. The "first 1" stops at one hit, since
    // only existence matters.
    return QStringLiteral("select first 1 1 from %1 where silindi = 0 and link_faturasistemno = 0 and "
                          "coalesce(carino, '') not starting with 'P'")
        .arg(QLatin1String(tablo));
}

// The same with an account that must be there.
QString acikBelgeCarili(const char* tablo)
{
    // The comparison drops both empty and null accounts, the two cases acikBelge lets through.
    return acikBelge(tablo) + QStringLiteral(" and carino <> ''");
}

QString nakil(int iade)
{
    // The join to the lines means that a transfer header without lines raises no warning. iade
    // picks the kind: 0 for step 15, 1 for step 16.
    return QStringLiteral("select first 1 1 from sss_hr_detnakilfiyatli d join sss_hr_basnakilfiyatli b on "
                          "b.hareketno = d.hareketno where b.silindi = 0 and coalesce(b.carino, '') <> '' and "
                          "b.carino <> 'NAKIL' and b.iade = %1")
        .arg(iade);
}

} // namespace

std::span<const UyariTanimi> uyariTanimlari()
{
    return kTanimlar;
}

const UyariTanimi* uyariTanimi(int adim)
{
    for (const UyariTanimi& t : kTanimlar)
        if (t.adim == adim)
            return &t;
    return nullptr;
}

QString UyariKosullari::sorgu(int adim)
{
    switch (adim) {
    case 1:
        return QStringLiteral("select first 1 1 from om_hr_detcekgiris d join om_hr_bascek b on b.bordrono = "
                              "d.bordrono where b.silindi = 0 and d.sonyerno in ('PORTFOY', 'CARI') and d.vade "
                              "between :bugun1 and :bugun2");
    case 4:
        return acikBelge("sss_hr_bassevk");
    case 5:
        return acikBelge("sss_hr_basmalgiris");
    case 6:
        return acikBelge("sss_hr_bassevkiade");
    case 7:
        return acikBelge("sss_hr_basalisiade");
    case 11:
        return acikBelgeCarili("tek_hr_basistasyonhareket");
    case 12:
        // rdb$database holds exactly one row, so the query returns one row when either table has
        // an open document and none otherwise.
        return QStringLiteral("select first 1 1 from rdb$database where exists (%1) or exists (%2)")
            .arg(acikBelgeCarili("sss_hr_basuretimdenmalgiris"), acikBelgeCarili("tek_hr_basdefolugiris"));
    case 13:
        return acikBelgeCarili("tek_hr_basfirehareket");
    case 14:
        // A planned date equal to today is not late yet. A line counts while miktar exceeds
        // bmiktar: 100 against 60 leaves 40, and a null bmiktar counts as 0.
        return QStringLiteral("select first 1 1 from tek_hr_detistasyonhareket d join tek_hr_basistasyonhareket b "
                              "on b.hareketno = d.hareketno where b.silindi = 0 and b.planlanantarih < :bugun and "
                              "coalesce(d.miktar, 0) - coalesce(d.bmiktar, 0) > 0");
    case 15:
        return nakil(0);
    case 16:
        return nakil(1);
    default:
        return {};
    }
}

QString UyariKosullari::kritikSorgu()
{
    // The comparison is strict: a critical quantity of 10 with a balance of 10 is not short, with
    // a balance of 9 it is.
    return QStringLiteral("select first 1 1 from sss_pr_kritik k where k.depokod = :depo and k.miktar > (select "
                          "sum(v.girenmiktar - v.cikanmiktar) from sss_v_stokmiktar v where v.depokod = k.depokod "
                          "and v.stokkod = k.stokkod)");
}

QStringList UyariKosullari::kritikDepolar(const QString& kullanici)
{
    QStringList depolar;
    {
        // The inner block ends this query before the second one runs on the same connection.
        SqlQuery q = m_db.query(
            QStringLiteral("select depokod from sss_pr_depokritik where kullaniciadi = :kullanici order by depokod"));
        q.bind(QStringLiteral("kullanici"), kullanici).exec();
        while (q.next())
            depolar << q.value(0).toString();
    }
    QStringList kisa;
    SqlQuery q = m_db.query(kritikSorgu());
    for (const QString& depo : std::as_const(depolar)) {
        q.bind(QStringLiteral("depo"), depo).exec();
        if (q.next())
            kisa << depo;
        // Reads the result to its end before the same query object is bound and run for the next
        // warehouse.
        while (q.next()) {
        }
    }
    return kisa;
}

QString UyariKosullari::kritikIpucu(const QStringList& depolar)
{
    QString liste;
    for (const QString& d : depolar)
        liste += d + QLatin1Char(',');
    return liste + QStringLiteral(" Depolarında Kritik Seviyeye Düşen Stoklar Mevcut!");
}

bool UyariKosullari::var(int adim, const QDate& bugun, const QString& kullanici, QStringList* depolar)
{
    if (!uyariTanimi(adim))
        return false;
    // Step 8 leaves before sorgu, which has no query for it. *depolar is replaced even when
    // nothing is short; other steps do not touch it.
    if (adim == kKritikStokAdimi) {
        const QStringList kisa = kritikDepolar(kullanici);
        if (depolar)
            *depolar = kisa;
        return !kisa.isEmpty();
    }
    // A row of the query gives a valid value, no row an invalid one; the 1 itself is not looked
    // at.
    return m_db.scalar(sorgu(adim), degerler(adim, bugun)).isValid();
}

QVariantMap UyariKosullari::degerler(int adim, const QDate& bugun)
{
    // With today 16 March the ends are 1 March and 31 March, and the query's between includes
    // both.
    if (adim == 1)   // from 15 days before today to 15 days after it
        return {{QStringLiteral("bugun1"), bugun.addDays(-15)}, {QStringLiteral("bugun2"), bugun.addDays(15)}};
    if (adim == 14)
        return {{QStringLiteral("bugun"), bugun}};
    return {};
}

} // namespace talvo
