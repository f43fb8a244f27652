/*
 * Works out the unit cost or unit price of a stock code or model in one output currency, from the
 * card, a price list, the latest receipt, receipt averages, production or the pre-cost. Card
 * prices, production and pre-costs are converted at today's rates through the shared m_kurlar,
 * while the latest receipt uses the rates of its own document. Throughout, an empty optional means
 * that a needed rate is missing, and 0 means that there is nothing to value. Card costs, prices
 * and latest receipts are remembered per code, so an instance belongs to one currency and one
 * basis.
 */
#include "reports/sales/Karlilik.h"

#include "core/DepoYetkisi.h"
#include "core/Dm.h"
#include "core/RaporKosulu.h"
#include "core/SqlText.h"
#include "core/StokHareketTurleri.h"
#include "platform/Database.h"
#include "reports/FinansRaporu.h"
#include "reports/OzelIcmalService.h"
#include "reports/sales/ModelAnalizService.h"
#include "shell/MenuServicePrefs.h"

#include <tuple>

namespace talvo {

// The leading blank lets the text follow a column name directly. The list must not be empty, since
// " in ()" is no valid SQL.
QString turListesi(const QStringList& turler)
{
    QStringList l;
    for (const QString& t : turler)
        l << sqlQuote(t);
    return QStringLiteral(" in (") + l.join(u',') + u')';
}

// An unmarked filter adds no condition, but a marked one with blank text adds 1=0, so the report
// comes out empty instead of showing all depots.
void depoFiltresi(RaporKosulu& k, bool isaretli, const QString& kolon, const QString& metin)
{
    if (!isaretli)
        return;
    if (metin.trimmed().isEmpty())
        k.ekle(QStringLiteral("1=0"));
    else
        k.secimBagli(kolon, metin.trimmed());
}

// m_sonek is built from m_pb because dokumPB has been moved from by then; m_pb must therefore stay
// declared before it. The rate reader keeps a reference to dm, which has to outlive this object.
// talvo:: picks the free function over the member of the same name.
KarlilikCekirdegi::KarlilikCekirdegi(TDm& dm, QString dokumPB, Taban taban)
    : m_dm(dm), m_pb(std::move(dokumPB)), m_sonek(stokTutarSoneki(m_pb)), m_taban(taban),
      m_kurlar(std::make_unique<BugununKurlari>(dm, [&dm](const QString& pb) { return talvo::bugununKuru(dm, pb); }))
{
}

// Kept in the source file, where BugununKurlari is a complete type, as the unique_ptr needs to
// delete it.
KarlilikCekirdegi::~KarlilikCekirdegi() = default;

QString KarlilikCekirdegi::depoYetkisi(const QString& kolon)
{
    return depoYetkisiOku(m_dm, kolon);
}

std::optional<double> KarlilikCekirdegi::bugununKuru(const QString& pb)
{
    return m_kurlar->kur(pb);
}

// Asks for the rates ahead of the calculations and drops the answers; what counts is that m_kurlar
// has been asked. GBP is included only as the output currency.
void KarlilikCekirdegi::kurlariHazirla()
{
    for (const QString& pb : {QStringLiteral("USD"), QStringLiteral("EUR"), m_pb})
        bugununKuru(pb);
}

std::optional<double> KarlilikCekirdegi::bugunCevir(double tutar, const QString& pb)
{
    const QString kaynak = pb.trimmed().isEmpty() || pb == QLatin1String("YTL") ? QStringLiteral("TL") : pb.trimmed();
    // Zero needs no rate, so a missing rate can't turn a zero amount into an empty one.
    if (tutar == 0)
        return tutar;
    return m_kurlar->cevir(tutar, kaynak, m_pb);
}

std::optional<double> KarlilikCekirdegi::stokMaliyet(const QString& kod)
{
    // An empty result is stored too, so a code whose rate is missing is not worked out again.
    auto i = m_maliyetler.constFind(kod);
    if (i != m_maliyetler.cend())
        return i.value();
    // the card's parts in TL at today's rates, then in the output currency
    const ModelAnalizService::KartMaliyeti m =
        ModelAnalizService(m_dm).kartMaliyeti(kod, *m_kurlar, m_taban == Taban::Stok);
    std::optional<double> sonuc;
    if (m.maliyet)
        sonuc = bugunCevir(*m.maliyet, QStringLiteral("TL"));
    m_maliyetler.insert(kod, sonuc);
    return sonuc;
}

std::optional<double> KarlilikCekirdegi::kartFiyati(const QString& kod, FiyatTercihi tercih)
{
    const UserPrefs& p = userPrefs();
    int n = 0;
    if (tercih == FiyatTercihi::Satis)
        n = kartFiyatSutunu(p.SatisFiyatListe);
    else
        n = kartFiyatSutunu(m_pb == QLatin1String("USD")   ? p.SatinAlmaFiyatListeUSD
                            : m_pb == QLatin1String("EUR") ? p.SatinAlmaFiyatListeEUR
                                                           : p.SatinAlmaFiyatListe,
                            m_pb == QLatin1String("TL"));
    // n goes into the column names alisfiyat and pb below, so only 1 to 5 may pass; without a
    // named column the price is 0.
    if (n < 1 || n > 5)
        return 0.0;
    // the price column is in the model card's currency of that column; a model takes its
    // greatest stock code's price
    const bool stok = m_taban == Taban::Stok && tercih == FiyatTercihi::SatinAlma;
    // The stock code is matched only for a purchase price on the stock basis; otherwise kod is
    // compared with modelkod. The left join keeps a stock card without a model card, whose blank
    // currency then counts as TL.
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select first 1 coalesce(sk.alisfiyat%1, 0), trim(coalesce(mk.pb%1, '')) from sss_kr_stokkart sk "
                       "left join sss_kr_modelkart mk on mk.modelkod = sk.modelkod where sk.%2 = :kod order by "
                       "sk.stokkod desc")
            .arg(n)
            .arg(stok ? QStringLiteral("stokkod") : QStringLiteral("modelkod")));
    q.bind(QStringLiteral("kod"), kod).exec();
    if (!q.next())
        return 0.0;
    return bugunCevir(q.value(0).toDouble(), q.value(1).toString());
}

