/*
 * Exercises the base form and the base document form through small subclasses, against a temporary
 * company database. The fixture opens the data module, publishes it through the global Dm and
 * writes rights rows; the forms read those rights when their mode changes and again when a handler
 * runs. Most document form tests follow one path: grant rights, set a mode with DurumDegistir, let
 * Temizle clear and lock the fields for that mode, then look at buttons, fields and notices.
 * Temizle works from the current mode, so the mode has to be set first. Window places and grid
 * layouts live in ini files that outlast a form, which is why they are deleted before use.
 */
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "platform/testing/TestDb.h"
#include "shell/BaseForm.h"
#include "shell/BaseHareket.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::TempCompanyDb;

namespace {

// The forms carry this number in Tag and grant() writes its rows under it; if the two differed,
// the rights would not be found.
constexpr int kForm = 111100;

class BaseFormsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The path has to be set before Acilis opens the database, and Dm has to point at the
        // module before a test builds a form. The forms ini is deleted so that a window place
        // saved by an earlier test cannot leak in.
        dm = std::make_unique<TDm>();
        dm->DbYolu = company.path();
        dm->Acilis();
        Dm = dm.get();
        dm->glbKullaniciAdi = QStringLiteral("ayse");
        dm->glbFirmaadi = QStringLiteral("DEMO");
        QFile::remove(formsIniPath());
    }
    // The fixture's members are destroyed after TearDown, so the global is cleared while the
    // module still exists and does not dangle between tests.
    void TearDown() override { Dm = nullptr; }
    void grant(const QString& user, const char* ekleme, const char* silme, const char* duzeltme)
    {
        // MATCHING on user and form makes a second call overwrite the same row, so a test can take
        // a right away by granting again with "0". The values are passed as text because an empty
        // one is tried as well.
        dm->DbWrite.exec(QStringLiteral("UPDATE OR INSERT INTO yetkiler (kullaniciadi, formno, yetki, ekleme, silme, "
                                        "duzeltme) VALUES (:u, :f, '1', :e, :s, :d) MATCHING (kullaniciadi, formno)"),
                         {{QStringLiteral("u"), user},
                          {QStringLiteral("f"), kForm},
                          {QStringLiteral("e"), QString::fromLatin1(ekleme)},
                          {QStringLiteral("s"), QString::fromLatin1(silme)},
                          {QStringLiteral("d"), QString::fromLatin1(duzeltme)}});
    }

    // Declared before dm so that it is destroyed after it: the module goes first, and the database
    // it has open goes last.
    TempCompanyDb company;
    std::unique_ptr<TDm> dm;
};

// A small document form: a key field, a field that keeps its text, a memo-like field,
// a check box and a button of its own.
class TestForm : public TFBaseHareket {
public:
    TestForm()
    {
        setObjectName(QStringLiteral("FTestForm"));
        Tag = kForm;
        auto* l = new QVBoxLayout(cxGroupBox2);
        EdtKod = new QLineEdit(cxGroupBox2);
        EdtKod->setObjectName(QStringLiteral("EdtKod"));
        // The tag decides how Temizle treats an editor: 1 marks the key field, locked while a
        // record is changed, and 2 marks a field whose text survives clearing. EdtAd has no tag
        // and follows the plain rules.
        setTag(EdtKod, 1);
        EdtSabit = new QLineEdit(cxGroupBox2);
        EdtSabit->setObjectName(QStringLiteral("EdtSabit"));
        setTag(EdtSabit, 2);
        EdtAd = new QLineEdit(cxGroupBox2);
        EdtAd->setObjectName(QStringLiteral("EdtAd"));
        chbAktif = new QCheckBox(QStringLiteral("Aktif"), cxGroupBox2);
        BtnHesapla = new QPushButton(QStringLiteral("Hesapla"), cxGroupBox2);
        for (QWidget* w : {static_cast<QWidget*>(EdtKod), static_cast<QWidget*>(EdtSabit),
                           static_cast<QWidget*>(EdtAd), static_cast<QWidget*>(chbAktif),
                           static_cast<QWidget*>(BtnHesapla)})
            l->addWidget(w);
        // These three are counted from the clicked signal, while Ekle, Sil and Degistir are
        // counted in overridden handlers. A click refused for lack of a right therefore leaves the
        // latter counters alone.
        connect(BtnYazdir, &QToolButton::clicked, this, [this] { ++yazdir; });
        connect(BtnVazgec, &QToolButton::clicked, this, [this] { ++vazgec; });
        connect(BtnKaydet, &QToolButton::clicked, this, [this] { ++kaydet; });
    }
    void BtnEkleClick() override { ++ekle; }
    void BtnSilClick() override { ++sil; }
    void BtnDegistirClick() override { ++degistir; }
    QLineEdit *EdtKod, *EdtSabit, *EdtAd;
    QCheckBox* chbAktif;
    QPushButton* BtnHesapla;
    int yazdir = 0, vazgec = 0, kaydet = 0, ekle = 0, sil = 0, degistir = 0;
};

