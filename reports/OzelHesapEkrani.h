#pragma once
// TFOzelKasaEkrani and TFOzelBankaEkrani: the position of one cash or bank account at a time,
// its voucher lines per currency tab after an opening row with a running balance, navigation
// over the accounts and drill-down to the documents. The cash screen adds the converted totals,
// today's figures, the new-document menu and the cash summary.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "reports/FinansRaporu.h"
#include "reports/OzelHesapService.h"
#include "shell/RaporDialog.h"

namespace talvo {

class TFOzelHesapEkrani : public TFBaseRaporDialog {
    Q_OBJECT
public:
    TFOzelHesapEkrani(const OzelHesapTuru& tur, QWidget* parent);
    ~TFOzelHesapEkrani() override;

    QLineEdit* EdtHesapNo = nullptr;      // "EdtKasaNo" / "EdtBankaNo"
    QLineEdit* EdtHesapUnvan = nullptr;   // "EdtKasaUnvan" / "EdtBankaUnvan"
    QRadioButton* rb_Aralik = nullptr;
    QLineEdit* Ed_Trh1 = nullptr;
    QLineEdit* Ed_Trh2 = nullptr;
    QRadioButton* rb_gun = nullptr;
    QSpinBox* Ed_Gun = nullptr;
    QRadioButton* rb_ay = nullptr;
    QToolButton* btnBarLargeButton1 = nullptr;   // "İlk Kayıt"
    QToolButton* btnBarLargeButton4 = nullptr;   // "Önceki Kayıt"
    QToolButton* btnBarLargeButton3 = nullptr;   // "Sonraki Kayıt"
    QToolButton* btnBarLargeButton2 = nullptr;   // "Son Kayıt"
    QTabWidget* Sekmeler = nullptr;
    QLabel* lbKurEksik = nullptr;
    // one list and grid per currency, in the order TL, USD, EUR, GBP
    MemTable mtTL, mtUSD, mtEUR, mtGBP;
    GridView* izgara(int sekme) const { return m_izgaralar.value(sekme); }
    MemTable& liste(int sekme);
    KurEksigi kurEksigi;

    const OzelHesapTuru& tur() const { return m_tur; }
    // "GÖSTER": the lists, the account kept, and the cash screen's figures.
    void BtnYazdirClick();
    // Leaving the account field: its name, then the refresh.
    void EdtHesapNoExit();
    void EdtHesapNoPropertiesButtonClick();
    void rb_AralikClick();
    // yon 0 first, 1 previous, 2 next, 3 last
    void gez(int yon);
    // The double-click on a row of a tab.
    void dbgCellDblClick(int sekme, int satir);
    // "YAZDIR": the voucher statement (cash) or trial balance (bank) of the account.
    void BtnDuzenleClick();
    // The shown balances recounted in display order from 0 (after the user sorted).
    void kumBakiyeTazele(int sekme);

protected:
    void FormShow() override;
    void FormClose() override;
    // What the cash screen adds to a refresh.
    virtual void rakamlar(const QMap<QString, HesapDurumu>&) {}

    QString hesap() const;
    OzelHesapService servis() const;

private:
    const OzelHesapTuru& m_tur;
    QList<GridView*> m_izgaralar;
};

class TFOzelKasaEkrani : public TFOzelHesapEkrani {
    Q_OBJECT
public:
    explicit TFOzelKasaEkrani(QWidget* parent = nullptr);

    QToolButton* btnBtnYeni = nullptr;   // "YENİ"
    QMenu* pmYeni = nullptr;
    QAction* ahsil2 = nullptr;           // "Tahsil"
    QAction* ediye2 = nullptr;           // "Tediye"
    QToolButton* BtnOzet = nullptr;      // "ÖZET"
    QLabel *lbTL = nullptr, *lbUSD = nullptr, *lbEUR = nullptr, *lbGbp = nullptr;
    QLabel *lbBugunTL = nullptr, *lbBugunUSD = nullptr, *lbBugunEUR = nullptr, *lbBugunGBP = nullptr;

    void ahsil2Click();
    void ediye2Click();
    void BtnOzetClick();

protected:
    void rakamlar(const QMap<QString, HesapDurumu>& d) override;
};

class TFOzelBankaEkrani : public TFOzelHesapEkrani {
    Q_OBJECT
public:
    explicit TFOzelBankaEkrani(QWidget* parent = nullptr);
};

} // namespace talvo
