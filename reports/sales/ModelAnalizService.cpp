/*
 * Reads a model's stock, movements, production, prices and costs from the database, and returns
 * them as values or loads them into in-memory tables. A table's fields are set by one method and
 * its rows by another, which empties the table and appends values by position, so the two must
 * agree on the order. Statements that follow the screen's filter take their condition text and
 * parameters from kosul, and must call the stock view d because that text does. The drill-downs
 * instead take the model code and the clicked values directly. Where an exchange rate is missing,
 * cost methods report it through a counter next to the result.
 */
#include "reports/sales/ModelAnalizService.h"

#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "core/RaporKosulu.h"
#include "reports/FinansRaporu.h"
#include "reports/OzelIcmalService.h"

namespace talvo {

namespace {

const QMetaType kMetin(QMetaType::QString), kSayi(QMetaType::Double), kTarih(QMetaType::QDate),
    kTam(QMetaType::Int);

// The name is bound without its colon; statements using this map must write :modelkod exactly so.
QVariantMap modelParam(const QString& modelKod)
{
    return {{QStringLiteral("modelkod"), modelKod}};
}

// A sum read as a number: NULL (no rows) is 0.
double sayi(const QVariant& v)
{
    return v.isNull() ? 0 : v.toDouble();
}

} // namespace

// Returns SQL text, not a value to bind: the stored right if it has any text, else one built on
// d.depokod. The statement that takes it in therefore needs the alias d.
QString ModelAnalizService::depoYetkisi() const
{
    return m_dm.DepoYetkim.trimmed().isEmpty() ? m_dm.GetDepoKartFiltre(QStringLiteral("d.depokod")) : m_dm.DepoYetkim;
}

// The result is a piece of SQL to be appended after an existing condition, which is why callers
// without one of their own write "where 1 = 1" first. Text and parameters belong together: whoever
// appends k.sql must also bind k.params.
ModelAnalizService::Kosul ModelAnalizService::kosul(const ModelAnalizFiltresi& f) const
{
    RaporKosulu depo({}, QStringLiteral("ma"));
    depo.ekle(QStringLiteral("d.modelkod = %1"), f.modelKod);
    if (!f.depoMetni.trimmed().isEmpty()) {
        depo.secimBagli(QStringLiteral("d.depokod"), f.depoMetni);
        depo.ekle(QStringLiteral("(") + depoYetkisi() + QStringLiteral(")"));
    }
    Kosul k{depo.kosullar(), depo.params()};
    QStringList cinsler;
    // The parameter number is the list's size before the append. For the kinds A and B this gives
    // " and (d.cinskod = :mc0 or d.cinskod = :mc1)" with mc0 = A and mc1 = B. The brackets are
    // needed because "and" binds tighter than "or"; without them the second kind would escape the
    // model condition.
    for (const QString& c : f.cinsler) {
        const QString ad = QStringLiteral("mc%1").arg(cinsler.size());
        cinsler << QStringLiteral("d.cinskod = :") + ad;
        k.params.insert(ad, c);
    }
    if (!cinsler.isEmpty())
        k.sql += QStringLiteral(" and (") + cinsler.join(QStringLiteral(" or ")) + QStringLiteral(")");
    return k;
}

// Gives an empty string when the model has no card; should several rows match, the last one read
// wins.
QString ModelAnalizService::GetCinsModel(const QString& modelKod)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select cinskod from sss_kr_modelkart where modelkod = :modelkod"));
    q.bindAll(modelParam(modelKod)).exec();
    QString cins;
    while (q.next())
        cins = q.str(QStringLiteral("cinskod"));
    return cins;
}

// The net quantity over all depots, dates and movement kinds, independent of the screen's filter.
// An empty code answers 0 without asking the database.
double ModelAnalizService::GetStokDurum(const QString& modelKod)
{
    if (modelKod.isEmpty())
        return 0;
    return sayi(m_dm.DbBaglanti.scalar(QStringLiteral("select sum(girenmiktar - cikanmiktar) from sss_v_stokekstre "
                                                      "where modelkod = :modelkod"),
                                       modelParam(modelKod)));
}