// Expected or actual enabled state of the seven toolbar buttons.
struct Bar {
    bool ekle, sil, degistir, kaydet, vazgec, yazdir, cikis;
};

Bar barOf(const TFBaseHareket& f)
{
    // Filled by position, so the order must match the fields of Bar. They are all bool, and a
    // swapped pair would compile without a word.
    return {f.BtnEkle->isEnabled(), f.BtnSil->isEnabled(), f.BtnDegistir->isEnabled(), f.BtnKaydet->isEnabled(),
            f.BtnVazgec->isEnabled(), f.BtnYazdir->isEnabled(), f.BtnCikis->isEnabled()};
}

} // namespace

TEST_F(BaseFormsTest, ModesSetTheBarByTheUsersRights)
{
    // Adding and changing are allowed, deleting is not. That is why Gozat below expects Sil off
    // while Ekle and Degistir are on; in the two editing modes just Kaydet, Vazgec and Cikis
    // remain.
    grant(QStringLiteral("ayse"), "1", "0", "1");
    TestForm f;
    struct Case {
        const char* word;
        int durum;
        Bar bar;
    };
    const Case cases[] = {
        {"Bos", 0, {true, false, false, false, false, false, true}},
        {"Ekle", 1, {false, false, false, true, true, false, true}},
        {"Gozat", 2, {true, false, true, false, false, true, true}},
        {"Degistir", 3, {false, false, false, true, true, false, true}},
    };
    for (const Case& c : cases) {
        f.DurumDegistir(QString::fromLatin1(c.word));
        EXPECT_EQ(f.glbDurum, c.durum) << c.word;
        const Bar b = barOf(f);
        EXPECT_EQ(b.ekle, c.bar.ekle) << c.word;
        EXPECT_EQ(b.sil, c.bar.sil) << c.word;
        EXPECT_EQ(b.degistir, c.bar.degistir) << c.word;
        EXPECT_EQ(b.kaydet, c.bar.kaydet) << c.word;
        EXPECT_EQ(b.vazgec, c.bar.vazgec) << c.word;
        EXPECT_EQ(b.yazdir, c.bar.yazdir) << c.word;
        EXPECT_EQ(b.cikis, c.bar.cikis) << c.word;
    }
    // The unknown word is ignored, so the mode is still 3 from the last case.
    f.DurumDegistir(QStringLiteral("gozat"));   // words are exact
    EXPECT_EQ(f.glbDurum, 3);
}

TEST_F(BaseFormsTest, RightsComeFromTheTableAndTheExactAdministrator)
{
    TestForm f;
    const QString admin = InstallSettings::instance().administrator();
    // The administrator passes with form number 0 and without a rights row. The lower-case
    // spelling is an ordinary user and is refused.
    EXPECT_TRUE(f.EkleYetki(admin, 0));
    EXPECT_FALSE(f.EkleYetki(admin.toLower(), 0));
    EXPECT_FALSE(f.EkleYetki(QStringLiteral("ayse"), kForm));
    // "1" grants, while an empty value and "0" both refuse.
    grant(QStringLiteral("ayse"), "1", "", "0");
    EXPECT_TRUE(f.EkleYetki(QStringLiteral("ayse"), kForm));
    EXPECT_FALSE(f.SilYetki(QStringLiteral("ayse"), kForm));
    EXPECT_FALSE(f.DegistirYetki(QStringLiteral("ayse"), kForm));
    EXPECT_FALSE(f.EkleYetki(QStringLiteral("ayse"), 0)) << "a form without a number has no rights";
}

