#include "stock/movements/MalGiris.h"

#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"

#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QToolButton>

namespace talvo {

TFrmMalGiris::TFrmMalGiris(QWidget* parent) : TFrmStokBelgesi(malGirisTuru(), parent)
{
    dbgTVSiparisNoButton = new QToolButton(cxGroupBox2);
    dbgTVSiparisNoButton->setObjectName(QStringLiteral("dbgTVSiparisNoButton"));
    dbgTVSiparisNoButton->setText(QStringLiteral("Sip.No..."));
    // next to the line's other lookups
    if (QLayout* root = cxGroupBox2->layout())
        for (int i = 0; i < root->count(); ++i)
            if (auto* l = qobject_cast<QBoxLayout*>(root->itemAt(i)->layout());
                l && l->indexOf(dbgTVModelKodButton) >= 0) {
                l->insertWidget(0, dbgTVSiparisNoButton);
                break;
            }
    connectGuarded(dbgTVSiparisNoButton, &QToolButton::clicked, this, [this] { dbgTVSiparisNoPropertiesButtonClick(); });
}

void TFrmMalGiris::dbgTVSiparisNoPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    const QString sql = MalGirisSiparisKancasi::siparisSatirlariSql(EdtCariNo->text().trimmed(), QDate::currentDate(),
                                                                    chb_ParaBirimi->currentText());
    if (!ara(QStringLiteral("dbgTVSiparisNo"), sql, MalGirisSiparisKancasi::kSonucAlanlari,
             MalGirisSiparisKancasi::kGenislikler, QString()))
        return;
    const QString no = Dm->gvListeleReturn1, sno = Dm->gvListeleReturn2, barkod = Dm->gvListeleReturn3,
                  tekHNo = Dm->gvListeleReturn4, tekSNo = Dm->gvListeleReturn5;
    int row = dbgTV->currentRow();
    if (row < 0)
        row = dbgTV->insertRow();
    if (row < 0)
        return;
    // the barcode's validation fills the line and clears any link; the pick then sets it
    mt->setValue(row, QStringLiteral("BarkodNo"), barkod.trimmed());
    if (mt->value(row, QStringLiteral("StokKod")).toString().isEmpty())
        return;
    {
        const QScopedValueRollback sessiz(AutoEdit, true);
        mt->setValue(row, QStringLiteral("SiparisNo"), no.trimmed().toLongLong());
        mt->setValue(row, QStringLiteral("SipSNo"), sno.trimmed().toInt());
        mt->setValue(row, QStringLiteral("TekHNo"), tekHNo.trimmed().toLongLong());
        mt->setValue(row, QStringLiteral("TekSNo"), tekSNo.trimmed().toInt());
    }
    dbgTV->postRow();
}

} // namespace talvo