// `grup` is a column of the stock card and becomes the grouping; `kosul` must begin with " and"
// and `sira` with " order by", as both are glued straight onto the text before them. The inner
// select works out the rate per receipt, so that the outer one can use a.kur for the quantity, the
// amount and the count of missing rates. A receipt without a rate adds 0 to girenmiktar and so
// does not enlarge the divisor of an average.
SqlQuery ModelAnalizService::alisMaliyetleri(const QString& grup, const QString& kosul, const QVariantMap& params,
                                             const QString& sira)
{
    // The rate expression is written for D, which is the d of the inner select, since unquoted SQL
    // names ignore case. It has to stay inside that select.
    const DokumKurSecimi kur =
        dokumKurSecimi(m_dm, QStringLiteral("D.ParaBirimi"), QStringLiteral("D.Tarih"), QStringLiteral("D.kur"),
                       QStringLiteral("TL"));
    // only priced goods receipts: returns, count surpluses, transfers and production receipts
    // are no purchase price
    const QString sql =
        QStringLiteral("select a.%4, sum(iif(a.kur is null, 0, a.girenmiktar)) as girenmiktar, %1 as girentutar, "
                       "%2 as eksik from (select sk.%4, d.girenmiktar, (d.birimfiyat + d.birimfiyat2) * d.girenmiktar "
                       "as tutar, %3 as kur from sss_v_stokekstre d join sss_kr_stokkart sk on sk.stokkod = d.stokkod "
                       "where d.tabloadi = 'MG' and d.girenmiktar <> 0 and d.birimfiyat + d.birimfiyat2 <> 0%5) a "
                       "group by a.%4%6")
            .arg(dokumToplami(QStringLiteral("a.tutar"), QStringLiteral("a.kur")), dokumEksigi(QStringLiteral("a.kur")),
                 kur.sql, grup, kosul, sira);
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    // Two sets of parameters go into one statement, so a caller's names must not clash with those
    // of the rate expression.
    q.bindAll(kur.params).bindAll(params).exec();
    return q;
}

// The receipts are grouped by the stock cards' picture and only the first group in picture order
// is read, so picture and average belong to the same cards. A girentutar of 260 over a quantity of
// 40 gives 6.5; a quantity of 0 gives a cost of 0 instead of a division. kurEksik tells how many
// receipts had no rate.
ModelAnalizService::AlisMaliyeti ModelAnalizService::ortalamaAlisMaliyeti(const QString& modelKod)
{
    SqlQuery q = alisMaliyetleri(QStringLiteral("resim"), QStringLiteral(" and sk.modelkod = :modelkod"),
                                 modelParam(modelKod), QStringLiteral(" order by a.resim"));
    AlisMaliyeti m;
    if (q.next()) {
        m.resim = q.str(QStringLiteral("resim"));
        const double miktar = sayi(q.value(QStringLiteral("girenmiktar")));
        m.maliyet = miktar != 0 ? sayi(q.value(QStringLiteral("girentutar"))) / miktar : 0;
        m.kurEksik = q.value(QStringLiteral("eksik")).toInt();
    }
    return m;
}

// Adds the card's three currency parts up in TL: 100 TL and 10 USD at a rate of 30 make 400. A
// model without a card costs 0. If a part that is not 0 has no rate, maliyet is not assigned and
// kurEksik becomes 1, so a partial total is never returned as the cost. `stokKarti` reads the
// stock card instead, with the code taken as a stock code.
ModelAnalizService::KartMaliyeti ModelAnalizService::kartMaliyeti(const QString& modelKod, BugununKurlari& kurlar,
                                                                  bool stokKarti)
{
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select first 1 resim, mal_toptutar_0 as tl, mal_toptutar_1 as usd, mal_toptutar_2 as eur from %1 "
                       "where %2 = :modelkod")
            .arg(stokKarti ? QStringLiteral("sss_kr_stokkart") : QStringLiteral("sss_kr_modelkart"),
                 stokKarti ? QStringLiteral("stokkod") : QStringLiteral("modelkod")));
    q.bindAll(modelParam(modelKod)).exec();
    KartMaliyeti m;
    if (!q.next()) {
        m.maliyet = 0.0;
        return m;
    }
    m.resim = q.str(QStringLiteral("resim"));
    double toplam = sayi(q.value(QStringLiteral("tl")));
    bool tamam = true;
    for (const auto& [alan, pb] : {std::pair{"usd", "USD"}, {"eur", "EUR"}}) {
        const double parca = sayi(q.value(QString::fromLatin1(alan)));
        if (parca == 0)
            continue;   // a part of 0 needs no rate
        const std::optional<double> r = kurlar.kur(QString::fromLatin1(pb));
        if (!r) {
            tamam = false;
            continue;
        }
        toplam += parca * *r;
    }
    // kurEksik marks that something is missing, not how much: it is 1 even when both rates are
    // absent.
    if (tamam)
        m.maliyet = toplam;
    else
        m.kurEksik = 1;
    return m;
}

