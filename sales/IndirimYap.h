#pragma once
// "İndirim Yap": a discount taken off a document total, typed as the discount or as the net
// amount. "TAMAM" hands the discount to the calling document (its IndirimHedefi, the open
// sales form found through the screen registry); "ÇIKIŞ" changes nothing.
#include "core/IleriBildirimler.h"

#include <QDialog>

namespace talvo {

class IndirimHedefi;

class TFIndirimYap : public QDialog {
    Q_OBJECT
public:
    explicit TFIndirimYap(QWidget* parent = nullptr);

    // presets
    QString pb;
    QString Tip;                        // "PR": the caller reads the amount itself
    IndirimHedefi* hedef = nullptr;     // the calling document

    QLineEdit *EdtToplamTutar = nullptr, *EdtIndirimTutar = nullptr, *EdtNetTutar = nullptr;
    QLabel *LbPb1 = nullptr, *LbPb2 = nullptr, *LbPb3 = nullptr;
    QPushButton *BtnTamam = nullptr, *BtnCikis = nullptr;

    void setToplam(double toplam);
    double indirim() const;
    void EdtIndirimTutarEnter();
    void EdtNetTutarEnter();
    void BtnTamamClick();

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace talvo
