/*
 * Reads a customer's ledger and stock movements and turns them into MemTable rows and a totals
 * block. The methods ending in Alanlari define a table's fields and must run before the one that
 * fills it, since rows are appended by position. The account's currency picks the amount columns
 * for the grids. For the totals, tlSatislar gives net sales per model, maliyetBF a unit cost, and
 * toplamBlogu combines them. The rights condition is part of the account lists but not of the
 * filling queries, so a caller has to ask yetkili first.
 */
#include "reports/sales/CariAnalizService.h"

#include "core/Dm.h"
#include "core/StokHareketTurleri.h"
#include "core/KurEksigi.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"
#include "platform/MemTableFields.h"
#include "reports/sales/ModelAnalizService.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QTime>

#include <cmath>

namespace talvo {

namespace {

constexpr auto kMetin = QMetaType::QString, kSayi = QMetaType::Double, kTam = QMetaType::Int,
               kTarihSaat = QMetaType::QDateTime, kSaat = QMetaType::QTime;
const char* const kTutar = "###,##0.00";
const char* const kKur = "###,##0.0000";

// Sums over no rows and empty amounts come back as null; counting them as 0 keeps the running
// totals going.
double sayi(const QVariant& v)
{
    return v.isNull() ? 0 : v.toDouble();
}

// The column endings of a display currency: the ledger's dborc_<x> and the stock view's
// cikantutar<x>. Only these texts ever reach a statement.
QString cariSoneki(const QString& pb)
{
    // The comparison is exact, so "usd" in small letters would end at tl. Callers pass a code
    // already normalised by paraBirimi.
    return pb == QLatin1String("USD") ? QStringLiteral("usd")
           : pb == QLatin1String("EUR") ? QStringLiteral("eur")
           : pb == QLatin1String("GBP") ? QStringLiteral("gbp")
                                        : QStringLiteral("tl");
}

// The key must match the :carino placeholder used in the statements below.
QVariantMap cariParam(const QString& cariNo)
{
    return {{QStringLiteral("carino"), cariNo}};
}

// Due dates are averaged as days from this one; every real date lies after it, so halves
// round away from it.
const QDate kVadeTabani(1900, 1, 1);

} // namespace

// Trims and capitalises the card's text, so " usd " becomes USD. An empty text or a currency
// without columns of its own, such as CHF, becomes TL.
QString CariAnalizService::paraBirimi(const QString& defaultPB)
{
    const QString pb = defaultPB.trimmed().toUpper();
    for (const char* p : {"TL", "USD", "EUR", "GBP"})
        if (pb == QLatin1String(p))
            return pb;
    return QStringLiteral("TL");
}

// Returns a condition on a column called kartno, pasted as text into a where clause. A statement
// using it must offer a column of that name and wrap the condition in brackets.
QString CariAnalizService::yetki() const
{
    return m_dm.CariYetkim.trimmed().isEmpty() ? m_dm.GetCariKartFiltre(QStringLiteral("kartno")) : m_dm.CariYetkim;
}

// Builds a single row holding the number under the name kartno, which the condition expects, and
// counts it: 1 when the condition accepts it, 0 when not.
bool CariAnalizService::yetkili(const QString& cariNo)
{
    // the rule itself, on the number alone: an account without a card is judged too
    return m_dm.DbBaglanti
               .scalar(QStringLiteral("select count(*) from (select cast(:kartno as varchar(30)) as kartno "
                                      "from rdb$database) t where (") +
                           yetki() + u')',
                       {{QStringLiteral("kartno"), cariNo}})
               .toInt() > 0;
}

// The brackets around the condition matter: an "or" inside it would otherwise let in accounts that
// do not begin with M.
QString CariAnalizService::aramaSorgusu() const
{
    return QStringLiteral("select KartNo,Unvan From v_carihesaplar where kartno like ('M%') and (") + yetki() + u')';
}

// The sort by number defines what first, next and last mean for the screen's navigation buttons.
QStringList CariAnalizService::musteriHesaplari()
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select kartno from v_carihesaplar where kartno like ('M%') and (") +
                                       yetki() + QStringLiteral(") order by kartno"));
    q.exec();
    QStringList l;
    while (q.next())
        l << q.str(QStringLiteral("kartno"));
    return l;
}

