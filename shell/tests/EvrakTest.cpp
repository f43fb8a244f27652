// Attachments of a record: numbering, file names inside the document folder, delete, copy
// and open, two workstations adding at once.
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "shell/tests/SessionFixture.h"
#include "shell/EvrakGirisi.h"
#include "shell/EvrakService.h"
#include "shell/MenuServicePrefs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace talvo;

namespace {

// Each test gets a temporary directory with the document folder "evrak" inside it. The source
// files lie beside that folder, not in it, so folderFiles() lists just what the service stored.
class EvrakTest : public talvo::testing::SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        // A fatal assertion in the base SetUp() leaves just that function, so the failure has to
        // be asked for here before the session is used.
        if (HasFatalFailure())
            return;
        folder = files.filePath(QStringLiteral("evrak"));
        QDir().mkpath(folder);
        userPrefs().glbEvrakYolu = folder;
    }
    void TearDown() override
    {
        // The three hooks are static and outlive the test, while the functions in them can hold
        // references to its locals or to the fixture. They are emptied before the session is torn
        // down.
        TFEvrakGirisi::chooseFile = nullptr;
        TFEvrakGirisi::chooseTarget = nullptr;
        TFEvrakGirisi::openWithDesktop = nullptr;
        userPrefs().glbEvrakYolu.clear();
        SessionTest::TearDown();
    }
    // Writes a file of exactly the given length. Tests use different lengths to tell later whose
    // content ended up under a stored name.
    QString source(const QString& name, int bytes)
    {
        const QString path = files.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(bytes, 'x'));
        return path;
    }
    // Gives the stored rows of one record as a single text such as
    // "1=MODELKART_M100_1.pdf,3=MODELKART_M100_3". The inner select sorts by number before list()
    // joins the rows; without rows the text is empty.
    QString stored(const QString& formid = QStringLiteral("M100"))
    {
        return dm.DbBaglanti
            .scalar(QStringLiteral("select list(sirano || '=' || dosyaadi, ',') from (select sirano, dosyaadi from "
                                   "evrak where formadi = 'MODELKART' and formid = :id order by sirano)"),
                    {{QStringLiteral("id"), formid}})
            .toString();
    }
    QStringList folderFiles() { return QDir(folder).entryList(QDir::Files, QDir::Name); }
    // Adds through the screen: the file, then the two input boxes.
    void add(TFEvrakGirisi& f, const QString& path, const QString& adi)
    {
        // The path is captured by value because the hook stays set after add() has returned.
        TFEvrakGirisi::chooseFile = [path] { return path; };
        DialogScript script;
        script.answerText(adi);
        script.answerText(QStringLiteral("açıklama"));
        f.BtnEvrakEkle->click();
        EXPECT_EQ(script.pending(), 0);
        // Just the first two prompts are compared; pending() above makes sure that both scripted
        // answers were used.
        EXPECT_EQ(script.shown().mid(0, 2), (QStringList{QStringLiteral("Evrak Adı :"), QStringLiteral("Metin :")}));
    }
    static void open(TFEvrakGirisi& f, const QString& id)
    {
        // The record's key and title are set before show(), since the callers expect the heading
        // and the rows to be there right after it.
        f.tip = QStringLiteral("MODELKART");
        f.id = id;
        f.baslik = QStringLiteral("ModelKart");
        f.show();
    }

    QTemporaryDir files;
    QString folder;
};

} // namespace

