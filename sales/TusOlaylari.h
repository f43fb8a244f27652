#pragma once
// Enter and double click on a control run a handler through the one guard, as the stored
// forms' OnKeyPress (character 13) and OnDblClick did.
#include "platform/Guard.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <functional>

namespace talvo {

class EnterFiltresi : public QObject {
public:
    EnterFiltresi(QObject* parent, std::function<void()> f) : QObject(parent), m_f(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                guarded(m_f);
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_f;
};

class CiftTiklamaFiltresi : public QObject {
public:
    CiftTiklamaFiltresi(QObject* parent, std::function<void()> f) : QObject(parent), m_f(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick)
            guarded(m_f);
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_f;
};

} // namespace talvo
