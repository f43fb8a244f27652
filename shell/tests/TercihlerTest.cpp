// The preferences dialog: designed values, what closing writes, the price sources and the
// card rights on lookups and typed values.
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/testing/TestDb.h"
#include "shell/tests/SessionFixture.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "shell/ArabulDev.h"
#include "shell/BaseForm.h"
#include "shell/ProgramStart.h"
#include "shell/KullaniciTercihleri.h"
#include "shell/MenuServicePrefs.h"
#include "shell/TercihlerService.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace talvo;

namespace {

// Runs the preferences dialog against a test database and a forms ini file, and compares three
// places: the widgets, the file and the session's userPrefs(). Leaving through BtnCikis writes the
// file and leaves the session's values alone, while cxButton1 writes the file, updates the session
// and reports the outcome in a message box. The fixture empties userPrefs() around each test,
// because it is shared between them. Rights and root flags on dm are set before the dialog or the
// service that depends on them is used.
const QString kKisisel = QStringLiteral("KisiselTercihler");

class TercihlerTest : public talvo::testing::SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so this one has to
        // stop by itself before it goes on with a half-made session.
        if (HasFatalFailure())
            return;
        userPrefs() = {};
    }
    void TearDown() override
    {
        userPrefs() = {};
        SessionTest::TearDown();
    }
    // Opens the ini file anew on each call, so it sees what has really been written. Where it
    // matters whether a key exists at all, the tests ask has() instead.
    static QString key(const char* k) { return IniFile(formsIniPath()).readString(kKisisel, QLatin1String(k)); }
    static bool has(const char* k) { return IniFile(formsIniPath()).valueExists(kKisisel, QLatin1String(k)); }
    // The cast gives null when the control is missing or is no combo box, and callers use the
    // result unchecked, so k must name a control of that type. The same holds for edit().
    static QComboBox* combo(TFKullaniciTercihleri& f, const char* k) { return qobject_cast<QComboBox*>(f.control(QLatin1String(k))); }
    static QLineEdit* edit(TFKullaniciTercihleri& f, const char* k) { return qobject_cast<QLineEdit*>(f.control(QLatin1String(k))); }

};

} // namespace

