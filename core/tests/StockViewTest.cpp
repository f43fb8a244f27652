// The stock movement view: one row per document line and warehouse, entries and exits on
// their own side, deleted documents left out, amounts in four currencies, and the account
// of a document changed through the view.
#include "core/StokHareketTurleri.h"
#include "core/tests/StockFixture.h"
#include "platform/Database.h"

#include <cmath>

using namespace talvo;
using talvo::testing::Satir;

namespace {

// These tests write stock documents straight into header and line tables through the fixture, then
// read them back through the view sss_v_stokekstre and compare codes, warehouses, quantities,
// amounts and account data with fixed expectations. The narrower views are held against the same
// rows, so a change to one view has to be matched in the others. One test goes the other way and
// updates an account through the view, inside a write transaction. The last test uses no fixture:
// it checks the functions that list the movement kinds and build group conditions, whose codes
// must agree with the ones the view returns.
QString u8(const char* s) { return QString::fromUtf8(s); }
const QString kStok = QStringLiteral("KZK-01-M");

// Adds two readers of the full view to the document writers of StockTest. Both paste their
// condition into the statement as text, so they are meant for the fixed texts of these tests;
// values that need binding go through bakiye or a query of their own.
class StockViewTest : public talvo::testing::StockTest {
protected:
    // One view row cut down to its code, its warehouse and its two quantities. A movement fills
    // one side and leaves the other at 0.
    struct Hareket {
        QString tabloadi, depokod;
        double giren = 0, cikan = 0;
    };
    // Sorting by code and then warehouse is what lets callers address rows by index. The
    // quantities are read by position, 2 and 3, so the select list and these numbers have to
    // change together.
    QList<Hareket> hareketler(const QString& where)
    {
        SqlQuery q = dm.DbBaglanti.query(
            QStringLiteral("select tabloadi, depokod, girenmiktar, cikanmiktar from sss_v_stokekstre where ") + where +
            QStringLiteral(" order by tabloadi, depokod"));
        q.exec();
        QList<Hareket> out;
        while (q.next())
            out.append({q.str(QStringLiteral("tabloadi")), q.str(QStringLiteral("depokod")),
                        q.value(2).toDouble(), q.value(3).toDouble()});
        return out;
    }
    // Returns a single value through deger, so it suits expressions such as count(*) that yield
    // one row.
    QVariant kolon(const QString& col, const QString& where)
    {
        return deger(QStringLiteral("select ") + col + QStringLiteral(" from sss_v_stokekstre where ") + where);
    }
};

} // namespace

TEST_F(StockViewTest, GoodsReceiptGivesOneEntryRowPerLine)
{
    // The lines go in as M, L, S and the fraction 2.5 is deliberate: the query has to sort them,
    // and the quantity must not be rounded to a whole number.
    malGiris(1, QStringLiteral("A"), {{kStok, 5}, {QStringLiteral("KZK-01-L"), 3}, {QStringLiteral("KZK-02-S"), 2.5}});
    SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
        "select tabloadi, hareketno, depokod, stokkod, girenmiktar, cikanmiktar from sss_v_stokekstre order by stokkod"));
    q.exec();
    // The four texts are filled in by one arg call and the two numbers by later ones. A double
    // prints in its short form, so 5.0 becomes "5" and 2.5 stays "2.5".
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1 %2 %3 %4 %5 %6")
                    .arg(q.str(QStringLiteral("tabloadi")), q.str(QStringLiteral("hareketno")),
                         q.str(QStringLiteral("depokod")), q.str(QStringLiteral("stokkod")))
                    .arg(q.value(4).toDouble())
                    .arg(q.value(5).toDouble());
    EXPECT_EQ(rows, (QStringList{QStringLiteral("MG 1 A KZK-01-L 3 0"), QStringLiteral("MG 1 A KZK-01-M 5 0"),
                                 QStringLiteral("MG 1 A KZK-02-S 2.5 0")}));
}

