/*
 * Creates the rate dialog by its registry name, checks that it has the expected parts, shows the
 * caller's current rates in it and runs it modally.
 */
#include "invoicing/IslemKuruAc.h"

#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "shell/IslemKurArayuzu.h"
#include "shell/Screens.h"

#include <QDialog>
#include <QLineEdit>
#include <QScopeGuard>

namespace talvo {

void islemKuruAc(QWidget* form, const IslemKurArayuzu& kurlar, const QString& sinif, const QString& tip)
{
    QWidget* w = Screens::create(QStringLiteral("TFIslemKuruTanimla"), form);
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("İşlem Kuru")));
        return;
    }
    // From here on the dialog is deleted on each way out, the throw below included.
    const auto sil = qScopeGuard([w] { delete w; });
    auto* d = qobject_cast<QDialog*>(w);
    auto* usd = w->findChild<QLineEdit*>(QStringLiteral("EdtDolar"));
    auto* eur = w->findChild<QLineEdit*>(QStringLiteral("EdtEuro"));
    auto* gbp = w->findChild<QLineEdit*>(QStringLiteral("EdtPound"));
    if (!d || !usd || !eur || !gbp)
        throw Error(QStringLiteral("İşlem Kuru penceresi beklenen alanları taşımıyor."));
    // Comes after the check, so a dialog that lacks a field leaves the registry entry as it was.
    Screens::setInstance(sinif, form);
    double u = 0, e = 0, g = 0;
    kurlar.islemKurlari(u, e, g);
    usd->setText(fmt::floatToStr(u));
    eur->setText(fmt::floatToStr(e));
    gbp->setText(fmt::floatToStr(g));
    w->setProperty("Tip", tip);
    d->exec();
}

} // namespace talvo
