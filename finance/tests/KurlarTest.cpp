/*
 * Exercises the exchange-rate screen and the service beneath it against a temporary company
 * database. Rates reach the table either directly through the fixture or through the screen, by
 * posted grid rows, simulated keys or the import button, and the outcome is read back from the
 * table, the grid and the recorded messages. A rate is identified by its day and currency, and
 * most checks turn on that pair staying unique while a row is edited, moved or refused. The import
 * runs without a real rate server: it either has no day to read or finds nobody answering.
 */
#include "core/Dm.h"
#include "finance/Kurlar.h"
#include "finance/KurlarService.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/testing/GridKeys.h"
#include "platform/testing/TestDb.h"

#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::GridKeys;
using talvo::testing::TempCompanyDb;

namespace {

// Opens a fresh database for each test and publishes its TDm through the global Dm, which TearDown
// clears before the object itself is destroyed.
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
    // Writes straight to the table, past the checks of the screen and the service. A form already
    // open does not take part in this.
    void addRate(const QDate& d, const char* pb, double alis, double satis)
    {
        dm->DbWrite.exec(QStringLiteral("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, :p, :a, :s)"),
                         {{QStringLiteral("t"), d}, {QStringLiteral("p"), QString::fromLatin1(pb)},
                          {QStringLiteral("a"), alis}, {QStringLiteral("s"), satis}});
    }
    int count() { return dm->DbBaglanti.scalar(QStringLiteral("select count(*) from kurlar")).toInt(); }
    // "dd.mm.yyyy PB alis/satis" of every stored row, by day and currency.
    QStringList stored()
    {
        QStringList out;
        SqlQuery q = dm->DbBaglanti.query(
            QStringLiteral("select tarih, parabirimi, aliskur, satiskur from kurlar order by tarih, parabirimi"));
        q.exec();
        // Fifteen significant digits in 'g' form keep 1.23456 whole and print 35 without decimals,
        // so a rounded rate would show up in the comparison.
        while (q.next())
            out << QStringLiteral("%1 %2 %3/%4")
                       .arg(q.value(0).toDate().toString(QStringLiteral("dd.MM.yyyy")), q.value(1).toString(),
                            QString::number(q.value(2).toDouble(), 'g', 15), QString::number(q.value(3).toDouble(), 'g', 15));
        return out;
    }
    // The grid row of a day and currency, -1 when not shown.
    static int rowOf(TFrmKurlar& f, const QDate& d, const char* pb)
    {
        const MemTable* t = f.dbgTV->table();
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->value(r, QStringLiteral("tarih")).toDate() == d &&
                t->value(r, QStringLiteral("parabirimi")).toString() == QLatin1String(pb))
                return r;
        return -1;
    }

    // Declared before dm on purpose: members are destroyed in reverse order, so the connection
    // goes before the database it uses.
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
    // The latest day over all currencies: the 11th has only a EUR rate and still counts.
    EXPECT_EQ(f.sontarih(), d.addDays(1));
    ASSERT_EQ(f.dbgTV->table()->rowCount(), 2);
    const GridColumn* alis = f.dbgTV->columnByName(QStringLiteral("dbgTVAlisKur"));
    ASSERT_NE(alis, nullptr);
    // Turkish notation with a fixed four decimals: 1234.5 becomes 1.234,5000.
    EXPECT_EQ(alis->displayText(f.dbgTV->table()->value(0, QStringLiteral("aliskur"))), QStringLiteral("1.234,5000"));
    EXPECT_EQ(f.dbgTV->currentRow(), 1) << "the last row is current";
    EXPECT_FALSE(f.dbgTV->columnByName(QStringLiteral("dbgTVealiskur"))->isVisible());
}

TEST_F(KurlarTest, HandEditsAreWrittenOncePerDayAndCurrency)
{
    TFrmKurlar f;
    f.GoruntuYok();
    MemTable* t = f.dbgTV->table();
    // Values follow the column order: day, currency, buying and selling rate, then two further
    // rates left empty.
    const int row = t->appendRow(QVariantList{QDate(2026, 12, 1), QStringLiteral("USD"), 30.0, 30.5, QVariant(), QVariant()});
    // postRow works on the current row, so the new row has to be made current first.
    f.dbgTV->setCurrentRow(row);
    t->setValue(row, QStringLiteral("satiskur"), 30.6);
    EXPECT_TRUE(f.dbgTV->postRow()) << "the row is written when posted";
    EXPECT_EQ(count(), 1);
    EXPECT_DOUBLE_EQ(dm->DbBaglanti.scalar(QStringLiteral("select satiskur from kurlar")).toDouble(), 30.6);
    // The row is already stored, so this second post must update it; an insert would raise the
    // count to 2.
    t->setValue(row, QStringLiteral("satiskur"), 30.7);
    EXPECT_TRUE(f.dbgTV->postRow());
    EXPECT_EQ(count(), 1) << "written again under its own day and currency";

    // a zero rate is refused and nothing changes
    DialogScript script;
    // Refused like a zero would be: the message asks for a rate greater than zero.
    t->setValue(row, QStringLiteral("aliskur"), -1.0);
    EXPECT_FALSE(f.dbgTV->postRow());
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("sıfırdan büyük"))) << qPrintable(script.lastShown());
    // The service checks the currency itself, so an unknown one is refused without any screen,
    // even with valid rates.
    EXPECT_THROW(KurlarService(*dm).saveRow(QDate(2026, 12, 1), QStringLiteral("XYZ"), 1, 1, 0, 0), Error);
}

