#include "shell/ProgramStart.h"

#include "core/Dm.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QMainWindow>

namespace talvo {

QString locateDbFolder(const QString& exeFolder)
{
    QString folder = MakerRegistry::value(QStringLiteral("DbPath"));
    if (folder.isEmpty())
        folder = IniFile(QDir(exeFolder).filePath(QStringLiteral("db/db.ini")))
                     .readString(QStringLiteral("Firma"), QStringLiteral("Yol"));
    if (folder.isEmpty())
        folder = QDir(exeFolder).filePath(QStringLiteral("db"));
    folder = QDir::fromNativeSeparators(folder);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

namespace {

QHash<QString, QWidget*>& shared()
{
    static QHash<QString, QWidget*> forms;
    return forms;
}

} // namespace

QStringList sharedFormClasses()
{
    return {QStringLiteral("TFYukleniyor"),     QStringLiteral("TFListeleDev"),    QStringLiteral("TFFisToCari"),
            QStringLiteral("TFHizliSatisEkran2"), QStringLiteral("TFArabulDevUnit"), QStringLiteral("TFArabulDevUnit2"),
            QStringLiteral("TFOnizleme")};
}

QWidget* sharedForm(const QString& className)
{
    return shared().value(className);
}

void createSharedForms()
{
    for (const QString& cls : sharedFormClasses())
        if (!shared().contains(cls))
            if (QWidget* w = Screens::create(cls, nullptr))
                shared().insert(cls, w);
}

void destroySharedForms()
{
    const QStringList order = sharedFormClasses();
    for (auto it = order.crbegin(); it != order.crend(); ++it)
        delete shared().take(*it);
}

namespace {

ConnectionParams localParams(const QString& path)
{
    ConnectionParams p;
    p.database = path;
    p.user = InstallSettings::instance().dbUser();
    p.password = InstallSettings::instance().dbPassword();
    return p;
}

// Until the login screen arrives: open the first company period of FIRMALAR.FDB.
QString openFirstPeriod(TDm& dm, const QString& dbFolder)
{
    DbConnection companies(QStringLiteral("firmalar"));
    companies.open(localParams(dbFolder + QStringLiteral("FIRMALAR.FDB")));
    SqlQuery q = companies.query(
        QStringLiteral("select firma, donem, veritabani from firmalar order by firma, donem desc"));
    q.exec();
    if (!q.next())
        throw Error(QStringLiteral("FIRMALAR.FDB içinde firma yok."));
    const QString firma = q.value(0).toString();
    const QString donem = q.value(1).toString();
    dm.DbYolu = dbFolder + q.value(2).toString();
    dm.openConnections(localParams(dm.DbYolu));
    return QStringLiteral("%1 %2").arg(firma, donem);
}

} // namespace

int runTalvo(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvo"));
    QApplication::setApplicationDisplayName(QStringLiteral("talvo v4"));
    const QString exeFolder = Paths::exeFolder();
    initFirebirdEnvironment(exeFolder);

    TDm dm;
    Dm = &dm;
    dm.Yol();
    createSharedForms();

    auto* window = new QMainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Talvo"));
    auto* label = new QLabel(window);
    label->setObjectName(QStringLiteral("LblDurum"));
    label->setAlignment(Qt::AlignCenter);
    label->setMargin(40);
    window->setCentralWidget(label);

    bool opened = false;
    guarded([&] {
        const QString what = openFirstPeriod(dm, locateDbFolder(exeFolder));
        label->setText(QStringLiteral("%1 veritabanı açıldı:\n%2").arg(what, dm.DbYolu));
        window->setWindowTitle(QStringLiteral("Talvo - %1").arg(what));
        opened = true;
    }, QStringLiteral("Veritabanı açılamadı!"));
    if (!opened)
        label->setText(QStringLiteral("Veritabanı açılamadı."));
    window->resize(640, 240);
    window->show();
    const int rc = app.exec();
    destroySharedForms();
    Dm = nullptr;
    return rc;
}

} // namespace talvo
