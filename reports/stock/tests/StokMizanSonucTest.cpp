// The result build of the stock trial balance: the periods and their labels, the records'
// ratios, averages and signs, the group sums over all periods with their zero suppression,
// keys that differ in letter case, the sort, titles and pictures, movements without a rate,
// the chart's statements, and a run that is cancelled or has no statement.
#include "core/ResimServisi.h"
#include "platform/MemTable.h"
#include "reports/stock/StokMizanSonuc.h"
#include "reports/stock/tests/StokMizanOrtami.h"
#include "shell/MenuServicePrefs.h"

#include <QTemporaryDir>

using namespace talvo;

namespace {

// The group captions hold Turkish letters, such as the ç and ş of "Hiçbirşey". Read as UTF-8 they
// stay whole; through QLatin1String, which serves for the ASCII field names below, each such
// letter would become two characters and the caption would match no level.
QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// Fills the run by hand, so a test controls its dates, period length and tag without going through
// a user's selection. The condition 1=1 lets all movements pass. The range splits into two
// periods, 01.01.2000 to 18.02.2082 and the rest, so the movements of 2026 fall into the first.
// The tag is 1 for a print run, 2 for a chart and 4 for XML. The day in bugun is fixed, so that no
// result hangs on the clock.
StokMizanCalistirma calistirma(const char* g1, const char* g2 = "Hiçbirşey", const char* g3 = "Hiçbirşey", int tag = 1)
{
    StokMizanCalistirma c;
    c.myFilter = QStringLiteral(" and ( (1=1) ) ");
    c.grup1 = u8(g1);
    c.grup2 = u8(g2);
    c.grup3 = u8(g3);
    c.ilkGun = QDate(2000, 1, 1);
    c.sonGun = QDate(2099, 1, 1);
    c.periyotGun = 30000;
    c.bugun = QDate(2026, 12, 18);
    c.tag = tag;
    return c;
}

class StokMizanSonucTest : public talvo::testing::StokMizanOrtami {
protected:
    // Builds a new service for the call, so the reader that a test sets on its own service does
    // not reach the runs made here. The records go into mt, where alan, satir and deger read the
    // latest run.
    StokMizanSonucu calistir(const StokMizanCalistirma& c, const StokMizanSecenekleri& s = {})
    {
        return StokMizanSonucService(dm).olustur(c, s, mt);
    }
    // "GrupNo1 field" for every record, in the table's order
    QStringList alan(const char* ad) const
    {
        QStringList l;
        for (int r = 0; r < mt.rowCount(); ++r)
            l << mt.value(r, QStringLiteral("GrupNo1")).toString() + u' ' + mt.value(r, QLatin1String(ad)).toString();
        return l;
    }
    // Finds the first record with this first key and period number. The comparison keeps letter
    // case, so "ab1" and "AB1" are two groups. Where a group has several records in one period, by
    // a second level for example, only the first is found. Gives -1 if there is none.
    int satir(const QString& g1, int periyot = 1) const
    {
        for (int r = 0; r < mt.rowCount(); ++r)
            if (mt.value(r, QStringLiteral("GrupNo1")).toString() == g1 && mt.value(r, QStringLiteral("PeriyotSiraNo")).toInt() == periyot)
                return r;
        return -1;
    }
    // A method that returns a value cannot use ASSERT, which returns without one. So a group that
    // is not there is reported by EXPECT_GE, and -999, a value no test here expects, is returned
    // instead of reading row -1.
    double deger(const QString& g1, const char* ad, int periyot = 1) const
    {
        const int r = satir(g1, periyot);
        EXPECT_GE(r, 0) << g1.toStdString();
        return r < 0 ? -999 : mt.value(r, QLatin1String(ad)).toDouble();
    }
    // Shared by the helpers and overwritten by the next run, so values must be checked before
    // calistir is called again. GoogleTest builds a new fixture for each test, so nothing passes
    // from one test to another.
    MemTable mt;
};

} // namespace

