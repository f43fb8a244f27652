// The account summary by origin, the opening-balance corrections and the hub's workbook and
// ledger-row delete.
#include "accounts/CariOzetService.h"
#include "accounts/DevirDuzeltmeService.h"
#include "accounts/DevirDuzeltmeleri.h"
#include "accounts/OzelCariCiktiService.h"
#include "accounts/OzelCariService.h"
#include "core/tests/DmFixture.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"
#include "platform/SheetReader.h"

#include <QDate>
#include <QPushButton>
#include <QTemporaryDir>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Writes ledger rows straight into the movement and matching tables, runs a service or form on
// them and compares the stored columns or the produced table and workbook. The tests share the
// helpers for inserting a movement, inserting a matching and reading one column back. SetUp opens
// the period 2026 with no rights filter, and a test that needs a filter sets it itself. Several
// tests put the same movement number under two accounts, because a row is identified by account
// and number together.
class CariOzetDevirTest : public DmTest {
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        // A fatal failure in the base SetUp leaves only that function, so without this check the
        // lines below would run on a fixture that is not ready.
        if (HasFatalFailure())
            return;
        // An empty filter lets the lists show every account; the delete test later sets one and
        // sees its rows shrink. The period matters to the corrections, which pick out rows
        // described as "2026 DEVRİ".
        dm.CariYetkim.clear();
        dm.glbFirmadonem = QStringLiteral("2026");
    }
    // One ledger row in short form. The amounts are in dollars and the lira columns are derived
    // from them; an empty vade stands for a row without a due date.
    struct Satir {
        const char* cari;
        qint64 no;
        const char* origin;
        const char* drm;
        QDate tarih;
        QDate vade;
        double dborcUsd, dalacakUsd;
        int silindi;
    };
    // The lira amounts are the dollar amounts times 30, so 50 USD is stored as 1500. The same
    // value goes into borc and dborc_tl whatever pb says, so tests that look at another currency
    // start from zero amounts. A missing due date is bound as a null of date type, which keeps the
    // parameter typed.
    void hareket(const Satir& s, const QString& aciklama = QStringLiteral("HAREKET"), const char* pb = "TL")
    {
        exec(QStringLiteral("insert into om_hr_carihareket (hareketno, carino, tarih, drm, aciklama, origintablo, vade, "
                            "parabirimi, borc, alacak, dborc_tl, dalacak_tl, dborc_usd, dalacak_usd, kur1, kur2, kur3, "
                            "silindi) values (:n, :c, :t, :d, :ac, :o, :v, :pb, :b, :a, :b, :a, :bu, :au, 30, 35, 40, :s)"),
             {{QStringLiteral("n"), s.no}, {QStringLiteral("c"), QString::fromLatin1(s.cari)},
              {QStringLiteral("t"), s.tarih}, {QStringLiteral("d"), QString::fromLatin1(s.drm)},
              {QStringLiteral("ac"), aciklama}, {QStringLiteral("o"), QString::fromLatin1(s.origin)},
              {QStringLiteral("v"), s.vade.isValid() ? QVariant(s.vade) : QVariant(QMetaType(QMetaType::QDate))},
              {QStringLiteral("pb"), QString::fromLatin1(pb)}, {QStringLiteral("b"), s.dborcUsd * 30},
              {QStringLiteral("a"), s.dalacakUsd * 30}, {QStringLiteral("bu"), s.dborcUsd},
              {QStringLiteral("au"), s.dalacakUsd}, {QStringLiteral("s"), s.silindi}});
    }
    // Links a debit row to a credit row of the same account for an amount. The movements
    // themselves need not exist: some tests pass numbers that have no ledger row.
    void eslesme(const char* cari, qint64 borcNo, qint64 alacakNo, double tutar)
    {
        exec(QStringLiteral("insert into om_hr_detcarihareket (carino, borchareketno, alacakhareketno, tutar) "
                            "values (:c, :b, :a, :t)"),
             {{QStringLiteral("c"), QString::fromLatin1(cari)}, {QStringLiteral("b"), borcNo},
              {QStringLiteral("a"), alacakNo}, {QStringLiteral("t"), tutar}});
    }
    // The column name is put into the SQL text because a bind parameter can stand for a value but
    // not for a name. Account and number are both in the condition, since the number alone may
    // match two rows.
    QVariant kolon(const char* cari, qint64 no, const QString& kolon)
    {
        return deger(QStringLiteral("select %1 from om_hr_carihareket where carino = :c and hareketno = :n").arg(kolon),
                     {{QStringLiteral("c"), QString::fromLatin1(cari)}, {QStringLiteral("n"), no}});
    }
};

