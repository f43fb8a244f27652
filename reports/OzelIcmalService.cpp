/*
 * Turns ledger, cheque, note, voucher, cash and stock records into one signed amount per row of a
 * fixed table, and gives the finer lists behind some of those rows. The main path is hesapla: it
 * asks for missing rates, opens a read transaction, picks a calculation by the row's source, and
 * puts the rounded result on the debit or credit side. Amounts are converted in two ways: ledger,
 * document and voucher queries use a rate expression inside the SQL, while cash and cost-based
 * stock go through the caller's BugununKurlari object. What lacks a rate is left out of the amount
 * and counted in eksik, which adds up to kurEksik.
 */
#include "reports/OzelIcmalService.h"

#include "core/Dm.h"
#include "core/StokHareketTurleri.h"
#include "platform/Errors.h"
#include "reports/FinansRaporu.h"

#include <QScopeGuard>
#include <array>
#include <cmath>

namespace talvo {

namespace {

using K = IcmalSatiri::Kaynak;
using A = IcmalAcilis;

// Rounds to two decimals, halves away from zero. hesapla compares the result with 0, so an amount
// of 0.004 becomes 0 and its row is dropped, while 0.006 becomes 0.01 and is shown.
double yuvarla(double x)
{
    return std::round(x * 100) / 100;
}

// The exchange-difference condition: such a row counts only in its own currency.
QString kurFarki(const QString& alias)
{
    // A null flag counts as 0, that is, as an ordinary row. The text contains :pb, so a query that
    // uses it has to bind pb. The outer brackets keep the "or" from mixing with the conditions
    // joined around it.
    return QStringLiteral("(coalesce(%1.flgkurfarki, 0) = 0 or %1.dparabirimi = :pb)").arg(alias);
}

// Cost part k of a stock card is in the k-th of the four currencies.
const char* const kMaliyetKolonlari[] = {"mal_toptutar_0", "mal_toptutar_1", "mal_toptutar_2", "mal_toptutar_3"};

} // namespace

// The returned text brings its own leading "and", so belgeTutari can append further conditions to
// it; Hepsi gives an empty text. The alias bc is fixed, so the query must use it for the table
// that holds the type column. A null type satisfies none of the three comparisons and is found
// with Hepsi alone.
QString belgeTipiKosulu(BelgeTipi t, const QString& kolon)
{
    switch (t) {
    case BelgeTipi::SifirDegil:
        return QStringLiteral(" and bc.%1<>0 ").arg(kolon);
    case BelgeTipi::Sifir:
        return QStringLiteral(" and bc.%1=0 ").arg(kolon);
    case BelgeTipi::Kendi:
        return QStringLiteral(" and bc.%1=9 ").arg(kolon);
    case BelgeTipi::Hepsi:
        break;
    }
    return {};
}

// The list is built on the first call and shared afterwards. Its order is the order of the
// summary, and hesapla stores the index in IcmalKalemi::satir, so inserting or moving a row
// changes what an index means. Captions are decoded as UTF-8 but hesap, karsiliksiz and yer as
// Latin-1, so those should stay plain ASCII. Initializers must follow the order of the struct's
// fields, and a field left out keeps its default, such as "0" for karsiliksiz.
const QList<IcmalSatiri>& icmalSatirlari()
{
    static const QList<IcmalSatiri> l{
        {.baslik = "Müşteriler", .kaynak = K::Cari, .hesap = "M%", .kapaliHaric = true, .acilis = A::Cari},
        {.baslik = "Satıcılar", .kaynak = K::Cari, .hesap = "S%", .acilis = A::Cari},
        {.baslik = "Müşteriler(Karşılıksız)", .kaynak = K::Cari, .hesap = "M%", .karsiliksiz = "1", .acilis = A::Cari},
        {.baslik = "Satıcılar(Karşılıksız)", .kaynak = K::Cari, .hesap = "S%", .karsiliksiz = "1", .acilis = A::Cari},
        {.baslik = "Müşteriler(Teminat)", .kaynak = K::Cari, .hesap = "M%", .karsiliksiz = "2", .acilis = A::Cari},
        {.baslik = "Portföydeki Çekler", .kaynak = K::Cek, .yer = "PORTFOY", .duzPortfoy = true, .acilis = A::Cek,
         .acilisKarsiliksiz = "CARI", .acilisDurum = "PORTFOY"},
        {.baslik = "Karşılıksız Çekler", .kaynak = K::Cek, .karsiliksiz = "1", .tip = BelgeTipi::SifirDegil,
         .yer = "PORTFOY", .toplamaGirmez = true, .acilis = A::Cek, .acilisKarsiliksiz = "KARSILIKSIZ",
         .acilisDurum = "PORTFOY"},
        {.baslik = "Temdid Çekler", .kaynak = K::Cek, .karsiliksiz = "1", .tip = BelgeTipi::Sifir, .yer = "PORTFOY",
         .acilis = A::Cek, .acilisKarsiliksiz = "KARSILIKSIZ", .acilisDurum = "PORTFOY"},
        {.baslik = "Bankadaki Çekler", .kaynak = K::Cek, .yer = "BANKA", .acilis = A::Cek, .acilisKarsiliksiz = "CARI",
         .acilisDurum = "BANKA"},
        {.baslik = "Kestiğimiz Çekler", .kaynak = K::Cek, .tip = BelgeTipi::Kendi, .yer = "CARI", .kendi = true,
         .ters = true, .acilis = A::Cek, .acilisKarsiliksiz = "CARI", .acilisDurum = "CARI"},
        {.baslik = "Portföydeki Senetler", .kaynak = K::Senet, .yer = "PORTFOY", .acilis = A::Senet,
         .acilisKarsiliksiz = "CARI", .acilisDurum = "PORTFOY"},
        {.baslik = "Karşılıksız Senetler", .kaynak = K::Senet, .karsiliksiz = "1", .tip = BelgeTipi::SifirDegil,
         .yer = "PORTFOY", .toplamaGirmez = true, .acilis = A::Senet, .acilisKarsiliksiz = "KARSILIKSIZ",
         .acilisDurum = "PORTFOY"},
        {.baslik = "Bankadaki Senetler", .kaynak = K::Senet, .yer = "BANKA", .acilis = A::Senet,
         .acilisKarsiliksiz = "CARI", .acilisDurum = "BANKA"},
        {.baslik = "Kestiğimiz Senetler", .kaynak = K::Senet, .tip = BelgeTipi::Kendi, .yer = "CARI", .kendi = true,
         .ters = true, .acilis = A::Senet, .acilisKarsiliksiz = "CARI", .acilisDurum = "CARI"},
        {.baslik = "Kasa", .kaynak = K::Kasa, .rol = "KASA", .acilis = A::Mizan},
        {.baslik = "Demirbaşlar", .kaynak = K::Fis, .rol = "DEMIRBASLAR"},
        {.baslik = "Banka", .kaynak = K::Fis, .rol = "BANKA", .acilis = A::Mizan},
        {.baslik = "Ortaklar", .kaynak = K::Fis, .rol = "ORTAKLAR", .acilis = A::Mizan},
        {.baslik = "Stok", .kaynak = K::Stok, .acilis = A::Stok},
        {.baslik = "Kredi Kartı", .kaynak = K::Fis, .rol = "KK PORTFOY", .acilis = A::KrediKarti},
        {.baslik = "Krediler", .kaynak = K::Fis, .rol = "KREDILER", .acilis = A::Mizan},
    };
    return l;
}

// ---- today's rates ----------------------------------------------------------------------

BugununKurlari::BugununKurlari(const TDm& dm, std::function<double(const QString&)> sor) : m_sor(std::move(sor))
{
    // These four keys are the accepted currency codes; kur has no value for another one. The rates
    // are copied here, so a later change in dm does not reach this object. TL is the base at 1,
    // and the others are read as TL per unit.
    m_kur.insert(QStringLiteral("TL"), 1);
    m_kur.insert(QStringLiteral("USD"), dm.KurSatisUsd);
    m_kur.insert(QStringLiteral("EUR"), dm.KurSatisEur);
    m_kur.insert(QStringLiteral("GBP"), dm.KurSatisGbp);
}

std::optional<double> BugununKurlari::kur(const QString& pb)
{
    if (!m_kur.contains(pb))
        return std::nullopt;
    // A reference into the map, so the answer from m_sor below is kept and later calls find it
    // there.
    double& k = m_kur[pb];
    // The test is written as !(k > 0) so that NaN and negative values count as missing too, not
    // just 0.
    if (!(k > 0) && m_sor && !m_soruldu.value(pb)) {
        // Marked before the call, so a question that is declined, or ends in an exception, is not
        // put a second time.
        m_soruldu.insert(pb, true);
        k = m_sor(pb);
    }
    if (!(k > 0))
        return std::nullopt;
    return k;
}

// TL is fixed at 1 and never makes this true. Without a callback kur marks nothing as asked, so a
// missing rate then keeps the answer true.
bool BugununKurlari::eksikVar() const
{
    for (auto i = m_kur.cbegin(); i != m_kur.cend(); ++i)
        if (!(i.value() > 0) && !m_soruldu.value(i.key()))
            return true;
    return false;
}

// Converts by way of TL: with USD at 30 and EUR at 40, 100 USD become 100 * 30 / 40 = 75 EUR. It
// can call m_sor through kur, so it may put a question to the user unless the rates were obtained
// beforehand.
std::optional<double> BugununKurlari::cevir(double b, const QString& c, const QString& pb)
{
    if (c == pb)
        return b;
    // Both codes are checked before either rate is fetched, so no question is put for a conversion
    // that could not succeed anyway.
    if (!m_kur.contains(c) || !m_kur.contains(pb))
        return std::nullopt;
    const std::optional<double> kaynak = kur(c);
    if (!kaynak)
        return std::nullopt;
    const std::optional<double> hedef = kur(pb);
    if (!hedef)
        return std::nullopt;
    return b * *kaynak / *hedef;
}

QString stokAyariMetni(int ayar)
{
    return QStringLiteral("Stok değeri bu stok maliyeti ayarıyla (%1) hesaplanmıyor; stok gösterilmedi.").arg(ayar);
}

// ---- the summary --------------------------------------------------------------------------

QString OzelIcmalService::kok(const char* rol) const
{
    // Nothing is cached, so a changed root is seen at the next call.
    const QVariant v = m_dm.DbBaglanti.scalar(QStringLiteral("select veri from om_pr_rooter where nitelik = :n"),
                                              {{QStringLiteral("n"), QString::fromLatin1(rol)}});
    // A null value becomes an empty text, which krediKarti takes as "no root". Trimming removes
    // padding that would spoil the prefix comparison with account numbers.
    return v.isNull() ? QString() : v.toString().trimmed();
}

OzelIcmalService::Tutar OzelIcmalService::cariTutari(const IcmalSatiri& s, const QDate& d, const QString& pb) const
{
    const DokumKurSecimi f = dokumKurSecimi(m_dm, QStringLiteral("ch.dparabirimi"), QStringLiteral("ch.tarih"),
                                            QStringLiteral("ch.kur"), pb);
    // The inner query r attaches the rate expression to each ledger row, and the outer one totals
    // both sides and counts what has no rate. The optional text at %3 must end in a blank, because
    // the next "and" follows the placeholder directly.
    const QString sql =
        QStringLiteral("with r as (select ch.borc, ch.alacak, %1 kur from om_hr_carihareket ch where ch.silindi = 0 "
                       "and ch.tarih <= :Tarih and ch.drm in ('1', '2') and %2 and ch.carino like :hesap %3"
                       "and ch.karsiliksiz = :karsiliksiz) select %4, %5, %6 from r")
            .arg(f.sql, kurFarki(QStringLiteral("ch")),
                 s.kapaliHaric ? QStringLiteral("and ch.carino not like '%KAPALI%' ") : QString(),
                 dokumToplami(QStringLiteral("borc")), dokumToplami(QStringLiteral("alacak")), dokumEksigi());
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    // The rate expression brings its own parameters in f.params, so they are bound along with the
    // ones written in this query.
    q.bindAll(f.params)
        .bind(QStringLiteral("Tarih"), d)
        .bind(QStringLiteral("pb"), pb)
        .bind(QStringLiteral("hesap"), QString::fromLatin1(s.hesap))
        .bind(QStringLiteral("karsiliksiz"), QString::fromLatin1(s.karsiliksiz))
        .exec();
    Tutar t;
    if (q.next()) {
        // Debit less credit: 500 borc and 800 alacak give -300, which hesapla shows as 300 on the
        // credit side.
        t.a = q.value(0).toDouble() - q.value(1).toDouble();
        t.eksik = q.value(2).toInt();
    }
    return t;
}

// Cheques and notes share this query and differ in table names and type column. Date, currency,
// state and karsiliksiz come from the header bc, while amount, current place and last status come
// from the item dc, so one header can contribute several items. There is no exchange-difference
// condition here, so the query has no :pb of its own to bind.
OzelIcmalService::Tutar OzelIcmalService::belgeTutari(const IcmalSatiri& s, const QDate& d, const QString& pb) const
{
    const bool cek = s.kaynak == K::Cek;
    const DokumKurSecimi f = dokumKurSecimi(m_dm, QStringLiteral("bc.parabirimi"), QStringLiteral("bc.tarih"),
                                            QStringLiteral("bc.kur"), pb);
    QString kosul = belgeTipiKosulu(s.tip, cek ? QStringLiteral("cektip") : QStringLiteral("senettip"));
    // Own documents are recognised by a number starting with K, in addition to the type condition
    // above.
    if (s.kendi)
        kosul += QStringLiteral(" and dc.belgeno like 'K%' ");
    // An item passes when either the account it came from or the one it went to matches the
    // CekDuzPortfoy setting. Both conditions go into one arg call: with chained calls, a %
    // followed by a digit in a like pattern would be taken for a placeholder.
    if (s.duzPortfoy)
        kosul += QStringLiteral(" and (%1 or %2) ")
                     .arg(TDm::GetLikeHazirlama(QStringLiteral("bc.geldigikartno"), m_dm.CekDuzPortfoy),
                          TDm::GetLikeHazirlama(QStringLiteral("bc.gittigikartno"), m_dm.CekDuzPortfoy));
    const QString sql =
        QStringLiteral("with r as (select dc.tutar, %1 kur from %2 bc join %3 dc on dc.bordrono = bc.bordrono "
                       "where dc.sondurum = 1 and bc.silindi = 0 and bc.tarih <= :Tarih and bc.drm in ('1', '2') "
                       "and bc.karsiliksiz = :karsiliksiz and dc.sonyerno = :yer %4) select %5, %6 from r")
            .arg(f.sql, cek ? QStringLiteral("om_hr_bascek") : QStringLiteral("om_hr_bassenet"),
                 cek ? QStringLiteral("om_hr_detcekgiris") : QStringLiteral("om_hr_detsenetgiris"), kosul,
                 dokumToplami(QStringLiteral("tutar")), dokumEksigi());
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bindAll(f.params)
        .bind(QStringLiteral("Tarih"), d)
        .bind(QStringLiteral("karsiliksiz"), QString::fromLatin1(s.karsiliksiz))
        .bind(QStringLiteral("yer"), QString::fromLatin1(s.yer))
        .exec();
    Tutar t;
    if (q.next()) {
        t.a = q.value(0).toDouble();
        t.eksik = q.value(1).toInt();
    }
    return t;
}

namespace {

// Voucher lines under a root up to a date, states 1 and 2, exchange differences in PB only.
QString fisSatirlari()
{
    // Meant to follow a select list, so callers must use the aliases bf and df and bind Tarih, pb
    // and kok. "starting with" is a plain prefix test: root 100 takes in 100 itself as well as
    // 10001.
    return QStringLiteral("from om_hr_basfis bf join om_hr_detfis df on df.hareketno = bf.hareketno where "
                          "bf.tarih <= :Tarih and bf.drm in ('1', '2') and %1 and df.hesapno starting with :kok")
        .arg(kurFarki(QStringLiteral("df")));
}

} // namespace

// Each voucher line gets the rate for its own currency and voucher date before the sum is made. A
// null side counts as 0, so a line with 500 in borctutar and nothing in alacaktutar adds 500.
OzelIcmalService::Tutar OzelIcmalService::fisTutari(const QString& kok, const QDate& d, const QString& pb) const
{
    const DokumKurSecimi f = dokumKurSecimi(m_dm, QStringLiteral("df.dparabirimi"), QStringLiteral("bf.tarih"),
                                            QStringLiteral("bf.kur"), pb);
    const QString sql = QStringLiteral("with r as (select coalesce(df.borctutar, 0) - coalesce(df.alacaktutar, 0) tutar, "
                                       "%1 kur %2) select %3, %4 from r")
                            .arg(f.sql, fisSatirlari(), dokumToplami(QStringLiteral("tutar")), dokumEksigi());
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bindAll(f.params).bind(QStringLiteral("Tarih"), d).bind(QStringLiteral("pb"), pb).bind(QStringLiteral("kok"), kok).exec();
    Tutar t;
    if (q.next()) {
        t.a = q.value(0).toDouble();
        t.eksik = q.value(1).toInt();
    }
    return t;
}

// Gives balances in their own currencies, without converting. pb still matters, because
// exchange-difference lines are let in just for that currency, so the balances can differ from one
// output currency to another.
QList<std::pair<QString, double>> OzelIcmalService::kasaBakiyeleri(const QString& kok, const QDate& d,
                                                                   const QString& pb) const
{
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select df.dparabirimi, sum(coalesce(df.borctutar, 0) - coalesce(df.alacaktutar, 0)) %1 "
                       "group by df.dparabirimi")
            .arg(fisSatirlari()));
    q.bind(QStringLiteral("Tarih"), d).bind(QStringLiteral("pb"), pb).bind(QStringLiteral("kok"), kok).exec();
    QList<std::pair<QString, double>> bakiyeler;
    // The code is trimmed because BugununKurlari looks it up by exact text, and a padded "USD "
    // would not be found.
    while (q.next())
        bakiyeler.append({q.value(0).toString().trimmed(), q.value(1).toDouble()});
    return bakiyeler;
}

