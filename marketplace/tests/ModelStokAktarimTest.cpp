// Card import from a workbook: the fixed columns from row 4, the row-count answers, a model
// once per code with its cards in reading order, and codes checked before anything is written.
#include "marketplace/ModelStokAktarim.h"
#include "marketplace/ModelStokAktarimService.h"
#include "marketplace/tests/PazarYeriOrtami.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/testing/Workbooks.h"

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvo;

namespace {

// Reads a small workbook through the import screen and checks what reaches the grid and then the
// database. SetUp writes the sheet and puts its path behind OpenDialog1, so a click on BtnExcel
// runs without a file dialog, and DialogScript supplies the last row to read. The rows collect in
// the form's table, where they can be corrected, and BtnKaydet stores them from there. The last
// test calls the service directly to stop a save half way.
QString s(const char* t)
{
    return QString::fromUtf8(t);
}

// A sheet row: model, stock code, name, colour, size, barcode, then the rest by column letter.
QStringList satir(const char* model, const char* stok, const char* unvan, const char* renk, const char* beden,
                  const char* barkod, const char* modelUnvan, const char* diger = "")
{
    // One place for each column from A to AA, counted from 0, so B is r[1] and AA is r[26].
    // Columns not filled below stay empty strings.
    QStringList r(27);
    r[1] = QString::fromUtf8(model);
    r[2] = QString::fromUtf8(stok);
    r[3] = QString::fromUtf8(unvan);
    r[4] = QString::fromUtf8(renk);
    r[5] = QString::fromUtf8(beden);
    r[6] = QString::fromUtf8(barkod);
    r[7] = QStringLiteral("Basic");          // H: special code 1
    r[12] = QStringLiteral("OKUNMAZ");       // M..Q are not read
    r[17] = QStringLiteral("600.01.001");    // R: sales account
    r[19] = QStringLiteral("153.01.001");    // T: purchase account
    r[21] = QString::fromUtf8(modelUnvan);   // V
    r[22] = QString::fromUtf8(diger);        // W: other barcode
    r[24] = QStringLiteral("Yaz");           // Y
    r[26] = QStringLiteral("Üst Giyim");     // AA
    return r;
}

class ModelStokAktarimTest : public pazaryeritest::PazarYeriOrtami {
protected:
    void SetUp() override
    {
        PazarYeriOrtami::SetUp();
        if (HasFatalFailure())
            return;
        // The order counts: the screen starts with GOMLEK, and a later test picks PANTOLON by
        // index 1.
        dm.SLCinsList_Kod = {QStringLiteral("GOMLEK"), QStringLiteral("PANTOLON")};
        dosya = dir.filePath(QStringLiteral("Liste.xlsx"));
        // Three heading rows, one of them empty, put the cards on rows 4 to 6. The two K1 cards
        // stand apart, with K2 between them, and give different model names, so the sorting in the
        // grid and the choice of name can both be seen.
        talvo::testing::writeXlsx(dosya, {{QStringLiteral("Başlık")}, {}, {QStringLiteral("Model"), QStringLiteral("Stok")},
                                          satir("K1", "K1-SYH-S", "Gömlek Siyah S", "SIYAH", "S", "8680001", "Keten Gömlek"),
                                          satir("K2", "K2-LAC-M", "Pantolon Lacivert M", "LACI", "M", "8680002", "Chino"),
                                          satir("K1", "K1-SYH-M", "Gömlek Siyah M", "SIYAH", "M", "", "Başka ad", "8680009")});
        // The path is read when the dialog is asked for, not here, so a test can switch to another
        // file by changing dosya.
        TFModelStokAktarim::OpenDialog1 = [this] { return dosya; };
    }
    void TearDown() override
    {
        // The hook is static and holds a pointer to this fixture; left in place, it would be
        // called on a destroyed object by the next user of the form.
        TFModelStokAktarim::OpenDialog1 = nullptr;
        PazarYeriOrtami::TearDown();
    }

    QTemporaryDir dir;
    QString dosya;
};

} // namespace

