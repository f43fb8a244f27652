/*
 * Computes, for each chosen store, the sales, returns and four kinds of collections of its
 * warehouse in one output currency. topla() finds the warehouse, sums its stock movements and
 * calls tahsilat() once per kind, which builds its queries from the pieces belge() supplies. A
 * figure that lacks an exchange rate is left empty and counted in `eksik`, never shown as a
 * partial sum. kur() keeps the rates it has read in m_kurlar, shared by the stores of a run.
 */
#include "reports/FinansAnalizService.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "core/SqlText.h"
#include "reports/FinansRaporu.h"

#include <QHash>
#include <cmath>

namespace talvo {

namespace {


// The sale movements of the warehouse the collections must belong to.
QString satislar(const FinansAnalizSecimi& s)
{
    // Meant to be nested in another query. It needs :depo bound, and :t1 and :t2 only when a range
    // is chosen, so the caller must test the same flag.
    return QStringLiteral("select v.hareketno from sss_v_stokekstre v where v.depokod = :depo and v.tabloadi in ('SV', 'SI')") +
           (s.tarihVar ? QStringLiteral(" and v.tarih between :t1 and :t2") : QString());
}

// These texts are spliced into the SQL as they are, so each `from` must use the aliases bs and ds
// that tahsilat() relies on.
struct Belge {
    const char* from;    // header bs with lines ds
    const char* hesap;   // the account collected on
    const char* kosul;   // fixed conditions of the kind
};

Belge belge(FinansAnalizService::Tahsil t)
{
    using T = FinansAnalizService::Tahsil;
    // A new kind needs its own case, since the return after the switch holds only null texts.
    switch (t) {
    case T::Nakit:
        return {"om_hr_baskasatahsil bs join om_hr_detkasatahsil ds on ds.hareketno = bs.hareketno", "bs.kasano",
                " and bs.silindi = 0"};
    case T::KK:   // card collections have no deletion mark: a deleted one loses its rows
        return {"om_hr_baskkodeme bs join om_hr_detkkodeme ds on ds.islemno = bs.islemno", "bs.kkportfoyno", ""};
    case T::Cek:
        return {"om_hr_bascek bs join om_hr_detcekgiris ds on ds.bordrono = bs.bordrono", "bs.gittigikartno",
                " and bs.cektip = 0 and bs.silindi = 0"};
    case T::Havale:
        return {"om_hr_bashavaletahsil bs join om_hr_dethavaletahsil ds on ds.hareketno = bs.hareketno", "bs.bankano",
                " and bs.silindi = 0"};
    }
    return {};
}

} // namespace

void FinansAnalizService::alanlar(MemTable& mt)
{
    // Rows from an earlier run go along with the fields, so each run starts from an empty table.
    mt.clearAll();
    mt.addField(QStringLiteral("Kod"));
    mt.addField(QStringLiteral("Magaza"));
    mt.addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0"));
    for (const char* a : {"Ciro", "Iade", "NetCiro", "Nakit", "KK", "Cek", "Havale", "Tahsilat"})
        mt.addField(QLatin1String(a), QMetaType(QMetaType::Double), bicim::kIkiHane);
}

QStringList FinansAnalizService::magazalar(const QString& kullanici)
{
    QStringList l;
    // The inner join offers only stores that have a line for this user in the rights table.
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select m.magazakod from sss_kr_magaza m join sss_pr_magazakritik k on k.magazakod = m.magazakod "
        "where k.kullaniciadi = :k"));
    q.bind(QStringLiteral("k"), kullanici).exec();
    while (q.next())
        l << q.value(0).toString().trimmed();
    return l;
}