// Converts whole balances at today's rates, unlike fisTutari, which takes a rate per line. With
// USD at 30, balances of 100 USD and 50 TL give 3050 TL. Here eksik counts balances, not voucher
// lines.
OzelIcmalService::Tutar OzelIcmalService::kasaTutari(const QString& kok, const QDate& d, const QString& pb,
                                                     BugununKurlari& kurlar) const
{
    Tutar t;
    for (const auto& [c, b] : kasaBakiyeleri(kok, d, pb)) {
        // A currency that has come out at zero needs no rate, so it neither raises a question nor
        // counts as missing.
        if (b == 0)
            continue;
        if (const std::optional<double> v = kurlar.cevir(b, c, pb))
            t.a += *v;
        else
            ++t.eksik;
    }
    return t;
}

// Values the stock on hand at date d with the four cost columns of the cards, without converting.
// With 10 in, 4 out and mal_toptutar_1 at 5, the card adds 30 to p[1]. Position k belongs to
// kDortParaBirimi[k], so the column list and that currency list must keep the same order.
std::array<double, 4> OzelIcmalService::stokParcalari(const QDate& d) const
{
    QStringList parcalar;
    for (const char* k : kMaliyetKolonlari)
        parcalar << QStringLiteral("coalesce(sum((coalesce(e.girenmiktar, 0) - coalesce(e.cikanmiktar, 0)) * "
                                   "coalesce(sk.%1, 0)), 0)")
                        .arg(QLatin1String(k));
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select %1 from sss_kr_stokkart sk join sss_v_stokekstre e on "
                                                      "e.stokkod = sk.stokkod where e.tarih <= :Tarih")
                                           .arg(parcalar.join(QStringLiteral(", "))));
    q.bind(QStringLiteral("Tarih"), d).exec();
    std::array<double, 4> p{0, 0, 0, 0};
    if (q.next())
        for (int k = 0; k < 4; ++k)
            p[k] = q.value(k).toDouble();
    return p;
}