TEST_F(EvrakTest, NumbersFollowTheStoredHighestAndNamesStayInTheFolder)
{
    TFEvrakGirisi f;
    open(f, QStringLiteral("M100"));
    EXPECT_EQ(f.lblBaslik->text(), QStringLiteral("ModelKart-M100"));
    EXPECT_EQ(f.mt->rowCount(), 0);
    // 1536 bytes are 1.5 times 1024, which the size column has to show as "1,50 KB". The other two
    // names test the extension: "a.b.pdf" keeps just ".pdf", and a name without a dot gets none.
    add(f, source(QStringLiteral("scan.pdf"), 1536), QStringLiteral("Fatura"));
    add(f, source(QStringLiteral("a.b.pdf"), 10), QStringLiteral("İkinci"));
    add(f, source(QStringLiteral("noktasiz"), 10), QStringLiteral("Üçüncü"));
    EXPECT_EQ(stored(), QStringLiteral("1=MODELKART_M100_1.pdf,2=MODELKART_M100_2.pdf,3=MODELKART_M100_3"));
    const GridColumn* size = f.dbgTV->columnByField(QStringLiteral("DosyaBoyutu"));
    EXPECT_EQ(size->displayText(f.mt->value(0, QStringLiteral("DosyaBoyutu"))), QStringLiteral("1,50 KB"));

    // delete the second: row first, then its file; the next add gets 4
    f.dbgTV->setCurrentRow(f.mt->locate(QStringLiteral("SiraNo"), 2));
    {
        // One script serves both clicks: after No the three rows are still there, after Yes the
        // row and its file go.
        DialogScript script;
        script.answer(DlgButton::No);
        f.BtnSecileniSil->click();
        EXPECT_EQ(f.mt->rowCount(), 3);
        script.answer(DlgButton::Yes);
        f.BtnSecileniSil->click();
        EXPECT_EQ(script.shown().last(), QStringLiteral("Emin misiniz?"));
    }
    EXPECT_FALSE(folderFiles().contains(QStringLiteral("MODELKART_M100_2.pdf")));
    // Numbers 1 and 3 are left, so the next one is 3 + 1 = 4; the gap at 2 is not filled again.
    add(f, source(QStringLiteral("yeni.pdf"), 10), QStringLiteral("Dördüncü"));
    EXPECT_EQ(stored(), QStringLiteral("1=MODELKART_M100_1.pdf,3=MODELKART_M100_3,4=MODELKART_M100_4.pdf"));
    EXPECT_EQ(folderFiles(), (QStringList{QStringLiteral("MODELKART_M100_1.pdf"), QStringLiteral("MODELKART_M100_3"),
                                          QStringLiteral("MODELKART_M100_4.pdf")}));

    // a file of the built name already there: a free variant, never overwritten
    QFile old(QDir(folder).filePath(QStringLiteral("MODELKART_M100_5.pdf")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("eski");
    old.close();
    add(f, source(QStringLiteral("bes.pdf"), 10), QStringLiteral("Beşinci"));
    // The taken name changes the file name alone: the row still gets number 5, and "-2" is added
    // before the extension. The four bytes of "eski" show that the older file kept its content.
    EXPECT_TRUE(stored().endsWith(QStringLiteral("5=MODELKART_M100_5-2.pdf")));
    EXPECT_EQ(QFileInfo(QDir(folder).filePath(QStringLiteral("MODELKART_M100_5.pdf"))).size(), 4);

    // a record key with path characters stays inside the folder
    TFEvrakGirisi g;
    open(g, QStringLiteral("../x"));
    add(g, source(QStringLiteral("k.pdf"), 10), QStringLiteral("Kaçak"));
    // stored() gives "number=name" for the single row, so the part after "=" is the file name.
    const QString name = stored(QStringLiteral("../x")).section(u'=', 1);
    EXPECT_FALSE(name.contains(u'/')) << name.toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(name)));
    // The parent of the document folder, where the sources lie, must not receive the copy either.
    EXPECT_FALSE(QFileInfo::exists(files.filePath(QStringLiteral("x_1.pdf"))));
}