// The card table keeps the number without its leading letter, with 120 in kebir, so M0015 is
// looked up as 0015. An account without a card gets the initial values of Kart.
CariAnalizService::Kart CariAnalizService::kart(const QString& cariNo)
{
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select resimyolu as resim, defaultpb from om_kr_mskart where kebir = '120' and kartno = :carino"));
    q.bindAll(cariParam(cariNo.mid(1))).exec();
    Kart k;
    if (q.next()) {
        k.resim = q.str(QStringLiteral("resim"));
        k.pb = paraBirimi(q.str(QStringLiteral("defaultpb")));
    }
    return k;
}

// The order of the fields is the order of the values appended in ekstre; a field added here needs
// its value at the same position there.
void CariAnalizService::ekstreAlanlari(MemTable& mt)
{
    mt.clearAll();
    addFields(mt, {{"Tarih", kTarihSaat, "dd.mm.yyyy"}, {"Saat", kSaat}, {"Drm", kMetin}, {"Aciklama", kMetin},
                   {"Kur", kSayi, kKur}, {"Vade", kTarihSaat}, {"PB", kMetin}, {"Borc", kSayi, kTutar},
                   {"Alacak", kSayi, kTutar}, {"DBorc", kSayi, kTutar}, {"DAlacak", kSayi, kTutar},
                   {"Fark", kSayi, kTutar}, {"Bakiye", kSayi, kTutar}, {"OriginTablo", kMetin}, {"OriginId", kMetin},
                   {"Kur1", kSayi, kKur}, {"Kur2", kSayi, kKur}, {"OriginTip", kMetin}, {"Kur3", kSayi, kKur},
                   {"RecId", kTam}});
}

// Fills the statement in date, time and id order. Borc and Alacak keep the currency of the entry,
// while DBorc, DAlacak, Fark and Bakiye are in the display currency chosen by pb. OriginTip is not
// selected and stays null.
void CariAnalizService::ekstre(const QString& cariNo, const QString& pb, MemTable& mt)
{
    const QString s = cariSoneki(pb);
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select tarih, saat, kur, vade, aciklama, drm, origintablo, originid, parabirimi, borc, alacak, "
                       "dborc_%1 as dborc, dalacak_%1 as dalacak, kur1, kur2, kur3 from om_hr_carihareket "
                       "where silindi = 0 and carino = :carino and parabirimi in ('TL', 'USD', 'EUR', 'GBP') "
                       "and drm in ('1', '2') and karsiliksiz = '0' order by tarih, saat, id")
            .arg(s));
    q.bindAll(cariParam(cariNo)).exec();
    mt.beginUpdate();
    mt.clear();
    double bakiye = 0;
    int recId = 0;
    while (q.next()) {
        const double borc = sayi(q.value(QStringLiteral("dborc"))), alacak = sayi(q.value(QStringLiteral("dalacak")));
        const QVariant vade = q.value(QStringLiteral("vade"));
        // Debits raise the balance and credits lower it: a debit of 100, then a credit of 30, give
        // 100 and 70.
        bakiye += borc - alacak;
        mt.appendRow(QVariantList{QDateTime(q.value(QStringLiteral("tarih")).toDate(), QTime(0, 0)),
                                  q.value(QStringLiteral("saat")).toTime(), q.value(QStringLiteral("drm")),
                                  q.value(QStringLiteral("aciklama")), q.value(QStringLiteral("kur")),
                                  vade.isNull() ? QVariant() : QVariant(QDateTime(vade.toDate(), QTime(0, 0))),
                                  q.value(QStringLiteral("parabirimi")), sayi(q.value(QStringLiteral("borc"))),
                                  sayi(q.value(QStringLiteral("alacak"))), borc, alacak, borc - alacak, bakiye,
                                  q.value(QStringLiteral("origintablo")), q.value(QStringLiteral("originid")),
                                  q.value(QStringLiteral("kur1")), q.value(QStringLiteral("kur2")), QVariant(),
                                  q.value(QStringLiteral("kur3")), ++recId});
    }
    // The balances were accumulated in the order of RecId. Sorting by it puts the rows back in
    // that order when the user had sorted the table by another column before the refresh.
    mt.sort(QStringLiteral("RecId"));
    mt.endUpdate();
}

