#pragma once
// The model card's definition picker: one attribute of the card's kind, then its values.
#include "shell/BaseForm.h"

#include <QComboBox>
#include <QPushButton>

namespace talvo {

class TFTanimlar : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFTanimlar(QWidget* parent = nullptr);

    // set by the opener; only "Nitelik" is handled
    QString Tip, CinsKod;

    // Opens the value list of the chosen attribute; the picker stays open.
    void BtnTamamClick();

    QComboBox* cbNitelik = nullptr;
    QPushButton *BtnTamam = nullptr, *BtnCikis = nullptr;

protected:
    void FormShow() override;
};

} // namespace talvo