// Of several pictures the one with the lowest id is taken; without any the result is an empty
// string.
QString ModelAnalizService::kioskResmi(const QString& modelKod)
{
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select resimadi as resim from sss_kr_modelkioks where modelkod = :modelkod order by id"));
    q.bindAll(modelParam(modelKod)).exec();
    return q.next() ? q.str(QStringLiteral("resim")) : QString();
}

void ModelAnalizService::stokAdediAlanlari(MemTable& mt)
{
    mt.clearAll();
    mt.addField(QStringLiteral("StokKod"), kMetin);
    mt.addField(QStringLiteral("Giren"), kSayi, QStringLiteral("###,##0"));
    mt.addField(QStringLiteral("Miktar"), kSayi, QStringLiteral("###,##0"));
}

void ModelAnalizService::stokAdedi(const ModelAnalizFiltresi& f, MemTable& mt)
{
    const Kosul k = kosul(f);
    // "Giren" counts what production delivered of the stock code, every depot and date
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select d.stokkod, sum(d.girenmiktar - d.cikanmiktar) as sonucmiktar, (select sum(g.girenmiktar) "
                       "from sss_v_stokekstre g where g.tabloadi = 'UMG' and g.stokkod = d.stokkod) as giren "
                       "from sss_v_stokekstre d where 1 = 1") +
        k.sql + QStringLiteral(" group by d.stokkod order by d.stokkod"));
    q.bindAll(k.params).exec();
    mt.beginUpdate();
    mt.clear();
    // The statement returns the net quantity before the production receipts, but the table has
    // Giren before Miktar, hence the swapped indexes 2 and 1. A stock code that production never
    // delivered gets NULL from the subquery, shown as 0.
    while (q.next())
        mt.appendRow(QVariantList{q.value(0), sayi(q.value(2)), sayi(q.value(1))});
    mt.endUpdate();
}

// KumMiktar has no column in the statement; hareketler computes it while reading.
void ModelAnalizService::hareketAlanlari(MemTable& mt)
{
    mt.clearAll();
    mt.addField(QStringLiteral("Tarih"), kTarih, QStringLiteral("dd.mm.yyyy"));
    mt.addField(QStringLiteral("TabloAdi"), kMetin);
    mt.addField(QStringLiteral("Miktar"), kSayi, QStringLiteral("###,###.00"));
    mt.addField(QStringLiteral("KumMiktar"), kSayi, QStringLiteral("###,###.00"));
    mt.addField(QStringLiteral("CariNo"), kMetin);
}

// The time is part of the grouping but is neither selected nor sorted by, so one day can show
// several rows with the same kind and account.
void ModelAnalizService::hareketler(const ModelAnalizFiltresi& f, MemTable& mt)
{
    const Kosul k = kosul(f);
    // movements of different times of one day stay apart
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select d.tarih, d.tabloadi, d.carino, sum(d.girenmiktar - d.cikanmiktar) as sonucmiktar "
                       "from sss_v_stokekstre d where 1 = 1") +
        k.sql +
        QStringLiteral(" group by d.tarih, d.saat, d.tabloadi, d.carino order by d.tarih, d.tabloadi, d.carino"));
    q.bindAll(k.params).exec();
    mt.beginUpdate();
    mt.clear();
    // The running total follows the order of the rows, so changing the "order by" changes its
    // intermediate values. Quantities of 100, -30 and -20 give 100, 70 and 50. It starts at 0 with
    // the first row the filter lets through.
    double kum = 0;
    while (q.next()) {
        const double m = sayi(q.value(3));
        kum += m;
        mt.appendRow(QVariantList{q.value(0).toDate(), q.value(1), m, kum, q.value(2)});
    }
    mt.endUpdate();
}

