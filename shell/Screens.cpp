#include "shell/Screens.h"

#include "platform/Dialogs.h"

#include <QDialog>
#include <QHash>
#include <QPointer>

namespace talvo {

namespace {
QHash<QString, ScreenFactory>& registry()
{
    static QHash<QString, ScreenFactory> r;
    return r;
}
} // namespace

void Screens::add(const QString& className, ScreenFactory factory)
{
    registry().insert(className, std::move(factory));
}

bool Screens::has(const QString& className)
{
    return registry().contains(className);
}

QWidget* Screens::create(const QString& className, QWidget* parent)
{
    const auto it = registry().constFind(className);
    return it == registry().constEnd() ? nullptr : (*it)(parent);
}

QString Screens::notAvailableText(const QString& className)
{
    return QStringLiteral("Bu ekran bu sürümde henüz yok: %1").arg(className);
}

void Screens::showModal(const QString& className, QWidget* parent)
{
    QPointer<QWidget> w = create(className, parent);
    if (!w) {
        Dialogs::showMessage(notAvailableText(className));
        return;
    }
    if (auto* dlg = qobject_cast<QDialog*>(w.data())) {
        dlg->exec();
        delete w.data();
    } else {
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    }
}

} // namespace talvo
