#pragma once
// TFSatisAnaliz4 "Satış Analiz 4": all receipts and despatches of the period's database grouped
// by one of the model card's five special codes, with the models and pieces in and out, the
// balance and each figure's share of the company-wide totals. The rows are SatisAnaliz4Service's.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"
#include "shell/SutunSecimKutulari.h"

#include <QStringList>

namespace talvo {

struct RaporKitabi;

class SatisAnaliz4Service {
public:
    explicit SatisAnaliz4Service(TDm& dm) : m_dm(dm) {}

    static void alanlar(MemTable& mt);
    // The groups of special code `ok<kategori>` (1 to 5) into mt, sorted by the code; the
    // kinds (bound) narrow the groups, not the company-wide totals. A missing and an empty
    // code are one group; a share of a total 0 is 0.
    void listele(const QStringList& cinsler, int kategori, MemTable& mt);
    // The sheet "SatisAnaliz4": every row of mt, the sums of B to F in the closing row.
    static RaporKitabi kitap(const MemTable& mt);

private:
    TDm& m_dm;
};

class TFSatisAnaliz4 : public TFBaseForm, public SutunSecimKutulari {
    Q_OBJECT
public:
    explicit TFSatisAnaliz4(QWidget* parent = nullptr);
    ~TFSatisAnaliz4() override;

    CheckCombo* cbCins = nullptr;
    QComboBox* CbKategori = nullptr;   // "1" to "5"
    QPushButton* BtnGoster = nullptr;
    QPushButton* BtnExcel = nullptr;
    GridView* dbgTV = nullptr;
    MemTable mt;

    void BtnGosterClick();
    void BtnExcelClick();

protected:
    void FormShow() override;
    void FormClose() override;
};

} // namespace talvo