TEST_F(BaseFormsTest, TemizleClearsAndLocksByModeAndTag)
{
    grant(QStringLiteral("ayse"), "1", "1", "1");
    TestForm f;
    f.EdtKod->setText(QStringLiteral("K1"));
    f.EdtSabit->setText(QStringLiteral("sabit"));
    f.EdtAd->setText(QStringLiteral("ad"));
    f.chbAktif->setChecked(true);

    // In Ekle everything is cleared but the tag 2 field, and the key is open because a new record
    // needs one.
    f.DurumDegistir(QStringLiteral("Ekle"));
    f.Temizle(&f);
    EXPECT_EQ(f.EdtKod->text(), QString());
    EXPECT_EQ(f.EdtSabit->text(), QStringLiteral("sabit"));
    EXPECT_FALSE(f.chbAktif->isChecked());
    EXPECT_FALSE(f.EdtKod->isReadOnly());
    EXPECT_TRUE(f.BtnHesapla->isEnabled());

    f.EdtKod->setText(QStringLiteral("K2"));
    f.EdtAd->setText(QStringLiteral("ad2"));
    // Gozat locks the editors without clearing them: K2 stays readable but cannot be changed.
    f.DurumDegistir(QStringLiteral("Gozat"));
    f.Temizle(&f);
    EXPECT_EQ(f.EdtKod->text(), QStringLiteral("K2")) << "browsing keeps the loaded record";
    EXPECT_TRUE(f.EdtAd->isReadOnly());

    f.DurumDegistir(QStringLiteral("Degistir"));
    f.Temizle(&f);
    EXPECT_TRUE(f.EdtKod->isReadOnly()) << "a key field stays locked while editing";
    EXPECT_FALSE(f.EdtAd->isReadOnly());

    // Bos clears like Ekle, again sparing the tag 2 field, but also disables the form's own button
    // and the side buttons. dxBarLargeButton1 is exempt and stays usable on an empty form.
    f.DurumDegistir(QStringLiteral("Bos"));
    f.Temizle(&f);
    EXPECT_EQ(f.EdtSabit->text(), QStringLiteral("sabit"));
    EXPECT_EQ(f.EdtAd->text(), QString());
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(f.BtnHesapla), static_cast<QAbstractButton*>(f.BtnEvrakEkle),
                               static_cast<QAbstractButton*>(f.btn1), static_cast<QAbstractButton*>(f.Btn2),
                               static_cast<QAbstractButton*>(f.BtnMiniMenu)})
        EXPECT_FALSE(b->isEnabled()) << qPrintable(b->objectName());
    EXPECT_TRUE(f.dxBarLargeButton1->isEnabled());
}

TEST_F(BaseFormsTest, FunctionKeysPressOnlyEnabledButtons)
{
    grant(QStringLiteral("ayse"), "1", "1", "1");
    TestForm f;
    f.show();
    f.activateWindow();
    // Focus and key events reach the editor reliably only in an active window, so the rest of the
    // test depends on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.DurumDegistir(QStringLiteral("Gozat"));
    f.Temizle(&f);
    // The result tells whether a button was pressed. In Gozat the print button is enabled, so F6
    // returns true and counts once; F7 and F5 belong to disabled buttons, return false and count
    // nothing.
    EXPECT_TRUE(f.pressFunctionKey(Qt::Key_F6));
    EXPECT_FALSE(f.pressFunctionKey(Qt::Key_F7));
    EXPECT_FALSE(f.pressFunctionKey(Qt::Key_F5));
    EXPECT_EQ(f.yazdir, 1);
    EXPECT_EQ(f.vazgec, 0);
    EXPECT_EQ(f.kaydet, 0);

    // a key typed into an editor commits it before the button runs
    f.DurumDegistir(QStringLiteral("Degistir"));
    f.Temizle(&f);
    QString seen;
    // A line edit emits editingFinished on Return or on losing focus, and neither happens here by
    // itself. Seeing "yeni" means the F5 handling made the editor commit, without which a save
    // could miss the last typed value.
    QObject::connect(f.EdtAd, &QLineEdit::editingFinished, &f, [&] { seen = f.EdtAd->text(); });
    f.EdtAd->setFocus();
    QTest::keyClicks(f.EdtAd, QStringLiteral("yeni"));
    QTest::keyClick(f.EdtAd, Qt::Key_F5);
    EXPECT_EQ(f.kaydet, 1);
    EXPECT_EQ(seen, QStringLiteral("yeni"));
    f.close();
}

