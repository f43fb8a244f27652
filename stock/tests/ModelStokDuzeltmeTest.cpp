// Card corrections: the write-back of a model to its stock cards, the barcode refusal, the
// delete guard's prefix match and the model cascade, and the sheet listing.
#include "platform/Dialogs.h"
#include "platform/testing/Workbooks.h"
#include "stock/ModelStokDuzeltmeService.h"
#include "stock/ModelStokDuzeltmeleri.h"
#include "stock/tests/StockFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace talvo;
using namespace talvo::testing;

namespace {

// The seeded codes overlap by prefix: M begins M2X, and AB1 begins AB12. A match that is too wide
// or too narrow therefore changes the counts the tests expect.
class ModelStokDuzeltmeTest : public StockTest {
protected:
    void SetUp() override
    {
        StockTest::SetUp();
        depo("D1");
        // Each model's name is built from its code, so M starts out as "M Model" until the first
        // test renames it.
        for (const char* m : {"M", "M2X", "AB"})
            exec(QStringLiteral("insert into sss_kr_modelkart (modelkod, unvan, cinskod, aktif) values (:m, :u, 'T', 1)"),
                 {{QStringLiteral("m"), u8(m)}, {QStringLiteral("u"), u8(m) + QStringLiteral(" Model")}});
        // M-01 has an empty alternative barcode while M-02 has A-112; the sheet test depends on
        // that difference.
        kart("M-01", "M", "KIRMIZI", "S", "111", "");
        kart("M-02", "M", "KIRMIZI", "M", "112", "A-112");
        kart("M2X-01", "M2X", "MAVI", "S", "211", "");
        kart("AB1", "AB", "SIYAH", "S", "311", "");
        kart("AB12", "AB", "SIYAH", "M", "312", "");
        // K9 holds barcode 999, the one the first test tries to give to AB1. No movement names it,
        // so it is also the card the delete test can remove.
        kart("K9", "AB", "BEYAZ", "L", "999", "");
        // The station row and the first price row hang on M-01 and must go when model M is
        // deleted. The price row of M2X-01 must outlive that delete.
        exec(QStringLiteral("insert into sss_kr_stokistasyon (stokkod, istasyonkod, sirano) values ('M-01', 'KESIM', 1)"));
        exec(QStringLiteral("insert into sss_pr_detfiyatliste (listeno, kod, stokkod, tl1) values (1, 'M-01', 'M-01', 10)"));
        exec(QStringLiteral("insert into sss_pr_detfiyatliste (listeno, kod, stokkod, tl1) values (1, 'M2X-01', 'M2X-01', 10)"));
        // The one movement here names AB12, so AB1 can be held back from deletion only through the
        // prefix match.
        giris(1, "D1", "AB12", 3);
    }
    // Colour and size land in nitelikveri1 and nitelikveri2. The name is the code plus " kart",
    // which the tests later read back to show that a card's name was left alone.
    void kart(const char* s, const char* m, const char* renk, const char* beden, const char* barkod, const char* alt)
    {
        exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, unvan, cinskod, nitelikveri1, nitelikveri2, "
                            "barkod, alternatifbarkod, aktif) values (:s, :m, :u, 'T', :r, :b, :k, :a, 1)"),
             {{QStringLiteral("s"), u8(s)}, {QStringLiteral("m"), u8(m)}, {QStringLiteral("u"), u8(s) + QStringLiteral(" kart")},
              {QStringLiteral("r"), u8(renk)}, {QStringLiteral("b"), u8(beden)}, {QStringLiteral("k"), u8(barkod)},
              {QStringLiteral("a"), u8(alt)}});
    }
    // A receipt line of stock code `stok` itself (the fixture's giris names model-01 codes).
    void giris(int no, const char* depo, const char* stok, double m)
    {
        // This giris hides the base fixture's method of the same name, so plain calls from this
        // class and its tests land here.
        exec(QStringLiteral("insert into sss_hr_basmalgiris (hareketno, depokod, tarih, silindi) values (:n, :d, current_date, 0)"),
             {{QStringLiteral("n"), no}, {QStringLiteral("d"), u8(depo)}});
        // The model code is fixed to 'AB', so the helper fits cards of that model only.
        exec(QStringLiteral("insert into sss_hr_detmalgiris (hareketno, sirano, modelkod, stokkod, miktar) values (:n, 1, 'AB', :s, :q)"),
             {{QStringLiteral("n"), no}, {QStringLiteral("s"), u8(stok)}, {QStringLiteral("q"), m}});
    }
    // Ticks the row of one code in the Onay column and returns its index, which callers use to
    // edit the same row before duzenle or sil.
    int isaretle(MemTable& mt, const QString& kod)
    {
        const int r = mt.locate(QStringLiteral("Kod"), kod);
        EXPECT_GE(r, 0) << kod.toStdString();
        // EXPECT does not stop the test, so a code that was not found must be kept away from
        // setValue here.
        if (r >= 0)
            mt.setValue(r, QStringLiteral("Onay"), true);
        return r;
    }
};

