#include "core/Dm.h"
#include "core/LongWork.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "platform/testing/TestDb.h"
#include "schema/SchemaUpdater.h"
#include "shell/AnaMenu.h"
#include "shell/BaseForm.h"
#include "shell/DesktopPrograms.h"
#include "shell/FirmaBilgileri.h"
#include "shell/MenuEntries.h"
#include "shell/MenuService.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::TempCompanyDb;

namespace {

// What a stand-in screen saw when it was shown.
struct Opened {
    QString cls;
    int tag = 0;
    QString caption;
    QVariantMap props;
    // Copies of the menu session's values at opening time; a later entry may change the session,
    // but not this record.
    QString faturaHareketTip, kebir;
};
std::vector<Opened> g_opened;

// Only these properties are recorded, so a preset under another name would go unnoticed until it
// is added here.
const char* const kPresetNames[] = {"Fatura_Tip", "Tip", "irs", "DefaultCariNo", "TipHesapNo", "Tarih1", "Tarih2"};

Opened record(const QString& cls, QWidget* w)
{
    Opened o{cls, tagOf(w), w->windowTitle(), {}, menuSession().glbFaturaHareketTip, menuSession().glbKebir};
    // isValid() tells a preset that was set to an empty text from one that was never set. The
    // "Nakil İade" entry relies on this: its DefaultCariNo is expected to be present and empty.
    for (const char* n : kPresetNames)
        if (w->property(n).isValid())
            o.props.insert(QLatin1String(n), w->property(n));
    return o;
}

// A modal stand-in: records and returns at once, after running `during`.
class FakeDialog : public QDialog {
public:
    FakeDialog(QString cls, std::function<void()> during) : m_cls(std::move(cls)), m_during(std::move(during)) {}
    int exec() override
    {
        // Recorded before `during` runs, so the record holds the state at opening and not what the
        // callback changed.
        g_opened.push_back(record(m_cls, this));
        // Runs while the caller still waits in exec(), which lets a test change the database as a
        // user would from inside the dialog.
        if (m_during)
            m_during();
        // No event loop is entered, so a test need not close the dialog.
        return QDialog::Rejected;
    }

private:
    QString m_cls;
    std::function<void()> m_during;
};

// A stand-in window that stays open (so an open instance can be focused).
class FakeWindow : public QWidget {
public:
    explicit FakeWindow(QString cls) : m_cls(std::move(cls)) {}

protected:
    void showEvent(QShowEvent*) override
    {
        // A window can receive several show events, for example when it is shown again after being
        // hidden; only the first counts as an opening.
        if (!m_recorded)
            g_opened.push_back(record(m_cls, this));
        m_recorded = true;
    }

private:
    QString m_cls;
    bool m_recorded = false;
};

class AnaMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The path has to be set before Acilis(), which opens the database from it.
        dm.DbYolu = company.path();
        dm.Acilis();
        // A fatal failure here makes the framework skip the test body, but TearDown() still runs.
        ASSERT_TRUE(dm.Acik());
        // The program reaches the session through this global pointer; TearDown() clears it
        // because dm ends with the fixture.
        Dm = &dm;
        dm.glbKullaniciAdi = QStringLiteral("ayse");
        dm.glbFirmaadi = QStringLiteral("DEMO");
        dm.glbFirmadonem = QStringLiteral("2025");
        dm.cbDil = QStringLiteral("TR");
        g_opened.clear();
        // Codes left in the session by an earlier test would otherwise show up in the records of
        // the next one.
        menuSession() = {};
        // These files lie outside the temporary database and survive a test. A stored layout or
        // preference would change what the next window shows.
        QFile::remove(panelsIniPath(dm.glbKullaniciAdi));
        QFile::remove(messengerIniPath());
        QFile::remove(formsIniPath());
    }
    void TearDown() override
    {
        // An instance still open, such as a FakeWindow, is deleted before its class is taken out
        // of the registry. When none is open the pointer is null and delete does nothing.
        for (const QString& cls : std::as_const(m_fakes)) {
            delete Screens::instance(cls);
            Screens::remove(cls);
        }
        // Some tests point the installation settings at a file in their own temporary folder,
        // which is gone by now.
        InstallSettings::setFileForTests(QString());
        Dm = nullptr;
    }
    // Each call is a transaction of its own, finished before the test goes on to the window that
    // reads the row.
    void write(const QString& sql, const QVariantMap& binds = {})
    {
        dm.writeTransaction([&] { dm.DbWrite.exec(sql, binds); });
    }
    void grant(int formNo, const QString& user = QStringLiteral("ayse"))
    {
        // Matching on user and form number makes a repeated grant update the same row instead of
        // adding a second one.
        write(QStringLiteral("UPDATE OR INSERT INTO yetkiler (kullaniciadi, formno, yetki) VALUES (:u, :f, '1') "
                             "MATCHING (kullaniciadi, formno)"),
              {{QStringLiteral("u"), user}, {QStringLiteral("f"), formNo}});
    }
    void fakeDialog(const QString& cls, std::function<void()> during = {})
    {
        // Remembered so that TearDown() can take the class out of the registry.
        m_fakes << cls;
        // The factory runs only when an entry is triggered, so it holds copies of cls and during.
        // What `during` itself captured by reference must still be alive then.
        Screens::add(cls, [cls, during](QWidget*) { return new FakeDialog(cls, during); });
    }
    void fakeWindow(const QString& cls)
    {
        m_fakes << cls;
        // Unlike a FakeDialog this one stays open after the entry has run, so a second trigger
        // finds an existing instance.
        Screens::add(cls, [cls](QWidget*) { return new FakeWindow(cls); });
    }
    static int entry(const char* path, const char* caption)
    {
        // The path joins the menu captions with "›" and both texts hold Turkish letters, so they
        // are read as UTF-8. The index found serves menuEntries() and entryAction() alike.
        const int i = findMenuEntry(QString::fromUtf8(path), QString::fromUtf8(caption));
        EXPECT_GE(i, 0) << path << " / " << caption;
        return i;
    }
    // Seen: the item and every menu above it are visible.
    static bool seen(TFrmAnaMenu& w, int index)
    {
        QAction* a = w.entryAction(index);
        if (!a->isVisible())
            return false;
        // An action keeps its own visible flag when only a menu above it is hidden, so the parents
        // are followed up to the top. Parents that are not menus are passed over.
        for (QObject* o = a->parent(); o; o = o->parent())
            if (auto* m = qobject_cast<QMenu*>(o); m && !m->menuAction()->isVisible())
                return false;
        return true;
    }

    // Declared before dm and therefore destroyed after it, so the session goes before the database
    // it is connected to.
    TempCompanyDb company;
    TDm dm;
    QStringList m_fakes;
};

} // namespace

