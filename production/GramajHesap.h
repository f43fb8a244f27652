#pragma once
// "Gramaj Hesaplama": the net weight of one piece for a raw-material row of the model card;
// the result stored goes back to the card as `Gramaj`.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

namespace talvo {

class TFGramajHesap : public TFBaseForm {
    Q_OBJECT
    Q_PROPERTY(QString ModelKod MEMBER ModelKod)
    Q_PROPERTY(QString Unsur MEMBER Unsur)
    Q_PROPERTY(double Gramaj MEMBER Gramaj)
public:
    explicit TFGramajHesap(QWidget* parent = nullptr);

    QString ModelKod, Unsur;
    double Gramaj = 0;   // the result handed back; 0 until a save

    QLineEdit *EdtEn = nullptr, *EdtBoy = nullptr, *EdtGramaj = nullptr, *EdtIsAdedi = nullptr;
    QLabel* LbSonuc = nullptr;
    QPushButton *BtnHesapla = nullptr, *BtnKaydet = nullptr, *BtnCikis = nullptr;

    void BtnHesaplaClick();
    void BtnKaydetClick();

protected:
    void FormShow() override;
};

} // namespace talvo