// Lists, edits and ticks a model, writes it back, then reads the tables to see which values went
// down to the cards: theme and active flag do, the name does not.
TEST_F(ModelStokDuzeltmeTest, AModelsValuesReachItsStockCardsAndBarcodesStayUnique)
{
    ModelStokDuzeltmeService s(*dm);
    MemTable mt;
    // The first argument selects the kind of row: false lists models, true lists stock cards. One
    // row comes back although M2X also starts with M, so the model filter is not a prefix match.
    s.listele(false, {}, QStringLiteral("M"), {}, mt);
    ASSERT_EQ(mt.rowCount(), 1);
    EXPECT_EQ(mt.value(0, QStringLiteral("BarkodNo")).toString(), QStringLiteral(" ")) << "model rows carry no barcode";
    mt.setValue(0, QStringLiteral("Tema"), QStringLiteral("KIŞ"));
    mt.setValue(0, QStringLiteral("Aktif"), false);
    mt.setValue(0, QStringLiteral("Unvan"), QStringLiteral("Yeni Ad"));
    isaretle(mt, QStringLiteral("M"));
    s.duzenle(false, mt);
    // M has two cards, M-01 and M-02, so a count of 2 means both took the new theme and the
    // inactive flag.
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from sss_kr_stokkart where modelkod = 'M' and tema = 'KIŞ' and aktif = 0")), 2);
    EXPECT_EQ(deger(QStringLiteral("select unvan from sss_kr_stokkart where stokkod = 'M-01'")).toString(), QStringLiteral("M-01 kart"));
    EXPECT_EQ(deger(QStringLiteral("select unvan from sss_kr_modelkart where modelkod = 'M'")).toString(), QStringLiteral("Yeni Ad"));

    // a stock card given the barcode card K9 carries: refused naming K9, nothing written
    s.listele(true, {}, QStringLiteral("AB"), {}, mt);
    const int r = isaretle(mt, QStringLiteral("AB1"));
    // The name is changed together with the barcode so that a partial write would show: the card
    // must still be called "AB1 kart" after the refusal.
    mt.setValue(r, QStringLiteral("Unvan"), QStringLiteral("Değişti"));
    mt.setValue(r, QStringLiteral("BarkodNo"), QStringLiteral("999"));
    try {
        s.duzenle(true, mt);
        // Reached only when duzenle did not throw, which would mean the duplicate barcode was
        // accepted.
        ADD_FAILURE() << "written";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("K9"))) << e.message().toStdString();
    }
    EXPECT_EQ(deger(QStringLiteral("select unvan from sss_kr_stokkart where stokkod = 'AB1'")).toString(), QStringLiteral("AB1 kart"));
}

