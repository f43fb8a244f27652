/*
 * Computes the figures and detail lists for orders, cut pieces, receipts and sales over four
 * periods counted from one given date. Three of the measures share one query pattern, filled with
 * the table names from kaynak; cut pieces have their own joins, which trace station movements back
 * to a cutting station. rakam gives the model count and total of a panel, panelMetni turns them
 * into text, and liste writes the rows behind them into a table prepared by alanlar. Documents
 * marked as deleted are left out throughout.
 */
#include "production/GunlukBakimService.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "core/Sorgu.h"
#include "platform/Format.h"
#include "platform/MemTable.h"

namespace talvo {

namespace {

// The header and line tables of the measures counted by their documents' dates.
struct Kaynak {
    const char* bas;
    const char* det;
    // Names a column that exists in both tables, as the join uses it on either side.
    const char* anahtar;
};

Kaynak kaynak(GunlukBakimService::Olcu o)
{
    switch (o) {
    case GunlukBakimService::Olcu::Ue:
        return {"tek_hr_basuretimemri", "tek_hr_deturetimemri", "uretimemrino"};
    case GunlukBakimService::Olcu::Giren:
        return {"sss_hr_basuretimdenmalgiris", "sss_hr_deturetimdenmalgiris", "hareketno"};
    case GunlukBakimService::Olcu::Satis:
    case GunlukBakimService::Olcu::Kesilen:
        // Kesilen has no table pair of its own; rakam and liste branch off before they would ask
        // for one. The shared return below is meant for Satis.
        break;
    }
    return {"sss_hr_bassevk", "sss_hr_detsevk", "hareketno"};
}

// The lines of the period's live station movements that take from a live movement at a
// cutting station, with the number part of the origin reference as the source; each pair of
// taking movement and source counts on its own.
const char* const kKesimTablolari =
    "from tek_hr_basistasyonhareket h join tek_hr_detistasyonhareket d on d.hareketno = h.hareketno "
    "join tek_hr_basistasyonhareket k on k.hareketno = iif(d.okaynakhareketno starting with 'I-' "
    "and substring(d.okaynakhareketno from 3 for 8) similar to '[0-9]{8}', "
    "cast(substring(d.okaynakhareketno from 3 for 8) as bigint), null) ";
// Kept apart from the joins so that liste can put the stock card join between the two. Null in
// silindi counts as not deleted.
const char* const kKesimKosulu =
    "where coalesce(h.silindi, 0) = 0 and h.tarih between :b and :e and coalesce(k.silindi, 0) = 0 "
    "and k.istasyonno containing 'KESIM'";

// The joins read the source number out of the reference: 'I-00001234' yields 1234, while 'I-12'
// lacks the eight digits, yields null and drops out of the join. The digit test stands before the
// cast, which would fail on other text.
QString kesimKaynagi()
{
    return QLatin1String(kKesimTablolari) + QLatin1String(kKesimKosulu);
}

// The texts hold UTF-8 letters, so they have to be decoded with fromUtf8, as panelMetni does, and
// not as Latin-1.
const char* etiket(GunlukBakimService::Olcu o)
{
    switch (o) {
    case GunlukBakimService::Olcu::Ue:
        return "Üretim Emri : ";
    case GunlukBakimService::Olcu::Kesilen:
        return "Kesilen : ";
    case GunlukBakimService::Olcu::Giren:
        return "Giren : ";
    case GunlukBakimService::Olcu::Satis:
        break;
    }
    return "Satış : ";
}

} // namespace

GunlukBakimService::Aralik GunlukBakimService::aralik(Donem d, const QDate& bugun)
{
    // Qt counts Monday as 1 and Sunday as 7; the remainder turns Sunday into 0 before 1 is added.
    // Weeks here therefore run from Sunday to Saturday.
    const int w = bugun.dayOfWeek() % 7 + 1;   // Sunday 1 .. Saturday 7
    switch (d) {
    case Donem::Dun:
        return {bugun.addDays(-1), bugun.addDays(-1)};
    case Donem::Bugun:
        break;
    case Donem::Bu:
        // On a Wednesday w is 4, so the week begins three days back, on Sunday. On a Sunday w is 1
        // and the range is today alone.
        return {bugun.addDays(-w + 1), bugun};
    case Donem::Gecen:
        // Seven full days: on a Wednesday from ten days back, a Sunday, to four days back, the
        // Saturday before this week began.
        return {bugun.addDays(-w - 6), bugun.addDays(-w)};
    }
    return {bugun, bugun};
}

QString GunlukBakimService::panelAdi(Donem d, Olcu o)
{
    // Both arrays are indexed by the enumerator's number, so a new or moved enumerator needs the
    // same change here. The form finds its panels by these names.
    static const char* const donemler[] = {"Dun", "Bugun", "Gecen", "Bu"};
    static const char* const olculer[] = {"Ue", "Kesilen", "Giren", "Satis"};
    return QStringLiteral("mm") + QLatin1String(donemler[int(d)]) + QLatin1String(olculer[int(o)]);
}

QString GunlukBakimService::panelMetni(Olcu o, const Rakam& r)
{
    // Gives the same text as a cleared panel, so "nothing found" looks different from a total of
    // 0.
    if (!r.bulundu)
        return QStringLiteral("\n");
    // The count goes in first as a number; the second call then fills %2 and %3 in one pass, so
    // neither text is searched for placeholders.
    return QStringLiteral("Model : %1\n\n%2%3")
        .arg(r.model)
        .arg(QString::fromUtf8(etiket(o)), fmt::formatFloat(bicim::kTam, r.toplam));
}

GunlukBakimService::Rakam GunlukBakimService::rakam(Donem d, Olcu o)
{
    const Aralik a = aralik(d, m_bugun);
    Rakam r;
    // Expects the quantity in the second column and counts each result row as one model. What
    // "model" means thus depends on the query's grouping.
    const auto topla = [&](SqlQuery& q) {
        q.bind(QStringLiteral("b"), a.ilk).bind(QStringLiteral("e"), a.son).exec();
        while (q.next()) {
            ++r.model;
            r.toplam += q.value(1).toDouble();
        }
    };
    // Grouped by model code alone, so the row count equals the number of different models.
    if (o != Olcu::Kesilen) {
        const Kaynak k = kaynak(o);
        SqlQuery q = m_dm.DbBaglanti.query(
            QStringLiteral("select d.modelkod, sum(d.miktar) from %1 h join %2 d on d.%3 = h.%3 "
                           "where coalesce(h.silindi, 0) = 0 and h.tarih between :b and :e group by d.modelkod")
                .arg(QLatin1String(k.bas), QLatin1String(k.det), QLatin1String(k.anahtar)));
        topla(q);
        r.bulundu = r.model > 0;
        return r;
    }
    // found: the period has station lines taking from another station movement
    SqlQuery v = sorgula(
        m_dm.DbBaglanti,
        QStringLiteral(
            "select first 1 1 from tek_hr_basistasyonhareket h join tek_hr_detistasyonhareket d on d.hareketno = h.hareketno "
            "where coalesce(h.silindi, 0) = 0 and h.tarih between :b and :e and d.okaynakhareketno starting with 'I-'"),
        {{QStringLiteral("b"), a.ilk}, {QStringLiteral("e"), a.son}});
    // Asks for an 'I-' reference without looking at the station, so a period can be found and
    // still have no cut pieces: the panel then shows zeros instead of staying empty.
    r.bulundu = v.next();
    if (!r.bulundu)
        return r;
    // yesterday counts what was finished at each cutting source, once per source
    SqlQuery q = m_dm.DbBaglanti.query(
        d == Donem::Dun ? QStringLiteral("select s.modelkod, sum(s.bmiktar) from tek_hr_detistasyonhareket s "
                                         "where s.hareketno in (select k.hareketno %1) group by s.hareketno, s.modelkod")
                              .arg(kesimKaynagi())
                        : QStringLiteral("select d.modelkod, sum(d.miktar) %1 group by d.hareketno, k.hareketno, d.modelkod")
                              .arg(kesimKaynagi()));
    // A source feeding two movements, all of one model, adds one row for yesterday, because the
    // subquery merely picks the source. In the other periods it adds two, one for each taking
    // movement.
    topla(q);
    return r;
}

// The order of the fields has to match the value lists built in liste, which are filled by
// position.
void GunlukBakimService::alanlar(MemTable& mt)
{
    mt.addField(QStringLiteral("ModelKod"));
    mt.addField(QStringLiteral("StokKod"));
    mt.addField(QStringLiteral("StokUnvan"));
    mt.addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), bicim::kTam);
    mt.addField(QStringLiteral("Ok1"));
    mt.addField(QStringLiteral("Ok2"));
    mt.addField(QStringLiteral("Ok3"));
}