std::optional<double> KarlilikCekirdegi::listeFiyati(const QString& kod, FiyatTercihi tercih)
{
    const UserPrefs& p = userPrefs();
    bool ok = false;
    // The preference must hold a list number here; blank or other text names no list and gives 0.
    const int liste = (tercih == FiyatTercihi::Satis ? p.SatisFiyatListe : p.SatinAlmaFiyatListe).trimmed().toInt(&ok);
    if (!ok)
        return 0.0;
    // the list's columns per output currency: its own price there, no conversion
    const QString fiyat = m_pb == QLatin1String("USD")   ? QStringLiteral("coalesce(df.usd, 0)")
                          : m_pb == QLatin1String("EUR") ? QStringLiteral("coalesce(df.eur, 0)")
                                                         : QStringLiteral("coalesce(df.tl1, 0) + coalesce(df.tl2, 0)");
    // A model can have several stock codes in the list, and max takes the dearest. The other two
    // cases compare kod with the list's own code.
    QString sql;
    if (tercih == FiyatTercihi::Satis)
        sql = QStringLiteral("select max(%1) from sss_pr_detfiyatliste df where df.listeno = :liste and df.kod = :kod");
    else if (m_taban == Taban::Stok)
        sql = QStringLiteral("select max(%1) from sss_pr_detfiyatliste df where df.listeno = :liste and df.kod = :kod");
    else
        sql = QStringLiteral("select max(%1) from sss_pr_detfiyatliste df join sss_kr_stokkart sk on df.kod = sk.stokkod "
                             "where df.listeno = :liste and sk.modelkod = :kod");
    // An aggregate without grouping returns a row even when nothing matches, so a missing price
    // arrives as null and becomes 0.
    const QVariant v = m_dm.DbBaglanti.scalar(sql.arg(fiyat), {{QStringLiteral("liste"), liste}, {QStringLiteral("kod"), kod}});
    return v.isNull() ? 0.0 : v.toDouble();
}

std::optional<double> KarlilikCekirdegi::stokFiyat(const QString& kod, FiyatTercihi tercih)
{
    auto i = m_fiyatlar.constFind(kod);
    if (i != m_fiyatlar.cend())
        return i.value();
    const UserPrefs& p = userPrefs();
    // 0 reads the card, 1 a price list, and other settings give a price of 0.
    const int tur = tercih == FiyatTercihi::Satis ? p.SatisFiyat : p.SatinAlmaFiyat;
    const std::optional<double> f = tur == 0 ? kartFiyati(kod, tercih) : tur == 1 ? listeFiyati(kod, tercih) : 0.0;
    m_fiyatlar.insert(kod, f);
    return f;
}