// Finds out which rates the cash and stock rows will need and fetches them in advance. The
// conditions mirror kasaTutari and stokTutari, a non-zero amount in a currency other than pb; if
// those change, this must follow, or the question comes up while the transaction is open.
void OzelIcmalService::kurlariSor(const QDate& d, const QString& pb, BugununKurlari& kurlar) const
{
    // Spares the balance queries below when no rate is left to ask for.
    if (!kurlar.eksikVar())
        return;
    QStringList gereken;
    const QString kasa = girisKoku(m_dm, "KASA");
    if (!kasa.isEmpty())
        for (const auto& [c, b] : kasaBakiyeleri(kasa, d, pb))
            if (b != 0 && c != pb)
                gereken << c;
    if (m_dm.FLGOZELICMAL == 1) {
        const std::array<double, 4> p = stokParcalari(d);
        for (int k = 0; k < 4; ++k)
            if (p[k] != 0 && kDortParaBirimi[k] != pb)
                gereken << kDortParaBirimi[k];
    }
    if (gereken.isEmpty())
        return;
    // Called for the effect of asking; the returned values are not needed here. pb comes first
    // because every conversion collected above divides by its rate. A code listed twice does no
    // harm, since kur asks once.
    kurlar.kur(pb);
    for (const QString& c : gereken)
        kurlar.kur(c);
}

