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

#include <QDialog>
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

private:
    QString m_cls;
};

struct Layout {
    const char* name;
    std::span<const MenuEntry> entries;
};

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
    static std::array<Layout, 2> layouts()
    {
        return {Layout{"default layout", menuEntries()}, Layout{"second layout", menuEntries1()}};
    }
    static QString adi(const Layout& l, const MenuEntry& e)
    {
        return QString::fromLatin1(l.name) + QStringLiteral(": ") + QString::fromUtf8(e.path) +
               QString::fromUtf8(kMenuPathSeparator) + QString::fromUtf8(e.caption);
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