TEST_F(AnaMenuTest, ARefusedRightShowsTheEntrysTextAndOpensNothing)
{
    struct Case {
        const char *path, *caption, *cls, *message;   // message empty: refused silently
    };
    const Case cases[] = {
        {"4 - Satın Alma", "1 - Alış", "TFrmSatinAlma", "Yetkiniz Yoktur!"},
        {"6 - Perakende › 5 - Tanımlamalar", "2 - Kasiyer", "TFKasiyerTanim",
         "Kasiyer Tanım Ekranına Yetkiniz Bulunmamaktadır."},
        {"13 - Sistem › 3 - Sistem Servisleri › 2 - Ön Muhasebe", "3 - Aylık Kontrol", "TFAylikKontrol", ""},
        {"3 - Fiyat/Kur", "1 - Kurlar", "TFrmKurlar", ""},
        {"2 - Meta › 1 - Kartlar", "2 - Mağaza Kart", "TFMagazaKart", "Yetkiniz Yoktur!"},
    };
    grant(240000);   // the group's right does not open its entries
    TFrmAnaMenu w;
    for (const Case& c : cases) {
        fakeDialog(QLatin1String(c.cls));
        // A new script for each case, so shown() holds only the messages of this entry.
        DialogScript script;
        w.entryAction(entry(c.path, c.caption))->trigger();
        EXPECT_EQ(script.shown(), *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{}) << c.caption;
        // g_opened is not emptied between the cases; a screen opened by one of them would fail the
        // later ones too.
        EXPECT_TRUE(g_opened.empty()) << c.caption;
    }
}

// The right an entry asks for and the tag its screen gets are separate values. "3 - Güncelleme"
// needs 204300 and opens with tag 0, and the "2 - Satıcı" import needs 183520, also has tag 0, and
// leaves account 320 in the session.
TEST_F(AnaMenuTest, AGrantedEntryOpensItsScreenWithTagPresetsAndCaption)
{
    struct Case {
        const char *path, *caption;
        int grant;
        const char* cls;
        int tag;
        QVariantMap props;
        const char *title, *faturaTip, *kebir;
    };
    const Case cases[] = {
        {"7 - Fatura › 1 - Serbest", "10 - İrsaliye (Satış)", 161500, "TFrmSerbestFatura", 161500,
         {{"Fatura_Tip", "Sevk"}, {"Tip", "IRS"}, {"irs", "1"}}, "İRSALİYE (SEVK)", "SF", ""},
        {"7 - Fatura › 2 - Stok", "6 - Nakil İade", 162600, "TFrmSSSFatura", 162600,
         {{"Fatura_Tip", "NakilIade"}, {"DefaultCariNo", ""}, {"TipHesapNo", "SatisHesapNo"}},
         "STOK FATURA (NAKILIADE)", "NI", ""},
        {"7 - Fatura › 5 - Pazar Yeri Entegre", "4 - E-Fatura Aktar (Alış)", 168300, "TFPazarYeriEntegre", 168300,
         {{"Tip", "E-Fatura"}}, "", "", ""},
        {"1 - Üretim › 4 - Özel Ekranlar", "6 - Üretim Kapatma", 136600, "TFUretimKapatma", 136600, {}, "", "", ""},
        {"13 - Sistem › 4 - Firma / Dönem", "3 - Güncelleme", 204300, "TFGuncelleme", 0, {}, "", "", ""},
        {"9 - Cari › 5 - Tanımlamalar › 2 - Cari Excel Aktarım", "2 - Satıcı", 183520, "TFCariExcelAktarim", 0, {}, "",
         "", "320"},
        {"13 - Sistem › 3 - Sistem Servisleri › 2 - Ön Muhasebe", "3 - Aylık Kontrol", 61, "TFAylikKontrol", 61,
         {{"Tarih1", "01.12.2024"}, {"Tarih2", "31.12.2024"}}, "", "", ""},
    };
    TFrmAnaMenu w;
    // A day in January tests the step over the year's end: the month before 15.01.2025 runs from
    // 01.12.2024 to 31.12.2024.
    w.bugun = [] { return QDate(2025, 1, 15); };
    for (const Case& c : cases) {
        if (c.grant)
            grant(c.grant);
        fakeDialog(QLatin1String(c.cls));
        g_opened.clear();
        // Otherwise the "SF" or "NI" of an earlier invoice case would still be there when a later
        // case expects an empty code.
        menuSession() = {};
        DialogScript script;
        w.entryAction(entry(c.path, c.caption))->trigger();
        EXPECT_TRUE(script.shown().isEmpty()) << c.caption << ": " << script.lastShown().toStdString();
        ASSERT_EQ(g_opened.size(), size_t(1)) << c.caption;
        const Opened& o = g_opened.front();
        EXPECT_EQ(o.cls, QLatin1String(c.cls));
        EXPECT_EQ(o.tag, c.tag) << c.caption;
        // The whole map is compared, so a recorded preset too many fails as well as one that is
        // missing.
        EXPECT_EQ(o.props, c.props) << c.caption;
        // An empty title in the table means the caption is not checked for that entry.
        if (*c.title) {
            EXPECT_EQ(o.caption, QString::fromUtf8(c.title)) << c.caption;
        }
        EXPECT_EQ(o.faturaHareketTip, QLatin1String(c.faturaTip)) << c.caption;
        EXPECT_EQ(o.kebir, QLatin1String(c.kebir)) << c.caption;
        EXPECT_EQ(Screens::instance(QLatin1String(c.cls)), nullptr) << "freed after it closed";
    }
}

