#pragma once
// The cheque receipt: cheques an account hands over enter a portfolio account. What differs
// from the other bordros: the account lookup (customers only when the company says so), the
// balance shown for customer and supplier accounts, and the lines taking the account's
// currency.
#include "cheques/BordroForm.h"

namespace talvo {

class TFrmCekAlimi : public TFBordroForm {
    Q_OBJECT
public:
    explicit TFrmCekAlimi(QWidget* parent = nullptr);
    // the same document of another instrument
    TFrmCekAlimi(const BordroTuru& tur, QWidget* parent);

    QLineEdit* EdtCariNo = nullptr;
    QLineEdit* EdtPortfoyNo = nullptr;

protected:
    void alanKabul(const QString& edit) override;
    QString aramaSql(const BaslikAlani& a) const override;
    QString yeniSatirPb() const override;
    // the company lists only customers in the account lookup
    virtual bool sadeceMusteri() const;
};

} // namespace talvo