std::optional<double> KarlilikCekirdegi::enSonGiris(const QString& kod)
{
    auto i = m_girisler.constFind(kod);
    if (i != m_girisler.cend())
        return i.value();
    const QString kolon = m_taban == Taban::Stok ? QStringLiteral("stokkod") : QStringLiteral("modelkod");
    // the receipt's price has two parts; a transfer's one. Lines of one day: the later document
    std::optional<double> sonuc = 0.0;
    // Receipts are tried first, and the priced transfers only when the code has no receipt at all,
    // so an older receipt wins over a newer transfer.
    for (const auto& [bas, det, fiyat] :
         {std::tuple{"sss_hr_basmalgiris", "sss_hr_detmalgiris", "coalesce(ds.bcode, 0) + coalesce(ds.birimfiyat, 0)"},
          {"sss_hr_basnakilfiyatli", "sss_hr_detnakilfiyatli", "coalesce(ds.birimfiyat, 0)"}}) {
        SqlQuery q = m_dm.DbBaglanti.query(
            QStringLiteral("select first 1 %1, trim(coalesce(ds.parabirimi, '')), coalesce(bs.kur1, 0), "
                           "coalesce(bs.kur2, 0), coalesce(bs.kur3, 0), bs.tarih from %2 ds join %3 bs on bs.hareketno = "
                           "ds.hareketno where coalesce(bs.silindi, 0) = 0 and ds.%4 = :kod order by bs.tarih desc, "
                           "bs.hareketno desc, ds.sirano desc")
                .arg(QLatin1String(fiyat), QLatin1String(det), QLatin1String(bas), kolon));
        q.bind(QStringLiteral("kod"), kod).exec();
        if (!q.next())
            continue;
        QString pb = q.value(1).toString();
        if (pb.isEmpty() || pb == QLatin1String("YTL"))
            pb = QStringLiteral("TL");
        const QDate gun = q.value(5).toDate();
        // kur1 to kur3 belong to entries 1 to 3 of kDortParaBirimi, hence j + 1. A rate that is
        // null, 0 or negative on the document is replaced by the stored one of the document's
        // date, not today's.
        double k[3];
        for (int j = 0; j < 3; ++j) {
            k[j] = q.value(2 + j).toDouble();
            if (!(k[j] > 0))
                k[j] = kayitliKur(m_dm, gun, kDortParaBirimi[j + 1]);
        }
        sonuc = kendiKuruyla(q.value(0).toDouble(), pb, m_pb, k[0], k[1], k[2]);
        break;
    }
    // A code without any document is remembered as well, with 0.
    m_girisler.insert(kod, sonuc);
    return sonuc;
}

namespace {

// The average of the summed amount (its rows without a rate counted in `eksik`) over the
// summed quantity; 0 without a quantity above 0.
std::optional<double> girisOrtalamasiOf(const QVariant& tutar, const QVariant& miktar, const QVariant& eksik)
{
    // Written as a negation so that null, zero and negative quantities all end here before the
    // division.
    if (!(miktar.toDouble() > 0))
        return 0.0;
    // 300 over a quantity of 12 gives 25. The count of rows without a rate goes along because the
    // sum alone doesn't show that amounts are missing from it.
    return bolum(gorunumTutari(tutar, eksik), miktar.toDouble());
}

// One depot code: an empty edit, a list or a range matches none.
bool tekDepo(const QString& depo)
{
    // "01" passes; "01,02" and a text with "arasında" don't. Callers trim first, so blanks count
    // as empty.
    return !depo.isEmpty() && !depo.contains(u',') && !depo.contains(QLatin1String("arasında"));
}

} // namespace

std::optional<double> KarlilikCekirdegi::girisOrtalamasi(const QString& tur, const QString& kod, bool stokKod,
                                                         const QString& depo)
{
    // The suffix selects the amount column already in the output currency, so nothing is converted
    // here. sum() skips null amounts, which is why they are counted separately.
    QString sql = QStringLiteral("select sum(girentutar%1), sum(girenmiktar), sum(case when girentutar%1 is null then 1 "
                                 "else 0 end) from sss_v_stoktutar where tabloadi = :tur and %2 = :kod")
                      .arg(m_sonek, stokKod ? QStringLiteral("stokkod") : QStringLiteral("modelkod"));
    QVariantMap b{{QStringLiteral("tur"), tur}, {QStringLiteral("kod"), kod}};
    // Only transfers are narrowed to a depot; for other kinds depo is ignored.
    if (tur == QLatin1String("NFG")) {
        sql += QStringLiteral(" and depokod = :depo");
        b.insert(QStringLiteral("depo"), depo);
    }
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bindAll(b).exec();
    if (!q.next())
        return 0.0;
    return girisOrtalamasiOf(q.value(0), q.value(1), q.value(2));
}