std::optional<OzelIcmalService::Tutar> OzelIcmalService::stokTutari(const QDate& d, const QString& pb,
                                                                    BugununKurlari& kurlar) const
{
    Tutar t;
    // Setting 0 adds up amounts the view already holds in the output currency, picked by column
    // suffix, so no rate is involved and eksik stays 0.
    if (m_dm.FLGOZELICMAL == 0) {
        const QString s = stokTutarSoneki(pb);
        t.a = m_dm.DbBaglanti
                  .scalar(QStringLiteral("select coalesce(sum(coalesce(e.girentutar%1, 0) - coalesce(e.cikantutar%1, 0)), 0) "
                                         "from sss_v_stokekstre e where e.tarih <= :Tarih")
                              .arg(s),
                          {{QStringLiteral("Tarih"), d}})
                  .toDouble();
        return t;
    }
    // An empty result means "no rule for this setting", which hesapla reports through
    // stokHesaplanmadi; it is not the same as a stock worth 0.
    if (m_dm.FLGOZELICMAL != 1)
        return std::nullopt;
    const std::array<double, 4> p = stokParcalari(d);
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0)
            continue;
        if (const std::optional<double> v = kurlar.cevir(p[k], kDortParaBirimi[k], pb))
            t.a += *v;
        else
            ++t.eksik;
    }
    return t;
}

