// Monitor settings and the translation import on a real company database.
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "shell/tests/SessionFixture.h"
#include "platform/testing/Workbooks.h"
#include "shell/BaseForm.h"
#include "shell/DilAktarim.h"
#include "shell/MonitorAyarlari.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace talvo;

namespace {

// Drives the monitor settings and translation import forms through their widgets, then checks the
// outcome in the database and the ini file. The tests prepare rows with write(), click the forms'
// buttons and read the tables back as one string, so a single comparison covers both row count and
// contents. The forms' hooks monitorCount and chooseFile are static and would outlive a test, so
// TearDown() has to clear them.
class SystemToolsTest : public talvo::testing::SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        if (HasFatalFailure())
            return;
    }
    void TearDown() override
    {
        TFMonitorAyarlari::monitorCount = nullptr;
        TFDilAktarim::chooseFile = nullptr;
        SessionTest::TearDown();
    }
    // Gives the row count, a colon, then giris, form, hareket, rapor and ekran2 as digits in that
    // order: "1:00010" is one row with rapor on monitor 1. Without a row, list() yields null, and
    // so does the whole expression.
    QString monitorRow()
    {
        return dm.DbBaglanti
            .scalar(QStringLiteral("select count(*) || ':' || list(giris || form || hareket || rapor || ekran2) from "
                                   "monitor where kullaniciadi = 'ayse'"))
            .toString();
    }
    QString ekranAyarlari() { return IniFile(formsIniPath()).readString(QStringLiteral("AnaMenu"), QStringLiteral("EkranAyarlari")); }
    // The inner select fixes the order, since list() has none of its own. coalesce turns a null
    // eng into '-'; otherwise the concatenation would be null and list() would skip the word while
    // count(*) still counted it.
    QString languageRows()
    {
        return dm.DbBaglanti
            .scalar(QStringLiteral("select count(*) || ':' || list(kelime || '=' || coalesce(eng, '-'), ',') from "
                                   "(select kelime, eng from sys_kr_language order by kelime)"))
            .toString();
    }

};

// Columns are Kelime, TR, ENG and FRA, without a header row. The English cell of "cikis" is left
// empty on purpose. The rows are not alphabetical, so grid row 0 is "kaydet" while languageRows()
// starts with "cikis".
const QList<QStringList> kSheet = {
    {QStringLiteral("kaydet"), QStringLiteral("KAYDET"), QStringLiteral("SAVE"), QStringLiteral("ENREGISTRER")},
    {QStringLiteral("cikis"), QStringLiteral("ÇIKIŞ"), QString(), QStringLiteral("SORTIE")},
    {QStringLiteral("goster"), QStringLiteral("GÖSTER"), QStringLiteral("SHOW"), QStringLiteral("MONTRER")},
};

} // namespace

TEST_F(SystemToolsTest, MonitorsOfferEveryScreenAndSaveOneRowThenTheSwitch)
{
    // Fixes the number of screens, so the expected lists "0" and "1" do not depend on the machine
    // that runs the test.
    TFMonitorAyarlari::monitorCount = [] { return 2; };
    {
        TFMonitorAyarlari f;
        f.show();
        for (QComboBox* c : f.findChildren<QComboBox*>()) {
            ASSERT_EQ(c->count(), 2) << c->objectName().toStdString();
            EXPECT_EQ(c->itemText(0), QStringLiteral("0"));
            EXPECT_EQ(c->itemText(1), QStringLiteral("1"));
            EXPECT_EQ(c->currentText(), QStringLiteral("0")) << "without a row every kind is 0";
        }
        f.cbBaseRapor->setCurrentIndex(1);
        f.BtnKaydet->click();
        // The second click shows that a save does not add another row for the user: a plain insert
        // each time would make monitorRow() start with "2:".
        f.BtnKaydet->click();
        EXPECT_TRUE(f.isVisible()) << "the form stays open";
    }
    EXPECT_EQ(monitorRow(), QStringLiteral("1:00010"));
    EXPECT_EQ(ekranAyarlari(), QStringLiteral("1"));

    // a row made on a workstation with three monitors
    QFile::remove(formsIniPath());
    // Index 2 is not among the two offered, so the stored digits become 00210. The ini file was
    // removed just before, so a later "1" can only come from a new save.
    write(QStringLiteral("update monitor set hareket = 2 where kullaniciadi = 'ayse'"));
    TFMonitorAyarlari f;
    f.show();
    // -1 means no selection: the form does not quietly move an unavailable monitor to 0, and the
    // save below is refused until the user picks one.
    EXPECT_EQ(f.cbBaseHareket->currentIndex(), -1);
    DialogScript script;
    f.BtnKaydet->click();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Base Hareket için bir monitör seçiniz."));
    // The refused save must leave both stores alone: the row keeps its 2 and the switch is not
    // written.
    EXPECT_EQ(monitorRow(), QStringLiteral("1:00210"));
    EXPECT_TRUE(ekranAyarlari().isEmpty());
    f.cbBaseHareket->setCurrentIndex(1);
    f.BtnKaydet->click();
    EXPECT_EQ(monitorRow(), QStringLiteral("1:00110"));
    EXPECT_EQ(ekranAyarlari(), QStringLiteral("1"));
}