TEST_F(BaseFormsTest, AddDeleteAndChangeCheckTheRightWhenClicked)
{
    struct Case {
        const char* what;
        // Pointers to members let one loop drive three different buttons and their counters.
        QToolButton* TFBaseHareket::*button;
        int TestForm::*count;
        const char* ekleme;
        const char* silme;
        const char* duzeltme;
    };
    const Case cases[] = {
        {"Ekle", &TFBaseHareket::BtnEkle, &TestForm::ekle, "1", "", ""},
        {"Sil", &TFBaseHareket::BtnSil, &TestForm::sil, "", "1", ""},
        {"Degistir", &TFBaseHareket::BtnDegistir, &TestForm::degistir, "", "", "1"},
    };
    for (const Case& c : cases) {
        grant(QStringLiteral("ayse"), c.ekleme, c.silme, c.duzeltme);
        TestForm f;
        // The mode is set after the grant because the enabled state is worked out at the mode
        // change. Each row holds a single right, so the button under test is enabled by that right
        // alone.
        f.DurumDegistir(QStringLiteral("Gozat"));
        QToolButton* b = f.*c.button;
        ASSERT_TRUE(b->isEnabled()) << c.what;
        {
            DialogScript script;
            QTest::mouseClick(b, Qt::LeftButton);
            EXPECT_EQ(f.*c.count, 1) << c.what;
            EXPECT_EQ(script.shown(), QStringList()) << c.what;
        }
        // the right is taken away while the bar still shows the button enabled
        grant(QStringLiteral("ayse"), "0", "0", "0");
        ASSERT_TRUE(b->isEnabled()) << c.what;
        DialogScript script;
        QTest::mouseClick(b, Qt::LeftButton);
        // The count stays at 1 from the permitted click. The enabled state is therefore a hint at
        // most; the database is asked again at the click.
        EXPECT_EQ(f.*c.count, 1) << c.what << ": ran without the right";
        EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Yetkiniz Yoktur!")}) << c.what;
    }
}

TEST_F(BaseFormsTest, ShowStartsEmptyAndFillsTheStatusBar)
{
    TestForm f;
    f.EdtAd->setText(QStringLiteral("eski"));
    // Showing resets the form: the text set before is cleared and the mode is Bos. It also raises
    // AcikForm, the count that decides whether F10 may minimise the main menu, and closing has to
    // lower it again.
    f.show();
    EXPECT_EQ(f.glbDurum, 0);
    EXPECT_EQ(f.EdtAd->text(), QString());
    EXPECT_EQ(dm->AcikForm, 1);
    EXPECT_EQ(f.statusPanel(0)->text(), QStringLiteral("DEMO"));
    EXPECT_EQ(f.statusPanel(1)->text(), QStringLiteral("ayse"));
    f.close();
    EXPECT_EQ(dm->AcikForm, 0);
}

