// "Görev Tanımla" of the production order: the order's lines must carry one model and one
// sales order; the task assignment gets them with the order's number and total quantity.
#include "production/GorevTanimla.h"
#include "production/UretimEmri.h"

#include "platform/Dialogs.h"
#include "platform/MemTable.h"

#include <QLineEdit>

namespace talvo {

void TFrmUretimEmri::BtnGorevTanimlaClick()
{
    if (glbDurum != Gozat || mt->rowCount() == 0)
        return;
    const QString model = mt->value(0, QStringLiteral("ModelKod")).toString().trimmed();
    const qint64 siparis = mt->value(0, QStringLiteral("SiparisNo")).toLongLong();
    double miktar = 0;
    for (int r = 0; r < mt->rowCount(); ++r) {
        if (mt->value(r, QStringLiteral("ModelKod")).toString().trimmed() != model) {
            Dialogs::showMessage(QStringLiteral("Görev Tanımlama İçin Tek Model Girilmesi Zorunludur!!!"));
            return;
        }
        if (mt->value(r, QStringLiteral("SiparisNo")).toLongLong() != siparis) {
            Dialogs::showMessage(QStringLiteral("Görev Tanımlama İçin Tek Sipariş No Girilmesi Zorunludur!!!"));
            return;
        }
        miktar += mt->value(r, QStringLiteral("Miktar")).toDouble();
    }
    TFGorevTanimla f(this);
    f.Tip = QStringLiteral("ÜretimEmri");
    f.ModelKod = model;
    f.SiparisNo = siparis;
    f.KokuENo = Edthareketno->text().trimmed().toLongLong();
    f.Miktar = miktar;
    TFGorevTanimla::gosterici()(f);
}

} // namespace talvo
