/*
 * Answers the questions of the two report windows with grouped SELECT statements and puts the
 * results into the caller's MemTable or a struct, without writing to the database. The summary and
 * its drill-down are assembled from one table of query parts, so both apply the same conditions to
 * a kind. The key figures and the waste list have statements of their own. Rows enter the tables
 * by position, so a field list and the row list that fills it must keep the same order.
 */
#include "production/GerceklesenUretimService.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/MemTable.h"

#include <QStringList>

namespace talvo {

namespace {


// One part of the summary: its tag, source, code column, quantity column and condition; the
// dates are bound as :b<n> and :e<n> of the part.
struct OzetParcasi {
    const char* etiket;
    const char* kaynak;
    const char* kod;
    const char* miktar;
    const char* kosul;
};

// The position in this array numbers the binds and is what callers list, while the tag sets the
// order of the result rows. The two differ: the part at index 1 has tag 5, so it binds :b1 and :e1
// but its rows come last, after those of indexes 0, 2, 3 and 4. The first part has no condition on
// the kind; its join limits it to the station with sirano 1 of each model.
const OzetParcasi kParcalar[] = {
    {"1",
     "tek_v_uretimekstre v join sss_kr_modelistasyon m on m.modelkod = v.modelkod and m.istasyonkod = v.istasyonkod "
     "and m.sirano = 1",
     "v.istasyonkod", "v.girenmiktar", ""},
    {"5", "tek_v_uretimekstre v", "v.istasyonkod", "v.cikanmiktar", "v.tabloadi = 'IST'"},
    {"2", "tek_v_uretimekstre v", "v.istasyonkod", "v.cikanmiktar", "v.tabloadi = 'FR'"},
    {"3", "sss_v_stokekstre v", "v.depokod", "v.girenmiktar", "v.tabloadi = 'UMG'"},
    {"4", "sss_v_stokekstre v", "v.depokod", "v.cikanmiktar", "v.tabloadi = 'SV'"},
};

// The union of the given parts, each grouped by kind, code and kind code (and model with
// `modelle`), with a further condition on every part.
QString birlesim(const QList<int>& parcalar, bool modelle, const QString& ek)
{
    QStringList sorgular;
    for (const int i : parcalar) {
        const OzetParcasi& p = kParcalar[i];
        // For index 2 without `ek` the finished condition reads v.tarih between :b2 and :e2 and
        // v.tabloadi = 'FR'. tarihleriBagla must get the same part list, or names and binds no
        // longer match.
        QString kosul = QStringLiteral("v.tarih between :b%1 and :e%1").arg(i);
        if (*p.kosul)
            kosul += QStringLiteral(" and ") + QLatin1String(p.kosul);
        if (!ek.isEmpty())
            kosul += QStringLiteral(" and ") + ek;
        // Goes into both the select list and the group by. It also moves the quantity from result
        // column 4 to 5, counted from 0, which is why ozet and detay read different columns.
        const QString model = modelle ? QStringLiteral(", v.modelkod") : QString();
        sorgular << QStringLiteral("select cast('%1' as varchar(1)) as etiket, v.tabloadi, %2 as kod, v.cinskod%3, "
                                   "sum(%4) as miktar from %5 where %6 group by v.tabloadi, %2, v.cinskod%3")
                        .arg(QLatin1String(p.etiket), QLatin1String(p.kod), model, QLatin1String(p.miktar),
                             QLatin1String(p.kaynak), kosul);
    }
    return sorgular.join(QStringLiteral(" union all ")) + QStringLiteral(" order by 1, 2, 3, 4");
}

void tarihleriBagla(SqlQuery& q, const QList<int>& parcalar, const QDate& bas, const QDate& bit)
{
    for (const int i : parcalar)
        q.bind(QStringLiteral("b%1").arg(i), bas).bind(QStringLiteral("e%1").arg(i), bit);
}

const QList<int> kTumParcalar{0, 1, 2, 3, 4};

} // namespace

void GerceklesenUretimService::ozetAlanlari(MemTable& mt)
{
    mt.addField(QStringLiteral("TabloAdi"));
    mt.addField(QStringLiteral("Kod"));
    mt.addField(QStringLiteral("CinsKod"));
    mt.addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), bicim::kIkiHane);
}