TEST(StokMizanDonemTest, PeriodsTheirLabelsAndConditions)
{
    struct Durum {
        QDate ilk, son;
        // A length of 30 follows the calendar months: from 15.01.2020 the periods end on 31.01.,
        // 29.02. and then at the end date. The lengths 10 and 30000 count days with both ends
        // included, so 30000 days from 01.01.2000 end on 18.02.2082, which is 29999 days later.
        int gun;
        QStringList etiketler;
        // The last day in the last period's condition, which may lie after the end date. In the
        // second case the third period starts on 21.03. and its ten days reach 30.03., while its
        // label stops at the end date, 25.03.
        QDate sonKosul;
    } const durumlar[] = {
        {QDate(2023, 11, 10), QDate(2024, 1, 5), 30,
         {QStringLiteral("01 - 10.11.2023 - 30.11.2023"), QStringLiteral("02 - 01.12.2023 - 31.12.2023"),
          QStringLiteral("03 - 01.01.2024 - 05.01.2024")},
         QDate(2024, 1, 31)},
        {QDate(2024, 3, 1), QDate(2024, 3, 25), 10,
         {QStringLiteral("01 - 01.03.2024 - 10.03.2024"), QStringLiteral("02 - 11.03.2024 - 20.03.2024"),
          QStringLiteral("03 - 21.03.2024 - 25.03.2024")},
         QDate(2024, 3, 30)},
        {QDate(2020, 1, 15), QDate(2020, 3, 10), 30,
         {QStringLiteral("01 - 15.01.2020 - 31.01.2020"), QStringLiteral("02 - 01.02.2020 - 29.02.2020"),
          QStringLiteral("03 - 01.03.2020 - 10.03.2020")},
         QDate(2020, 3, 31)},
        // no date and no period: the second period normally finds nothing
        {QDate(2000, 1, 1), QDate(2099, 1, 1), 30000,
         {QStringLiteral("01 - 01.01.2000 - 18.02.2082"), QStringLiteral("02 - 19.02.2082 - 01.01.2099")},
         QDate(2082, 2, 19).addDays(29999)},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.etiketler.first().toStdString());
        const QList<MizanDonemi> l = mizanDonemleri(d.ilk, d.son, d.gun);
        QStringList etiketler;
        for (const MizanDonemi& p : l)
            etiketler << p.PeriyotString();
        EXPECT_EQ(etiketler, d.etiketler);
        EXPECT_EQ(l.last().kosulSonu, d.sonKosul) << "the last condition runs its full length";
    }
    const QList<MizanDonemi> l = mizanDonemleri(QDate(2024, 3, 1), QDate(2024, 3, 25), 10);
    // The condition is built from kosulSonu and not from the day the label shows, hence 30.03.
    // here beside 25.03. in the label.
    EXPECT_EQ(l.at(2).PeriyotFilter(), QStringLiteral(" and (D.Tarih Between '21.03.2024' And '30.03.2024')"));
    // from period 100 on the label keeps the first two digits
    const QList<MizanDonemi> gunluk = mizanDonemleri(QDate(2024, 1, 1), QDate(2024, 4, 30), 1);
    // Daily periods over January to April 2024 make 31 + 29 + 31 + 30 = 121. The assertion stops
    // the test before at(99) could read past the end of a shorter list.
    ASSERT_GE(gunluk.size(), 100);
    // The number itself is not cut, only its text in the label. Day 100 of 2024 is 09.04., as the
    // first three months hold 91 days. Periods 10 and 100 both begin with "10", so the digits
    // alone do not identify a period; no does.
    EXPECT_EQ(gunluk.at(99).no, 100);
    EXPECT_EQ(gunluk.at(99).PeriyotString(), QStringLiteral("10 - 09.04.2024 - 09.04.2024"));
    EXPECT_EQ(gunluk.at(8).PeriyotString().left(2), QStringLiteral("09"));
    // An end date before the start gives an empty list and no error. So does a length of 0 on the
    // next line, which could not move from one period to the next.
    EXPECT_TRUE(mizanDonemleri(QDate(2024, 3, 2), QDate(2024, 3, 1), 10).isEmpty());
    EXPECT_TRUE(mizanDonemleri(QDate(2024, 3, 1), QDate(2024, 3, 9), 0).isEmpty());
}

