/*
 * Builds the rows of the production trial balance from the movement view. The static methods
 * supply the lists, headings and field names that the form and the report use, and one grouping
 * index ties them together. hazirla turns that index into a column, runs one grouped query, works
 * out the remaining quantity and unit cost of each row, and then replaces and sorts the table. If
 * a foreign amount has no TL value it raises an error before the table is touched.
 */
#include "production/UretimMizanService.h"

#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/MemTable.h"

namespace talvo {

namespace {

// The group column of each grouping; names come from this list only.
const char* const kGrupKolonu[] = {"v.istasyonkod", "v.fasoncukod", "v.modelkod", "v.stokkod",
                                   "k.tema",        "k.kategori",   "k.sezon",    "k.ok1",
                                   "k.ok2",         "k.ok3",        "k.ok4",      "k.ok5"};
// These are positions in kGrupKolonu. That array, gruplar() and the headings in kodBasligi run in
// parallel, so an entry moved in one has to move in the others, and these two numbers with it.
constexpr int kStokKod = 3, kModelKod = 2;

} // namespace

QStringList UretimMizanService::gruplar()
{
    return {QStringLiteral("IstasyonKod"), QStringLiteral("FasoncuKod"), QStringLiteral("ModelKod"),
            QStringLiteral("StokKod"),     QStringLiteral("Tema"),       QStringLiteral("Kategori"),
            QStringLiteral("Sezon"),       QStringLiteral("Ok1"),        QStringLiteral("Ok2"),
            QStringLiteral("Ok3"),         QStringLiteral("Ok4"),        QStringLiteral("Ok5")};
}

QStringList UretimMizanService::siralamalar()
{
    // hazirla switches on the position: 1 sorts by Miktar, 2 by BitenMiktar, and everything else
    // by code.
    return {QStringLiteral("KodNo"), QStringLiteral("Miktar"), QStringLiteral("BitenMiktar")};
}

QStringList UretimMizanService::alanlar()
{
    // The form creates the table's fields from this list and hazirla fills them by name, so a name
    // changed here must change in its row map too.
    return {QStringLiteral("SiraNo"), QStringLiteral("Grup1"),       QStringLiteral("GrupUnvan"),
            QStringLiteral("Detay1"), QStringLiteral("DetayUnvan"),  QStringLiteral("Miktar"),
            QStringLiteral("BitenMiktar"), QStringLiteral("FireMiktar"), QStringLiteral("SonucMiktar"),
            QStringLiteral("BF"),     QStringLiteral("Tutar")};
}

bool UretimMizanService::kirilimVar(int grup)
{
    // A model cannot be split by model again, and a stock row is joined to the stock card instead
    // of the model card.
    return grup != kModelKod && grup != kStokKod;
}

QString UretimMizanService::kodBasligi(int grup)
{
    static const char* const basliklar[] = {"ISTASYON", "FASONCU",    "MODELKOD",   "STOKKOD",
                                            "TEMA",     "KATEGORI",   "SEZON",      "OZEL KOD 1",
                                            "OZEL KOD 2", "OZEL KOD 3", "OZEL KOD 4", "OZEL KOD 5"};
    // An index outside 0 to 11, such as the -1 of an empty combo, gives an empty heading instead
    // of reading past the array.
    return grup >= 0 && grup < 12 ? QLatin1String(basliklar[grup]) : QString();
}

QString UretimMizanService::unvanBasligi(int grup)
{
    if (grup == kModelKod)
        return QStringLiteral("MODELUNVAN");
    if (grup == kStokKod)
        return QStringLiteral("STOKUNVAN");
    return {};
}

double UretimMizanService::birimFiyat(double tutar, double biten)
{
    // A finished quantity of zero or below gives 0, which also avoids a division by zero.
    return biten > 0 ? tutar / biten : 0;
}

double UretimMizanService::kapanisBirimFiyati(const MemTable& mt1)
{
    // The totals are divided, not the unit costs averaged. With 10 pieces for 100 and 30 pieces
    // for 600 the result is 700 / 40 = 17.5, while the average of 10 and 20 would be 15.
    return birimFiyat(mt1.sum(QStringLiteral("Tutar")), mt1.sum(QStringLiteral("BitenMiktar")));
}

void UretimMizanService::hazirla(const UretimRaporKosulu& f, const UretimMizanSecimi& s, MemTable& mt1)
{
    // An index out of range falls back to the first grouping, so the array access below stays
    // within its twelve entries.
    const int grup = s.grup >= 0 && s.grup < 12 ? s.grup : 0;
    const QString grupKolonu = QLatin1String(kGrupKolonu[grup]);
    const bool kirilim = s.detay && kirilimVar(grup);
    // Without a breakdown the detail column is the group column itself. The query then groups by
    // the same column twice, which still gives one row per group, and Detay1 repeats Grup1.
    const QString detayKolonu = kirilim ? QStringLiteral("v.modelkod") : grupKolonu;
    // The card is an inner join, so movements whose model or stock code has no card are left out
    // of the totals.
    const QString kart = grup == kStokKod ? QStringLiteral("sss_kr_stokkart k On k.stokkod=v.stokkod")
                                          : QStringLiteral("sss_kr_modelkart k On k.modelkod=v.modelkod");
    QVariantMap b;
    // The condition text is placed directly behind `tip` in the query, so it has to bring its own
    // leading And. Its values travel in `b`, which both queries bind.
    const QString kosul = uretim::gorunumKosullari(f, QStringLiteral("k.cinskod"), b);
    // The choice is one or the other: ticked gives the FR rows alone, unticked gives the rest. A
    // row with a null tabloadi matches neither comparison.
    const QString tip = s.fire ? QStringLiteral("v.tabloadi='FR'") : QStringLiteral("v.tabloadi<>'FR'");
    // sum() skips nulls, so a missing TL amount would silently lower the total. The last column
    // counts such rows, leaving out those whose quantity times price is 0 or null, as they have no
    // amount to convert.
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select %1, %2, sum(v.girenmiktar), sum(v.cikanmiktar), sum(v.firemiktar), "
                       "sum(v.cikantutarytl), sum(iif(v.cikantutarytl Is Null And "
                       "coalesce(v.cikanmiktar*v.birimfiyat, 0)<>0, 1, 0)) From tek_v_uretimekstre v Join %3 Where %4%5 "
                       "Group By %1, %2")
            .arg(grupKolonu, detayKolonu, kart, tip, kosul));
    q.bindAll(b).exec();
    QList<QVariantMap> satirlar;
    int sira = 0;
    bool kurEksik = false;
    while (q.next()) {
        kurEksik = kurEksik || q.value(6).toInt() > 0;
        const QString g = q.value(0).toString().trimmed(), d = q.value(1).toString().trimmed();
        const double miktar = q.value(2).toDouble(), biten = q.value(3).toDouble(), fire = q.value(4).toDouble(),
                     tutar = q.value(5).toDouble();
        QString grupUnvan, detayUnvan;
        // Names are looked up for model and stock groupings; for the others GrupUnvan stays empty.
        if (grup == kModelKod)
            grupUnvan = m_dm.GetModelKodUnvanList(g);
        else if (grup == kStokKod)
            grupUnvan = m_dm.GetStokKodUnvanList(g);
        if (grup <= kModelKod && (kirilim || grup == kModelKod))
            detayUnvan = m_dm.GetModelKodUnvanList(d);
        else if (grup == kStokKod)
            detayUnvan = grupUnvan;
        // The remainder is what came in, less finished, less waste: 100 in, 70 finished and 5
        // waste leave 25. If the 70 cost 1400, BF is 20. SiraNo counts the rows as the query
        // returns them, before the sort further down.
        satirlar << QVariantMap{{QStringLiteral("SiraNo"), ++sira},
                                {QStringLiteral("Grup1"), g},
                                {QStringLiteral("GrupUnvan"), grupUnvan},
                                {QStringLiteral("Detay1"), d},
                                {QStringLiteral("DetayUnvan"), detayUnvan},
                                {QStringLiteral("Miktar"), miktar},
                                {QStringLiteral("BitenMiktar"), biten},
                                {QStringLiteral("FireMiktar"), fire},
                                {QStringLiteral("SonucMiktar"), miktar - biten - fire},
                                {QStringLiteral("BF"), birimFiyat(tutar, biten)},
                                {QStringLiteral("Tutar"), tutar}};
    }
    if (kurEksik) {
        // a foreign amount of a day without its rate has no TL value: no total is made without it
        SqlQuery eksik = m_dm.DbBaglanti.query(
            QStringLiteral("Select First 1 v.parabirimi, v.tarih From tek_v_uretimekstre v Join %1 Where %2%3 And "
                           "v.cikantutarytl Is Null And coalesce(v.cikanmiktar*v.birimfiyat, 0)<>0 Order By v.tarih")
                .arg(kart, tip, kosul));
        eksik.bindAll(b).exec();
        if (eksik.next())
            throw Error(QStringLiteral("%1 için %2 tarihli kur bulunamadı; tutarlar TL olarak toplanamıyor.")
                            .arg(eksik.value(0).toString().trimmed(), fmt::dateToStr(eksik.value(1).toDate())));
    }
    // The table is cleared once every row has been read, so an error above leaves its previous
    // content as it was.
    mt1.beginUpdate();
    mt1.clear();
    for (const QVariantMap& r : std::as_const(satirlar))
        mt1.appendRow(r);
    switch (s.siralama) {
    case 1:
        mt1.sort(QStringLiteral("Miktar"));
        break;
    case 2:
        mt1.sort(QStringLiteral("BitenMiktar"));
        break;
    default:
        mt1.sort({MemTable::SortKey{QStringLiteral("Grup1"), Qt::AscendingOrder},
                  MemTable::SortKey{QStringLiteral("Detay1"), Qt::AscendingOrder}});
    }
    mt1.endUpdate();
}

} // namespace talvo
