/*
 * Starts the terminal and takes it down in reverse. runKaspo prepares the application and the
 * Firebird environment, then kaspoCalistir builds the data module, connects the shared parts and
 * runs the event loop. The global Dm pointers refer to a local object there, so they are valid
 * during that call alone.
 */
#include "store_terminal/ProgramStart.h"

#include "finance/Kurlar.h"
#include "platform/Database.h"
#include "platform/Guard.h"
#include "platform/Settings.h"
#include "shell/ArabulDev.h"
#include "shell/BaseForm.h"
#include "shell/PaylasilanFormlar.h"
#include "store_terminal/AnaMenu.h"
#include "store_terminal/Dm.h"
#include "store_terminal/Ekranlar.h"
#include "store_terminal/SifreGiris.h"
#include "store_terminal/Tema.h"

#include <QApplication>

namespace kaspo {

void paylasilanlariKur()
{
    formDavranisiniKur();
    talvo::registerKurlarScreen();
    talvo::registerLookupDialogs();
    talvo::setSharedFormClasses({QStringLiteral("TFArabulDevUnit")});
    ekranlariKaydet();
}

// Also runs when the connection form was cancelled and no shared forms were created.
void paylasilanlariBirak()
{
    talvo::destroySharedForms();
    talvo::TDm::onArabulPenceresi = nullptr;
    talvo::TDm::onKurlarEkrani = nullptr;
    talvo::setFormDavranisi({});
}

int kaspoCalistir()
{
    TDm dm;
    Dm = &dm;
    talvo::Dm = &dm.core();
    paylasilanlariKur();
    int rc = 0;
    // Çıkış on the connection form: no login, nothing written
    if (dm.DataModuleCreate()) {
        TFrmSifreGiris giris(dm);
        TFrmAnaMenu menu;
        talvo::createSharedForms();
        giris.anaMenuGoster = [&menu] { menu.exec(); };
        // Queued, so quit runs from the event loop after the login's own closing code has
        // returned.
        QObject::connect(&giris, &TFrmSifreGiris::kapandi, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        giris.show();
        rc = QApplication::exec();
    }
    // Login and menu have already been destroyed with the block above; the Dm pointers are cleared
    // last because this teardown may still use them.
    paylasilanlariBirak();
    talvo::Dm = nullptr;
    Dm = nullptr;
    return rc;
}

int runKaspo(int argc, char** argv)
{
    talvo::GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kaspo"));
    QApplication::setApplicationDisplayName(kProgramBasligi);
    QApplication::setApplicationVersion(QStringLiteral("4.0.0.0"));
    // the login ends the program itself; a hidden login is no reason to end
    QApplication::setQuitOnLastWindowClosed(false);
    // FIREBIRD and FIREBIRD_LOCK before any database call: the private root, SuperClassic
    talvo::initFirebirdEnvironment(talvo::Paths::exeFolder());
    return kaspoCalistir();
}

} // namespace kaspo