// Rewrites Bakiye along sira, a list of row numbers in display order, without moving a row. With
// differences 100, -30 and 50 in rows 0, 1 and 2 and the order 2, 0, 1, the balances become 50,
// 150 and 120. Rows missing from sira keep their old value.
void CariAnalizService::kumBakiye(MemTable& mt, const QList<int>& sira)
{
    // the rows are the table's own: the record of each RecId without searching for it
    const int borc = mt.fieldIndex(QStringLiteral("DBorc")), alacak = mt.fieldIndex(QStringLiteral("DAlacak")),
              alan = mt.fieldIndex(QStringLiteral("Bakiye"));
    double bakiye = 0;
    mt.beginUpdate();
    for (int r : sira) {
        bakiye += sayi(mt.value(r, borc)) - sayi(mt.value(r, alacak));
        mt.setValue(r, alan, bakiye);
    }
    mt.endUpdate();
}

void CariAnalizService::modelAlanlari(MemTable& mt)
{
    mt.clearAll();
    addFields(mt, {{"ModelKod", kMetin}, {"ModelUnvan", kMetin}, {"SatisMiktar", kSayi, kTutar},
                   {"IadeMiktar", kSayi, kTutar}, {"Bf", kSayi, kTutar}, {"Tutar", kSayi, kTutar}, {"Rpt", kTam}});
}

// One row per model with quantities and amount net of returns: 100 out and 20 back give 80. The
// sums are read by position because they have no names in the select, so a column put in between
// shifts the rest. With rpt false the second query is skipped and rpt stays 0.
QList<CariAnalizService::ModelSatiri> CariAnalizService::modelSatirlari(const QString& cariNo, const QString& pb,
                                                                        bool rpt)
{
    const QString s = stokTutarSoneki(pb);
    const QString sql = QStringLiteral("select d.modelkod, sum(d.cikanmiktar - d.girenmiktar) as miktar, "
                                       "sum(d.cikanmiktar), sum(d.girenmiktar), sum(d.cikantutar%1 - d.girentutar%1) "
                                       "from sss_v_stokekstre d where d.tabloadi in ('SV', 'SI') and d.carino = :carino "
                                       "group by d.modelkod order by 2")
                            .arg(s);
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bindAll(cariParam(cariNo)).exec();
    QList<ModelSatiri> l;
    while (q.next())
        l.append({q.str(QStringLiteral("modelkod")), sayi(q.value(1)), sayi(q.value(2)), sayi(q.value(3)),
                  sayi(q.value(4)), 0});
    if (rpt) {
        // every model's distinct despatch days by one grouped statement beside it
        SqlQuery g = m_dm.DbBaglanti.query(QStringLiteral(
            "select d.modelkod, count(distinct d.tarih) from sss_v_stokekstre d where d.tabloadi = 'SV' "
            "and d.carino = :carino group by d.modelkod"));
        g.bindAll(cariParam(cariNo)).exec();
        QHash<QString, int> gunler;
        while (g.next())
            gunler.insert(g.str(QStringLiteral("modelkod")), g.value(1).toInt());
        // Two despatches on one day and one on another count as 2. A model with returns alone is
        // not in gunler and gets 0.
        for (ModelSatiri& m : l)
            m.rpt = gunler.value(m.modelKod);
    }
    return l;
}

// The unit price is the net amount over the net quantity: 4000 for 80 pieces gives 50. When
// returns equal or exceed sales the price is 0, which also avoids a division by zero.
void CariAnalizService::modeller(const QString& cariNo, const QString& pb, MemTable& mt)
{
    const QList<ModelSatiri> l = modelSatirlari(cariNo, pb, true);
    mt.beginUpdate();
    mt.clear();
    for (const ModelSatiri& m : l)
        mt.appendRow(QVariantList{m.modelKod, m_dm.GetModelKodUnvanList(m.modelKod), m.satis, m.iade,
                                  m.miktar > 0 ? m.tutar / (m.satis - m.iade) : 0.0, m.tutar, m.rpt});
    mt.endUpdate();
}

void CariAnalizService::ozetAlanlari(MemTable& mt)
{
    mt.clearAll();
    addFields(mt, {{"Unvan", kMetin}, {"Borc", kSayi, kTutar}, {"Alacak", kSayi, kTutar}, {"Bakiye", kSayi, kTutar},
                   {"Vade", kMetin}});
}

