#pragma once
// The bordros that hand instruments back to, or give them to, one kind of account: the account
// lookup lists only the accounts whose number starts with the kind's letter ("M" customers,
// "S" suppliers), and the header currency goes to every line.
#include "cheques/BordroForm.h"

namespace talvo {

class TFCariBordroForm : public TFBordroForm {
    Q_OBJECT
public:
    TFCariBordroForm(const BordroTuru& tur, QChar hesapHarfi, QWidget* parent);

    QLineEdit* EdtCariNo = nullptr;
    QLineEdit* EdtPortfoyNo = nullptr;

protected:
    QString aramaSql(const BaslikAlani& a) const override;
    bool hesapPbSatira() const override { return false; }

private:
    QChar m_hesapHarfi;
};

} // namespace talvo
