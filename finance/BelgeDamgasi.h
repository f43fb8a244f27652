#pragma once
// The stamp a stored money document carries through its form: its id, the pre-accounting
// voucher it made, its change count as loaded and, where the document keeps it, the form
// that wrote it. The forms hold it as GuidStr, Link_OnMhsFisNo, DegisiklikNo and KayitForm.

namespace talvo {

template <class Form, class Belge>
void damgayiOku(Form& form, const Belge& b)
{
    form.GuidStr = b.id;
    form.Link_OnMhsFisNo = b.linkOnMhsFisNo;
    form.DegisiklikNo = b.degisiklikNo;
    if constexpr (requires { b.kayitForm; })
        form.KayitForm = b.kayitForm;
}

template <class Form, class Belge>
void damgayiYaz(const Form& form, Belge& b)
{
    b.id = form.GuidStr;
    b.linkOnMhsFisNo = form.Link_OnMhsFisNo;
    b.degisiklikNo = form.DegisiklikNo;
    if constexpr (requires { b.kayitForm; })
        b.kayitForm = form.KayitForm;
}

} // namespace talvo
