#pragma once
// The own cheque issue: the company's cheques, written from its cheque books, go to a payee.
// What differs from the receipt: the payee lookup (suppliers), the header currency on every
// line, the cheque-book lookup that proposes the next number of a book, the line copy and
// the hand-typed "K" serials.
#include "cheques/BordroForm.h"
#include "core/IleriBildirimler.h"

namespace talvo {

class TFCekKesim : public TFBordroForm {
    Q_OBJECT
public:
    explicit TFCekKesim(QWidget* parent = nullptr);

    QLineEdit* EdtCariNo = nullptr;
    QLineEdit* EdtPortfoyNo = nullptr;
    QPushButton* BtnSatirKopyala = nullptr;
    QComboBox* CbSecenek = nullptr;

    // The books of the portfolio; a chosen one fills the current line with its next number.
    void dbgTVKarneNoButtonClick(const QString& filtre = {});
    // A new line like the last posted one, with the next cheque number.
    void BtnSatirKopyalaClick();

protected:
    QString aramaSql(const BaslikAlani& a) const override;
    bool hesapPbSatira() const override { return false; }
    bool kucukForm() const override;
    void satirKaydedildi(int row) override;

private:
    QVariantMap m_sonSatir;   // the last posted line (OldRecord)
};

} // namespace talvo
