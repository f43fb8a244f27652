#pragma once
// The transaction rate dialog: a caller's three rates (TL per USD, EUR and GBP) shown,
// changed and written back on "TAMAM". The caller names itself with `Tip`.
#include "shell/BaseForm.h"

#include <functional>

class QLineEdit;
class QPushButton;

namespace talvo {

class TFIslemKuruTanimla : public TFBaseForm {
    Q_OBJECT
    // callers that open the dialog by class name set the kind as a property
    Q_PROPERTY(QString Tip MEMBER Tip)
public:
    explicit TFIslemKuruTanimla(QWidget* parent = nullptr);

    QString Tip;
    QLineEdit* EdtEuro = nullptr;
    QLineEdit* EdtDolar = nullptr;
    QLineEdit* EdtPound = nullptr;
    QPushButton* BtnTamam = nullptr;
    QPushButton* BtnCikis = nullptr;

    // Presets the three edits.
    void setKurlar(double usd, double eur, double gbp);
    // Writes the rates to the caller of `Tip` and closes; an empty, zero or negative rate is
    // refused with a message and the dialog stays open. An unknown `Tip` writes nothing.
    void BtnTamamClick();
    void BtnCikisClick();

    // Where a caller kind's rates go; kinds are matched without regard to letter case.
    using Hedef = std::function<void(double usd, double eur, double gbp)>;
    static void addTip(const QString& tip, Hedef hedef);
    static void removeTip(const QString& tip);
};

} // namespace talvo
