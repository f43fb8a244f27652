/*
 * Values the stock of one depot in a chosen currency, per stock card or per model. The selection
 * carries the options and the day's rates; from it the query text is built, and for each line
 * found the collecting loop fetches a cost and a sale price and derives cost, turnover, profit and
 * average cost. An empty optional stands for an amount whose exchange rate is missing: it passes
 * through the arithmetic, leaves its cells empty and is counted. A 0 is an ordinary amount, except
 * in the search for a purchase price, where it sends the search on to the next source.
 */
#include "reports/stock/StokDegerService.h"

#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/MemTable.h"
#include "reports/FinansRaporu.h"
#include "reports/stock/StokHareketKaynagi.h"
#include "shell/MenuServicePrefs.h"

namespace talvo {

namespace {

// A special-code list showing this text counts as not chosen, so it has to equal the text the
// selection carries.
const QString kSecilmedi = QStringLiteral("Seçiniz");
const QString kTL = QStringLiteral("TL"), kUSD = QStringLiteral("USD"), kEUR = QStringLiteral("EUR");

// A rate of 0 or below counts as missing, which also keeps such a value from becoming a divisor
// later.
std::optional<double> pozitif(double v)
{
    return v > 0 ? std::optional<double>(v) : std::nullopt;
}

// v ÷ rate; 0 needs no rate.
std::optional<double> bol(double v, const std::optional<double>& kur)
{
    // Example: 100 at a rate of 40 gives 2.5, 100 without a rate gives nothing, and 0 without a
    // rate gives 0.
    if (v == 0)
        return 0.0;
    if (!kur)
        return std::nullopt;
    return v / *kur;
}

std::optional<double> carp(double v, const std::optional<double>& kur)
{
    // As in bol(): an amount of 0 stays 0 without a rate, so an unused currency does not make a
    // total unknown.
    if (v == 0)
        return 0.0;
    if (!kur)
        return std::nullopt;
    return v * *kur;
}

std::optional<double> arti(const std::optional<double>& a, const std::optional<double>& b)
{
    // One unknown part makes the sum unknown; the known part alone would pass for a complete
    // total.
    if (!a || !b)
        return std::nullopt;
    return *a + *b;
}

} // namespace

void StokDegerService::alanlar(MemTable& mt)
{
    mt.clearAll();
    const QMetaType sayi(QMetaType::Double);
    const QString bicim = QStringLiteral("###,##0.00");
    // topla() appends its rows by position, so the order of all the fields made here has to match
    // the value list there. That is why OK1 and OK2 stand before the figures and OK3 to OK5 after
    // them.
    mt.addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    for (const char* ad : {"CinsKod", "DepoKod", "ModelKod", "ModelUnvan", "StokKod", "Stokunvan", "OK1", "OK2"})
        mt.addField(QLatin1String(ad));
    for (const char* ad : {"KalanMiktar", "KalanBF", "KalanMaliyet", "SatisBF", "SatisCiro", "KarTutar", "OrtMal"})
        mt.addField(QLatin1String(ad), sayi, bicim);
    for (const char* ad : {"OK3", "OK4", "OK5", "OlcuBirimi", "Tema", "Sezon", "Kategori"})
        mt.addField(QLatin1String(ad));
}

StokDegerKurlari StokDegerService::bugununKurlari(TDm& dm)
{
    StokDegerKurlari k;
    const QDate bugun = TDm::GetSqlDate();
    const auto hazirla = [&](const QString& pb, std::optional<double>& kurlar, std::optional<double>& alis,
                             std::optional<double>& satis, double dmAlis, double dmSatis) {
        // Each currency has three rates: the one stored for the day, and the buying and selling
        // rates held by the data module.
        kurlar = pozitif(kayitliKur(dm, bugun, pb));
        alis = pozitif(dmAlis);
        satis = pozitif(dmSatis);
        if (kurlar && alis && satis)
            return;
        // one question per currency; what it answers stands in for every missing rate
        const std::optional<double> cevap = pozitif(bugununKuru(dm, pb));
        // Only the gaps are filled. With a buying rate of 40, no stored rate and an answer of 41,
        // the stored rate becomes 41 and the buying rate stays 40. Without a positive answer the
        // gaps remain, and amounts that need those rates stay unknown.
        for (std::optional<double>* r : {&kurlar, &alis, &satis})
            if (!*r)
                *r = cevap;
    };
    hazirla(kUSD, k.kurlarUsd, k.alisUsd, k.satisUsd, dm.KurAlisUsd, dm.KurSatisUsd);
    hazirla(kEUR, k.kurlarEur, k.alisEur, k.satisEur, dm.KurAlisEur, dm.KurSatisEur);
    return k;
}

QString StokDegerService::sorgu(const StokDegerSecimi& s)
{
    QString ok = QStringLiteral(" and 1=1 ");
    for (int i = 0; i < 5; ++i) {
        const std::optional<StokMizanListesi>& l = s.ok[size_t(i)];
        // An empty code list has to be skipped too, because "in ( )" is not valid SQL.
        if (!l || l->metin == kSecilmedi || l->kodlar.isEmpty())
            continue;
        ok += QStringLiteral(" and sk.OK%1 in (").arg(i + 1) + sqlListesi(l->kodlar) + QStringLiteral(" ) ");
    }
    // In both modes the code column is returned under the name stokkod and at the same position,
    // so the reading loop needs no distinction.
    const QString kolon = s.modelBazli ? QStringLiteral("se.modelkod") : QStringLiteral("se.stokkod");
    const QString kart = s.modelBazli ? QStringLiteral("sss_kr_modelkart") : QStringLiteral("sss_kr_stokkart");
    // Has to name each selected column that is not summed, otherwise the database rejects the
    // grouping.
    const QString grup = QStringLiteral("se.cinskod,se.DepoKod,") + kolon + QStringLiteral(",sk.olcu_birimi,sk.tema,sk.sezon,sk.kategori");
    // topla() reads these columns by position, 0 to 7, so a new one belongs at the end. The having
    // clause drops lines with nothing left but keeps negative balances, and the join drops
    // movements whose code has no card.
    return QStringLiteral(" Select se.cinskod,se.DepoKod,") + kolon +
           QStringLiteral(" as stokkod,sk.olcu_birimi,sk.tema,sk.sezon,sk.kategori,sum(se.girenmiktar-se.cikanmiktar) as kalanmiktar "
                          " From ") +
           stokHareketKaynagi() + QStringLiteral(" se,") + kart + QStringLiteral(" sk  Where ") + kolon + QStringLiteral("=sk.") +
           (s.modelBazli ? QStringLiteral("modelkod") : QStringLiteral("stokkod")) + QStringLiteral(" and se.DepoKod = ") +
           sqlQuote(s.depoKod) + ok + QStringLiteral(" Group By ") + grup +
           QStringLiteral(" Having sum(se.girenmiktar-se.cikanmiktar) <> 0 ");
}

std::optional<double> StokDegerService::cevir(double a, const QString& pb, const QString& hedef, const StokDegerKurlari& k)
{
    // Gives the TL worth of one unit, using the buying rates; TL itself is 1.
    const auto kur = [&](const QString& p) -> std::optional<double> {
        if (p == kTL)
            return 1.0;
        if (p == kUSD)
            return k.alisUsd;
        if (p == kEUR)
            return k.alisEur;
        return std::nullopt;
    };
    if (pb != kTL && pb != kUSD && pb != kEUR)
        return 0.0;   // another currency adds nothing
    // Comes before the rates are looked up, so a zero amount or one already in the target currency
    // never fails for want of a rate.
    if (a == 0 || pb == hedef)
        return a;
    const std::optional<double> kaynak = kur(pb), varis = kur(hedef);
    if (!kaynak || !varis)
        return std::nullopt;
    // Converts by way of TL: 100 EUR at 44 with USD at 40 gives 100 * 44 / 40 = 110 USD.
    return a * *kaynak / *varis;
}

double StokDegerService::listeFiyati(const StokDegerSecimi& s, const QString& liste, const QString& kod)
{
    // The price comes from the column of the chosen currency, without conversion. For TL two
    // columns are added, and coalesce keeps a null in one of them from wiping out the other.
    const QString fiyat = s.pb == kUSD   ? QStringLiteral("usd")
                          : s.pb == kEUR ? QStringLiteral("eur")
                                         : QStringLiteral("coalesce(tl1,0)+coalesce(tl2,0)");
    // a model's price is the largest on the lines of its own stock cards
    const QString kosul = s.modelBazli
                              ? QStringLiteral(" and kod in (select stokkod from sss_kr_stokkart where modelkod = :kod)")
                              : QStringLiteral(" and kod = :kod");
    bool sayi = false;
    const int no = liste.trimmed().toInt(&sayi);
    // A list text that is not a whole number means no list, hence the price 0 without a query.
    if (!sayi)
        return 0;
    // With no matching line max() gives null, which is read as 0; the purchase price search takes
    // that as "not found".
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select max(") + fiyat + QStringLiteral(") from sss_pr_detfiyatliste where listeno = :liste") + kosul,
                {{QStringLiteral("liste"), no}, {QStringLiteral("kod"), kod}})
        .toDouble();
}

