// Both menu layouts over the whole program's registry: an entry whose screen or command is
// built opens it; only an entry whose screen is not built says it is not ready.
#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "program/tests/ProgramFixture.h"
#include "shell/MenuEntries.h"
#include "shell/MenuEntries1.h"
#include "shell/MenuService.h"
#include "shell/ProgramStart.h"
#include "shell/Screens.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QSet>
#include <gtest/gtest.h>
#include <span>

using namespace talvo;

namespace {

QStringList& opened()
{
    static QStringList v;
    return v;
}

// Stands in for a built screen: records its opening and closes at once.
class Acilan : public QDialog {
public:
    explicit Acilan(QString cls) : m_cls(std::move(cls)) {}
    int exec() override
    {
        opened() << m_cls;
        return QDialog::Rejected;
    }
    // a screen that is not modal is shown and left open: recorded, then gone
    void setVisible(bool on) override
    {
        if (!on)
            return QDialog::setVisible(false);
        opened() << m_cls;
        deleteLater();
    }

private:
    QString m_cls;
};

struct Layout {
    const char* name;
    std::span<const MenuEntry> entries;
};

std::array<Layout, 2> layouts()
{
    return {Layout{"default layout", menuEntries()}, Layout{"second layout", menuEntries1()}};
}

QString adi(const Layout& l, const MenuEntry& e)
{
    return QString::fromLatin1(l.name) + QStringLiteral(": ") + QString::fromUtf8(e.path) +
           QString::fromUtf8(kMenuPathSeparator) + QString::fromUtf8(e.caption);
}

class MenuScreensTest : public talvo::testing::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        dm.glbKullaniciAdi = InstallSettings::instance().administrator();
        registerStartScreens();
    }
};

// The screens and commands are swapped for recorders, so the walk opens nothing real.
TEST_F(MenuScreensTest, EveryEntryOfBothLayoutsOpensItsBuiltScreenOrCommand)
{
    QSet<QString> ekranlar, komutlar;
    for (const Layout& l : layouts())
        for (const MenuEntry& e : l.entries) {
            const QString cls = QString::fromUtf8(e.screen), cmd = QString::fromUtf8(e.command);
            if (!cls.isEmpty() && Screens::has(cls))
                ekranlar << cls;
            if ((e.way == MenuWay::Direct || e.way == MenuWay::Chart) && Screens::hasAction(cmd))
                komutlar << cmd;
        }
    for (const QString& cls : std::as_const(ekranlar))
        Screens::add(cls, [cls](QWidget*) { return new Acilan(cls); });
    for (const QString& cmd : std::as_const(komutlar))
        Screens::addAction(cmd, [cmd](const QVariantMap&) { opened() << cmd; });
    EXPECT_TRUE(ekranlar.contains(QStringLiteral("TFAjanda")));
    EXPECT_TRUE(komutlar.contains(QStringLiteral("TDm.VeritabaniYedekle")));

    QStringList yanlis;
    int yurutulen = 0;
    for (const Layout& l : layouts()) {
        for (const MenuEntry& e : l.entries) {
            // outside programs are the desktop's; sub-menus and empty rows open nothing
            if (e.isSubMenu() || e.way == MenuWay::Nothing || e.way == MenuWay::Program)
                continue;
            const bool komut = e.way == MenuWay::Direct || e.way == MenuWay::Chart;
            const QString hedef = QString::fromUtf8(komut ? e.command : e.screen);
            const bool hazir = komut ? komutlar.contains(hedef) : ekranlar.contains(hedef);
            opened().clear();
            DialogScript script;
            try {
                MenuRunner().run(e);
            } catch (const Error& ex) {
                yanlis << adi(l, e) + QStringLiteral(": ") + ex.message();
                continue;
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ++yurutulen;
            const QStringList beklenen = hazir ? QStringList{hedef} : QStringList{};
            const QStringList mesaj =
                hazir ? QStringList{} : QStringList{Screens::notAvailableText(menuEntryCaption(e))};
            if (opened() != beklenen || script.shown() != mesaj)
                yanlis << adi(l, e) + QStringLiteral(" opened [") + opened().join(u',') + QStringLiteral("], said [") +
                              script.shown().join(u'|') + u']';
        }
    }
    EXPECT_GT(yurutulen, 300);
    EXPECT_TRUE(yanlis.isEmpty()) << yanlis.join(u'\n').toStdString();
}

// An icon that reaches a screen must not find the same screen refused by its menu entry: the
// agenda button shows the agenda in both layouts, the side icons open their screens.
TEST_F(MenuScreensTest, NoScreenAnIconReachesIsNotReadyFromItsMenuEntry)
{
    struct Ikon {
        const char* ikon;
        const char* ekran;
        bool herZaman;   // the icon shows it without a screen of its own (built in the window)
    } ikonlar[] = {
        {"BtnAjanda", "TFAjanda", true},          {"cxImage2", "TFIstatistikler", false},
        {"cxImage3", "TFIstek", false},           {"cxImage4", "TFIstekOnay", false},
        {"cxImage7", "TFGorevListesi", false},    {"cxImage97", "TFKisayollar", false},
        {"cxImage5", "TFTicket", false},          {"lbGirisPerakendeDegisim", "TFPerakendeDegisim", false},
    };
    QStringList yanlis;
    for (const Ikon& i : ikonlar) {
        const QString cls = QString::fromLatin1(i.ekran);
        if (!i.herZaman && !Screens::has(cls))
            continue;   // the icon itself says it is not ready
        for (const Layout& l : layouts())
            for (const MenuEntry& e : l.entries)
                if (cls == QLatin1String(e.screen) && !Screens::has(cls))
                    yanlis << QString::fromLatin1(i.ikon) + QStringLiteral(" reaches ") + cls +
                                  QStringLiteral(", refused by ") + adi(l, e);
    }
    EXPECT_TRUE(yanlis.isEmpty()) << yanlis.join(u'\n').toStdString();
}

} // namespace