TEST_F(KurlarTest, ImportThatReachesTodayClosesAndAFailedOneStaysOpen)
{
    const QDate today = QDate::currentDate();
    // Today's rate is already there, which leaves the import no day to fetch; it counts as
    // completed.
    addRate(today, "USD", 30, 31);
    QStringList splashes;
    // The hook is static and outlives the forms, while the lambda refers to a local list. It must
    // be reset before the test ends.
    TFrmKurlar::splash = [&](const QString& text, int pos, bool visible) {
        splashes << QStringLiteral("%1|%2|%3").arg(text).arg(pos).arg(visible ? 1 : 0);
    };
    DialogScript script;
    {
        TFrmKurlar f;
        f.show();
        ASSERT_TRUE(f.isVisible());
        f.BtnInternettenOkuClick();
        EXPECT_TRUE(f.lastResult().completed());
        EXPECT_FALSE(f.isVisible()) << "a finished import closes the screen";
        // The closing call hides the splash: empty text, position 0, not visible.
        EXPECT_EQ(splashes.last(), QStringLiteral("|0|0"));
        EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Bugünün kurları zaten kayıtlı; okunacak gün yok.")});
    }
    // yesterday missing and nobody answering: the run stops quietly, nothing made up
    dm->DbWrite.exec(QStringLiteral("update kurlar set tarih = :t"), {{QStringLiteral("t"), today.addDays(-1)}});
    TFrmKurlar f;
    f.show();
    // Both sources point at a port of the local machine where no rate server is expected, so the
    // run fails without reaching the network.
    f.feed().archiveBase = QStringLiteral("http://127.0.0.1:9/kurlar/");
    f.feed().kurYolu = QStringLiteral("http://127.0.0.1:9/kurlar/");
    f.BtnInternettenOkuClick();
    EXPECT_FALSE(f.lastResult().completed());
    EXPECT_TRUE(f.isVisible());
    // The one row, moved back to yesterday, is still the only one: a failed import adds nothing.
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(script.lastShown(), QStringLiteral("Kurlar internetten okunamadı: kur sunucusuna ulaşılamadı.\n"
                                                 "Kayıtlı kurlar değişmedi."));
    EXPECT_EQ(f.dbgTV->table()->rowCount(), 1) << "the stored rates are still shown";
    EXPECT_TRUE(splashes.first().startsWith(QStringLiteral("Kurlar Yükleniyor...|0|1")));
    TFrmKurlar::splash = nullptr;
    f.close();
}

TEST_F(KurlarTest, DayNames)
{
    // 13 December 2026 is a Sunday. The name comes from a static function, so no form is needed.
    EXPECT_EQ(TFrmKurlar::GunAd(QDate(2026, 12, 13)), QStringLiteral("Pazar"));
    EXPECT_EQ(TFrmKurlar::GunAd(QDate(2026, 12, 12)), QStringLiteral("Cumartesi"));
    EXPECT_EQ(TFrmKurlar::GunAd(QDate(2026, 12, 16)), QStringLiteral("Çarşamba"));
}

