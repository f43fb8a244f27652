/*
 * Loads the Turkish qtbase catalogue from Qt's translations folder and installs it. The
 * application object must exist before the call; a failed load is not tried again, since done is
 * set first.
 */
#include "platform/QtMetinleri.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace talvo {

void qtMetinleriniTurkceYap()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    auto* t = new QTranslator(qApp);
    if (t->load(QLocale(QLocale::Turkish), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(t);
    else
        delete t;
}

} // namespace talvo