void GunlukBakimService::liste(Donem d, Olcu o, MemTable& mt)
{
    const Aralik a = aralik(d, m_bugun);
    // The card columns are wrapped in max() because they are not in the grouping. Columns 0 to 6
    // are read by number below.
    const QString alanlar = QStringLiteral(
        "select d.modelkod, d.stokkod, max(s.unvan), sum(d.miktar), max(s.ok1), max(s.ok2), max(s.ok3) ");
    // A left join, so a line whose stock code has no card is still listed, with an empty name and
    // empty Ok fields.
    const QString kart = QStringLiteral("left join sss_kr_stokkart s on s.stokkod = d.stokkod ");
    QString sql;
    if (o == Olcu::Kesilen) {
        sql = alanlar + QLatin1String(kKesimTablolari) + kart + QLatin1String(kKesimKosulu)
              + QStringLiteral(" group by d.hareketno, k.hareketno, d.modelkod, d.stokkod "
                               "order by d.hareketno, k.hareketno, d.modelkod, d.stokkod");
    } else {
        const Kaynak k = kaynak(o);
        sql = alanlar
              + QStringLiteral("from %1 h join %2 d on d.%3 = h.%3 ")
                    .arg(QLatin1String(k.bas), QLatin1String(k.det), QLatin1String(k.anahtar))
              + kart
              + QStringLiteral("where coalesce(h.silindi, 0) = 0 and h.tarih between :b and :e "
                               "group by d.modelkod, d.stokkod order by d.modelkod, d.stokkod");
    }
    SqlQuery q = sorgula(m_dm.DbBaglanti, sql, {{QStringLiteral("b"), a.ilk}, {QStringLiteral("e"), a.son}});
    // The rows are collected in full before the table is touched, so a failing query leaves the
    // previous list in place.
    QList<QVariantList> satirlar;
    while (q.next())
        satirlar << QVariantList{q.value(0).toString().trimmed(), q.value(1).toString().trimmed(),
                                 q.value(2).toString().trimmed(), q.value(3).toDouble(),
                                 q.value(4).toString().trimmed(), q.value(5).toString().trimmed(),
                                 q.value(6).toString().trimmed()};
    mt.replaceRows(satirlar);
}

} // namespace talvo
