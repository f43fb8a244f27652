/*
 * Creates a registered screen, runs it modally if it is a dialog, and removes it from the registry
 * and memory on the way out.
 */
#include "invoicing/EkranAc.h"

#include "platform/Dialogs.h"
#include "shell/MenuService.h"
#include "shell/Screens.h"

#include <QDialog>
#include <QScopeGuard>

namespace talvo {

void ekranAc(const QString& sinif, int formNo, const char* ozellik, const QVariant& deger, const QString& ad,
             QWidget* parent, const QString& baslik)
{
    if (Screens::instance(sinif))
        return;
    QWidget* w = Screens::create(sinif, parent);
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(ad));
        return;
    }
    // The registration goes before the widget, so the registry is not left pointing at freed
    // memory; another widget registered meanwhile is kept.
    const auto sil = qScopeGuard([w, sinif] {
        if (Screens::instance(sinif) == w)
            Screens::setInstance(sinif, nullptr);
        delete w;
    });
    Screens::setInstance(sinif, w);
    if (formNo)
        setFormTag(w, formNo);
    if (!baslik.isEmpty())
        w->setWindowTitle(baslik);
    w->setProperty(ozellik, deger);
    if (auto* d = qobject_cast<QDialog*>(w))
        d->exec();
}

} // namespace talvo