TEST_F(ModelStokAktarimTest, AModelOncePerCodeCardsInReadingOrderAndTheSameRowsAgainRefused)
{
    TFModelStokAktarim f;
    f.show();
    EXPECT_EQ(f.CbCins->currentText(), QStringLiteral("GOMLEK")) << "the first kind";
    DialogScript script;
    // The answer is the last row to read, not a number of cards: 6 covers rows 4, 5 and 6.
    script.answerText(QStringLiteral("6"));
    f.BtnExcel->click();
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Seçim Onay.")});
    ASSERT_EQ(f.mt.rowCount(), 3);
    QStringList gorunen;
    // The grid's order is compared here, not the table's. The grid groups the cards by model,
    // while the table keeps the order of the sheet, which the save relies on.
    for (int r : f.dbgTV->displayedRows())
        gorunen << f.mt.value(r, QStringLiteral("StokKod")).toString();
    EXPECT_EQ(gorunen, (QStringList{QStringLiteral("K1-SYH-S"), QStringLiteral("K1-SYH-M"), QStringLiteral("K2-LAC-M")}))
        << "shown by model";
    const int k2 = f.mt.locate(QStringLiteral("StokKod"), QStringLiteral("K2-LAC-M"));
    // The kind comes from the box on the screen; the sheet has no column for it.
    EXPECT_EQ(f.mt.value(k2, QStringLiteral("CinsKod")).toString(), QStringLiteral("GOMLEK"));
    EXPECT_EQ(f.mt.value(k2, QStringLiteral("ModelUnvan")).toString(), QStringLiteral("Chino"));
    EXPECT_EQ(f.mt.value(k2, QStringLiteral("SatisHesapNo")).toString(), QStringLiteral("600.01.001"));
    f.mt.setValue(k2, QStringLiteral("StokUnvan"), QStringLiteral("Chino Lacivert M"));   // corrected in the grid

    script.clearShown();
    f.BtnKaydet->click();
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.shown().join(QLatin1Char('|')));
    // K1 is stored once, with the name from its first row. The "Başka ad" of its second row is
    // ignored.
    EXPECT_EQ(tablo("select modelkod || '|' || unvan || '|' || cinskod || '|' || pb1 from sss_kr_modelkart order by modelkod"),
              (QStringList{s("K1|Keten Gömlek|GOMLEK|TL"), QStringLiteral("K2|Chino|GOMLEK|TL")}));
    // In a freshly filled table the record key follows the order of insertion, so sorting by it
    // shows the order in which the save wrote the cards.
    EXPECT_EQ(tablo("select stokkod from sss_kr_stokkart order by rdb$db_key"),
              (QStringList{QStringLiteral("K1-SYH-S"), QStringLiteral("K2-LAC-M"), QStringLiteral("K1-SYH-M")}))
        << "in reading order";
    // Joining with a null gives null in Firebird, so one comparison also proves that every field
    // is filled. The name is the one corrected in the grid, and the unit, seriadet and state are
    // set by the import, as the sheet has no such values.
    EXPECT_EQ(tablo("select unvan || '|' || nitelikveri1 || '|' || nitelikveri2 || '|' || barkod || '|' || ok1 || '|' || "
                    "satishesapno || '|' || alishesapno || '|' || tema || '|' || kategori || '|' || olcu_birimi || '|' || "
                    "seriadet || '|' || aktif from sss_kr_stokkart where stokkod = 'K2-LAC-M'"),
                   QStringList{s("Chino Lacivert M|LACI|M|8680002|Basic|600.01.001|153.01.001|Yaz|Üst Giyim|Adet|1|1")});
    EXPECT_EQ(tablo("select alternatifbarkod from sss_kr_stokkart where stokkod = 'K1-SYH-M'"), QStringList{QStringLiteral("8680009")});
    EXPECT_EQ(tablo("select count(*) from sss_kr_modelkart where tasarimtarihi = current_date"), QStringList{QStringLiteral("2")});

    // read again: the rows come once more, and the save names the first code already here
    script.clearShown();
    // A second reading adds to the table and does not clear it, so three rows become six. The save
    // then stops at the first row, whose code was stored before.
    script.answerText(QStringLiteral("6"));
    f.BtnExcel->click();
    ASSERT_EQ(f.mt.rowCount(), 6);
    script.clearShown();
    f.BtnKaydet->click();
    EXPECT_EQ(script.shown(), QStringList{s("K1-SYH-S Stok Kodu Zaten Kayıtlı! Hiçbir kart kaydedilmedi.")});
    EXPECT_EQ(tablo("select count(*) from sss_kr_stokkart"), QStringList{QStringLiteral("3")});
}

