#pragma once
// Cheques an account gives back after they were endorsed or issued to it: a moving bordro whose
// account lookup lists active "S" accounts within the user's accounts.
#include "cheques/BordroForm.h"

namespace talvo {

class TFrmCekCaridenIade : public TFBordroForm {
    Q_OBJECT
public:
    explicit TFrmCekCaridenIade(QWidget* parent = nullptr);
    // the same document of another instrument
    TFrmCekCaridenIade(const BordroTuru& tur, QWidget* parent);

    QLineEdit* EdtCariNo = nullptr;
    QLineEdit* EdtPortfoyNo = nullptr;

protected:
    QString aramaSql(const BaslikAlani& a) const override;
    bool hesapPbSatira() const override { return false; }
};

} // namespace talvo