TEST_F(BaseFormsTest, WindowPlaceIsRememberedPerUserAndForm)
{
    {
        TFBaseForm f;
        // The object name becomes the section in the ini file, so it has to be set before the form
        // is shown.
        f.setObjectName(QStringLiteral("FYer"));
        f.show();
        // Set after show(), since showing may itself place the window; close() then writes this
        // size.
        f.setGeometry(40, 50, 420, 310);
        f.close();
    }
    const IniFile ini(formsIniPath());
    EXPECT_EQ(ini.readString(QStringLiteral("FYer"), QStringLiteral("Max")), QStringLiteral("0"));
    EXPECT_EQ(ini.readInteger(QStringLiteral("FYer"), QStringLiteral("Width")), 420);
    {
        TFBaseForm f;
        f.setObjectName(QStringLiteral("FYer"));
        f.show();
        EXPECT_EQ(f.geometry().size(), QSize(420, 310));
        // Closing while maximised sets Max to 1 but must not store the screen-wide size. The width
        // stays 420, so there is still a normal size to return to.
        f.showMaximized();
        f.close();
    }
    IniFile after(formsIniPath());
    EXPECT_EQ(after.readString(QStringLiteral("FYer"), QStringLiteral("Max")), QStringLiteral("1"));
    EXPECT_EQ(after.readInteger(QStringLiteral("FYer"), QStringLiteral("Width")), 420) << "the normal place stays";

    // a damaged value opens the form anyway
    after.writeString(QStringLiteral("FYer"), QStringLiteral("Max"), QStringLiteral("0"));
    // Not a number, so no usable width can be read. What matters is that the form still becomes
    // visible; the size it falls back to is left open.
    after.writeString(QStringLiteral("FYer"), QStringLiteral("Width"), QStringLiteral("geniş"));
    TFBaseForm f;
    f.setObjectName(QStringLiteral("FYer"));
    f.show();
    EXPECT_TRUE(f.isVisible());
    f.close();
}

namespace {

// A list form whose grid layout the base keeps; `kendisiOkur` reads it inside its show step.
class IzgaraliForm : public TFBaseForm {
public:
    explicit IzgaraliForm(bool kendisiOkur) : m_kendisiOkur(kendisiOkur)
    {
        grid = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
        for (const char* n : {"A", "B"})
            grid->addColumn(QStringLiteral("dbgTV") + QLatin1String(n), QLatin1String(n), QLatin1String(n), 100);
        // Hands the grid to the base form under a layout name. It is done in the constructor so
        // that the grid is known before the first show reads a layout.
        izgaraDuzeni(grid, QStringLiteral("IzgaraliForm"));
    }
    QStringList sira() const
    {
        QStringList out;
        for (GridColumn* c : grid->columns())
            out << c->fieldName();
        return out;
    }
    GridView* grid;
    QStringList gosterilirkenSira;

protected:
    void FormShow() override
    {
        // The column order is noted as the last thing in the show step. That tells a layout read
        // inside the step from one the base reads after it.
        TFBaseForm::FormShow();
        if (m_kendisiOkur)
            izgaraDuzenleriniOku();
        gosterilirkenSira = sira();
    }

private:
    bool m_kendisiOkur;
};

} // namespace

TEST_F(BaseFormsTest, AGridsLayoutIsKeptFromCloseToTheNextShow)
{
    // Without a saved layout the first form starts with the columns as they were added, A then B.
    QFile::remove(dm->GridIniYolu());
    {
        IzgaraliForm f(false);
        f.show();
        EXPECT_EQ(f.gosterilirkenSira, (QStringList{"A", "B"}));
        // B moves to the front, so column 0 in the next line is B and gets the width of 140.
        // Closing saves both changes.
        f.grid->moveColumn(f.grid->columns().at(1), 0);
        f.grid->columns().at(0)->setWidth(140);
        f.close();
    }
    {
        IzgaraliForm f(false);
        f.show();
        EXPECT_EQ(f.gosterilirkenSira, (QStringList{"A", "B"})) << "read after the show step";
        EXPECT_EQ(f.sira(), (QStringList{"B", "A"}));
        EXPECT_EQ(f.grid->columns().at(0)->width(), 140);
        f.close();
    }
    // Same saved layout, but this form asks for it within its show step and so already sees B, A
    // there, where the previous form still saw A, B.
    IzgaraliForm f(true);
    f.show();
    EXPECT_EQ(f.gosterilirkenSira, (QStringList{"B", "A"})) << "a show step that reads the layout sees it";
    EXPECT_EQ(f.sira(), (QStringList{"B", "A"}));
    f.close();
}

