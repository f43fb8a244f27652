/*
 * Gives a line edit a lookup that opens from a button or from the edit itself. Both public
 * functions set up a button and attach a LookupKeys event filter to the edit; the filter turns the
 * matching keys and double-clicks into a trigger or click of that button. What opens is therefore
 * decided by whoever connects to the button's signal.
 */
#include "platform/LookupButton.h"

#include "platform/GridView.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <functional>

namespace talvo {

namespace {

// Owned by the action or button it drives, so it goes away with it and the captured pointer does
// not outlive its target.
class LookupKeys : public QObject {
public:
    LookupKeys(QObject* owner, QLineEdit* edit, std::function<bool()> shown, std::function<void()> open)
        : QObject(owner), m_edit(edit), m_shown(std::move(shown)), m_open(std::move(open))
    {
        edit->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning false hands the event on, so a hidden or disabled button also gives the keys
        // back to the edit and the form.
        if (watched != m_edit || m_edit->isReadOnly() || !m_edit->isEnabled() || !m_shown())
            return false;
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // the form's F4 waits while the field opens its lookup
            if (opens(static_cast<QKeyEvent*>(event))) {
                // Accepting the override makes Qt deliver the key as a normal KeyPress, which the
                // next case handles.
                event->accept();
                return true;
            }
            return false;
        case QEvent::KeyPress:
            if (opens(static_cast<QKeyEvent*>(event))) {
                m_open();
                return true;
            }
            return false;
        case QEvent::MouseButtonDblClick:
            // after the click has ended: a window opened inside it may never be painted
            QMetaObject::invokeMethod(this, [this] { m_open(); }, Qt::QueuedConnection);
            return true;
        default:
            return false;
        }
    }

private:
    static bool opens(const QKeyEvent* key)
    {
        // The keypad flag is ignored so that Alt with the keypad's Down works too. Other modifiers
        // must match exactly, which leaves Alt+F4 alone.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        return (key->key() == Qt::Key_F4 && mods == Qt::NoModifier) ||
               (key->key() == Qt::Key_Down && mods == Qt::AltModifier);
    }

    QLineEdit* m_edit;
    std::function<bool()> m_shown;
    std::function<void()> m_open;
};

} // namespace

QAction* addLookupButton(QLineEdit* edit, const QString& name)
{
    QAction* a = edit->addAction(lookupIcon(), QLineEdit::TrailingPosition);
    a->setText(QStringLiteral("..."));
    a->setToolTip(QStringLiteral("F4"));
    if (!name.isEmpty())
        a->setObjectName(name);
    new LookupKeys(a, edit, [a] { return a->isVisible() && a->isEnabled(); }, [a] { a->trigger(); });
    return a;
}

void lookupByButton(QLineEdit* edit, QAbstractButton* button)
{
    button->setIcon(lookupIcon());
    button->setToolTip(QStringLiteral("F4"));
    // Tab goes from the field to the next field: a focused button would take the next Space
    button->setFocusPolicy(Qt::NoFocus);
    // isVisibleTo() asks whether the button itself or a parent inside the window was hidden,
    // whether or not the window is on screen.
    new LookupKeys(button, edit, [button] { return button->isVisibleTo(button->window()) && button->isEnabled(); },
                   [button] { button->click(); });
}

} // namespace talvo