// Rows in states 1 and 2 count, while state 3, deleted rows and other accounts stay out. Each
// excluded row carries 999, so one that slips in changes the Sevk total of 100 visibly.
TEST_F(CariOzetDevirTest, TheSummaryGroupsValidRowsByOriginWithTheMeanDueDate)
{
    const QDate t(2024, 1, 10);
    hareket({"M001", 1, "KASATAHSIL", "1", t, QDate(2024, 1, 31), 0, 50, 0});
    hareket({"M001", 2, "KASATAHSIL", "2", t, QDate(2024, 3, 1), 0, 25, 0});
    hareket({"M001", 3, "Sevk", "1", t, {}, 100, 0, 0});
    hareket({"M001", 4, "CEKALIM", "2", t, QDate(2024, 2, 5), 0, 10, 0});
    hareket({"M001", 5, "Sevk", "3", t, {}, 999, 0, 0});   // state 3
    hareket({"M001", 6, "Sevk", "1", t, {}, 999, 0, 1});   // deleted
    hareket({"M002", 7, "Sevk", "1", t, {}, 999, 0, 0});   // another account
    MemTable mt;
    CariOzetService(dm).ozet(QStringLiteral("M001"), QStringLiteral("USD"), mt);
    ASSERT_EQ(mt.rowCount(), 3);
    // Sorting by origin makes the row numbers below independent of the order in which the query
    // returns its groups.
    mt.sort(QStringLiteral("Unvan"));
    // Puts a whole row into one string, so a single comparison covers the name, date and amounts.
    const auto satir = [&](int r) {
        return QStringLiteral("%1|%2|%3|%4|%5")
            .arg(mt.value(r, QStringLiteral("Unvan")).toString(), mt.value(r, QStringLiteral("Vade")).toString())
            .arg(mt.value(r, QStringLiteral("Borc")).toDouble())
            .arg(mt.value(r, QStringLiteral("Alacak")).toDouble())
            .arg(mt.value(r, QStringLiteral("Bakiye")).toDouble());
    };
    EXPECT_EQ(satir(0), QStringLiteral("CEKALIM|5.2.2024|0|10|-10"));
    // The due dates 31 January and 1 March 2024 lie 30 days apart, as February has 29 days, so the
    // middle is 15 February. The mean is not weighted: with 50 and 25 as weights it would be 10
    // February. The credits add up to 75.
    EXPECT_EQ(satir(1), QStringLiteral("KASATAHSIL|15.2.2024|0|75|-75"));
    // With no due date in the group the mean stays empty, hence the two bars next to each other.
    EXPECT_EQ(satir(2), QStringLiteral("Sevk||100|0|100"));
    EXPECT_THROW(CariOzetService(dm).ozet(QStringLiteral("M001"), QStringLiteral("JPY"), mt), Error);

    // Inserted last but dated five days before the other two KASATAHSIL rows, so it comes first
    // only if the detail is sorted by date and not by number.
    hareket({"M001", 8, "KASATAHSIL", "1", QDate(2024, 1, 5), {}, 0, 5, 0});
    MemTable detay;
    CariOzetService(dm).detay(QStringLiteral("M001"), QStringLiteral("KASATAHSIL"), detay);
    ASSERT_EQ(detay.rowCount(), 3);
    EXPECT_EQ(detay.value(0, QStringLiteral("HareketNo")).toLongLong(), 8) << "in date order";
}

