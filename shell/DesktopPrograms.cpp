/*
 * Finds and starts the outside programs and files of the help menu. Settings come from the
 * [Programlar] section and are read anew at each call, so a changed entry works without a restart.
 * The finders return an empty string when nothing fits, and the methods that start something turn
 * that, or a failed start, into a message. Starting and opening go through the two replaceable
 * functions startDetached and openFile.
 */
#include "shell/DesktopPrograms.h"

#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "shell/MenuService.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace talvo {

namespace {

const QString kProgramlar = QStringLiteral("Programlar");

QString configured(const QString& key)
{
    return IniFile(InstallSettings::instance().fileName()).readString(kProgramlar, key).trimmed();
}

// A program name is looked up on the PATH; a path must be an executable file.
QString executable(const QString& program)
{
    if (program.isEmpty())
        return {};
    // A slash makes it a path, so "xcalc" is searched on the PATH while "/usr/bin/xcalc" must
    // exist as given.
    if (program.contains(u'/')) {
        const QFileInfo fi(program);
        return fi.isFile() && fi.isExecutable() ? fi.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(program);
}

// The suffix is compared in lower case, so "Kilavuz.PDF" counts as a document.
bool isDocument(const QFileInfo& fi)
{
    static const QStringList kinds{QStringLiteral("pdf"), QStringLiteral("html"), QStringLiteral("htm")};
    return fi.isFile() && kinds.contains(fi.suffix().toLower());
}

} // namespace

std::function<bool(const QString&, const QStringList&)> DesktopPrograms::startDetached =
    [](const QString& program, const QStringList& args) {
        // The working directory is the program folder, whatever the current one is. A true result
        // tells that the program was started, not that it ended well.
        return QProcess::startDetached(program, args, Paths::exeFolder());
    };

std::function<bool(const QString&)> DesktopPrograms::openFile = [](const QString& file) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
};

QString DesktopPrograms::calculator()
{
    if (const QString own = executable(configured(QStringLiteral("HesapMakinesi"))); !own.isEmpty())
        return own;
    // The order is the preference: the first one found wins, even when others are installed.
    for (const char* name : {"gnome-calculator", "kcalc", "galculator", "xcalc"})
        if (const QString found = executable(QLatin1String(name)); !found.isEmpty())
            return found;
    return {};
}

QString DesktopPrograms::guideFile()
{
    QStringList candidates;
    // The configured file goes first in the list. A relative name is appended directly to the
    // program folder, which relies on exeFolder() ending with a separator.
    if (QString own = QDir::fromNativeSeparators(configured(QStringLiteral("Kilavuz"))); !own.isEmpty())
        candidates << (QFileInfo(own).isRelative() ? Paths::exeFolder() + own : own);
    for (const char* name : {"Help/Kilavuz.pdf", "Help/Kilavuz.html", "Help/index.html"})
        candidates << Paths::exeFolder() + QLatin1String(name);
    // A configured guide that is missing or of another type is passed over without a message, and
    // the next candidate is tried.
    for (const QString& c : std::as_const(candidates))
        if (const QFileInfo fi(c); isDocument(fi))
            return fi.absoluteFilePath();
    return {};
}

void DesktopPrograms::runCalculator()
{
    const QString program = calculator();
    if (program.isEmpty()) {
        Dialogs::showMessage(kHesapMakinesiYok);
        return;
    }
    if (!startDetached(program, {}))
        Dialogs::showMessage(QStringLiteral("Hesap makinesi başlatılamadı: %1").arg(QFileInfo(program).fileName()));
}

void DesktopPrograms::openGuide()
{
    const QString file = guideFile();
    if (file.isEmpty()) {
        Dialogs::showMessage(kKilavuzYok);
        return;
    }
    if (!openFile(file))
        Dialogs::showMessage(QStringLiteral("Kullanım kılavuzu açılamadı: %1").arg(QFileInfo(file).fileName()));
}

void DesktopPrograms::runConfigured(const QString& key, const QString& what)
{
    const QString own = programCommand(key, QString());
    if (own.isEmpty()) {
        Dialogs::showMessage(QStringLiteral("%1 programı ayarlanmamış.").arg(what));
        return;
    }
    // An entry that is set but cannot be resolved gives the "could not start" message, apart from
    // the "not set" one above.
    const QString program = executable(own);
    if (program.isEmpty() || !startDetached(program, {}))
        Dialogs::showMessage(QStringLiteral("%1 programı başlatılamadı: %2").arg(what, QFileInfo(own).fileName()));
}

void DesktopPrograms::runRemoteSupport()
{
    runConfigured(QStringLiteral("UzakYardim"), QStringLiteral("Uzak yardım"));
}

void DesktopPrograms::openHelp()
{
    // The choice depends on the entry being set, not on its working: a Yardim program that fails
    // to start is reported, and the guide is not opened in its place.
    if (configured(QStringLiteral("Yardim")).isEmpty())
        openGuide();
    else
        runConfigured(QStringLiteral("Yardim"), QStringLiteral("Yardım"));
}

void DesktopPrograms::showWritten(const QString& file)
{
    // The result is not looked at, because the dialog below names the file in either case.
    openFile(file);
    if (Dialogs::fileWritten(file))
        openFile(QFileInfo(file).absolutePath());
}

bool DesktopPrograms::run(const QString& command)
{
    if (command == QLatin1String("HesapMakinesi"))
        runCalculator();
    else if (command == QLatin1String("Kilavuz"))
        openGuide();
    else
        return false;
    // True means the command was known; a calculator that could not be started has already been
    // reported and still gives true.
    return true;
}

} // namespace talvo
