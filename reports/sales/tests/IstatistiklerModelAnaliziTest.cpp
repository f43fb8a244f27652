// The statistics dashboard's model lists open the model analysis registered here: on the
// double-clicked model, once, only with the right 192000.
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "reports/Istatistikler.h"
#include "reports/sales/SalesAnalysisScreens.h"
#include "reports/sales/tests/ModelAnalizFixture.h"
#include "shell/Screens.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

namespace talvo {
namespace {

// Runs three openings from one dashboard in sequence: a first that creates the screen, a second
// that must reuse it, and a third after the right is gone. The order matters, since the screen has
// to be destroyed before the last check for a null instance can mean a refusal.
TEST_F(ModelAnalizEkraniTest, AStatisticsModelRowOpensTheModelAnalysisOnceAndOnlyWithTheRight)
{
    sevk(3, "W1", TDm::GetSqlDate(), "M0001", 4, 13);
    registerSalesAnalysisScreens();
    TFIstatistikler f;
    f.show();
    // The despatch above must give exactly one row, so row 0 is the model that the later calls
    // open.
    ASSERT_EQ(f.qSatilan.rowCount(), 1);
    f.dbgTVSatis->setCurrentRow(0);

    f.modelAnaliziAc(f.dbgTVSatis);
    QPointer<QWidget> acik = Screens::instance(kModelAnalizEkrani);
    ASSERT_TRUE(acik);
    EXPECT_EQ(static_cast<TFModelAnalizEkrani*>(acik.data())->edtModelKod->text(), QStringLiteral("M1"));
    EXPECT_TRUE(script.shown().isEmpty());
    f.modelAnaliziAc(f.dbgTVSatis);
    EXPECT_EQ(Screens::instance(kModelAnalizEkrani), acik.data()) << "the open one is only brought forward";
    acik->close();
    // No event loop runs here, so the deferred deletion is delivered by hand; the QPointer then
    // turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(acik);

    // The dashboard stays open while the right is withdrawn, so the refusal has to come from a
    // check at opening time.
    exec(QStringLiteral("delete from yetkiler where formno = 192000"));
    f.modelAnaliziAc(f.dbgTVSatis);
    EXPECT_EQ(script.lastShown(), QStringLiteral("Yetkiniz Yoktur!"));
    EXPECT_EQ(Screens::instance(kModelAnalizEkrani), nullptr);
    f.close();
}

} // namespace
} // namespace talvo