std::optional<double> StokDegerService::alisFiyati(const StokDegerSecimi& s, const QString& kod)
{
    const QString tablo = s.modelBazli ? QStringLiteral("sss_kr_modelkart where modelkod = :kod")
                                       : QStringLiteral("sss_kr_stokkart where stokkod = :kod");
    // The sources are tried in turn: card price or price list, then the average goods-receipt
    // price, then the cost card. The first amount other than 0 wins.
    std::optional<double> maliyet = 0.0;
    if (s.satinAlmaFiyat == 0) {
        const int sutun = kartFiyatSutunu(s.satinAlmaFiyatListe);
        // Outside 1 to 5 there is no such price column; the cost stays 0 and the search goes on to
        // the receipts.
        if (sutun >= 1 && sutun <= 5) {
            const double v = m_dm.DbBaglanti
                                 .scalar(QStringLiteral("select alisfiyat%1 from ").arg(sutun) + tablo, {{QStringLiteral("kod"), kod}})
                                 .toDouble();
            // The card price is treated as TL and divided by the buying rate for the other
            // currencies.
            maliyet = s.pb == kUSD ? bol(v, s.kurlar.alisUsd) : s.pb == kEUR ? bol(v, s.kurlar.alisEur) : v;
        }
    } else if (s.satinAlmaFiyat == 1) {
        maliyet = listeFiyati(s, s.satinAlmaFiyatListe, kod);
    }
    // An unknown amount also ends the search: a price was found and only its rate is missing, so a
    // later source must not take its place. Past this point maliyet holds a value, which the
    // dereference further down relies on.
    if (!maliyet || *maliyet != 0)
        return maliyet;

    // the average goods-receipt price, over the lines whose amount is known
    const QString tutar = s.pb == kUSD ? QStringLiteral("girentutarusd") : s.pb == kEUR ? QStringLiteral("girentutareur")
                                                                                       : QStringLiteral("girentutarytl");
    {
        // Lines without an amount are left out of the quantity as well. With 10 pieces for 100 and
        // 5 pieces without an amount the average is 100 / 10 = 10, not 100 / 15.
        SqlQuery q = m_dm.DbBaglanti.query(
            QStringLiteral("select sum(") + tutar + QStringLiteral("), sum(case when ") + tutar +
            QStringLiteral(" is null then 0 else girenmiktar end) from ") + stokTutarKaynagi() +
            QStringLiteral(" where tabloadi = 'MG' and ") +
            (s.modelBazli ? QStringLiteral("modelkod") : QStringLiteral("stokkod")) + QStringLiteral(" = :kod"));
        q.bind(QStringLiteral("kod"), kod).exec();
        if (q.next() && q.value(1).toDouble() != 0)
            maliyet = q.value(0).toDouble() / q.value(1).toDouble();
    }
    if (*maliyet != 0)
        return maliyet;
    return maliyetKarti(s, kod);
}

