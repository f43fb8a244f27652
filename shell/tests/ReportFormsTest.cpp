/*
 * Drives the print preview, the report dialogs, the two charts and the province map as a user
 * would, against a temporary company database. Nothing reaches a real printer, viewer, editor or
 * mail server: the preview's hooks write their calls into string lists and mail goes to a fake
 * SMTP server on the local machine. Most forms do their work in the show event, so the tests set
 * data, filters and parameters first, call show() and then read the widgets. Messages are checked
 * through a DialogScript that is alive while the action runs. The global session pointer Dm must
 * point at an opened data module for as long as a form is in use.
 */
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "shell/Onizleme.h"
#include "shell/RaporDialog.h"
#include "platform/report/tests/ReportTestSupport.h"
#include "platform/testing/SmtpFake.h"
#include "platform/testing/TestDb.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPieLegendMarker>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::FakeSmtp;
using talvo::testing::TempCompanyDb;

namespace {

// Gives each test its own database, session, folder and fake mail server, and puts the
// process-wide settings back afterwards.
class ReportFormsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // a message no script expected goes to stderr instead of waiting for a click
        dialogsMode = qgetenv("TALVO_DIALOGS");
        // The environment belongs to the whole process, so the former value is kept in dialogsMode
        // and restored in TearDown.
        qputenv("TALVO_DIALOGS", "auto");
        ini = dir.path() + QStringLiteral("/Kurulum.ini");
        // The entry name gmail is the same text as glbEmailSunucu below. That is how a mail sent
        // by the preview finds the fake server's port instead of a real host.
        IniFile(ini).writeString(QStringLiteral("Mail"), QStringLiteral("gmail"),
                                 QStringLiteral("smtp://127.0.0.1:%1").arg(smtp.port()));
        InstallSettings::setFileForTests(ini);
        // The path has to be set before Acilis, which opens the database found there.
        dm.DbYolu = company.path();
        dm.Acilis();
        ASSERT_TRUE(dm.Acik());
        Dm = &dm;
        dm.ExeYolu = dir.path() + QStringLiteral("/program/");
        // The tests look for exported PDFs directly in dir, the VeriYolu folder, and not in the
        // program folder beneath it.
        dm.VeriYolu = dir.path() + u'/';
        dm.glbKullaniciAdi = QStringLiteral("ayse");
        dm.glbFirmaadi = QStringLiteral("DEMO TEKSTİL");
        dm.veritabani = QStringLiteral("DEMO2024.FDB");
        dm.glbEmail = QStringLiteral("satis@firma.com.tr");
        // The session holds the password encrypted. The mail test expects the plain text at the
        // login, so storing it unencrypted here would break the decryption.
        dm.glbEmailSifre = SecretBox::encrypt(QStringLiteral("parola"));
        dm.glbEmailSunucu = QStringLiteral("gmail");
        // Saved window places and the default printer are kept outside the fixture, so both are
        // emptied to keep one test from steering the next.
        QFile::remove(formsIniPath());
        userPrefs().VarsayilanYazici.clear();
        printed.clear();
        opened.clear();
        // Records a print call as printer|dialog|pages: "Depo Yazıcısı|0|2" is two pages sent to
        // that printer without the print dialog. The hooks hold this fixture's address, so SetUp
        // has to assign them anew for every test.
        TFOnizleme::yazici() = [this](report::Report& r, const QString& printer, bool dialog, QWidget*) {
            printed << QStringLiteral("%1|%2|%3").arg(printer).arg(dialog).arg(r.pageCount());
        };
        TFOnizleme::dosyaAcici() = [this](const QString& path) { opened << path; };
        TFOnizleme::duzenleyici() = [this](report::Report& r, QWidget*) { edited << r.fileName(); };
    }
    void TearDown() override
    {
        // dm is a member and dies with the fixture, so the global pointer must not outlive it.
        Dm = nullptr;
        InstallSettings::setFileForTests({});
        qputenv("TALVO_DIALOGS", dialogsMode);
    }

    // A shown preview of the 60-row stock list.
    std::unique_ptr<TFOnizleme> preview(const QString& tip)
    {
        // The template, its rows and Tip are set before show(), because the pages are prepared
        // when the form is shown. The template is always loaded under the name StokListe, whatever
        // tip says.
        auto f = std::make_unique<TFOnizleme>();
        f->frxReport1.loadFromText(QString::fromUtf8(report::testing::kGroupedTemplate), QStringLiteral("StokListe"));
        MemTable rows;
        report::testing::fillStockRows(rows);
        f->frxReport1.setDataset(QStringLiteral("ds"), rows);
        f->Tip = tip;
        f->show();
        // Qt delivers window shortcuts only in the active window, so without this the simulated
        // keys might do nothing.
        QApplication::setActiveWindow(f.get());
        return f;
    }
    // Sends one wheel event straight to the preview's viewport. A delta of 120 is one notch of an
    // ordinary mouse wheel, and a negative delta turns it towards the user.
    void wheel(TFOnizleme& f, int delta)
    {
        QWidget* vp = f.frxPreview1->viewport();
        QWheelEvent e(QPointF(10, 10), vp->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(vp, &e);
    }
    // Adds an account card through a connection of its own, apart from the session's connections.
    // The texts arrive as UTF-8 and are bound as parameters, so Turkish letters and quotes need no
    // escaping.
    void addCustomer(const char* no, const char* unvan, const char* email)
    {
        DbConnection setup(QStringLiteral("customer"));
        setup.open(company.params());
        setup.exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, email) values ('120', :k, :u, :e)"),
                   {{QStringLiteral("k"), QString::fromUtf8(no)}, {QStringLiteral("u"), QString::fromUtf8(unvan)},
                    {QStringLiteral("e"), QString::fromUtf8(email)}});
    }

    // Members are destroyed in reverse order, so dm goes before the company database it has open,
    // and the folder and the mail server go after both. Keep dm below company.
    FakeSmtp smtp;
    QTemporaryDir dir;
    QString ini;
    QByteArray dialogsMode;
    TempCompanyDb company;
    TDm dm;
    QStringList printed, opened, edited;
};

} // namespace