// Works in two steps: find the accounts that collected for the warehouse's sales, then add up what
// those accounts collected. Zero means there was nothing to collect, while no value means a rate
// was missing, and topla() treats the two differently.
std::optional<double> FinansAnalizService::tahsilat(Tahsil t, const QString& depo, const FinansAnalizSecimi& s)
{
    const Belge b = belge(t);
    // step A: the accounts that took a collection for one of the warehouse's sales
    QStringList hesaplar;
    {
        SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select distinct %1 from %2 where bs.ht = 1%3 and bs.shn in (%4)")
                                               .arg(QLatin1String(b.hesap), QLatin1String(b.from), QLatin1String(b.kosul),
                                                    satislar(s)));
        q.bind(QStringLiteral("depo"), depo);
        if (s.tarihVar)
            q.bind(QStringLiteral("t1"), s.ilk).bind(QStringLiteral("t2"), s.son);
        q.exec();
        while (q.next())
            if (!q.value(0).toString().trimmed().isEmpty())
                hesaplar << q.value(0).toString().trimmed();
    }
    // Without accounts the "in" list below would be empty, which is not valid SQL.
    if (hesaplar.isEmpty())
        return 0.0;
    // step B: every collection of those accounts in the period
    QVariantMap p;
    // Each account gets its own parameter, so two cash accounts give "trim(bs.kasano) in (:h0,
    // :h1)". The values were trimmed in step A to match the trimmed column. The second step does
    // not look at the sale again, so an account shared by two warehouses counts in full for both.
    QStringList yer;
    for (int i = 0; i < hesaplar.size(); ++i) {
        yer << QStringLiteral(":h%1").arg(i);
        p.insert(QStringLiteral("h%1").arg(i), hesaplar[i]);
    }
    QString kosul = QStringLiteral("trim(%1) in (%2)%3").arg(QLatin1String(b.hesap), yer.join(QStringLiteral(", ")),
                                                             QLatin1String(b.kosul));
    if (s.tarihVar) {
        kosul += QStringLiteral(" and bs.tarih between :t1 and :t2");
        p.insert(QStringLiteral("t1"), s.ilk);
        p.insert(QStringLiteral("t2"), s.son);
    } else {
        // Without a range the collections run from 1 January of the current year with no upper
        // limit, whereas the sales in step A are then not limited by date.
        kosul += QStringLiteral(" and bs.tarih >= :yilbasi");
        p.insert(QStringLiteral("yilbasi"), QDate(s.bugun.year(), 1, 1));
    }
    if (t == Tahsil::Nakit || t == Tahsil::Cek) {
        // converted in the query: the document's rates, else the day's
        const QString kurlar = t == Tahsil::Cek ? QStringLiteral("bs.kur1, bs.kur2, bs.kur3, bs.kur4, bs.kur5, bs.kur6, "
                                                                 "bs.kur7, bs.kur8, bs.kur9")
                                                : QStringLiteral("bs.kur1, bs.kur2, bs.kur3, 0e0, 0e0, 0e0, 0e0, 0e0, 0e0");
        // The names passed here must match the columns of the subquery `s` below; "s.k" is the
        // prefix of k1 to k9.
        DokumKurSecimi f = dokumKurSecimi(m_dm, QStringLiteral("s.pb"), QStringLiteral("s.tarih"), QStringLiteral("s.k"),
                                          s.dokumPB);
        // the rate columns named k1..k9 for the factor
        QStringList adli;
        // Cuts the list at comma and space, so both texts must keep that exact separator. Cash
        // documents have three rates, and the zeros fill the rest so that k1 to k9 exist for both
        // kinds: "bs.kur1 k1", "0e0 k4".
        const QStringList parca = kurlar.split(QStringLiteral(", "));
        for (int i = 0; i < parca.size(); ++i)
            adli << QStringLiteral("%1 k%2").arg(parca[i]).arg(i + 1);
        // `s` collects the lines with their rates, `r` sets a conversion factor beside each
        // amount, and the outer select returns the total and the number of lines without a rate.
        const QString sorgu =
            QStringLiteral("with s as (select bs.parabirimi pb, bs.tarih, ds.tutar, %1 from %2 where %3), "
                           "r as (select s.tutar, %4 kur from s) select %5, %6 from r")
                .arg(adli.join(QStringLiteral(", ")), QLatin1String(b.from), kosul, f.sql, dokumToplami(QStringLiteral("tutar")),
                     dokumEksigi());
        SqlQuery q = m_dm.DbBaglanti.query(sorgu);
        q.bindAll(p).bindAll(f.params).exec();
        if (!q.next())
            return 0.0;
        // One line without a rate voids the whole figure, because the sum of the others would pass
        // for a complete one.
        if (q.value(1).toInt() > 0)
            return std::nullopt;
        return q.value(0).toDouble();
    }
    // card and transfer collections: per currency and day, at that day's selling rates
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select bs.parabirimi, bs.tarih, sum(ds.tutar) from %1 where %2 "
                                                      "group by bs.parabirimi, bs.tarih")
                                           .arg(QLatin1String(b.from), kosul));
    q.bindAll(p).exec();
    struct Grup {
        QString pb;
        QDate gun;
        double tutar;
    };
    QList<Grup> gruplar;
    while (q.next())
        gruplar << Grup{q.value(0).toString().trimmed(), q.value(1).toDate(), q.value(2).toDouble()};
    double toplam = 0;
    // A blank currency, TL and YTL all count as the local currency, with a rate of 1.
    const auto tl = [](const QString& pb) { return pb.isEmpty() || pb == QLatin1String("TL") || pb == QLatin1String("YTL"); };
    for (const Grup& g : gruplar) {
        // Amounts already in the output currency are added first, so they never need a stored
        // rate.
        if (g.pb == s.dokumPB || (tl(g.pb) && tl(s.dokumPB))) {
            toplam += g.tutar;
            continue;
        }
        const double kaynak = tl(g.pb) ? 1.0 : kur(g.gun, g.pb);
        const double hedef = tl(s.dokumPB) ? 1.0 : kur(g.gun, s.dokumPB);
        // A rate of zero or less counts as missing, which also keeps the division below from
        // dividing by zero.
        if (kaynak <= 0 || hedef <= 0)
            return std::nullopt;
        // Converts through the local currency: 100 USD at 30 with EUR at 33 gives 100 * 30 / 33,
        // about 90.91 EUR.
        toplam += g.tutar * kaynak / hedef;
    }
    return toplam;
}