TEST_F(StockViewTest, TransferMovesStockBetweenWarehousesOnly)
{
    // Stock for D1 to give away: 10 in, 7 out by the transfer, 3 left.
    malGiris(1, QStringLiteral("D1"), {{kStok, 10}});
    // geldigidepokod is the warehouse the goods leave and gittigidepokod the one they reach. The
    // single line of 7 must therefore appear twice in the view, as an exit (NC) from D1 and an
    // entry (NG) into D2. onay is 0, so the document is not yet approved.
    belge(QStringLiteral("sss_hr_basnakil"), QStringLiteral("sss_hr_detnakil"), 4,
          {{QStringLiteral("geldigidepokod"), QStringLiteral("D1")}, {QStringLiteral("gittigidepokod"), QStringLiteral("D2")},
           {QStringLiteral("onay"), 0}},
          {{{QStringLiteral("stokkod"), kStok}, {QStringLiteral("miktar"), 7}}});
    // NC sorts before NG, so rows[0] is the exit and rows[1] the entry.
    const auto rows = hareketler(QStringLiteral("tabloadi in ('NG', 'NC')"));
    // A wrong row count has to end the test here, because the next lines index into the list.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].tabloadi, QStringLiteral("NC"));
    EXPECT_EQ(rows[0].depokod, QStringLiteral("D1"));
    EXPECT_EQ(rows[0].cikan, 7);
    EXPECT_EQ(rows[0].giren, 0);
    EXPECT_EQ(rows[1].tabloadi, QStringLiteral("NG"));
    EXPECT_EQ(rows[1].depokod, QStringLiteral("D2"));
    EXPECT_EQ(rows[1].giren, 7);
    EXPECT_EQ(rows[1].cikan, 0);
    EXPECT_EQ(bakiye(QStringLiteral("depokod = 'D1'")), 3);
    EXPECT_EQ(bakiye(QStringLiteral("depokod = 'D2'")), 7);
    // a transfer waiting for approval counts already, and the company total is unchanged
    EXPECT_EQ(bakiye(QStringLiteral("stokkod = :s"), {{QStringLiteral("s"), kStok}}), 10);
}

TEST_F(StockViewTest, DeletedDocumentsLeaveTheView)
{
    malGiris(1, QStringLiteral("A"), {{kStok, 5}});
    // Two lines of the same stock code in one document stay separate movements; their 4 + 1 bring
    // the balance from 5 to 10.
    malGiris(2, QStringLiteral("A"), {{kStok, 4}, {kStok, 1}});
    EXPECT_EQ(bakiye(QStringLiteral("1 = 1")), 10);
    // Deleting marks the header and leaves the lines in their table, so the view has to look at
    // the header's silindi to drop them. The balance falls by both lines, 10 - 5 = 5.
    exec(QStringLiteral("update sss_hr_basmalgiris set silindi = 1, deluser = 'ayse' where hareketno = 2"));
    EXPECT_EQ(bakiye(QStringLiteral("1 = 1")), 5);
    // The balance alone would also be right if the rows stayed with zero quantities; the count
    // shows that they are gone.
    EXPECT_EQ(kolon(QStringLiteral("count(*)"), QStringLiteral("hareketno = 2")).toInt(), 0);
    // count difference slips have no flag: deleting one removes its rows
    belge(QStringLiteral("sss_hr_bassayimfark"), QStringLiteral("sss_hr_detsayimfark"), 3,
          {{QStringLiteral("depokod"), QStringLiteral("A")}, {QStringLiteral("gc"), QStringLiteral("C")}},
          {{{QStringLiteral("stokkod"), kStok}, {QStringLiteral("miktar"), 2}}});
    // gc 'C' makes the slip an exit, so its 2 come off the remaining 5.
    EXPECT_EQ(bakiye(QStringLiteral("1 = 1")), 3);
}

