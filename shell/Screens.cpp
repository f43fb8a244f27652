/*
 * Keeps three process-wide tables keyed by name: factories that build screens, the currently open
 * instance per class, and named actions. showModal and execInstance both build through create and
 * show a message when it returns null; only execInstance also records the screen as the open
 * instance. The tables have no locking, so calls belong on the GUI thread.
 */
#include "shell/Screens.h"

#include "platform/Dialogs.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QScopeGuard>

namespace talvo {

namespace {
// The table is built on first use, so a registration made during static initialisation of another
// source file already finds it ready.
QHash<QString, ScreenFactory>& registry()
{
    static QHash<QString, ScreenFactory> r;
    return r;
}
// QPointer turns null when its widget is destroyed, so a stale entry reads as "not open" instead
// of dangling.
QHash<QString, QPointer<QWidget>>& instances()
{
    static QHash<QString, QPointer<QWidget>> r;
    return r;
}
QHash<QString, Screens::Action>& actions()
{
    static QHash<QString, Screens::Action> r;
    return r;
}
} // namespace

// Adding a name again replaces the earlier factory.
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

QString Screens::notAvailableText(const QString& caption)
{
    const QString c = caption.trimmed();
    return c.isEmpty() ? QStringLiteral("Bu ekran henüz hazır değil.")
                       : QStringLiteral("Bu ekran henüz hazır değil: %1").arg(c);
}

void Screens::showModal(const QString& className, QWidget* parent, const QString& caption)
{
    // The dialog may be destroyed while exec runs; the QPointer is then null and the delete below
    // does nothing.
    QPointer<QWidget> w = create(className, parent);
    if (!w) {
        Dialogs::showMessage(notAvailableText(caption));
        return;
    }
    if (auto* dlg = qobject_cast<QDialog*>(w.data())) {
        dlg->exec();
        delete w.data();
    } else {
        // A widget that is no dialog does not block: the call returns while it is still open, and
        // closing it frees it.
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    }
}

void Screens::execInstance(const QString& className, QWidget* parent, const QString& caption,
                           const std::function<void(QWidget*)>& hazirla)
{
    QWidget* w = create(className, parent);
    if (!w) {
        Dialogs::showMessage(notAvailableText(caption));
        return;
    }
    // Runs on every way out, including an exception from hazirla or exec. The entry is released
    // before the delete, and only if it still points to w, so a newer instance of the same class
    // keeps its place.
    const auto sil = qScopeGuard([w, className] {
        releaseInstance(className, w);
        delete w;
    });
    // Registered before hazirla, so code called from there already finds the screen through
    // instance().
    setInstance(className, w);
    hazirla(w);
    if (auto* d = qobject_cast<QDialog*>(w))
        d->exec();
}

void Screens::remove(const QString& className)
{
    registry().remove(className);
}

QWidget* Screens::instance(const QString& className)
{
    return instances().value(className).data();
}

void Screens::setInstance(const QString& className, QWidget* w)
{
    if (w)
        instances().insert(className, w);
    else
        instances().remove(className);
}

void Screens::releaseInstance(const QString& className, const QWidget* w)
{
    if (instance(className) == w)
        setInstance(className, nullptr);
}

void Screens::addAction(const QString& name, Action action)
{
    actions().insert(name, std::move(action));
}

bool Screens::hasAction(const QString& name)
{
    return actions().contains(name);
}

void Screens::removeAction(const QString& name)
{
    actions().remove(name);
}

// False means only that the name is unknown; the action itself reports no result.
bool Screens::runAction(const QString& name, const QVariantMap& args)
{
    const auto it = actions().constFind(name);
    if (it == actions().constEnd())
        return false;
    const Action a = *it;   // the action may change the registry
    a(args);
    return true;
}

} // namespace talvo
