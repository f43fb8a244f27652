#pragma once
// TFSatisAnaliz3 "Satış Analiz 3": per model with movements, what came in over the last 21
// days, what sold this week (from last Saturday) and the week before, the stock, this week's
// turnover, where its open production work lies, its shelf life and the days without a sale.
// The rows are SatisAnaliz3Service's.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"
#include "shell/SutunSecimKutulari.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace talvo {

struct RaporKitabi;

class SatisAnaliz3Service {
public:
    explicit SatisAnaliz3Service(TDm& dm) : m_dm(dm) {}

    // trh1 … trh6 of a day: the last 21 days; last Saturday (a week back on a Saturday) to
    // today; the Sunday-to-Saturday week ending on that Saturday.
    static QList<QDate> tarihler(const QDate& bugun);
    static void alanlar(MemTable& mt);
    // The models of the ticked kinds (bound; none ticked: every kind) into mt. Turnover and last
    // week's quantity are whole numbers, halves away from zero.
    void listele(const QStringList& cinsler, const QDate& bugun, MemTable& mt);
    // The sheet "SatisAnaliz3": the closing row sums H to L and the open quantity under "Yer".
    static RaporKitabi kitap(const MemTable& mt);

private:
    TDm& m_dm;
};

class TFSatisAnaliz3 : public TFBaseForm, public SutunSecimKutulari {
    Q_OBJECT
public:
    explicit TFSatisAnaliz3(QWidget* parent = nullptr);
    ~TFSatisAnaliz3() override;

    CheckCombo* cbCins = nullptr;
    QLineEdit* EdtTarih1 = nullptr;   // shown, not read: the periods follow today
    QLineEdit* EdtTarih2 = nullptr;
    QPushButton* BtnGoster = nullptr;
    QPushButton* BtnExcel = nullptr;
    QPushButton* BtnYazdir = nullptr;
    GridView* dbgTV = nullptr;
    QMenu* pmResim = nullptr;
    QAction* ResmiGster1 = nullptr;   // "Ürün Resmi"
    MemTable mt;

    void BtnGosterClick();
    void BtnExcelClick();
    void BtnYazdirClick();
    void ResmiGster1Click();

protected:
    void FormShow() override;
    void FormClose() override;
};

} // namespace talvo
