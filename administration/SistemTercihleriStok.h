#pragma once
// "Sistem Tercihleri(Stok)": the stock, sales and purchasing preferences, the stock routing,
// the negative-stock warning levels and the card rates.
#include "administration/SistemTercihleriStokService.h"
#include "administration/TercihEkrani.h"
#include "core/IleriBildirimler.h"

#include <QSet>
#include <memory>

namespace talvo {

class TFSistemTercihleriStok : public TFTercihEkrani {
    Q_OBJECT
public:
    explicit TFSistemTercihleriStok(QWidget* parent = nullptr);
    ~TFSistemTercihleriStok() override;

    // Fills the screen; false when FLGOZELICMAL or SSSFaturaBFSabitle is missing.
    bool Yukle() override;
    void BtnYazdirClick();
    void BtnSabitKurClick();
    void BtnBarkodSecenekleriClick();
    void cxButton1Click();   // "UYARI DEPOLARI"

    GridView* dbg = nullptr;
    std::array<QComboBox*, 6> uyariListeleri{};   // by UyariListesi
    TercihRadyo* rg_MetaKartKurTipi = nullptr;
    TercihRadyo* rg_MetaHareketRaporKurTipi = nullptr;
    QComboBox* cb_DefaultSatisUsulu = nullptr;
    QLineEdit* ed_DefaultSatisVadesi = nullptr;
    QPushButton* BtnBarkodSecenekleri = nullptr;
    QPushButton* cxButton1 = nullptr;
    QPushButton* BtnSabitKur = nullptr;
    std::unique_ptr<MemTable> mt;
    bool AutoEdit = false;   // loading: the level rules wait

private:
    void uyariDegisti(UyariListesi l);
    QSet<QString> m_eksik;   // keys missing at loading: never written
    bool m_kuralda = false;
};

} // namespace talvo
