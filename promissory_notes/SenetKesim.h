#pragma once
// The own-note issue: the company's own notes, from its own-note account, go to an account
// (suppliers in the lookup). The header currency goes to every line.
#include "cheques/BordroForm.h"

namespace talvo {

class TFSenetKesim : public TFBordroForm {
    Q_OBJECT
public:
    explicit TFSenetKesim(QWidget* parent = nullptr);

    QLineEdit* EdtCariNo = nullptr;
    QLineEdit* EdtPortfoyNo = nullptr;

protected:
    QString aramaSql(const BaslikAlani& a) const override;
    bool hesapPbSatira() const override { return false; }
};

} // namespace talvo
