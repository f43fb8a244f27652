#pragma once
// The desktop programs the help menu starts: the calculator and the user guide. Programs are
// started with an argument list, never through a shell; files open with the desktop's own
// program for their type.
#include <QString>
#include <QStringList>
#include <functional>

namespace talvo {

class DesktopPrograms {
public:
    // [Programlar] HesapMakinesi of the installation settings when it names a program that
    // is there, else the first of gnome-calculator, kcalc, galculator and xcalc found on the
    // PATH; empty when there is none.
    static QString calculator();
    // [Programlar] Kilavuz (relative: under the program folder), else Help/Kilavuz.pdf,
    // Help/Kilavuz.html or Help/index.html of the program folder; only a document that is
    // there, else empty.
    static QString guideFile();

    // "1 - Hesap Makinesi": starts the calculator, or says none was found.
    static void runCalculator();
    // "2 - Kullanım Klavuzu": opens the guide, or says it is not installed.
    static void openGuide();
    // [Programlar] <key> of the installation settings (relative: under the program folder),
    // started with no arguments; says plainly, naming `what`, when it is not set or does
    // not start.
    static void runConfigured(const QString& key, const QString& what);
    // "Uzak Yardım": [Programlar] UzakYardim.
    static void runRemoteSupport();
    // Help (F1, "Yardım"): [Programlar] Yardim when it is set, else the user guide.
    static void openHelp();

    // An export or a PDF just written: opens it with the desktop's program for its type, then
    // says where it was written, with a button that opens its folder.
    static void showWritten(const QString& file);

    // Runs the command of a menu entry ("HesapMakinesi", "Kilavuz"); false for another one.
    static bool run(const QString& command);

    // How programs start and files open; tests put recorders here.
    static std::function<bool(const QString& program, const QStringList& args)> startDetached;
    static std::function<bool(const QString& file)> openFile;
};

inline const QString kHesapMakinesiYok = QStringLiteral("Hesap makinesi bulunamadı.");
inline const QString kKilavuzYok = QStringLiteral("Kullanım kılavuzu kurulu değil.");

} // namespace talvo
