#pragma once
// The cascading discount dialog: up to four rates, each typed only after the one before it
// is positive; the rates go back through TDm::Iskonto1..4 and TDm::AraOk.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace talvo {

class TFIskontoYap : public QDialog {
    Q_OBJECT
public:
    explicit TFIskontoYap(QWidget* parent = nullptr);

    QString oDil = QStringLiteral("TR");

    void BtnTamamClick();
    void BtnCikisClick();
    void DilCevir();

    QLineEdit *EdtIskonto1 = nullptr, *EdtIskonto2 = nullptr, *EdtIskonto3 = nullptr, *EdtIskonto4 = nullptr;
    QPushButton *BtnTamam = nullptr, *BtnCikis = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void sirayaBak(int alan);   // the field before `alan` (1-based) must be positive
    QLineEdit* alan(int i) const;
};

// The callers' protocol: clears the results, shows the dialog and tells whether rates are to
// be applied (TDm::AraOk and a positive first rate).
bool iskontoSor(QWidget* parent = nullptr);
// The chain of the dialog's rates on p: each rate applies to what the one before left, and
// only while every earlier rate was positive.
double kademeliIskonto(double p);
// The chain of four rates on p: the first always applies, each later one only while it and
// every one before it (after the first) is above 0, so a zero rate ends the chain. With
// `yuvarla` each deduction is rounded by TDm::Round5 first (the price lists); the discount
// dialog subtracts them unrounded.
double kademeliIskonto(double p, const std::array<double, 4>& oranlar, bool yuvarla);

} // namespace talvo
