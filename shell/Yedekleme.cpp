#include "shell/Yedekleme.h"

#include "core/Dm.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QProgressDialog>

namespace talvo {

void registerBackupCommand()
{
    Screens::addAction(QStringLiteral("TDm.VeritabaniYedekle"), [](const QVariantMap&) {
        if (!Dm || !Dm->Acik())
            return;
        TDm::YedekSonucu sonuc;
        {
            QProgressDialog dlg(QStringLiteral("Yedek alınıyor..."), QStringLiteral("Vazgeç"), 0, 0,
                                QApplication::activeWindow());
            dlg.setObjectName(QStringLiteral("YedekIlerleme"));
            dlg.setWindowTitle(QStringLiteral("Yedekleme"));
            dlg.setWindowModality(Qt::WindowModal);
            dlg.setMinimumDuration(0);
            dlg.setAutoReset(false);
            dlg.setAutoClose(false);
            dlg.show();   // at once: a large period takes minutes before the first figure
            sonuc = Dm->YedekAl(QDate::currentDate(), [&dlg](int yuzde, const QString& metin) {
                if (yuzde < 0) {
                    dlg.setMaximum(0);
                } else {
                    dlg.setMaximum(100);
                    dlg.setValue(yuzde);
                }
                dlg.setLabelText(metin);
                QCoreApplication::processEvents();
                return !dlg.wasCanceled();
            });
        }
        // the progress window is gone before the result shows: a window left over it would
        // take the clicks and keys meant for the message
        TDm::YedekSonucunuGoster(sonuc);
    });
}

} // namespace talvo
