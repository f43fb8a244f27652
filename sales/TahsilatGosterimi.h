#pragma once
// What was collected against a despatch, as the despatch-like forms (the sale, the
// marketplace sale) show it.
#include "sales/SatisBelgesi.h"

#include <QLabel>

namespace talvo {

// The collections `t` on `form`: their links into the form's own fields and the payment
// label, blue when anything was collected, red when nothing.
template <class Form>
void tahsilatlariGoster(Form& form, const Tahsilatlar& t, bool yonetim)
{
    form.NakitHareketNo = t.nakitHareketNo;
    form.KKIslemNo = t.kkIslemNo;
    form.CekBordroNo = t.cekBordroNo;
    form.SenetBordroNo = t.senetBordroNo;
    form.HavaleHareketNo = t.havaleHareketNo;
    form.lb_NakitOdeme->setText(t.etiket(yonetim));
    form.lb_NakitOdeme->setStyleSheet(t.var() ? QStringLiteral("color: blue") : QStringLiteral("color: red"));
}

} // namespace talvo