// A save takes the ticked rows, turns the amount into lira at the row's own rate and from there
// into the other currencies. One bad rate refuses the whole save.
TEST_F(CariOzetDevirTest, SavingACorrectionConvertsBothSidesAndKeepsOneMatchingRow)
{
    // Ledger 120 with card 001 is the account M001, which is how the list finds the name MODA.
    exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan) values ('120', '001', 'MODA')"));
    const QDate t(2026, 1, 1);
    hareket({"M001", 10, "SERBEST", "1", t, {}, 0, 0, 0}, QStringLiteral("2026 DEVRİ"), "EUR");
    hareket({"M001", 11, "SERBEST", "1", t, {}, 0, 0, 0}, QStringLiteral("2026 DEVRİ"), "USD");
    hareket({"M001", 12, "SERBEST", "1", t, {}, 0, 0, 0}, QStringLiteral("2026 DEVRİ"), "TL");
    hareket({"M001", 13, "SERBEST", "1", t, {}, 0, 0, 0}, QStringLiteral("2025 DEVRİ"), "TL");
    // Two matchings on one credit row, so that the save has something to reduce to a single one.
    eslesme("M001", 55, 10, 100);
    eslesme("M001", 56, 10, 200);
    DevirDuzeltmeService s(dm);
    MemTable mt;
    s.oku({}, {}, mt);
    ASSERT_EQ(mt.rowCount(), 3) << "only the open period's carry-over rows";
    EXPECT_EQ(mt.value(0, QStringLiteral("CariUnvan")).toString(), QStringLiteral("MODA"));
    EXPECT_EQ(s.kaydet(mt), 0) << "nothing ticked, nothing written";

    // The rows are found by movement number, so the edits do not depend on the list order.
    const int eur = mt.locate(QStringLiteral("HareketNo"), 10);
    const int usd = mt.locate(QStringLiteral("HareketNo"), 11);
    const int tl = mt.locate(QStringLiteral("HareketNo"), 12);
    const auto ayarla = [&](int r, double borc, double alacak, double u, double e, double g) {
        mt.setValue(r, QStringLiteral("Onay"), true);
        mt.setValue(r, QStringLiteral("Borc"), borc);
        mt.setValue(r, QStringLiteral("Alacak"), alacak);
        mt.setValue(r, QStringLiteral("KurUsd"), u);
        mt.setValue(r, QStringLiteral("KurEur"), e);
        mt.setValue(r, QStringLiteral("KurGbp"), g);
    };
    // 500 EUR at 36 is 18000 TL; divided by 32 that is 562.5 USD, and by 41 it is 439.0244 GBP.
    ayarla(eur, 0, 500, 32, 36, 41);
    // A negative debit keeps its side and its sign: -100 USD at 30 gives -3000 in dborc_tl, not a
    // credit.
    ayarla(usd, -100, 0, 30, 32.5, 38);
    // The lira row must have a GBP rate too, because its amount is divided by it for the pound
    // column.
    ayarla(tl, 1000, 0, 30, 32.5, 0);
    EXPECT_THROW(s.kaydet(mt), Error) << "a TL row with a GBP rate of 0";
    // The EUR row was valid and ticked as well, yet it is still zero after the refusal.
    EXPECT_DOUBLE_EQ(kolon("M001", 10, QStringLiteral("dalacak_eur")).toDouble(), 0) << "nothing written";

    mt.setValue(tl, QStringLiteral("Onay"), false);
    EXPECT_EQ(s.kaydet(mt), 2);
    EXPECT_DOUBLE_EQ(kolon("M001", 10, QStringLiteral("dalacak_eur")).toDouble(), 500);
    EXPECT_DOUBLE_EQ(kolon("M001", 10, QStringLiteral("dalacak_tl")).toDouble(), 18000);
    EXPECT_DOUBLE_EQ(kolon("M001", 10, QStringLiteral("dalacak_usd")).toDouble(), 562.5);
    EXPECT_NEAR(kolon("M001", 10, QStringLiteral("dalacak_gbp")).toDouble(), 439.0244, 1e-4);
    EXPECT_DOUBLE_EQ(kolon("M001", 10, QStringLiteral("dborc_tl")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(kolon("M001", 10, QStringLiteral("kur3")).toDouble(), 41);
    EXPECT_DOUBLE_EQ(kolon("M001", 11, QStringLiteral("dborc_tl")).toDouble(), -3000);
    // The old matchings of 100 and 200 have given way to one for the full 500, with 0 as its debit
    // number.
    EXPECT_EQ(deger(QStringLiteral("select count(*) from om_hr_detcarihareket where alacakhareketno = 10")).toInt(), 1);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("select max(tutar) from om_hr_detcarihareket where alacakhareketno = 10")).toDouble(),
                     500);
    EXPECT_EQ(deger(QStringLiteral("select max(borchareketno) from om_hr_detcarihareket where alacakhareketno = 10")).toInt(),
              0);
}

