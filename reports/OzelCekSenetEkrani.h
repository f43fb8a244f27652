#pragma once
// TFOzelCekEkrani and TFOzelSenetEkrani: the cheques and notes by their current position, every
// amount also in one output currency. Each change of the top bar runs the list; a double click
// prints the serial's history; the cheque screen's menu opens the cheque documents. The
// financial summary presets them through CekSenetEkraniArayuz; the presets stay for the
// screen's life.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "reports/CekSenetEkraniArayuz.h"
#include "reports/CekSenetPortfoyService.h"
#include "shell/RaporDialog.h"

#include <functional>

namespace talvo {

class TFOzelCekSenetEkrani : public TFBaseRaporDialog, public CekSenetEkraniArayuz {
    Q_OBJECT
public:
    TFOzelCekSenetEkrani(const PortfoyTuru& tur, QWidget* parent);
    ~TFOzelCekSenetEkrani() override;

    CheckCombo* chb_Durum = nullptr;
    CheckCombo* cb_FiltrePB = nullptr;
    QComboBox* cb_DokumPB = nullptr;
    CheckCombo* cbDrm = nullptr;
    CheckCombo* chbKarsiliksiz = nullptr;
    QCheckBox* chb_Kendi = nullptr;   // chb_KestigimizCekler / chb_KestigimizSenetler
    QCheckBox* chb_Vade = nullptr;
    GridView* dbgDBTV = nullptr;
    MemTable mt;
    KurEksigi kurEksigi;
    QLabel* lbKurEksik = nullptr;
    BelgeTipi tip = BelgeTipi::Hepsi;   // CekTip / SenetTip: the callers' kind, not the user's

    const PortfoyTuru& tur() const { return m_tur; }
    // "GÖSTER" and every change of the top bar.
    void BtnYazdirClick() override;
    void onAyarla(const CekSenetOnAyar& a) override;
    void tipAyarla(BelgeTipi t) override { tip = t; }
    // the grid's printout ("YAZDIR")
    void izgaraYazdir();
    void dbgDBTVCellDblClick(int satir);

protected:
    void FormShow() override;
    void FormClose() override;
    virtual PortfoyFiltresi filtre() const;
    QWidget* ustCubuk() const { return m_ust; }

private:
    const PortfoyTuru& m_tur;
    QWidget* m_ust = nullptr;
};

class TFOzelCekEkrani : public TFOzelCekSenetEkrani {
    Q_OBJECT
public:
    explicit TFOzelCekEkrani(QWidget* parent = nullptr);

    QCheckBox* cb_Bakiye = nullptr;   // "TUTAR"
    QLineEdit* edtBakiye1 = nullptr;
    QLineEdit* EdtBakiye2 = nullptr;
    QPushButton* BtnDokum = nullptr;  // "YAZDIR"
    QMenu* pmGrid = nullptr;
    QAction *Alim1 = nullptr, *Kesim1 = nullptr, *Ciro1 = nullptr, *ade1 = nullptr, *Caridenade1 = nullptr;

    // One of the five documents of the menu (0 "Alım" ... 4 "Caridenİade"), after its right.
    void belgeAc(int i);
    // How the menu's documents are shown modally (tests take it over).
    static std::function<void(QDialog&)>& modalGoster();

protected:
    PortfoyFiltresi filtre() const override;
};

class TFOzelSenetEkrani : public TFOzelCekSenetEkrani {
    Q_OBJECT
public:
    explicit TFOzelSenetEkrani(QWidget* parent = nullptr);
};

} // namespace talvo
