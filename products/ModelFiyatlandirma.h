#pragma once
// "Model Fiyatlandırma": the fifteen card prices of all model or stock cards of one kind in
// a grid; "Aktar" writes the ticked rows in one transaction. Columns can be hidden per user.
#include "core/IleriBildirimler.h"
#include "products/ModelFiyatlandirmaService.h"
#include "shell/BaseForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace talvo {

class TFModelFiyatlandirma : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFModelFiyatlandirma(QWidget* parent = nullptr);

    void BtnYukleClick();
    void BtnAktarClick();
    void cxButton1Click();   // ">>>": hide
    void cxButton2Click();   // "<<<": show

    QComboBox *cbCinsKod = nullptr, *cbGorunen = nullptr, *cbGorunmeyen = nullptr;
    QCheckBox* chbKod = nullptr;
    QPushButton *BtnYukle = nullptr, *BtnAktar = nullptr, *cxButton1 = nullptr, *cxButton2 = nullptr;
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;

protected:
    void FormShow() override;

private:
    void sutunlariHazirla();
    void sutunTasi(QComboBox* kaynak, bool gorunur);
    ModelFiyatlandirmaService m_servis;
};

} // namespace talvo