TEST_F(BaseFormsTest, PreferencesNeedTheirRight)
{
    DialogScript script;
    TestForm f;
    // No right was granted, so the refusal comes at once, with a text of its own instead of the
    // usual short one.
    f.Btn2Click();
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Kullanıcı Tercihleri Ekranına Yetkiniz Bulunmamaktadır.")});
}

TEST_F(BaseFormsTest, CaptionsFollowTheLoginLanguage)
{
    // The table is emptied so that Kaydet is the one caption with a translation; Sil later proves
    // that a caption without a row is left alone.
    dm->DbWrite.exec(QStringLiteral("DELETE FROM sys_kr_language"));
    dm->DbWrite.exec(QStringLiteral("INSERT INTO sys_kr_language (kelime, tr, eng, fra) "
                                    "VALUES ('Kaydet', 'Kaydet', 'Save', 'Enregistrer')"));
    TestForm f;
    dm->cbDil = QStringLiteral("ENG");
    f.DilCevir();
    EXPECT_EQ(f.BtnKaydet->text(), QStringLiteral("Save"));
    // The button reads Save at this point and still finds its French text. Changing language must
    // work from any shown language, not just from a freshly built form.
    dm->cbDil = QStringLiteral("FRA");
    f.DilCevir();
    EXPECT_EQ(f.BtnKaydet->text(), QStringLiteral("Enregistrer"));
    dm->cbDil = QStringLiteral("TR");
    f.DilCevir();
    EXPECT_EQ(f.BtnKaydet->text(), QStringLiteral("Kaydet"));
    EXPECT_EQ(f.BtnSil->text(), QStringLiteral("Sil")) << "a caption without a row stays";
}

namespace {

// A form whose handlers do what every document form does: the add handler starts a new
// record, the save and the delete ask their right before they write.
class GateForm : public TFBaseHareket {
public:
    GateForm() { Tag = kForm; }
    void BtnEkleClick() override
    {
        // The mode comes first because Temizle clears and unlocks according to it.
        DurumDegistir(QStringLiteral("Ekle"));
        Temizle(this);
    }
    void BtnKaydetClick() override
    {
        // kayitYetkisi answers for the current mode: the add right in Ekle, the change right in
        // Degistir. The counter is picked by the same mode, so each save lands with the right it
        // needed.
        if (kayitYetkisi())
            ++(glbDurum == Ekle ? eklenen : degisen);
    }
    void BtnSilClick() override
    {
        if (silmeYetkisi())
            ++silinen;
    }
    int eklenen = 0, degisen = 0, silinen = 0;
};

} // namespace

TEST_F(BaseFormsTest, EachHandlerAsksItsOwnRightWhateverCallsIt)
{
    struct Case {
        const char *ekleme, *silme, *duzeltme;
        int eklenen, degisen, silinen;
    };
    const Case cases[] = {
        {"0", "0", "0", 0, 0, 0},
        {"1", "0", "0", 1, 0, 0},
        {"0", "0", "1", 0, 1, 0},
        {"0", "1", "0", 0, 0, 1},
    };
    for (const Case& c : cases) {
        grant(QStringLiteral("ayse"), c.ekleme, c.silme, c.duzeltme);
        // Names the row in failure messages, for example 100 for the add right alone.
        const std::string ad = std::string(c.ekleme) + c.silme + c.duzeltme;
        GateForm f;
        f.show();
        DialogScript script;
        // an opener's preset: adding starts only with the right, refused it says so once
        EXPECT_EQ(f.ekleBaslat(), c.eklenen == 1) << ad;
        EXPECT_EQ(f.glbDurum, c.eklenen ? TFBaseHareket::Ekle : TFBaseHareket::Bos) << ad;
        EXPECT_EQ(script.shown().size(), c.eklenen ? 0 : 1) << ad;
        // the handlers called directly, in the mode each belongs to
        f.DurumDegistir(QStringLiteral("Ekle"));
        f.BtnKaydetClick();
        f.DurumDegistir(QStringLiteral("Degistir"));
        f.BtnKaydetClick();
        f.DurumDegistir(QStringLiteral("Gozat"));
        f.BtnSilClick();
        EXPECT_EQ(f.eklenen, c.eklenen) << ad;
        EXPECT_EQ(f.degisen, c.degisen) << ad;
        EXPECT_EQ(f.silinen, c.silinen) << ad;
        // Four requests are made: ekleBaslat, a save in Ekle, a save in Degistir and a delete. The
        // add right satisfies two of them, hence the factor of 2. No rights gives 4 refusals, 100
        // gives 4 - 2 = 2, and 001 or 010 gives 3.
        const int refused = 4 - c.eklenen * 2 - c.degisen - c.silinen;
        EXPECT_EQ(script.shown(), QStringList(refused, QStringLiteral("Yetkiniz Yoktur!"))) << ad;
        f.close();
    }
}