std::optional<double> StokDegerService::maliyetKarti(const StokDegerSecimi& s, const QString& kod)
{
    std::optional<double> maliyet = 0.0;
    {
        SqlQuery q = m_dm.DbBaglanti.query(
            s.modelBazli ? QStringLiteral("select sum(miktar*bf), pb from sss_kr_modelmaliyet where modelkod = :kod and miktar<>0 group by pb")
                         : QStringLiteral("select sum(miktar*bf), pb from sss_kr_stokmaliyet where stokkod = :kod and miktar<>0 group by pb"));
        q.bind(QStringLiteral("kod"), kod).exec();
        // Each currency's subtotal is converted and added. One missing rate makes the whole cost
        // unknown, and the remaining rows cannot make it known again.
        while (q.next())
            maliyet = arti(maliyet, cevir(q.value(0).toDouble(), q.value(1).toString().trimmed(), s.pb, s.kurlar));
    }
    // the station work per unit; of several currencies the last in code order counts
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select ds.parabirimi, sum(ds.tutar), sum(ds.miktar), count(distinct bs.istasyonno)"
                       " from tek_hr_basistasyonhareket bs, tek_hr_detistasyonhareket ds"
                       " where bs.hareketno = ds.hareketno and bs.silindi = 0 and ds.") +
        (s.modelBazli ? QStringLiteral("modelkod") : QStringLiteral("stokkod")) +
        QStringLiteral(" = :kod group by ds.parabirimi order by ds.parabirimi"));
    q.bind(QStringLiteral("kod"), kod).exec();
    QString pb;
    double birim = 0;
    bool var = false;
    while (q.next()) {
        var = true;
        pb = q.value(0).toString().trimmed();
        const double miktar = q.value(2).toDouble(), istasyon = q.value(3).toDouble();
        // The quantity is divided by the number of distinct stations, since it is summed over all
        // of them. An amount of 300 for 200 pieces over 2 stations gives 300 / (200 / 2) = 3 per
        // unit. The test avoids both divisions by 0.
        birim = miktar == 0 || istasyon == 0 ? 0 : q.value(1).toDouble() / (miktar / istasyon);
    }
    if (var)
        maliyet = arti(maliyet, cevir(birim, pb, s.pb, s.kurlar));
    return maliyet;
}

