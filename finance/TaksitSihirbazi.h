#pragma once
// The instalment wizard: total, count and first due date, handed back to its opener, and
// the standard plan the card collection builds from them (the planned-task form builds its
// own from the same three values).
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

#include <QDate>
#include <QList>
#include <functional>

namespace talvo {

struct Taksit {
    int taksitNo = 0;
    QDate vade;
    double tutar = 0;
};

// `adet` instalments from `ilkVade`, each later one on the 28th of the month after the one
// before (TDm::BirAyArtir); amounts rounded to cents, the remainder on the last so that
// they add up to the total. A count of 0 or below gives no instalment.
QList<Taksit> taksitPlani(const QDate& ilkVade, int adet, double toplam);

class TFrmTaksitSihirbazi : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFrmTaksitSihirbazi(QWidget* parent = nullptr);

    QLineEdit *EdtTutar = nullptr, *EdtTaksitAdet = nullptr, *DVade = nullptr;
    QPushButton *cxButton1 = nullptr, *cxButton2 = nullptr;   // "TAMAM", "ÇIKIŞ"

    // the result, read by the opener once the dialog was confirmed
    QDate SihirbazVade;
    int SihirbazAdet = 0;
    double SihirbazTutar = 0;

    // Reads the three texts (a count rounded half to even); a text that does not convert
    // shows its message and keeps the dialog open.
    void cxButton1Click();
    void cxButton2Click();

    // Shows the dialog modally (tests install their own); true when confirmed.
    bool goster();
    inline static std::function<int(TFrmTaksitSihirbazi&)> modalGoster;
};

} // namespace talvo
