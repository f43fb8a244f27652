#pragma once
// The endorsement: portfolio cheques handed on to an account, posted to its ledger. A moving
// bordro on the shared form; its kind row says the rest.
#include "cheques/BordroForm.h"

namespace talvo {

class TFrmCekCiro : public TFBordroForm {
    Q_OBJECT
public:
    explicit TFrmCekCiro(QWidget* parent = nullptr);
    // the same document of another instrument
    TFrmCekCiro(const BordroTuru& tur, QWidget* parent);

    QComboBox* CbSecenek = nullptr;   // "Standart" / "Küçük": the pre-printed form's size

protected:
    bool kucukForm() const override;
    QString aramaSql(const BaslikAlani& a) const override;
    bool hesapPbSatira() const override { return false; }
    // the company hands its instruments to suppliers only
    virtual bool sadeceSatici() const;
};

} // namespace talvo
