#pragma once
// "Mevcut Aksesuar": what the order's pieces of a model need of each accessory of its cost
// sheet ("ÖMiktar") against what is on hand.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

#include <memory>

namespace talvo {

class TFUretimMevcutAksesuar : public TFBaseForm {
    Q_OBJECT
    Q_PROPERTY(QString ModelKod MEMBER ModelKod)
    Q_PROPERTY(double Miktar MEMBER Miktar)
public:
    explicit TFUretimMevcutAksesuar(QWidget* parent = nullptr);
    ~TFUretimMevcutAksesuar() override;

    QString ModelKod;
    double Miktar = 0;
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;
    QPushButton* BtnCikis = nullptr;

    void Yukle();

protected:
    void FormShow() override;
};

} // namespace talvo