// Every kind the documents make, with its direction: one line of 5 each.
TEST_F(StockViewTest, EveryDocumentKindHasItsCodeAndDirection)
{
    // kod is the expected tabloadi; giren and cikan are what warehouse A must show for a line of
    // 5.
    struct Case {
        const char* kod;
        const char* bas;
        const char* det;
        Satir baslik;
        double giren, cikan;
    };
    const Satir depo{{QStringLiteral("depokod"), QStringLiteral("A")}};
    // The transfer runs from B to A, so the filter on A picks its entry row and leaves the
    // matching exit row on B aside.
    const Satir nakil{{QStringLiteral("geldigidepokod"), QStringLiteral("B")}, {QStringLiteral("gittigidepokod"), QStringLiteral("A")}};
    // SFG and SFC come from the same pair of tables and differ by gc alone: 'G' is an entry, 'C'
    // an exit. A kind added to the view needs a row here with its tables, a header that sets the
    // warehouse and its expected side.
    const QList<Case> cases{
        {"UMG", "sss_hr_basuretimdenmalgiris", "sss_hr_deturetimdenmalgiris", depo, 5, 0},
        {"MG", "sss_hr_basmalgiris", "sss_hr_detmalgiris", depo, 5, 0},
        {"AI", "sss_hr_basalisiade", "sss_hr_detalisiade", depo, 0, 5},
        {"SV", "sss_hr_bassevk", "sss_hr_detsevk", depo, 0, 5},
        {"SI", "sss_hr_bassevkiade", "sss_hr_detsevkiade", depo, 5, 0},
        {"SR", "sss_hr_bassarf", "sss_hr_detsarf", depo, 0, 5},
        {"NG", "sss_hr_basnakil", "sss_hr_detnakil", nakil, 5, 0},
        {"NFG", "sss_hr_basnakilfiyatli", "sss_hr_detnakilfiyatli", nakil, 5, 0},
        {"SFG", "sss_hr_bassayimfark", "sss_hr_detsayimfark", Satir{{QStringLiteral("depokod"), QStringLiteral("A")}, {QStringLiteral("gc"), QStringLiteral("G")}}, 5, 0},
        {"SFC", "sss_hr_bassayimfark", "sss_hr_detsayimfark", Satir{{QStringLiteral("depokod"), QStringLiteral("A")}, {QStringLiteral("gc"), QStringLiteral("C")}}, 0, 5},
        {"PR", "sss_hr_basperakende", "sss_hr_detperakende", depo, 0, 5},
        {"PD", "sss_hr_basperakendedegisim", "sss_hr_detperakendedegisim", depo, 0, 5},
        {"PI", "sss_hr_basperakendeiade", "sss_hr_detperakendeiade", depo, 5, 0},
        {"DMG", "tek_hr_basdefolugiris", "tek_hr_detdefolugiris", depo, 5, 0},
    };
    // The counter is raised before use, so the documents are numbered from 101. No number is used
    // twice, even across different tables, which is why hareketno is enough to find a document's
    // rows.
    qint64 no = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        ++no;
        belge(QString::fromLatin1(c.bas), QString::fromLatin1(c.det), no, c.baslik,
              {{{QStringLiteral("stokkod"), kStok}, {QStringLiteral("miktar"), 5}}});
        const auto rows = hareketler(QStringLiteral("hareketno = %1 and depokod = 'A'").arg(no));
        // Ends the whole test at the first kind with a wrong row count, since rows[0] is read
        // next; the trace above names the kind.
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].tabloadi, QString::fromLatin1(c.kod));
        EXPECT_EQ(rows[0].giren, c.giren);
        EXPECT_EQ(rows[0].cikan, c.cikan);
        // the shared list of kinds agrees with the view
        const StokHareketTuru* t = stokHareketTuru(QString::fromLatin1(c.kod));
        // The lookup returns null for a code it does not know, so this check has to come before t
        // is dereferenced.
        ASSERT_NE(t, nullptr);
        // Turns the expected quantity into a direction: UMG has giren 5, so its yon must be Giris;
        // AI has giren 0, so it must not be.
        EXPECT_EQ(t->yon == StokYon::Giris, c.giren > 0);
    }
    // no document makes MNG or MNC rows; nothing is ever negative
    EXPECT_EQ(kolon(QStringLiteral("count(*)"), QStringLiteral("tabloadi in ('MNG', 'MNC')")).toInt(), 0);
    // An exit is a positive cikanmiktar, not a negative entry. Balances subtract one column from
    // the other, and a negative value on either side would count the wrong way.
    EXPECT_EQ(kolon(QStringLiteral("count(*)"), QStringLiteral("girenmiktar < 0 or cikanmiktar < 0")).toInt(), 0);
}