std::optional<double> StokDegerService::satisFiyati(const StokDegerSecimi& s, const QString& kod)
{
    // Unlike the purchase price, the sale price has no second source: a 0 found here is final.
    if (s.satisFiyat == 1)
        return listeFiyati(s, s.satisFiyatListe, kod);
    if (s.satisFiyat != 0)
        return 0.0;
    const int sutun = kartFiyatSutunu(s.satisFiyatListe);
    if (sutun < 1 || sutun > 5)
        return 0.0;
    const QString tablo = s.modelBazli ? QStringLiteral("sss_kr_modelkart where modelkod = :kod")
                                       : QStringLiteral("sss_kr_stokkart where stokkod = :kod");
    const double v = m_dm.DbBaglanti
                         .scalar(QStringLiteral("select satisfiyat%1 from ").arg(sutun) + tablo, {{QStringLiteral("kod"), kod}})
                         .toDouble();
    // Converts with the selling rates, whereas the purchase side uses the buying rates.
    return s.pb == kUSD ? bol(v, s.kurlar.satisUsd) : s.pb == kEUR ? bol(v, s.kurlar.satisEur) : std::optional<double>(v);
}

StokDegerFiyati StokDegerService::StokMaliyet(const StokDegerSecimi& s, const QString& kod)
{
    StokDegerFiyati f;
    if (s.alisFiyatina) {
        f.alisBF = alisFiyati(s, kod);
    } else {
        SqlQuery q = m_dm.DbBaglanti.query(
            QStringLiteral("select mal_toptutar_0, mal_toptutar_1, mal_toptutar_2 from ") +
            (s.modelBazli ? QStringLiteral("sss_kr_modelkart where modelkod = :kod") : QStringLiteral("sss_kr_stokkart where stokkod = :kod")));
        q.bind(QStringLiteral("kod"), kod).exec();
        // Stays 0 when the code has no card row, so the cost is then 0 and not unknown.
        std::optional<double> tl = 0.0;
        // The three stored totals are taken as TL, USD and EUR and brought to TL with the stored
        // day rates. With 50, 2 and 0 and USD at 40 this gives 130 TL, and no EUR rate is needed.
        if (q.next())
            tl = arti(arti(q.value(0).toDouble(), carp(q.value(1).toDouble(), s.kurlar.kurlarUsd)),
                       carp(q.value(2).toDouble(), s.kurlar.kurlarEur));
        if (!tl)
            f.alisBF = std::nullopt;
        else
            f.alisBF = s.pb == kUSD ? bol(*tl, s.kurlar.alisUsd) : s.pb == kEUR ? bol(*tl, s.kurlar.alisEur) : tl;
    }
    f.satisBF = satisFiyati(s, kod);
    return f;
}