TEST(StokMizanDonemTest, ExitRatios)
{
    // The exits are divided by the group's own entries where there are any: 5 of 20 is 25,
    // although the total of 40 would give 12.5. Without entries the total takes their place, so 3
    // of 12 is 25. Where both are 0 the ratio is 0 instead of a division by zero.
    struct Durum {
        double giren, cikan, toplam, oran;
    } const durumlar[] = {{10, 4, 0, 40}, {7, 7, 0, 100}, {0, 3, 12, 25}, {5, 0, 12, 0}, {0, 3, 0, 0}, {20, 5, 40, 25}};
    for (const Durum& d : durumlar)
        EXPECT_DOUBLE_EQ(StokMizanSonucService::cikisOrani(d.giren, d.cikan, d.toplam), d.oran) << d.giren << "/" << d.cikan;
}

// One period, by stock code: S1 in 20 out 5, S2 out 6, S3 in 10, S4 out 3, S5 in 30 out 26;
// the period's exits are 40.
TEST_F(StokMizanSonucTest, RatiosAveragesAndSignsOfTheDetails)
{
    kart("S4", "M2", "DENIM", "Adet", "SIYAH");
    kart("S5", "M2", "DENIM", "Adet", "SIYAH");
    // A line is the stock code, the quantity and then the price, so S1 enters 20 at 2 and its
    // average entry price below is 2. S3 and S5 carry no price.
    giris(1, "W1", QDate(2026, 3, 1), {{"S1", 20, 2}, {"S3", 10}, {"S5", 30}});
    sevk(2, "W1", QDate(2026, 3, 5), "M0001", {{"S1", 5}, {"S2", 6}, {"S4", 3}, {"S5", 26}});
    const StokMizanSonucu s = calistir(calistirma("Stok Kod"));
    ASSERT_EQ(s.durum, StokMizanSonucu::Durum::Tamam);
    EXPECT_DOUBLE_EQ(s.ToplamCikanMiktar, 0) << "the second period finds nothing";
    EXPECT_EQ(mt.rowCount(), 5);
    // S1 has entries, so its 5 exits divide by its own 20. S2 on the next line has none and takes
    // the period's exits, 5 + 6 + 3 + 26 = 40, so its 6 make 15.
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("S1"), "DetOran"), 25);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("S2"), "DetOran"), 15) << "no entry: the period's exits";
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("S3"), "DetOran"), 0);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("S1"), "DetGirenBF"), 2);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("S1"), "GrupGirenBF1"), 2);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("S1"), "KGrupOran1"), 25);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("S4"), "DetSonucMiktar"), -3) << "a print run keeps the sign";
    // an XML run (and a chart run) takes the detail's absolute value; the group sums keep theirs
    calistir(calistirma("Stok Kod", "Hiçbirşey", "Hiçbirşey", 4));
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("S4"), "DetSonucMiktar"), 3);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("S4"), "GrupSonucMiktar1"), -3);
    // With no second level chosen, the second group's sums repeat the first's, sign included.
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("S4"), "GrupSonucMiktar2"), -3);
    // an amount over no quantity averages 0, never a division (no movement gives one)
    StokMizanSonucService servis(dm);
    // The reader stands in for the database read: it ignores the statement's text, leaves the int
    // behind the reference as it is, and gives a row with an entry amount of 80 but no entry
    // quantity.
    servis.setOkuyucu([](const QString&, int&) {
        MizanSatiri r;
        r.g1 = r.g2 = r.det = QStringLiteral("X");
        r.girenTutar = 80;
        r.cikan = 2;
        r.cikanTutar = 30;
        r.sonuc = -2;
        return std::vector<MizanSatiri>{r};
    });
    servis.olustur(calistirma("Stok Kod"), {}, mt);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("X"), "DetGirenBF"), 0);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("X"), "GrupGirenBF1"), 0);
    // 30 over the 2 that went out. The net price on the next line is (80 - 30) / -2 = -25, so a
    // negative quantity turns the sign of the price.
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("X"), "DetCikanBF"), 15);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("X"), "DetSonucBF"), -25) << "the net amount over the net quantity";
    calistir(calistirma("Stok Kod", "Hiçbirşey", "Hiçbirşey", 4));
    // Periods are not asked for in this run, and still each record carries the first period's
    // start at midnight and the number 1. The helper satir relies on this with its default period.
    const QDateTime ilk(QDate(2000, 1, 1), QTime(0, 0));
    for (int r = 0; r < mt.rowCount(); ++r) {
        EXPECT_EQ(mt.value(r, QStringLiteral("PeriyotTarih")).toDateTime(), ilk);
        EXPECT_EQ(mt.value(r, QStringLiteral("PeriyotSiraNo")).toInt(), 1);
    }
}

