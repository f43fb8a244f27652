#pragma once
// The store terminal's bulk price entry: the shared dialog with the terminal's kinds, menu
// ("Eski Fiyatlar", "İskonto Yap" ▸ "Hepsi" / "Seçili") and layout, and its discount dialog
// held to the user's own limit.
#include "products/TFG.h"
#include "shell/BaseForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kaspo {

class TDm;

class TFTFG : public talvo::TFTFG {
    Q_OBJECT
public:
    TFTFG(TDm& dm, talvo::DocumentLines& doc, QWidget* parent = nullptr);

    void BtnOkClick() override;
    void BtnSagClick() override;
    void IskontoYap(bool tumu) override;   // "Hepsi" / "Seçili"

    QMenu* IskontoYap1 = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;
    // the model's prices by the terminal's own table
    std::optional<double> eskiFiyat(const QString& modelKod) override;

private:
    TDm& m_dm;
};

// "İskonto Yap": one rate, refused outside the text range "0" … "99" and lowered to the
// user's limit (kullanici.iskontooran; empty is 0).
class TFDlgSatisIskonto : public talvo::TFBaseForm {
    Q_OBJECT
public:
    TFDlgSatisIskonto(TDm& dm, QWidget* parent = nullptr);

    double IskontoOran = 0;

    void cxButton1Click();

    QLabel* Label1 = nullptr;
    QLineEdit* EdtIskonto = nullptr;
    QPushButton *cxButton1 = nullptr, *cxButton2 = nullptr;

protected:
    void FormShow() override;

private:
    TDm& m_dm;
};

// The user's discount limit of the dialog, read bound; 0 without a value.
double kullaniciIskontoSiniri(TDm& dm);

} // namespace kaspo
