/*
 * Fills one horizontal row with the named controls of a period choice and hands them back through
 * the caller's DonemKutulari.
 */
#include "shell/TarihSecimi.h"

#include "shell/AdliDenetim.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace talvo {

void tarihSecimiSatiri(QWidget* parent, QHBoxLayout* satir, DonemKutulari& d)
{
    d.cb_tarih = adliEkle<QRadioButton>(satir, "cb_tarih", QStringLiteral("TARIH"), parent);
    d.rb_gun = adliEkle<QRadioButton>(satir, "rb_gun", QStringLiteral("SON"), parent);
    d.ed_gun = adliEkle<QSpinBox>(satir, "ed_gun", parent);
    d.ed_gun->setRange(0, 3650);
    // The unit label has no object name and its pointer is not kept, so code cannot reach it
    // through d.
    satir->addWidget(new QLabel(QStringLiteral("GUN"), parent));
    d.rb_ay = adliEkle<QRadioButton>(satir, "rb_ay", QStringLiteral("SON AY"), parent);
    d.EdtTarih1 = adliEkle<QLineEdit>(satir, "EdtTarih1", parent);
    d.EdtTarih2 = adliEkle<QLineEdit>(satir, "EdtTarih2", parent);
}

} // namespace talvo
