#include "invoicing/InvoicingScreens.h"

#include "core/Dm.h"
#include "invoicing/BekleyenFaturalar.h"
#include "invoicing/FaturaListe.h"
#include "invoicing/OzelFaturaEkrani.h"
#include "invoicing/SerbestFis.h"
#include "invoicing/SerbestFisMiktarli.h"
#include "invoicing/SSSFatura.h"
#include "invoicing/SerbestFatura.h"
#include "platform/Dialogs.h"
#include "shell/Screens.h"

#include <memory>

namespace talvo {

namespace {

// Opens a voucher from another screen: args "HareketNo" (a stored voucher), or "CariNo" and
// "PB" (a new voucher for the account); "Origin" "SERBESTM" picks the voucher with quantities.
void serbestFisAc(const QVariantMap& args)
{
    const bool miktarli =
        args.value(QStringLiteral("Origin")).toString().trimmed().compare(QStringLiteral("SERBESTM"), Qt::CaseInsensitive) == 0;
    const MahsupTuru& tur = miktarli ? serbestFisMiktarliTuru() : serbestFisTuru();
    if (Dm && !Dm->YetkisiVarmi(Dm->glbKullaniciAdi, tur.formNo)) {
        Dialogs::showMessage(QStringLiteral("Yetkiniz Yoktur!"));
        return;
    }
    std::unique_ptr<QWidget> w(Screens::create(QString::fromLatin1(tur.sinif)));
    auto* f = dynamic_cast<TFSerbestFisBase*>(w.get());
    if (!f)
        return;
    f->Tag = tur.formNo;
    f->onAyarla(args.value(QStringLiteral("HareketNo")).toString(), args.value(QStringLiteral("CariNo")).toString(),
                args.value(QStringLiteral("PB")).toString());
    f->exec();
}

} // namespace

void registerInvoicingScreens()
{
    Screens::add(QStringLiteral("TFrmSerbestFis"), [](QWidget* parent) { return new TFrmSerbestFis(parent); });
    Screens::add(QStringLiteral("TFrmSerbestFisMiktarli"),
                 [](QWidget* parent) { return new TFrmSerbestFisMiktarli(parent); });
    Screens::addAction(QStringLiteral("SerbestFisAc"), serbestFisAc);
    Screens::add(QStringLiteral("TFrmSSSFatura"), [](QWidget* parent) { return new TFrmSSSFatura(parent); });
    // the invoice from movements for documents, lists and warnings: "Fatura_Tip", "Tip", "irs",
    // "oc", "TipHesapNo", "DefaultCariNo", "FormNo", "Caption", "glbFaturaHareketTip"
    Screens::addAction(QStringLiteral("SSSFaturaAc"), [](const QVariantMap& args) { TFrmSSSFatura::ac(args); });
    Screens::add(QStringLiteral("TFrmSerbestFatura"), [](QWidget* parent) { return new TFrmSerbestFatura(parent); });
    // the general invoice for hub, documents and lists: "Fatura_Tip", "Tip", "DefaultSistemNo",
    // "DefaultCariNo", "irs", "oc", "TipHesapNo", "FormNo", "Caption"
    Screens::addAction(QStringLiteral("SerbestFaturaAc"), [](const QVariantMap& args) { TFrmSerbestFatura::ac(args); });
    Screens::add(QStringLiteral("TFRFaturaListe"), [](QWidget* parent) { return new TFRFaturaListe(parent); });
    Screens::add(QStringLiteral("TFOzelFaturaEkrani"), [](QWidget* parent) { return new TFOzelFaturaEkrani(parent); });
    Screens::add(QStringLiteral("TFBekleyenFaturalar"), [](QWidget* parent) { return new TFBekleyenFaturalar(parent); });
    // the product picker's lines for the open general invoice
    stokSatirAlicisiEkle(QStringLiteral("FATURA"), [] {
        return dynamic_cast<StokSatirAlicisi*>(Screens::instance(QStringLiteral("TFrmSerbestFatura")));
    });
}

} // namespace talvo
