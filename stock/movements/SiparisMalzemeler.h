#pragma once
// "Sipariş Malzemeler": the materials one model of a sales order needs, against stock, with
// a unit price the user may change; kept with the order by "Kaydet", and "Satın Alma" opens
// a purchase order for the sales order.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

#include <memory>

namespace talvo {

class TFSiparisMalzemeler : public TFBaseForm {
    Q_OBJECT
    Q_PROPERTY(qlonglong pHareketNo MEMBER pHareketNo)
    Q_PROPERTY(QString pKod MEMBER pKod)
public:
    explicit TFSiparisMalzemeler(QWidget* parent = nullptr);
    ~TFSiparisMalzemeler() override;

    qlonglong pHareketNo = 0;   // the sales order
    QString pKod;               // the model of the order line

    GridView* dbgTv = nullptr;
    MemTable* mt = nullptr;
    QPushButton *BtnKaydet = nullptr, *BtnSatinAlma = nullptr, *BtnCikis = nullptr;

    void Hesapla();
    void BtnKaydetClick();
    void BtnSatinAlmaClick();
    void BtnCikisClick();

protected:
    void FormShow() override;
};

// The sales order's "Malzemeler": the needs of the model under the cursor, shown modally.
void siparisMalzemeleriAc(QWidget* parent, qint64 siparisNo, const QString& modelKod);

} // namespace talvo