// Model M1 nets +5 in January and -5 in February; M2 takes 2 in January and gives 1 in
// February. By model and month.
TEST_F(StokMizanSonucTest, PeriodsCarryTheirGroupsSumsOverAllPeriodsAndSuppressThem)
{
    giris(1, "W1", QDate(2026, 1, 10), {{"S1", 5}, {"S3", 2}});
    sevk(2, "W1", QDate(2026, 2, 10), "M0001", {{"S1", 5}, {"S3", 1}});
    StokMizanCalistirma c = calistirma("Model Kod");
    // With 30 the range splits by calendar month, so January and February become periods 1 and 2.
    c.periyotGun = 30;
    c.ilkGun = QDate(2026, 1, 1);
    c.sonGun = QDate(2026, 2, 28);
    StokMizanSecenekleri s;
    // Gives a record for each group and period. Sorted by Kod/No, a group's periods stay together
    // in date order, as the list below shows.
    s.periyot = true;
    s.siralama = QStringLiteral("Kod/No");
    calistir(c, s);
    EXPECT_EQ(alan("PeriyotString"),
              (QStringList{QStringLiteral("M1 01 - 01.01.2026 - 31.01.2026"), QStringLiteral("M1 02 - 01.02.2026 - 28.02.2026"),
                           QStringLiteral("M2 01 - 01.01.2026 - 31.01.2026"), QStringLiteral("M2 02 - 01.02.2026 - 28.02.2026")}));
    // QVariant writes a date and time in ISO form with milliseconds, so the expected text needs
    // the ".000".
    EXPECT_EQ(alan("PeriyotTarih").at(1), QStringLiteral("M1 2026-02-01T00:00:00.000"));
    // each record carries its group's sums over both months, the detail its own month
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("M1"), "GrupSonucMiktar1", 1), 0);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("M1"), "DetSonucMiktar", 1), 5);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("M2"), "GrupGirenMiktar1", 1), 2);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("M2"), "GrupCikanMiktar1", 1), 1);
    // The group's ratio uses the sums over both months, 1 out of 2, so February's record shows 50
    // although nothing came in that month.
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("M2"), "KGrupOran1", 2), 50);
    // M2 has no entry in February, so the divisor is the month's exits: 5 of M1 and 1 of M2 make
    // 6.
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("M2"), "DetOran", 2), 100 * 1.0 / 6) << "the detail divides by its own period's exits";

    // Index 0 is the first level. M1 nets 5 - 5 = 0 over both months, so both its records go,
    // although their details are 5 and -5. M2 nets 2 - 1 = 1 and stays.
    s.sifirlariYazdirma[0] = true;
    calistir(c, s);
    EXPECT_EQ(alan("PeriyotSiraNo"), (QStringList{QStringLiteral("M2 1"), QStringLiteral("M2 2")}));
    // without periods the one record of M1 nets 0 and goes during the fill
    s.periyot = false;
    calistir(calistirma("Model Kod"), s);
    EXPECT_EQ(alan("DetSonucMiktar"), QStringList{QStringLiteral("M2 1")});
    // the detail's own zero: with periods a record whose detail nets 0 goes, the group stays
    s = {};
    s.periyot = true;
    s.siralama = QStringLiteral("Kod/No");
    s.sifirlariYazdirma[2] = true;
    // With S3's exit raised to 2, M2 nets 0 over both months as M1 does. The months alone give 5,
    // -5, 2 and -2, and only the detail's switch is set, so all four records stay.
    exec(QStringLiteral("update sss_hr_detsevk set miktar = 2 where stokkod = 'S3'"));
    calistir(c, s);
    EXPECT_EQ(alan("PeriyotSiraNo"), (QStringList{QStringLiteral("M1 1"), QStringLiteral("M1 2"), QStringLiteral("M2 1"),
                                                  QStringLiteral("M2 2")}));
}

