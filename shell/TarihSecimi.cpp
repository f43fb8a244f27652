#include "shell/TarihSecimi.h"

#include "shell/AdliDenetim.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace talvo {

void tarihSecimiSatiri(QWidget* parent, QHBoxLayout* satir, QRadioButton*& tarih, QRadioButton*& gun,
                       QSpinBox*& gunSayisi, QRadioButton*& ay, QLineEdit*& tarih1, QLineEdit*& tarih2)
{
    tarih = adliEkle<QRadioButton>(satir, "cb_tarih", QStringLiteral("TARIH"), parent);
    gun = adliEkle<QRadioButton>(satir, "rb_gun", QStringLiteral("SON"), parent);
    gunSayisi = adliEkle<QSpinBox>(satir, "ed_gun", parent);
    gunSayisi->setRange(0, 3650);
    satir->addWidget(new QLabel(QStringLiteral("GUN"), parent));
    ay = adliEkle<QRadioButton>(satir, "rb_ay", QStringLiteral("SON AY"), parent);
    tarih1 = adliEkle<QLineEdit>(satir, "EdtTarih1", parent);
    tarih2 = adliEkle<QLineEdit>(satir, "EdtTarih2", parent);
}

} // namespace talvo
