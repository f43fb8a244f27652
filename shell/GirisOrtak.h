#pragma once
// Small helpers the login and its neighbouring forms share.
#include "core/Dm.h"
#include "shell/BaseForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace talvo {

// With two or more monitors, moves w's top-left corner to that of monitor `index`.
inline void monitoreTasi(QWidget* w, int index)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() > 1 && index >= 0 && index < screens.size())
        w->move(screens.at(index)->geometry().topLeft());
}

inline void ekranOrtasina(QWidget* w)
{
    if (QScreen* s = QGuiApplication::primaryScreen())
        w->move(s->availableGeometry().center() - w->rect().center());
}

// Translates w's captions from `oDil` into the login language when a period is open (the
// translation table lives in the period database); returns the language they are in now.
inline QString captionsCevir(QWidget* w, const QString& oDil)
{
    if (!Dm || !Dm->DbBaglanti.isOpen())
        return oDil;
    return translateCaptions(w, oDil);
}

} // namespace talvo
