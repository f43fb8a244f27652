/*
 * Registers a named screen action that writes the retail customers to a workbook and opens the
 * result. The data module does the writing and reports its progress through a callback, which also
 * carries the user's cancel back to it.
 */
#include "shell/DmEylemleri.h"
#include "shell/Onizleme.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QDesktopServices>
#include <QProgressDialog>
#include <QUrl>

namespace talvo {

std::function<void(const QString& path)>& dmDosyaAcici()
{
    static std::function<void(const QString&)> f = [](const QString& path) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            Dialogs::showMessage(QStringLiteral("%1 açılamadı.").arg(path));
    };
    return f;
}

namespace {

// The retail customers into a workbook, with a progress bar the user may cancel.
void perakendeMusterilerExcel()
{
    if (!Dm)
        return;
    // With a range of 0 to 0 the bar shows a busy state until the first callback brings the total.
    QProgressDialog ilerleme(QStringLiteral("Müşteriler Excel'e aktarılıyor..."), QStringLiteral("Vazgeç"), 0, 0,
                             QApplication::activeWindow());
    ilerleme.setWindowTitle(QStringLiteral("Müşteriler"));
    ilerleme.setWindowModality(Qt::WindowModal);
    ilerleme.setMinimumDuration(300);
    const QString yol = Dm->PerakendeMusterilerExcel([&](int yazilan, int toplam) {
        ilerleme.setMaximum(toplam);
        ilerleme.setValue(yazilan);
        // Pumping events lets a click on Vazgeç be handled while the export runs; the false
        // returned afterwards reports the cancel.
        QCoreApplication::processEvents();
        return !ilerleme.wasCanceled();
    });
    ilerleme.close();
    if (!yol.isEmpty())
        TFOnizleme::dosyaAcici()(yol);
}

} // namespace

void registerDmActions()
{
    Screens::addAction(QStringLiteral("TDm.PerakendeMusterilerExcel"), [](const QVariantMap&) {
        guarded([] { perakendeMusterilerExcel(); }, QStringLiteral("Müşteri listesi yazılamadı!"));
    });
}

} // namespace talvo