void ModelAnalizService::tipAlanlari(MemTable& mt)
{
    mt.clearAll();
    mt.addField(QStringLiteral("TabloAdi"), kMetin);
    mt.addField(QStringLiteral("Miktar"), kSayi, QStringLiteral("###,##0"));
}

// The text already contains k.sql; kodMiktarlari binds the matching parameters and runs it.
void ModelAnalizService::hareketTipleri(const ModelAnalizFiltresi& f, MemTable& mt)
{
    const Kosul k = kosul(f);
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select d.tabloadi, sum(d.girenmiktar - d.cikanmiktar) from sss_v_stokekstre d where 1 = 1") +
        k.sql + QStringLiteral(" group by d.tabloadi order by d.tabloadi"));
    kodMiktarlari(q, k, mt);
}

// Expects a statement that has not been run yet, was built with the same k, and returns a code
// first and a quantity second.
void ModelAnalizService::kodMiktarlari(SqlQuery& q, const Kosul& k, MemTable& mt)
{
    q.bindAll(k.params).exec();
    mt.beginUpdate();
    mt.clear();
    while (q.next())
        mt.appendRow(QVariantList{q.value(0), sayi(q.value(1))});
    mt.endUpdate();
}

void ModelAnalizService::uretimAlanlari(MemTable& mt)
{
    mt.clearAll();
    mt.addField(QStringLiteral("Istasyon"), kMetin);
    mt.addField(QStringLiteral("Fasoncu"), kMetin);
    mt.addField(QStringLiteral("Miktar"), kSayi, QStringLiteral("###,###.00"));
}

// Joins two sources. The first half is what remains of the production orders (a line of 100 with
// bmiktar 60 counts 40), shown under fixed names. The second is what remains at each station and
// fasoncukod, where firemiktar is taken off as well: 60 with bmiktar 50 and firemiktar 3 leaves 7.
// Headers marked silindi are left out of both. The first half is a sum without "group by", so it
// returns a row even for a model without orders; its NULL quantity is passed on as it is.
void ModelAnalizService::uretim(const QString& modelKod, MemTable& mt)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select 'Üretim Emri' as istasyonno, 'Yönetim' as fasoncukod, sum(d.miktar - d.bmiktar) as miktar "
        "from tek_hr_deturetimemri d, tek_hr_basuretimemri b, sss_kr_stokkart sk "
        "where b.uretimemrino = d.uretimemrino and d.stokkod = sk.stokkod and b.silindi = 0 and sk.modelkod = :modelkod "
        "union all "
        "select b.istasyonno, b.fasoncukod, sum(d.miktar - (d.bmiktar + d.firemiktar)) as miktar "
        "from tek_hr_detistasyonhareket d, tek_hr_basistasyonhareket b, sss_kr_stokkart sk "
        "where b.hareketno = d.hareketno and d.stokkod = sk.stokkod and b.silindi = 0 and sk.modelkod = :modelkod "
        "group by b.istasyonno, b.fasoncukod order by 1, 2"));
    q.bindAll(modelParam(modelKod)).exec();
    mt.beginUpdate();
    mt.clear();
    while (q.next())
        mt.appendRow(QVariantList{q.value(0), q.value(1), q.value(2)});
    mt.endUpdate();
}

