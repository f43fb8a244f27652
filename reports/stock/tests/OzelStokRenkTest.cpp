// The colour windows: the station work of a model per date and stock code without deleted
// movements, the raw-material entries per warehouse within the rights, and a failing read
// shown while the window still closes.
#include "core/tests/StockFixture.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "reports/stock/OzelStokRenk.h"
#include "reports/stock/OzelStokRenkService.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace talvo;

namespace {

// Two cards of model M and one of model X are in place before each test, so a read that ignores
// the model shows up as an extra row.
class OzelStokRenkTest : public talvo::testing::StockTest {
protected:
    void SetUp() override
    {
        StockTest::SetUp();
        if (HasFatalFailure())
            return;
        Dm = &dm;
        dm.DepoRoot = 1;
        // The station lines written below carry no model code, so their model can be found only
        // through these cards.
        for (const char* s : {"M-KIRMIZI", "M-MAVI"})
            insert(QStringLiteral("sss_kr_stokkart"), {{QStringLiteral("stokkod"), s}, {QStringLiteral("modelkod"), "M"}});
        insert(QStringLiteral("sss_kr_stokkart"), {{QStringLiteral("stokkod"), "X-1"}, {QStringLiteral("modelkod"), "X"}});
    }
    void TearDown() override { Dm = nullptr; }