TEST_F(KurlarTest, AStoredRowMovesToItsNewDayAndNeverOverwritesAnother)
{
    const QDate d1(2026, 12, 1), d2(2026, 12, 2);
    // More digits than the four the grid shows, to reveal whether a displayed, rounded value is
    // ever written back.
    addRate(d1, "EUR", 1.23456, 35);
    addRate(d1, "USD", 30, 31);
    addRate(d2, "USD", 32, 33);
    DialogScript script;
    TFrmKurlar f;
    f.show();
    GridKeys keys(f.dbgTV);
    const GridColumn* tarih = f.dbgTV->columnByName(QStringLiteral("dbgTVTarih"));
    const GridColumn* alis = f.dbgTV->columnByName(QStringLiteral("dbgTVAlisKur"));

    // 01.12 USD moved to 03.12: one row, under its new day
    f.dbgTV->setCurrentCell(rowOf(f, d1, "USD"), tarih);
    keys.enter(QStringLiteral("03.12.2026"));
    // Leaving the row posts it. The stored row has to be found by its old day, otherwise 01.12
    // would remain beside 03.12.
    keys.press(Qt::Key_Up);
    EXPECT_EQ(stored(), (QStringList{"01.12.2026 EUR 1.23456/35", "02.12.2026 USD 32/33", "03.12.2026 USD 30/31"}));
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.lastShown());

    // moved onto 02.12 USD: refused, nothing changes, the screen stays open on the row
    const int moved = rowOf(f, QDate(2026, 12, 3), "USD");
    f.dbgTV->setCurrentCell(moved, tarih);
    keys.enter(QStringLiteral("02.12.2026"));
    f.BtnKaydetClick();
    EXPECT_EQ(script.lastShown(), QStringLiteral("02.12.2026 tarihli USD kuru zaten kayıtlı."));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.dbgTV->currentRow(), moved);
    EXPECT_EQ(stored(), (QStringList{"01.12.2026 EUR 1.23456/35", "02.12.2026 USD 32/33", "03.12.2026 USD 30/31"}));
    // Escape returns to the last stored day, the 3rd, and not to the 1st on which the row began.
    keys.press(Qt::Key_Escape);   // the row's change is undone
    EXPECT_EQ(f.dbgTV->table()->value(moved, QStringLiteral("tarih")).toDate(), QDate(2026, 12, 3));

    // a rate shown as 1,2346 keeps its digits through an untouched edit and a save of its row
    f.dbgTV->setCurrentCell(rowOf(f, d1, "EUR"), alis);
    // F2 opens the editor on the rate and Return leaves it unchanged; writing back the shown text
    // would turn 1.23456 into 1.2346.
    keys.press(Qt::Key_F2);
    keys.press(Qt::Key_Return);   // Alış untouched, on to Satış
    keys.enter(QStringLiteral("35,5"));
    // Day and currency order puts 01.12 EUR first. The typed decimal comma is stored as 35.5.
    EXPECT_EQ(stored().value(0), QStringLiteral("01.12.2026 EUR 1.23456/35.5"));
}

TEST_F(KurlarTest, ANewRowStartsTodayAndARowWithoutItsRatesIsNotStoredSilently)
{
    const QDate today = QDate::currentDate();
    addRate(today, "USD", 30, 31);
    DialogScript script;
    TFrmKurlar f;
    f.show();
    GridKeys keys(f.dbgTV);
    MemTable* t = f.dbgTV->table();

    keys.press(Qt::Key_Insert);
    const int row = f.dbgTV->currentRow();
    ASSERT_EQ(row, 1);
    EXPECT_EQ(t->value(row, QStringLiteral("tarih")).toDate(), today);
    // USD already has a rate today, so EUR is proposed.
    EXPECT_EQ(t->value(row, QStringLiteral("parabirimi")).toString(), QStringLiteral("EUR"))
        << "the first currency without a rate today";

    // only the selling rate typed: "Kaydet" says what is missing and keeps the screen
    keys.press(Qt::Key_Return);
    keys.press(Qt::Key_Return);
    keys.press(Qt::Key_Return);
    // Three Returns have walked from the day over the currency and the buying rate.
    EXPECT_EQ(f.dbgTV->currentColumn()->objectName(), QStringLiteral("dbgTVSatisKur"));
    keys.type(QStringLiteral("41.25"));
    f.BtnKaydetClick();
    EXPECT_EQ(script.lastShown(), QStringLiteral("EUR alış kuru girilmedi."));
    EXPECT_TRUE(f.isVisible());
    // Only the USD row from the start is stored; the incomplete EUR row exists on the screen
    // alone.
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(t->value(row, QStringLiteral("satiskur")).toDouble(), 41.25) << "the typed rate stays on the screen";

    // a rate typed with a dot and the row stored by Kaydet
    f.dbgTV->setCurrentCell(row, f.dbgTV->columnByName(QStringLiteral("dbgTVAlisKur")));
    // The dot is taken as a decimal separator, although the grid itself shows a comma.
    keys.enter(QStringLiteral("41.0512"));
    f.BtnKaydetClick();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(count(), 2);
    EXPECT_DOUBLE_EQ(dm->DbBaglanti
                         .scalar(QStringLiteral("select aliskur from kurlar where parabirimi = 'EUR' and tarih = :t"),
                                 {{QStringLiteral("t"), today}})
                         .toDouble(),
                     41.0512);

    // every currency has today's rate: the new row leaves the currency to the user
    addRate(today, "GBP", 50, 51);
    // USD came from the fixture, EUR from Kaydet and GBP from the line above, so no currency is
    // left and the result is empty.
    EXPECT_EQ(KurlarService(*dm).firstCurrencyWithoutRate(today), QString());
}
