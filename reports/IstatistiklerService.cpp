/*
 * Reads the dashboard's figures from sales despatches, the stock movement view and collection
 * documents into tables the caller owns. Every figure method first sets up the fields again and
 * then appends rows by position, so the field order and the row lists must change together. The
 * sold and unsold lists are one statement each, run by modeller(). The two watch lists go through
 * modelToplamlari(), which sums movements per newly received model, and enCokOnce(), which cuts
 * and sorts the sums.
 */
#include "reports/IstatistiklerService.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "reports/FinansRaporu.h"

#include <QSet>

#include <algorithm>

namespace talvo {

namespace {


// Models of a saleable kind received in the days, for the watch lists.
const QString kYeniGelenler = QStringLiteral(
    "select distinct r.modelkod from sss_v_stokekstre r join sss_kr_cins c on c.cinskod = r.cinskod "
    "where r.tabloadi in ('UMG', 'MG') and r.tarih between :t1 and :t2 and c.flg_satilabilir = 1");

QVariantMap aralikParametreleri(const IstatistikAraligi& a)
{
    return {{QStringLiteral("t1"), a.ilk}, {QStringLiteral("t2"), a.son}};
}

// The header's nine rates as k1..k9 (double), for the GetDokumKur factor; `adet` of them stored.
QString kurlar(int adet)
{
    // The branches in finans() are joined by union all, so each must give the same nine columns.
    // kurlar(3) gives bs.kur1 to bs.kur3 as k1 to k3 and plain zeros as k4 to k9.
    QStringList l;
    for (int i = 1; i <= 9; ++i)
        l << (i <= adet ? QStringLiteral("cast(bs.kur%1 as double precision) k%1").arg(i)
                        : QStringLiteral("0e0 k%1").arg(i));
    return l.join(QStringLiteral(", "));
}

} // namespace

const QStringList& IstatistiklerService::secenekler()
{
    static const QStringList l{QStringLiteral("Bugün"), QStringLiteral("1 Hafta"), QStringLiteral("15 Gün"),
                               QStringLiteral("30 Gün")};
    return l;
}

IstatistikAraligi IstatistiklerService::aralik(int secenek, const QDate& bugun)
{
    // Days to go back from today, which counts itself: entry 1 goes back 6 days and covers 7. The
    // positions follow secenekler(); an index outside 0 to 3, such as the -1 of a combo box
    // without a selection, goes back 0.
    static const int geri[] = {0, 6, 14, 29};
    const int g = secenek >= 0 && secenek < 4 ? geri[secenek] : 0;
    return {bugun.addDays(-g), bugun};
}

void IstatistiklerService::sepetAlanlari(MemTable& mt)
{
    mt.clearAll();
    mt.addField(QStringLiteral("ID"), QMetaType(QMetaType::Int));
    mt.addField(QStringLiteral("UNVAN"));
    mt.addField(QStringLiteral("MIKTAR"), QMetaType(QMetaType::Double), bicim::kIkiHane);
}

void IstatistiklerService::modelAlanlari(MemTable& mt)
{
    mt.clearAll();
    mt.addField(QStringLiteral("ModelKod"));
    mt.addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), bicim::kIkiHane);
}

void IstatistiklerService::finansAlanlari(MemTable& mt)
{
    mt.clearAll();
    mt.addField(QStringLiteral("Tip"), QMetaType(QMetaType::Int));
    mt.addField(QStringLiteral("Unvan"));
    mt.addField(QStringLiteral("ParaBirimi"));
    mt.addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double), bicim::kIkiHane);
    mt.addField(QStringLiteral("DTutar"), QMetaType(QMetaType::Double), bicim::kIkiHane);
}

void IstatistiklerService::sepet(const IstatistikAraligi& a, MemTable& mt)
{
    sepetAlanlari(mt);
    const QVariantMap p = aralikParametreleri(a);
    // Counted on the headers alone, since the join below repeats a header for each of its lines.
    // The floor of 1 keeps the division for "Sepet Ort" defined when the period has no despatch.
    const double sepet = std::max(
        1.0, m_dm.DbBaglanti
                 .scalar(QStringLiteral("select count(*) from sss_hr_bassevk where silindi = 0 and tarih between :t1 and :t2"), p)
                 .toDouble());
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select coalesce(sum(ds.tl_tutar), 0), coalesce(sum(ds.miktar), 0), count(distinct bs.carino) "
        "from sss_hr_bassevk bs join sss_hr_detsevk ds on ds.hareketno = bs.hareketno "
        "where bs.silindi = 0 and bs.tarih between :t1 and :t2"));
    q.bindAll(p).exec();
    double ciro = 0, urun = 0, cari = 0;
    if (q.next()) {
        ciro = q.value(0).toDouble();
        urun = q.value(1).toDouble();
        cari = q.value(2).toDouble();
    }
    // ID follows this order, from 1. With 4 despatches and 10 units "Sepet Ort" is 10 / 4 = 2.5.
    const std::pair<const char*, double> satirlar[] = {
        {"Müşteri Sayısı", cari}, {"Ciro", ciro}, {"Sepet Adedi", sepet}, {"Sepet Ort", urun / sepet}, {"Ürün Adedi", urun}};
    int id = 0;
    for (const auto& [unvan, miktar] : satirlar)
        mt.appendRow(QVariantList{++id, QString::fromUtf8(unvan), miktar});
}