TEST_F(StokMizanSonucTest, CodesThatDifferInLetterCaseKeepTheirOwnSumsAndTheSortFollowsTheBox)
{
    // Two cards whose models differ only in letter case. Were the keys folded, both would show the
    // sum 9 instead of 7 and 2.
    kart("K1", "ab1", "TRIKO", "Adet", "MAVI");
    kart("K2", "AB1", "TRIKO", "Adet", "MAVI");
    giris(1, "W1", QDate(2026, 3, 1), {{"K1", 7}, {"K2", 2}, {"S1", 4}});
    sevk(2, "W1", QDate(2026, 3, 2), "M0001", {{"S1", 9}});
    StokMizanSecenekleri s;
    // "Miktar" sorts by the signed net, so M1 with 4 - 9 = -5 comes first. "Giren Miktar" below
    // sorts by the entries, where M1 has 4 and moves between 2 and 7.
    s.siralama = QStringLiteral("Miktar");
    calistir(calistirma("Model Kod"), s);
    EXPECT_EQ(alan("GrupSonucMiktar1"), (QStringList{QStringLiteral("M1 -5"), QStringLiteral("AB1 2"), QStringLiteral("ab1 7")}));
    s.siralama = QStringLiteral("Giren Miktar");
    calistir(calistirma("Model Kod"), s);
    EXPECT_EQ(alan("GrupGirenMiktar1"), (QStringList{QStringLiteral("AB1 2"), QStringLiteral("M1 4"), QStringLiteral("ab1 7")}));
    // two levels: the second store's key holds both codes
    calistir(calistirma("Model Kod", "Stok Kod"), s);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("ab1"), "GrupGirenMiktar2"), 7);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("AB1"), "GrupGirenMiktar2"), 2);
}

