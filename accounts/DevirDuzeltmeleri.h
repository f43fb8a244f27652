#pragma once
// "Devir Düzeltmeleri": the carry-over rows of the open period, their amounts and rates
// corrected ("KAYDET") or the rows deleted ("SİL").
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

namespace talvo {

class TFDevirDuzeltmeleri : public TFBaseForm {
    Q_OBJECT
    Q_PROPERTY(QString CariNo MEMBER CariNo)
    Q_PROPERTY(QString Aciklama MEMBER Aciklama)
public:
    explicit TFDevirDuzeltmeleri(QWidget* parent = nullptr);

    QString CariNo, Aciklama;   // preset by the account hub; empty: the whole period
    MemTable mt;
    GridView* dbgTV = nullptr;
    QPushButton *BtnKaydet = nullptr, *BtnSil = nullptr, *BtnCikis = nullptr;

    void KayitOku();
    void BtnKaydetClick();
    void BtnSilClick();

protected:
    void FormShow() override;
};

} // namespace talvo