    // The station is fixed to 3, while the deleted flag and the subcontractor sit on the header.
    // Each tuple is stock code, quantity, bmiktar and firemiktar; the last two are taken off the
    // quantity.
    void istasyon(qint64 no, const QDate& t, const char* fasoncu, int silindi,
                  const QList<std::tuple<const char*, double, double, double>>& satirlar)
    {
        QList<talvo::testing::Satir> l;
        for (const auto& [stok, miktar, b, fire] : satirlar)
            l << talvo::testing::Satir{{QStringLiteral("stokkod"), stok},
                                       {QStringLiteral("miktar"), miktar},
                                       {QStringLiteral("bmiktar"), b},
                                       {QStringLiteral("firemiktar"), fire}};
        belge(QStringLiteral("tek_hr_basistasyonhareket"), QStringLiteral("tek_hr_detistasyonhareket"), no,
              {{QStringLiteral("tarih"), t}, {QStringLiteral("istasyonno"), "3"}, {QStringLiteral("fasoncukod"), fasoncu},
               {QStringLiteral("silindi"), silindi}},
              l);
    }
    // The table names are parameters, so one helper writes both warehouse entries and shipments.
    // Unlike the station lines, these carry the model code themselves.
    void hareket(const char* bas, const char* det, qint64 no, const char* depo, const char* stok, double miktar)
    {
        belge(QLatin1String(bas), QLatin1String(det), no,
              {{QStringLiteral("depokod"), depo}, {QStringLiteral("silindi"), 0}},
              {{{QStringLiteral("stokkod"), stok}, {QStringLiteral("modelkod"), "M"}, {QStringLiteral("miktar"), miktar}}});
    }
};

TEST_F(OzelStokRenkTest, StationWorkPerDateAndStockCode)
{
    const QDate d1(2026, 3, 2), d2(2026, 3, 5);
    istasyon(1, d1, "F1", 0, {{"M-KIRMIZI", 10, 6, 1}, {"M-MAVI", 4, 4, 0}});
    istasyon(2, d2, "F1", 0, {{"M-KIRMIZI", 5, 0, 0}});
    istasyon(3, d2, "F1", 1, {{"M-KIRMIZI", 50, 0, 0}});   // deleted
    istasyon(4, d2, "F2", 0, {{"M-KIRMIZI", 70, 0, 0}});   // another subcontractor
    istasyon(5, d2, "F1", 0, {{"X-1", 80, 0, 0}});         // another model
    MemTable mt;
    OzelStokRenkService(dm).istasyon(QStringLiteral("M"), QStringLiteral("3"), QStringLiteral("F1"), mt);
    // Movement 1 gives two rows and movement 2 one. The other three use 50, 70 and 80, so a filter
    // that let one through would show in the row count or in the amount 5 of the last row.
    ASSERT_EQ(mt.rowCount(), 3);
    const auto v = [&](int r, const char* f) { return mt.value(r, QLatin1String(f)); };
    EXPECT_EQ(v(0, "Tarih").toDate(), d1);
    EXPECT_EQ(v(0, "StokKod").toString(), QStringLiteral("M-KIRMIZI"));
    // The net quantity is 10 - 6 - 1 = 3.
    EXPECT_DOUBLE_EQ(v(0, "Miktar").toDouble(), 3);
    EXPECT_DOUBLE_EQ(v(1, "Miktar").toDouble(), 0);   // lines netting to 0 are listed
    EXPECT_EQ(v(2, "Tarih").toDate(), d2);
    EXPECT_DOUBLE_EQ(v(2, "Miktar").toDouble(), 5);
}

TEST_F(OzelStokRenkTest, RawMaterialEntriesWithinTheWarehouseRights)
{
    for (const char* d : {"A", "B"})
        insert(QStringLiteral("sss_kr_depo"), {{QStringLiteral("depokod"), d}, {QStringLiteral("unvan"), d}});
    hareket("sss_hr_basmalgiris", "sss_hr_detmalgiris", 1, "A", "M-KIRMIZI", 10);
    hareket("sss_hr_basmalgiris", "sss_hr_detmalgiris", 2, "A", "M-KIRMIZI", 5);
    hareket("sss_hr_bassevk", "sss_hr_detsevk", 3, "A", "M-KIRMIZI", 4);
    hareket("sss_hr_basmalgiris", "sss_hr_detmalgiris", 4, "B", "M-MAVI", 7);
    MemTable mt;
    OzelStokRenkService(dm).hamMadde(QStringLiteral("M"), mt);
    // Three rows and a sum of 10 + 5 + 7 = 22 show that entries are listed singly, not merged per
    // warehouse, and that the shipment of 4 is neither listed nor subtracted.
    EXPECT_EQ(mt.rowCount(), 3);
    EXPECT_DOUBLE_EQ(mt.sum(QStringLiteral("Miktar")), 22);

    // Without the root flag only the warehouses in the rights list remain: B's 7 drops out and 10
    // + 5 = 15 is left.
    dm.DepoRoot = 0;
    dm.SLDepoKartYetki = {QStringLiteral("A")};
    OzelStokRenkService(dm).hamMadde(QStringLiteral("M"), mt);
    ASSERT_EQ(mt.rowCount(), 2);
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(mt.value(r, QStringLiteral("DepoKod")).toString(), QStringLiteral("A"));
    EXPECT_DOUBLE_EQ(mt.sum(QStringLiteral("Miktar")), 15);
}

TEST_F(OzelStokRenkTest, TheOpenerShowsTheWindowAndAFailingReadIsShown)
{
    // The actions are looked up by name, so they must be registered before the first runAction.
    registerOzelStokRenkAcicilari();
    istasyon(1, QDate(2026, 3, 2), "F1", 0, {{"M-KIRMIZI", 10, 6, 1}});
    DialogScript script;
    // -1 means that no window was found, which keeps that case apart from a window with 0 rows.
    int satirlar = -1;
    QString footer;
    // Must be called before runAction, which returns only once the window is closed; the queued
    // timer then fires while the window is open. footerOku is captured by value because the
    // parameter is gone by then, while the other captures are locals of the test.
    const auto kapat = [&](bool footerOku) {
        QTimer::singleShot(0, [&, footerOku] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* p = qobject_cast<TFOzelStokRenkPenceresi*>(w);
                if (!p || !p->isVisible())
                    continue;
                // Everything needed is read before the click on BtnCikis, since the window may not
                // outlast it.
                satirlar = p->mt.rowCount();
                EXPECT_TRUE(p->windowFlags() & Qt::FramelessWindowHint);
                if (footerOku)
                    footer = p->dbgTV->footerText(p->dbgTV->columnByField(QStringLiteral("Miktar")));
                p->BtnCikis->click();
            }
        });
    };
    kapat(false);
    EXPECT_TRUE(Screens::runAction(QStringLiteral("OzelStokIstasyonRenkAc"),
                                   {{QStringLiteral("CinsKod"), "K"}, {QStringLiteral("ModelKod"), "M"},
                                    {QStringLiteral("IstasyonKod"), "3"}, {QStringLiteral("FasoncuKod"), "F1"}}));
    EXPECT_EQ(satirlar, 1);
    EXPECT_TRUE(script.shown().isEmpty());

    // the read connection gone: the read fails, its error is shown, "ÇIKIŞ" still closes
    satirlar = -1;
    kapat(false);
    dm.DbBaglanti.close();
    EXPECT_TRUE(Screens::runAction(QStringLiteral("OzelStokIstasyonRenkAc"), {{QStringLiteral("ModelKod"), "M"}}));
    // Reopened at once, because the last part of the test and the cleanup need the connection.
    dm.DbBaglanti.reopen();
    // 0 instead of -1 shows that the window did open, with an empty table, in spite of the failed
    // read.
    EXPECT_EQ(satirlar, 0);
    EXPECT_EQ(script.shown().size(), 1);

    kapat(true);
    // No card has model Y, so the read succeeds with no rows, and the footer must still show a
    // formatted zero instead of staying blank.
    EXPECT_TRUE(Screens::runAction(QStringLiteral("OzelStokHamMaddeRenkAc"), {{QStringLiteral("ModelKod"), "Y"}}));
    EXPECT_EQ(satirlar, 0);
    EXPECT_EQ(footer, QStringLiteral("0,00"));
}

} // namespace