TEST_F(BaseFormsTest, AnApprovedRequestStandsInForItsRightUntilAnotherRecord)
{
    grant(QStringLiteral("ayse"), "0", "0", "0");
    GateForm f;
    DialogScript script;
    f.DurumDegistir(QStringLiteral("Gozat"));
    ASSERT_FALSE(f.BtnSil->isEnabled());
    // 2 approves a delete and, further down, 1 approves a change. The button is enabled at once,
    // without another mode change.
    f.istekOnayi(2);
    EXPECT_TRUE(f.BtnSil->isEnabled());
    EXPECT_FALSE(f.BtnDegistir->isEnabled()) << "a delete request opens only Sil";
    f.BtnSilClick();
    EXPECT_EQ(f.silinen, 1);
    // The approval is not used up by the first delete: the click passes the same check and brings
    // the count to 2.
    QTest::mouseClick(f.BtnSil, Qt::LeftButton);
    EXPECT_EQ(f.silinen, 2) << "the button asks the same right";

    f.istekOnayi(1);
    // Going from Gozat to Degistir keeps the approval, otherwise the approved change could not be
    // saved.
    f.DurumDegistir(QStringLiteral("Degistir"));
    f.BtnKaydetClick();
    EXPECT_EQ(f.degisen, 1) << "an approved change is saved";
    EXPECT_TRUE(script.shown().isEmpty());

    // another record: the answer was for the one shown before
    f.BtnEkleClick();
    // The add handler, called directly and so without a right check, has started another record
    // and ended the approval. Back in Gozat the delete is refused and the count stays at 2.
    f.DurumDegistir(QStringLiteral("Gozat"));
    f.BtnSilClick();
    EXPECT_EQ(f.silinen, 2);
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Yetkiniz Yoktur!")});
}

TEST_F(BaseFormsTest, AnOpenerThatKnowsOnlyTheWidgetGivesTheFormItsNumber)
{
    grant(QStringLiteral("ayse"), "1", "0", "0");
    GateForm f;
    f.Tag = 0;
    QWidget& w = f;
    // On an undeclared name setProperty would just store a dynamic property beside the member.
    // Checking f.Tag proves that the number reaches the form itself and with it the rights lookup.
    w.setProperty("Tag", kForm);
    EXPECT_EQ(f.Tag, kForm);
    EXPECT_EQ(tagOf(&f), kForm);
    EXPECT_TRUE(f.EkleYetki(QStringLiteral("ayse"), f.Tag));
    TFBaseForm g;
    setTag(&g, 123456);
    EXPECT_EQ(g.Tag, 123456);
}

namespace {

// A form whose show step lets events through for a while (a refresh under its progress window)
// and is closed meanwhile, as a click on its close box or a tool would.
template <class Taban>
class YavasAcilan : public Taban {
protected:
    void FormShow() override
    {
        Taban::FormShow();
        // Queued before the loop below, so it fires in one of the processEvents calls, while the
        // show step is still running. The explicit this-> is needed because reject comes from a
        // base that depends on the template parameter.
        QTimer::singleShot(0, this, [this] { this->reject(); });
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 50)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
};

// exec() on a form closed during its show: true when the modal loop ended by itself.
template <class Form>
bool kendiKapandi()
{
    Form f;
    bool kurtarildi = false;
    // the way out of a loop left waiting on a hidden form, so a fault fails rather than hangs
    QTimer::singleShot(3000, &f, [&] {
        kurtarildi = true;
        // a hidden dialog ignores done(): shown again, its loop can be left
        f.show();
        // The qualified call goes straight to QDialog and skips overrides in the form, so the
        // rescue does not depend on the code being tested.
        f.QDialog::done(0);
    });
    // exec() shows the form first and starts waiting afterwards. The reject falls in between, and
    // a form that forgot it would wait hidden for a close that has already happened.
    f.exec();
    return !kurtarildi && !f.isVisible();
}

} // namespace

