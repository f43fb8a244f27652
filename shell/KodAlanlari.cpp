/*
 * Checks a subcontractor code against its station and fills or clears the header fields to match.
 */
#include "shell/KodAlanlari.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"

#include <QLineEdit>

namespace talvo {

bool fasoncuAdiniYaz(TDm& dm, QLineEdit* kod, QLineEdit* unvanAlani, const QString& cins, const QString& istasyon)
{
    // Blanks are trimmed for the check and name lookup; an accepted code stays as typed.
    const QString fasoncu = kod->text().trimmed();
    if (!dm.FasoncuIstasyonKontrol(cins, istasyon, fasoncu)) {
        Dialogs::showMessage(QStringLiteral("Fasoncu Bu İstasyona Bağlı Değil!"));
        kod->clear();
        unvanAlani->clear();
        kod->setFocus();
        return false;
    }
    unvanAlani->setText(dm.GetFasoncuUnvanList(fasoncu));
    return true;
}

} // namespace talvo