IcmalSonucu OzelIcmalService::hesapla(const QDate& d, const QString& pb, BugununKurlari& kurlar,
                                      const std::function<bool(int, int)>& devam) const
{
    // Checked before any query: an output currency outside the four would have neither a rate nor
    // a stock column.
    if (!kDortParaBirimi.contains(pb))
        throw Error(QStringLiteral("Geçersiz para birimi: %1").arg(pb));
    IcmalSonucu r;
    const QList<IcmalSatiri>& satirlar = icmalSatirlari();
    // a rate defined at the question must be seen: asked before the transaction starts
    kurlariSor(d, pb, kurlar);
    // every row and the total from one state of the books
    DbConnection& db = m_dm.DbBaglanti;
    db.startTransaction();
    // Nothing is written, so a rollback is enough to end the transaction. The guard also runs when
    // Abort or a database error leaves the function early.
    const auto bitir = qScopeGuard([&db] { db.rollback(); });
    double toplam = 0;
    for (int i = 0; i < satirlar.size(); ++i) {
        const IcmalSatiri& s = satirlar[i];
        std::optional<Tutar> t;
        switch (s.kaynak) {
        case K::Cari:
            t = cariTutari(s, d, pb);
            break;
        case K::Cek:
        case K::Senet:
            t = belgeTutari(s, d, pb);
            break;
        case K::Fis:
        case K::Kasa: {
            // a role without a root would count every account
            const QString kok = girisKoku(m_dm, s.rol);
            if (!kok.isEmpty())
                t = s.kaynak == K::Kasa ? kasaTutari(kok, d, pb, kurlar) : fisTutari(kok, d, pb);
            break;
        }
        case K::Stok:
            t = stokTutari(d, pb, kurlar);
            if (!t)
                r.stokHesaplanmadi = true;
            break;
        }
        // Stays empty for a role without a root and for stock without a rule. Such a row is not
        // shown and does not count as a missing rate.
        if (t) {
            // Counted before the zero test, so a row whose amounts all lacked a rate still shows
            // up in kurEksik although it is not listed itself.
            r.kurEksik += t->eksik;
            // Rounded before it is added, so TOPLAM agrees with the figures shown in the rows
            // rather than with their hidden decimals.
            const double a = yuvarla(t->a);
            if (a != 0) {
                IcmalKalemi k{i, QString::fromUtf8(s.baslik)};
                // For a reversed row, a = 250 gives yon = -250, so 250 goes to alacak and the
                // total falls by 250.
                const double yon = s.ters ? -a : a;
                (yon > 0 ? k.borc : k.alacak) = std::abs(a);
                if (!s.toplamaGirmez)
                    toplam += k.borc - k.alacak;
                r.kalemler << k;
            }
        }
        // Called for hidden rows too, so the progress count runs without gaps. Abort discards the
        // partial result.
        if (devam && !devam(i + 1, static_cast<int>(satirlar.size())))
            throw Abort();
    }
    IcmalKalemi t{-1, QStringLiteral("TOPLAM")};
    // Adding doubles leaves tiny remainders, such as 0.1 + 0.2 giving slightly more than 0.3, so
    // the total is rounded again. A total of 0 still gets its line.
    toplam = yuvarla(toplam);
    (toplam > 0 ? t.borc : t.alacak) = std::abs(toplam);
    r.kalemler << t;
    return r;
}

