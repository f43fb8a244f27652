#pragma once
// "Detay Bilgileri": birth date, marriage and address of an account's owner or partner,
// found by the person's name on the card.
#include "shell/BaseForm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace talvo {

class TFCrmCariFirmaSahib : public TFBaseForm {
    Q_OBJECT
    Q_PROPERTY(QString Kebir MEMBER Kebir)
    Q_PROPERTY(QString KartNo MEMBER KartNo)
    Q_PROPERTY(QString Unvan MEMBER Unvan)
    Q_PROPERTY(QString Tip MEMBER Tip)
public:
    explicit TFCrmCariFirmaSahib(QWidget* parent = nullptr);

    QString Kebir, KartNo, Unvan, Tip;   // Tip: "Firma" the owner, "Ortak" a partner
    bool AutoEdit = false;               // the person's row exists

    QLineEdit *EdtDogumTarih = nullptr, *EdtEvlilikTarih = nullptr;
    QCheckBox* CbEvlilikDurum = nullptr;
    QPlainTextEdit* EdtAdres = nullptr;
    QPushButton *BtnKaydet = nullptr, *BtnCikis = nullptr;

    void BtnKaydetClick();

protected:
    void FormShow() override;

private:
    void evlilikKurali();
};

} // namespace talvo