// The narrow views hold the full view's rows, column for column: every kind, a deleted
// document, a despatch line with its own warehouse, a line without a model (the card's).
TEST_F(StockViewTest, NarrowViewsGiveTheRowsOfTheFullView)
{
    // The model that a line without one of its own has to show.
    exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod) values (:s, 'KARTMODEL')"), {{QStringLiteral("s"), kStok}});
    // The rate carries the date belge gives a header that has none, so it applies to these
    // documents.
    exec(QStringLiteral("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values ('2026-03-10', 'USD', 30, 31)"));
    const Satir depo{{QStringLiteral("depokod"), QStringLiteral("A")}, {QStringLiteral("carino"), QStringLiteral("M0001")}};
    const Satir fiyatsiz{{QStringLiteral("depokod"), QStringLiteral("A")}};
    const Satir nakil{{QStringLiteral("geldigidepokod"), QStringLiteral("B")}, {QStringLiteral("gittigidepokod"), QStringLiteral("A")}};
    const Satir perakende{{QStringLiteral("depokod"), QStringLiteral("A")}, {QStringLiteral("odemeturu"), 1},
                          {QStringLiteral("fb_musterikartno"), QStringLiteral("P000009")}};
    const Satir satir{{QStringLiteral("stokkod"), kStok}, {QStringLiteral("miktar"), 3}, {QStringLiteral("partino"), QStringLiteral("P1")},
                      {QStringLiteral("barkodno"), QStringLiteral("869001")}, {QStringLiteral("modelkod"), QStringLiteral("SATIRMODEL")}};
    // No model, batch or barcode: the view has to take the model from the card and leave the other
    // two NULL.
    const Satir modelsiz{{QStringLiteral("stokkod"), kStok}, {QStringLiteral("miktar"), 2}, {QStringLiteral("modelkod"), QString()}};
    Satir fiyatli = satir;
    // Inserting a map merges it in, so the line keeps the values copied from satir and gains a
    // currency and prices.
    fiyatli.insert({{QStringLiteral("parabirimi"), QStringLiteral("USD")}, {QStringLiteral("birimfiyat"), 4}, {QStringLiteral("bcode"), 1}});
    Satir kendiDeposu = fiyatli;
    // This line names warehouse C under a header that says A, so a view that ignored the line's
    // warehouse would differ from the full one.
    kendiDeposu.insert(QStringLiteral("depokod"), QStringLiteral("C"));
    Satir perakendeSatir = satir;
    perakendeSatir.insert({{QStringLiteral("parabirimi"), QStringLiteral("TL")}, {QStringLiteral("bcode"), 7}, {QStringLiteral("bcode2"), 8}});
    struct Belge {
        const char *bas, *det;
        Satir baslik;
        QList<Satir> satirlar;
    };
    // Two headers take other shapes than depo for a reason of content: bassarf goes in without an
    // account, and the transfers name two warehouses. The retail ones carry a payment type and a
    // customer card number, on which price and account can depend.
    const QList<Belge> belgeler{
        {"sss_hr_basuretimdenmalgiris", "sss_hr_deturetimdenmalgiris", depo, {satir, modelsiz}},
        {"sss_hr_basmalgiris", "sss_hr_detmalgiris", depo, {fiyatli, modelsiz}},
        {"sss_hr_basalisiade", "sss_hr_detalisiade", depo, {fiyatli}},
        {"sss_hr_bassevk", "sss_hr_detsevk", depo, {fiyatli, kendiDeposu}},
        {"sss_hr_bassevkiade", "sss_hr_detsevkiade", depo, {fiyatli}},
        {"sss_hr_bassarf", "sss_hr_detsarf", fiyatsiz, {satir}},
        {"sss_hr_basnakil", "sss_hr_detnakil", nakil, {satir}},
        {"sss_hr_basnakilfiyatli", "sss_hr_detnakilfiyatli", nakil, {satir}},
        {"sss_hr_bassayimfark", "sss_hr_detsayimfark", Satir{{QStringLiteral("depokod"), QStringLiteral("A")}, {QStringLiteral("gc"), QStringLiteral("G")}}, {satir}},
        {"sss_hr_bassayimfark", "sss_hr_detsayimfark", Satir{{QStringLiteral("depokod"), QStringLiteral("A")}, {QStringLiteral("gc"), QStringLiteral("C")}}, {satir}},
        {"sss_hr_basperakende", "sss_hr_detperakende", perakende, {perakendeSatir}},
        {"sss_hr_basperakendedegisim", "sss_hr_detperakendedegisim", perakende, {perakendeSatir}},
        {"sss_hr_basperakendeiade", "sss_hr_detperakendeiade", perakende, {perakendeSatir}},
        {"tek_hr_basdefolugiris", "tek_hr_detdefolugiris", depo, {satir}},
    };
    qint64 no = 0;
    // Numbers follow the order of the list from 1, so the goods receipt, second in it, is number
    // 2; the expected row below relies on that.
    for (const Belge& b : belgeler)
        belge(QString::fromLatin1(b.bas), QString::fromLatin1(b.det), ++no, b.baslik, b.satirlar);
    // Document 15 is written and then marked deleted, so a narrow view that forgot the flag would
    // show 50 too many.
    malGiris(++no, QStringLiteral("A"), {{kStok, 50}});
    exec(QStringLiteral("update sss_hr_basmalgiris set silindi = 1 where hareketno = :h"), {{QStringLiteral("h"), no}});

    // Reads the given columns of a view as one text per row. The same list serves as select list
    // and sort order, so two results are equal when the views hold the same rows, whatever order
    // they deliver them in.
    const auto satirlar = [this](const QString& kolonlar, const char* gorunum) {
        SqlQuery q = dm.DbBaglanti.query(QStringLiteral("select %1 from %2 order by %1").arg(kolonlar, QLatin1String(gorunum)));
        q.exec();
        // The column count is the number of commas plus one: "depokod, stokkod, miktar" has two
        // commas and gives 3. An expression with a comma inside it, such as a function call with
        // two arguments, would break this.
        const int n = int(kolonlar.count(u',')) + 1;
        QStringList out;
        while (q.next()) {
            QStringList r;
            // NULL gets a word of its own, because toString would make it look like an empty text
            // and hide a difference between the views.
            for (int i = 0; i < n; ++i)
                r << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
            out << r.join(u' ');
        }
        return out;
    };
    // The column lists build on each other: hareket wraps miktar in the document's code, number,
    // date and model. A narrow view must offer the columns of its list under the same names as the
    // full view.
    const QString miktar = QStringLiteral("depokod, stokkod, partino, barkodno, girenmiktar, cikanmiktar");
    const QString hareket = QStringLiteral("tabloadi, hareketno, tarih, ") + miktar + QStringLiteral(", modelkod");
    // A selection of the amount columns that touches both sides, the four currencies and both the
    // total and the first-price amounts.
    const QString tutar = QStringLiteral("tabloadi, hareketno, tarih, depokod, stokkod, modelkod, carino, girenmiktar, "
                                         "cikanmiktar, parabirimi, birimfiyat, birimfiyat2, kur, girentutarytl, "
                                         "girentutarusd, cikantutareur, cikantutargbp, girent1ytl, cikant1usd");
    const QStringList tum = satirlar(hareket, "sss_v_stokekstre");
    // The 14 documents hold 17 lines, and each of the two transfers adds one more row: 17 + 2 =
    // 19.
    EXPECT_EQ(tum.size(), 19);   // two rows a transfer, none of the deleted receipt
    // The second line of receipt 2, written out in full. It shows that the shared result is itself
    // right, since the comparisons below would also pass if all views were wrong in the same way.
    EXPECT_TRUE(tum.contains(QStringLiteral("MG 2 2026-03-10 A KZK-01-M NULL NULL 2 0 KARTMODEL"))) << tum.join(u'\n').toStdString();
    // Comparing lists rather than sets keeps duplicates, so a view that merged equal movements
    // would fail.
    EXPECT_EQ(satirlar(miktar, "sss_v_stokmiktar"), satirlar(miktar, "sss_v_stokekstre"));
    EXPECT_EQ(satirlar(hareket, "sss_v_stokhareket"), tum);
    EXPECT_EQ(satirlar(tutar, "sss_v_stoktutar"), satirlar(tutar, "sss_v_stokekstre"));
    // the balance view: every row's signed quantity, in the same warehouse, of the same code
    EXPECT_EQ(satirlar(QStringLiteral("depokod, stokkod, miktar"), "sss_v_stokbakiye"),
              satirlar(QStringLiteral("depokod, stokkod, girenmiktar - cikanmiktar"), "sss_v_stokekstre"));
}

