/*
 * Checks the session user's right on a form number and shows the refusal; without Dm nobody
 * passes.
 */
#include "shell/FormKapisi.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"

namespace talvo {

bool kapiAcilir(int formNo, const QString& red)
{
    if (Dm && Dm->YetkisiVarmi(Dm->glbKullaniciAdi, formNo))
        return true;
    Dialogs::showMessage(red.isEmpty() ? QStringLiteral("Yetkiniz Yoktur!") : red);
    return false;
}

} // namespace talvo
