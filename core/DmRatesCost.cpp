// Model cost and production-station price lookups.
#include "core/Dm.h"

#include "platform/Format.h"

#include <algorithm>

namespace talvo {

// Looks up what a model, a station or a subcontracted movement costs. The station and movement
// prices are single-value queries in which an empty result reads as 0. Model cost adds up the
// card's four currency amounts, turning the foreign ones into the base currency through KurBul or
// the fixed rates. Fabric cost takes the newest receipt price and converts it with the day's
// selling rates held in memory. KurBul may open a question or throw, so the model cost can stop
// half way.
double TDm::IstasyonBF(const QString& pModelKod, const QString& pIstasyon)
{
    const QVariant v = DbBaglanti.scalar(
        QStringLiteral("Select Tutar From sss_kr_stokistasyon Where stokkod=:stokkod and istasyonkod=:istasyonkod"),
        {{QStringLiteral("stokkod"), pModelKod}, {QStringLiteral("istasyonkod"), pIstasyon}});
    return v.toDouble();
}

// A null price reads as 0, so the caller cannot tell it from a price stored as 0.
double TDm::FasonBF(int pHareketNo, int pSiraNo)
{
    const QVariant v = DbBaglanti.scalar(
        QStringLiteral("Select birimfiyat From tek_hr_detistasyonhareket Where hareketno=:hareketno and sirano=:sirano"),
        {{QStringLiteral("hareketno"), pHareketNo}, {QStringLiteral("sirano"), pSiraNo}});
    return v.toDouble();
}

// One matching row is enough; duplicates of the same triple change nothing.
bool TDm::FasoncuIstasyonKontrol(const QString& pCinsKod, const QString& pIstasyon, const QString& pFasoncu)
{
    const QVariant v = kodDegeri(
        DbBaglanti,
        QStringLiteral("Select Count(*) From sss_pr_paketcistasyon "
                       "Where cinskod=:cinskod and paketcikod=:paketcikod and istasyonkod=:istasyonkod"),
        {{QStringLiteral("cinskod"), pCinsKod},
         {QStringLiteral("paketcikod"), pFasoncu},
         {QStringLiteral("istasyonkod"), pIstasyon}});
    return v.toLongLong() > 0;
}

// Amounts 100 and 10 with a second-currency rate of 30 give 100 + 10 * 30 = 400. An unknown model
// costs 0.
double TDm::GetModelMaliyetList(const QString& pKartNo, const QString& pSecenek)
{
    Q_UNUSED(pSecenek);
    constexpr int kColumns = 4;
    double amounts[kColumns] = {};
    QDate tasarimTarihi;
    {
        // The block ends this query before KurBul runs its own on the same connection.
        SqlQuery q = DbBaglanti.query(
            QStringLiteral("Select Mal_TopTutar_0, Mal_TopTutar_1, Mal_TopTutar_2, Mal_TopTutar_3, TasarimTarihi "
                           "From SSS_KR_ModelKART Where modelkod=:modelkod"));
        q.bind(QStringLiteral("modelkod"), pKartNo).exec();
        if (!q.next())
            return 0;
        for (int i = 0; i < kColumns; ++i)
            amounts[i] = q.value(i).toDouble();
        tasarimTarihi = q.value(kColumns).toDate();
    }
    // Position 0 is the base currency and needs no rate, so the loop starts at 1.
    double cost = amounts[0];
    // The cost sheet has columns for four currencies; later positions hold nothing.
    const int last = std::min<int>(int(SLParaBirimleri.size()), kColumns);
    for (int a = 1; a < last; ++a) {
        // A part of nothing needs no rate (and no question about one).
        if (amounts[a] == 0)
            continue;
        const QString pb = SLParaBirimleri[a];
        double r = 0;
        // An unknown rate kind is noticed only when a foreign amount is not zero.
        switch (MetaKartKurTipi) {
        case 0:
        case 2: r = KurBul(GetSqlDate(), pb); break;
        case 1:
        case 4:
            // a card without a design date is valued at today's rate
            r = KurBul(tasarimTarihi.isValid() ? tasarimTarihi : GetSqlDate(), pb);
            break;
        case 3: {
            // An unreadable or absent fixed rate becomes 0 and so ends in the same error as a zero
            // one.
            try {
                r = fmt::readStoredNumber(glbSLSabitKur.value(a));
            } catch (const ConvertError&) {
                r = 0;
            }
            if (!(r > 0))
                throw Error(pb + QStringLiteral(" Sabit Kuru Tanımlı Değil."));
            break;
        }
        default: throw Error(QStringLiteral("Tanımsız kur tipi: %1").arg(MetaKartKurTipi));
        }
        cost += amounts[a] * r;
    }
    return cost;
}

// Ordering by date and then movement number makes the latest receipt win, also among several on
// one day.
double TDm::GetKumasModelMaliyetList(const QString& pKartNo, const QString& pPB)
{
    if (KumasMaliyet != 0)
        return 0;
    // A failing query reaches the caller: a price of 0 would pass for a real one.
    SqlQuery q = DbBaglanti.query(
        QStringLiteral("Select First 1 d.parabirimi, Coalesce(d.birimfiyat, 0) + Coalesce(d.bcode, 0) "
                       "From sss_hr_detmalgiris d Join sss_hr_basmalgiris b On b.hareketno = d.hareketno "
                       "Where d.modelkod=:modelkod Order By b.tarih Desc, b.hareketno Desc"));
    q.bind(QStringLiteral("modelkod"), pKartNo).exec();
    if (!q.next())
        return 0;
    const QString pb = q.value(0).toString().trimmed();
    const double bf = q.value(1).toDouble();
    // Equal currencies return before any rate is needed, so a GBP price asked for in GBP still
    // comes back.
    if (pb == pPB)
        return bf;
    // TL per unit with today's selling rates; a rate that is not positive cannot convert.
    const auto tlPerUnit = [this](const QString& code) -> double {
        if (code == QLatin1String("TL"))
            return 1;
        if (code == QLatin1String("USD"))
            return KurSatisUsd;
        if (code == QLatin1String("EUR"))
            return KurSatisEur;
        return 0;   // GBP or an unknown code: no conversion
    };
    const double from = tlPerUnit(pb), to = tlPerUnit(pPB);
    if (!(from > 0) || !(to > 0))
        return 0;
    // Goes through TL: 10 USD at 30 into EUR at 40 is 10 * 30 / 40 = 7.5.
    return bf * from / to;
}

} // namespace talvo