// Covers both delete modes: single cards, where a moved card is skipped, and a whole model, where
// the rows depending on it go too.
TEST_F(ModelStokDuzeltmeTest, DeletesOnlyCardsNoMovementNamesAndCascades)
{
    ModelStokDuzeltmeService s(*dm);
    EXPECT_TRUE(s.IslemVarMi(QStringLiteral("AB1"))) << "AB12 moved: the prefix counts";
    MemTable mt;
    s.listele(true, {}, QStringLiteral("AB"), {}, mt);
    isaretle(mt, QStringLiteral("AB1"));
    isaretle(mt, QStringLiteral("K9"));
    // Two rows are ticked and one is deleted. The blocked card lowers the returned count instead
    // of raising an error that would stop the other delete.
    EXPECT_EQ(s.sil(true, mt), 1);
    EXPECT_GE(mt.locate(QStringLiteral("Kod"), QStringLiteral("AB1")), 0) << "kept, still ticked";
    EXPECT_LT(mt.locate(QStringLiteral("Kod"), QStringLiteral("K9")), 0);
    // One of the two codes is left in the table: AB1, which the sheet of rows above still lists as
    // well.
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from sss_kr_stokkart where stokkod in ('AB1', 'K9')")), 1);

    s.listele(false, {}, QStringLiteral("M"), {}, mt);
    isaretle(mt, QStringLiteral("M"));
    // The result counts models, not cards: M takes two stock cards with it and the answer is still
    // 1.
    EXPECT_EQ(s.sil(false, mt), 1);
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from sss_kr_stokkart where modelkod = 'M'")), 0);
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from sss_kr_stokistasyon where stokkod = 'M-01'")), 0);
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from sss_pr_detfiyatliste where kod = 'M-01'")), 0);
    // M2X shares its first letter with M but is a model of its own, so its card and its price row
    // have to survive the cascade.
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from sss_kr_stokkart where modelkod = 'M2X'")), 1);
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from sss_pr_detfiyatliste where kod = 'M2X-01'")), 1);
}

// Drives the form itself: choosing the sheet option, picking a file, answering the row question,
// then reading the filled table.
TEST_F(ModelStokDuzeltmeTest, TheSheetListsItsStockCardsTicked)
{
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("duzelt.xlsx"));
    // The first row holds headings. Four data rows follow, and the last names model YOK, which has
    // no card.
    writeXlsx(yol, {{QStringLiteral("No"), QStringLiteral("Model"), QStringLiteral("Renk"), QStringLiteral("Beden"), QStringLiteral("Alt")},
                    {QStringLiteral("1"), QStringLiteral("M"), QStringLiteral("KIRMIZI"), QStringLiteral("S"), QStringLiteral("X-1")},
                    {QStringLiteral("2"), QStringLiteral("M"), QStringLiteral("KIRMIZI"), QStringLiteral("M"), QStringLiteral("X-2")},
                    {QStringLiteral("3"), QStringLiteral("M2X"), QStringLiteral("MAVI"), QStringLiteral("S"), QString()},
                    {QStringLiteral("4"), QStringLiteral("YOK"), QStringLiteral("MAVI"), QStringLiteral("S"), QString()}});
    TFModelStokDuzeltmeleri f;
    f.show();
    f.rbExcel->click();
    EXPECT_EQ(f.cbSecenek->currentIndex(), 1) << "a sheet lists stock cards";
    // Stands in for the file dialog. The hook is static and captures the local path by reference.
    TFModelStokDuzeltmeleri::dosyaSec = [&] { return yol; };
    DialogScript script;
    script.answerText(QStringLiteral("kelime"));   // not a number: rows 2 to 10
    f.EdtExcel->actions().last()->trigger();
    // Cleared before the test ends, since a later call would otherwise reach a path that no longer
    // exists.
    TFModelStokDuzeltmeleri::dosyaSec = nullptr;
    // Four data rows give three listed cards, because YOK matches none.
    ASSERT_EQ(f.mt.rowCount(), 3);
    EXPECT_TRUE(f.mt.value(0, QStringLiteral("Onay")).toBool());
    // M-01 has no alternative barcode, so X-1 from the sheet fills the column; M-02 has A-112, so
    // the sheet's X-2 is not used.
    EXPECT_EQ(f.mt.value(0, QStringLiteral("DigerBarkod")).toString(), QStringLiteral("X-1"));
    EXPECT_EQ(f.mt.value(1, QStringLiteral("DigerBarkod")).toString(), QStringLiteral("A-112")) << "the card's own first";
}

} // namespace
