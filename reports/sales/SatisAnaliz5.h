#pragma once
// TFSatisAnaliz5 "Satış Analiz 5": the sales despatch and sales return lines of a period summed
// per account the account view knows, with baskets, units per basket, net figures, the net
// average price and the last sale. A row opens the account card or the account's monthly
// chart; the list goes to a workbook. The rows are SatisAnaliz5Service's.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "reports/RaporCercevesi.h"
#include "shell/BaseForm.h"
#include "shell/SutunSecimKutulari.h"

#include <QDate>
#include <QDateTime>

namespace talvo {

class TFCizgi;
struct RaporKitabi;

class SatisAnaliz5Service {
public:
    explicit SatisAnaliz5Service(TDm& dm) : m_dm(dm) {}

    static void alanlar(MemTable& mt);
    // The accounts of [ilk, son] (whole days) by name into mt (emptied first). `adim` takes the
    // rows done and answers false to stop.
    void listele(const QDate& ilk, const QDate& son, MemTable& mt,
                 const std::function<bool(int, int)>& adim = {});
    // The date of the account's latest despatch line at any time; invalid when it has none.
    QDateTime SonTarih(const QString& cariNo);
    // The sheet "SatisAnaliz5": every row of mt in its order, the sums of D to J.
    static RaporKitabi kitap(const MemTable& mt);

private:
    TDm& m_dm;
};

class TFSatisAnaliz5 : public TFBaseForm, public SutunSecimKutulari {
    Q_OBJECT
public:
    explicit TFSatisAnaliz5(QWidget* parent = nullptr);
    ~TFSatisAnaliz5() override;

    QPushButton* BtnGoster = nullptr;
    QPushButton* BtnExcel = nullptr;
    DonemGrubu donem;   // cb_tarih, EdtTarih1/2, rb_gun, ed_gun, rb_ay
    GridView* dbgTV = nullptr;
    QMenu* pm = nullptr;
    QAction* CariKart1 = nullptr;   // "Cari Kart"
    QAction* Grafik1 = nullptr;     // "Grafik"
    MemTable mt;

    // The chart window is shown through this when set (tests), else modally.
    static inline std::function<void(TFCizgi&)> grafikGoster;

    void BtnGosterClick();
    void BtnExcelClick();
    void CariKart1Click();
    void Grafik1Click();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    QString cariNo() const;
};

} // namespace talvo
