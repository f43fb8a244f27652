#pragma once
// Small helpers the login and its neighbouring forms share.
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "shell/BaseForm.h"
#include "shell/PasswordService.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <functional>

namespace talvo {

// A dialog with a normal frame: it can be moved and closed on a desktop.
inline constexpr Qt::WindowFlags kDiyalogCercevesi =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// The company and period dialogs of the start-up: named, titled, closed from the title bar only.
inline void donemDiyalogu(QWidget* w, const char* ad, const QString& baslik, QSize boyut)
{
    w->setObjectName(QLatin1String(ad));
    w->setWindowTitle(baslik);
    w->setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    w->resize(boyut);
}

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

// The Tamam of the password forms: runs `kaydet`; success says so and closes `dlg`, a
// refusal is shown and its box returned for the focus, a failure is shown as
// "Kayıt Tamamlanamadı!" (Alan::Yok for all but a refusal).
inline PasswordService::Alan parolaKaydet(QDialog* dlg, const std::function<PasswordService::Sonuc()>& kaydet)
{
    PasswordService::Sonuc s;
    guarded(
        [&] {
            s = kaydet();
            if (s.tamam()) {
                Dialogs::showMessage(PasswordService::basariMesaji());
                dlg->accept();
            }
        },
        QStringLiteral("Kayıt Tamamlanamadı!"));
    if (s.tamam())
        return PasswordService::Alan::Yok;
    Dialogs::showMessage(s.mesaj);
    return s.alan;
}

} // namespace talvo