TEST_F(SystemToolsTest, ASheetReplacesTheTranslationsAndTheProgramUsesThemAtOnce)
{
    QTemporaryDir dir;
    const QString xlsx = dir.filePath(QStringLiteral("dil.xlsx"));
    const QString xls = dir.filePath(QStringLiteral("dil.xls"));
    talvo::testing::writeXlsx(xlsx, kSheet);
    talvo::testing::writeXls(xls, kSheet);
    write(QStringLiteral("insert into sys_kr_language (kelime, tr, eng) values ('eski', 'ESKİ', 'OLD')"));
    // Runs while this test has added only "eski", so the translated caption at the end has to come
    // from the import and not from this load.
    dm.CeviriYukle();
    dm.cbDil = QStringLiteral("ENG");

    TFDilAktarim f;
    f.show();
    const QString expected = QStringLiteral("3:cikis=-,goster=SHOW,kaydet=SAVE");
    // The same xlsx twice shows that a repeated import still ends with three rows; the xls then
    // takes the other file format to the same result.
    for (const QString& path : {xlsx, xlsx, xls}) {
        SCOPED_TRACE(path.toStdString());
        // The path is captured by value because the static hook outlives this pass of the loop.
        TFDilAktarim::chooseFile = [path] { return path; };
        f.EdtExcelButton->click();
        EXPECT_EQ(f.EdtExcel->text(), path);
        f.BtnGoster->click();
        ASSERT_EQ(f.mt->rowCount(), 3);
        EXPECT_EQ(f.mt->value(0, QStringLiteral("TR")).toString(), QStringLiteral("KAYDET"));
        DialogScript script;
        f.BtnKaydet->click();
        EXPECT_EQ(script.lastShown(), QStringLiteral("3 Sayısında Kelimeler Yüklendi!"));
        EXPECT_EQ(languageRows().toStdString(), expected.toStdString()) << "replaced, not extended";
    }
    // a caption from the new table translates without a new login; an empty English cell
    // leaves the caption Turkish
    QWidget w;
    // Both buttons are children of w, which deletes them.
    auto* save = new QPushButton(QStringLiteral("KAYDET"), &w);
    auto* exit = new QPushButton(QStringLiteral("ÇIKIŞ"), &w);
    translateCaptions(&w, QStringLiteral("TR"));
    EXPECT_EQ(save->text(), QStringLiteral("SAVE"));
    EXPECT_EQ(exit->text(), QStringLiteral("ÇIKIŞ"));
}

TEST_F(SystemToolsTest, BadSheetsFailedSavesAndCancelsKeepTheTable)
{
    QTemporaryDir dir;
    const QString xlsx = dir.filePath(QStringLiteral("dil.xlsx"));
    // With the header on top the sheet has four rows, and the form is expected to read them all as
    // data.
    QList<QStringList> withHeader = {{QStringLiteral("Kelime"), QStringLiteral("TR"), QStringLiteral("ENG"), QStringLiteral("FRA")}};
    withHeader += kSheet;
    talvo::testing::writeXlsx(xlsx, withHeader);
    write(QStringLiteral("insert into sys_kr_language (kelime, tr, eng) values ('eski', 'ESKİ', 'OLD')"));
    const QString before = languageRows();

    TFDilAktarim f;
    f.show();
    {
        DialogScript script;
        f.BtnKaydet->click();   // an empty grid does nothing
        EXPECT_TRUE(script.shown().isEmpty());
    }
    // The path is typed in here instead of picked, so reading depends on the text box alone and
    // not on chooseFile.
    f.EdtExcel->setText(xlsx);
    f.BtnGoster->click();
    ASSERT_EQ(f.mt->rowCount(), 4) << "the header row is data";
    EXPECT_EQ(f.mt->value(0, QStringLiteral("Kelime")).toString(), QStringLiteral("Kelime"));
    {
        DialogScript script;
        f.EdtExcel->setText(dir.filePath(QStringLiteral("yok.xlsx")));
        f.BtnGoster->click();
        EXPECT_TRUE(script.lastShown().contains(QStringLiteral("Dosya bulunamadı"))) << script.lastShown().toStdString();
        EXPECT_EQ(f.mt->rowCount(), 4) << "the grid keeps what was read";
    }

    // a save the database refuses: the message with the error, the old rows stay
    write(QStringLiteral("CREATE EXCEPTION e_dil_test 'bozuk satir'"));
    // The exception must exist before the trigger can name it. "goster" is the last row of the
    // sheet, so a save going in sheet order has already written other rows when it is refused;
    // only undoing the whole save brings back the old contents.
    write(QStringLiteral("CREATE TRIGGER t_dil_test FOR sys_kr_language BEFORE INSERT AS BEGIN IF (NEW.kelime = "
                         "'goster') THEN EXCEPTION e_dil_test; END"));
    {
        DialogScript script;
        f.BtnKaydet->click();
        EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\n"))) << script.lastShown().toStdString();
        EXPECT_EQ(languageRows(), before);
    }

    // a cancelled read leaves nothing to save
    f.EdtExcel->setText(xlsx);
    // Cancels from inside the read, when row 1 is reported. The grid still held four rows from the
    // earlier read, so a count of 0 afterwards shows that those are dropped as well as the partial
    // ones.
    f.onRowRead = [&](int row) {
        if (row == 1)
            f.BtnIptal->click();
    };
    f.BtnGoster->click();
    EXPECT_EQ(f.mt->rowCount(), 0);
    DialogScript script;
    f.BtnKaydet->click();
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(languageRows(), before);
}