bool StokDegerService::topla(const StokDegerSecimi& s, MemTable& mt, double& ortalama, KurEksigi& eksik,
                             const std::function<bool(int)>& devam)
{
    // The old rows go before the query runs and the new ones arrive only at the end, so a
    // cancelled run leaves the table empty while ortalama may hold a partial average.
    mt.clear();
    ortalama = 0;
    SqlQuery q = m_dm.DbBaglanti.query(sorgu(s));
    q.exec();
    QList<QVariantList> satirlar;
    double miktarToplam = 0, degerToplam = 0;
    int sira = 0;
    while (q.next()) {
        // Asked before each line with the number of lines finished so far, starting at 0.
        if (devam && !devam(sira))
            return false;
        const QString kod = q.value(2).toString();
        QString model, modelUnvan, unvan, ok[5];
        if (s.modelBazli) {
            model = kod;
            // In model mode there is no single stock card, so the model's name fills both name
            // columns and its code stands in the stock code column as well.
            modelUnvan = unvan = m_dm.GetModelKodUnvanList(kod);
            m_dm.FillModelOK(kod, ok[0], ok[1], ok[2], ok[3], ok[4]);
        } else {
            model = m_dm.GetStokModelList(kod);
            modelUnvan = m_dm.GetModelKodUnvanList(model);
            unvan = m_dm.GetStokKodUnvanList(kod);
            m_dm.FillStokOK(kod, ok[0], ok[1], ok[2], ok[3], ok[4]);
        }
        const double kalan = q.value(7).toDouble();
        const StokDegerFiyati f = StokMaliyet(s, kod);
        const auto sayi = [](const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); };
        std::optional<double> maliyet, ciro, kar;
        if (f.alisBF)
            maliyet = *f.alisBF * kalan;
        if (f.satisBF)
            ciro = *f.satisBF * kalan;
        if (maliyet && ciro)
            kar = *ciro - *maliyet;
        // Counts the line once, even when both the cost and the turnover are unknown.
        if (!maliyet || !ciro)
            eksik.ekle();
        double ortMal = 0;
        // Lines of unknown cost stay out of both totals, so quantity and value cover the same
        // goods. 10 pieces at 5 and 5 pieces at 8 average 90 / 15 = 6.
        if (maliyet) {
            miktarToplam += kalan;
            degerToplam += *maliyet;
            if (miktarToplam > 0)
                ortalama = degerToplam / miktarToplam;
            // A negative balance keeps its own average at 0, although its quantity and cost do go
            // into the totals.
            if (kalan > 0)
                ortMal = *maliyet / kalan;
        }
        // The elements of a braced list are evaluated from left to right, and the line number is
        // raised first, so numbering starts at 1.
        satirlar << QVariantList{++sira,
                                 q.value(0).toString(),
                                 q.value(1).toString(),
                                 model,
                                 modelUnvan,
                                 kod,
                                 unvan,
                                 ok[0],
                                 ok[1],
                                 kalan,
                                 sayi(f.alisBF),
                                 sayi(maliyet),
                                 sayi(f.satisBF),
                                 sayi(ciro),
                                 sayi(kar),
                                 ortMal,
                                 ok[2],
                                 ok[3],
                                 ok[4],
                                 q.value(3).toString(),
                                 q.value(4).toString(),
                                 q.value(5).toString(),
                                 q.value(6).toString()};
    }
    mt.appendRows(satirlar);
    return true;
}

} // namespace talvo
