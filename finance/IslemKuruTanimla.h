#pragma once
// The transaction rate dialog: a caller's three rates (TL per USD, EUR and GBP) shown,
// changed and written back on "TAMAM". The caller names itself with `Tip` (a row of the
// caller table) and hands itself as the rate target.
#include "core/IleriBildirimler.h"
#include "finance/IslemKurHedefi.h"
#include "shell/BaseForm.h"

#include <functional>

namespace talvo {

class TFIslemKuruTanimla : public TFBaseForm {
    Q_OBJECT
    // callers that open the dialog by class name set the kind as a property
    Q_PROPERTY(QString Tip MEMBER Tip)
public:
    explicit TFIslemKuruTanimla(QWidget* parent = nullptr);

    QString Tip;
    IslemKurHedefi* Hedef = nullptr;   // where "TAMAM" writes; not owned
    QLineEdit* EdtEuro = nullptr;
    QLineEdit* EdtDolar = nullptr;
    QLineEdit* EdtPound = nullptr;
    QPushButton* BtnTamam = nullptr;
    QPushButton* BtnCikis = nullptr;

    // Presets the three edits.
    void setKurlar(double usd, double eur, double gbp);
    // Writes the rates for the row of `Tip` and closes; an empty, zero or negative rate is
    // refused with a message and the dialog stays open. A `Tip` of no row writes nothing.
    // "SistemTercihleri" writes the session's fixed rates; any other row writes `Hedef`, or
    // without one the open screen of the row's class.
    void BtnTamamClick();
    void BtnCikisClick();

    // The calling protocol: the dialog preset with the target's rates (the fixed rates for
    // "SistemTercihleri"), shown modally and freed whatever happens. Returns the dialog's result.
    static int ac(const QString& tip, IslemKurHedefi* hedef, QWidget* parent = nullptr);

    // A writer of its own for a kind (taken when the caller hands no target); kinds are
    // matched without regard to letter case.
    using Yazici = std::function<void(double usd, double eur, double gbp)>;
    static void addTip(const QString& tip, Yazici yazici);
    static void removeTip(const QString& tip);
};

} // namespace talvo
