#pragma once
// TFOzelSatisEkrani: the despatch and return lines of a period, one row a line, in the line's
// currency and again in an output currency, returns negated so every sum is net of them. A
// row opens its document or the model analysis; the grid prints, the list goes to a workbook,
// and the Excel button's menu writes the invoice drafts. The rows are OzelSatisService's.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "reports/RaporCercevesi.h"
#include "shell/RaporDialog.h"
#include "shell/SutunSecimKutulari.h"

#include <QDate>
#include <functional>

namespace talvo {

struct RaporKitabi;

// The fields of a row in their order, as the grid columns are named ("dbgTV" + field).
extern const QStringList kOzelSatisAlanlari;
// The twelve columns bound to the money right 240317.
extern const QStringList kOzelSatisParaSutunlari;

class OzelSatisService {
public:
    explicit OzelSatisService(TDm& dm) : m_dm(dm) {}

    // The 35 fields, then "Sira" (the row's place in the query's order) and "Secili" (the
    // row's tick).
    static void alanlar(MemTable& mt);
    // The union of the despatch and return lines, its 29 columns with the output currency's
    // stored amounts (pb one of "TL", "USD", "EUR", "GBP"), ordered by kind, document and line.
    static QString sorgu(const QString& pb, const QString& magazaKosulu, const QString& depoKosulu);
    // The lines of [ilk, son] within the user's stores and warehouses into mt (emptied first;
    // left empty when the run fails or is cancelled). `devam` takes the rows done and answers
    // false to stop.
    void listele(const QDate& ilk, const QDate& son, const QString& pb, MemTable& mt,
                 const std::function<bool(int, int)>& devam = {});
    // The sheet "OzelSatisEkrani": every row in the query's order, whatever the grid shows;
    // without the money right its amounts and their totals stay empty.
    static RaporKitabi kitap(const MemTable& mt, bool paraHakki);

private:
    TDm& m_dm;
};

class TFOzelSatisEkrani : public TFBaseRaporDialog, public SutunSecimKutulari {
    Q_OBJECT
public:
    explicit TFOzelSatisEkrani(QWidget* parent = nullptr);
    ~TFOzelSatisEkrani() override;

    QPushButton* BtnExcel = nullptr;
    QMenu* pmExcel = nullptr;
    QAction* FaturaTaslak1 = nullptr;     // "Fatura Taslak (İşaretli Olanlar)"
    QAction* FaturaTaslakTm1 = nullptr;   // "Fatura Taslak (Tümü)"
    QComboBox* cb_DokumPB = nullptr;      // "DPB"
    DonemGrubu donem;
    QPushButton* BtnGoster = nullptr;
    GridView* dbgTV = nullptr;
    QMenu* pmGrid = nullptr;
    QAction* ModelAnalizEkran1 = nullptr; // "Model Analiz Ekranı"
    MemTable AnaSorgu;

    void BtnGosterClick();
    void cb_DokumPBPropertiesCloseUp();
    void dbgTVCellDblClick(int row);
    void ModelAnalizEkran1Click();
    void BtnYazdirClick();
    void BtnExcelClick();
    // The two invoice-draft items: the ticked rows, or every row.
    void FaturaTaslak1Click();
    void FaturaTaslakTm1Click();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void faturaTaslagi(bool isaretliler);
};

} // namespace talvo