TEST_F(TercihlerTest, TheFirstOpeningShowsTheDesignedValuesAndClosingWritesThemAll)
{
    {
        TFKullaniciTercihleri f;
        f.show();
        EXPECT_EQ(combo(f, "SatisFiyat")->currentIndex(), -1);
        EXPECT_EQ(combo(f, "UEYazdirma")->currentText(), QStringLiteral("Dialog ile Ön İzleme"));
        EXPECT_EQ(combo(f, "MGFoyKalem")->currentText(), QStringLiteral("ModelKod"));
        EXPECT_EQ(combo(f, "VARSAYILANPB")->currentText(), QStringLiteral("TL"));
        EXPECT_EQ(combo(f, "FATURACINSI")->currentText(), QStringLiteral("Matris"));
        EXPECT_FALSE(edit(f, "SatisFiyatListe")->isEnabled()) << "no source: all price fields off";
        EXPECT_FALSE(f.stockField(QStringLiteral("SatisFiyatListeUSD"))->isEnabled());
        edit(f, "FaturaKayitYolu")->setText(QStringLiteral("/rapor/fatura.kayit"));
        combo(f, "VARSAYILANPB")->setCurrentIndex(1);
        f.BtnCikis->click();
    }
    for (const char* k : {"Top", "Left", "ResimYolu", "EvrakYolu", "SerbestFisMiktarliYolu", "UEUrunEkle", "PRYazdirma",
                          "NGCFoyKalem", "VARSAYILANMUSTERI", "FATURAKALEMADET"})
        EXPECT_TRUE(has(k)) << k;
    // A source key is written even with nothing chosen, as -1, whereas the number fields checked
    // below were disabled and leave no key behind.
    EXPECT_EQ(key("PerakendeFiyat"), QStringLiteral("-1"));
    EXPECT_EQ(key("SatisFiyat"), QStringLiteral("-1"));
    EXPECT_EQ(key("SatinAlmaFiyat"), QStringLiteral("-1"));
    for (const char* k : {"PerakendePesinFiyat", "PerakendeTaksitFiyat", "SatisFiyatListe", "SatisFiyatListeUSD",
                          "SatinAlmaFiyatListe", "SatinAlmaFiyatListeEUR"})
        EXPECT_FALSE(has(k)) << k;
    // A combo box is stored by its index, not its text: Dialog ile Ön İzleme is the fourth entry,
    // so 3, and Matris the first, so 0.
    EXPECT_EQ(key("UEYazdirma"), QStringLiteral("3"));
    EXPECT_EQ(key("FATURACINSI"), QStringLiteral("0"));
    // "USD" then "ÇIKIŞ": the file has 1, the running program keeps its currency
    EXPECT_EQ(key("VARSAYILANPB"), QStringLiteral("1"));
    EXPECT_EQ(userPrefs().varsayilanpb, 0);
    // VarsayilanYazici appears after a save with cxButton1, as the next test shows, but not after
    // leaving with BtnCikis.
    EXPECT_FALSE(IniFile(formsIniPath()).valueExists(QStringLiteral("SistemTalvo"), QStringLiteral("VarsayilanYazici")));

    // the next opening shows what was stored (the session read the file again meanwhile)
    readUserPrefs(IniFile(formsIniPath()), userPrefs(), dm);
    TFKullaniciTercihleri f;
    f.show();
    EXPECT_EQ(edit(f, "FaturaKayitYolu")->text(), QStringLiteral("/rapor/fatura.kayit"));
    EXPECT_EQ(combo(f, "VARSAYILANPB")->currentText(), QStringLiteral("USD"));
    EXPECT_EQ(f.cxPageControl1->currentIndex(), 1) << "the Genel tab";
}

TEST_F(TercihlerTest, ThePriceSourceDecidesWhichFieldsAreOnAndWritten)
{
    // Seeded before the dialog exists. The field for this key will be disabled at the save, so the
    // 2 must survive it.
    IniFile(formsIniPath()).writeString(kKisisel, QStringLiteral("SatisFiyatListeUSD"), QStringLiteral("2"));
    TFKullaniciTercihleri f;
    f.show();
    combo(f, "SatisFiyat")->setCurrentIndex(1);   // "FİYAT LİSTESİNDEN"
    EXPECT_EQ(combo(f, "SatisFiyat")->currentText(), QStringLiteral("FİYAT LİSTESİNDEN"));
    // One key can have two widgets: edit() finds the list number box, stockField() a separate
    // field of the same name. With index 1 the first is on and the stock fields are off.
    EXPECT_TRUE(edit(f, "SatisFiyatListe")->isEnabled());
    EXPECT_TRUE(f.lookupButton(QStringLiteral("SatisFiyatListe"))->isEnabled());
    for (const char* k : {"SatisFiyatListe", "SatisFiyatListeUSD", "SatisFiyatListeEUR"})
        EXPECT_FALSE(f.stockField(QLatin1String(k))->isEnabled()) << k;
    EXPECT_FALSE(edit(f, "SatinAlmaFiyatListe")->isEnabled()) << "the other groups keep their rule";
    combo(f, "SatinAlmaFiyat")->setCurrentIndex(0);
    f.stockField(QStringLiteral("SatinAlmaFiyatListeEUR"))->setText(QStringLiteral("3"));

    write(QStringLiteral("insert into sss_pr_basfiyatliste (listeno, aciklama) values (7, 'Toptan')"));
    dm.FiyatListesiRoot = 1;   // every list
    edit(f, "SatisFiyatListe")->setText(QStringLiteral("7"));
    // Has to be in place before the click, because it takes the message box the save shows and
    // keeps its text for lastShown().
    DialogScript script;
    f.cxButton1->click();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Kayıt Tamamlandı!"));
    EXPECT_EQ(userPrefs().SatisFiyat, 1);
    EXPECT_EQ(userPrefs().SatisFiyatListe, QStringLiteral("7"));
    EXPECT_EQ(userPrefs().SatinAlmaFiyatListeEUR, QStringLiteral("3"));
    EXPECT_EQ(key("SatisFiyatListe"), QStringLiteral("7"));
    EXPECT_EQ(key("SatisFiyatListeUSD"), QStringLiteral("2")) << "not rewritten from the disabled field";
    EXPECT_EQ(key("SatinAlmaFiyatListe"), QString());
    EXPECT_EQ(key("SatinAlmaFiyatListeEUR"), QStringLiteral("3"));
    EXPECT_TRUE(IniFile(formsIniPath()).valueExists(QStringLiteral("SistemTalvo"), QStringLiteral("VarsayilanYazici")));
}