// Direction comes from the kind of document, so a line may not reverse it with a minus sign. The
// refusal has to come from the database as a DbError, because insert passes the row on unchanged.
TEST_F(StockViewTest, NegativeLineQuantitiesAreRefused)
{
    // The maps are empty, but belge still supplies the number and the date, so despatch 1 exists
    // without lines.
    belge(QStringLiteral("sss_hr_bassevk"), QStringLiteral("sss_hr_detsevk"), 1, {}, {});
    EXPECT_THROW(insert(QStringLiteral("sss_hr_detsevk"), {{QStringLiteral("hareketno"), 1}, {QStringLiteral("sirano"), 1},
                                                           {QStringLiteral("stokkod"), kStok}, {QStringLiteral("miktar"), -2}}),
                 DbError);
    EXPECT_THROW(insert(QStringLiteral("sss_hr_detmalgiris"), {{QStringLiteral("hareketno"), 1}, {QStringLiteral("sirano"), 1},
                                                               {QStringLiteral("stokkod"), kStok}, {QStringLiteral("miktar"), -2}}),
                 DbError);
}

// An amount whose rate nobody knows is NULL (a report shows it empty and counts it), never 0;
// one that needs no rate (no price, or the line's own currency) is there. The amounts view
// gives the same as the full view.
TEST_F(StockViewTest, AmountsInFourCurrencies)
{
    // The same day belge uses by default, so the rates below are the day's rates for every
    // document in this test.
    const QDate gun(2026, 3, 10);
    // Buying and selling rates differ on purpose: 64 EUR must give 64 x 30 = 1920, and the buying
    // rate would give 1888.
    exec(QStringLiteral("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, 'EUR', 29.5, 30)"),
         {{QStringLiteral("t"), gun}});
    exec(QStringLiteral("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, 'USD', 27.5, 28)"),
         {{QStringLiteral("t"), gun}});
    // NaN is unequal to everything, itself included, so the loop below has to test for it with
    // isnan and not by comparison.
    const double bos = std::nan("");   // NULL: the rate is unknown
    // kur1, kur2 and kur3 are the document's USD, EUR and GBP rates. bf and bf2 are two parts of
    // the unit price: the total amounts use their sum, t1eur uses bf alone.
    struct Case {
        const char* ad;
        const char* pb;
        double kur1, kur2, kur3;   // document rates, 0 = none
        double miktar, bf, bf2;
        // girentutar ytl/usd/eur/gbp, girent1 eur
        double ytl, usd, eur, gbp, t1eur;
    };
    // Amounts go through TL, and each currency picks its rate separately. The USD line is 10 x 5 =
    // 50 USD, 1600 TL at the document's 32 and not the day's 28. Its EUR amount falls back to the
    // day's rate, 1600 / 30, and its GBP amount uses the document's 40, giving 40.
    const QList<Case> cases{
        // 8 x (6 + 2) EUR at the document's EUR rate 35; nobody knows a GBP rate
        {"document rate", "EUR", 40, 35, 0, 8, 6, 2, 2240, 56, 64, bos, 48},
        // no document rate: the day's selling rate (EUR 30, USD 28)
        {"daily rate", "EUR", 0, 0, 0, 8, 6, 2, 1920, 1920.0 / 28, 64, bos, 48},
        {"TL line", "TL", 32, 0, 0, 10, 3, 0, 30, 30.0 / 32, 1, bos, 1},
        // 10 x (4 + 1) USD
        {"USD line", "USD", 32, 0, 40, 10, 4, 1, 1600, 50, 1600.0 / 30, 40, 1280.0 / 30},
        // a GBP line without any GBP rate: only its own currency is known
        {"GBP without a rate", "GBP", 32, 35, 0, 2, 5, 0, bos, bos, bos, 10, bos},
        {"unpriced", "", 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0},
    };
    qint64 no = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ad);
        ++no;
        Satir line{{QStringLiteral("stokkod"), kStok}, {QStringLiteral("miktar"), c.miktar}};
        // Without a price the currency stays out as well, so the unpriced case also shows what the
        // view makes of a line that never names one.
        if (c.bf > 0)
            line.insert({{QStringLiteral("birimfiyat"), c.bf}, {QStringLiteral("bcode"), c.bf2},
                         {QStringLiteral("parabirimi"), QString::fromLatin1(c.pb)}});
        // The rates are stored even when they are 0. The view has to read 0 as "no rate" and go on
        // to the day's rate or to NULL, not divide by it.
        belge(QStringLiteral("sss_hr_basmalgiris"), QStringLiteral("sss_hr_detmalgiris"), no,
              {{QStringLiteral("depokod"), QStringLiteral("A")}, {QStringLiteral("kur1"), c.kur1},
               {QStringLiteral("kur2"), c.kur2}, {QStringLiteral("kur3"), c.kur3}},
              {line});
        for (const char* gorunum : {"sss_v_stokekstre", "sss_v_stoktutar"}) {
            SCOPED_TRACE(gorunum);
            SqlQuery q = dm.DbBaglanti.query(
                QStringLiteral("select girentutarytl, girentutarusd, girentutareur, girentutargbp, girent1eur, cikantutarytl, "
                               "cikant1usd, parabirimi from %1 where hareketno = :h")
                    .arg(QLatin1String(gorunum)));
            // The first five columns stand in the order of beklenen, and the rest are read by
            // position too, so the select list must not be reordered on its own.
            q.bind(QStringLiteral("h"), no).exec();
            // A document of one line gives one row in either view; without it there is nothing to
            // read.
            ASSERT_TRUE(q.next());
            const double beklenen[] = {c.ytl, c.usd, c.eur, c.gbp, c.t1eur};
            for (int i = 0; i < 5; ++i) {
                if (std::isnan(beklenen[i]))
                    EXPECT_TRUE(q.value(i).isNull()) << i;
                else {
                    EXPECT_FALSE(q.value(i).isNull()) << i;
                    // Divisions such as 1920 / 28 have no exact binary value, hence a tolerance.
                    EXPECT_NEAR(q.value(i).toDouble(), beklenen[i], 1e-9) << i;
                }
            }
            // nothing on the exit side of an entry, and it needs no rate
            EXPECT_FALSE(q.value(5).isNull());
            EXPECT_EQ(q.value(5).toDouble(), 0);
            EXPECT_FALSE(q.value(6).isNull());
            EXPECT_EQ(q.value(6).toDouble(), 0);
            // An empty currency in the case means the line was written without one, and the view
            // must report TL.
            EXPECT_EQ(q.str(QStringLiteral("parabirimi")), c.pb[0] ? QString::fromLatin1(c.pb) : QStringLiteral("TL"));
        }
    }
}

