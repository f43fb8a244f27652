/*
 * Finds cheques whose bordro currency differs from the account's, works out what each is worth at
 * its old and new rate, and settles the difference. doldur fills a table laid out by
 * listeAlanlari, and satirHesapla derives the amounts of a row whenever its rate is set. The
 * ticked rows then go one of two ways: faturaKaydet writes a difference invoice with its ledger
 * row and vouchers, hareketleriGuncelle writes the new rates into the cheque lines. Both run
 * kontrol first, and both rely on the column flgkurfarkibitti to keep a settled line from being
 * settled again.
 */
#include "cheques/KurFarkiService.h"

#include "core/CariHareketBasi.h"
#include "core/Dm.h"
#include "core/FaturaMuhasebesi.h"
#include "core/SqlText.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "platform/SqlStatement.h"

#include <QHash>
#include <QMap>
#include <QScopeGuard>
#include <QSet>
#include <cmath>

namespace talvo {

namespace {

const QString kOnay = QStringLiteral("Onay");
const QString kBelgeNo = QStringLiteral("BelgeNo");
const QString kBordroNo = QStringLiteral("BordroNo");
const QString kTutar = QStringLiteral("Tutar");
const QString kOrjPb = QStringLiteral("OrjPb");
const QString kEskiKur = QStringLiteral("EskiKur");
const QString kEskiTutar = QStringLiteral("EskiTutar");
const QString kTakipPb = QStringLiteral("TakipPB");
const QString kYeniKur = QStringLiteral("YeniKur");
const QString kYeniTutar = QStringLiteral("YeniTutar");
const QString kKurFarki = QStringLiteral("KurFarki");
const QString kFaturaTip = QStringLiteral("FaturaTip");
const QString kGC = QStringLiteral("GC");

// Turns a zero-based index into the one-based field name: 0 gives Cari_Kur1, 8 gives Cari_Kur9.
// Layout, fill and update all go through it, so the names cannot drift apart.
QString cariKurAlani(int i)
{
    return QStringLiteral("Cari_Kur%1").arg(i + 1);
}

QMetaType tip(QMetaType::Type t)
{
    return QMetaType(t);
}

// The rate of a currency out of the three transaction rates. Home currency, TL or YTL, is 1; an
// unknown or empty code gives 0, which satirHesapla and kontrol take as no rate.
double kurOf(const IslemKurlari& k, const QString& pb)
{
    const QString p = pb.trimmed().toUpper();
    if (p == QLatin1String("USD"))
        return k.usd;
    if (p == QLatin1String("EUR"))
        return k.eur;
    if (p == QLatin1String("GBP"))
        return k.gbp;
    return p == QLatin1String("TL") || p == QLatin1String("YTL") ? 1 : 0;
}

// The rate columns of kurlar a company may name as its default.
QString kurKolonu(const QString& ad)
{
    // The name becomes a column name inside SQL text, where a bound parameter is not possible, so
    // it must match this list. The list's own spelling is returned: SatisKur comes back as
    // satiskur.
    for (const char* k : {"satiskur", "aliskur", "esatiskur", "ealiskur"})
        if (ad.trimmed().compare(QLatin1String(k), Qt::CaseInsensitive) == 0)
            return QLatin1String(k);
    throw Error(QStringLiteral("Varsayılan kur türü tanımlı değil: %1").arg(ad));
}

bool isaretli(const MemTable& mt, int row)
{
    return mt.value(row, kOnay).toBool();
}

} // namespace

// Lays out the working list and must run before doldur, since the other methods reach the fields
// by these names. Besides what the user reads it carries GC, which decides the invoice type, and
// nine rate fields that hareketleriGuncelle writes to the cheque line.
void KurFarkiService::listeAlanlari(MemTable& mt)
{
    mt.clearAll();
    mt.addField(kOnay, tip(QMetaType::Bool));
    mt.addField(kBelgeNo);
    mt.addField(kBordroNo, tip(QMetaType::LongLong));
    mt.addField(QStringLiteral("CekNo"));
    mt.addField(kTutar, tip(QMetaType::Double), QStringLiteral("###,###.00"));
    mt.addField(kOrjPb);
    mt.addField(QStringLiteral("EskiTarih"), tip(QMetaType::QDate));
    mt.addField(kEskiKur, tip(QMetaType::Double), QStringLiteral("###,###.0000"));
    mt.addField(kEskiTutar, tip(QMetaType::Double), QStringLiteral("###,###.00"));
    mt.addField(kTakipPb);
    mt.addField(QStringLiteral("YeniTarih"), tip(QMetaType::QDate));
    mt.addField(kYeniKur, tip(QMetaType::Double), QStringLiteral("###,###.0000"));
    mt.addField(kYeniTutar, tip(QMetaType::Double), QStringLiteral("###,###.00"));
    mt.addField(kKurFarki, tip(QMetaType::Double), QStringLiteral("###,###.00"));
    mt.addField(kFaturaTip);
    mt.addField(kGC);
    for (int i = 0; i < 9; ++i)
        mt.addField(cariKurAlani(i), tip(QMetaType::Double), QStringLiteral("###,###.0000"));
}

// Lays out the print table that yazdirmaDoldur fills. Its names differ from the list in places,
// Org_Pb and Takip_Pb for OrjPb and TakipPB, and Onay is a number here instead of a boolean.
void KurFarkiService::yazdirmaAlanlari(MemTable& mt)
{
    mt.clearAll();
    mt.addField(kTutar, tip(QMetaType::Double), QStringLiteral("###,###.00"));
    mt.addField(QStringLiteral("Org_Pb"));
    mt.addField(QStringLiteral("EskiTarih"), tip(QMetaType::QDate));
    mt.addField(kEskiKur, tip(QMetaType::Double), QStringLiteral("###,###.0000"));
    mt.addField(QStringLiteral("Takip_Pb"));
    mt.addField(QStringLiteral("YeniTarih"), tip(QMetaType::QDate));
    mt.addField(kYeniKur, tip(QMetaType::Double), QStringLiteral("###,###.0000"));
    mt.addField(kKurFarki, tip(QMetaType::Double), QStringLiteral("###,###.00"));
    mt.addField(QStringLiteral("CariNo"));
    mt.addField(QStringLiteral("CariUnvan"));
    mt.addField(QStringLiteral("HesapNo"));
    mt.addField(QStringLiteral("HesapUnvan"));
    mt.addField(kBordroNo, tip(QMetaType::LongLong));
    mt.addField(kEskiTutar, tip(QMetaType::Double), QStringLiteral("###,###.00"));
    mt.addField(kYeniTutar, tip(QMetaType::Double), QStringLiteral("###,###.00"));
    mt.addField(kBelgeNo);
    mt.addField(kOnay, tip(QMetaType::Int));
    mt.addField(QStringLiteral("CekNo"));
    mt.addField(kFaturaTip);
}

// Copies each row of the list, ticked or not; the tick survives as 1 or 0 in Onay. The account and
// ledger account with their titles are the same for the whole run and are repeated on each row.
// The fields must have been laid out by yazdirmaAlanlari.
void KurFarkiService::yazdirmaDoldur(const MemTable& liste, MemTable& kff, const KurFarkiSecim& s,
                                     const QString& cariUnvan, const QString& hesapUnvan)
{
    kff.clear();
    for (int r = 0; r < liste.rowCount(); ++r)
        kff.appendRow(QVariantMap{
            {kTutar, liste.value(r, kTutar)},
            {QStringLiteral("Org_Pb"), liste.value(r, kOrjPb)},
            {QStringLiteral("EskiTarih"), liste.value(r, QStringLiteral("EskiTarih"))},
            {kEskiKur, liste.value(r, kEskiKur)},
            {QStringLiteral("Takip_Pb"), liste.value(r, kTakipPb)},
            {QStringLiteral("YeniTarih"), liste.value(r, QStringLiteral("YeniTarih"))},
            {kYeniKur, liste.value(r, kYeniKur)},
            {kKurFarki, liste.value(r, kKurFarki)},
            {QStringLiteral("CariNo"), s.cariNo},
            {QStringLiteral("CariUnvan"), cariUnvan},
            {QStringLiteral("HesapNo"), s.hesapNo},
            {QStringLiteral("HesapUnvan"), hesapUnvan},
            {kBordroNo, liste.value(r, kBordroNo)},
            {kEskiTutar, liste.value(r, kEskiTutar)},
            {kYeniTutar, liste.value(r, kYeniTutar)},
            {kBelgeNo, liste.value(r, kBelgeNo)},
            {kOnay, isaretli(liste, r) ? 1 : 0},
            {QStringLiteral("CekNo"), liste.value(r, QStringLiteral("CekNo"))},
            {kFaturaTip, liste.value(r, kFaturaTip)},
        });
}

// Sums one field per currency over all rows, ticked or not, and joins the totals into one text.
// The map keeps its keys sorted, so EUR comes before USD whatever the row order: rows of 10 USD,
// 20 EUR and 5 USD give 20 for EUR, then 15 for USD. An empty amount adds 0.
QString KurFarkiService::paraBirimiToplami(const MemTable& mt, const QString& alan, const QString& perAlan)
{
    QMap<QString, double> t;
    for (int r = 0; r < mt.rowCount(); ++r)
        t[mt.value(r, perAlan).toString().trimmed()] += mt.value(r, alan).toDouble();
    QStringList parcalar;
    for (auto it = t.cbegin(); it != t.cend(); ++it)
        parcalar << fmt::formatFloat(QStringLiteral("###,##0.00"), it.value()) + QLatin1Char(' ') + it.key();
    return parcalar.join(QStringLiteral("  "));
}

// Chooses the invoice type from the cheque's direction and the signed difference, old amount minus
// new amount. A higher new rate makes the new amount smaller, hence a positive difference. For C a
// rise gives AF and a fall SF; for any other direction it is the reverse. A difference of exactly
// 0 is handled like a fall.
QString KurFarkiService::faturaTipi(const QString& gc, double fark)
{
    const bool artti = fark > 0;   // the new rate is above the old one
    if (gc == QLatin1String("C"))
        return artti ? QStringLiteral("AF") : QStringLiteral("SF");
    return artti ? QStringLiteral("SF") : QStringLiteral("AF");
}

// Derives the amounts of one row from Tutar and the two rates by division, so the rates are units
// of bordro currency per unit of account currency. With 3200 at 32 and 40 the amounts are 100 and
// 80 and the difference is 20; for GC C the type is AF. It must be called again after any change
// of a rate.
void KurFarkiService::satirHesapla(MemTable& mt, int row)
{
    const double t = mt.value(row, kTutar).toDouble();
    const double eski = mt.value(row, kEskiKur).toDouble();
    const double yeni = mt.value(row, kYeniKur).toDouble();
    // Written as negations so that a NaN is caught along with 0, negative and empty rates; a plain
    // test for zero or less would let it through to the division.
    if (!(eski > 0) || !(yeni > 0)) {
        // no amounts without both rates; such a row cannot be settled until a rate is typed
        for (const QString& a : {kEskiTutar, kYeniTutar, kKurFarki})
            mt.setValue(row, a, QVariant(QMetaType(QMetaType::Double)));
        mt.setValue(row, kFaturaTip, QString());
        return;
    }
    const double e = t / eski;
    const double y = t / yeni;
    mt.setValue(row, kEskiTutar, e);
    mt.setValue(row, kYeniTutar, y);
    // The difference is stored without its sign; from here on FaturaTip alone tells in which
    // direction it runs.
    mt.setValue(row, kKurFarki, std::fabs(e - y));
    mt.setValue(row, kFaturaTip, faturaTipi(mt.value(row, kGC).toString(), e - y));
}

// Gives the new rate of one row to every row, ticked or not, and recomputes each. An index outside
// the table changes nothing. An empty source rate is spread as well and clears the amounts of all
// rows.
void KurFarkiService::kuruHepsineAta(MemTable& mt, int kaynak)
{
    if (kaynak < 0 || kaynak >= mt.rowCount())
        return;
    const QVariant kur = mt.value(kaynak, kYeniKur);
    mt.beginUpdate();
    for (int r = 0; r < mt.rowCount(); ++r) {
        mt.setValue(r, kYeniKur, kur);
        satirHesapla(mt, r);
    }
    mt.endUpdate();
}

// Rebuilds the list for one account: one query collects the open lines, then each gets its new
// rate and its amounts. An empty account leaves the table empty. The due list takes the rates of
// each cheque's due date, the list of cheques not yet due takes the transaction rates in s.kurlar.
void KurFarkiService::doldur(MemTable& mt, const KurFarkiSecim& s, const QDate& bugun)
{
    mt.clear();
    if (s.cariNo.trimmed().isEmpty())
        return;
    // A cheque due today belongs to the due list; the two conditions leave no day out and none in
    // both.
    const QString vadeKosulu = s.vadesiGelmemis ? QStringLiteral("d.vade > :bugun") : QStringLiteral("d.vade <= :bugun");
    // The text is filled in two passes. This one sets the due condition and puts %1 and %2 back as
    // literal marks, so that the next pass can set the direction letter and the account column for
    // each half of the union.
    const QString secim = QStringLiteral(
                              "select '%1' as gc, d.belgeno, d.bordrono, d.cekno, d.tutar, b.parabirimi, b.tarih, "
                              "d.cari_kur, d.cari_pb, d.vade, d.sirano from om_hr_detcekgiris d join om_hr_bascek b on "
                              "b.bordrono = d.bordrono where d.sondurum = 1 and b.silindi = 0 and b.drm = :drm and "
                              "b.parabirimi <> d.cari_pb and coalesce(d.flgkurfarkibitti, 0) = 0 and %2 and b.%3 = :cari")
                              .arg(QStringLiteral("%1"), vadeKosulu, QStringLiteral("%2"));
    // C marks cheques whose bordro names the account in gittigikartno, G those naming it in
    // geldigikartno; faturaTipi depends on this letter. The order is by position: direction,
    // bordro number, line number. Adding or moving a selected column shifts these positions.
    SqlQuery q = m_dm.DbBaglanti.query(secim.arg(QStringLiteral("C"), QStringLiteral("gittigikartno")) +
                                       QStringLiteral(" union all ") +
                                       secim.arg(QStringLiteral("G"), QStringLiteral("geldigikartno")) +
                                       QStringLiteral(" order by 1, 3, 11"));
    q.bindAll({{QStringLiteral("drm"), s.drm}, {QStringLiteral("bugun"), bugun}, {QStringLiteral("cari"), s.cariNo.trimmed()}})
        .exec();
    struct Satir {
        QVariantMap v;
        QString pb;
        QDate vade;
    };
    // All lines are read out before any rate is looked up, because the lookups run queries of
    // their own and may stop to ask the user.
    QList<Satir> satirlar;
    while (q.next()) {
        Satir st;
        st.pb = q.str(QStringLiteral("cari_pb")).trimmed().toUpper();
        st.vade = q.value(QStringLiteral("vade")).toDate();
        st.v = {{kOnay, false},
                {kBelgeNo, q.str(QStringLiteral("belgeno")).trimmed()},
                {kBordroNo, q.value(QStringLiteral("bordrono")).toLongLong()},
                {QStringLiteral("CekNo"), q.str(QStringLiteral("cekno")).trimmed()},
                {kTutar, q.value(QStringLiteral("tutar")).toDouble()},
                {kOrjPb, q.str(QStringLiteral("parabirimi")).trimmed()},
                {QStringLiteral("EskiTarih"), q.value(QStringLiteral("tarih")).toDate()},
                {kEskiKur, q.value(QStringLiteral("cari_kur")).toDouble()},
                {kTakipPb, st.pb},
                {QStringLiteral("YeniTarih"), st.vade},
                {kGC, q.str(QStringLiteral("gc")).trimmed()}};
        satirlar << st;
    }
    // the day's three selling rates at each due date, read once per date (0 without a row)
    QHash<QDate, IslemKurlari> gunKurlari;
    const auto gununKurlari = [&](const QDate& gun) {
        auto it = gunKurlari.find(gun);
        if (it != gunKurlari.end())
            return *it;
        IslemKurlari k;
        SqlQuery r = m_dm.DbBaglanti.query(QStringLiteral("select parabirimi, satiskur from kurlar where tarih = :t"));
        r.bind(QStringLiteral("t"), gun).exec();
        while (r.next()) {
            const QString pb = r.str(QStringLiteral("parabirimi")).trimmed().toUpper();
            const double v = r.value(QStringLiteral("satiskur")).toDouble();
            if (pb == QLatin1String("USD"))
                k.usd = v;
            else if (pb == QLatin1String("EUR"))
                k.eur = v;
            else if (pb == QLatin1String("GBP"))
                k.gbp = v;
        }
        return *gunKurlari.insert(gun, k);
    };

    mt.beginUpdate();
    // a refused rate question stops the fill; the table must not stay in its batch
    const auto bitir = qScopeGuard([&mt] { mt.endUpdate(); });
    for (Satir& st : satirlar) {
        double yeni = 1;
        IslemKurlari k = s.kurlar;
        if (!s.vadesiGelmemis)
            k = gununKurlari(st.vade);
        // An account kept in TL or YTL retains the new rate 1 set above. For other currencies the
        // due list passes GetKurList the due date, an @ sign and the currency code as one text.
        if (st.pb != QLatin1String("TL") && st.pb != QLatin1String("YTL")) {
            // the due list asks for a missing rate of the account's currency, as every rate lookup
            yeni = s.vadesiGelmemis ? kurOf(s.kurlar, st.pb)
                                    : m_dm.GetKurList(st.vade.toString(QStringLiteral("dd.MM.yyyy")) + u'@' + st.pb);
        }
        const double t = st.v.value(kTutar).toDouble();
        const double eski = st.v.value(kEskiKur).toDouble();
        // A line whose rate leaves no difference is dropped. The test needs both rates, so a line
        // lacking one stays in the list and can be given a rate by hand. The comparison is exact:
        // equal rates give equal quotients, while even a tiny remainder keeps the line.
        if (eski > 0 && yeni > 0 && t / eski - t / yeni == 0)
            continue;
        st.v.insert(kYeniKur, yeni);
        // Three values for nine places: the language sets the others to 0, so Cari_Kur4 to
        // Cari_Kur9 are filled with 0.
        const double kur[9] = {k.usd, k.eur, k.gbp};
        for (int i = 0; i < 9; ++i)
            st.v.insert(cariKurAlani(i), kur[i]);
        // The row has to be in the table first, as satirHesapla reads its rates, amount and
        // direction from there.
        const int row = mt.appendRow(st.v);
        satirHesapla(mt, row);
    }
}

// Builds the account lookup as finished text, hence the date as a quoted literal and the rate
// column by name instead of bound values. An account appears when it has an open due line whose
// stored rate differs from the default kind of rate on the due date. Lines without a rate row for
// that day and currency fall out through the join.
QString KurFarkiService::cariAramaSql(const QDate& bugun) const
{
    const QString kolon = kurKolonu(m_dm.DefaultKur.isEmpty() ? QStringLiteral("SatisKur") : m_dm.DefaultKur);
    const QString gun = sqlQuote(bugun.toString(QStringLiteral("yyyy-MM-dd")));
    // the open lines' accounts first (one rate row per line through its unique key), the
    // account cards joined only to those few numbers
    const QString hesaplar = QStringLiteral(
                                 "select b.%1 as kart from om_hr_bascek b join om_hr_detcekgiris d on d.bordrono = "
                                 "b.bordrono join kurlar k on k.tarih = d.vade and k.parabirimi = d.cari_pb where "
                                 "b.silindi = 0 and %2 d.vade <= cast(%3 as date) and coalesce(d.flgkurfarkibitti, 0) = 0 "
                                 "and d.cari_pb <> b.parabirimi and d.cari_kur <> k.%4 group by b.%1")
                                 .arg(QStringLiteral("%1"), QStringLiteral("%2"), gun, kolon);
    // Both halves use the template above, which kept %1 and %2 open. The geldigikartno half is
    // limited to bordros of cektip 0 and to active accounts, the gittigikartno half has neither
    // limit. An account found by both appears once, because union removes duplicates.
    return QStringLiteral(
               "select c.kartno as KartNo, c.unvan as Unvan from (%1) x join v_carihesaplar c on c.kartno = x.kart "
               "where c.aktif = 1 union "
               "select c.kartno as KartNo, c.unvan as Unvan from (%2) x join v_carihesaplar c on c.kartno = x.kart")
        .arg(hesaplar.arg(QStringLiteral("geldigikartno"), QStringLiteral("b.cektip = 0 and")),
             hesaplar.arg(QStringLiteral("gittigikartno"), QString()));
}

QString KurFarkiService::hesapAramaSql() const
{
    // The comma is set just when both roots are filled. If one is empty the sum is the other one
    // alone, and if both are empty no condition is added and every active account with flgalt 1 is
    // offered.
    const QString kok = m_dm.Satis.trimmed().isEmpty() || m_dm.Alis.trimmed().isEmpty()
                            ? m_dm.Satis.trimmed() + m_dm.Alis.trimmed()
                            : m_dm.Satis.trimmed() + u',' + m_dm.Alis.trimmed();
    QString sql = QStringLiteral("select hesapno as HesapNo, unvan as Unvan from om_kr_hesapplani where flgalt = 1 and "
                                 "aktif = 1");
    if (!kok.isEmpty())
        sql += QStringLiteral(" and ") + TDm::GetLikeHazirlama(QStringLiteral("hesapno"), kok);
    return sql + QStringLiteral(" order by hesapno");
}

// Throws at the first rule broken and changes nothing. Some refusals also carry the name of the
// field or button concerned. With fatura false, just the account and the rates of the ticked rows
// are checked.
void KurFarkiService::kontrol(const MemTable& mt, const KurFarkiSecim& s, bool fatura)
{
    if (s.cariNo.trimmed().isEmpty())
        throw KurFarkiRed(QStringLiteral("CariNo Giriniz!"), QStringLiteral("Ed_CariNo"));
    if (fatura && s.vadesiGelmemis)
        throw KurFarkiRed(QStringLiteral("Vadesi Gelmemiş Çeklere Fatura Kesemezsiniz!"));
    if (fatura) {
        if (TDm::BosHesapNo(s.hesapNo))
            throw KurFarkiRed(QStringLiteral("HesapNo Giriniz!"), QStringLiteral("Ed_HesapNo"));
        // Currency and type of the last ticked row serve as the measure for the second loop. Any
        // ticked row that differs from it proves a mixture, so which row is taken makes no
        // difference to the result.
        QString pb, tipi;
        for (int r = 0; r < mt.rowCount(); ++r)
            if (isaretli(mt, r)) {
                pb = mt.value(r, kTakipPb).toString();
                tipi = mt.value(r, kFaturaTip).toString();
            }
        bool pbFarkli = false, tipFarkli = false;
        double a = 0;
        for (int r = 0; r < mt.rowCount(); ++r) {
            if (!isaretli(mt, r))
                continue;
            pbFarkli = pbFarkli || mt.value(r, kTakipPb).toString() != pb;
            tipFarkli = tipFarkli || mt.value(r, kFaturaTip).toString() != tipi;
            a += mt.value(r, kKurFarki).toDouble();
        }
        if (pbFarkli)
            throw KurFarkiRed(QStringLiteral("Tek işlem içerisinde farklı para birimleri bulunamaz."));
        if (tipFarkli)
            throw KurFarkiRed(QStringLiteral("Tek işlem içerisinde hem alış faturası hem satış faturası bulunamaz."));
        // Also stops a call with nothing ticked, whose sum is 0, and sums that vanish in rounding,
        // such as 0.004.
        if (TDm::round2(a) == 0)
            throw KurFarkiRed(QStringLiteral("Hiç Kur Farkı olmayan çekleri seçtiniz"));
        // the ledger row converts through every transaction rate
        if (!(s.kurlar.usd > 0) || !(s.kurlar.eur > 0) || !(s.kurlar.gbp > 0))
            throw KurFarkiRed(QStringLiteral("İşlem kurları tanımlı değil! Önce \"İşlem Kuru\" ile kurları giriniz."),
                              QStringLiteral("BtnIslemKuru"));
    }
    // Checked for invoice and rate update alike. Rows that are not ticked may lack a rate without
    // blocking the others.
    for (int r = 0; r < mt.rowCount(); ++r)
        if (isaretli(mt, r) && (!(mt.value(r, kEskiKur).toDouble() > 0) || !(mt.value(r, kYeniKur).toDouble() > 0)))
            throw KurFarkiRed(QStringLiteral("%1 nolu çekin kuru tanımlı değil; önce kuru giriniz.")
                                  .arg(mt.value(r, kBelgeNo).toString()));
}

// Writes one invoice for all ticked rows and returns its system number. Inside one write
// transaction come the header, a detail line per cheque together with the mark on that cheque, and
// at the end the ledger row and vouchers. The order matters: the ledger amount is taken from the
// lines gathered in f.
qint64 KurFarkiService::faturaKaydet(const MemTable& mt, const KurFarkiSecim& s, const QDate& bugun, const QTime& saat)
{
    kontrol(mt, s, true);
    QString p, tipi;
    double toplam = 0;
    // kontrol has established that all ticked rows share currency and type, so taking both from
    // the last one is enough.
    for (int r = 0; r < mt.rowCount(); ++r)
        if (isaretli(mt, r)) {
            p = mt.value(r, kTakipPb).toString().trimmed().toUpper();
            tipi = mt.value(r, kFaturaTip).toString();
            toplam += mt.value(r, kKurFarki).toDouble();
        }
    // the invoice is for the net difference: a cheque whose difference runs the other way
    // lowers it
    const double yon = toplam < 0 ? -1 : 1;
    const double kurP = kurOf(s.kurlar, p);
    const bool satis = tipi == QLatin1String("SF");
    const bool ikinci = s.drm == QLatin1String("2");
    // the difference is VAT-inclusive: net + VAT = the difference
    double kdvOran = 0;
    // With drm 2 the rate stays 0. A purchase takes the purchase rate if that is above 0 and
    // otherwise the general one; a sale takes the general rate.
    if (!ikinci)
        kdvOran = !satis && m_dm.DefaultAlisKdvOran > 0 ? m_dm.DefaultAlisKdvOran : m_dm.DefaultKdvOran;
    const QDateTime sistem(TDm::GetSqlDate(), TDm::GetSqlTime());

    qint64 sistemNo = 0;
    m_dm.writeTransaction([&] {
        sistemNo = m_dm.HareketNoAl(QStringLiteral("FaturaSistemNo"));
        // Drawn this early because the header stores the ledger number in link_carihareketnolar
        // before the ledger row itself is written under it.
        const qint64 hareketNo = m_dm.HareketNoAl(QStringLiteral("CariHareket"));
        QVariantMap bas{{QStringLiteral("sistemno"), sistemNo},
                        {QStringLiteral("faturano"), QString::number(sistemNo)},
                        {QStringLiteral("tip"), tipi},
                        {QStringLiteral("carino"), s.cariNo.trimmed()},
                        {QStringLiteral("tarih"), bugun},
                        {QStringLiteral("aciklama"), QStringLiteral("KUR FARKI FATURASI ")},
                        {QStringLiteral("link_onmhsfisno"), QString()},
                        {QStringLiteral("link_carihareketnolar"), QString::number(hareketNo)},
                        {QStringLiteral("systarih"), sistem.date()},
                        {QStringLiteral("syssaat"), sistem.time()},
                        {QStringLiteral("syskullanici"), m_dm.glbKullaniciAdi},
                        {QStringLiteral("origintablo"), QStringLiteral("SKurFarki")},
                        {QStringLiteral("originidler"), QString()},
                        {QStringLiteral("silindi"), 0}};
        // Three rates are given and the remaining six are 0. The same array goes into the header's
        // kur1 to kur9 and into f, so the stored invoice and the one used for the vouchers carry
        // equal rates.
        const double kur[9] = {s.kurlar.usd, s.kurlar.eur, s.kurlar.gbp};
        for (int i = 0; i < 9; ++i)
            bas.insert(QStringLiteral("kur%1").arg(i + 1), kur[i]);
        m_dm.DbWrite.exec(insertStatement(QStringLiteral("om_hr_basfatura"), bas), bas);

        // the invoice in memory: its lines are written as they are, and its ledger row and
        // vouchers are taken from them
        MhsFatura f;
        f.sistemNo = sistemNo;
        f.tip = tipi;
        f.faturaNo = QString::number(sistemNo);
        f.aciklama = QStringLiteral("KUR FARKI FATURASI ");
        f.cariNo = s.cariNo.trimmed();
        f.tarih = bugun;
        for (int i = 0; i < 9; ++i)
            f.kur[i] = kur[i];
        for (int r = 0; r < mt.rowCount(); ++r) {
            if (!isaretli(mt, r))
                continue;
            const double fark = mt.value(r, kKurFarki).toDouble();
            double net = TDm::round2(fark), kdv = 0;
            if (!ikinci) {
                // VAT is taken out of the inclusive amount and net is the remainder, so the two
                // add up to the difference again. For 120 at 20 percent VAT is 120 * 20 / 120 = 20
                // and net 100; for 100 at 18 percent VAT is 15.25 and net 84.75.
                kdv = TDm::round2(fark * kdvOran / (100 + kdvOran));
                net = TDm::round2(fark - kdv);
            }
            MhsFaturaSatiri l;
            l.hesapNo = s.hesapNo;
            l.paraBirimi = p;
            l.miktar = 1;
            // With drm 2 price, amount and VAT are 0 and the whole difference stands in tcode and
            // bcode; otherwise it is the other way round.
            l.birimFiyat = l.tutar = ikinci ? 0.0 : net * yon;
            l.kdvOran = ikinci ? 0.0 : kdvOran;
            l.kdvTutar = kdv * yon;
            l.tcode = l.bcode = ikinci ? net * yon : 0.0;
            f.satirlar << l;
            // sirano is the row's place in the list, so it may have gaps: with the first and third
            // rows ticked the lines are numbered 1 and 3.
            m_dm.DbWrite.exec(
                QStringLiteral("insert into om_hr_detfatura (sistemno, sirano, hesapno, aciklama, birimfiyat, miktar, "
                               "tutar, kdvoran, kdvtutar, parabirimi, vade, iskontooran, iskontotutar, iskontohesapno, "
                               "tcode, bcode) values (:sistemno, :sirano, :hesapno, :aciklama, :bf, 1, :tutar, :kdvoran, "
                               ":kdvtutar, :pb, :vade, 0, 0, '', :tcode, :bcode)"),
                {{QStringLiteral("sistemno"), sistemNo},
                 {QStringLiteral("sirano"), r + 1},
                 {QStringLiteral("hesapno"), l.hesapNo},
                 {QStringLiteral("aciklama"), mt.value(r, kBelgeNo).toString() + QStringLiteral(" nolu Çeke ait KFF")},
                 {QStringLiteral("bf"), l.birimFiyat},
                 {QStringLiteral("tutar"), l.tutar},
                 {QStringLiteral("kdvoran"), l.kdvOran},
                 {QStringLiteral("kdvtutar"), l.kdvTutar},
                 {QStringLiteral("pb"), p},
                 {QStringLiteral("vade"), bugun},
                 {QStringLiteral("tcode"), l.tcode},
                 {QStringLiteral("bcode"), l.bcode}});
            // each difference is settled once: a line settled elsewhere meanwhile stops it all
            const int n = m_dm.DbWrite.exec(
                QStringLiteral("update om_hr_detcekgiris set flgkurfarkibitti = :flg where bordrono = :bordrono and "
                               "belgeno = :belgeno and coalesce(flgkurfarkibitti, 0) = 0"),
                {{QStringLiteral("flg"), sistemNo},
                 {QStringLiteral("bordrono"), mt.value(r, kBordroNo)},
                 {QStringLiteral("belgeno"), mt.value(r, kBelgeNo)}});
            // The update stores the invoice's system number in flgkurfarkibitti, and as doldur
            // selects lines where that is empty or 0, the cheque leaves the list. No updated line
            // means the flag was already set, or the line is gone.
            if (n < 1)
                throw Error(QStringLiteral("%1 nolu çekin kur farkı başka bir işlemde kapatılmış; fatura kaydedilmedi.")
                                .arg(mt.value(r, kBelgeNo).toString()));
        }

        const FaturaCariTutari t = faturaCariTutari(f, p);
        // The ledger takes the total that matches where the lines put their amounts: ikinci for
        // drm 2, resmi otherwise.
        const double a = ikinci ? t.ikinci : t.resmi;
        const CariHareketBasi defterBasi{QStringLiteral("3"), bugun, saat, s.drm, QStringLiteral("FATURA"),
                                         tipi + QString::number(sistemNo),
                                         {s.kurlar.usd, s.kurlar.eur, s.kurlar.gbp}, sistem.date(), sistem.time()};
        TDm::CariHareketRow h = defterBasi.satir(m_dm, hareketNo, s.cariNo.trimmed(), p, kurP, bugun,
                                                 QStringLiteral("%1 no\"lu %2 ( Kur Farkı )").arg(sistemNo).arg(tipi));
        h.BirimFiyat = a;
        h.Miktar = 1;
        // The amount is converted with the transaction rates, which kontrol has required to be
        // above 0. A sale then enters the account's ledger as a debit, a purchase as a credit.
        const DortParaTutari d = cevrim::kontrolluFisTutarlari(s.kurlar, a, p);
        (satis ? defterBorcu : defterAlacagi)(h, a, d.tl, d.usd, d.eur, d.gbp);
        MuhasebeKaydi k;
        k.ekle(h).eslesme = false;   // the difference invoice leaves its matching to the account's tools
        faturaMuhasebesiYaz(m_dm, k, f);
    });
    return sistemNo;
}

// Writes the new rates of the ticked rows into their cheque lines, without an invoice. Returns
// each bordro touched once, with its cektip, so that the caller knows which documents hold changed
// lines.
QList<KurFarkiBordro> KurFarkiService::hareketleriGuncelle(const MemTable& mt, bool vadesiGelmemis)
{
    // The account number is not needed for this update, so a dash stands in to pass the check for
    // an empty one. With false as last argument the remaining fields are not looked at.
    kontrol(mt, KurFarkiSecim{QStringLiteral("-"), {}, {}, vadesiGelmemis, {}}, false);
    QList<KurFarkiBordro> bordrolar;
    bool var = false;
    for (int r = 0; r < mt.rowCount(); ++r)
        var = var || isaretli(mt, r);
    // With nothing ticked no transaction is begun and the result is empty.
    if (!var)
        return bordrolar;
    m_dm.writeTransaction([&] {
        // Emptied inside the transaction body, so that the result holds what this run of the body
        // has written and nothing from before.
        bordrolar.clear();
        QSet<qint64> gorulen;
        for (int r = 0; r < mt.rowCount(); ++r) {
            if (!isaretli(mt, r))
                continue;
            // A due line is closed with -1, which keeps it apart from lines closed by an invoice
            // number. A line not yet due keeps 0 and stays open, so it can be listed again and
            // take another rate later.
            QVariantMap v{{QStringLiteral("kur"), mt.value(r, kYeniKur).toDouble()},
                          {QStringLiteral("flg"), vadesiGelmemis ? 0 : -1},
                          {QStringLiteral("bordrono"), mt.value(r, kBordroNo)},
                          {QStringLiteral("belgeno"), mt.value(r, kBelgeNo)}};
            // Builds the nine assignments from cari_kur1 = :k1 to cari_kur9 = :k9 together with
            // their values. All nine are overwritten, those that doldur filled with 0 included.
            QStringList atamalar;
            for (int i = 0; i < 9; ++i) {
                v.insert(QStringLiteral("k%1").arg(i + 1), mt.value(r, cariKurAlani(i)).toDouble());
                atamalar << QStringLiteral("cari_kur%1 = :k%1").arg(i + 1);
            }
            // only a line still open and current takes the new rates
            const int n = m_dm.DbWrite.exec(
                QStringLiteral("update om_hr_detcekgiris set cari_kur = :kur, %1, flgkurfarkibitti = :flg where "
                               "bordrono = :bordrono and belgeno = :belgeno and coalesce(flgkurfarkibitti, 0) = 0")
                    .arg(atamalar.join(QStringLiteral(", "))),
                v);
            if (n < 1)
                throw Error(QStringLiteral("%1 nolu çekin kur farkı başka bir işlemde kapatılmış; kurlar değiştirilmedi.")
                                .arg(mt.value(r, kBelgeNo).toString()));
            // The check comes after the update, so each cheque is written while its bordro is
            // reported once: three ticked cheques of one bordro give three updates and one entry.
            const qint64 no = mt.value(r, kBordroNo).toLongLong();
            if (gorulen.contains(no))
                continue;
            gorulen.insert(no);
            const QVariant cekTip = m_dm.DbWrite.scalar(
                QStringLiteral("select cektip from om_hr_bascek where bordrono = :b and silindi = 0"),
                {{QStringLiteral("b"), no}});
            // A bordro marked as deleted yields no value and is left out of the result; the rates
            // of its line have been written all the same.
            if (cekTip.isValid() && !cekTip.isNull())
                bordrolar << KurFarkiBordro{no, cekTip.toInt()};
        }
    });
    return bordrolar;
}

} // namespace talvo
