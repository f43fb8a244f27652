#include "core/Dm.h"
#include "finance/Kurlar.h"
#include "finance/KurlarService.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"

#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::TempCompanyDb;

namespace {

class KurlarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dm = std::make_unique<TDm>();
        dm->DbYolu = company.path();
        dm->Acilis();
        dm->glbKullaniciAdi = QStringLiteral("ayse");
        Dm = dm.get();
    }
    void TearDown() override { Dm = nullptr; }
    void addRate(const QDate& d, const char* pb, double alis, double satis)
    {
        dm->DbWrite.exec(QStringLiteral("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, :p, :a, :s)"),
                         {{QStringLiteral("t"), d}, {QStringLiteral("p"), QString::fromLatin1(pb)},
                          {QStringLiteral("a"), alis}, {QStringLiteral("s"), satis}});
    }
    int count() { return dm->DbBaglanti.scalar(QStringLiteral("select count(*) from kurlar")).toInt(); }

    TempCompanyDb company;
    std::unique_ptr<TDm> dm;
};

} // namespace

TEST_F(KurlarTest, ShowsTheRatesWithFourDecimalsAndKnowsTheLastDay)
{
    const QDate d(2026, 12, 10);
    addRate(d, "USD", 1234.5, 1240.25);
    addRate(d.addDays(1), "EUR", 41.1, 41.2);
    TFrmKurlar f;
    f.GoruntuYok();
    EXPECT_EQ(f.sontarih(), d.addDays(1));
    ASSERT_EQ(f.dbgTV->table()->rowCount(), 2);
    const GridColumn* alis = f.dbgTV->columnByName(QStringLiteral("dbgTVAlisKur"));
    ASSERT_NE(alis, nullptr);
    EXPECT_EQ(alis->displayText(f.dbgTV->table()->value(0, QStringLiteral("aliskur"))), QStringLiteral("1.234,5000"));
    EXPECT_EQ(f.dbgTV->currentRow(), 1) << "the last row is current";
    EXPECT_FALSE(f.dbgTV->columnByName(QStringLiteral("dbgTVealiskur"))->isVisible());
}

TEST_F(KurlarTest, HandEditsAreWrittenOncePerDayAndCurrency)
{
    TFrmKurlar f;
    f.GoruntuYok();
    MemTable* t = f.dbgTV->table();
    const int row = t->appendRow(QVariantList{QDate(2026, 12, 1), QStringLiteral("USD"), 30.0, 30.5, QVariant(), QVariant()});
    t->setValue(row, QStringLiteral("satiskur"), 30.6);
    EXPECT_EQ(count(), 1);
    EXPECT_DOUBLE_EQ(dm->DbBaglanti.scalar(QStringLiteral("select satiskur from kurlar")).toDouble(), 30.6);

    // a zero rate is refused and nothing changes
    DialogScript script;
    t->setValue(row, QStringLiteral("aliskur"), -1.0);
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("sıfırdan büyük"))) << qPrintable(script.lastShown());
    EXPECT_THROW(KurlarService(*dm).saveRow(QDate(2026, 12, 1), QStringLiteral("XYZ"), 1, 1, 0, 0), Error);
}

TEST_F(KurlarTest, ImportThatReachesTodayClosesAndAFailedOneStaysOpen)
{
    const QDate today = QDate::currentDate();
    addRate(today, "USD", 30, 31);
    QStringList splashes;
    TFrmKurlar::splash = [&](const QString& text, int pos, bool visible) {
        splashes << QStringLiteral("%1|%2|%3").arg(text).arg(pos).arg(visible ? 1 : 0);
    };
    {
        TFrmKurlar f;
        f.show();
        ASSERT_TRUE(f.isVisible());
        f.BtnInternettenOkuClick();
        EXPECT_TRUE(f.lastResult().completed());
        EXPECT_FALSE(f.isVisible()) << "a finished import closes the screen";
        EXPECT_EQ(splashes.last(), QStringLiteral("|0|0"));
    }
    // yesterday missing and nobody answering: the run stops quietly, nothing made up
    dm->DbWrite.exec(QStringLiteral("update kurlar set tarih = :t"), {{QStringLiteral("t"), today.addDays(-1)}});
    TFrmKurlar f;
    f.show();
    f.feed().archiveBase = QStringLiteral("http://127.0.0.1:9/kurlar/");
    f.feed().kurYolu = QStringLiteral("http://127.0.0.1:9/kurlar/");
    f.BtnInternettenOkuClick();
    EXPECT_FALSE(f.lastResult().completed());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(splashes.first().startsWith(QStringLiteral("Kurlar Yükleniyor...|0|1")));
    TFrmKurlar::splash = nullptr;
    f.close();
}

TEST_F(KurlarTest, DayNames)
{
    EXPECT_EQ(TFrmKurlar::GunAd(QDate(2026, 12, 13)), QStringLiteral("Pazar"));
    EXPECT_EQ(TFrmKurlar::GunAd(QDate(2026, 12, 12)), QStringLiteral("Cumartesi"));
    EXPECT_EQ(TFrmKurlar::GunAd(QDate(2026, 12, 16)), QStringLiteral("Çarşamba"));
}