// ---- every screen on the demo company -------------------------------------------------------

#include "platform/DialogScriptDecline.h"
#include "program/tests/DemoProgrami.h"
#include "shell/AnaMenu.h"
#include "shell/AnaMenu1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <vector>

namespace {

QStringList& uyarilar()
{
    static QStringList v;
    return v;
}

void uyariTopla(QtMsgType t, const QMessageLogContext&, const QString& m)
{
    // the offscreen platform's own note on every window is no fault of a screen
    if (t != QtDebugMsg && t != QtInfoMsg && !m.contains(QLatin1String("propagateSizeHints")))
        uyarilar() << m;
}

QSet<QWidget*> acikPencereler()
{
    QSet<QWidget*> s;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            s << w;
    return s;
}

class MenuScreensDemoTest : public talvo::testing::DemoProgramTest {
protected:
    // Runs entry i of the open main window `menu` and closes every window it opens; what went
    // wrong goes into `yanlis`.
    template <class Menu>
    void ac(Menu& menu, const QString& ad, int i, QStringList& yanlis)
    {
        const QSet<QWidget*> once = acikPencereler();
        QStringList acilan;
        bool ilk = true;
        QElapsedTimer bekleme;
        QTimer kapat;
        kapat.setInterval(2);
        // a progress window or a question a screen shows over itself is not the screen
        const auto ekranin = [&](const QWidget* w) {
            const QWindow* ust = w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
            for (QWidget* d : QApplication::topLevelWidgets())
                if (d != w && ust && d->isVisible() && !once.contains(d) && d->windowHandle() == ust)
                    return true;
            return false;
        };
        QObject::connect(&kapat, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!w->isVisible() || once.contains(w) || (ilk && ekranin(w)))
                    continue;
                // the screen itself: the active window once the desktop has shown it, tied to
                // its opener so the desktop keeps it in front (a loaded machine may take seconds)
                if (ilk && !bekleme.isValid())
                    bekleme.start();
                if (ilk && !w->isActiveWindow() && bekleme.elapsed() < 10000)
                    return;
                acilan << QString::fromLatin1(w->metaObject()->className());
                if (ilk && (!w->isActiveWindow() || !w->windowHandle() ||
                            w->windowHandle()->transientParent() != menu.windowHandle()))
                    yanlis << ad + QStringLiteral(": opens behind its opener");
                ilk = false;
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->reject();
                else
                    w->close();
                return;
            }
        });
        uyarilar().clear();
        script.clearShown();
        const QtMessageHandler eski = qInstallMessageHandler(uyariTopla);
        kapat.start();
        try {
            menu.runEntry(i);
        } catch (const Error& ex) {
            yanlis << ad + QStringLiteral(": ") + ex.message();
        } catch (const std::exception& ex) {
            yanlis << ad + QStringLiteral(": ") + QString::fromUtf8(ex.what());
        }
        // a window that is not modal opens and returns at once; the timer closes it (a loaded
        // machine may take a while)
        QElapsedTimer bekle;
        bekle.start();
        while (!(acikPencereler() - once).isEmpty() && bekle.elapsed() < 10000) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
        }
        kapat.stop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        qInstallMessageHandler(eski);
        if (acilan.isEmpty())
            yanlis << ad + QStringLiteral(": opens no window");
        if (!(acikPencereler() - once).isEmpty())
            yanlis << ad + QStringLiteral(": does not close");
        for (const QString& u : std::as_const(uyarilar()))
            yanlis << ad + QStringLiteral(": Qt says ") + u;
        // the guard shows an exception as "<class> ... <message>"
        for (const QString& m : script.shown())
            if (m.contains(QLatin1String(" ... ")))
                yanlis << ad + QStringLiteral(": ") + m;
    }

};