TEST_F(StockViewTest, CardAndAccountColumns)
{
    exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, cinskod) values (:s, 'KZK', 'TRIKO')"),
         {{QStringLiteral("s"), kStok}});
    // The despatch names its account as M0042, while the card holds kebir 120 and kartno 0042; the
    // view has to join the two forms to find country, city and region.
    exec(u8("insert into om_kr_mskart (kebir, kartno, unvan, ulke, il, bolge) values ('120', '0042', 'Moda Ltd', 'Türkiye', 'İzmir', 'Ege')"));
    // The first line leaves model and warehouse out and the second sets both, so one document
    // shows the fallback and the override.
    belge(QStringLiteral("sss_hr_bassevk"), QStringLiteral("sss_hr_detsevk"), 7,
          {{QStringLiteral("depokod"), QStringLiteral("A")}, {QStringLiteral("carino"), QStringLiteral("M0042")},
           {QStringLiteral("magaza_kod"), QStringLiteral("003")}, {QStringLiteral("musteritemsilci"), u8("Ayşe Kaya")}},
          {{{QStringLiteral("stokkod"), kStok}, {QStringLiteral("miktar"), 1}},
           {{QStringLiteral("stokkod"), kStok}, {QStringLiteral("modelkod"), QStringLiteral("OZEL")},
            {QStringLiteral("depokod"), QStringLiteral("B")}, {QStringLiteral("miktar"), 1}}});
    // The sort puts the line in warehouse A, the one that falls back, before the line in B.
    SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
        "select modelkod, cinskod, ulke, il, bolge, magaza_kod, musteritemsilci, depokod from sss_v_stokekstre"
        " where hareketno = 7 order by depokod"));
    q.exec();
    ASSERT_TRUE(q.next());
    // the card's model when the line has none; the header's warehouse when the line has none
    EXPECT_EQ(q.str(QStringLiteral("modelkod")), QStringLiteral("KZK"));
    EXPECT_EQ(q.str(QStringLiteral("cinskod")), QStringLiteral("TRIKO"));
    EXPECT_EQ(q.str(QStringLiteral("ulke")), u8("Türkiye"));
    EXPECT_EQ(q.str(QStringLiteral("il")), u8("İzmir"));
    EXPECT_EQ(q.str(QStringLiteral("bolge")), QStringLiteral("Ege"));
    // Store and representative come from the document's own header, unlike the three address
    // columns above.
    EXPECT_EQ(q.str(QStringLiteral("magaza_kod")), QStringLiteral("003"));
    EXPECT_EQ(q.str(QStringLiteral("musteritemsilci")), u8("Ayşe Kaya"));
    EXPECT_EQ(q.str(QStringLiteral("depokod")), QStringLiteral("A"));
    ASSERT_TRUE(q.next());
    // The card still says KZK; the line's own model has to win.
    EXPECT_EQ(q.str(QStringLiteral("modelkod")), QStringLiteral("OZEL"));
    EXPECT_EQ(q.str(QStringLiteral("depokod")), QStringLiteral("B"));
}