// Sums the ledger per origin table in the display currency. The average is taken in days from a
// fixed base date because dates themselves cannot be averaged in SQL.
void CariAnalizService::ozet(const QString& cariNo, const QString& pb, MemTable& mt)
{
    // the mean due date over whole dates; rows without one do not count
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select origintablo, avg(cast(datediff(day from cast(:taban as date) to vade) as double "
                       "precision)) as vade, sum(dborc_%1) as borc, sum(dalacak_%1) as alacak from om_hr_carihareket "
                       "where silindi = 0 and carino = :carino and drm in ('1', '2') group by origintablo")
            .arg(cariSoneki(pb)));
    q.bindAll(cariParam(cariNo)).bind(QStringLiteral("taban"), kVadeTabani).exec();
    mt.beginUpdate();
    mt.clear();
    while (q.next()) {
        const QString unvan = q.str(QStringLiteral("origintablo"));
        const double borc = sayi(q.value(QStringLiteral("borc"))), alacak = sayi(q.value(QStringLiteral("alacak")));
        // Groups whose name is already in the table are added to that row; the due date of the
        // first one stays.
        int r = mt.locate(QStringLiteral("Unvan"), unvan);
        if (r >= 0) {
            mt.setValue(r, QStringLiteral("Borc"), sayi(mt.value(r, QStringLiteral("Borc"))) + borc);
            mt.setValue(r, QStringLiteral("Alacak"), sayi(mt.value(r, QStringLiteral("Alacak"))) + alacak);
        } else {
            // Due dates of 01.03.2024 and 02.03.2024 average to half a day between them, which
            // rounds up to 02.03.2024. A group without due dates shows an empty text.
            const QVariant v = q.value(QStringLiteral("vade"));
            const QString vade = v.isNull() ? QString()
                                            : kVadeTabani.addDays(qint64(std::round(v.toDouble())))
                                                  .toString(QStringLiteral("dd.MM.yyyy"));
            r = mt.appendRow(QVariantList{unvan, borc, alacak, 0.0, vade});
        }
        // Taken from the row and not from the query's values, so it is right for a new row and for
        // a merged one.
        mt.setValue(r, QStringLiteral("Bakiye"),
                    sayi(mt.value(r, QStringLiteral("Borc"))) - sayi(mt.value(r, QStringLiteral("Alacak"))));
    }
    mt.endUpdate();
}

void CariAnalizService::ayAlanlari(MemTable& mt)
{
    mt.clearAll();
    addFields(mt, {{"Unvan", kMetin}, {"Miktar", kSayi, kTutar}, {"Bf", kSayi, kTutar}, {"Tutar", kSayi, kTutar},
                   {"SiraNo", kTam}});
}

// Groups by year and month, but the label and SiraNo come from the month alone. March of two years
// therefore gives two rows with the same name, both with SiraNo 3, and the final sort brings them
// together.
void CariAnalizService::aylar(const QString& cariNo, const QString& pb, MemTable& mt)
{
    const QString s = stokTutarSoneki(pb);
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select extract(year from d.tarih) as yil, extract(month from d.tarih) as ay, "
                       "sum(d.cikanmiktar - d.girenmiktar) as miktar, sum(d.cikantutar%1 - d.girentutar%1) as tutar "
                       "from sss_v_stokekstre d where d.carino = :carino and d.tabloadi in ('SV', 'SI') "
                       "group by 1, 2 order by 1, 2")
            .arg(s));
    q.bindAll(cariParam(cariNo)).exec();
    mt.beginUpdate();
    mt.clear();
    while (q.next()) {
        const int ay = q.value(1).toInt();
        const double miktar = sayi(q.value(2)), tutar = sayi(q.value(3));
        mt.appendRow(QVariantList{TDm::AyIsim(ay), miktar, miktar > 0 ? tutar / miktar : 0.0, tutar, ay});
    }
    mt.sort(QStringLiteral("SiraNo"));
    mt.endUpdate();
}

// Takes the net quantity and amount of each model in TL, and asks for no despatch days because the
// totals do not use them.
QList<CariAnalizService::ModelSatisi> CariAnalizService::tlSatislar(const QString& cariNo)
{
    QList<ModelSatisi> l;
    for (const ModelSatiri& m : modelSatirlari(cariNo, QStringLiteral("TL"), false))
        l.append({m.modelKod, m.miktar, m.tutar});
    return l;
}