// Each day and currency is looked up once per service object, and a missing rate is remembered
// too. The screen creates a new service for each run, so a rate entered later is seen on the next
// one.
double FinansAnalizService::kur(const QDate& gun, const QString& pb)
{
    const auto k = std::pair{gun, pb};
    auto i = m_kurlar.find(k);
    if (i == m_kurlar.end())
        i = m_kurlar.insert(k, kayitliKur(m_dm, gun, pb));
    return i.value();
}

void FinansAnalizService::topla(const FinansAnalizSecimi& s, MemTable& mt, KurEksigi& eksik)
{
    alanlar(mt);
    // Forms the end of the amount column names, for example cikantutarUSD, or cikantutarYTL for
    // TL. A column name cannot be bound as a parameter, hence sqlIdentifier().
    const QString ek = s.dokumPB == QLatin1String("TL") ? QStringLiteral("YTL") : sqlIdentifier(s.dokumPB);
    for (const QString& magaza : s.magazalar) {
        const QString depo = m_dm.DbBaglanti
                                 .scalar(QStringLiteral("select depokod from sss_kr_magaza where magazakod = :m"),
                                         {{QStringLiteral("m"), magaza}})
                                 .toString()
                                 .trimmed();
        if (depo.isEmpty())
            continue;   // no card, or no warehouse on it
        // Quantity is outgoing less incoming, so 10 sold and 2 returned give 8. The last column
        // counts movements whose converted amount is null, since sum() passes over nulls and would
        // quietly return too little.
        SqlQuery q = m_dm.DbBaglanti.query(
            QStringLiteral("select v.depokod, sum(v.cikanmiktar - v.girenmiktar), sum(v.cikantutar%1), sum(v.girentutar%1), "
                           "sum(iif(v.cikantutar%1 is null or v.girentutar%1 is null, 1, 0)) from sss_v_stokekstre v "
                           "where v.tabloadi in ('SV', 'SI') and v.depokod = :depo%2 group by v.depokod")
                .arg(ek, s.tarihVar ? QStringLiteral(" and v.tarih between :t1 and :t2") : QString()));
        q.bind(QStringLiteral("depo"), depo);
        if (s.tarihVar)
            q.bind(QStringLiteral("t1"), s.ilk).bind(QStringLiteral("t2"), s.son);
        q.exec();
        if (!q.next())
            continue;   // no sale or return in the range: no row
        QVariantMap r{{QStringLiteral("Kod"), magaza}, {QStringLiteral("Magaza"), q.value(0).toString().trimmed()},
                      {QStringLiteral("Miktar"), q.value(1).toDouble()}};
        if (q.value(4).toInt() > 0) {
            // Counts two missing figures, Ciro and Iade. Their cells and NetCiro stay empty, while
            // the quantity, which needs no rate, is kept.
            eksik.ekle(2);   // turnover and returns without their rate
        } else {
            const double ciro = q.value(2).toDouble(), iade = q.value(3).toDouble();
            r.insert(QStringLiteral("Ciro"), ciro);
            r.insert(QStringLiteral("Iade"), iade);
            r.insert(QStringLiteral("NetCiro"), ciro - iade);
        }
        double tahsilatToplami = 0;
        bool tam = true;
        const std::pair<Tahsil, const char*> turler[] = {
            {Tahsil::Nakit, "Nakit"}, {Tahsil::KK, "KK"}, {Tahsil::Cek, "Cek"}, {Tahsil::Havale, "Havale"}};
        // A kind without a rate leaves its own cell empty and the loop goes on, so the other kinds
        // still show.
        for (const auto& [t, alan] : turler) {
            const std::optional<double> v = tahsilat(t, depo, s);
            if (!v) {
                eksik.ekle();
                tam = false;
                continue;
            }
            r.insert(QLatin1String(alan), *v);
            tahsilatToplami += *v;
        }
        // The total is written only when all four kinds are known; otherwise its cell stays empty.
        if (tam)
            r.insert(QStringLiteral("Tahsilat"), tahsilatToplami);
        mt.appendRow(r);
    }
}

} // namespace talvo