// Each screen and chart of both layouts, once for each way its entries open it (presets,
// form number, caption), in the order of the walk: the default layout first, then what only the
// second layout opens.
struct Adim {
    int layout;
    int entry;
};

std::vector<Adim> yuruyus()
{
    std::vector<Adim> v;
    QSet<QString> gorulen;
    const auto l = layouts();
    for (int k = 0; k < int(l.size()); ++k)
        for (int i = 0; i < int(l[size_t(k)].entries.size()); ++i) {
            const MenuEntry& e = l[size_t(k)].entries[size_t(i)];
            const bool grafik = e.way == MenuWay::Chart;
            // sub-menus, empty rows, outside programs and the data module's commands (the
            // backup, the customers' workbook) open no screen
            if (e.isSubMenu() || e.way == MenuWay::Nothing || e.way == MenuWay::Program || e.way == MenuWay::Direct)
                continue;
            const QString hedef = QString::fromUtf8(grafik ? e.command : e.screen);
            if (grafik ? !Screens::hasAction(hedef) : !Screens::has(hedef))
                continue;   // not built: its entry says so (the test above)
            const QString anahtar = hedef + u'|' + QString::fromUtf8(e.presets) + u'|' +
                                    QString::fromUtf8(e.formCaption) + u'|' + QString::number(e.check);
            if (gorulen.contains(anahtar))
                continue;
            gorulen << anahtar;
            v.push_back({k, i});
        }
    return v;
}

// The walk is cut into parts that run side by side, so a growing program stays quick to check.
constexpr int kParca = 6;

class MenuScreensWalk : public MenuScreensDemoTest, public ::testing::WithParamInterface<int> {};

TEST_F(MenuScreensDemoTest, TheWalkReachesEveryBuiltScreen)
{
    EXPECT_GT(int(yuruyus().size()), 150);
}

TEST_P(MenuScreensWalk, EveryScreenOfBothMenusOpensInFrontOfItsOpenerAndClosesAgain)
{
    declineUnqueued(script);
    const std::vector<Adim> adimlar = yuruyus();
    QStringList yanlis;
    const auto yuru = [&](auto& menu, int k) {
        const Layout l = layouts()[size_t(k)];
        menu.show();
        QApplication::processEvents();
        for (size_t n = size_t(GetParam()); n < adimlar.size(); n += kParca) {
            if (adimlar[n].layout != k)
                continue;
            const MenuEntry& e = l.entries[size_t(adimlar[n].entry)];
            const QString hedef = QString::fromUtf8(e.way == MenuWay::Chart ? e.command : e.screen);
            ac(menu, adi(l, e) + QStringLiteral(" [") + hedef + u']', adimlar[n].entry, yanlis);
        }
        script.answer(DlgButton::Yes);   // "Kapatmak Istiyor Musunuz?"
        menu.close();
    };
    {
        TFrmAnaMenu w;
        yuru(w, 0);
    }
    {
        TFrmAnaMenu1 w;
        yuru(w, 1);
    }
    EXPECT_TRUE(yanlis.isEmpty()) << yanlis.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Parts, MenuScreensWalk, ::testing::Range(0, kParca));

} // namespace