// Loaded on the first call and kept as long as the service lives. The screen makes a new service
// for each refresh, so new receipts count from the next refresh on. The reference returned is
// valid only while this object exists.
const QHash<QString, CariAnalizService::AlisMaliyeti>& CariAnalizService::alisMaliyetleri()
{
    if (m_alis)
        return *m_alis;
    // the model analysis's purchase cost, every model at once: one pass over the receipts
    // where a look-up per model would read the movement view once each
    SqlQuery q = ModelAnalizService(m_dm).alisMaliyetleri(QStringLiteral("modelkod"));
    QHash<QString, AlisMaliyeti> h;
    while (q.next()) {
        // Cost per piece is the amount received over the quantity received: 5000 for 200 pieces
        // gives 25. A quantity of 0 gives cost 0 and no division.
        const double miktar = sayi(q.value(QStringLiteral("girenmiktar")));
        h.insert(q.str(QStringLiteral("modelkod")),
                 {miktar != 0 ? sayi(q.value(QStringLiteral("girentutar"))) / miktar : 0,
                  q.value(QStringLiteral("eksik")).toInt()});
    }
    // Stored only after the whole result has been read, so a query that fails midway leaves
    // nothing cached and the next call tries again.
    m_alis = std::move(h);
    return *m_alis;
}

// FLGOZELICMAL chooses the source of the cost. At 0 it is the average purchase cost, where a model
// without receipts gets a default AlisMaliyeti and no error. Both branches add their count of
// missing rates to eksik, so the screen can report them.
std::optional<double> CariAnalizService::maliyetBF(const QString& modelKod, BugununKurlari& kurlar, KurEksigi& eksik)
{
    if (m_dm.FLGOZELICMAL == 0) {
        const AlisMaliyeti m = alisMaliyetleri().value(modelKod);
        eksik.ekle(m.kurEksik);
        return m.maliyet;
    }
    // every other setting takes the card's pre-cost, as the model analysis does
    const ModelAnalizService::KartMaliyeti m = ModelAnalizService(m_dm).kartMaliyeti(modelKod, kurlar);
    eksik.ekle(m.kurEksik);
    return m.maliyet;
}

ModelToplamBlogu CariAnalizService::sifir()
{
    ModelToplamBlogu b;
    b.lb_MaliyetBF = b.lb_SatisMiktar = b.lb_MaliyetTutar = b.lb_SatisTutar = b.lb_MaliyetMiktar = QStringLiteral("0");
    return b;
}

ModelToplamBlogu CariAnalizService::toplamBlogu(const QList<ModelSatisi>& satislar,
                                                const std::function<std::optional<double>(const QString&)>& maliyetBF)
{
    ModelToplamBlogu b = sifir();
    double miktar = 0, tutar = 0, maliyet = 0;
    bool maliyetVar = true;
    for (const ModelSatisi& m : satislar) {
        const std::optional<double> bf = maliyetBF(m.modelKod);
        // One model without a known cost blanks the cost and profit figures of the whole block,
        // since a partial sum would show too low a cost and too high a profit. The sales figures
        // still appear.
        if (bf)
            maliyet += *bf * m.miktar;
        else
            maliyetVar = false;
        miktar += m.miktar;
        tutar += m.tutar;
    }
    const auto bicim = ModelToplamBlogu::bicim;
    const auto oku = ModelToplamBlogu::oku;
    b.lb_MaliyetMiktar = bicim(miktar);
    // With no sales, or returns that cancel them, the averages have no divisor; the zero block is
    // returned with just the quantity formatted.
    if (miktar == 0)
        return b;
    b.lb_MaliyetBF = maliyetVar ? bicim(maliyet / miktar) : QString();
    b.lb_MaliyetTutar = maliyetVar ? bicim(maliyet) : QString();
    b.lb_SatisMiktar = bicim(miktar);
    b.lb_SatisBF = bicim(tutar / miktar);
    b.lb_SatisTutar = bicim(tutar);
    b.lb_OlusanKarMiktar = bicim(oku(b.lb_SatisMiktar));
    // Profit is worked out from the formatted texts, so it agrees with the figures on screen. If
    // bicim keeps two decimals, 3 pieces sold for 10 at a cost of 5 show 3.33 and 1.67, hence 1.66
    // a piece and 4.98 in all, not 5.
    if (maliyetVar) {
        b.lb_OlusanKarBF = bicim(oku(b.lb_SatisBF) - oku(b.lb_MaliyetBF));
        b.lb_OlusanKarTutar = bicim(oku(b.lb_OlusanKarMiktar) * oku(b.lb_OlusanKarBF));
    }
    return b;
}

} // namespace talvo