// The statement must select the model code first and the quantity second.
void IstatistiklerService::modeller(const QString& sql, const QVariantMap& p, MemTable& mt)
{
    modelAlanlari(mt);
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bindAll(p).exec();
    while (q.next())
        mt.appendRow(QVariantList{q.value(0).toString().trimmed(), q.value(1).toDouble()});
}

void IstatistiklerService::satilanlar(const IstatistikAraligi& a, MemTable& mt)
{
    modeller(QStringLiteral("select v.modelkod, sum(v.cikanmiktar) from sss_v_stokekstre v "
                            "where v.tabloadi = 'SV' and v.tarih between :t1 and :t2 group by v.modelkod order by 2 desc"),
             aralikParametreleri(a), mt);
}

void IstatistiklerService::satilmayanlar(const IstatistikAraligi& a, MemTable& mt)
{
    // Receipts and sales are read together and judged by their sums: 5 in and 0 out stays, 5 in
    // and 1 out falls away. Reading the receipts alone would list sold models as unsold.
    modeller(QStringLiteral("select v.modelkod, sum(v.cikanmiktar) from sss_v_stokekstre v "
                            "join sss_kr_cins c on c.cinskod = v.cinskod "
                            "where v.tabloadi in ('MG', 'UMG', 'SV') and v.tarih between :t1 and :t2 "
                            "and c.flg_satilabilir = 1 group by v.modelkod "
                            "having sum(v.girenmiktar) > 0 and sum(v.cikanmiktar) = 0 order by 2 desc"),
             aralikParametreleri(a), mt);
}

namespace {

// Bound lists of values for "in (...)", at most this many a statement.
constexpr int kListeParcasi = 500;

// Returns the placeholders for `adet` values from index `ilk` on and puts the values into p: ilk
// 500, adet 2 and prefix "m" give ":m0, :m1" for values 500 and 501. The caller keeps ilk + adet
// within the list and picks a prefix no other key of p uses, as insert() replaces an equal key.
QString liste(const QStringList& degerler, int ilk, int adet, const char* onek, QVariantMap& p)
{
    QStringList yer;
    for (int i = 0; i < adet; ++i) {
        const QString ad = QStringLiteral("%1%2").arg(QLatin1String(onek)).arg(i);
        yer << u':' + ad;
        p.insert(ad, degerler.at(ilk + i));
    }
    return yer.join(QStringLiteral(", "));
}

} // namespace

// Finds the models received in the days, then their stock codes, then sums the movements of those
// codes. The days limit only the first step; a limit on the summed movements has to come in
// `kosul`, which is appended to the where clause and so must begin with " and ".
QMap<QString, double> IstatistiklerService::modelToplamlari(const QDate& ilk, const QDate& son, const QString& deger,
                                                             const QString& kosul, const QVariantMap& kosulParametreleri)
{
    QStringList modeller;
    {
        SqlQuery q = m_dm.DbBaglanti.query(kYeniGelenler);
        q.bindAll(aralikParametreleri({ilk, son})).exec();
        while (q.next())
            modeller << q.value(0).toString().trimmed();
    }
    // The movement view is read by stock code: a condition on its model, or a join to it, reads
    // every movement of the company.
    QStringList stoklar;
    // 1200 models go out as 500, 500 and 200. With no models the loop does not run, so an empty
    // "in ()" is not sent; the same holds for the stock codes below.
    for (int i = 0; i < modeller.size(); i += kListeParcasi) {
        QVariantMap p;
        const QString in = liste(modeller, i, std::min<int>(kListeParcasi, modeller.size() - i), "m", p);
        SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select stokkod from sss_kr_stokkart where modelkod in (%1)").arg(in));
        q.bindAll(p).exec();
        while (q.next())
            stoklar << q.value(0).toString();
    }
    QMap<QString, double> toplam;
    const QSet<QString> istenen(modeller.cbegin(), modeller.cend());
    for (int i = 0; i < stoklar.size(); i += kListeParcasi) {
        QVariantMap p = kosulParametreleri;
        const QString in = liste(stoklar, i, std::min<int>(kListeParcasi, stoklar.size() - i), "s", p);
        SqlQuery q = m_dm.DbBaglanti.query(
            QStringLiteral("select v.modelkod, sum(%1) from sss_v_stokekstre v where v.stokkod in (%2)%3 group by v.modelkod")
                .arg(deger, in, kosul));
        q.bindAll(p).exec();
        // A model's stock codes can fall into different batches, each with its own partial sum: 12
        // from one and 5 from the next make 17. The model code here comes from the view, not the
        // stock card, so it is checked against the wanted ones.
        while (q.next()) {
            const QString m = q.value(0).toString().trimmed();
            if (istenen.contains(m))
                toplam[m] += q.value(1).toDouble();
        }
    }
    return toplam;
}

