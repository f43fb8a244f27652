/*
 * Checks what happens before the main window is in use: the shared forms are created once from the
 * screen registry, a screen nobody registered gives a message, and the database folder is looked
 * up in three places. The registry and the settings path are process-wide, so the tests replace
 * entries in them and set up again what others rely on.
 */
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "shell/ArabulDev.h"
#include "shell/Giris.h"
#include "shell/ProgramStart.h"
#include "shell/Screens.h"

#include <QDialog>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvo;

TEST(Startup, SharedFormsAreMadeInOrderAndMissingOnesAreSkipped)
{
    // only the two stand-ins below are built
    for (const QString& cls : sharedFormClasses())
        Screens::remove(cls);
    QStringList made;
    for (const QString& cls : sharedFormClasses())
        Screens::remove(cls);
    for (const QString& cls : {QStringLiteral("TFListeleDev"), QStringLiteral("TFOnizleme")})
        Screens::add(cls, [&made, cls](QWidget* parent) {
            made << cls;
            auto* d = new QDialog(parent);
            d->setObjectName(cls);
            return d;
        });
    createSharedForms();
    EXPECT_EQ(made, (QStringList{QStringLiteral("TFListeleDev"), QStringLiteral("TFOnizleme")}));
    ASSERT_NE(sharedForm(QStringLiteral("TFOnizleme")), nullptr);
    EXPECT_EQ(sharedForm(QStringLiteral("TFYukleniyor")), nullptr);
    // The second call finds the forms already there and builds nothing.
    createSharedForms();
    EXPECT_EQ(made.size(), 2) << "made once for the whole run";
    destroySharedForms();
    EXPECT_EQ(sharedForm(QStringLiteral("TFOnizleme")), nullptr);
    // the program's own screens back for the other tests
    Screens::remove(QStringLiteral("TFOnizleme"));
    // The loop above also removed the program's own entries, so they are registered again.
    registerLoginScreens();
    registerLookupDialogs();
}

TEST(Startup, ScreenNotBuiltSaysSoInsteadOfCrashing)
{
    // An unknown class gives a null pointer, which callers must check.
    EXPECT_EQ(Screens::create(QStringLiteral("TFYokEkran")), nullptr);
    EXPECT_TRUE(Screens::notAvailableText(QStringLiteral("TFYokEkran")).contains(QStringLiteral("TFYokEkran")));
    // the caption the user knows it by, never the class
    DialogScript script;
    Screens::showModal(QStringLiteral("TFYokEkran"), nullptr, QStringLiteral("Kısayollar"));
    Screens::showModal(QStringLiteral("TFYokEkran"));
    EXPECT_EQ(script.shown(), (QStringList{QStringLiteral("Bu ekran henüz hazır değil: Kısayollar"),
                                           QStringLiteral("Bu ekran henüz hazır değil.")}));
}

TEST(Startup, DatabaseFolderFromRegistryThenDbIniThenBesideTheProgram)
{
    QTemporaryDir exe, conf;
    // Set before the first access to the settings, because setPath does not affect QSettings
    // objects that already exist.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, conf.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, conf.path());
    // An empty value counts as not set, so the search goes on. With no db.ini either, the result
    // is the db folder beside the program, even before it exists.
    MakerRegistry::setValue(QStringLiteral("DbPath"), QString());
    EXPECT_EQ(locateDbFolder(exe.path()), QDir(exe.path()).filePath(QStringLiteral("db")) + QLatin1Char('/'));

    QDir(exe.path()).mkpath(QStringLiteral("db"));
    IniFile(QDir(exe.path()).filePath(QStringLiteral("db/db.ini")))
        .writeString(QStringLiteral("Firma"), QStringLiteral("Yol"), QStringLiteral("/srv/talvo/db"));
    // The path was written without a slash at its end, and the result has one.
    EXPECT_EQ(locateDbFolder(exe.path()), QStringLiteral("/srv/talvo/db/"));

    // db.ini is still in place, so this shows that the registry value comes first.
    MakerRegistry::setValue(QStringLiteral("DbPath"), QStringLiteral("/data/firmalar"));
    EXPECT_EQ(locateDbFolder(exe.path()), QStringLiteral("/data/firmalar/"));
    MakerRegistry::setValue(QStringLiteral("DbPath"), QString());
}