void GerceklesenUretimService::detayAlanlari(MemTable& mt)
{
    mt.addField(QStringLiteral("TabloAdi"));
    mt.addField(QStringLiteral("Kod"));
    mt.addField(QStringLiteral("CinsKod"));
    mt.addField(QStringLiteral("ModelKod"));
    mt.addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), bicim::kIkiHane);
    mt.addField(QStringLiteral("Sayi"), QMetaType(QMetaType::Double));
}

QString GerceklesenUretimService::ozetSql()
{
    return birlesim(kTumParcalar, false, QString());
}

void GerceklesenUretimService::ozet(const QDate& bas, const QDate& bit, MemTable& mt)
{
    SqlQuery q = m_dm.DbBaglanti.query(ozetSql());
    tarihleriBagla(q, kTumParcalar, bas, bit);
    q.exec();
    // read in full before the table changes, so a failing query leaves the grid as it was
    QList<QVariantList> satirlar;
    // First-station rows and station movements can both arrive with the kind IST. Renaming the
    // rows of tag 5 to HGM keeps them apart in the grid and gives detay a word to recognise them
    // by.
    while (q.next())
        satirlar << QVariantList{q.value(0).toString() == QLatin1String("5") ? QStringLiteral("HGM")
                                                                             : q.value(1).toString().trimmed(),
                                 q.value(2).toString().trimmed(), q.value(3).toString().trimmed(),
                                 q.value(4).toDouble()};
    mt.replaceRows(satirlar);
}

void GerceklesenUretimService::detay(const QDate& bas, const QDate& bit, const QString& tabloAdi, MemTable& mt)
{
    if (tabloAdi.trimmed().isEmpty())
        return;
    // HGM is a label set by ozet, so it is not compared with tabloadi; it selects the part at
    // index 1, which has its own kind condition. Other kinds run through the remaining parts with
    // :tur added: for FR, the parts at 3 and 4 give nothing because they demand UMG and SV.
    // Leaving index 1 out keeps station movements from mixing with the first-station rows of IST.
    const bool hgm = tabloAdi == QLatin1String("HGM");
    const QList<int> parcalar = hgm ? QList<int>{1} : QList<int>{0, 2, 3, 4};
    SqlQuery q = m_dm.DbBaglanti.query(birlesim(parcalar, true, hgm ? QString() : QStringLiteral("v.tabloadi = :tur")));
    tarihleriBagla(q, parcalar, bas, bit);
    if (!hgm)
        q.bind(QStringLiteral("tur"), tabloAdi);
    q.exec();
    QList<QVariantList> satirlar;
    while (q.next())
        satirlar << QVariantList{hgm ? QStringLiteral("HGM") : q.value(1).toString().trimmed(),
                                 q.value(2).toString().trimmed(),
                                 q.value(3).toString().trimmed(),
                                 q.value(4).toString().trimmed(),
                                 q.value(5).toDouble(),
                                 1.0};
    mt.replaceRows(satirlar);
}

