#pragma once
// The stations a subcontractor serves for each kind: the kind's other stations on the left,
// the subcontractor's on the right, moved by dragging; "Tamam" stores the kind's rows.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

namespace talvo {

class TFrmFasoncuIstasyonSecim : public TFBaseForm {
    Q_OBJECT
    Q_PROPERTY(QString paketcikod MEMBER paketcikod)
public:
    explicit TFrmFasoncuIstasyonSecim(QWidget* parent = nullptr);

    QString paketcikod;
    QComboBox* CbCins = nullptr;
    QListWidget *LbIstasyon = nullptr, *LbfIstasyon = nullptr;
    QPushButton *BtnTamam = nullptr, *BtnCikis = nullptr;

    void CbCinsChange();
    // The drop of `kaynak`'s selected item on `hedef`: moved across, or the hint when both
    // are the same list; nothing without a selected item.
    void Birak(QListWidget* kaynak, QListWidget* hedef);
    void BtnTamamClick();

protected:
    void FormShow() override;
};

} // namespace talvo