TEST_F(CariOzetDevirTest, DeletingMarksTheRowsAndTheListFollowsTheRights)
{
    const QDate t(2026, 1, 1);
    for (const char* k : {"001", "002"})
        exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan) values ('120', :k, 'X')"),
             {{QStringLiteral("k"), QString::fromLatin1(k)}});
    hareket({"M001", 20, "SERBEST", "1", t, {}, 10, 0, 0}, QStringLiteral("2026 DEVRİ"));
    // Same number as the row above under another account; it must survive the delete.
    hareket({"M002", 20, "SERBEST", "1", t, {}, 10, 0, 0}, QStringLiteral("2026 DEVRİ"));
    eslesme("M001", 20, 30, 300);
    // The form is constructed without a data module, so the global pointer has to be set before
    // it.
    Dm = &dm;
    DialogScript script;
    {
        TFDevirDuzeltmeleri f;
        f.show();
        ASSERT_EQ(f.mt.rowCount(), 2);
        f.BtnSil->click();
        EXPECT_EQ(script.lastShown(), QStringLiteral("İşaretli kayıt yok; hiçbir şey değiştirilmedi."));
        f.mt.setValue(f.mt.locate(QStringLiteral("CariNo"), QStringLiteral("M001")), QStringLiteral("Onay"), true);
        f.BtnSil->click();
        EXPECT_EQ(script.lastShown(), QStringLiteral("Silme Tamalandı!"));
        EXPECT_EQ(f.mt.rowCount(), 1) << "reloaded without it";
    }
    // The ledger row stays in the table, marked with the user and the day, whereas its matching
    // row is removed outright.
    EXPECT_EQ(kolon("M001", 20, QStringLiteral("silindi")).toInt(), 1);
    EXPECT_EQ(kolon("M001", 20, QStringLiteral("deluser")).toString(), QStringLiteral("ayse"));
    EXPECT_EQ(kolon("M001", 20, QStringLiteral("deldate")).toDate(), QDate::currentDate());
    EXPECT_EQ(kolon("M002", 20, QStringLiteral("silindi")).toInt(), 0) << "same number, other account";
    EXPECT_EQ(deger(QStringLiteral("select count(*) from om_hr_detcarihareket")).toInt(), 0);

    // Now each account has one row that is not deleted, so a single result can come only from the
    // filter.
    hareket({"M001", 21, "SERBEST", "1", t, {}, 10, 0, 0}, QStringLiteral("2026 DEVRİ"));
    dm.CariYetkim = QStringLiteral("(kartno = 'M001')");
    MemTable mt;
    DevirDuzeltmeService(dm).oku({}, {}, mt);
    ASSERT_EQ(mt.rowCount(), 1);
    EXPECT_EQ(mt.value(0, QStringLiteral("CariNo")).toString(), QStringLiteral("M001"));
    Dm = nullptr;
}