UretimRakamlari GerceklesenUretimService::rakamlar(const QDate& bas, const QDate& bit)
{
    // parts 1-4 of the figures: distinct models and the quantity per kind
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select v.tabloadi, count(distinct v.modelkod), sum(v.girenmiktar) from tek_v_uretimekstre v "
        "join sss_kr_modelistasyon m on m.modelkod = v.modelkod and m.istasyonkod = v.istasyonkod and m.sirano = 1 "
        "where v.tarih between :b1 and :e1 group by v.tabloadi "
        "union all select 'FR', count(distinct v.modelkod), sum(v.cikanmiktar) from tek_v_uretimekstre v "
        "where v.tabloadi = 'FR' and v.tarih between :b2 and :e2 "
        "union all select 'UMG', count(distinct v.modelkod), sum(v.girenmiktar) from sss_v_stokekstre v "
        "where v.tabloadi = 'UMG' and v.tarih between :b3 and :e3 "
        "union all select 'SV', count(distinct v.modelkod), sum(v.cikanmiktar) from sss_v_stokekstre v "
        "where v.tabloadi = 'SV' and v.tarih between :b4 and :e4"));
    for (int i = 1; i <= 4; ++i)
        q.bind(QStringLiteral("b%1").arg(i), bas).bind(QStringLiteral("e%1").arg(i), bit);
    q.exec();
    UretimRakamlari r;
    while (q.next()) {
        const QString tur = q.value(0).toString().trimmed();
        const int adet = q.value(1).toInt();
        // The FR, UMG and SV selects have no group by, so they return a row even for an empty
        // period, with a null sum. It becomes 0 here, and the next test drops the row together
        // with its model count, as it does for a negative total.
        const double miktar = q.value(2).isNull() ? 0 : q.value(2).toDouble();
        if (!(miktar > 0))
            continue;
        if (tur == QLatin1String("IST")) {
            r.kesilenModel += adet;
        } else if (tur == QLatin1String("UMG")) {
            r.tamamlananModel += adet;
            r.uretimAdedi += miktar;
        } else if (tur == QLatin1String("FR")) {
            r.fireAdedi += miktar;
        } else if (tur == QLatin1String("SV")) {
            r.satilanAdet += miktar;
        }
    }
    // part 5 in TL: each live line by the selling rate stored for its movement's day; a line
    // whose day has no rate adds nothing and is counted (a past day's rate is never asked for)
    SqlQuery h = m_dm.DbBaglanti.query(QStringLiteral(
        "select count(distinct d.modelkod), "
        "sum(case when coalesce(nullif(trim(d.parabirimi), ''), 'TL') in ('TL', 'YTL') then d.bmiktar * d.birimfiyat "
        "when r.satiskur > 0 then d.bmiktar * d.birimfiyat * r.satiskur end), "
        "sum(case when coalesce(nullif(trim(d.parabirimi), ''), 'TL') not in ('TL', 'YTL') "
        "and coalesce(r.satiskur, 0) <= 0 then 1 else 0 end) "
        "from tek_hr_basistasyonhareket b join tek_hr_detistasyonhareket d on d.hareketno = b.hareketno "
        "left join kurlar r on r.tarih = b.tarih and r.parabirimi = trim(d.parabirimi) "
        "where coalesce(b.silindi, 0) = 0 and b.tarih between :b and :e"));
    // A line without a currency counts as TL. With bmiktar 10 and birimfiyat 2, a TL line gives 20
    // and a foreign line at satiskur 30 gives 600. Without a rate above 0 the case yields null,
    // which sum skips, while the third column counts the line; the left join keeps such lines in
    // the result.
    h.bind(QStringLiteral("b"), bas).bind(QStringLiteral("e"), bit).exec();
    if (h.next()) {
        const double tutar = h.value(1).isNull() ? 0 : h.value(1).toDouble();
        // The model count is taken over only with a positive amount, but kurEksik is set either
        // way. A period in which every line lacks a rate thus shows 0 TL along with the count that
        // explains it.
        if (tutar > 0) {
            r.hareketGorenModel = h.value(0).toInt();
            r.istasyonTutari = tutar;
        }
        r.kurEksik = h.value(2).toInt();
    }
    return r;
}

// A quotient, not a percentage: 500 units ordered and 20 wasted give 25, so a larger result means
// less waste.
std::optional<double> UretimFireService::fireOrani(double siparis, double fire)
{
    if (fire == 0)
        return std::nullopt;
    return siparis / fire;
}

// Defective units are added to the received ones to get the whole: 95 received and 5 defective
// give 100 / 5 = 20, one defective unit in 20.
std::optional<double> UretimFireService::defoOrani(double giris, double defo)
{
    if (defo == 0)
        return std::nullopt;
    return (giris + defo) / defo;
}