TEST_F(StockViewTest, RetailRowsCarryTheCustomerCode)
{
    // The card number is stored bare, while documents carry it with a leading P: 000123 here,
    // P000123 there.
    exec(u8("insert into om_kr_musteri (kartno, unvan, il, ulke) values ('000123', 'Elif Demir', 'Bursa', 'Türkiye')"));
    // In a retail header carino holds the customer's name and the code sits in fb_musterikartno.
    // The view has to report the code as carino.
    const Satir musteri{{QStringLiteral("depokod"), QStringLiteral("M1")}, {QStringLiteral("carino"), QStringLiteral("Elif Demir")},
                        {QStringLiteral("fb_musterikartno"), QStringLiteral("P000123")}, {QStringLiteral("plasiyerid"), QStringLiteral("PL1")},
                        {QStringLiteral("kasiyerid"), QStringLiteral("KS1")}};
    // No payment type is given here, and the expected price is bcode, 100.
    belge(QStringLiteral("sss_hr_basperakende"), QStringLiteral("sss_hr_detperakende"), 11, musteri,
          {{{QStringLiteral("stokkod"), kStok}, {QStringLiteral("miktar"), 1}, {QStringLiteral("bcode"), 100},
            {QStringLiteral("bcode2"), 120}, {QStringLiteral("parabirimi"), QStringLiteral("TL")}}});
    // an exchange: goods given on its own lines, goods taken back as a return with its id
    Satir degisim = musteri;
    degisim.insert(QStringLiteral("id"), QStringLiteral("{D-12}"));
    // With payment type 1 the same two prices must yield bcode2, so the exchange is expected at
    // 120.
    degisim.insert(QStringLiteral("odemeturu"), 1);
    belge(QStringLiteral("sss_hr_basperakendedegisim"), QStringLiteral("sss_hr_detperakendedegisim"), 12, degisim,
          {{{QStringLiteral("stokkod"), kStok}, {QStringLiteral("miktar"), 1}, {QStringLiteral("bcode"), 100},
            {QStringLiteral("bcode2"), 120}, {QStringLiteral("parabirimi"), QStringLiteral("TL")}}});
    // The return has no card number or staff of its own, but it shares its id with the exchange.
    // Its row is still expected to show P000123 and the customer's city.
    belge(QStringLiteral("sss_hr_basperakendeiade"), QStringLiteral("sss_hr_detperakendeiade"), 12,
          {{QStringLiteral("id"), QStringLiteral("{D-12}")}, {QStringLiteral("depokod"), QStringLiteral("M1")},
           {QStringLiteral("carino"), QStringLiteral("Elif Demir")}},
          {{{QStringLiteral("stokkod"), QStringLiteral("KZK-01-L")}, {QStringLiteral("miktar"), 1}, {QStringLiteral("sirano"), 21}}});

    SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
        "select tabloadi, carino, il, plasiyer, kasiyer, birimfiyat, cikantutarytl from sss_v_stokekstre order by tabloadi"));
    q.exec();
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                    .arg(q.str(QStringLiteral("tabloadi")), q.str(QStringLiteral("carino")), q.str(QStringLiteral("il")),
                         q.str(QStringLiteral("plasiyer")), q.str(QStringLiteral("kasiyer")))
                    .arg(q.value(5).toDouble())
                    .arg(q.value(6).toDouble());
    // The run of three spaces in the PI row is two empty staff columns between their separators.
    // Its last value is 0 because returned goods enter stock and have no exit amount.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("PD P000123 Bursa PL1 KS1 120 120"),
                                 QStringLiteral("PI P000123 Bursa   0 0"),
                                 QStringLiteral("PR P000123 Bursa PL1 KS1 100 100")}));
}

