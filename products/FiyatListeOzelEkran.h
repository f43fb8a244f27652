#pragma once
// "Fiyat Listesi Özel Ekranı": one row per stock code or model, one column per price list
// the user may see, with the price in the chosen currency; printed from the grid.
#include "core/IleriBildirimler.h"
#include "shell/RaporDialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

class FiyatListeFiltrePaneli;

class TFFiyatListeOzelEkran : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFFiyatListeOzelEkran(QWidget* parent = nullptr);

    void BtnGosterClick();
    void BtnYazdirClick();

    FiyatListeFiltrePaneli* filtre = nullptr;
    QComboBox* cb_DokumPB = nullptr;
    QPushButton* BtnGoster = nullptr;
    GridView* dbgTV = nullptr;
    MemTable mt_Kritik;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    QVBoxLayout* m_izgaraYeri = nullptr;
};

} // namespace talvo