// Builds one text line per price list that holds a stock code of the model, with the highest price
// found among those codes. The highest tl1 and the highest tl2 are looked up separately and then
// added. The lines, the last one included, end in a carriage return, and a model in no list gives
// an empty text.
QString ModelAnalizService::fiyatListesiIpucu(const QString& modelKod)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select max(df.tl1) as tl1, max(df.tl2) as tl2, max(df.usd) as usd, max(df.eur) as eur, bf.listeno "
        "from sss_pr_basfiyatliste bf, sss_pr_detfiyatliste df, sss_kr_stokkart sk "
        "where df.listeno = bf.listeno and df.kod = sk.stokkod and sk.modelkod = :modelkod group by bf.listeno"));
    q.bindAll(modelParam(modelKod)).exec();
    const auto tutar = [](double v) {
        return TDm::Yasla(fmt::formatFloat(QStringLiteral("###,###0.00"), v), 5, u'R');
    };
    QString ipucu;
    while (q.next()) {
        ipucu += QStringLiteral("FY") + TDm::Yasla(q.str(QStringLiteral("listeno")), 4, u'L') + QStringLiteral(" - ") +
                 tutar(sayi(q.value(QStringLiteral("tl1"))) + sayi(q.value(QStringLiteral("tl2")))) +
                 QStringLiteral(" TL - ") + tutar(sayi(q.value(QStringLiteral("usd")))) + QStringLiteral(" USD - ") +
                 tutar(sayi(q.value(QStringLiteral("eur")))) + QStringLiteral(" EUR") + QChar(13);
    }
    return ipucu;
}

// Stok must stay the last field: maliyetSatirlari appends its value after the other six.
void ModelAnalizService::maliyetAlanlari(MemTable& mt, bool stokla)
{
    mt.clearAll();
    mt.addField(QStringLiteral("Unsur"), kMetin);
    mt.addField(QStringLiteral("Kod"), kMetin);
    mt.addField(QStringLiteral("Miktar"), kSayi, QStringLiteral("###,##0.00"));
    mt.addField(QStringLiteral("BF"), kSayi, QStringLiteral("###,##0.00"));
    mt.addField(QStringLiteral("DTutar"), kSayi, QStringLiteral("###,##0.00"));
    mt.addField(QStringLiteral("PB"), kMetin);
    if (stokla)
        mt.addField(QStringLiteral("Stok"), kSayi);
}

// Lists the model's cost items whose unsur is assigned to this cinsKod under the given unsurTip;
// items with a quantity of 0 or less are left out. The table's fields must have been set by
// maliyetAlanlari beforehand.
void ModelAnalizService::maliyetSatirlari(const QString& cinsKod, const QString& modelKod, const QString& unsurTip,
                                          MemTable& mt, BugununKurlari& kurlar, KurEksigi& eksik)
{
    // The table itself tells whether stock is wanted, so no flag has to be kept in step with
    // maliyetAlanlari. Without the field the subquery is left out and the statement has five
    // columns instead of six.
    const bool stokla = mt.fieldIndex(QStringLiteral("Stok")) >= 0;
    // the stock on hand of each item, whose code is itself a model code, in the same statement
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select mm.unsur, mm.kod, mm.miktar, mm.bf, mm.pb%1 from sss_kr_cinsmaliyet cm, sss_kr_modelmaliyet mm "
        "where cm.unsur = mm.unsur and cm.cinskod = :cinskod and cm.unsurtip = :unsurtip and mm.miktar > 0 "
        "and mm.modelkod = :modelkod")
                                           .arg(stokla ? QStringLiteral(", (select sum(s.girenmiktar - s.cikanmiktar) "
                                                                        "from sss_v_stokekstre s where s.modelkod = mm.kod)")
                                                       : QString()));
    q.bind(QStringLiteral("cinskod"), cinsKod).bind(QStringLiteral("unsurtip"), unsurTip);
    q.bindAll(modelParam(modelKod)).exec();
    mt.beginUpdate();
    mt.clear();
    while (q.next()) {
        const double miktar = sayi(q.value(2)), bf = sayi(q.value(3));
        const QString pb = q.str(QStringLiteral("pb"));
        // Stays an invalid QVariant when there is no rate, which keeps an unknown amount apart
        // from a real 0.
        QVariant dtutar;
        std::optional<double> kur;
        // Other currency codes, an empty one included, are not looked up; they count as a missing
        // rate.
        if (pb == QLatin1String("TL") || pb == QLatin1String("USD") || pb == QLatin1String("EUR"))
            kur = kurlar.kur(pb);
        // A quantity of 2 at 3 USD and a rate of 30 gives 180. Without a rate the row is still
        // listed, and the counter goes up by one for each such row.
        if (kur)
            dtutar = miktar * bf * *kur;
        else
            eksik.ekle();
        QVariantList satir{q.value(0), q.value(1), miktar, bf, dtutar, pb};
        if (stokla)
            satir << sayi(q.value(5));
        mt.appendRow(satir);
    }
    mt.endUpdate();
}

