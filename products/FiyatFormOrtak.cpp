/*
 * Turns the exceptions of a form's handler into messages for the user and finds the key a
 * navigation button leads to.
 */
#include "products/FiyatFormOrtak.h"

#include "core/BelgeGezinti.h"
#include "platform/Dialogs.h"
#include "products/FiyatListesiService.h"

namespace talvo::fiyat {

bool calistir(QWidget* form, const std::function<void()>& fn, const QString& islem)
{
    try {
        fn();
        return true;
    } catch (const FiyatListesiRet& r) {
        Dialogs::showMessage(r.message());
        // A refusal may name no control, or one the form does not have; the focus then stays.
        if (!r.alan().isEmpty())
            if (auto* w = form->findChild<QWidget*>(r.alan()))
                w->setFocus();
    } catch (const Abort&) {
    } catch (const Error& e) {
        Dialogs::showError(islem, e);
    }
    return false;
}

std::optional<QString> komsu(const QStringList& anahtarlar, const QString& simdiki, Yon yon)
{
    // Passes Ilk to Son as 0 to 3.
    return belgeGezinti<QString>(anahtarlar, static_cast<int>(yon), simdiki);
}

} // namespace talvo::fiyat