TEST_F(StockViewTest, AccountChangeThroughTheViewReachesOneDocument)
{
    // Two lines per despatch show that the change reaches each row of the document; despatch 8,
    // with the same account, shows that it goes no further.
    for (qint64 no : {7, 8})
        belge(QStringLiteral("sss_hr_bassevk"), QStringLiteral("sss_hr_detsevk"), no,
              {{QStringLiteral("depokod"), QStringLiteral("A")}, {QStringLiteral("carino"), QStringLiteral("M0001")}},
              {{{QStringLiteral("stokkod"), kStok}, {QStringLiteral("miktar"), 1}},
               {{QStringLiteral("stokkod"), kStok}, {QStringLiteral("miktar"), 2}}});
    // a goods receipt with the same number is another document
    belge(QStringLiteral("sss_hr_basmalgiris"), QStringLiteral("sss_hr_detmalgiris"), 7,
          {{QStringLiteral("depokod"), QStringLiteral("A")}, {QStringLiteral("carino"), QStringLiteral("S0001")}},
          {{{QStringLiteral("stokkod"), kStok}, {QStringLiteral("miktar"), 1}}});

    // The change runs on the write connection inside a transaction, and the check below reads
    // through DbBaglanti afterwards.
    dm.writeTransaction([&] {
        // Numbers repeat between kinds, so hareketno alone would also match goods receipt 7;
        // tabloadi completes the key.
        dm.DbWrite.exec(QStringLiteral("update sss_v_stokekstre set carino = :c where hareketno = :h and tabloadi = 'SV'"),
                        {{QStringLiteral("c"), QStringLiteral("M0099")}, {QStringLiteral("h"), 7}});
    });
    SqlQuery q = dm.DbBaglanti.query(
        QStringLiteral("select tabloadi, hareketno, carino from sss_v_stokekstre order by tabloadi, hareketno"));
    q.exec();
    QStringList rows;
    while (q.next())
        rows << q.str(QStringLiteral("tabloadi")) + u' ' + q.str(QStringLiteral("hareketno")) + u' ' +
                    q.str(QStringLiteral("carino"));
    // Both rows of despatch 7 change together, while MG 7 and SV 8 keep their accounts.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("MG 7 S0001"), QStringLiteral("SV 7 M0099"), QStringLiteral("SV 7 M0099"),
                                 QStringLiteral("SV 8 M0001"), QStringLiteral("SV 8 M0001")}));

    // transfers have no account: the change is refused, not dropped
    belge(QStringLiteral("sss_hr_basnakil"), QStringLiteral("sss_hr_detnakil"), 9,
          {{QStringLiteral("geldigidepokod"), QStringLiteral("A")}, {QStringLiteral("gittigidepokod"), QStringLiteral("B")}},
          {{{QStringLiteral("stokkod"), kStok}, {QStringLiteral("miktar"), 1}}});
    // The error has to leave writeTransaction, so that a caller learns that nothing was changed.
    EXPECT_THROW(dm.writeTransaction([&] {
        dm.DbWrite.exec(QStringLiteral("update sss_v_stokekstre set carino = 'M0099' where hareketno = 9 and tabloadi = 'NG'"));
    }),
                 DbError);
}

TEST(StockKinds, ListsAndGroups)
{
    // The order is checked along with the content. DMG is a kind the view can return but is not
    // among these codes.
    EXPECT_EQ(stokHareketSecimKodlari().join(u','), QStringLiteral("UMG,MG,AI,SV,SI,SR,NG,NC,NFG,NFC,SFG,SFC,PR,PD,PI"));
    // Passing true drops three of the 15 codes.
    EXPECT_EQ(stokHareketSecimKodlari(true).size(), 12);
    // The code is given in lower case, so the lookup must ignore case.
    EXPECT_EQ(stokHareketTuru(QStringLiteral("nfg"))->baslik, u8("Nakil Giriş Fiyatlı"));
    EXPECT_EQ(stokHareketTuru(QStringLiteral("XX")), nullptr);
    // The condition starts with a space and has its own brackets, so it can be joined to other
    // conditions without changing how they group.
    EXPECT_EQ(stokGrupKosulu(StokGrup::Satislar, QStringLiteral("s.TabloAdi")), QStringLiteral(" (s.TabloAdi in ('SV','SI'))"));
    // The column goes into the statement as text and cannot be bound, so anything that is not a
    // plain column name is refused with an Error.
    EXPECT_THROW(stokGrupKosulu(StokGrup::Satislar, QStringLiteral("x) or (1=1")), Error);
}
