#pragma once
// "Cari Bakiye": the balances of the accounts per currency or in one display currency.
#include "accounts/CariBakiyeService.h"
#include "core/IleriBildirimler.h"
#include "shell/RaporDialog.h"
#include "shell/SutunSecimKutulari.h"

namespace talvo {

class TFCariBakiye : public TFBaseRaporDialog, public SutunSecimKutulari {
    Q_OBJECT
public:
    explicit TFCariBakiye(QWidget* parent = nullptr);

    void BtnYenileClick();
    void cb_BakiyeClick();
    void BtnExcelClick();
    void BtnYazdirClick();
    void dbgTVCellDblClick(int row);
    static QString excelDosyasi();   // CariBakiye.xlsx in the writable data folder
    void cxButton1Click();   // ">>>"
    void cxButton2Click();   // "<<<"

    // Presets of an opener; they hold for the life of the form.
    QString myFilter, FiltreTarih, Karsiliksiz = QStringLiteral("0");
    // The financial summary's drill-down: the account dimension ("0", "1", "2"), one card
    // type, state "F", movements up to `tarih`, the display currency; then a refresh.
    void onAyarla(const QString& karsiliksiz, const QString& kartTipi, const QDate& tarih, const QString& dokumPB);
    // Opens the list preset as above, modally, without owner.
    static void ozettenAc(const QString& karsiliksiz, const QString& kartTipi, const QDate& tarih,
                          const QString& dokumPB);

    QComboBox *CbDrm = nullptr, *CbDokumPB = nullptr, *cbSecenek = nullptr, *cbKartTipi = nullptr;
    QListWidget* CbFiltrePB = nullptr;
    QCheckBox* cb_Bakiye = nullptr;
    QLineEdit *edtBakiye1 = nullptr, *edtBakiye2 = nullptr;
    QLineEdit *EdtToplamTL = nullptr, *EdtToplamUSD = nullptr, *EdtToplamEUR = nullptr, *EdtToplamGBP = nullptr;
    QPushButton* BtnYenile = nullptr;
    QPushButton* BtnExcel = nullptr;
    GridView* dbgTV = nullptr;
    MemTable mt;

protected:
    void FormShow() override;
};

} // namespace talvo
