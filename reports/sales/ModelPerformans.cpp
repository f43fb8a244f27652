/*
 * Judges how well a model sold by testing its margin, selling speed, production order count and
 * unsold share against the company's thresholds. ModelPerformansService::oku fills the dated
 * receipts, dated sales and order count of a PerformansGirdisi; the four quantity and money
 * figures are left to its caller. modelPerformans then turns the complete input into a text and
 * colours without touching the database. Today's date is passed in, so equal input gives an equal
 * verdict.
 */
#include "reports/sales/ModelPerformans.h"

#include "core/Dm.h"
#include "platform/Format.h"

#include <cmath>

namespace talvo {

PerformansEsikleri PerformansEsikleri::of(const TDm& dm)
{
    // Filled by position, and the six fields are all double, so a swapped pair would still
    // compile; keep this in the order of the declaration.
    return {dm.BasariliKarli, dm.BasariliHizli, dm.BasariliSatis, dm.StandartKarli, dm.BasarisizKarli,
            dm.BasarisizSatis};
}

QDate ortalamaTarih(const QList<TarihliMiktar>& satirlar, const QDate& bugun)
{
    if (satirlar.isEmpty() || !satirlar.first().tarih.isValid())
        return bugun;
    // Offsets from a fixed day make dates averageable: 10 pieces on 10 March and 30 on 20 March
    // give offsets 9 and 19, a mean of 660 / 40 = 16.5, rounded to 17, hence 18 March.
    const QDate ay(satirlar.first().tarih.year(), satirlar.first().tarih.month(), 1);
    double agirlik = 0, toplam = 0;
    for (const TarihliMiktar& s : satirlar) {
        agirlik += s.miktar * double(ay.daysTo(s.tarih));
        toplam += s.miktar;
    }
    if (toplam == 0)
        return bugun;
    return ay.addDays(qint64(std::round(agirlik / toplam)));
}

PerformansSonucu modelPerformans(const PerformansGirdisi& g, const PerformansEsikleri& e, const QDate& bugun)
{
    const double C = g.satisMiktar * g.maliyetBF;
    const double K = g.satisTutar - C;
    // Comes down to profit as a percentage of cost: 10 sold at cost 6 for 90 in total gives C =
    // 60, K = 30 and R = 100 - 30 * 100 / 60 = 50. A cost that is not positive counts as 100.
    const double R = C > 0 ? 100 - (C - K) * 100 / C : 100;
    // Sign dropped, so the order of the two mean dates does not matter. A side without rows stands
    // at bugun; with both empty S is 0.
    const qint64 S = std::llabs(ortalamaTarih(g.girisler, bugun).daysTo(ortalamaTarih(g.satislar, bugun)));
    const int P = g.uretimEmri;
    const double L = g.girenMiktar > 0 ? 100 - g.satisMiktar * 100 / g.girenMiktar : 100;

    const auto sayi = [](double v) { return fmt::formatFloat(QStringLiteral("###,##0"), v); };
    const QColor lacivert(0, 0, 128), kirmizi(255, 0, 0), yesil(0, 128, 0), beyaz(255, 255, 255);
    // The first test that holds decides, so a model with a poor margin that sold quickly still
    // counts as successful.
    if (R >= e.BasariliKarli)
        return {QStringLiteral("BAŞARILI -> KARLILIK ORANI : ") + sayi(R), lacivert, kirmizi};
    if (double(S) <= e.BasariliHizli)
        return {QStringLiteral("BAŞARILI -> SATIŞ HIZI : %1 GÜN").arg(S), lacivert, kirmizi};
    if (double(P) >= e.BasariliSatis)
        return {QStringLiteral("BAŞARILI -> RPT ADEDİ : ") + sayi(P), lacivert, kirmizi};
    if (R >= e.StandartKarli)
        return {QStringLiteral("STANDART -> KARLILIK ORANI : ") + sayi(R), yesil, kirmizi};
    if (R <= e.BasarisizKarli)
        return {QStringLiteral("BAŞARISIZ -> KARLILIK ORANI : ") + sayi(R), kirmizi, beyaz};
    if (L >= e.BasarisizSatis)
        return {QStringLiteral("BAŞARISIZ -> KALAN ORANI : ") + sayi(L), beyaz, std::nullopt};
    return {};
}

namespace {

// Reads by position, so each statement must select the date first and the quantity second.
QList<TarihliMiktar> tarihliOku(DbConnection& db, const QString& sql, const QString& model)
{
    QList<TarihliMiktar> l;
    SqlQuery q = db.query(sql);
    q.bind(QStringLiteral("modelkod"), model).exec();
    while (q.next())
        l.append({q.value(0).toDate(), q.value(1).toDouble()});
    return l;
}

} // namespace

void ModelPerformansService::oku(const QString& modelKod, PerformansGirdisi& g)
{
    DbConnection& db = m_dm.DbBaglanti;
    g.girisler = tarihliOku(db,
                            QStringLiteral("select tarih, girenmiktar as borc from sss_v_stokekstre where (tabloadi = 'UMG' "
                                           "or tabloadi = 'MG') and modelkod = :modelkod order by tarih, saat"),
                            modelKod);
    g.satislar = tarihliOku(db,
                            QStringLiteral("select tarih, cikanmiktar as borc from sss_v_stokekstre where tabloadi = 'SV' "
                                           "and modelkod = :modelkod order by tarih, saat"),
                            modelKod);
    g.uretimEmri = db.scalar(QStringLiteral("select count(distinct uretimemrino) from tek_hr_deturetimemri "
                                            "where modelkod = :modelkod"),
                             {{QStringLiteral("modelkod"), modelKod}})
                       .toInt();
}

} // namespace talvo
