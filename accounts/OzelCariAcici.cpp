/*
 * Opens the account hub as a modal dialog and registers it with Screens. ozelCariEkraniAc checks
 * the user's rights, then either brings the open hub to the front or builds, presets, shows and
 * frees a new one. The registered action turns a map of named arguments into that same call, so
 * both routes pass the same checks.
 */
#include "accounts/OzelCariAcici.h"

#include "accounts/CariBakiyeAylik.h"
#include "accounts/OzelCariEkrani.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "shell/Screens.h"

#include <QPointer>

namespace talvo {

void ozelCariEkraniAc(QWidget* parent, const QString& cariNo, int tag, bool oc, bool yetki184200)
{
    const QString sinif = QStringLiteral("TFOzelCariEkrani");
    const QString kullanici = Dm->glbKullaniciAdi;
    if (!Dm->YetkisiVarmi(kullanici, 184100) && !(yetki184200 && Dm->YetkisiVarmi(kullanici, 184200))) {
        Dialogs::showMessage(QStringLiteral("Özel Cari Ekranına Yetkiniz Bulunmamaktadır."));
        return;
    }
    if (QWidget* acik = Screens::instance(sinif)) {
        acik->raise();
        acik->activateWindow();
        return;
    }
    // The presets have to be set before the dialog is shown, because FormShow reads DefaultCariNo.
    // If the dialog is destroyed during its modal loop, the QPointer becomes null and the delete
    // below does nothing.
    QPointer<TFOzelCariEkrani> f = new TFOzelCariEkrani(parent);
    f->DefaultCariNo = cariNo;
    f->oc = oc;
    f->Tag = tag;
    Screens::setInstance(sinif, f);
    if (TFOzelCariEkrani::modalGoster)
        TFOzelCariEkrani::modalGoster(*f);
    else
        f->exec();
    delete f.data();
    Screens::setInstance(sinif, nullptr);
}

void registerOzelCariScreens()
{
    Screens::add<TFOzelCariEkrani>(QStringLiteral("TFOzelCariEkrani"));
    Screens::add<TFCariBakiyeAylik>(QStringLiteral("TFCariBakiyeAylik"));
    Screens::addAction(QStringLiteral("OzelCariEkraniAc"), [](const QVariantMap& a) {
        ozelCariEkraniAc(nullptr, a.value(QStringLiteral("CariNo")).toString(),
                         a.value(QStringLiteral("Tag"), 184100).toInt(), a.value(QStringLiteral("oc")).toBool(),
                         a.value(QStringLiteral("Yetki184200")).toBool());
    });
}

} // namespace talvo