// Reads in one grouped statement what girisOrtalamasi reads code by code, and must keep to the
// same conditions. A code without entries is absent from the result, where the single lookup gives
// 0.
QHash<QString, std::optional<double>> KarlilikCekirdegi::girisOrtalamalari(Kaynak k, bool stokKod, const QString& depo)
{
    QHash<QString, std::optional<double>> sonuc;
    const QString d = depo.trimmed();
    // Other sources, and transfers without exactly one depot, return an empty table without a
    // query.
    if (k != Kaynak::SatinAlma && (k != Kaynak::Nakil || !tekDepo(d)))
        return sonuc;
    const QString kolon = stokKod ? QStringLiteral("stokkod") : QStringLiteral("modelkod");
    QString sql = QStringLiteral("select %2, sum(girentutar%1), sum(girenmiktar), sum(case when girentutar%1 is null "
                                 "then 1 else 0 end) from sss_v_stoktutar where tabloadi = :tur")
                      .arg(m_sonek, kolon);
    QVariantMap b{{QStringLiteral("tur"), k == Kaynak::Nakil ? QStringLiteral("NFG") : QStringLiteral("MG")}};
    if (k == Kaynak::Nakil) {
        sql += QStringLiteral(" and depokod = :depo");
        b.insert(QStringLiteral("depo"), d);
    }
    SqlQuery q = m_dm.DbBaglanti.query(sql + QStringLiteral(" group by 1"));
    q.bindAll(b).exec();
    // Keys are trimmed, so lookups need trimmed codes too.
    while (q.next())
        sonuc.insert(q.value(0).toString().trimmed(), girisOrtalamasiOf(q.value(1), q.value(2), q.value(3)));
    return sonuc;
}

std::optional<double> KarlilikCekirdegi::satinAlmaOrtalamasi(const QString& kod, bool stokKod)
{
    return girisOrtalamasi(QStringLiteral("MG"), kod, stokKod, {});
}

std::optional<double> KarlilikCekirdegi::nakilOrtalamasi(const QString& kod, bool stokKod, const QString& depo)
{
    const QString d = depo.trimmed();
    // Without exactly one depot there is no transfer average, so 0 is returned without a query.
    if (!tekDepo(d))
        return 0.0;
    return girisOrtalamasi(QStringLiteral("NFG"), kod, stokKod, d);
}

std::optional<double> KarlilikCekirdegi::uretimMaliyeti(const QString& model)
{
    // avg takes bmiktar once per group, where a sum would multiply it by the number of rows. Three
    // rows with amounts 200, 300 and 500 and bmiktar 100 add 1000 and 100, a unit cost of 10.
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select trim(coalesce(dpb, '')), sum(tutar), avg(bmiktar) from tek_hr_basuretimemrikapatma where "
                       "modelkod = :model group by kokueno, dpb"));
    q.bind(QStringLiteral("model"), model).exec();
    double miktar = 0;
    std::optional<double> tutar = 0.0;
    while (q.next()) {
        miktar += q.value(2).toDouble();
        // One group without a rate empties the total for good: later groups add only while it
        // still has a value, so a partial cost is never returned.
        const std::optional<double> v = bugunCevir(q.value(1).toDouble(), q.value(0).toString());
        if (!v)
            tutar.reset();
        else if (tutar)
            *tutar += *v;
    }
    if (!tutar)
        return tutar;
    return *tutar > 0 && miktar > 0 ? *tutar / miktar : 0.0;
}

std::optional<double> KarlilikCekirdegi::onMaliyet(const QString& model)
{
    double tl = 0;
    try {
        // Catching Abort limits a declined rate to this one cost, which stays empty, instead of
        // ending the caller's whole run.
        tl = m_dm.GetModelMaliyetList(model, QStringLiteral("Model Kod"));
    } catch (const Abort&) {
        return std::nullopt;   // a rate its parts need was declined
    }
    return bugunCevir(tl, QStringLiteral("TL"));
}

std::optional<double> KarlilikCekirdegi::birimMaliyet(Kaynak k, const QString& kod, bool stokKod, const QString& depo)
{
    // Called only by the two sources kept per model, so purchase and transfer averages do without
    // the model lookup.
    const auto modeli = [&] { return stokKod ? m_dm.GetStokModelList(kod) : kod; };
    switch (k) {
    case Kaynak::SatinAlma: return satinAlmaOrtalamasi(kod, stokKod);
    case Kaynak::OnMaliyet: return onMaliyet(modeli());
    case Kaynak::Uretim: return uretimMaliyeti(modeli());
    case Kaynak::Nakil: return nakilOrtalamasi(kod, stokKod, depo);
    }
    return 0.0;
}

} // namespace talvo