void ModelAnalizService::istasyonAlanlari(MemTable& mt)
{
    mt.clearAll();
    mt.addField(QStringLiteral("SiraNo"), kTam);
    mt.addField(QStringLiteral("Istasyon"), kMetin);
    mt.addField(QStringLiteral("PB"), kMetin);
    mt.addField(QStringLiteral("Tutar"), kSayi, QStringLiteral("###,##0.00"));
}

// Amounts stay in their own currency and are not converted here, so rows with different PB values
// must not be added up as they are.
void ModelAnalizService::istasyonMaliyetleri(const QString& modelKod, MemTable& mt)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select sirano, istasyonkod, pb, tutar from sss_kr_modelistasyon where modelkod = :modelkod order by sirano"));
    q.bindAll(modelParam(modelKod)).exec();
    mt.beginUpdate();
    mt.clear();
    while (q.next()) {
        // An empty currency is shown as TL, unlike in maliyetSatirlari, where it counts as a
        // missing rate.
        const QString pb = q.str(QStringLiteral("pb"));
        mt.appendRow(QVariantList{q.value(0).toInt(), q.value(1), pb.isEmpty() ? QStringLiteral("TL") : pb,
                                  sayi(q.value(3))});
    }
    mt.endUpdate();
}

// A net figure: outgoing rows of the listed kinds lower it, so 500 in and 20 out give 480. The
// result is 0 when nothing matches.
double ModelAnalizService::girenMiktar(const ModelAnalizFiltresi& f)
{
    const Kosul k = kosul(f);
    return sayi(m_dm.DbBaglanti.scalar(
        QStringLiteral("select sum(d.girenmiktar - d.cikanmiktar) from sss_v_stokekstre d where d.tabloadi in "
                       "('UMG', 'SFG', 'SFC', 'MG', 'AI', 'NG', 'NC', 'NFG', 'NFC')") +
            k.sql,
        k.params));
}

namespace {
// Shared by satisMiktar and satisFiyati, so that the quantity and the price rest on the same rows.
// The leading space is needed because the text directly follows "where".
const QString kSatisTurleri = QStringLiteral(" d.tabloadi in ('SV', 'SI', 'PR', 'PD', 'PI')");
}

// Outgoing minus incoming, the reverse of the stock sums, so that sales come out positive.
double ModelAnalizService::satisMiktar(const ModelAnalizFiltresi& f)
{
    const Kosul k = kosul(f);
    return sayi(m_dm.DbBaglanti.scalar(QStringLiteral("select sum(d.cikanmiktar - d.girenmiktar) from sss_v_stokekstre d "
                                                      "where") +
                                           kSatisTurleri + k.sql,
                                       k.params));
}

// Has three outcomes: 0 when there was no sale row at all, no value when there were rows but they
// net to a quantity of 0, and otherwise the amount per unit, such as 1200 / 10 = 120.
std::optional<double> ModelAnalizService::satisFiyati(const ModelAnalizFiltresi& f)
{
    const Kosul k = kosul(f);
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select sum(d.cikantutarytl - d.girentutarytl), sum(d.cikanmiktar - d.girenmiktar), count(*) "
                       "from sss_v_stokekstre d where") +
        kSatisTurleri + k.sql);
    q.bindAll(k.params).exec();
    // A sum without "group by" returns a row even if nothing matched, so the row count is what
    // tells "no sales" from "sales that cancel out".
    if (!q.next() || q.value(2).toInt() == 0)
        return 0.0;
    const double miktar = sayi(q.value(1));
    if (miktar == 0)
        return std::nullopt;
    return sayi(q.value(0)) / miktar;
}

// ---- drill-downs --------------------------------------------------------------------------

void ModelAnalizService::depoAlanlari(MemTable& mt)
{
    mt.clearAll();
    mt.addField(QStringLiteral("DepoKod"), kMetin);
    mt.addField(QStringLiteral("Miktar"), kSayi, QStringLiteral("###,###.00"));
}

