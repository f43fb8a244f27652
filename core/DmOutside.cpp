// The application-server connection of the data module and the stopping of the companion
// programs the open main menu started.
#include "core/Dm.h"

#include <QFileInfo>
#include <QProcess>

namespace talvo {

namespace {

// Windows program names carry ".exe"; the same companions elsewhere do not.
QString withoutExe(const QString& name)
{
    return name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) ? name.chopped(4) : name;
}

bool sameProgram(const QString& program, const QString& exeFileName)
{
    const QString wanted = withoutExe(exeFileName);
    return withoutExe(QFileInfo(program).fileName()).compare(wanted, Qt::CaseInsensitive) == 0
           || withoutExe(program).compare(wanted, Qt::CaseInsensitive) == 0;
}

} // namespace

DsTransport& TDm::SQLConnection1()
{
    if (!m_sqlConnection1)
        m_sqlConnection1 = std::make_shared<DsHttpTransport>();
    return *m_sqlConnection1;
}

int TDm::KillTask(const QString& ExeFileName)
{
    if (!Companions || ExeFileName.trimmed().isEmpty())
        return 0;
    int result = 0;
    for (QProcess* p : Companions->running()) {
        if (!sameProgram(p->program(), ExeFileName.trimmed()))
            continue;
        p->terminate();
        if (!p->waitForFinished(2000)) {
            p->kill();
            p->waitForFinished(2000);
        }
        result = p->state() == QProcess::NotRunning ? 1 : 0;
    }
    return result;
}

} // namespace talvo