TEST_F(ModelStokAktarimTest, TheRowCountAnswerAndABarcodeInUseDecideWhatIsReadAndStored)
{
    struct Cevap {
        const char* ad;
        // No value stands for a cancelled prompt, an empty string for one confirmed without
        // typing; the two give different results.
        std::optional<QString> metin;
        int satir;
    };
    // Reading starts at row 4, so 3 leaves nothing and 5 gives rows 4 and 5. An empty answer and a
    // word both count as 10, but the sheet ends at row 6 and three cards come.
    const Cevap cevaplar[] = {
        {"cancelled", std::nullopt, 0},
        {"three or less", QStringLiteral("3"), 0},
        {"empty: rows 4 to 10, the sheet ends at 6", QString(), 3},
        {"a word counts as 10", QStringLiteral("on"), 3},
        {"row 5 only", QStringLiteral("5"), 2},
    };
    for (const Cevap& c : cevaplar) {
        // A new form for each answer, because rows of earlier readings would stay in the table and
        // spoil the count.
        TFModelStokAktarim f;
        f.show();
        DialogScript script;
        script.answerText(c.metin);
        f.BtnExcel->click();
        EXPECT_EQ(f.mt.rowCount(), c.satir) << c.ad;
    }

    TFModelStokAktarim f;
    f.show();
    DialogScript script;
    // No answer is scripted for this click, since a missing kind is refused before the last row is
    // asked for.
    f.CbCins->setCurrentIndex(-1);
    f.BtnExcel->click();
    EXPECT_EQ(script.shown(), QStringList{s("Cins Seçiniz!")});
    EXPECT_EQ(f.focusWidget(), f.CbCins);

    script.clearShown();
    f.cxButton1->click();
    EXPECT_EQ(script.shown(), QStringList{s("Liste.xls exenin olduğu yerde olacak. Program 4 nolu satır ile okumaya başlar. "
                                            "Okutulacak satıra exceldeki toplam satır girilir!!!")});

    script.clearShown();
    f.CbCins->setCurrentIndex(1);
    dosya = dir.filePath(QStringLiteral("yok.xlsx"));
    script.answerText(QStringLiteral("6"));
    f.BtnExcel->click();
    // The row prompt leaves an entry of its own, as in the first test, so the reading error is the
    // second.
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_TRUE(script.lastShown().startsWith(s("Excel okunamadı.\n"))) << qPrintable(script.lastShown());
    EXPECT_EQ(f.mt.rowCount(), 0);

    // another card here already carries a barcode of the list: nothing is written
    exec("insert into sss_kr_stokkart (stokkod, barkod) values ('ESKI', '8680002')");
    dosya = dir.filePath(QStringLiteral("Liste.xlsx"));
    script.clearShown();
    script.answerText(QStringLiteral("6"));
    f.BtnExcel->click();
    // The failed reading added no rows, so row 0 comes from this one and has the kind at index 1.
    EXPECT_EQ(f.mt.value(0, QStringLiteral("CinsKod")).toString(), QStringLiteral("PANTOLON"));
    script.clearShown();
    f.BtnKaydet->click();
    EXPECT_EQ(script.shown(), QStringList{s("8680002 Barkodu Başka Bir Kartta Kayıtlı! (K2-LAC-M) Hiçbir kart kaydedilmedi.")});
    EXPECT_EQ(tablo("select count(*) from sss_kr_modelkart"), QStringList{QStringLiteral("0")});
    // The one card left is ESKI, inserted above.
    EXPECT_EQ(tablo("select count(*) from sss_kr_stokkart"), QStringList{QStringLiteral("1")});
}

TEST_F(ModelStokAktarimTest, ACancelledSaveLeavesNothing)
{
    MemTable mt;
    ModelStokAktarimService s(dm);
    s.oku(dosya, 6, QStringLiteral("GOMLEK"), mt);
    ASSERT_EQ(mt.rowCount(), 3);
    // The callback agrees below position 2 and refuses from there on, so the save is stopped with
    // three cards to store. It must end in Abort, and nothing written before that point may
    // remain.
    EXPECT_THROW(s.kaydet(mt, [](int konum, int) { return konum < 2; }), Abort);
    EXPECT_EQ(tablo("select count(*) from sss_kr_modelkart"), QStringList{QStringLiteral("0")});
    EXPECT_EQ(tablo("select count(*) from sss_kr_stokkart"), QStringList{QStringLiteral("0")});
}
