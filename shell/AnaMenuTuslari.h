#pragma once
// F1, F9 and F10 wherever the focus is while a main window exists: both main-menu layouts
// hand their own handler, which says whether it took the key.
#include "core/IleriBildirimler.h"
#include "platform/Guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QObject>
#include <functional>

namespace talvo {

// What both layouts do with the keys: F1 the help viewer, F9 the form search, F10
// minimises `window` while no document form is open. True when the key was taken.
bool anaMenuTusu(QWidget* window, int key);

class AnaMenuTuslari : public QObject {
public:
    AnaMenuTuslari(QObject* owner, std::function<bool(int)> handler) : QObject(owner), m_handler(std::move(handler))
    {
        qApp->installEventFilter(this);
    }
    ~AnaMenuTuslari() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || !o->isWidgetType())
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const int key = k->key();
        if (k->isAutoRepeat() || k->modifiers() != Qt::NoModifier
            || (key != Qt::Key_F1 && key != Qt::Key_F9 && key != Qt::Key_F10))
            return false;
        bool taken = false;
        guarded([&] { taken = m_handler(key); });
        return taken;
    }

private:
    std::function<bool(int)> m_handler;
};

} // namespace talvo