// ---- the lists behind the rows ----------------------------------------------------------

IcmalListesi<IcmalCariSatiri> OzelIcmalService::cari(const QString& karsiliksiz, const QString& hesap, bool kapaliHaric,
                                                     const QDate& tarih, const QString& pb) const
{
    // Same ledger conditions as cariTutari, but joined to v_carihesaplar for the account kind. A
    // ledger row whose account is not in that view drops out, so the list need not add up to the
    // summary row. No transaction is started here either.
    const DokumKurSecimi f = dokumKurSecimi(m_dm, QStringLiteral("ch.dparabirimi"), QStringLiteral("ch.tarih"),
                                            QStringLiteral("ch.kur"), pb);
    const QString sql =
        QStringLiteral("with r as (select ck.mstip, ch.borc, ch.alacak, %1 kur from om_hr_carihareket ch join "
                       "v_carihesaplar ck on ck.kartno = ch.carino where ch.silindi = 0 and ch.tarih <= :Tarih and "
                       "ch.carino like :hesap %2and ch.karsiliksiz = :karsiliksiz and ch.drm in ('1', '2') and %3) "
                       "select mstip, %4, %5, %6 from r group by mstip order by mstip")
            .arg(f.sql, kapaliHaric ? QStringLiteral("and ch.carino not like '%KAPALI%' ") : QString(),
                 kurFarki(QStringLiteral("ch")), dokumToplami(QStringLiteral("borc")),
                 dokumToplami(QStringLiteral("alacak")), dokumEksigi());
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bindAll(f.params)
        .bind(QStringLiteral("Tarih"), tarih)
        .bind(QStringLiteral("hesap"), hesap)
        .bind(QStringLiteral("karsiliksiz"), karsiliksiz)
        .bind(QStringLiteral("pb"), pb)
        .exec();
    IcmalListesi<IcmalCariSatiri> l;
    while (q.next()) {
        // Netted per kind, so a kind shows one side: 500 borc and 800 alacak appear as 300 alacak.
        const double d = q.value(1).toDouble() - q.value(2).toDouble();
        IcmalCariSatiri s{q.value(0).toString().trimmed()};
        (d > 0 ? s.borc : s.alacak) = std::abs(d);
        l.satirlar << s;
        l.kurEksik += q.value(3).toInt();
    }
    return l;
}