namespace {

// `kolon` becomes part of the SQL text, so it must be a fixed column name from the code, as both
// callers pass; the value itself is bound. The depots and kinds chosen on the screen play no part
// here.
void depoDoldur(DbConnection& db, const QString& kolon, const QString& modelKod, const QString& deger, MemTable& mt)
{
    SqlQuery q = db.query(QStringLiteral("select d.depokod, sum(d.girenmiktar - d.cikanmiktar) from sss_v_stokekstre d "
                                         "where d.modelkod = :modelkod and ") +
                          kolon + QStringLiteral(" = :deger group by d.depokod"));
    q.bind(QStringLiteral("modelkod"), modelKod).bind(QStringLiteral("deger"), deger).exec();
    mt.beginUpdate();
    mt.clear();
    while (q.next())
        mt.appendRow(QVariantList{q.value(0), sayi(q.value(1))});
    mt.endUpdate();
}

} // namespace

void ModelAnalizService::depoDurumuTabloya(const QString& modelKod, const QString& tabloAdi, MemTable& mt)
{
    depoDoldur(m_dm.DbBaglanti, QStringLiteral("d.tabloadi"), modelKod, tabloAdi, mt);
}

void ModelAnalizService::depoDurumuStoka(const QString& modelKod, const QString& stokKod, MemTable& mt)
{
    depoDoldur(m_dm.DbBaglanti, QStringLiteral("d.stokkod"), modelKod, stokKod, mt);
}

namespace {

// The lines of one movement row of the history (day, kind, account), grouped; `secim` and
// `grup` are the statement's own texts.
SqlQuery gununHareketi(DbConnection& db, const QString& secim, const QString& grup, const QString& modelKod,
                       const QDate& tarih, const QString& tabloAdi, const QString& cariNo)
{
    // "is not distinct from" treats two NULLs as equal, so a movement without an account finds its
    // own lines; with "=" it would find none. `grup` is used for the grouping and the order alike.
    // The time of day is not asked for, so history rows that differ only in time lead to the same
    // lines.
    SqlQuery q = db.query(QStringLiteral("select %1 from sss_v_stokekstre d where d.modelkod = :modelkod and "
                                         "d.tarih = :tarih and d.tabloadi = :tabloadi and d.carino is not distinct "
                                         "from :carino group by %2 order by %2")
                              .arg(secim, grup));
    // A null QString is bound as NULL, but an empty one that is not null as an empty text, and the
    // two match different rows. Callers must therefore keep a missing account null.
    q.bind(QStringLiteral("modelkod"), modelKod)
        .bind(QStringLiteral("tarih"), tarih)
        .bind(QStringLiteral("tabloadi"), tabloAdi)
        .bind(QStringLiteral("carino"), cariNo.isNull() ? QVariant() : QVariant(cariNo))
        .exec();
    return q;
}

} // namespace

void ModelAnalizService::cariAlanlari(MemTable& mt)
{
    mt.clearAll();
    mt.addField(QStringLiteral("CariNo"), kMetin);
    mt.addField(QStringLiteral("Unvan"), kMetin);
    mt.addField(QStringLiteral("Mik"), kSayi, QStringLiteral("###,###.00"));
    mt.addField(QStringLiteral("PB"), kMetin);
    mt.addField(QStringLiteral("BF"), kSayi);
}

// The price is a plain average over the movement lines, not weighted by quantity: lines at 10 and
// 20 give 15 whatever was moved. Currencies stay on separate rows, so prices in different
// currencies are not mixed.
void ModelAnalizService::hareketCarileri(const QString& modelKod, const QDate& tarih, const QString& tabloAdi,
                                         const QString& cariNo, MemTable& mt)
{
    SqlQuery q = gununHareketi(m_dm.DbBaglanti,
                               QStringLiteral("d.carino, d.parabirimi, avg(d.birimfiyat + d.birimfiyat2) as bf, "
                                              "sum(d.girenmiktar - d.cikanmiktar)"),
                               QStringLiteral("d.carino, d.parabirimi"), modelKod, tarih, tabloAdi, cariNo);
    mt.beginUpdate();
    mt.clear();
    while (q.next()) {
        const QString no = q.str(QStringLiteral("carino"));
        // A title is looked up only for codes that start with M or S; any other code is shown as
        // its own title.
        const QString unvan = no.startsWith(u'M') || no.startsWith(u'S') ? m_dm.GetCariUnvanList(no) : no;
        mt.appendRow(QVariantList{no, unvan, sayi(q.value(3)), q.value(1), sayi(q.value(2))});
    }
    mt.endUpdate();
}