TEST_F(CariOzetDevirTest, TheHubsWorkbookKeepsTheLoadOrderAndItsDeleteTouchesOneAccount)
{
    MemTable mt;
    OzelCariService::ekstreAlanlari(mt);
    QTemporaryDir d;
    const QString yol = d.path() + QStringLiteral("/OzelCariEkrani.xlsx");
    // With no movements the totals land on row 3, the first data row, and show 0.
    OzelCariCiktiService::excelYaz(mt, QStringLiteral("USD"), yol);
    auto bos = SheetReader::open(yol);
    EXPECT_EQ(bos->cell(0, 3), QStringLiteral("ÖZEL CARİ EKRANI"));
    EXPECT_EQ(bos->cell(3, 6), QStringLiteral("TOPLAMLAR :"));
    EXPECT_EQ(bos->cell(3, 7), QStringLiteral("0"));
    // stored as the grid sorted them (by date descending): RecId 3, 1, 2
    const auto satir = [&mt](int recId, const char* aciklama, const QDate& tarih, double borc, double alacak) {
        mt.appendRow(QVariantMap{{QStringLiteral("RecId"), recId}, {QStringLiteral("Aciklama"), QString::fromLatin1(aciklama)},
                                 {QStringLiteral("Tarih"), tarih}, {QStringLiteral("Kur"), 1.0},
                                 {QStringLiteral("DBorc"), borc}, {QStringLiteral("DAlacak"), alacak},
                                 {QStringLiteral("Bakiye"), borc - alacak}, {QStringLiteral("PB"), QStringLiteral("TL")}});
    };
    // The table order is C, A, B, while the sheet must come out in RecId order as A, B, C.
    satir(3, "C", QDate(2026, 3, 1), 0, 40);
    satir(1, "A", QDate(2026, 1, 1), 100, 0);
    satir(2, "B", QDate(2026, 2, 1), 0, 70);
    OzelCariCiktiService::excelYaz(mt, QStringLiteral("USD"), yol);
    auto s = SheetReader::open(yol);
    EXPECT_EQ(s->cell(3, 3) + s->cell(4, 3) + s->cell(5, 3), QStringLiteral("ABC"));
    // The rows themselves say TL; the sheet shows the currency passed to the call.
    EXPECT_EQ(s->cell(3, 6) + s->cell(4, 6) + s->cell(5, 6), QStringLiteral("USDUSDUSD"));
    EXPECT_EQ(s->cell(6, 6), QStringLiteral("TOPLAMLAR :"));
    // Three data rows from row 3 push the totals to row 6: debit 100, credit 40 + 70 = 110,
    // balance -10.
    EXPECT_EQ(s->cell(6, 7) + u'/' + s->cell(6, 8) + u'/' + s->cell(6, 9), QStringLiteral("100/110/-10"));

    const QDate t(2026, 1, 1);
    hareket({"S005", 700, "SERBEST", "1", t, {}, 10, 0, 0});
    hareket({"M009", 700, "SERBEST", "1", t, {}, 10, 0, 0});
    OzelCariCiktiService c(dm);
    EXPECT_TRUE(c.hareketSil(QStringLiteral("S005"), 700));
    EXPECT_EQ(kolon("S005", 700, QStringLiteral("silindi")).toInt(), 1);
    EXPECT_EQ(kolon("S005", 700, QStringLiteral("deluser")).toString(), QStringLiteral("ayse"));
    EXPECT_FALSE(kolon("S005", 700, QStringLiteral("deltime")).isNull());
    EXPECT_EQ(kolon("M009", 700, QStringLiteral("silindi")).toInt(), 0);
    EXPECT_THROW(c.hareketSil(QStringLiteral("S005"), 0), Error) << "the carry-over row";
}

} // namespace
