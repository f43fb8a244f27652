#pragma once
// The count slip "SAYIM FISI": the stock document skeleton on its member row, with the lock
// of a built count, the merge of slips of one warehouse and the difference builder.
#include "core/IleriBildirimler.h"
#include "stock/movements/SayimFisiService.h"
#include "stock/movements/StokBelgesiForm.h"

namespace talvo {

class TFrmSayimFisi : public TFrmStokBelgesi {
    Q_OBJECT
public:
    explicit TFrmSayimFisi(QWidget* parent = nullptr);

    QToolButton* BtnBirlestir = nullptr;   // "Fiş Birleştir"
    QToolButton* cxButton1 = nullptr;      // "Fark Fişi"
    QString LinkSayimFarkFisNo;            // as loaded; "0" for a slip being added

    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnSilClick() override;
    void BtnBirlestirClick();
    void cxButton1Click();

protected:
    StokBelgeKancasi* kanca() override { return &m_kanca; }
    void yuklendi(const StokBelgesi& b) override;
    int urunEkleSecimi() const override;

private:
    SayimFisiKancasi m_kanca;
};

} // namespace talvo