// The limit itself passes: with 30, a sum of 30 stays and 31 goes; negative sums stay too. The map
// is walked in code order and the sort is stable, so models with equal sums stay in code order.
void IstatistiklerService::enCokOnce(const QMap<QString, double>& toplam, double sinir, MemTable& mt)
{
    modelAlanlari(mt);
    QList<std::pair<QString, double>> l;
    for (auto i = toplam.cbegin(); i != toplam.cend(); ++i)
        if (i.value() <= sinir)
            l << std::pair{i.key(), i.value()};
    std::stable_sort(l.begin(), l.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [model, miktar] : l)
        mt.appendRow(QVariantList{model, miktar});
}

// A model with 100 in and 75 out has 25 left and is listed; with 60 out, its 40 are over the
// limit.
void IstatistiklerService::hizliSatilanlar(const QDate& bugun, MemTable& mt)
{
    // the stock left over all movements and dates
    enCokOnce(modelToplamlari(bugun.addDays(-2), bugun, QStringLiteral("v.girenmiktar - v.cikanmiktar"), QString(), {}), 30,
              mt);
}

// Unlike the fast list, this one sums sales inside the same days that choose the models, today and
// the 4 before it.
void IstatistiklerService::yavasSatilanlar(const QDate& bugun, MemTable& mt)
{
    // a model without any sale in those days has no row to sum
    const IstatistikAraligi a{bugun.addDays(-4), bugun};
    enCokOnce(modelToplamlari(a.ilk, a.son, QStringLiteral("v.cikanmiktar"),
                              QStringLiteral(" and v.tabloadi = 'SV' and v.tarih between :t1 and :t2"),
                              aralikParametreleri(a)),
              20, mt);
}

void IstatistiklerService::finans(const IstatistikAraligi& a, MemTable& mt, KurEksigi& eksik)
{
    finansAlanlari(mt);
    // `tip` is also the place in the array counted from 1, because the label is read back as
    // parcalar[tip - 1]. `from` must use the aliases bs and ds. `kosul` is followed by "and", so a
    // kind without a condition of its own needs "1 = 1".
    struct Parca {
        int tip;
        const char* unvan;
        const char* from;
        int kurAdedi;
        const char* kosul;
    };
    // received documents of states 1 and 2; collections from cash desks and banks are
    // transfers of the company's own money, not takings
    static const Parca parcalar[] = {
        {1, "Nakit", "om_hr_baskasatahsil bs join om_hr_detkasatahsil ds on ds.hareketno = bs.hareketno", 3,
         "bs.silindi = 0 and ds.hesapno not like '100%'"},
        {2, "K.Kartı", "om_hr_baskkodeme bs join om_hr_detkkodeme ds on ds.islemno = bs.islemno", 3, "1 = 1"},
        {3, "Havale/Eft", "om_hr_bashavaletahsil bs join om_hr_dethavaletahsil ds on ds.hareketno = bs.hareketno", 3,
         "bs.silindi = 0 and ds.hesapno not like '102%'"},
        {4, "Çek", "om_hr_bascek bs join om_hr_detcekgiris ds on ds.bordrono = bs.bordrono", 9,
         "bs.cektip = 0 and bs.silindi = 0"},
    };
    QStringList birlesim;
    for (const Parca& p : parcalar)
        birlesim << QStringLiteral("select %1 tip, bs.parabirimi pb, bs.tarih, cast(ds.tutar as double precision) tutar, %2 "
                                   "from %3 where %4 and bs.drm in ('1', '2') and bs.tarih between :t1 and :t2")
                        .arg(p.tip)
                        .arg(kurlar(p.kurAdedi), QLatin1String(p.from), QLatin1String(p.kosul));
    // The names given here are columns of the "s" part of the statement below, with "s.k" as the
    // stem of k1 to k9; renaming one there means changing it here.
    const DokumKurSecimi f =
        dokumKurSecimi(m_dm, QStringLiteral("s.pb"), QStringLiteral("s.tarih"), QStringLiteral("s.k"), QStringLiteral("TL"), a.son);
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("with s as (%1), r as (select s.tip, s.pb, s.tutar, %2 kur from s) "
                       "select tip, pb, sum(tutar), %3, %4 from r group by tip, pb order by tip, pb")
            .arg(birlesim.join(QStringLiteral(" union all ")), f.sql, dokumToplami(QStringLiteral("tutar")), dokumEksigi()));
    q.bindAll(aralikParametreleri(a)).bindAll(f.params).exec();
    while (q.next()) {
        const int tip = q.value(0).toInt();
        QVariant dtutar = q.value(3).toDouble();
        // Counted once per group, however many of its rows lack a rate. Tutar, in the group's own
        // currency, stays complete.
        if (q.value(4).toInt() > 0) {
            dtutar = QVariant();   // part of the group has no rate: no figure rather than a short one
            eksik.ekle();
        }
        mt.appendRow(QVariantList{tip, QString::fromUtf8(parcalar[tip - 1].unvan), q.value(1).toString().trimmed(),
                                  q.value(2).toDouble(), dtutar});
    }
}

} // namespace talvo
