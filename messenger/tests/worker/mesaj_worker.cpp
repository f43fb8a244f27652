// Sends <count> messages from <from> to <to> on the period <db> as one messenger would, then
// prints "gonderildi <count>". Started by the messenger tests, several at once.
#include "messenger/Dm.h"
#include "messenger/MesajService.h"
#include "platform/Database.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    talvo::initFirebirdEnvironment(QString());
    const QStringList a = app.arguments();
    if (a.size() != 5) {
        std::fprintf(stderr, "usage: mesaj_worker <db> <from> <to> <count>\n");
        return 2;
    }
    mesaj::TDm dm;
    talvo::Dm = &dm.core();
    dm.DbYolu = a[1];
    try {
        dm.Acilis();
        mesaj::MesajService servis(dm);
        const int n = a[4].toInt();
        for (int i = 0; i < n; ++i)
            servis.gonder(a[2], a[3], QStringLiteral("%1 -> %2 #%3").arg(a[2], a[3]).arg(i));
        std::printf("gonderildi %d\n", n);
    } catch (const talvo::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