void ModelAnalizService::altAlanlari(MemTable& mt)
{
    mt.clearAll();
    mt.addField(QStringLiteral("DepoKod"), kMetin);
    mt.addField(QStringLiteral("StokKod"), kMetin);
    mt.addField(QStringLiteral("Mik"), kSayi, QStringLiteral("###,###.00"));
}

// The same movement lines as in hareketCarileri, split by depot and stock code instead of account
// and currency.
void ModelAnalizService::hareketDepolari(const QString& modelKod, const QDate& tarih, const QString& tabloAdi,
                                         const QString& cariNo, MemTable& mt)
{
    SqlQuery q = gununHareketi(m_dm.DbBaglanti, QStringLiteral("d.depokod, d.stokkod, sum(d.girenmiktar - d.cikanmiktar)"),
                               QStringLiteral("d.depokod, d.stokkod"), modelKod, tarih, tabloAdi, cariNo);
    mt.beginUpdate();
    mt.clear();
    while (q.next())
        mt.appendRow(QVariantList{q.value(0), q.value(1), sayi(q.value(2))});
    mt.endUpdate();
}

// Tarih holds a date with a time here, unlike the plain date of the movement history, so detay has
// to supply a QDateTime.
void ModelAnalizService::detayAlanlari(MemTable& mt)
{
    const QString f = QStringLiteral("###,##0.00");
    mt.clearAll();
    mt.addField(QStringLiteral("DepoKod"), kMetin);
    mt.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDateTime));
    mt.addField(QStringLiteral("CariNo"), kMetin);
    mt.addField(QStringLiteral("CariUnvan"), kMetin);
    mt.addField(QStringLiteral("StokKod"), kMetin);
    mt.addField(QStringLiteral("StokUnvan"), kMetin);
    mt.addField(QStringLiteral("PB"), kMetin);
    mt.addField(QStringLiteral("Miktar"), kSayi, f);
    mt.addField(QStringLiteral("Bf"), kSayi, f);
    mt.addField(QStringLiteral("Tutar"), kSayi, f);
}

// Depends on the model code alone and covers two movement kinds, fewer than kSatisTurleri, so its
// total can differ from satisMiktar.
void ModelAnalizService::detay(const QString& modelKod, MemTable& mt)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select se.depokod, se.tarih, se.carino, se.stokkod, se.parabirimi, sum(se.cikanmiktar - se.girenmiktar), "
        "sum(se.cikantutarytl - se.girentutarytl) from sss_v_stokekstre se where se.tabloadi in ('SV', 'SI') "
        "and se.modelkod = :modelkod group by se.depokod, se.tarih, se.carino, se.stokkod, se.parabirimi "
        "order by se.depokod, se.tarih, se.carino, se.stokkod, se.parabirimi"));
    q.bindAll(modelParam(modelKod)).exec();
    mt.beginUpdate();
    mt.clear();
    while (q.next()) {
        // The codes are kept because they are shown and also used to look up the two titles, which
        // the statement does not deliver.
        const QString cari = q.value(2).toString(), stok = q.value(3).toString();
        // Bf is derived rather than read: an amount of 100 over a quantity of 4 gives 25.
        const double miktar = sayi(q.value(5)), tutar = sayi(q.value(6));
        // a line netting to 0 has no unit price: 0
        mt.appendRow(QVariantList{q.value(0), QDateTime(q.value(1).toDate(), QTime(0, 0)), cari,
                                  m_dm.GetCariUnvanList(cari), stok, m_dm.GetStokKodUnvanList(stok), q.value(4), miktar,
                                  miktar != 0 ? tutar / miktar : 0.0, tutar});
    }
    mt.endUpdate();
}

} // namespace talvo
