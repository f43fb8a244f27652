/*
 * Opens the list picker modally, works it from inside its own event loop and reads the choice from
 * its fields after it has closed. ListeNo follows the current row, while the date filter and the
 * rights condition decide which rows there are. A confirmed choice leaves the list number and its
 * currency behind; leaving in another way, or having no row to choose, leaves 0.
 */
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "products/FiyatListesiSecim.h"
#include "products/tests/FiyatListesiFixture.h"

#include <QTimer>

using namespace talvo;
using namespace talvo::testing;

namespace {

class FiyatListesiSecimTest : public FiyatListesiTest {
protected:
    void SetUp() override
    {
        FiyatListesiTest::SetUp();
        if (HasFatalFailure())
            return;
        // On 10 May 2026, the day the filter test sets, list 1 alone is in force: list 2 ended on
        // 31 March and list 3 with 2025.
        liste(1, QStringLiteral("PERAKENDE"), QStringLiteral("TL"), QDate(2026, 1, 1), QDate(2026, 12, 31));
        liste(2, QStringLiteral("TOPTAN USD"), QStringLiteral("USD"), QDate(2026, 1, 1), QDate(2026, 3, 31));
        liste(3, QStringLiteral("ESKI"), QString(), QDate(2025, 1, 1), QDate(2025, 12, 31));
        satir(2, QStringLiteral("M1-S"), 0, 12.5);
    }
    // Keeps the row order, so the comparisons cover the sorting too.
    QStringList gosterilen(TFrmFiyatListesiSecim& f)
    {
        QStringList r;
        for (int i = 0; i < f.BasFiyatListe->rowCount(); ++i)
            r << f.BasFiyatListe->value(i, QStringLiteral("ListeNo")).toString();
        return r;
    }
    // Shows the picker modally; `secim` runs once it is up.
    int ac(TFrmFiyatListesiSecim& f, const std::function<void()>& secim)
    {
        // Set before exec, which blocks until the dialog closes; the timer fires once exec's event
        // loop runs. secim therefore has to close the dialog itself, or ac does not return. The
        // captured references hold because ac stays on the stack all that time.
        QTimer::singleShot(0, &f, [&] { secim(); });
        return f.exec();
    }
};

TEST_F(FiyatListesiSecimTest, DateFilterAndRightsConditionNarrowTheLists)
{
    TFrmFiyatListesiSecim f(dm.DbBaglanti);
    // A fixed day keeps the result independent of the date of the run.
    f.bugun = QDate(2026, 5, 10);
    ac(f, [&] {
        EXPECT_EQ(gosterilen(f), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(f.ListeNo, 1);
        f.chb_TarihFiltre->setChecked(true);
        EXPECT_EQ(gosterilen(f), QStringList{"1"});
        // the user's list-rights condition as the sales forms pass it
        sinirliKullanici(QStringLiteral("ayse"), {2, 3});
        // Built after the user is switched, because the condition comes from that user's rights.
        // The rows are compared after the next change of the filter box.
        f.fiyatlisteno = dm.GetFiyatListesiKartFiltre(QStringLiteral("listeno"));
        f.chb_TarihFiltre->setChecked(false);
        EXPECT_EQ(gosterilen(f), (QStringList{"2", "3"}));
        // The rights leave lists 2 and 3 and the date leaves list 1, so no row meets both and
        // ListeNo drops to 0.
        f.chb_TarihFiltre->setChecked(true);
        EXPECT_EQ(gosterilen(f), QStringList{});
        EXPECT_EQ(f.ListeNo, 0);
        f.BtnYazdirClick();
    });
    EXPECT_EQ(f.ListeNo, 0);
}

TEST_F(FiyatListesiSecimTest, TamamReturnsListAndCurrencyAndItsLinesCanBeRead)
{
    TFrmFiyatListesiSecim f(dm.DbBaglanti);
    // The caller supplies the query; fiyatSatiri runs it with the chosen list as :ListeNo and the
    // given code as :StokKod.
    f.slcFiyatListe = QStringLiteral("select d.tl1, d.tl2, d.usd, d.eur from sss_pr_detfiyatliste d "
                                     "where d.listeno = :ListeNo and d.kod = :StokKod");
    f.ed_IskontoOran->setValue(5);
    const int sonuc = ac(f, [&] {
        // Rows count from 0, so row 1 is list 2.
        f.dbgTV->setCurrentRow(1);
        f.BtnYazdirClick();
    });
    EXPECT_EQ(sonuc, QDialog::Accepted);
    EXPECT_EQ(f.ListeNo, 2);
    EXPECT_EQ(f.EdtPb->text(), QStringLiteral("USD"));
    EXPECT_EQ(f.ed_IskontoOran->value(), 5.0);
    EXPECT_EQ(f.fiyatSatiri(QStringLiteral("M1-S")).value(QStringLiteral("usd")).toDouble(), 12.5);
    EXPECT_TRUE(f.fiyatSatiri(QStringLiteral("M1-M")).isEmpty());

    // a list without a currency hands back an empty one
    ac(f, [&] {
        EXPECT_EQ(f.ListeNo, 1);   // every opening starts at the first row again
        f.dbgTV->setCurrentRow(2);
        f.BtnYazdirClick();
    });
    EXPECT_EQ(f.ListeNo, 3);
    // The form is the one used above, so the USD of the first choice must not linger.
    EXPECT_EQ(f.EdtPb->text(), QString());
}

TEST_F(FiyatListesiSecimTest, CikisAndTheCloseBoxReturnNoList)
{
    // 0 is the exit button, 1 closes the window, and 2 is reject, which Esc also calls in a
    // QDialog.
    for (int yol = 0; yol < 3; ++yol) {
        TFrmFiyatListesiSecim f(dm.DbBaglanti);
        ac(f, [&] {
            f.dbgTV->setCurrentRow(1);
            // Makes sure a list was current, so the 0 at the end comes from leaving and not from a
            // form that had no choice yet.
            ASSERT_EQ(f.ListeNo, 2);
            if (yol == 0)
                f.BtnCikisClick();
            else if (yol == 1)
                f.close();
            else
                f.reject();
        });
        EXPECT_EQ(f.ListeNo, 0) << yol;
    }
}

} // namespace
