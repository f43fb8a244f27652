#pragma once
// TFOzelIcmalEkrani: the company's position at one date in one output currency, one row per
// kind of asset or debt with its amount in BORC or ALACAK and "TOPLAM" last; a double click
// opens what lies behind a row. The rows are OzelIcmalService's table.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

namespace talvo {

struct IcmalSatiri;

class TFOzelIcmalEkrani : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFOzelIcmalEkrani(QWidget* parent = nullptr);
    ~TFOzelIcmalEkrani() override;

    QLineEdit* Ed_Tarih = nullptr;
    QComboBox* cb_DokumParaBirimi = nullptr;   // "TL", "USD", "EUR", "GBP"; closing it refreshes
    QPushButton* BtnYenile = nullptr;
    QPushButton* btn1 = nullptr;               // "ÇIKIŞ"
    GridView* dbgTV = nullptr;
    QLabel* lbKurEksik = nullptr;              // rows left out for want of a rate
    MemTable mt;                               // Baslik, Borc, Alacak, Satir (the row's place, -1 TOPLAM)

    void BtnYenileClick();
    void dbgTVCellDblClick(int row);

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void cekSenetAc(const IcmalSatiri& s);
    bool m_stokDendi = false;
};

} // namespace talvo
