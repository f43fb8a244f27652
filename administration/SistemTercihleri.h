#pragma once
// "Sistem Tercihleri": the system-wide preferences of sispar2, the account and VAT routing
// and the fixed rates.
#include "administration/TercihEkrani.h"
#include "core/IleriBildirimler.h"

#include <memory>

namespace talvo {

class TercihRadyo;

class TFSistemTercihleri : public TFTercihEkrani {
    Q_OBJECT
public:
    explicit TFSistemTercihleri(QWidget* parent = nullptr);
    ~TFSistemTercihleri() override;

    // Fills the screen; false when a key is missing (its message shown: the screen does not open).
    // A value that does not convert throws its conversion error.
    bool Yukle() override;
    void BtnYazdirClick();
    void BtnSabitKurTanimlaClick();
    void cbKurSirketPropertiesCloseUp();

    GridView* dbg = nullptr;
    GridView* dbgKdv = nullptr;
    TercihRadyo* rg_FinansKurTipi = nullptr;
    QComboBox* cbKurSirket = nullptr;
    QLineEdit* EdtKurYolu = nullptr;
    QPushButton* BtnSabitKurTanimla = nullptr;
    std::unique_ptr<MemTable> mtRooter, mtKdvRooter;
};

} // namespace talvo