TEST_F(TercihlerTest, CardRightsHoldOnLookupsAndOnTypedValues)
{
    write(QStringLiteral("insert into sss_pr_basfiyatliste (listeno, aciklama) values (3, 'Perakende')"));
    write(QStringLiteral("insert into sss_pr_basfiyatliste (listeno, aciklama) values (5, 'Toptan')"));
    write(QStringLiteral("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('FIYATLISTESI', '3', 'ayse', 1)"));
    write(QStringLiteral("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('DEPO', 'D1', 'ayse', 1)"));
    write(QStringLiteral("insert into sss_kr_depo (depokod, unvan, flgaktif) values ('D1', 'Merkez', 1)"));
    write(QStringLiteral("insert into sss_kr_depo (depokod, unvan, flgaktif) values ('D2', 'Şube', 1)"));
    write(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan) values ('120', '100', 'Müşteri A')"));
    // Flag 0 makes the card rights count, 1 passes without them. Customers get 1, so M100 is
    // allowed although no right is written for it.
    dm.FiyatListesiRoot = 0;
    dm.DepoRoot = 0;
    dm.MusteriRoot = 1;
    // Comes after the inserts, so the rows are there when the rights are filled. They are written
    // for ayse, so the session's user must have that name.
    dm.FillKartYetkiList(dm.glbKullaniciAdi);

    TercihlerService s(dm);
    SqlQuery q = dm.DbBaglanti.query(s.fiyatListesiSql());
    q.exec();
    QStringList lists;
    while (q.next())
        lists << q.value(0).toString();
    EXPECT_EQ(lists, QStringList{QStringLiteral("3")});
    EXPECT_TRUE(s.depoYetkili(QStringLiteral("D1")));
    EXPECT_FALSE(s.depoYetkili(QStringLiteral("D2")));
    EXPECT_TRUE(s.musteriYetkili(QStringLiteral("M100")));
    EXPECT_EQ(dm.DbBaglanti.scalar(s.musteriSql()).toString(), QStringLiteral("M100")) << "the number with its M";

    TFKullaniciTercihleri f;
    f.show();
    // Source 1 has to be chosen first: it switches the list number field on, and a disabled field
    // is left out of the save.
    combo(f, "SatisFiyat")->setCurrentIndex(1);
    edit(f, "SatisFiyatListe")->setText(QStringLiteral("5"));
    edit(f, "VARSAYILANNAKILDEPO")->setText(QStringLiteral("D2"));
    {
        DialogScript script;
        f.cxButton1->click();
        // Both refusals come in one box, one per line, price list before warehouse. The dialog
        // stays open and the session's list number stays empty.
        EXPECT_EQ(script.lastShown(), QStringLiteral("5 numaralı fiyat listesine yetkiniz yok.\n"
                                                     "D2 deposuna yetkiniz yok (ya da depo aktif değil)."));
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(userPrefs().SatisFiyatListe.isEmpty());
    }
    f.close();
    EXPECT_FALSE(has("SatisFiyatListe")) << "a refused number is not stored";
    EXPECT_FALSE(has("VARSAYILANNAKILDEPO"));
    EXPECT_EQ(key("SatisFiyat"), QStringLiteral("1"));
}

