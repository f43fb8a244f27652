/*
 * Tests the approval screen for subcontracted station movements, from listing to write-back. The
 * fixture writes header and detail rows straight into the tables. The test then drives the form:
 * it sets the period controls, calls DonemSecimi to turn them into dates and BtnGosterClick to
 * reload the grid, and BtnKaydetClick writes the ticked rows. The steps share one form and one
 * database, so later expectations rest on earlier ones.
 */
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "production/FasonOnay.h"
#include "production/tests/UretimTestOrtami.h"

#include <QLineEdit>
#include <QRadioButton>

using namespace talvo;
using talvo::uretimtest::UretimOrtami;

namespace {

class FasonOnayTest : public UretimOrtami {
protected:
    // In onay, 1 means still waiting for approval and 0 means approved. Detail lines number from 1
    // and have quantity 10, so a price of 2.5 gives an amount of 25.
    void hareket(int no, const QDate& t, int onay, int silindi, const QList<QPair<double, QString>>& fiyatlar)
    {
        exec("insert into tek_hr_basistasyonhareket (hareketno, tarih, istasyonno, fasoncukod, fasononay, silindi) "
             "values (:n, :t, 'DIKIM', 'F7', :o, :s)",
             {{"n", no}, {"t", t}, {"o", onay}, {"s", silindi}});
        int sira = 0;
        for (const auto& [bf, pb] : fiyatlar)
            exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, miktar, birimfiyat, tutar, parabirimi) "
                 "values (:n, :s, 10, :bf, :t, :pb)",
                 {{"n", no}, {"s", ++sira}, {"bf", bf}, {"t", 10 * bf}, {"pb", pb}});
    }
};

TEST_F(FasonOnayTest, BekleyenlerListelenirVeOnaylanir)
{
    const QDate bugun = TDm::GetSqlDate();
    // The two lines at 2.5 merge into one grid row of 20 pieces and 50 TL; the 3.0 line stays a
    // row of its own, hence 2 rows.
    hareket(1, bugun, 1, 0, {{2.5, "TL"}, {3.0, "TL"}, {2.5, "TL"}});
    hareket(2, bugun, 1, 1, {{2.0, "TL"}});                    // deleted: never listed
    hareket(3, bugun, 0, 0, {{2.0, "TL"}});                    // approved already
    hareket(4, bugun.addDays(-1), 1, 0, {{1.5, "USD"}});
    DialogScript d;
    TFFasonOnay f;
    f.show();
    // today only
    ASSERT_EQ(f.mt->rowCount(), 2);
    EXPECT_DOUBLE_EQ(f.mt->value(0, QStringLiteral("Miktar")).toDouble(), 20);
    EXPECT_DOUBLE_EQ(f.mt->value(0, QStringLiteral("Tutar")).toDouble(), 50);
    EXPECT_DOUBLE_EQ(f.mt->value(1, QStringLiteral("BirimFiyat")).toDouble(), 3.0);
    // "Son" 0 days lists today only; "Son" 1 day and "Son Ay" reach further back
    f.rb_gun->setChecked(true);
    f.ed_gun->setText(QStringLiteral("0"));
    f.DonemSecimi();
    f.BtnGosterClick();
    EXPECT_EQ(f.mt->rowCount(), 2);
    f.ed_gun->setText(QStringLiteral("1"));
    f.DonemSecimi();
    f.BtnGosterClick();
    ASSERT_EQ(f.mt->rowCount(), 3);
    // Amounts add up per currency: 50 + 30 TL from movement 1 and 10 x 1.5 USD from movement 4.
    EXPECT_EQ(f.dbg->footerText(f.dbg->columnByField(QStringLiteral("Tutar"))), QStringLiteral("80,00 TL  15,00 USD"));
    f.rb_ay->setChecked(true);
    f.DonemSecimi();
    EXPECT_EQ(f.EdtTarih1->text(), QDate(bugun.year(), bugun.month(), 1).toString(QStringLiteral("dd.MM.yyyy")));

    // nothing ticked: nothing written, no message
    f.BtnKaydetClick();
    EXPECT_TRUE(d.shown().isEmpty());
    f.cb_tarih->setChecked(true);
    f.DonemSecimi();
    // Yesterday is typed by hand because on the first of a month "Son Ay" would start today and
    // miss movement 4.
    f.EdtTarih1->setText(bugun.addDays(-1).toString(QStringLiteral("dd.MM.yyyy")));
    f.BtnGosterClick();
    ASSERT_EQ(f.mt->rowCount(), 3);
    f.mt->setValue(0, QStringLiteral("Onay"), true);
    f.BtnKaydetClick();
    EXPECT_EQ(scalar("select fasononay from tek_hr_basistasyonhareket where hareketno=1").toInt(), 0);
    EXPECT_EQ(scalar("select fasononay from tek_hr_basistasyonhareket where hareketno=4").toInt(), 1);
    // Approval covers the whole movement: ticking row 0 also takes the 3.0 row of movement 1 off
    // the list, leaving movement 4.
    f.BtnGosterClick();
    EXPECT_EQ(f.mt->rowCount(), 1);
    // an invalid date says so and keeps the list
    f.EdtTarih1->setText(QStringLiteral("31.02.2026"));
    f.BtnGosterClick();
    EXPECT_FALSE(d.lastShown().isEmpty());
    EXPECT_EQ(f.mt->rowCount(), 1);
    // the double click needs right 132500
    dm->glbKullaniciAdi = QStringLiteral("ayse");
    f.dbgDblClick(0);
    EXPECT_EQ(d.lastShown(), QStringLiteral("İstasyon Fiyatlı Ekranına Yetkiniz Bulunmamaktadır."));
}

} // namespace
