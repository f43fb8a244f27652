/*
 * Connects the cheque forms to the screen registry and opens them as modal dialogs.
 * registerChequeScreens files each form under the class name of its kind row and adds the action
 * other screens call. That action finds the kind, turns its arguments into presets with
 * bordroOnAyari and passes both to cekBordrosuAc, which checks the right, creates the form,
 * presets it, runs it and destroys it.
 */
#include "cheques/ChequeScreens.h"

#include "cheques/CekAlimi.h"
#include "cheques/CekBankaIade.h"
#include "cheques/CekBankaTahsil.h"
#include "cheques/CekBankayaVerme.h"
#include "cheques/CekCaridenIade.h"
#include "cheques/CekCiro.h"
#include "cheques/CekIade.h"
#include "cheques/CekKasaya.h"
#include "cheques/CekKesim.h"
#include "cheques/CekOdeme.h"
#include "cheques/KurFarkiSihirbazi.h"
#include "cheques/PortfoyNakil.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "shell/Screens.h"

#include <QScopeGuard>

namespace talvo {

bool cekBordrosuAc(const BordroTuru& tur, const BordroOnAyar& ayar, QWidget* parent)
{
    const QString sinif = QString::fromLatin1(tur.sinif);
    if (Dm && !Dm->YetkisiVarmi(Dm->glbKullaniciAdi, tur.formNo)) {
        Dialogs::showMessage(QStringLiteral("Yetkiniz Yoktur!"));
        return false;
    }
    // An instance that is already open is brought forward as it stands: the presets of this call
    // are not applied to it, yet the result is true.
    if (QWidget* acik = Screens::instance(sinif)) {
        acik->raise();
        acik->activateWindow();
        return true;
    }
    QWidget* w = Screens::create(sinif, parent);
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(QString::fromUtf8(tur.baslik)));
        return false;
    }
    // Runs on every way out from here, an exception from the presets or the dialog included. The
    // registry entry is cleared before the delete, so it never points to a destroyed form, and an
    // entry that meanwhile names another widget is left alone.
    const auto sil = qScopeGuard([w, sinif] {
        if (Screens::instance(sinif) == w)
            Screens::setInstance(sinif, nullptr);
        delete w;
    });
    // The presets must be in place before exec, which returns when the dialog has been closed.
    if (auto* a = dynamic_cast<BordroArayuz*>(w))
        a->onAyarla(ayar);
    if (auto* d = qobject_cast<QDialog*>(w))
        d->exec();
    return true;
}

BordroOnAyar bordroOnAyari(const QVariantMap& a)
{
    // A key that is absent gives an invalid variant, which turns into an empty text, 0 or false,
    // so callers pass just the arguments they have.
    BordroOnAyar o;
    o.DefaultHareketNo = a.value(QStringLiteral("HareketNo")).toString();
    o.DefaultCariNo = a.value(QStringLiteral("CariNo")).toString();
    o.DefaultPB = a.value(QStringLiteral("PB")).toString();
    o.DurumTip = a.value(QStringLiteral("DurumTip")).toString();
    o.SatisHesapNo = a.value(QStringLiteral("SatisHesapNo")).toString();
    o.bakiyeGoster = a.value(QStringLiteral("Bakiye")).toBool();
    o.kalanTl = a.value(QStringLiteral("KalanTL")).toDouble();
    o.kalanUsd = a.value(QStringLiteral("KalanUSD")).toDouble();
    o.kalanEur = a.value(QStringLiteral("KalanEUR")).toDouble();
    o.kalanGbp = a.value(QStringLiteral("KalanGBP")).toDouble();
    o.yenidenIsle = a.value(QStringLiteral("YenidenIsle")).toBool();
    o.oc = true;
    return o;
}

void registerChequeScreens()
{
    Screens::add<TFrmCekAlimi>(QString::fromLatin1(cekTuru(0)->sinif));
    Screens::add<TFCekKesim>(QString::fromLatin1(cekTuru(9)->sinif));
    Screens::add<TFrmCekIade>(QString::fromLatin1(cekTuru(3)->sinif));
    Screens::add<TFrmCekCaridenIade>(QString::fromLatin1(cekTuru(8)->sinif));
    Screens::add<TFrmCekCiro>(QString::fromLatin1(cekTuru(1)->sinif));
    Screens::add<TFrmPortfoyNakil>(QString::fromLatin1(cekTuru(2)->sinif));
    Screens::add<TFrmCekKasaya>(QString::fromLatin1(cekTuru(4)->sinif));
    Screens::add<TFrmCekBankayaVerme>(QString::fromLatin1(cekTuru(5)->sinif));
    Screens::add<TFrmCekBankaTahsil>(QString::fromLatin1(cekTuru(6)->sinif));
    Screens::add<TFrmCekBankaIade>(QString::fromLatin1(cekTuru(7)->sinif));
    Screens::add<TFCekOdeme>(QString::fromLatin1(cekTuru(10)->sinif));
    Screens::add<TFKurFarkiSihirbazi>(QStringLiteral("TFKurFarkiSihirbazi"));
    Screens::addAction(QStringLiteral("CekBordroAc"), [](const QVariantMap& a) {
        // Sinif wins over CekTip when both are given. With neither, the missing CekTip converts to
        // 0 and kind 0, the form TFrmCekAlimi, is opened.
        const BordroTuru* t = a.contains(QStringLiteral("Sinif"))
                                  ? cekTuruSinif(a.value(QStringLiteral("Sinif")).toString())
                                  : cekTuru(a.value(QStringLiteral("CekTip")).toInt());
        if (!t)
            return;
        cekBordrosuAc(*t, bordroOnAyari(a));
    });
}

} // namespace talvo
