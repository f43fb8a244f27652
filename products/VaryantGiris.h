#pragma once
// The variants of the open sewing instruction: "Yeni Varyant" (eight named slots saved
// together with "YÜKLE") and "VARYANT GIRIS" (one variant's values, "TAMAM", "SIFIRLA").
// A double-click on a value opens its pieces per size.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "products/VaryantService.h"
#include "shell/BaseForm.h"

#include <QPushButton>
#include <array>
#include <functional>

namespace talvo {

class DikimTalimatiArayuzu;

// How the pieces-per-size form is shown (tests answer instead).
std::function<void(QDialog&)>& varyantBedenAdetGosterici();

class TFYeniVaryant : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFYeniVaryant(DikimTalimatiArayuzu& talimat, QWidget* parent = nullptr);

    QString CinsKod, ModelKod;
    std::array<QLineEdit*, 8> LbVaryant{};
    std::array<GridView*, 8> dbgTV{};
    std::array<MemTable*, 8> mt{};
    QPushButton* BtnYukle = nullptr;

    void BtnYukleClick();
    void dbgTVCellDblClick(int slot, int row);

protected:
    void FormShow() override;

private:
    DikimTalimatiArayuzu& m_talimat;
};

class TFVaryantGiris : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFVaryantGiris(DikimTalimatiArayuzu& talimat, QWidget* parent = nullptr);

    QString CinsKod, ModelKod, Varyant;
    int VarNo = 0;
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;
    QPushButton *BtnTamam = nullptr, *BtnExit = nullptr, *BtnSifirla = nullptr;

    void BtnTamamClick();
    void BtnSifirlaClick();
    void dbgTVCellDblClick(int row);

protected:
    void FormShow() override;

private:
    DikimTalimatiArayuzu& m_talimat;
};

} // namespace talvo