// The customer and supplier entries share one screen class but use different tags and accounts,
// 181100 with 120 and 181200 with 320. While the customer card is open, the supplier entry must
// change neither its tag nor the session's account; only after the card is closed and freed may it
// open with its own values.
TEST_F(AnaMenuTest, AnOpenScreenIsFocusedAndKeepsItsPresets)
{
    grant(181100);
    grant(181200);
    fakeWindow(QStringLiteral("TFrmYeniCari"));
    TFrmAnaMenu w;
    DialogScript script;
    const int musteri = entry("9 - Cari › 1 - Kartlar", "1 - Müşteri");
    const int satici = entry("9 - Cari › 1 - Kartlar", "2 - Satıcı");
    w.entryAction(musteri)->trigger();
    w.entryAction(satici)->trigger();
    ASSERT_EQ(g_opened.size(), size_t(1)) << "the customer card is only focused";
    EXPECT_EQ(menuSession().glbKebir, QStringLiteral("120"));
    QWidget* open = Screens::instance(QStringLiteral("TFrmYeniCari"));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(tagOf(open), 181100);

    open->close();   // frees itself
    // Closing only schedules the deletion. No event loop runs here, so the deferred delete is
    // delivered by hand before the registry is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Screens::instance(QStringLiteral("TFrmYeniCari")), nullptr);
    w.entryAction(satici)->trigger();
    ASSERT_EQ(g_opened.size(), size_t(2));
    EXPECT_EQ(g_opened.back().tag, 181200);
    EXPECT_EQ(g_opened.back().kebir, QStringLiteral("320"));
    EXPECT_EQ(g_opened.back().caption, QStringLiteral("CARIKART (SATICI)"));
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(AnaMenuTest, WhatIsNotBuiltYetSaysSoAndEntriesThatDoNothingStaySilent)
{
    // entries without a right number are allowed by their item number
    for (int n : {241000, 205000, 230280, 243100})
        grant(n);
    TFrmAnaMenu w;
    struct Case {
        const char *path, *caption, *message;   // message empty: nothing is said
    };
    // the entry's own caption, never a class or service name
    const Case cases[] = {
        {"4 - Satın Alma", "1 - Alış", "Bu ekran henüz hazır değil: 1 - Alış"},
        {"13 - Sistem", "5 - Backup", "Bu ekran henüz hazır değil: 5 - Backup"},
        {"5 - Satış › 3 - Raporlar › 2 - Satış Raporları (Grafik / Ay)", "USD",
         "Bu ekran henüz hazır değil: 2 - Satış Raporları (Grafik / Ay) › USD"},
        {"10 - PPTS", "2 - Raporlar", "Bu ekran henüz hazır değil: 2 - Raporlar"},
        {"10 - PPTS › 3 - Tanımlar", "2 - İlçe", "Bu ekran henüz hazır değil: 2 - İlçe"},
        {"2 - Meta › 6 - Numune", "1 - Numune Kart", ""},
    };
    for (const Case& c : cases) {
        DialogScript script;
        w.entryAction(entry(c.path, c.caption))->trigger();
        EXPECT_EQ(script.shown(), *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{}) << c.caption;
    }

    // an arrow always leads somewhere: a sub-menu with nothing in it is a plain entry
    const auto entries = menuEntries();
    // entryAction() and menuEntries() share their index, so each action is checked against the
    // entry it was built from.
    for (int i = 0; i < int(entries.size()); ++i) {
        QAction* a = w.entryAction(i);
        if (QMenu* m = a->menu()) {
            EXPECT_FALSE(m->actions().isEmpty()) << entries[size_t(i)].caption;
        }
        // An action has a menu exactly when its entry is a sub-menu with content. "10 - PPTS › 2 -
        // Raporlar" is a sub-menu with none, so it is a plain action, which is why the case above
        // could trigger it and get the message.
        EXPECT_EQ(a->menu() != nullptr, entries[size_t(i)].isSubMenu() && !isEmptySubMenu(entries[size_t(i)]))
            << entries[size_t(i)].caption;
    }
    EXPECT_TRUE(isEmptySubMenu(entries[size_t(entry("10 - PPTS", "2 - Raporlar"))]));
    EXPECT_FALSE(isEmptySubMenu(entries[size_t(entry("10 - PPTS", "1 - Perseonel"))]));

    // a registered command runs with the entry's arguments
    QVariantMap args;
    // The action writes into the local args by reference, so it is removed straight after the
    // trigger; the registry would otherwise keep a reference to a variable that is gone.
    Screens::addAction(QStringLiteral("TFrmAnaMenu.AylikGrafik"), [&](const QVariantMap& a) { args = a; });
    w.entryAction(entry("4 - Satın Alma › 3 - Raporlar › Alış Raporları(Aylık)", "EUR"))->trigger();
    Screens::removeAction(QStringLiteral("TFrmAnaMenu.AylikGrafik"));
    // The two arguments come from the entry's place: "Alis" from the purchasing report and "EUR"
    // from the chosen currency.
    EXPECT_EQ(args.value(QStringLiteral("Kaynak")).toString(), QStringLiteral("Alis"));
    EXPECT_EQ(args.value(QStringLiteral("ParaBirimi")).toString(), QStringLiteral("EUR"));
}

// Visibility needs the right of the entry and of the menus above it. The grants cover the sales
// group 230000 and some of its entries, but for purchasing only entry 241000 without its group
// 240000, so that entry stays unseen.
TEST_F(AnaMenuTest, EntriesAreShownByTheUsersRightsAndTranslated)
{
    for (int n : {230000, 230200, 230280, 230700, 230720, 241000})
        grant(n);
    // The Turkish caption is matched against the tr column and replaced by the text for the
    // session's language; the kelime values play no part in these checks.
    write(QStringLiteral("insert into sys_kr_language (kelime, tr, eng) values ('x', '5 - Satış', '5 - Sales')"));
    write(QStringLiteral("insert into sys_kr_language (kelime, tr, eng) values ('y', 'Alış', 'Purchase')"));
    dm.cbDil = QStringLiteral("ENG");
    TFrmAnaMenu w;
    // Both labels are made before show(), because the pass over the tagged widgets happens there.
    // They carry the same text and differ only in their right: 241000 is granted, 245100 is not.
    auto* extra = new QLabel(QStringLiteral("Alış"), w.pnlSol);   // a label standing for a screen
    setTag(extra, 241000);
    auto* denied = new QLabel(QStringLiteral("Alış"), w.pnlSol);
    setTag(denied, 245100);
    DialogScript script;
    w.show();
    EXPECT_TRUE(script.shown().isEmpty()) << script.lastShown().toStdString();

    EXPECT_FALSE(w.groupMenu(3)->menuAction()->isVisible()) << "no right 240000: no purchasing group";
    EXPECT_FALSE(seen(w, entry("4 - Satın Alma", "1 - Alış"))) << "241000 alone does not show it";
    EXPECT_TRUE(w.groupMenu(4)->menuAction()->isVisible());
    EXPECT_EQ(w.groupMenu(4)->title(), QStringLiteral("5 - Sales"));
    EXPECT_TRUE(seen(w, entry("5 - Satış › 4 - Özel Ekranlar", "2 - Özel Satış Karlılık Ekranı")))
        << "hidden at design, shown by right 230720";
    EXPECT_TRUE(seen(w, entry("5 - Satış › 3 - Raporlar › 2 - Satış Raporları (Grafik / Ay)", "TL")));
    // TL and GBP sit in the same sub-menu and the same rights are held, yet only TL is visible.
    EXPECT_FALSE(seen(w, entry("5 - Satış › 3 - Raporlar › 2 - Satış Raporları (Grafik / Ay)", "GBP")));
    EXPECT_FALSE(seen(w, entry("5 - Satış", "1 - Satış")));
    EXPECT_TRUE(w.ppAnaMenu->actions().first()->isVisible()) << "888888: always";

    EXPECT_EQ(extra->text(), QStringLiteral("   Purchase")) << "translated, then padded";
    EXPECT_TRUE(extra->isEnabled());
    EXPECT_FALSE(denied->isEnabled());
    EXPECT_TRUE(w.LbUsdAlis->text().startsWith(QStringLiteral(" A : "))) << "Tag 1 labels stay as designed";
    EXPECT_EQ(w.oDil, QStringLiteral("ENG"));

    w.DilCevir();   // a second pass keeps one padding
    EXPECT_EQ(extra->text(), QStringLiteral("   Purchase"));
}

TEST_F(AnaMenuTest, TheAdministratorSeesEverythingButTheGbpCharts)
{
    // The name alone makes this user the administrator: no right is written to the database in
    // this test.
    dm.glbKullaniciAdi = InstallSettings::instance().administrator();
    TFrmAnaMenu w;
    // Called directly, since the visibility of the entries is settled in this pass and the window
    // need not be shown.
    w.DilCevir();
    const auto entries = menuEntries();
    for (int i = 0; i < int(entries.size()); ++i)
        EXPECT_EQ(seen(w, i), entries[size_t(i)].item != 0) << entries[size_t(i)].caption;
}

// Showing the window sets the caption and status panels, formats the rates, loads preferences and
// access filters, and writes the login data to an ini file for the messenger. What the window
// reads has to be in place before show().
TEST_F(AnaMenuTest, ShowLoadsTheSessionAndHandsTheConnectionToTheMessenger)
{
    IniFile forms(formsIniPath());
    forms.writeString(QStringLiteral("KisiselTercihler"), QStringLiteral("SatisFiyat"), QStringLiteral("x"));
    forms.writeString(QStringLiteral("KisiselTercihler"), QStringLiteral("BarkodYolu"), QStringLiteral("/etiket"));
    dm.KurAlisUsd = 32.5;
    // The two selling rates are equal on purpose, so the USD/EUR parity comes out as exactly
    // 1,0000. A value above a thousand also shows the separators: 1234.5 becomes "1.234,5000".
    dm.KurSatisUsd = 1234.5;
    dm.KurSatisEur = 1234.5;
    TFrmAnaMenu w;
    // The database name and the company reach the window as dynamic properties; they appear in the
    // second status panel and in the hand-over file.
    w.setProperty("veritabani", QStringLiteral("DEMO2025.FDB"));
    w.setProperty("loginFirma", QStringLiteral("DEMO A.Ş."));
    DialogScript script;
    w.show();
    EXPECT_TRUE(script.shown().isEmpty()) << script.lastShown().toStdString();

    EXPECT_EQ(w.windowTitle(), QStringLiteral("talvo v4 DEMO-2025"));
    EXPECT_EQ(w.statusPanel(1)->text(), QStringLiteral("ayse"));
    EXPECT_EQ(w.statusPanel(2)->text(), QStringLiteral("DEMO2025.FDB"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LbUsdAlis"))->text(), QStringLiteral(" A : 32,5000"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LbUsdSatis"))->text(), QStringLiteral(" S : 1.234,5000"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LbUsdParite"))->text(), QStringLiteral(" P : 1,0000"));
    // The warehouse filter is compared with a fresh call, so the test does not depend on the
    // filter's wording.
    EXPECT_EQ(dm.DepoYetkim, dm.GetDepoKartFiltre(QStringLiteral("depokod")));
    EXPECT_FALSE(dm.CariYetkim.isEmpty());
    EXPECT_EQ(userPrefs().glbBarkodYolu, QStringLiteral("/etiket"));

    const IniFile handOver(messengerIniPath());
    EXPECT_EQ(handOver.readString(QStringLiteral("Mesaj"), QStringLiteral("Kullanici")), QStringLiteral("ayse"));
    EXPECT_EQ(handOver.readString(QStringLiteral("Mesaj"), QStringLiteral("DbYolu")), dm.DbYolu);
    EXPECT_EQ(handOver.readString(QStringLiteral("Mesaj"), QStringLiteral("Firma")), QStringLiteral("DEMO A.Ş."));
    EXPECT_EQ(handOver.readString(QStringLiteral("Mesaj"), QStringLiteral("Donem")), QStringLiteral("2025"));
    // the user's own folder, never the shared program folder
    EXPECT_EQ(messengerIniPath(), Paths::userFolder() + QStringLiteral("db/db.ini"));
    EXPECT_NE(Paths::userFolder(), Paths::dataFolder());
    EXPECT_EQ(QFile::permissions(QFileInfo(messengerIniPath()).absolutePath())
                  & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    // Asks for both halves: the owner can read and write, and no bit is set for group or others.
    const auto ownerOnly = [](const QString& path) {
        const QFile::Permissions p = QFile::permissions(path);
        return p.testFlags(QFile::ReadOwner | QFile::WriteOwner)
               && !(p & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
    };
    EXPECT_TRUE(ownerOnly(messengerIniPath())) << "only its user reads it";
    EXPECT_FALSE(QFileInfo::exists(Paths::dataFolder() + QStringLiteral("db/db.ini"))) << "the installation file is not written";

    // a file left readable by an older version is closed to others on the next login
    QFile::setPermissions(messengerIniPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::ReadGroup);
    // The second hand-over has to do two things to the existing file: close it to others again and
    // replace the user's name.
    writeMessengerHandOver(QStringLiteral("mehmet"), dm.DbYolu, QStringLiteral("DEMO A.Ş."), QStringLiteral("2025"));
    EXPECT_TRUE(ownerOnly(messengerIniPath()));
    EXPECT_EQ(IniFile(messengerIniPath()).readString(QStringLiteral("Mesaj"), QStringLiteral("Kullanici")), QStringLiteral("mehmet"));
}

// The entry reloads the rates after its dialog has closed, so a row entered in the dialog is on
// the labels at once. A currency with no row for the day keeps the rate it had.
TEST_F(AnaMenuTest, TheRatesEntryReloadsTodayAndTheTimerFollowsTheSource)
{
    const QDate today(2025, 5, 15);
    grant(173100);
    // Runs inside the dialog and plays the user who enters today's USD rate; the row has the same
    // date that w.bugun returns below.
    fakeDialog(QStringLiteral("TFrmKurlar"), [&] {
        write(QStringLiteral("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, 'USD', 30, 30)"),
              {{QStringLiteral("t"), today}});
    });
    dm.KurAlisEur = 32;
    dm.KurSatisEur = 33;
    TFrmAnaMenu w;
    w.bugun = [today] { return today; };
    DialogScript script;
    w.entryAction(entry("3 - Fiyat/Kur", "1 - Kurlar"))->trigger();
    EXPECT_EQ(w.LbUsdSatis->text(), QStringLiteral(" S : 30,0000"));
    // The parity is the USD selling rate divided by the EUR one: 30 / 33 = 0.90909, shown with
    // four decimals as 0,9091.
    EXPECT_EQ(w.LbUsdParite->text(), QStringLiteral(" P : 0,9091"));
    EXPECT_EQ(w.LbEurSatis->text(), QStringLiteral(" S : 33,0000")) << "no EUR row today: kept";

    dm.DbWrite.startTransaction();   // a save is writing
    // A marker: had the tick gone ahead during the open transaction, the label would no longer
    // read 30.
    dm.KurSatisUsd = 99;
    w.tmrKurTimer();
    dm.DbWrite.rollback();
    EXPECT_EQ(w.LbUsdSatis->text(), QStringLiteral(" S : 30,0000")) << "the tick waits for the next one";

    struct Case {
        const char *sirket, *saat;
        // The expected interval; 0 stands for a timer that must not run.
        int ms;
    };
    // The hours become milliseconds, 2 × 3 600 000 = 7 200 000. The timer runs only for FOREX with
    // a usable number of hours. The cases share one window, so the second also proves that a timer
    // already running is stopped.
    for (const Case& c : {Case{"FOREX", "2", 7200000}, Case{"TCMB", "2", 0}, Case{"FOREX", "", 0},
                          Case{"FOREX", "iki", 0}}) {
        dm.glbKurSirket = QLatin1String(c.sirket);
        dm.glbKurSaat = QLatin1String(c.saat);
        w.armRateTimer();
        EXPECT_EQ(w.tmrKur->isActive(), c.ms != 0) << c.sirket << " " << c.saat;
        if (c.ms) {
            EXPECT_EQ(w.tmrKur->interval(), c.ms);
        }
    }
}

TEST_F(AnaMenuTest, TheMonthlyQuestionComesOnceAndOpensTheMonthBefore)
{
    // The stored check and the days given to the windows lie in the same year, so only the month
    // tells them apart.
    const int year = QDate::currentDate().year();
    // The last check was on 10 March. On 15 May the question is therefore due, while on 31 March
    // it is not, although three weeks have passed: the month counts, not the number of days.
    write(QStringLiteral("insert into kontroller (nitelik, tarih) values ('AYLIKKONTROL', :t)"),
          {{QStringLiteral("t"), QDate(year, 3, 10)}});
    fakeDialog(QStringLiteral("TFAylikKontrol"));
    // Answers must be queued before FormActivate(), which asks and waits for the reply. Passing
    // nullopt states that no question is expected.
    const auto activate = [&](TFrmAnaMenu& w, std::optional<DlgButton> answer) {
        DialogScript script;
        if (answer)
            script.answer(*answer);
        w.FormActivate();
        return script.shown();
    };
    {
        TFrmAnaMenu w;   // no right 61
        w.bugun = [year] { return QDate(year, 5, 15); };
        EXPECT_TRUE(activate(w, std::nullopt).isEmpty());
        EXPECT_TRUE(g_opened.empty());
    }
    grant(61);
    {
        TFrmAnaMenu w;
        w.bugun = [year] { return QDate(year, 5, 15); };
        // Asked in May, the question concerns April, so the screen opens with 01.04 to 30.04.
        EXPECT_EQ(activate(w, DlgButton::Yes), QStringList{kAylikKontrolSorusu});
        ASSERT_EQ(g_opened.size(), size_t(1));
        EXPECT_EQ(g_opened[0].tag, 61);
        EXPECT_EQ(g_opened[0].props.value(QStringLiteral("Tarih1")), QStringLiteral("01.04.%1").arg(year));
        EXPECT_EQ(g_opened[0].props.value(QStringLiteral("Tarih2")), QStringLiteral("30.04.%1").arg(year));
        // The window remembers that it has asked. A new window asks again, as the next block
        // shows, because nothing was recorded in the database.
        EXPECT_TRUE(activate(w, std::nullopt).isEmpty()) << "once per run";
    }
    {
        TFrmAnaMenu w;
        w.bugun = [year] { return QDate(year, 5, 15); };
        EXPECT_EQ(activate(w, DlgButton::No), QStringList{kAylikKontrolSorusu});
        // Still the one opening from the block before.
        EXPECT_EQ(g_opened.size(), size_t(1)) << "No opens nothing";
    }
    {
        TFrmAnaMenu w;
        w.bugun = [year] { return QDate(year, 3, 31); };
        EXPECT_TRUE(activate(w, std::nullopt).isEmpty()) << "controlled this month already";
    }
}

TEST_F(AnaMenuTest, OpenTasksBringUpTheTaskListForAUserWhoMaySeeIt)
{
    // One unfinished task for this user is enough to make the reminder due.
    write(QStringLiteral("insert into gorevtanimlama (tip, kullanici, yetki, tamamlandi) values ('ÜretimEmri', "
                         "'ayse', 1, 0)"));
    fakeDialog(QStringLiteral("TFGorevListesi"));
    {
        TFrmAnaMenu w;   // no right 60: reminded without anything shown
        DialogScript script;
        w.FormActivate();
        EXPECT_TRUE(g_opened.empty());
        // The task is noted and the timer runs even without right 60; only the list itself is held
        // back.
        EXPECT_TRUE(w.AktifGorev);
        EXPECT_TRUE(w.tmAktifGorev->isActive());
        // 900000 ms are 15 minutes.
        EXPECT_EQ(w.tmAktifGorev->interval(), 900000);
    }
    grant(60);
    TFrmAnaMenu w;
    DialogScript script;
    w.FormActivate();
    ASSERT_EQ(g_opened.size(), size_t(1));
    EXPECT_FALSE(w.AktifGorev);
    // Closing a modal list activates the main window again. If that activation opened the list
    // once more, the user could not get out of it.
    w.FormActivate();
    EXPECT_EQ(g_opened.size(), size_t(1)) << "the list's own close does not bring it back";
    w.tmAktifGorevTimer();
    EXPECT_EQ(g_opened.size(), size_t(2)) << "the reminder does";
    EXPECT_TRUE(w.tmAktifGorev->isActive()) << "running again after the list closed";

    // an import or a save lets events run: the reminder waits for it, then comes once
    {
        // The work lasts as long as this object lives; leaving the block ends it.
        const LongWork import;
        w.tmAktifGorevTimer();
        // Two ticks fall into the same work, yet only one reminder may follow.
        w.tmAktifGorevTimer();
        QCoreApplication::processEvents();
        EXPECT_EQ(g_opened.size(), size_t(2)) << "no dialog over the running work";
        {
            // The inner object ends while the outer one still lives, so the count of running work
            // has not yet reached zero.
            const LongWork save;   // nested work ending does not release the wait
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(g_opened.size(), size_t(2));
    }
    // The waiting reminder is delivered through the event loop, so events have to be processed
    // before it shows.
    QCoreApplication::processEvents();
    EXPECT_EQ(g_opened.size(), size_t(3)) << "the reminder came after the work, once";
    QCoreApplication::processEvents();
    EXPECT_EQ(g_opened.size(), size_t(3));
}

// Closing asks first. "No" must leave things as they were, with the companion running and no
// layout stored; "Yes" stores the panels, stops the companion and marks the user as inactive in
// the database.
TEST_F(AnaMenuTest, ClosingAsksFirstThenSavesPanelsStopsCompanionsAndEndsTheSession)
{
    QTemporaryDir dir;
    const QString talgad = dir.filePath(QStringLiteral("talgad"));
    QFile f(talgad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The companion is a script that just sleeps, so it is sure to be running still when the
    // checks look at it.
    f.write("#!/bin/sh\nexec sleep 30\n");
    // Closed before it is started: the text must be on disk, and a file still open for writing may
    // not be executable.
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    const QString settings = dir.filePath(QStringLiteral("Kurulum.ini"));
    IniFile(settings).writeString(QStringLiteral("Programlar"), QStringLiteral("talgad"), talgad);
    // Set before the window is shown, since showing it starts the companion named in this file.
    InstallSettings::setFileForTests(settings);
    write(QStringLiteral("insert into aktifkullanici (kullaniciadi, pcname, aktif) values ('ayse', 'pc', 1)"));

    TFrmAnaMenu w;
    DialogScript script;
    w.show();
    ASSERT_EQ(w.companions().running().size(), 1);
    EXPECT_EQ(w.btn1->text(), QStringLiteral(">>")) << "no stored layout: the warnings panel is folded";
    EXPECT_TRUE(w.pnlUyari->isHidden());
    w.btn1->click();
    EXPECT_EQ(w.btn1->text(), QStringLiteral("<<"));

    // The answer is queued first because close() asks at once and waits for it.
    script.answer(DlgButton::No);
    w.close();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.companions().running().size(), 1);
    EXPECT_FALSE(QFile::exists(panelsIniPath(QStringLiteral("ayse"))));

    script.answer(DlgButton::Yes);
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(script.shown(), (QStringList{QStringLiteral("Kapatmak Istiyor Musunuz?"),
                                           QStringLiteral("Kapatmak Istiyor Musunuz?")}));
    const IniFile panels(panelsIniPath(QStringLiteral("ayse")));
    // The warnings panel was unfolded by the click and is stored as 1; the agenda was not shown
    // and is stored as 0.
    EXPECT_EQ(panels.readString(QStringLiteral("Menu"), QStringLiteral("Uyari")), QStringLiteral("1"));
    EXPECT_EQ(panels.readString(QStringLiteral("Menu"), QStringLiteral("Ajanda")), QStringLiteral("0"));
    EXPECT_TRUE(w.companions().running().isEmpty());
    EXPECT_EQ(dm.DbBaglanti.scalar(QStringLiteral("select aktif from aktifkullanici where kullaniciadi='ayse'")).toInt(),
              0);

    // the next opening takes the open panel back
    TFrmAnaMenu again;
    again.show();
    EXPECT_EQ(again.btn1->text(), QStringLiteral("<<"));
    EXPECT_FALSE(again.pnlUyari->isHidden());
    script.answer(DlgButton::Yes);
    // This window has started a companion of its own; closing it properly stops that one too.
    again.close();
}

TEST_F(AnaMenuTest, TheMainWindowIsADesktopWindowThatEscNeverCloses)
{
    TFrmAnaMenu w;
    DialogScript script;
    w.show();
    EXPECT_EQ(w.windowType(), Qt::Window) << "a main window, not a dialog";
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(w.isMaximized()) << "first start: maximised";

    // A key goes to the widget with the focus and climbs to its parents if unused, so Esc is tried
    // on the window, a button and a panel.
    for (QWidget* target : {static_cast<QWidget*>(&w), static_cast<QWidget*>(w.btn1), static_cast<QWidget*>(w.pnl1)})
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(target, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(script.shown().isEmpty()) << "Esc does not even ask";

    w.showMinimized();
    EXPECT_TRUE(w.isMinimized());
    w.showMaximized();
    EXPECT_TRUE(w.isMaximized());
    // The window leaves the maximised state before it gets a size, so that 900 × 700 is the normal
    // size stored at closing.
    w.showNormal();
    w.setGeometry(40, 50, 900, 700);
    EXPECT_EQ(w.size(), QSize(900, 700)) << "resizable";

    // the next start opens as the user left it
    script.answer(DlgButton::Yes);
    w.close();
    TFrmAnaMenu again;
    again.show();
    EXPECT_FALSE(again.isMaximized());
    EXPECT_EQ(again.size(), QSize(900, 700));
    // The other direction: a window restored at normal size and then maximised must be stored as
    // maximised, which the third one shows.
    again.showMaximized();
    script.answer(DlgButton::Yes);
    again.close();
    TFrmAnaMenu third;
    third.show();
    EXPECT_TRUE(third.isMaximized());
    script.answer(DlgButton::Yes);
    third.close();
}

TEST_F(AnaMenuTest, TheCaptionIsProgramCompanyAndPeriodBeforeAndAfterSavingTheCompany)
{
    // the demo company's rows, as the demo database gets them
    SchemaUpdater::update(dm.DbWrite, SchemaKind::Demo);
    // Opened again so that the session takes its company and period from the rows just written;
    // the period must now be the current year rather than the fixed 2025 from SetUp().
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("ayse");
    const QString yil = QString::number(QDate::currentDate().year());
    ASSERT_EQ(dm.glbFirmadonem, yil);
    const QString caption = QStringLiteral("talvo v4 DEMO-") + yil;

    TFrmAnaMenu w;
    DialogScript script;
    w.show();
    EXPECT_EQ(w.windowTitle(), caption);
    {
        TFrmFirmaBilgileri f;
        f.show();
        EXPECT_EQ(f.windowType(), Qt::Dialog) << "a framed dialog: moved and closed on a desktop";
        EXPECT_FALSE(f.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(f.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        // Saving the company updates the session while the main window is open, and the caption
        // built from it must come out the same.
        f.cxButton1->click();
    }
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Kayıt İşlemi Başarıyla Tamamlandı")});
    EXPECT_EQ(w.windowTitle(), caption);
    script.answer(DlgButton::Yes);
    w.close();
}

TEST_F(AnaMenuTest, TheCalculatorAndTheGuideStartWithoutAShell)
{
    QTemporaryDir dir;
    const QByteArray oldPath = qgetenv("PATH");
    // PATH belongs to the whole process. The guard puts it back even when a failed ASSERT leaves
    // the test early.
    const auto restore = qScopeGuard([&] { qputenv("PATH", oldPath); });
    const QString settings = dir.filePath(QStringLiteral("Kurulum.ini"));
    InstallSettings::setFileForTests(settings);
    TFrmAnaMenu w;
    const int calc = entry("14 - Yardım", "1 - Hesap Makinesi");
    const int guide = entry("14 - Yardım", "2 - Kullanım Klavuzu");
    grant(221000);   // the entries' own item rights, checked at the click
    grant(222000);

    // nothing installed
    qputenv("PATH", QFile::encodeName(dir.filePath(QStringLiteral("bos"))));
    {
        // PATH now names a folder that was never created, so no calculator can be found and the
        // message is due.
        DialogScript script;
        w.entryAction(calc)->trigger();
        EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Hesap makinesi bulunamadı.")});
    }
    QStringList opened;
    const auto oldOpen = DesktopPrograms::openFile;
    // The replacement opener writes into the local `opened`. This guard is declared after it and
    // so runs first, putting the real opener back before the list is gone.
    const auto restoreOpen = qScopeGuard([&] { DesktopPrograms::openFile = oldOpen; });
    DesktopPrograms::openFile = [&](const QString& file) {
        opened << file;
        return true;
    };
    // A setting carried over from Windows: it names a program, not a guide, and must not be
    // opened.
    IniFile(settings).writeString(QStringLiteral("Programlar"), QStringLiteral("Kilavuz"),
                                  QStringLiteral("C:\\talvo\\Help\\OrnHelp.exe"));
    {
        DialogScript script;
        w.entryAction(guide)->trigger();
        // never a Windows path, nor a program in place of the guide: the guide shipped beside
        // the program, or the word that none is installed
        const QString shipped = DesktopPrograms::guideFile();
        ASSERT_FALSE(shipped.contains(QStringLiteral("OrnHelp")));
        // Both outcomes are valid, depending on whether a guide lies beside the program under
        // test; guideFile() decides which one is expected.
        if (shipped.isEmpty())
            EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Kullanım kılavuzu kurulu değil.")});
        else
            EXPECT_EQ(opened, QStringList{shipped});
        opened.clear();
    }

    // a calculator on the PATH starts, with its name as the only argument vector entry
    const QString bin = dir.filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    const QString marker = dir.filePath(QStringLiteral("calistı"));
    for (const char* name : {"galculator", "xcalc"}) {
        QFile f(bin + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script writes its own name and the number of its arguments, "$#", into the marker
        // file; this tells which program ran and that it got none.
        f.write(QStringLiteral("#!/bin/sh\necho \"%1 $#\" > '%2'\n").arg(QLatin1String(name), marker).toUtf8());
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    qputenv("PATH", QFile::encodeName(bin));
    {
        DialogScript script;
        w.entryAction(calc)->trigger();
        EXPECT_TRUE(script.shown().isEmpty()) << script.lastShown().toStdString();
        QElapsedTimer t;
        t.start();
        // The program starts on its own and may be slower than the test, so the marker is polled
        // for up to five seconds. A missing file has size 0, so one loop waits for both its
        // creation and its content.
        while (QFileInfo(marker).size() == 0 && t.elapsed() < 5000)
            QThread::msleep(20);
        QFile m(marker);
        ASSERT_TRUE(m.open(QIODevice::ReadOnly));
        EXPECT_EQ(m.readAll().trimmed(), QByteArray("galculator 0")) << "the first one found, no arguments";
    }

    // the guide opens with the desktop's program for its type
    const QString pdf = dir.filePath(QStringLiteral("Kılavuz.pdf"));
    // An empty file will do, since the replaced opener only notes the path.
    QFile(pdf).open(QIODevice::WriteOnly);
    IniFile(settings).writeString(QStringLiteral("Programlar"), QStringLiteral("Kilavuz"), pdf);
    {
        DialogScript script;
        w.entryAction(guide)->trigger();
        EXPECT_TRUE(script.shown().isEmpty()) << script.lastShown().toStdString();
        EXPECT_EQ(opened, QStringList{QFileInfo(pdf).absoluteFilePath()});
    }
}

TEST_F(AnaMenuTest, TheLeadingNumbersOfTheCaptionsOpenTheMenusFromTheKeyboard)
{
    // The administrator sees the whole menu, so no digit leads to a hidden group.
    dm.glbKullaniciAdi = InstallSettings::instance().administrator();
    fakeDialog(QStringLiteral("TFrmDepoKart"));
    TFrmAnaMenu w;
    DialogScript script;
    w.DilCevir();
    w.show();
    w.activateWindow();
    // Shortcuts reach only the active window, so the keys must wait until it is one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Asked anew after each key, because an opened sub-menu becomes the active popup in place of
    // its parent.
    const auto popup = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };

    // Alt+2 opens "2 - Meta", 1 its "1 - Kartlar", 1 again runs "1 - Depo Kart"
    g_opened.clear();
    QTest::keyClick(&w, Qt::Key_2, Qt::AltModifier);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->title(), QStringLiteral("2 - Meta"));
    QTest::keyClick(popup(), Qt::Key_1);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->title(), QStringLiteral("1 - Kartlar"));
    QTest::keyClick(popup(), Qt::Key_1);
    EXPECT_EQ(popup(), nullptr) << "the menus close";
    ASSERT_EQ(g_opened.size(), size_t(1));
    EXPECT_EQ(g_opened.front().cls, QStringLiteral("TFrmDepoKart"));

    // "1" waits for a second digit where "10" … "14" exist; alone it opens "1 - Üretim"
    QTest::keyClick(&w, Qt::Key_1, Qt::AltModifier);
    // Nothing opens at the first digit: the window holds the 1 back, and the 2 that follows
    // completes 12.
    EXPECT_EQ(popup(), nullptr);
    QTest::keyClick(&w, Qt::Key_2, Qt::AltModifier);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->title(), QStringLiteral("12 - Yönetim"));
    popup()->close();
    QTest::keyClick(&w, Qt::Key_1, Qt::AltModifier);
    // With no second digit the wait runs out and the single 1 counts. The opening comes from a
    // timer, so the test lets events run for up to three seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup() != nullptr; }, 3000));
    EXPECT_EQ(popup()->title(), QStringLiteral("1 - Üretim"));
    popup()->close();
    EXPECT_TRUE(script.shown().isEmpty()) << script.lastShown().toStdString();
    script.answer(DlgButton::Yes);
    w.close();
}
