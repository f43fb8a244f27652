#pragma once
// The return of portfolio cheques to the customer who gave them: a moving bordro whose
// account lookup lists active "M" accounts within the user's accounts.
#include "cheques/BordroForm.h"

namespace talvo {

class TFrmCekIade : public TFBordroForm {
    Q_OBJECT
public:
    explicit TFrmCekIade(QWidget* parent = nullptr);
    // the same document of another instrument
    TFrmCekIade(const BordroTuru& tur, QWidget* parent);

    QLineEdit* EdtCariNo = nullptr;
    QLineEdit* EdtPortfoyNo = nullptr;

protected:
    QString aramaSql(const BaslikAlani& a) const override;
    bool hesapPbSatira() const override { return false; }
};

} // namespace talvo
