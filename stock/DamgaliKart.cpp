/*
 * Lays out the rows that the derived cards share and starts a new record as active with the
 * current creation stamp; a derived card must call damgaSatirlari while it builds its form,
 * because the field pointers are null until then.
 */
#include "stock/DamgaliKart.h"

#include <QFormLayout>

namespace talvo {

TFDamgaliKart::TFDamgaliKart(QWidget* parent, const QString& ad, const QString& baslik, int tag) : TFTanimKart(parent)
{
    setObjectName(ad);
    setWindowTitle(baslik);
    Tag = tag;
}

void TFDamgaliKart::BtnEkleClick()
{
    // The base runs first, so the flag and the stamp set below have the last word.
    TFTanimKart::BtnEkleClick();
    CbAktif->setChecked(true);
    olusturmaSimdi(DOlusturulmaTarih, DOlusturulmaSaat);
}

void TFDamgaliKart::damgaSatirlari(QFormLayout* form, const QString& tarihBasligi, bool aktifOnce)
{
    EdtUnvan = adli(new QLineEdit(cxGroupBox2), "EdtUnvan");
    EdtUnvan->setMaxLength(200);
    form->addRow(etiket("lblUnvan", QStringLiteral("Unvan")), EdtUnvan);
    // made where it stands: the tab order follows
    const auto aktif = [&] {
        CbAktif = adli(new QCheckBox(QStringLiteral("Aktif"), cxGroupBox2), "CbAktif");
        form->addRow(QString(), CbAktif);
    };
    if (aktifOnce)
        aktif();
    form->addRow(etiket("lblTarih", tarihBasligi), olusturmaAlanlari(cxGroupBox2, DOlusturulmaTarih, DOlusturulmaSaat));
    if (!aktifOnce)
        aktif();
}

} // namespace talvo