TEST_F(EvrakTest, CancelsFailedCopiesCopyOutAndOpenKeepTheirPromises)
{
    TFEvrakGirisi f;
    open(f, QStringLiteral("M100"));
    {
        DialogScript script;   // a cancelled file dialog stops silently
        // An empty path stands for a cancelled file dialog; not even the prompt for the name may
        // follow.
        TFEvrakGirisi::chooseFile = [] { return QString(); };
        f.BtnEvrakEkle->click();
        EXPECT_TRUE(script.shown().isEmpty());
    }
    // a document folder that is gone: a message, nothing registered
    userPrefs().glbEvrakYolu = files.filePath(QStringLiteral("yok"));
    {
        TFEvrakGirisi::chooseFile = [this] { return source(QStringLiteral("a.pdf"), 10); };
        DialogScript script;
        script.answerText(QStringLiteral("A"));
        script.answerText(QString());
        f.BtnEvrakEkle->click();
        EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("İşlem başarısız.\n"))) << script.lastShown().toStdString();
        EXPECT_TRUE(stored().isEmpty());
    }
    // The same screen stays open while the folder setting changes twice, so each add has to use
    // the setting in force at that moment and not the one from when it was shown.
    userPrefs().glbEvrakYolu = folder;
    add(f, source(QStringLiteral("resim.png"), 10), QStringLiteral("Resim"));
    add(f, source(QStringLiteral("betik.sh"), 10), QStringLiteral("Betik"));

    // copy out: to the typed name with the stored extension; an existing target is left
    f.dbgTV->setCurrentRow(0);
    const QString target = files.filePath(QStringLiteral("kopya"));
    // The target has no extension, so the first copy creates "kopya.png". The second click finds
    // that file and has to end without the success message.
    TFEvrakGirisi::chooseTarget = [target] { return target; };
    {
        DialogScript script;
        f.BtnSecileniKopyala->click();
        EXPECT_EQ(script.lastShown(), QStringLiteral("Kopyalanmıştır!"));
        EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral(".png")));
    }
    {
        DialogScript script;
        f.BtnSecileniKopyala->click();
        EXPECT_TRUE(script.shown().isEmpty());
    }
    // opening: pictures and documents only
    QStringList opened;
    TFEvrakGirisi::openWithDesktop = [&](const QString& p) {
        opened << QFileInfo(p).fileName();
        return true;
    };
    f.BtnSecileniAc->click();
    // Row 1 is the shell script. It must not reach the desktop hook, so opened keeps its single
    // picture, and the refusal is the one message shown.
    f.dbgTV->setCurrentRow(1);
    DialogScript script;
    f.BtnSecileniAc->click();
    EXPECT_EQ(opened, QStringList{QStringLiteral("MODELKART_M100_1.png")});
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(EvrakService::isPicture(QStringLiteral("jpg")));
    EXPECT_FALSE(EvrakService::isPicture(QStringLiteral("JPG"))) << "listed, not previewed";
}

TEST_F(EvrakTest, TheAttachmentButtonOpensTheRecordsList)
{
    TFEvrakGirisi f;
    open(f, QStringLiteral("M200"));
    add(f, source(QStringLiteral("x.pdf"), 10), QStringLiteral("Föy"));
    f.close();
    // Starts at -1 so that a list that was never opened cannot be mistaken for an empty one.
    int rows = -1;
    QString title;
    // Queued before showAttachments(), which shows the list modally and returns after it is
    // closed. The step runs inside that modal loop and ends it with BtnTamam.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<TFEvrakGirisi*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        rows = w->mt->rowCount();
        title = w->lblBaslik->text();
        w->BtnTamam->click();
    });
    showAttachments(QStringLiteral("MODELKART"), QStringLiteral("M200"), QStringLiteral("ModelKart"));
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(title, QStringLiteral("ModelKart-M200"));
}

TEST_F(EvrakTest, TwoWorkstationsAddingToOneRecordGetDifferentNumbersAndFiles)
{
    // A second data module on the same database file plays the other workstation.
    TDm other;
    other.DbYolu = company.path();
    other.Acilis();
    ASSERT_TRUE(other.Acik());
    const QString a = source(QStringLiteral("a.pdf"), 10);
    const QString b = source(QStringLiteral("b.pdf"), 20);

    EvrakService first(dm, folder);
    int drawn = 0;
    // the other workstation saves number 1 after this one drew it and before it inserts
    first.afterNumberDrawn = [&](int n) {
        // The hook runs again when first draws a new number after losing the first one. The
        // counter lets the rival save just once; otherwise it would take the number on each
        // attempt.
        if (drawn++ > 0)
            return;
        EXPECT_EQ(n, 1);
        EvrakService(other, folder).add(QStringLiteral("MODELKART"), QStringLiteral("M100"), b, QStringLiteral("B"),
                                        QString());
    };
    const EvrakRow row = first.add(QStringLiteral("MODELKART"), QStringLiteral("M100"), a, QStringLiteral("A"), QString());
    EXPECT_EQ(row.siraNo, 2);
    EXPECT_EQ(stored(), QStringLiteral("1=MODELKART_M100_1.pdf,2=MODELKART_M100_2.pdf"));
    // The lengths tell the owners apart: 20 bytes are the rival's file under number 1, 10 bytes
    // are this workstation's file under number 2.
    EXPECT_EQ(QFileInfo(QDir(folder).filePath(QStringLiteral("MODELKART_M100_1.pdf"))).size(), 20);
    EXPECT_EQ(QFileInfo(QDir(folder).filePath(QStringLiteral("MODELKART_M100_2.pdf"))).size(), 10);
    EXPECT_EQ(folderFiles().size(), 2) << "no copy of the lost attempt left behind";
}