TEST_F(ReportFormsTest, PreviewPreparesOnShowAndItsKeysDoWhatTheLegendSays)
{
    // Both print keys below must pass this name on, with and without the dialog.
    userPrefs().VarsayilanYazici = QStringLiteral("Depo Yazıcısı");
    auto f = preview(QStringLiteral("StokListe"));
    // The 60 rows fill two pages, and the page list has one entry for each.
    EXPECT_EQ(f->frxPreview1->pageCount(), 2);
    EXPECT_EQ(f->frxThumbnails->count(), 2);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Önizleme"));
    for (const char* name : {"ActYazdir", "ActDlgYazdir", "ActAra", "ActPdf", "ActMail", "ActDuzenle", "ActClose"})
        EXPECT_NE(f->findChild<QAction*>(QLatin1String(name)), nullptr) << name;
    EXPECT_NE(f->findChild<QLabel*>(QStringLiteral("LblClose")), nullptr);

    // Ctrl+P prints at once and Ctrl+Alt+P asks first, which shows as 0 and 1 in the middle field.
    QTest::keyClick(f.get(), Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(f.get(), Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(printed, (QStringList{QStringLiteral("Depo Yazıcısı|0|2"), QStringLiteral("Depo Yazıcısı|1|2")}));

    QTest::keyClick(f.get(), Qt::Key_K, Qt::ControlModifier);
    const QString pdf = dir.path() + QStringLiteral("/StokListe.pdf");
    EXPECT_EQ(opened, QStringList{pdf});
    // pdfText returns the text of the file and puts its page count into pages, so one call checks
    // both.
    int pages = 0;
    EXPECT_TRUE(report::testing::pdfText(pdf, &pages).contains(QStringLiteral("1.234,50")));
    EXPECT_EQ(pages, 2);
    // a second export overwrites the first without asking
    QTest::keyClick(f.get(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(opened.size(), 2);

    {
        DialogScript dialogs;
        // The answer is queued before the key is pressed, because the search box opens and closes
        // inside keyClick.
        dialogs.answerText(QStringLiteral("s045"));
        QTest::keyClick(f.get(), Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(f->frxPreview1->matchPage(), 1);
        dialogs.answerText(QStringLiteral("bulunmaz"));
        QTest::keyClick(f.get(), Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(dialogs.lastShown(), QStringLiteral("Aranan metin bulunamadı."));
    }

    // The edit hook only records the call, so the preview must still be open for the steps that
    // follow.
    QTest::keyClick(f.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(edited.size(), 1);
    EXPECT_TRUE(f->isVisible());
    // The key goes to the focused page list and not to the form, since a list widget may keep
    // Ctrl+C for copying.
    f->frxThumbnails->setFocus();
    QTest::keyClick(f->frxThumbnails, Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(f->isVisible()) << "Ctrl+C closes the preview, also from its page list";
}

TEST_F(ReportFormsTest, PreviewWithoutADefaultPrinterKeepsTheReportsOwn)
{
    auto f = preview(QStringLiteral("StokListe"));
    QTest::keyClick(f.get(), Qt::Key_P, Qt::ControlModifier);
    // The first field is empty: with no default printer set, the preview hands over an empty name
    // and leaves the choice to the report.
    EXPECT_EQ(printed, QStringList{QStringLiteral("|0|2")});
}

TEST_F(ReportFormsTest, MouseWheelZoomsInSteps)
{
    auto f = preview(QStringLiteral("StokListe"));
    // The width at 100 % is taken before any wheel event, as the base for the comparison at full
    // zoom.
    const int width100 = f->frxPreview1->pageRect(0).width();
    // The bar already stands at 0, so turning the wheel down must neither move it lower nor shrink
    // the page.
    wheel(*f, -120);
    EXPECT_EQ(f->ZtbZoom->value(), 0);
    EXPECT_DOUBLE_EQ(f->frxPreview1->zoom(), 1.0) << "position 0 leaves the zoom at 100 %";
    wheel(*f, 120);
    EXPECT_EQ(f->ZtbZoom->value(), 10);
    // Each notch moves the bar by 10. With the one above this makes 20 notches, which is 200, the
    // end of the bar, where the zoom is 20.
    for (int i = 0; i < 19; ++i)
        wheel(*f, 120);
    EXPECT_EQ(f->ZtbZoom->value(), 200);
    EXPECT_DOUBLE_EQ(f->frxPreview1->zoom(), 20.0);
    // One notch past the end changes nothing.
    wheel(*f, 120);
    EXPECT_DOUBLE_EQ(f->frxPreview1->zoom(), 20.0);
    // width100 is a whole number of pixels, so an error of less than one pixel in it can grow
    // twentyfold. The tolerance of 20 allows for that.
    EXPECT_NEAR(f->frxPreview1->pageRect(0).width(), 20 * width100, 20);
    // Only the wheel sets the zoom. By the ratio above, 50 would mean a zoom of 5, yet it stays at
    // 20.
    f->ZtbZoom->setValue(50);
    EXPECT_DOUBLE_EQ(f->frxPreview1->zoom(), 20.0) << "moving the bar by hand does not zoom";
}

TEST_F(ReportFormsTest, PreviewMailsThePdfAndDeletesItOnlyWhenSent)
{
    // The card and the form share nothing but the name Ada Tekstil. The proposed address is found
    // through it, so the two texts must stay equal.
    addCustomer("001", "Ada Tekstil", "ada@ornek.com");
    auto f = preview(QStringLiteral("SatisIade"));
    f->CariUnvan = QStringLiteral("Ada Tekstil");
    // The document number and the model code form the subject, "# MDL1:77 #".
    f->HareketNo = 77;
    f->ModelKod = QStringLiteral("MDL1");
    // The template was loaded as StokListe, so this name shows that the attachment is called after
    // Tip.
    const QString pdf = dir.path() + QStringLiteral("/SatisIade.pdf");

    {
        DialogScript dialogs;
        dialogs.answer(DlgButton::Ok);   // takes the proposed address
        QTest::keyClick(f.get(), Qt::Key_M, Qt::ControlModifier);
        EXPECT_EQ(dialogs.shown(), (QStringList{QStringLiteral("Mail Giriniz"), QStringLiteral("Mail Gönderildi!")}));
    }
    // An assertion that ends the test, because first() must not be called on an empty list.
    ASSERT_EQ(smtp.mails().size(), 1);
    EXPECT_EQ(smtp.mails().first().pass, QByteArray("parola")) << "the stored password is decrypted for the login";
    const QByteArray sent = smtp.mails().first().data;
    EXPECT_TRUE(sent.contains("To: <ada@ornek.com>"));
    EXPECT_TRUE(sent.contains("Subject: # MDL1:77 #"));
    EXPECT_TRUE(sent.contains("filename=\"SatisIade.pdf\""));
    EXPECT_FALSE(QFile::exists(pdf)) << "a sent PDF is deleted";

    // From here the fake server refuses the mail, so the same key now takes the failure path.
    smtp.setReject(FakeSmtp::Reject::Data);
    {
        DialogScript dialogs;
        dialogs.answerText(std::nullopt);   // cancelling keeps the proposal
        QTest::keyClick(f.get(), Qt::Key_M, Qt::ControlModifier);
        EXPECT_TRUE(dialogs.lastShown().startsWith(QStringLiteral("Mail Gönderme Başarısız!")));
    }
    EXPECT_TRUE(QFile::exists(pdf)) << "after a failed send the PDF stays";
    // The log gets a row for the failed attempt as well as for the one that went out.
    EXPECT_EQ(dm.DbBaglanti.scalar(QStringLiteral("select count(*) from mesaj_log")).toInt(), 2);

    // The order matters: the PDF attached below is the one the failed send left on disk.
    smtp.setReject(FakeSmtp::Reject::None);
    // The body text depends on Tip, and this value brings the certificate wording with the model
    // code and the number 5 in it.
    f->Tip = QStringLiteral("KaliteKontrol");
    // Stays in scope to the end of the test, so it also takes the message that the direct call to
    // MailGonder shows.
    DialogScript dialogs;
    f->MailGonder(f->Tip, QStringLiteral("kalite@ornek.com"), QStringLiteral("MDL1"), pdf, 5);
    // Index 1 is the second accepted mail, since the refused one is not in the list. value() gives
    // an empty mail instead of failing when there is none.
    const QByteArray kalite = smtp.mails().value(1).data;
    const QByteArray mark = "Content-Transfer-Encoding: base64\r\n\r\n";
    // Cuts out the first base64 part, from the blank line after its header to the next "--". The
    // hyphen is not in the base64 alphabet, so the first pair found there belongs to the MIME
    // boundary.
    const qsizetype body = kalite.indexOf(mark) + mark.size();
    const QString html = QString::fromUtf8(QByteArray::fromBase64(kalite.mid(body, kalite.indexOf("--", body) - body)));
    EXPECT_EQ(html, QStringLiteral("<br><br> # MDL1 # Kodlu Urunun # 5 # Id Ile Olusturulan Kalite Kontrol Sertifikasi Ektedir<br><br>"));
}

TEST_F(ReportFormsTest, ReportDialogShowsTheSessionAndKeepsItsPlace)
{
    {
        TFBaseRaporDialog d;
        d.show();
        // AcikForm counts open forms: showing the dialog raises it to 1 and accept() brings it
        // back to 0.
        EXPECT_EQ(dm.AcikForm, 1);
        EXPECT_EQ(d.dxStatusBar1Panel1->text(), QStringLiteral("DEMO TEKSTİL"));
        EXPECT_EQ(d.dxStatusBar1Panel2->text(), QStringLiteral("ayse"));
        EXPECT_EQ(d.dxStatusBar1Panel3->text(), QStringLiteral("DEMO2024.FDB"));
        for (const char* b : {"BtnYazdir", "BtnDuzenle", "BtnCikis"})
            EXPECT_NE(d.findChild<QPushButton*>(QLatin1String(b)), nullptr) << b;
        EXPECT_NE(d.findChild<QGroupBox*>(QStringLiteral("cxGroupBox2")), nullptr);
        // The place is remembered when the dialog closes. The second dialog is a new object, so it
        // can only have these numbers from the saved file.
        d.setGeometry(40, 50, 700, 500);
        d.accept();
        EXPECT_EQ(dm.AcikForm, 0);
    }
    TFBaseRaporDialog again;
    again.show();
    EXPECT_EQ(again.geometry(), QRect(40, 50, 700, 500));
}

// The saved place counts only if all four keys are there. With some missing, the form keeps its
// designed size and ignores the saved corner too.
TEST_F(ReportFormsTest, RibbonReportNeedsTheWholeSavedPlace)
{
    struct Case {
        const char* keys;   // Left,Top,Width,Height present
        bool applied;
    };
    const Case cases[] = {{"LTWH", true}, {"LT", false}, {"LTW", false}};
    for (const Case& c : cases) {
        // Removed on every round, so that neither the keys of the last case nor anything the form
        // saved on closing can complete a partial set.
        QFile::remove(formsIniPath());
        IniFile ini(formsIniPath());
        const QString keys = QLatin1String(c.keys);
        const char* names[] = {"Left", "Top", "Width", "Height"};
        const int values[] = {30, 40, 900, 600};
        // The letters of "LTWH" run parallel to names and values. For "LT" the loop writes Left=30
        // and Top=40 and skips the other two.
        for (int i = 0; i < 4; ++i)
            if (keys.contains(QLatin1Char("LTWH"[i])))
                ini.writeInteger(QStringLiteral("FrmMizanRapor"), QLatin1String(names[i]), values[i]);
        TFrmMizanRapor r;
        // Taken before show(), because showing is what applies a saved place.
        const QSize designed = r.size();
        r.show();
        if (c.applied) {
            EXPECT_EQ(r.geometry(), QRect(30, 40, 900, 600)) << c.keys;
        } else {
            EXPECT_EQ(r.size(), designed) << c.keys;
            EXPECT_NE(r.pos(), QPoint(30, 40)) << c.keys;
        }
        r.reject();
    }
    TFrmMizanRapor r;
    QStringList onToolbar;
    // A Qt toolbar also holds buttons of its own, such as the one for items that do not fit.
    // Direct children with the Btn prefix leave just the report's buttons, in the order they were
    // added.
    for (QToolButton* b : r.dxBarManager1Bar1->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        if (b->objectName().startsWith(QLatin1String("Btn")))
            onToolbar << b->text();
    EXPECT_EQ(onToolbar, (QStringList{QStringLiteral("Yazdır"), QStringLiteral("Düzenle"), QStringLiteral("Grafik"),
                                      QStringLiteral("Excele Gönder"), QStringLiteral("Çıkış")}));
    EXPECT_FALSE(r.BtnNew->isVisible());
}

TEST_F(ReportFormsTest, PieGathersSlicesUnderOnePercentIntoDiger)
{
    TFPasta p;
    // The values add up to 100, so each one is its own percentage. Nisan and Mayıs lie under 1 and
    // merge into one slice of 0.3 + 0.2 = 0.5, which leaves four of the five.
    const std::pair<const char*, double> slices[] = {{"Ocak", 50}, {"Şubat", 30}, {"Mart", 19.5}, {"Nisan", 0.3}, {"Mayıs", 0.2}};
    for (const auto& [label, value] : slices)
        p.Series1->append(QString::fromUtf8(label), value);
    // The slices are gathered on show, so the data must be in the series before it.
    p.show();
    ASSERT_EQ(p.Series1->count(), 4);
    QPieSlice* diger = p.Series1->slices().last();
    EXPECT_TRUE(diger->label().startsWith(QStringLiteral("Diğer: ")));
    EXPECT_DOUBLE_EQ(diger->value(), 0.5);
    EXPECT_TRUE(p.Series1->slices().first()->label().contains(QStringLiteral("%50")));
    // The gathered slice has no legend entry, while the other three keep theirs.
    for (QLegendMarker* m : p.cht1->chart()->legend()->markers(p.Series1)) {
        auto* pm = qobject_cast<QPieLegendMarker*>(m);
        EXPECT_EQ(m->isVisible(), pm->slice() != diger);
    }
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Pasta"));

    TFCizgi c;
    // Only the first series gets points, yet the chart must hold all three. The two categories
    // match the points at x = 0 and 1, and the line break in a label has to survive.
    c.Series1->append(0, 10);
    c.Series1->append(1, 12);
    c.setKategoriler({QStringLiteral("Ocak\n2024"), QStringLiteral("Şubat\n2024")});
    auto* axis = qobject_cast<QBarCategoryAxis*>(c.cht1->chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->categories().value(1), QStringLiteral("Şubat\n2024"));
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Çizgi"));
    EXPECT_EQ(c.Series3->objectName(), QStringLiteral("Series3"));
    EXPECT_EQ(c.cht1->chart()->series().size(), 3);
}

TEST_F(ReportFormsTest, MapFillsProvincesAndRegionsFromTheMovementView)
{
    {
        DbConnection setup(QStringLiteral("harita"));
        setup.open(company.params());
        // Firebird stores unquoted names in upper case in its system tables, so the name is raised
        // before the lookup. A valid scalar means that a row was found.
        auto exists = [&](const char* n) {
            return setup.scalar(QStringLiteral("select 1 from rdb$relations where rdb$relation_name = :n"),
                                {{QStringLiteral("n"), QString::fromLatin1(n).toUpper()}})
                .isValid();
        };
        // the province table is a stand-in; the movements are real documents of accounts in
        // three provinces, one of them unknown to the map
        if (!exists("sss_kr_iltanim"))
            setup.exec(QStringLiteral("create table sss_kr_iltanim (adi varchar(50), plaka integer)"));
        setup.exec(QStringLiteral("insert into sss_kr_iltanim (adi, plaka) values ('İSTANBUL', 34)"));
        setup.exec(QStringLiteral("insert into sss_kr_iltanim (adi, plaka) values ('ANKARA', 6)"));
        const char* accounts[][3] = {{"0001", "İSTANBUL", "Marmara"}, {"0002", "ANKARA", "İç Anadolu"}, {"0003", "BİLİNMEZ", "Ege"}};
        for (const auto& a : accounts)
            setup.exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, il, bolge) values ('120', :k, :il, :b)"),
                       {{QStringLiteral("k"), QString::fromLatin1(a[0])}, {QStringLiteral("il"), QString::fromUtf8(a[1])},
                        {QStringLiteral("b"), QString::fromUtf8(a[2])}});
        // receipts, and a despatch out of İstanbul
        const char* docs[][4] = {{"sss_hr_basmalgiris", "sss_hr_detmalgiris", "M0001", "1500"},
                                 {"sss_hr_bassevk", "sss_hr_detsevk", "M0001", "265.5"},
                                 {"sss_hr_basmalgiris", "sss_hr_detmalgiris", "M0002", "10"},
                                 {"sss_hr_basmalgiris", "sss_hr_detmalgiris", "M0003", "5"}};
        // One number runs through all documents, and the header and its single line share it. The
        // account M0001 in a document belongs to card 0001.
        int no = 0;
        for (const auto& d : docs) {
            ++no;
            setup.exec(QStringLiteral("insert into %1 (hareketno, carino, depokod) values (:n, :c, 'D1')").arg(QLatin1String(d[0])),
                       {{QStringLiteral("n"), no}, {QStringLiteral("c"), QLatin1String(d[2])}});
            setup.exec(QStringLiteral("insert into %1 (hareketno, sirano, stokkod, miktar) values (:n, 1, 'S1', :q)")
                           .arg(QLatin1String(d[1])),
                       {{QStringLiteral("n"), no}, {QStringLiteral("q"), QString::fromLatin1(d[3]).toDouble()}});
        }
    }
    TFHarita h;
    // The text is added to the map's own query, so it begins with " and" and uses that query's
    // alias D.
    h.myFilter = QStringLiteral(" and D.depokod = 'D1'");
    h.show();
    EXPECT_EQ(h.windowTitle(), QStringLiteral("HARİTA"));
    // Receipts count up and despatches down: 1500 - 265.5 = 1234.5, shown in Turkish format.
    EXPECT_EQ(h.ilEtiketi(34)->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(h.ilEtiketi(6)->text(), QStringLiteral("10,00"));
    // No movement touches this province, so its label keeps the starting text "0,0" and not the
    // two decimals of a computed sum.
    EXPECT_EQ(h.ilEtiketi(35)->text(), QStringLiteral("0,0"));
    EXPECT_EQ(h.ilEtiketi(78), nullptr);
    EXPECT_EQ(h.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Lbl\\d+$"))).size(), 80);
    // The account in the unknown province fills no label, but its region still counts, which makes
    // three rows.
    ASSERT_EQ(h.mt.rowCount(), 3);
    EXPECT_EQ(h.mt.value(1, QStringLiteral("mtBolge")).toString(), QStringLiteral("Marmara"));
    EXPECT_DOUBLE_EQ(h.mt.value(1, QStringLiteral("mtMiktar")).toDouble(), 1234.5);
}

TEST_F(ReportFormsTest, MapWithAFailingQueryShowsTheErrorAndStaysOpen)
{
    DialogScript dialogs;
    TFHarita h;
    // No such column exists, so the database refuses the query.
    h.myFilter = QStringLiteral(" and D.boyle_bir_alan_yok = 1");
    h.show();   // the show event must not carry the database error out
    EXPECT_TRUE(h.isVisible());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.lastShown().contains(QStringLiteral(" ... "))) << qPrintable(dialogs.lastShown());
    // The failure leaves the map in its starting state, with untouched labels and no region rows.
    EXPECT_EQ(h.ilEtiketi(34)->text(), QStringLiteral("0,0"));
    EXPECT_EQ(h.mt.rowCount(), 0);
}

// Needs no database or session, hence TEST without the fixture. It checks that registration lets a
// screen be made from its class name alone.
TEST(ReportFormsRegistry, ScreensAreKnownByTheirClassNames)
{
    registerReportForms();
    for (const char* cls : {"TFOnizleme", "TFPasta", "TFCizgi", "TFHarita"})
        EXPECT_TRUE(Screens::has(QLatin1String(cls))) << cls;
    // create() returns a plain pointer, and the test takes over the deletion.
    std::unique_ptr<QWidget> w(Screens::create(QStringLiteral("TFOnizleme")));
    EXPECT_NE(qobject_cast<TFOnizleme*>(w.get()), nullptr);
}

// The shared preview reads a template's queries on the session's read connection; a
// template that tries to write gives its message and changes nothing.
TEST_F(ReportFormsTest, PreviewRunsTemplateQueriesReadOnly)
{
    // Builds a template with one variable and one query named Kul. The SQL is escaped because it
    // sits inside XML, where a "<" or "&" would break the template.
    const auto withQuery = [](const char* sql) {
        return QStringLiteral("<report><variable name=\"Baslik\"/><query name=\"Kul\"><sql>%1</sql></query><page>"
                              "<band type=\"reportTitle\" height=\"6\"><text width=\"100\">[Baslik]</text></band>"
                              "<band type=\"masterData\" dataset=\"Kul\" height=\"6\"><text width=\"100\">[Kul.kullaniciadi]</text></band>"
                              "</page></report>")
            .arg(QString::fromUtf8(sql).toHtmlEscaped());
    };
    dm.DbWrite.exec(QStringLiteral("insert into kullanici (kullaniciadi, parola) values ('zeynep', 'ozet')"));
    TFOnizleme f;
    // Loading comes first, since it discards the variables set before, as the end of this test
    // shows. The parameter is addressed by query name and then by its name in the SQL.
    f.frxReport1.loadFromText(withQuery("select kullaniciadi from kullanici where kullaniciadi = :ad"));
    f.frxReport1.setParam(QStringLiteral("Kul"), QStringLiteral("ad"), QStringLiteral("zeynep"));
    f.frxReport1.setVariable(QStringLiteral("Baslik"), QStringLiteral("KULLANICILAR"));
    {
        DialogScript dialogs;
        f.show();
        EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.lastShown().toStdString();
    }
    EXPECT_TRUE(f.frxReport1.pageText(0).contains(QStringLiteral("zeynep")));
    EXPECT_TRUE(f.frxReport1.pageText(0).contains(QStringLiteral("KULLANICILAR")));
    // Closed so that the next show() is a new one and prepares the new template.
    f.reject();

    // the next screen's template: nothing of the one before, and no write
    f.frxReport1.loadFromText(withQuery("update kullanici set parola='x' returning kullaniciadi"));
    {
        DialogScript dialogs;
        f.show();
        EXPECT_TRUE(dialogs.lastShown().contains(QStringLiteral("\"Kul\" rapor verisinin sorgusu bir SELECT değil")))
            << dialogs.lastShown().toStdString();
    }
    EXPECT_FALSE(f.frxReport1.variable(QStringLiteral("Baslik")).isValid());
    // The update has no where clause, so had it run, this row would hold x as well.
    EXPECT_EQ(dm.DbBaglanti.scalar(QStringLiteral("select parola from kullanici where kullaniciadi = 'zeynep'")).toString(),
              QStringLiteral("ozet"));
    EXPECT_TRUE(f.isVisible()) << "the program keeps running";
}