std::optional<IcmalListesi<IcmalStokSatiri>> OzelIcmalService::stok(const std::optional<QString>& cinskod, const QDate& tarih,
                                                                   const QString& pb, BugununKurlari& kurlar) const
{
    const int ayar = m_dm.FLGOZELICMAL;
    // The list is also refused for an unknown output currency, where hesapla throws instead.
    if ((ayar != 0 && ayar != 1) || !kDortParaBirimi.contains(pb))
        return std::nullopt;
    const bool model = cinskod.has_value();
    // With a category given, the rows are the models inside it; without one, the rows are the
    // categories.
    const QString grup = model ? QStringLiteral("sk.modelkod") : QStringLiteral("sk.cinskod");
    QStringList tutarlar;
    if (ayar == 0) {
        tutarlar << QStringLiteral("sum(coalesce(e.girentutar%1, 0) - coalesce(e.cikantutar%1, 0))").arg(stokTutarSoneki(pb));
    } else {
        for (const char* k : kMaliyetKolonlari)
            tutarlar << QStringLiteral("sum((coalesce(e.girenmiktar, 0) - coalesce(e.cikanmiktar, 0)) * coalesce(sk.%1, 0))")
                            .arg(QLatin1String(k));
    }
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select %1, sum(coalesce(e.girenmiktar, 0) - coalesce(e.cikanmiktar, 0)), %2 from sss_v_stokekstre e "
                       "join sss_kr_stokkart sk on sk.stokkod = e.stokkod where e.tarih <= :Tarih %3 group by %1 order by %1")
            .arg(grup, tutarlar.join(QStringLiteral(", ")), model ? QStringLiteral("and sk.cinskod = :cinskod") : QString()));
    // cinskod is bound separately because its placeholder is in the text just when a category is
    // given.
    q.bind(QStringLiteral("Tarih"), tarih);
    if (model)
        q.bind(QStringLiteral("cinskod"), *cinskod);
    q.exec();
    // Rows are read to the end before anything is converted, since cevir may put a question to the
    // user, which would otherwise come in the middle of the fetch.
    struct Okunan {
        QString hesap;
        double miktar;
        double p[4];
    };
    QList<Okunan> okunan;
    while (q.next()) {
        Okunan o{q.value(0).toString().trimmed(), q.value(1).toDouble(), {0, 0, 0, 0}};
        // There is one amount column under setting 0 and four under setting 1, so p is not overrun
        // and unused places stay 0.
        for (int k = 0; k < tutarlar.size(); ++k)
            o.p[k] = q.value(2 + k).toDouble();
        okunan << o;
    }
    IcmalListesi<IcmalStokSatiri> l;
    for (const Okunan& o : okunan) {
        // Quantities are sums of doubles, so "zero" is tested with a small tolerance. Categories
        // are kept even at zero quantity, because their models may still carry a value.
        if (model && std::abs(o.miktar) < 1e-9)
            continue;
        IcmalStokSatiri s{o.hesap, o.miktar};
        if (ayar == 0) {
            s.tutar = o.p[0];
        } else {
            double t = 0;
            bool tamam = true;
            // Stops at the first part without a rate. The partial sum is then thrown away, tutar
            // stays empty and the row counts once in kurEksik, however many parts it has.
            for (int k = 0; k < 4 && tamam; ++k) {
                if (o.p[k] == 0)
                    continue;
                const std::optional<double> v = kurlar.cevir(o.p[k], kDortParaBirimi[k], pb);
                tamam = v.has_value();
                t += v.value_or(0);
            }
            if (tamam)
                s.tutar = t;
            else
                ++l.kurEksik;
        }
        // A value of 1200 for 8 pieces gives an average of 150. The same tolerance as above
        // prevents dividing by a quantity that is zero but for rounding.
        if (s.tutar && std::abs(o.miktar) >= 1e-9)
            s.ortBF = *s.tutar / o.miktar;
        l.satirlar << s;
    }
    return l;
}