TEST_F(StokMizanSonucTest, TitlesAndPicturesByTheLevelsChoice)
{
    // The temporary folder serves as picture folder and as program folder. The preference outlives
    // this test, so its old value is kept and put back at the end.
    QTemporaryDir klasor;
    const QString eskiResim = userPrefs().glbResimYolu;
    userPrefs().glbResimYolu = klasor.path();
    dm.ExeYolu = klasor.path() + u'/';
    ekle("sss_kr_modelkart", {{"modelkod", "M1"}, {"unvan", "Kazak"}, {"resim", "m1.jpg"}});
    ekle("sss_kr_modelkart", {{"modelkod", "M2"}, {"unvan", "Pantolon"}, {"resim", "../gizli.jpg"}});
    // Model M9 gets no row in sss_kr_modelkart, which leaves its title empty. Warehouse W9 below
    // is treated differently: its title becomes "Kayıt Yok".
    kart("S9", "M9", "TRIKO", "Adet", "MAVI");
    giris(1, "W1", QDate(2026, 3, 1), {{"S1", 1}, {"S3", 2}, {"S9", 1}});
    giris(2, "W9", QDate(2026, 3, 1), {{"S1", 1}});
    StokMizanSecenekleri s;
    s.siralama = QStringLiteral("Kod/No");
    s.resimli[0] = true;
    calistir(calistirma("Model Kod", "Depo"), s);
    // Must come after ExeYolu is set, since the placeholder's path is built from it. No m1.jpg is
    // written to the folder, yet M1 is expected to show that path: the name on the card decides,
    // not the file.
    const QString bos = ResimServisi::bosResim(dm.ExeYolu);
    EXPECT_EQ(alan("GrupUnvan1"), (QStringList{QStringLiteral("M1 Kazak"), QStringLiteral("M1 Kazak"),
                                               QStringLiteral("M2 Pantolon"), QStringLiteral("M9 ")}));
    EXPECT_EQ(alan("GrupUnvan2"), (QStringList{QStringLiteral("M1 Depo W1"), u8("M1 Kayıt Yok"), QStringLiteral("M2 Depo W1"),
                                               QStringLiteral("M9 Depo W1")}));
    EXPECT_EQ(alan("GrupResim1"), (QStringList{QStringLiteral("M1 ") + klasor.filePath(QStringLiteral("m1.jpg")),
                                               QStringLiteral("M1 ") + klasor.filePath(QStringLiteral("m1.jpg")),
                                               QStringLiteral("M2 ") + bos, QStringLiteral("M9 ") + bos}))
        << "a name with path characters and a model without a picture show the placeholder";
    EXPECT_EQ(alan("GrupResim2").first(), QStringLiteral("M1 ")) << "a warehouse has no picture";
    // Switched off, the field is empty and does not hold the placeholder.
    s.resimli[0] = false;
    calistir(calistirma("Model Kod"), s);
    EXPECT_EQ(alan("GrupResim1").first(), QStringLiteral("M1 "));
    // the keys themselves: the account type and the province
    sevk(3, "W1", QDate(2026, 3, 5), "M0001", {{"S1", 1}});
    // This list and the next one hold a single record, because the receipts bring no account type
    // and no province. Only the shipment to M0001 is left.
    calistir(calistirma("Cari Tipi"), s);
    EXPECT_EQ(alan("GrupUnvan1"), QStringList{QStringLiteral("T1 T1")});
    calistir(calistirma("Model Kod", "IL"), s);
    EXPECT_EQ(alan("GrupUnvan2"), QStringList{u8("M1 İzmir")});
    // The folder is deleted when the test ends, so later tests must not keep its path.
    userPrefs().glbResimYolu = eskiResim;
}

TEST_F(StokMizanSonucTest, AMovementWithoutItsRateAddsNothingAndIsCounted)
{
    // The two last numbers are the document's USD and EUR rates. The price of 10 USD becomes 10 x
    // 30 / 33 EUR, and two pieces make about 18.18. The tolerance of 0.005 allows for rounding to
    // cents.
    giris(1, "W1", QDate(2026, 3, 1), {{"S1", 2, 10, "USD"}}, 30, 33);
    giris(2, "W1", QDate(2026, 3, 2), {{"S3", 1, 10, "USD"}}, 0, 33);   // no USD rate on the document
    StokMizanCalistirma c = calistirma("Stok Kod");
    c.dokumPB = MizanParaBirimi::EUR;
    const StokMizanSonucu s = calistir(c);
    EXPECT_EQ(s.kursuz, 1);
    EXPECT_NEAR(deger(QStringLiteral("S1"), "DetGirenTutar"), 2 * 10 * 30 / 33.0, 0.005);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("S3"), "DetGirenTutar"), 0);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("S3"), "DetGirenMiktar"), 1) << "its quantity still counts";
}

