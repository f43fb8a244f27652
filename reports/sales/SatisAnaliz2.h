#pragma once
// TFSatisAnaliz2 "Satış Analiz 2": the sales despatches of five periods (yesterday, today, this
// week, last week, the week before; weeks from Sunday) by quantity, accounts, baskets, walk-in
// baskets and representatives, with per-basket and per-day figures; "Mt" lists a period per
// representative. The rows are SatisAnaliz2Service's.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

#include <QDate>
#include <QList>

namespace talvo {

struct RaporKitabi;

// The account of the walk-in sales.
inline const QString kKapaliCari = QStringLiteral("MKAPALI");

class SatisAnaliz2Service {
public:
    explicit SatisAnaliz2Service(TDm& dm) : m_dm(dm) {}

    struct Donem {
        int tip;
        QString zaman;
        QDate ilk, son;
    };
    // The five periods of a day: weeks run from Sunday to Saturday.
    static QList<Donem> donemler(const QDate& bugun);

    // What a period's despatches (those with lines) count.
    struct Sayilar {
        double satisAdet = 0;
        int cari = 0, sepet = 0, adliSepet = 0, temsilci = 0;   // adliSepet: of accounts other than the walk-in one
    };
    // The period's record values in field order after Zaman and Tip, every quotient 0 when its
    // divisor is not above 0; a week counts 5.5 days.
    static QVariantList oranlar(int tip, const Sayilar& s);

    static void alanlar(MemTable& mt);
    static void temsilciAlanlari(MemTable& mt1);
    // The five records, in period order.
    void listele(const QDate& bugun, MemTable& mt);
    // A period per representative into mt1 (documents without one in one row).
    void temsilciler(const QDate& ilk, const QDate& son, MemTable& mt1);
    static RaporKitabi kitap(const MemTable& mt);

private:
    TDm& m_dm;
};

class TFSatisAnaliz2 : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFSatisAnaliz2(QWidget* parent = nullptr);
    ~TFSatisAnaliz2() override;

    QPushButton* BtnExcel = nullptr;
    GridView* dbgTV = nullptr;
    GridView* dbgTV1 = nullptr;
    QMenu* pm1 = nullptr;
    QAction* Mt2 = nullptr;   // "Mt"
    MemTable mt, mt1;

    void dbgTVCellDblClick();
    void Mt2Click();
    void BtnExcelClick();

protected:
    void FormShow() override;
    void FormClose() override;
};

} // namespace talvo