TEST_F(TercihlerTest, ABrokenPlaceShowsTheDesignedValuesAndAnUnwritableFileIsReportedAtClose)
{
    userPrefs().UEYazdirma = 0;
    // None of the three texts is a whole number. Left is a valid 10, so Top alone is what breaks
    // the stored place.
    for (const char* top : {"", "abc", "12,5"}) {
        IniFile ini(formsIniPath());
        ini.writeString(kKisisel, QStringLiteral("Top"), QLatin1String(top));
        ini.writeString(kKisisel, QStringLiteral("Left"), QStringLiteral("10"));
        TFKullaniciTercihleri f;
        f.show();
        EXPECT_EQ(combo(f, "UEYazdirma")->currentIndex(), 3) << "designed, not the session's 0: " << top;
        // hide() sends no close event, so the broken Top is not replaced by what closing would
        // write.
        f.hide();
    }

    // the file is a folder now: "KAYDET" still puts the values into the session, the
    // failure is reported
    QFile::remove(formsIniPath());
    // A folder at the ini path makes writing the file fail. The file had to be removed first,
    // because mkpath cannot make a folder where a file of that name stands.
    ASSERT_TRUE(QDir().mkpath(formsIniPath()));
    dm.FiyatListesiRoot = 1;
    {
        TFKullaniciTercihleri f;
        f.show();
        combo(f, "VARSAYILANPB")->setCurrentIndex(2);
        DialogScript script;
        f.cxButton1->click();
        f.close();
        EXPECT_EQ(userPrefs().varsayilanpb, 2);
        ASSERT_FALSE(script.shown().isEmpty());
        EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\n"))) << script.lastShown().toStdString();
    }
    QDir().rmdir(formsIniPath());
}

TEST_F(TercihlerTest, ThePriceListLookupOffersOnlyTheListsOfTheUsersRights)
{
    write(QStringLiteral("insert into sss_pr_basfiyatliste (listeno, aciklama) values (3, 'Perakende')"));
    write(QStringLiteral("insert into sss_pr_basfiyatliste (listeno, aciklama) values (5, 'Toptan')"));
    write(QStringLiteral("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('FIYATLISTESI', '3', 'ayse', 1)"));
    dm.FiyatListesiRoot = 0;
    dm.FillKartYetkiList(dm.glbKullaniciAdi);
    registerLookupDialogs();
    // Clears the global hook on every way out, including an assertion that leaves the test early,
    // so it does not stay set for later tests.
    const auto unregister = qScopeGuard([] { TDm::onArabulPenceresi = nullptr; });

    TFKullaniciTercihleri f;
    f.show();
    combo(f, "SatisFiyat")->setCurrentIndex(1);
    QStringList offered;
    // Queued before the click, because the click does not return while the modal lookup is open;
    // the timer fires inside the lookup's own event loop. An ASSERT in here leaves the lambda, not
    // the test.
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        auto* grid = w->findChild<GridView*>(QStringLiteral("dbg"));
        ASSERT_NE(grid, nullptr);
        for (int row : grid->displayedRows())
            offered << grid->table()->value(row, 0).toString();
        // displayedRows() holds row numbers of the table, as used with value() above. The default
        // of -1 stands for no row when the grid shows none.
        grid->setCurrentRow(grid->displayedRows().value(0, -1));
        w->findChild<QPushButton*>(QStringLiteral("BtnTamam"))->click();
    });
    f.lookupButton(QStringLiteral("SatisFiyatListe"))->click();
    EXPECT_EQ(offered, QStringList{QStringLiteral("3")});
    EXPECT_EQ(edit(f, "SatisFiyatListe")->text(), QStringLiteral("3"));
    destroySharedForms();
}