TEST_F(StokMizanSonucTest, ChartStatementsOfTheTenFirstLevels)
{
    giris(1, "W1", QDate(2026, 3, 1), {{"S1", 5}, {"S3", 2}});
    sevk(2, "W1", QDate(2026, 3, 5), "M0001", {{"S1", 1}});
    sevk(3, "W2", QDate(2026, 3, 6), "M0002", {{"S3", 4}});
    struct Durum {
        const char* grup1;
        // The order is that of the signed nets, while the values are shown without sign. By Cari
        // No the nets are -4, -1 and 7, so the list reads 4, 1, 7.
        QStringList kayitlar;   // GrupNo1/GrupNo2/DetNo DetSonucMiktar, in the statement's order
    } const durumlar[] = {
        {"Cari Tipi", {QStringLiteral("T2/T2/T2 4"), QStringLiteral("T1/T1/T1 1")}},
        {"Cari No", {QStringLiteral("M0002/M0002/M0002 4"), QStringLiteral("M0001/M0001/M0001 1"), QStringLiteral("S0009/S0009/S0009 7")}},
        {"Depo", {QStringLiteral("W2/W2/W2 4"), QStringLiteral("W1/W1/W1 6")}},
        {"Model Kod", {QStringLiteral("M2/M2/M2 2"), QStringLiteral("M1/M1/M1 4")}},
        {"Cins", {QStringLiteral("DENIM/BOS/BOS 2"), QStringLiteral("TRIKO/BOS/BOS 4")}},
        {"Ulke", {u8("Türkiye/Türkiye/Türkiye 5"), QStringLiteral("// 7")}},
        {"MT", {u8("Deniz Aksoy/Deniz Aksoy/Deniz Aksoy 5"), QStringLiteral("// 7")}},
        {"Bolge", {QStringLiteral("Ege/Ege/Ege 5"), QStringLiteral("// 7")}},
        {"IL", {QStringLiteral("Ankara/Ankara/Ankara 4"), u8("İzmir/İzmir/İzmir 1")}},
        {"Renk", {QStringLiteral("SIYAH/SIYAH/SIYAH 2"), QStringLiteral("KIRMIZI/KIRMIZI/KIRMIZI 4")}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.grup1);
        StokMizanSecenekleri s;
        // The second and third level are passed but have no effect on a chart: GrupNo2 and DetNo
        // repeat the first key, or hold BOS for Cins. The receipt has no country, representative
        // or region and shows there under an empty key with 7, while by IL it does not appear.
        const StokMizanSonucu r = calistir(calistirma(d.grup1, "Depo", "Stok Kod", 2), s);
        ASSERT_EQ(r.durum, StokMizanSonucu::Durum::Tamam);
        QStringList l;
        for (int i = 0; i < mt.rowCount(); ++i)
            l << QStringLiteral("%1/%2/%3 %4")
                     .arg(mt.value(i, QStringLiteral("GrupNo1")).toString(), mt.value(i, QStringLiteral("GrupNo2")).toString(),
                          mt.value(i, QStringLiteral("DetNo")).toString())
                     .arg(mt.value(i, QStringLiteral("DetSonucMiktar")).toDouble());
        EXPECT_EQ(l, d.kayitlar);
    }
    // a first level outside the ten has no chart
    EXPECT_EQ(calistir(calistirma("Stok Kod", "Hiçbirşey", "Hiçbirşey", 2)).durum, StokMizanSonucu::Durum::SorguYok);
    // The table still held the two records of the colour chart, so a run without a statement also
    // clears what an earlier one left.
    EXPECT_EQ(mt.rowCount(), 0);
}

TEST_F(StokMizanSonucTest, ACancelledRunLeavesNothingAndChoicesWithoutAStatementStop)
{
    giris(1, "W1", QDate(2026, 1, 10), {{"S1", 5}});
    giris(2, "W1", QDate(2026, 2, 10), {{"S1", 5}});
    StokMizanCalistirma c = calistirma("Model Kod");
    c.periyotGun = 30;
    c.ilkGun = QDate(2026, 1, 1);
    c.sonGun = QDate(2026, 3, 31);
    QList<std::pair<int, int>> adimlar;
    // Called with the period's index and the number of periods; false stops the run. January and
    // February are let through and both have a receipt, yet nothing of them may stay in the table
    // after the stop at index 2.
    const auto devam = [&](int i, int n) {
        adimlar << std::pair{i, n};
        return i < 2;
    };
    const StokMizanSonucu r = StokMizanSonucService(dm).olustur(c, {}, mt, devam);
    EXPECT_EQ(r.durum, StokMizanSonucu::Durum::Iptal);
    EXPECT_EQ(mt.rowCount(), 0);
    // The index starts at 0, and there is no further call once the answer was false.
    EXPECT_EQ(adimlar, (QList<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));
    EXPECT_EQ(calistir(calistirma("Magaza", "Depo")).durum, StokMizanSonucu::Durum::SorguYok);
    EXPECT_EQ(mt.rowCount(), 0);
}