void UretimFireService::alanlar(MemTable& mt)
{
    mt.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate), QStringLiteral("dd.mm.yyyy"));
    mt.addField(QStringLiteral("HareketNo"), QMetaType(QMetaType::LongLong));
    mt.addField(QStringLiteral("IstasyonKod"));
    mt.addField(QStringLiteral("FasoncuKod"));
    mt.addField(QStringLiteral("ModelKod"));
    mt.addField(QStringLiteral("Unvan"));
    mt.addField(QStringLiteral("FireMiktar"), QMetaType(QMetaType::Double), bicim::kIkiHane);
    mt.addField(QStringLiteral("FiraOrani"), QMetaType(QMetaType::Double), QStringLiteral("###,##0"));
    mt.addField(QStringLiteral("DefoMiktar"), QMetaType(QMetaType::Double), bicim::kIkiHane);
    mt.addField(QStringLiteral("DefoOrani"), QMetaType(QMetaType::Double), QStringLiteral("###,##0"));
}

void UretimFireService::liste(const QDate& bas, const QDate& bit, MemTable& mt)
{
    // The title is not part of the grouping, so max picks one value per group. The left join keeps
    // waste of a model that has no card, with an empty title.
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select v.tarih, v.hareketno, v.istasyonkod, v.fasoncukod, v.modelkod, max(k.unvan), sum(v.firemiktar) "
        "from tek_v_uretimekstre v left join sss_kr_modelkart k on k.modelkod = v.modelkod "
        "where v.tabloadi = 'FR' and v.tarih between :b and :e "
        "group by v.tarih, v.hareketno, v.istasyonkod, v.fasoncukod, v.modelkod order by v.tarih"));
    q.bind(QStringLiteral("b"), bas).bind(QStringLiteral("e"), bit).exec();
    // the model's totals over all its lines, whatever the date: order units, received, defective
    SqlQuery t = m_dm.DbBaglanti.query(QStringLiteral(
        "select coalesce(sum(iif(tabloadi = 'UE', cikanmiktar, 0)), 0), "
        "coalesce(sum(iif(tabloadi = 'UMG', girenmiktar, 0)), 0), "
        "coalesce(sum(iif(tabloadi = 'DMG', girenmiktar, 0)), 0) "
        "from tek_v_uretimekstre where modelkod = :m and tabloadi in ('UE', 'UMG', 'DMG')"));
    struct Toplam {
        double siparis = 0, giris = 0, defo = 0;
    };
    // Caches the totals by trimmed model code, so the second statement runs once per model,
    // however many waste rows the model has in the period.
    QHash<QString, Toplam> toplamlar;
    QList<QVariantList> satirlar;
    while (q.next()) {
        const QString model = q.value(4).toString().trimmed();
        if (!toplamlar.contains(model)) {
            t.clearBinds();
            t.bind(QStringLiteral("m"), model).exec();
            Toplam x;
            if (t.next())
                x = {t.value(0).toDouble(), t.value(1).toDouble(), t.value(2).toDouble()};
            toplamlar.insert(model, x);
        }
        const Toplam& x = toplamlar[model];
        // This is the row's own waste, while the order total covers the whole model. Two rows
        // wasting 20 and 50 of a model with 500 ordered therefore show 25 and 10.
        const double fire = q.value(6).toDouble();
        // Turns a missing ratio into a null of type double, which stays distinct from a real 0.
        const auto bos = [](std::optional<double> o) { return o ? QVariant(*o) : QVariant(QMetaType(QMetaType::Double)); };
        satirlar << QVariantList{q.value(0).toDate(),
                                 q.value(1).toLongLong(),
                                 q.value(2).toString().trimmed(),
                                 q.value(3).toString().trimmed(),
                                 model,
                                 q.value(5).toString().trimmed(),
                                 fire,
                                 bos(fireOrani(x.siparis, fire)),
                                 x.defo,
                                 bos(defoOrani(x.giris, x.defo))};
    }
    mt.replaceRows(satirlar);
}

} // namespace talvo
