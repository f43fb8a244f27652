/*
 * Totals each kind of trade and money movement of a date range with one SQL statement per section,
 * and lists the invoices behind an invoice line per account. An entry of the section table selects
 * a source builder, which returns a select with common column names and its own parameters;
 * bolumToplami wraps that select in a rate step and a totalling step. hesapla walks the table
 * inside one transaction, turns the totals into lines and stores each line's table index. detay
 * uses that index to build the same invoice source again, this time with the account, so both must
 * see the same table.
 */
#include "reports/OzelIcmalHareketService.h"

#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "reports/FinansRaporu.h"

#include <QScopeGuard>
#include <algorithm>
#include <cmath>

namespace talvo {

namespace {

using S = HareketBolumu::Sekil;
using P = HareketBolumu::Perakende;
using O = HareketBolumu::Koken;
using G = HareketIzgarasi;


// For alias h this gives "h.kur1, h.kur2" and so on up to "h.kur9". The columns must keep these
// names in each source, because the rate expression outside it is built on "s.kur".
QString kurlar(const char* alias)
{
    QStringList l;
    for (int i = 1; i <= 9; ++i)
        l << QStringLiteral("%1.kur%2").arg(QLatin1String(alias)).arg(i);
    return l.join(QStringLiteral(", "));
}

// A retail line's currency as the stock view reads it: none or "YTL" is TL.
const QString kPerakendePB =
    QStringLiteral("case when trim(coalesce(l.parabirimi, '')) in ('', 'YTL') then 'TL' else trim(l.parabirimi) end");

// Both ends belong to the range, and a range whose start lies after its end matches no row. The
// two dates are bound by whoever runs the finished statement, not by the builder.
QString tarihAraligi(const char* alias)
{
    return QStringLiteral("%1.tarih between :BasTarih and :BitTarih").arg(QLatin1String(alias));
}

// The rows of a section, each with the currency it converts from (pb), the currency it is shown
// under (grp), its amounts (borc; alacak for vouchers), the header's date and rates, and with
// `cari` its account. Only column names and fixed texts reach the statement; values are bound.
struct Kaynak {
    // Stays empty when a section has no tables to read, which bolumToplami answers with no totals.
    QString sql;
    // Holds only the values this source names itself; the dates and the rate parameters are added
    // when the query is bound.
    QVariantMap params;
};

// Gives one row per invoice line, not per invoice, so an invoice of three lines is converted as
// three amounts. A null satirPB means no currency filter, whereas an empty but non-null one would
// filter on a blank currency.
Kaynak faturaKaynagi(const HareketBolumu& b, bool cari, const QString& satirPB)
{
    Kaynak k;
    // Each addend has its own coalesce, since null in a sum makes the whole sum null: tutar 100
    // with a null tcode counts 100. A null silindi likewise counts as not deleted.
    k.sql = QStringLiteral("select %1trim(l.parabirimi) pb, trim(l.parabirimi) grp, coalesce(l.tutar, 0) + "
                           "coalesce(l.tcode, 0) borc, 0e0 alacak, h.tarih, %2 from om_hr_basfatura h join "
                           "om_hr_detfatura l on l.sistemno = h.sistemno where %3 and h.tip = :tip and "
                           "coalesce(h.silindi, 0) = 0")
                .arg(cari ? QStringLiteral("h.carino, ") : QString(), kurlar("h"), tarihAraligi("h"));
    // Among the invoice sections of the table only "Satış" sets this. A header whose flag is null
    // counts as 0 and stays in.
    if (b.muhasebeyeEtkisiz)
        k.sql += QStringLiteral(" and coalesce(h.flgonmhsetkilemesin, 0) = 0");
    if (!satirPB.isNull()) {
        k.sql += QStringLiteral(" and trim(l.parabirimi) = :satirPB");
        k.params.insert(QStringLiteral("satirPB"), satirPB);
    }
    k.params.insert(QStringLiteral("tip"), QString::fromLatin1(b.faturaTipi));
    return k;
}

// Both families share one select shape, so they can be joined by a union; a blank currency is
// already turned into TL here, for the conversion as well as for the group. A section with
// Perakende::Yok gets an empty statement.
Kaynak perakendeKaynagi(const HareketBolumu& b)
{
    // the unit price the sale was made at (credit sales have their own) times the quantity
    const auto aile = [](const char* bas, const char* det, const QString& tutar) {
        return QStringLiteral("select %1 pb, %1 grp, %2 borc, 0e0 alacak, h.tarih, %3 from %4 h join %5 l on "
                              "l.hareketno = h.hareketno where %6 and coalesce(h.silindi, 0) = 0")
            .arg(kPerakendePB, tutar, kurlar("h"), QLatin1String(bas), QLatin1String(det), tarihAraligi("h"));
    };
    // With odemeturu 1, bcode2 12 and miktar 3 the line counts 36; any other odemeturu, null
    // included, takes bcode instead. A missing price or quantity makes the amount 0.
    const QString birimFiyatla =
        QStringLiteral("coalesce(iif(h.odemeturu = 1, l.bcode2, l.bcode), 0) * coalesce(l.miktar, 0)");
    Kaynak k;
    // The union must be "union all": a plain union would merge two lines with the same amount,
    // currency, date and rates into one and lose a sale.
    if (b.perakende == P::Satis)
        // the lines an exchange gave count as sold, by their amount
        k.sql = aile("sss_hr_basperakende", "sss_hr_detperakende", birimFiyatla) + QStringLiteral(" union all ") +
                aile("sss_hr_basperakendedegisim", "sss_hr_detperakendedegisim", QStringLiteral("coalesce(l.toptutar, 0)"));
    else if (b.perakende == P::Iade)
        k.sql = aile("sss_hr_basperakendeiade", "sss_hr_detperakendeiade", birimFiyatla);
    return k;
}

// Reads both sides of the vouchers at once, debit in borc and credit in alacak, for accounts whose
// number begins with kok. The caller must rule out an empty kok, since every text starts with an
// empty one.
Kaynak fisKaynagi(const HareketBolumu& b, const QString& kok, const QString& pb)
{
    Kaynak k;
    // an exchange difference counts only in its own currency; split by currency, in any of
    // the four
    const QString kurFarki = pb == kHepsi ? QStringLiteral("(coalesce(l.flgkurfarki, 0) = 0 or l.dparabirimi in "
                                                           "('TL', 'USD', 'EUR', 'GBP'))")
                                          : QStringLiteral("(coalesce(l.flgkurfarki, 0) = 0 or l.dparabirimi = :pb)");
    // The two conditions split the vouchers of one root: those with origintablo 'DOVIZCEVIRIM' go
    // to the conversion section, the rest to the plain one, and 'NAKİL' to neither. The coalesce
    // matters with <>, because comparing null gives unknown and would drop vouchers without an
    // origin. Koken::Yok adds no condition.
    QString koken;
    if (b.koken == O::NakilVeCevirimHaric)
        koken = QStringLiteral(" and coalesce(h.origintip, '') <> 'NAKİL' and coalesce(h.origintablo, '') <> "
                               "'DOVIZCEVIRIM'");
    else if (b.koken == O::NakilHaricCevirim)
        koken = QStringLiteral(" and coalesce(h.origintip, '') <> 'NAKİL' and h.origintablo = 'DOVIZCEVIRIM'");
    // The two currencies come from different columns: the amount is converted from dparabirimi,
    // but under "HEPSI" it is grouped by parabirimi.
    k.sql = QStringLiteral("select trim(l.dparabirimi) pb, trim(l.parabirimi) grp, coalesce(l.borctutar, 0) borc, "
                           "coalesce(l.alacaktutar, 0) alacak, h.tarih, %1 from om_hr_basfis h join om_hr_detfis l "
                           "on l.hareketno = h.hareketno where %2 and l.hesapno starting with :kok and h.drm in "
                           "('1', '2') and %3%4")
                .arg(kurlar("h"), tarihAraligi("h"), kurFarki, koken);
    k.params.insert(QStringLiteral("kok"), kok);
    // The text names :pb only for a single output currency, so the value goes in under the same
    // condition; the two tests must change together.
    if (pb != kHepsi)
        k.params.insert(QStringLiteral("pb"), pb);
    return k;
}

// Serves cheques and notes with one statement, in which only table names and the type column
// differ. The amount comes from the entry row g, but currency, date and rates come from the bordro
// header h, so all papers of a bordro are converted from one currency.
Kaynak evrakKaynagi(const HareketBolumu& b)
{
    const QString bas = b.cek ? QStringLiteral("om_hr_bascek") : QStringLiteral("om_hr_bassenet");
    const QString giris = b.cek ? QStringLiteral("om_hr_detcekgiris") : QStringLiteral("om_hr_detsenetgiris");
    const QString cikis = b.cek ? QStringLiteral("om_hr_detcekcikis") : QStringLiteral("om_hr_detsenetcikis");
    const QString tip = b.cek ? QStringLiteral("cektip") : QStringLiteral("senettip");
    // a moved paper counts once, with the position row its own bordro wrote for it: a number
    // that two papers share must not count twice
    const QString birlesim =
        b.sekil == S::EvrakGiris
            ? QStringLiteral("join %1 g on g.bordrono = h.bordrono").arg(giris)
            : QStringLiteral("join %1 c on c.bordrono = h.bordrono join %2 g on g.bordrono = c.bordrono and "
                             "g.belgeno = c.belgeno")
                  .arg(cikis, giris);
    Kaynak k;
    // The type column's name is placed in the text and its value is bound, so a cheque section
    // with evrakTipi 1 reads "h.cektip = :tip" with 1.
    k.sql = QStringLiteral("select trim(h.parabirimi) pb, trim(h.parabirimi) grp, coalesce(g.tutar, 0) borc, "
                           "0e0 alacak, h.tarih, %1 from %2 h %3 where %4 and h.%5 = :tip and coalesce(h.silindi, 0) "
                           "= 0 and h.drm in ('1', '2')")
                .arg(kurlar("h"), bas, birlesim, tarihAraligi("h"), tip);
    k.params.insert(QStringLiteral("tip"), b.evrakTipi);
    return k;
}

// The family of an invoice section behind a detail.
bool faturaDetayi(const HareketSatiri& s)
{
    // The range test runs before the table is indexed, so a default line, whose bolum is -1, is
    // turned down here.
    return s.bolum >= 0 && s.bolum < hareketBolumleri().size() && hareketBolumleri()[s.bolum].faturaBolumu();
}

} // namespace

// An entry's position is its identity: hesapla stores it in HareketSatiri::bolum, sorts by it, and
// detay looks the section up by it. Moving an entry therefore moves its lines in the grids. The
// retail purchase entries set no family, so they yield no lines but still count as steps of the
// progress.
const QList<HareketBolumu>& hareketBolumleri()
{
    // Designated initializers must follow the order in which HareketBolumu declares its fields, so
    // reordering the struct breaks this table. An entry with baslik2 shows its credit side too, in
    // izgara2, which may be the same grid: "KK Tahsil" stands in Gelir beside "KK Çekim".
    static const QList<HareketBolumu> l{
        {.baslik = "Satış", .izgara = G::Satis, .sekil = S::Fatura, .faturaTipi = "SF", .muhasebeyeEtkisiz = true,
         .hareketKuru = true},
        {.baslik = "Alış", .izgara = G::Alis, .sekil = S::Fatura, .faturaTipi = "AF", .hareketKuru = true},
        {.baslik = "Satış İadeleri", .izgara = G::Satis, .sekil = S::Fatura, .faturaTipi = "SI", .hareketKuru = true},
        {.baslik = "Alış Iadeleri", .izgara = G::Alis, .sekil = S::Fatura, .faturaTipi = "AI", .hareketKuru = true},
        {.baslik = "Perakende Satış", .izgara = G::Satis, .sekil = S::Perakende, .perakende = P::Satis,
         .hareketKuru = true},
        {.baslik = "Perakende Alış", .izgara = G::Alis, .sekil = S::Perakende, .hareketKuru = true},
        {.baslik = "Perakende Satış Iadeleri", .izgara = G::Satis, .sekil = S::Perakende, .perakende = P::Iade,
         .hareketKuru = true},
        {.baslik = "Perakende Alış Iadeleri", .izgara = G::Alis, .sekil = S::Perakende, .hareketKuru = true},
        {.baslik = "Gelen Nakit", .izgara = G::Gelir, .sekil = S::Fis, .baslik2 = "Giden Nakit", .izgara2 = G::Gider,
         .rol = "KASA", .koken = O::NakilVeCevirimHaric},
        {.baslik = "Gelen Döviz Çevirim", .izgara = G::Gelir, .sekil = S::Fis, .baslik2 = "Giden Döviz Çevirim",
         .izgara2 = G::Gider, .rol = "KASA", .koken = O::NakilHaricCevirim},
        {.baslik = "Alınan Çekler", .izgara = G::Gelir, .sekil = S::EvrakGiris, .evrakTipi = 0},
        {.baslik = "Kestiğimiz Çekler", .izgara = G::Gider, .sekil = S::EvrakGiris, .evrakTipi = 9},
        {.baslik = "Çek Ciro", .izgara = G::Gider, .sekil = S::EvrakHareket, .evrakTipi = 1},
        {.baslik = "Cariye Iade Edilen Çekler", .izgara = G::Gelir, .sekil = S::EvrakHareket, .evrakTipi = 3},
        {.baslik = "Cariden Iade Alınan Çekler", .izgara = G::Gider, .sekil = S::EvrakHareket, .evrakTipi = 8},
        {.baslik = "Bankaya Verilen Çekler", .izgara = G::Gider, .sekil = S::EvrakHareket, .evrakTipi = 5},
        {.baslik = "Bankadan Iade Alınan Çekler", .izgara = G::Gider, .sekil = S::EvrakHareket, .evrakTipi = 7},
        {.baslik = "Bankadan Tahsil Edilen Çekler", .izgara = G::Gelir, .sekil = S::EvrakHareket, .evrakTipi = 6},
        {.baslik = "Alınan Senetler", .izgara = G::Gelir, .sekil = S::EvrakGiris, .cek = false, .evrakTipi = 0},
        {.baslik = "Kestiğimiz Senetler", .izgara = G::Gider, .sekil = S::EvrakGiris, .cek = false, .evrakTipi = 9},
        {.baslik = "Senet Ciro", .izgara = G::Gider, .sekil = S::EvrakHareket, .cek = false, .evrakTipi = 1},
        {.baslik = "Cariye Iade Edilen Senetler", .izgara = G::Gelir, .sekil = S::EvrakHareket, .cek = false,
         .evrakTipi = 3},
        {.baslik = "Bankaya Verilen Senetler", .izgara = G::Gider, .sekil = S::EvrakHareket, .cek = false,
         .evrakTipi = 5},
        {.baslik = "Bankadan Iade Alınan Senetler", .izgara = G::Gider, .sekil = S::EvrakHareket, .cek = false,
         .evrakTipi = 7},
        {.baslik = "Bankadan Tahsil Edilen Senetler", .izgara = G::Gelir, .sekil = S::EvrakHareket, .cek = false,
         .evrakTipi = 6},
        {.baslik = "Banka Gelen", .izgara = G::Gelir, .sekil = S::Fis, .baslik2 = "Banka Giden", .izgara2 = G::Gider,
         .rol = "BANKA", .koken = O::NakilVeCevirimHaric},
        {.baslik = "KK Çekim", .izgara = G::Gelir, .sekil = S::Fis, .baslik2 = "KK Tahsil", .izgara2 = G::Gelir,
         .rol = "KK PORTFOY"},
        {.baslik = "Kredi Alım", .izgara = G::Gelir, .sekil = S::Fis, .baslik2 = "Kredi Odeme", .izgara2 = G::Gider,
         .rol = "KREDILER", .koken = O::NakilVeCevirimHaric},
    };
    return l;
}

// The padding never cuts: a text of nine characters gets five spaces in front, one of sixteen gets
// none.
QString OzelIcmalHareketService::tutarMetni(double v)
{
    return fmt::formatFloat(QStringLiteral("###,###"), v).rightJustified(14, u' ');
}

// Returns one total for a fixed output currency, with an empty pb, or one per currency group under
// "HEPSI". Without a group the aggregate gives a row even when nothing matched; hesapla drops it
// because its amounts are zero.
QList<OzelIcmalHareketService::Toplam> OzelIcmalHareketService::bolumToplami(const HareketBolumu& b, const QDate& t1,
                                                                          const QDate& t2, const QString& pb) const
{
    Kaynak k;
    switch (b.sekil) {
    case S::Fatura:
        k = faturaKaynagi(b, false, QString());
        break;
    case S::Perakende:
        k = perakendeKaynagi(b);
        break;
    case S::Fis: {
        // a role without a root would take every account
        const QString kok = girisKoku(m_dm, b.rol);
        if (kok.isEmpty())
            return {};
        k = fisKaynagi(b, kok, pb);
        break;
    }
    case S::EvrakGiris:
    case S::EvrakHareket:
        k = evrakKaynagi(b);
        break;
    }
    if (k.sql.isEmpty())
        return {};   // a retail purchase family the program does not have
    const bool hepsi = pb == kHepsi;
    // Under "HEPSI" the target is TL, so the group for USD holds the USD movements expressed in
    // TL. The column names refer to the step s of the statement below, not to the tables.
    DokumKurSecimi f = dokumKurSecimi(m_dm, QStringLiteral("s.pb"), QStringLiteral("s.tarih"), QStringLiteral("s.kur"),
                                      hepsi ? QStringLiteral("TL") : pb);
    // insert replaces a value already under this key, so these sections use the movement reports'
    // rate type while the others keep the one dokumKurSecimi gave.
    if (b.hareketKuru)
        f.params.insert(QStringLiteral("dkKurTipi"), m_dm.MetaHareketRaporKurTipi);
    // Step s holds the raw rows, step r adds each row's factor as kur, and the outer select totals
    // them. Without the split a null column stands in for the currency, so the reads by position
    // below fit both forms. The texts go into one arg call, which doesn't look for place markers
    // inside the inserted SQL.
    const QString sql = QStringLiteral("with s as (%1), r as (select s.*, %2 kur from s) select %3%4, %5, %6 from r%7")
                            .arg(k.sql, f.sql, hepsi ? QStringLiteral("r.grp, ") : QStringLiteral("cast(null as varchar(5)), "),
                                 dokumToplami(QStringLiteral("borc")), dokumToplami(QStringLiteral("alacak")),
                                 dokumEksigi(), hepsi ? QStringLiteral(" group by r.grp") : QString());
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    // All parameters share one set of names, so a new one in a source must not reuse a name from
    // f.params or the two dates. The date names occur twice in the retail sales statement and are
    // still bound once.
    q.bindAll(f.params).bindAll(k.params).bind(QStringLiteral("BasTarih"), t1).bind(QStringLiteral("BitTarih"), t2).exec();
    QList<Toplam> out;
    while (q.next())
        out << Toplam{q.value(0).toString().trimmed(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toInt()};
    return out;
}

// Bad input is refused before the transaction opens. Each section then runs in table order, and
// its totals become up to two lines per currency.
HareketSonucu OzelIcmalHareketService::hesapla(const QDate& t1, const QDate& t2, const QString& pb,
                                               const std::function<bool(int, int)>& devam) const
{
    if (!t1.isValid() || !t2.isValid())
        throw Error(QStringLiteral("Geçerli bir tarih aralığı girin."));
    if (pb.trimmed().isEmpty())
        throw Error(QStringLiteral("Para birimi seçin."));
    HareketSonucu r;
    const QList<HareketBolumu>& bolumler = hareketBolumleri();
    const bool hepsi = pb == kHepsi;
    // every section from one state of the books
    DbConnection& db = m_dm.DbBaglanti;
    db.startTransaction();
    // The section queries only read, so a rollback loses nothing. The guard is set after the start
    // succeeded and ends the transaction on a normal return as well as when an exception leaves
    // the loop.
    const auto bitir = qScopeGuard([&db] { db.rollback(); });
    for (int i = 0; i < bolumler.size(); ++i) {
        const HareketBolumu& b = bolumler[i];
        for (const Toplam& t : bolumToplami(b, t1, t2, pb)) {
            // Added before the currency filter, so under "HEPSI" the count also includes rows of
            // currencies that get no line.
            r.kurEksik += t.eksik;
            // split by currency, only the four codes have a line
            if (hepsi && !kDortParaBirimi.contains(t.pb))
                continue;
            const QString ek = hepsi ? u' ' + t.pb : QString();
            // Rounded before the zero tests, so a total of 0.004 gives no line. A negative total
            // is not zero and does give one.
            const double borc = TDm::round2(t.borc), alacak = TDm::round2(t.alacak);
            if (borc != 0)
                r.satirlar << HareketSatiri{i, false, hepsi ? t.pb : QString(), QString::fromUtf8(b.baslik) + ek,
                                            b.izgara, borc};
            if (b.ikiYonlu() && alacak != 0)
                r.satirlar << HareketSatiri{i, true, hepsi ? t.pb : QString(), QString::fromUtf8(b.baslik2) + ek,
                                            b.izgara2, alacak};
        }
        // Asked after the last section as well, where false still throws and discards the finished
        // result.
        if (devam && !devam(i + 1, static_cast<int>(bolumler.size())))
            throw Abort();
    }
    if (hepsi) {
        // the database returns the currencies of a section in no order: TL, USD, EUR, GBP
        // within each section, debit before credit
        std::stable_sort(r.satirlar.begin(), r.satirlar.end(), [](const HareketSatiri& a, const HareketSatiri& b) {
            if (a.bolum != b.bolum)
                return a.bolum < b.bolum;
            // Equal keys are the two sides of one currency. They were added debit first, and only
            // a stable sort is sure to keep them so.
            return kDortParaBirimi.indexOf(a.pb) < kDortParaBirimi.indexOf(b.pb);
        });
    }
    return r;
}

// Uses the section's own invoice filters, so the accounts come from the same kind of rows as the
// line. That holds only if pb and the dates are those of the run that produced s.
HareketDetayi OzelIcmalHareketService::detay(const HareketSatiri& s, const QString& pb, const QDate& t1,
                                              const QDate& t2) const
{
    HareketDetayi d;
    if (!faturaDetayi(s))
        return d;
    // Set before the remaining checks, so an invoice line with nothing to list still differs from
    // a line of another kind.
    d.fatura = true;
    if (!t1.isValid() || !t2.isValid())
        throw Error(QStringLiteral("Geçerli bir tarih aralığı girin."));
    const bool hepsi = pb == kHepsi;
    // split by currency: only the line's own currency, in TL
    if (hepsi && s.pb.isEmpty())
        return d;
    const HareketBolumu& b = hareketBolumleri()[s.bolum];
    // Without the split a null text is passed, which leaves all currencies in; with it s.pb is
    // known to be non-empty from the check above.
    const Kaynak k = faturaKaynagi(b, true, hepsi ? s.pb : QString());
    DokumKurSecimi f = dokumKurSecimi(m_dm, QStringLiteral("s.pb"), QStringLiteral("s.tarih"), QStringLiteral("s.kur"),
                                      hepsi ? QStringLiteral("TL") : pb);
    // Set without looking at hareketKuru, because the table's invoice sections all have it on. An
    // invoice section added without it would be converted differently here than in the summary.
    f.params.insert(QStringLiteral("dkKurTipi"), m_dm.MetaHareketRaporKurTipi);
    const QString sql = QStringLiteral("with s as (%1), r as (select s.*, %2 kur from s) select r.carino, %3%4, %5 "
                                       "from r group by r.carino%6")
                            .arg(k.sql, f.sql, hepsi ? QStringLiteral("r.grp, ") : QStringLiteral("cast(null as varchar(5)), "),
                                 dokumToplami(QStringLiteral("borc")), dokumEksigi(),
                                 hepsi ? QStringLiteral(", r.grp") : QString());
    // Runs after hesapla's transaction has ended, so it reads the books as they are now, not as
    // the summary saw them.
    SqlQuery q = m_dm.DbBaglanti.query(sql);
    q.bindAll(f.params).bindAll(k.params).bind(QStringLiteral("BasTarih"), t1).bind(QStringLiteral("BitTarih"), t2).exec();
    while (q.next()) {
        HareketDetaySatiri r;
        r.carino = q.value(0).toString().trimmed();
        // Under "HEPSI" this names the currency of the invoice lines, while the amount beside it
        // is in TL.
        r.pb = hepsi ? q.value(1).toString().trimmed() : pb;
        // Rounded per account, whereas the summary line is rounded to two decimals as a whole:
        // accounts of 10.4 and 10.4 show 10 and 10 against a line of 20.8.
        r.tutar = std::round(q.value(2).toDouble());
        d.kurEksik += q.value(3).toInt();
        d.satirlar << r;
    }
    for (HareketDetaySatiri& r : d.satirlar)
        r.unvan = r.carino.isEmpty() ? QString() : m_dm.GetCariUnvanList(r.carino);
    // Accounts without a name come first. The comparison goes by character code, not by Turkish
    // alphabet, so names with Ç stand after those with Z.
    std::stable_sort(d.satirlar.begin(), d.satirlar.end(),
                     [](const HareketDetaySatiri& a, const HareketDetaySatiri& b) { return a.unvan < b.unvan; });
    return d;
}

} // namespace talvo
