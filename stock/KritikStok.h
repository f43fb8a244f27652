#pragma once
// "Kritik Stok Tanımları": the critical level of each stock card of a kind in each active
// warehouse, typed into one column per warehouse.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/RaporDialog.h"

#include <QStringList>

namespace talvo {

class TFKritikStok : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFKritikStok(QWidget* parent = nullptr);

    QComboBox* cb_Cins = nullptr;
    QPushButton* BtnYukle = nullptr;
    QProgressBar* pb = nullptr;
    QList<QCheckBox*> chbOk;      // chbOk1 .. chbOk5
    QList<CheckCombo*> CbOk;      // CbOk1 .. CbOk5
    GridView* dbg = nullptr;
    MemTable mt_Kritik;
    QString StokTip;              // the kind of the last load
    QStringList Depolar;          // the warehouse columns shown

    void cb_CinsPropertiesCloseUp();
    void chbOk1Click();
    void BtnYukleClick();
    void BtnYazdirClick();
    // Builds the columns when the active warehouses differ from those shown.
    void GridOlustur();

protected:
    void FormShow() override;
};

} // namespace talvo