IcmalListesi<IcmalKKSatiri> OzelIcmalService::krediKarti(const QDate& tarih, const QString& pb) const
{
    IcmalListesi<IcmalKKSatiri> l;
    // Read through kok, straight from the table, while hesapla takes its roots from girisKoku.
    const QString kokNo = kok("KK PORTFOY");
    if (kokNo.isEmpty())
        return l;
    // Passes tarih as an extra argument, which fisTutari does not do, so the two may choose
    // different rates and the months need not add up to the summary row.
    const DokumKurSecimi f = dokumKurSecimi(m_dm, QStringLiteral("df.dparabirimi"), QStringLiteral("bf.tarih"),
                                            QStringLiteral("bf.kur"), pb, tarih);
    const QString sql =
        QStringLiteral("with r as (select extract(year from bf.tarih) yil, extract(month from bf.tarih) ay, "
                       "coalesce(df.borctutar, 0) - coalesce(df.alacaktutar, 0) tutar, %1 kur %2) "
                       "select yil, ay, %3, %4 from r group by yil, ay order by yil, ay")
            .arg(f.sql, fisSatirlari(), dokumToplami(QStringLiteral("tutar")), dokumEksigi());
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bindAll(f.params).bind(QStringLiteral("Tarih"), tarih).bind(QStringLiteral("pb"), pb).bind(QStringLiteral("kok"), kokNo).exec();
    while (q.next()) {
        // A month whose lines cancel out is kept with an amount of 0.
        l.satirlar << IcmalKKSatiri{q.value(0).toString(), q.value(1).toString(), q.value(2).toDouble()};
        l.kurEksik += q.value(3).toInt();
    }
    return l;
}

} // namespace talvo
