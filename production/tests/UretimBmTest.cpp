#include "platform/Errors.h"
#include "production/UretimBmService.h"
#include "production/tests/UretimTestOrtami.h"

using namespace talvo;
using talvo::uretimtest::UretimOrtami;

namespace {

// The helpers write a movement in two steps, its header with hareket and its lines with satir, and
// read the stored result back.
class UretimBmTest : public UretimOrtami {
protected:
    // silindi=1 makes a deleted movement, whose lines must no longer count.
    void hareket(int no, int silindi = 0)
    {
        exec("insert into tek_hr_basistasyonhareket (hareketno, tarih, istasyonno, silindi) values (:n, '2026-03-02', "
             "'DIKIM', :s)",
             {{"n", no}, {"s", silindi}});
    }
    // kaynak names the line this one was taken from, empty if there is none. b is the bmiktar
    // before the run.
    void satir(int no, int sira, double m, const char* kaynak, double b = 0)
    {
        exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, modelkod, miktar, bmiktar, "
             "okaynakhareketno) values (:n, :s, 'M-KIR-S', 'M', :m, :b, :k)",
             {{"n", no}, {"s", sira}, {"m", m}, {"b", b}, {"k", kaynak}});
    }
    double bmiktar(int no, int sira)
    {
        return scalar("select bmiktar from tek_hr_detistasyonhareket where hareketno=:n and sirano=:s",
                      {{"n", no}, {"s", sira}})
            .toDouble();
    }
};

TEST_F(UretimBmTest, UmgIstasyonSatirinaAlinanlariSayar)
{
    hareket(60);
    // 99 is far from the right sum, so a run that added to the old value or left it alone would
    // show.
    satir(60, 1, 10, "", 99);
    satir(60, 2, 7, "", 5);   // taken by nothing: keeps its value
    hareket(61);
    satir(61, 1, 4, "I-00000060-0001");
    exec("insert into sss_hr_basuretimdenmalgiris (hareketno, tarih, silindi) values (90, '2026-03-03', 0)");
    exec("insert into sss_hr_deturetimdenmalgiris (hareketno, sirano, stokkod, miktar, okaynakhareketno) values "
         "(90, 1, 'M-KIR-S', 3, 'I-00000060-0001')");
    exec("insert into tek_hr_basdefolugiris (hareketno, tarih, silindi) values (91, '2026-03-03', 0)");
    exec("insert into tek_hr_detdefolugiris (hareketno, sirano, stokkod, miktar, okaynakhareketno) values "
         "(91, 1, 'M-KIR-S', 1, 'I-00000060-0001')");
    UretimBmService sv(*dm);
    const QStringList satirlar = sv.umgGuncelle();
    // The list names just the line that something refers to, with the same zero padding as the
    // reference.
    EXPECT_EQ(satirlar, QStringList{QStringLiteral("HareketNo :00000060 , SiraNo :0001")});
    // 4 to movement 61, 3 to receipt 90 and 1 to defect entry 91.
    EXPECT_DOUBLE_EQ(bmiktar(60, 1), 8);
    EXPECT_DOUBLE_EQ(bmiktar(60, 2), 5);
    // A second run gives the same 8: the sum replaces the old value and is not added to it.
    sv.umgGuncelle();
    EXPECT_DOUBLE_EQ(bmiktar(60, 1), 8);
    exec("update sss_hr_basuretimdenmalgiris set silindi=1 where hareketno=90");
    // a cancelled run changes nothing
    EXPECT_THROW(sv.umgGuncelle([](int, int) { return false; }), Abort);
    EXPECT_DOUBLE_EQ(bmiktar(60, 1), 8);
    sv.umgGuncelle();
    // Without the deleted receipt 4 + 1 remain.
    EXPECT_DOUBLE_EQ(bmiktar(60, 1), 5);
}

// The same count for order lines, which station movements refer to with the prefix U.
TEST_F(UretimBmTest, UeEmirSatirinaAlinanlariSayar)
{
    exec("insert into tek_hr_basuretimemri (uretimemrino, tarih, silindi) values (15, '2026-03-01', 0)");
    // Both lines start at 7, so the one nobody refers to shows whether it was left alone.
    for (int s : {1, 2})
        exec("insert into tek_hr_deturetimemri (uretimemrino, sirano, stokkod, modelkod, miktar, bmiktar) values "
             "(15, :s, 'M-KIR-S', 'M', 20, 7)",
             {{"s", s}});
    hareket(70);
    satir(70, 1, 4, "U-00000015-0002");
    hareket(71);
    satir(71, 1, 6, "U-00000015-0002");
    UretimBmService sv(*dm);
    EXPECT_EQ(sv.ueGuncelle(), QStringList{QStringLiteral("HareketNo :00000015 , SiraNo :0002")});
    const auto bm = [&](int s) {
        return scalar("select bmiktar from tek_hr_deturetimemri where uretimemrino=15 and sirano=:s", {{"s", s}}).toDouble();
    };
    // 4 from movement 70 and 6 from 71 replace the old 7.
    EXPECT_DOUBLE_EQ(bm(2), 10);
    EXPECT_DOUBLE_EQ(bm(1), 7);   // not referenced
    exec("update tek_hr_basistasyonhareket set silindi=1 where hareketno=71");
    sv.ueGuncelle();
    // With movement 71 deleted, the 4 of movement 70 are left.
    EXPECT_DOUBLE_EQ(bm(2), 4);
}

} // namespace