TEST_F(BaseFormsTest, AFormClosedWhileItsShowStepRunsEndsItsModalLoop)
{
    EXPECT_TRUE(kendiKapandi<YavasAcilan<TFBaseForm>>());
    EXPECT_TRUE(kendiKapandi<YavasAcilan<TestForm>>());
}

TEST_F(BaseFormsTest, NavigationStepsOverTheNumbersFromTheShownOne)
{
    TestForm f;
    const QList<qint64> nolar{3, 7, 12};
    struct Case {
        int yon;
        const char* gosterilen;
        qint64 beklenen;   // 0: nothing shown
    };
    // Direction 0 is the first number, 1 the previous, 2 the next and 3 the last. 0 and 3 ignore
    // the shown text. 1 and 2 need it in the list: from 7 they give 3 and 12, at either end they
    // stay put, and from an empty text or the unlisted 5 they show nothing. Spaces around the
    // number do not matter.
    const Case cases[] = {
        {0, "7", 3},   {3, "7", 12},  {1, "7", 3},  {2, "7", 12}, {1, "3", 3},  {2, "12", 12},
        {0, "", 3},    {3, "abc", 12}, {2, "", 0},  {1, "5", 0},  {2, " 7 ", 12},
    };
    for (const Case& c : cases) {
        qint64 gosterilen = 0;
        int bos = 0;
        f.belgeGezin(c.yon, nolar, QString::fromLatin1(c.gosterilen), [&] { ++bos; },
                     [&](qint64 no) { gosterilen = no; });
        EXPECT_EQ(gosterilen, c.beklenen) << c.yon << " from " << c.gosterilen;
        // Having nowhere to go is not the same as having no numbers: the form must not be emptied.
        EXPECT_EQ(bos, 0);
    }
    // without numbers the form is emptied, whatever the button
    for (int yon = 0; yon < 4; ++yon) {
        int bos = 0;
        f.belgeGezin(yon, {}, QStringLiteral("7"), [&] { ++bos; }, [](qint64) { FAIL(); });
        EXPECT_EQ(bos, 1) << yon;
    }
}

TEST_F(BaseFormsTest, TheModeSwitchSetsTheModeAndClearsTheWholeForm)
{
    grant(QStringLiteral("ayse"), "1", "1", "1");
    TestForm f;
    f.EdtKod->setText(QStringLiteral("K1"));
    f.EdtAd->setText(QStringLiteral("Ad"));
    // durumaGec does the mode change and the clearing in one call, so a caller cannot get their
    // order wrong. It takes the enum value or, as further down, the mode word.
    f.durumaGec(TFBaseHareket::Gozat);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f.EdtAd->text(), QStringLiteral("Ad"));   // browsing keeps what is shown
    EXPECT_TRUE(f.EdtAd->isReadOnly());
    EXPECT_TRUE(f.BtnDegistir->isEnabled());
    f.durumaGec(QStringLiteral("Degistir"));
    EXPECT_FALSE(f.EdtAd->isReadOnly());
    EXPECT_TRUE(f.EdtKod->isReadOnly());   // the key stays locked while changing
    // Starting a new record from Degistir clears the old name and opens the key that was locked a
    // moment ago.
    f.durumaGec(TFBaseHareket::Ekle);
    EXPECT_TRUE(f.EdtAd->text().isEmpty());
    EXPECT_FALSE(f.EdtKod->isReadOnly());
    EXPECT_TRUE(f.BtnKaydet->isEnabled());
    // On an empty form the key is locked too, so nothing can be typed before a mode is chosen.
    f.durumaGec(TFBaseHareket::Bos);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
    EXPECT_TRUE(f.EdtKod->isReadOnly());
}
