/*
 * Checks the view tek_v_uretimekstre, which gathers orders, station movements, waste and
 * production receipts into one list and marks the kind of each row in tabloadi. The single test
 * enters a linked chain of documents and reads the view back through satir(), which counts rows,
 * and deger(), which fetches one value. Its steps build on each other: the transfer draws on
 * movement 70, and the deletions are measured against the rows entered so far.
 */
#include "production/tests/UretimTestOrtami.h"

using namespace talvo;
using talvo::uretimtest::UretimOrtami;

namespace {

class UretimEkstreViewTest : public UretimOrtami {
protected:
    // kosul becomes part of the SQL text, so it has to be a complete condition, written in ASCII
    // because of QLatin1String.
    int satir(const char* kosul)
    {
        return scalar(QStringLiteral("select count(*) from tek_v_uretimekstre where %1").arg(QLatin1String(kosul)).toUtf8())
            .toInt();
    }
    // The condition should match one row, since a single value comes back. Both texts go in
    // through one arg() call, so a percent sign in kolon is not taken for a placeholder.
    QVariant deger(const char* kolon, const char* kosul)
    {
        return scalar(QStringLiteral("select %1 from tek_v_uretimekstre where %2")
                          .arg(QLatin1String(kolon), QLatin1String(kosul))
                          .toUtf8());
    }
};

TEST_F(UretimEkstreViewTest, HerBelgeSatiriKendiKoduylaGorunur)
{
    const QDate gun(2026, 3, 10);
    exec("insert into tek_hr_basuretimemri (uretimemrino, tarih, stokcinsi, silindi) values (5, :t, 'TRIKO', 0)", {{"t", gun}});
    exec("insert into tek_hr_deturetimemri (uretimemrino, sirano, stokkod, modelkod, miktar, bmiktar) values (5, 1, "
         "'M-KIR-S', 'M', 30, 20)");
    // Nothing is made from this second line, yet it has to appear as a UE row of its own.
    exec("insert into tek_hr_deturetimemri (uretimemrino, sirano, stokkod, modelkod, miktar, bmiktar) values (5, 2, "
         "'M-KIR-M', 'M', 10, 0)");
    exec("insert into tek_hr_basistasyonhareket (hareketno, tarih, istasyonno, fasoncukod, silindi) values (70, :t, "
         "'DIKIM', 'F1', 0)", {{"t", gun}});
    exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, modelkod, miktar, bmiktar, firemiktar, "
         "birimfiyat, parabirimi, kokueno, okaynakhareketno) values (70, 1, 'M-KIR-S', 'M', 20, 8, 2, 1.5, 'TL', 5, "
         "'U-00000005-0001')");
    // The waste header is entered without a station, so the view has to find DIKIM through the
    // movement that the line names as its source.
    exec("insert into tek_hr_basfirehareket (hareketno, tarih, fasoncukod, silindi) values (3, :t, 'F1', 0)", {{"t", gun}});
    exec("insert into tek_hr_detfirehareket (hareketno, sirano, stokkod, modelkod, miktar, kokueno, okaynakhareketno) "
         "values (3, 1, 'M-KIR-S', 'M', 2, 5, 'I-00000070-0001')");
    exec("insert into sss_hr_basuretimdenmalgiris (hareketno, tarih, paketcikod, silindi, kur1) values (9, :t, 'F1', 0, 33)",
         {{"t", gun}});
    exec("insert into sss_hr_deturetimdenmalgiris (hareketno, sirano, stokkod, modelkod, miktar, kokueno, birimfiyat) "
         "values (9, 1, 'M-KIR-S', 'M', 8, 5, 4)");

    EXPECT_EQ(satir("tabloadi='UE' and istasyonkod='URETIM EMRI' and fasoncukod='YONETIM'"), 2);
    EXPECT_EQ(satir("tabloadi='IST'"), 1);
    // 8 passed on * 1.5 TL = 12; the 20 received do not enter into it.
    EXPECT_DOUBLE_EQ(deger("cikantutarytl", "tabloadi='IST'").toDouble(), 12);
    // The weights 1, 10 and 100 let one comparison cover three columns: 20 + 8 * 10 + 2 * 100 =
    // 300.
    EXPECT_DOUBLE_EQ(deger("girenmiktar + cikanmiktar * 10 + firemiktar * 100", "tabloadi='IST'").toDouble(), 300);
    EXPECT_EQ(deger("istasyonkod", "tabloadi='FR'").toString(), QStringLiteral("DIKIM"));
    // The waste line has a single quantity, 2, which counts both as going out and as waste: 0 + 2
    // * 10 + 2 * 100 = 220.
    EXPECT_DOUBLE_EQ(deger("girenmiktar + cikanmiktar * 10 + firemiktar * 100", "tabloadi='FR'").toDouble(), 220);
    EXPECT_EQ(deger("istasyonkod", "tabloadi='UMG'").toString(), QStringLiteral("URETIM"));
    EXPECT_DOUBLE_EQ(deger("girenmiktar", "tabloadi='UMG'").toDouble(), 8);
    EXPECT_DOUBLE_EQ(deger("kur1", "tabloadi='UMG'").toDouble(), 33);
    EXPECT_EQ(deger("cinskod", "tabloadi='IST'").toString(), QStringLiteral("TRIKO"));

    // a line taking from a movement at its own station is a transfer
    exec("insert into tek_hr_basistasyonhareket (hareketno, tarih, istasyonno, fasoncukod, silindi) values (71, :t, "
         "'DIKIM', 'F2', 0)", {{"t", gun}});
    // Movement 70 stood at DIKIM too, so this line becomes ISTN. Movement 70 itself draws on an
    // order and stays IST.
    exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, miktar, bmiktar, birimfiyat, parabirimi, "
         "okaynakhareketno) values (71, 1, 'M-KIR-S', 3, 0, 1, 'TL', 'I-00000070-0001')");
    EXPECT_EQ(deger("tabloadi", "hareketno=71 and tabloadi starting with 'IST'").toString(), QStringLiteral("ISTN"));

    // a rate is never made up: without the day's USD rate the TL amount is empty
    exec("insert into tek_hr_basistasyonhareket (hareketno, tarih, istasyonno, silindi) values (72, :t, 'UTU', 0)",
         {{"t", gun}});
    exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, miktar, bmiktar, birimfiyat, parabirimi) "
         "values (72, 1, 'M-KIR-S', 10, 10, 2, 'USD')");
    EXPECT_TRUE(deger("cikantutarytl", "hareketno=72 and tabloadi='IST'").isNull());
    exec("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, 'USD', 33, 33.25)", {{"t", gun}});
    // 10 * 2 * 33.25 = 665, again with the selling rate.
    EXPECT_DOUBLE_EQ(deger("cikantutarytl", "hareketno=72 and tabloadi='IST'").toDouble(), 665);

    // a deleted document drops exactly its rows
    const int once = satir("1=1");
    exec("update tek_hr_basfirehareket set silindi=1 where hareketno=3");
    EXPECT_EQ(satir("1=1"), once - 1);
    exec("update tek_hr_basuretimemri set silindi=1 where uretimemrino=5");
    EXPECT_EQ(satir("1=1"), once - 3);
}

} // namespace