#include "production/UretimBmUpdate.h"

#include <QListWidget>

namespace {

// The screen's button does the station count and shows one list entry for each updated line.
TEST_F(UretimBmTest, EkranGuncellenenSatirlariListeler)
{
    hareket(60);
    satir(60, 1, 10, "");
    hareket(61);
    satir(61, 1, 4, "I-00000060-0001");
    TFUretimBMUpdate f;
    f.show();
    f.BtnTamamClick();
    ASSERT_EQ(f.lbGuncelle->count(), 1);
    EXPECT_EQ(f.lbGuncelle->item(0)->text(), QStringLiteral("HareketNo :00000060 , SiraNo :0001"));
    EXPECT_DOUBLE_EQ(bmiktar(60, 1), 4);
}

} // namespace

#include "platform/Dialogs.h"
#include "platform/MemTable.h"
#include "platform/testing/GridKeys.h"
#include "production/UretimDuzeltme.h"

#include <QLineEdit>

namespace {

// Edits reach the table only for ticked lines, and not at all while the movement is invoiced or a
// quantity is negative.
TEST_F(UretimBmTest, DuzeltmeSadeceIsaretlileriYazar)
{
    hareket(70);
    exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, modelkod, miktar, bmiktar, kokueno, "
         "fasonbirimfiyat) values (70, 1, 'M-KIR-S', 'M', 10, 4, 44, 2)");
    exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, modelkod, miktar, bmiktar, kokueno, "
         "fasonbirimfiyat) values (70, 2, 'M-KIR-M', 'M', 8, 0, 44, 2)");
    hareket(71, 1);   // deleted: not listed
    exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, modelkod, miktar, kokueno) values "
         "(71, 1, 'M-KIR-S', 'M', 5, 44)");
    // The invoice link is what turns on the Fatura mark checked below and blocks the update.
    exec("update tek_hr_basistasyonhareket set link_faturasistemno=9 where hareketno=70");
    DialogScript d;
    TFUretimDuzeltme f;
    f.show();
    f.EdtUretimEmri->setText(QStringLiteral("44"));
    f.BtnGosterClick();
    ASSERT_EQ(f.mt->rowCount(), 2);
    EXPECT_TRUE(f.mt->value(0, QStringLiteral("Fatura")).toBool());
    f.mt->setValue(0, QStringLiteral("Miktar"), 12.0);
    // 12 less the 4 already taken.
    EXPECT_DOUBLE_EQ(f.mt->value(0, QStringLiteral("KalanMiktar")).toDouble(), 8);
    f.mt->setValue(0, QStringLiteral("FasonBf"), 3.0);
    // The amount is the new price times the 4 taken, not times the quantity: 3 × 4.
    EXPECT_DOUBLE_EQ(f.mt->value(0, QStringLiteral("Tutar")).toDouble(), 12);
    f.mt->setValue(1, QStringLiteral("Miktar"), 20.0);   // edited, not ticked
    f.mt->setValue(0, QStringLiteral("Onay"), true);
    // an invoiced movement keeps its quantities
    const char* ilkSatir = "select miktar from tek_hr_detistasyonhareket where hareketno=70 and sirano=1";
    f.BtnGuncelleClick();
    EXPECT_EQ(d.lastShown(), UretimDuzeltmeService::kFaturali.arg(70));
    EXPECT_DOUBLE_EQ(scalar(ilkSatir).toDouble(), 10);
    exec("update tek_hr_basistasyonhareket set link_faturasistemno=0 where hareketno=70");
    // Loading again drops the edits made so far, among them the price of 3; that is why the stored
    // price is still 2 after the update.
    f.BtnGosterClick();
    // from the keyboard, as the user does: the quantity, then the tick
    talvo::testing::GridKeys keys(f.dbgTV);
    f.dbgTV->setCurrentCell(0, f.dbgTV->columnByField(QStringLiteral("Miktar")));
    keys.enter(QStringLiteral("12"));
    f.dbgTV->setCurrentCell(0, f.dbgTV->columnByField(QStringLiteral("Onay")));
    keys.press(Qt::Key_Space);   // a check box
    EXPECT_TRUE(f.mt->value(0, QStringLiteral("Onay")).toBool());
    // Changed again without a tick, so the table must keep 8.
    f.mt->setValue(1, QStringLiteral("Miktar"), 20.0);
    f.BtnGuncelleClick();
    EXPECT_DOUBLE_EQ(scalar("select miktar from tek_hr_detistasyonhareket where hareketno=70 and sirano=1").toDouble(), 12);
    EXPECT_DOUBLE_EQ(scalar("select miktar from tek_hr_detistasyonhareket where hareketno=70 and sirano=2").toDouble(), 8);
    EXPECT_DOUBLE_EQ(scalar("select fasonbirimfiyat from tek_hr_detistasyonhareket where hareketno=70 and sirano=1")
                         .toDouble(),
                     2);
    // a negative quantity is refused, nothing written
    f.mt->setValue(0, QStringLiteral("Miktar"), -2.0);
    f.BtnGuncelleClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Miktar Alanı 0 dan Küçük Olamaz!"));
    // Still the 12 of the update before.
    EXPECT_DOUBLE_EQ(scalar("select miktar from tek_hr_detistasyonhareket where hareketno=70 and sirano=1").toDouble(), 12);
}

} // namespace
