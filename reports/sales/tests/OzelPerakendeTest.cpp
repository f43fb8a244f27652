// The retail listing and the retail profitability: the price a payment type applies, returns
// negated, footers per currency; cash, deposits, cards and codes sold; the warehouse and
// cash-desk rights; the cost rules, a declined rate, the entries counted once, the VAT and
// expense totals, and a failed or refused run.
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "reports/sales/OzelPerakende.h"
#include "reports/sales/OzelPerakendeKarlilik.h"
#include "reports/sales/tests/KarlilikFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace talvo;
using namespace talvo::testing;

namespace {

// One document line. `liste` is the list price, `bcode` the price for payment type 0 or none, and
// `bcode2` the price for type 1. The currency comes last so that a braced line may leave it out
// and be in TL.
struct Kalem {
    const char* stok;
    double miktar, liste, bcode, bcode2;
    const char* pb = "TL";
};

// A retail header's payments: cash on an account, up to two cards on their devices.
struct Odeme {
    // The header holds only operation numbers and device numbers for the cards. The card amounts
    // are in the instalment rows that `kartTaksiti` adds under the same operation number, so a
    // test needs both to get a card total.
    QString kasa;
    double nakit = 0;
    const char* islem1 = "";
    const char* pos1 = "";
    const char* islem2 = "";
    const char* pos2 = "";
};

// The helpers write rows straight into the tables, and each test then runs a service or a screen
// over them. The four result tables are members, so a test can list, change a row and list again,
// comparing the same tables after each run.
class OzelPerakendeTest : public KarlilikFixture {
protected:
    // A document of kind "PR", "PD" or "PI" with its lines.
    void perakende(const char* tur, qint64 no, const char* depo, const QDate& t, const QVariant& odemeTuru,
                   const QList<Kalem>& kalemler, const Odeme& o = {}, int silindi = 0)
    {
        // The kind selects the table pair by suffix: none for "PR", "degisim" for "PD". Whatever
        // else is passed goes to the "iade" tables.
        const QString ek = QLatin1String(tur) == QLatin1String("PR")   ? QString()
                           : QLatin1String(tur) == QLatin1String("PD") ? QStringLiteral("degisim")
                                                                      : QStringLiteral("iade");
        // Salesperson P1 and cashier K1 are fixed, so a test that checks their names has to insert
        // those cards itself. Quantities and cash are stored positive for returns too; the minus
        // sign in the expected rows comes from the listing.
        dm->DbWrite.exec(QStringLiteral("insert into sss_hr_basperakende%1 (hareketno, tarih, depokod, silindi, odemeturu, "
                                        "plasiyerid, kasiyerid, nakit_kasano, nakit_tutar, kk_islemno, pos_no, "
                                        "kk_islemno2, pos_no2) values (:n, :t, :d, :s, :o, 'P1', 'K1', :k, :nt, :i1, :p1, "
                                        ":i2, :p2)")
                             .arg(ek),
                         {{QStringLiteral("n"), no},
                          {QStringLiteral("t"), t},
                          {QStringLiteral("d"), QLatin1String(depo)},
                          {QStringLiteral("s"), silindi},
                          {QStringLiteral("o"), odemeTuru},
                          {QStringLiteral("k"), o.kasa},
                          {QStringLiteral("nt"), o.nakit},
                          {QStringLiteral("i1"), QLatin1String(o.islem1)},
                          {QStringLiteral("p1"), QLatin1String(o.pos1)},
                          {QStringLiteral("i2"), QLatin1String(o.islem2)},
                          {QStringLiteral("p2"), QLatin1String(o.pos2)}});
        // Line numbers restart at 1 in each document, in the order of the braces, so two lines
        // with the same code stay two separate rows in the table.
        int sira = 0;
        for (const Kalem& k : kalemler)
            dm->DbWrite.exec(QStringLiteral("insert into sss_hr_detperakende%1 (hareketno, sirano, stokkod, miktar, "
                                            "listefiyat, bcode, bcode2, parabirimi) values (:n, :s, :k, :m, :l, :b, :b2, "
                                            ":pb)")
                                 .arg(ek),
                             {{QStringLiteral("n"), no},
                              {QStringLiteral("s"), ++sira},
                              {QStringLiteral("k"), QLatin1String(k.stok)},
                              {QStringLiteral("m"), k.miktar},
                              {QStringLiteral("l"), k.liste},
                              {QStringLiteral("b"), k.bcode},
                              {QStringLiteral("b2"), k.bcode2},
                              {QStringLiteral("pb"), QLatin1String(k.pb)}});
    }
    // The instalment number counts the whole table, not the operation: two calls for KK1 and one
    // for KK2 give 1, 2 and 3. This keeps the numbers distinct without the caller passing one.
    void kartTaksiti(const char* islem, double tutar)
    {
        exec("insert into om_hr_detkkodemeperakende (islemno, taksitno, tutar) values (:i, (select count(*) + 1 from "
             "om_hr_detkkodemeperakende), :t)",
             {{"i", islem}, {"t", tutar}});
    }
    // A header dated today with a single amount line. The deleted mark sits on the header alone,
    // so a deposit marked deleted still has its amount row.
    void kaparo(qint64 no, const QString& kasa, double tutar, int silindi = 0)
    {
        exec("insert into om_hr_baskasatahsil (hareketno, kasano, tarih, ht, silindi) values (:n, :k, :t, 2, :s)",
             {{"n", no}, {"k", kasa}, {"t", bugun}, {"s", silindi}});
        exec("insert into om_hr_detkasatahsil (hareketno, tutar) values (:n, :t)", {{"n", no}, {"t", tutar}});
    }
    // The restricted user AYSE: MG2 granted, MG5 named but not granted, the first cash desk.
    void ayse()
    {
        // The rights rows are written before `FillKartYetkiList` is called for the user. The
        // change stays in `dm` for the rest of the test, so anything to be checked without
        // restrictions must run before this call.
        kullanici("AYSE");
        depoHakki("AYSE", "MG2", 1);
        depoHakki("AYSE", "MG5", 0);
        exec("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('KASA', :k, 'AYSE', 1)", {{"k", kKasa1}});
        dm->glbKullaniciAdi = QStringLiteral("AYSE");
        dm->DepoRoot = 0;
        dm->KasaRoot = 0;
        dm->FillKartYetkiList(dm->glbKullaniciAdi);
    }
    void listele(const QDate& ilk, const QDate& son)
    {
        // The braces give the targets in a fixed order: sale lines, cash, cards, codes sold. A run
        // replaces their content instead of adding to it, which is why repeated calls in one test
        // still find the same row count.
        OzelPerakendeService(*dm).listele(ilk, son, {ana, nakit, kk, modeller});
    }
    // One string per row, in the order of the table, so comparing whole lists checks the sort
    // order as well as the values. In these strings an empty cell reads "-" and a number has two
    // decimals, which keeps empty apart from 0.00.
    static QStringList satirlar(const MemTable& mt, const QStringList& alanlar)
    {
        QStringList l;
        for (int r = 0; r < mt.rowCount(); ++r)
            l << satir(mt, r, alanlar);
        return l;
    }
    // Calls with the same `no` share one voucher header, because the header is updated when it
    // exists; the last `drm` given therefore holds for the whole voucher. The same amount goes
    // into the currency and the TL columns.
    void fisSatiri(qint64 no, const char* drm, const char* hesap, double borcTl, double alacakTl)
    {
        exec("update or insert into om_hr_basfis (hareketno, tarih, drm) values (:n, :t, :d) matching (hareketno)",
             {{"n", no}, {"t", bugun}, {"d", drm}});
        exec("insert into om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, borctutartl, alacaktutartl, "
             "parabirimi) values (:n, (select count(*) + 1 from om_hr_detfis), :h, :b, :a, :b, :a, 'TL')",
             {{"n", no}, {"h", hesap}, {"b", borcTl}, {"a", alacakTl}});
    }
    // `secenek` picks the cost rule: 0 the cost on the stock card, 1 the price list `liste`, 2 the
    // card's purchase price. The list number matters to rule 1 only.
    PerakendeKarlilikAyari karlilik(int secenek = 0, int liste = 0) const
    {
        PerakendeKarlilikAyari a;
        a.ilk = gun;
        a.son = bugun;
        a.secenek = secenek;
        a.listeNo = liste;
        return a;
    }

    MemTable ana, nakit, kk, modeller;
};

// For 3 pieces at list 50 and cash 40: `Tutar` is 3 x 40 = 120, `GenelTutar` 3 x 50 = 150,
// `IskontoTutar` the 30 between them, and `ToplamTutar` 120 again.
const QStringList kTutarlar{"Tip", "Miktar", "BirimFiyat", "Tutar", "GenelTutar", "IskontoTutar", "ToplamTutar"};

TEST_F(OzelPerakendeTest, TheListingPricesALineByItsPaymentTypeAndNegatesReturns)
{
    model("M", 10);
    stok("S-1", "M", "A");
    exec("insert into om_kr_plasiyer (id, unvan) values ('P1', 'ALİ')");
    exec("insert into om_kr_kasiyer (id, unvan) values ('K1', 'AYŞE')");
    perakende("PR", 1, "MG2", bugun, 0, {{"S-1", 3, 50, 40, 45}});
    perakende("PI", 2, "MG2", bugun, 0, {{"S-1", 1, 50, 40, 45}});
    perakende("PR", 3, "MG2", bugun, 0, {{"S-1", 9, 50, 40, 45}}, {}, 1);   // deleted
    listele(bugun, bugun);
    ASSERT_EQ(ana.rowCount(), 2);
    EXPECT_EQ(satirlar(ana, kTutarlar), (QStringList{"PR 3.00 40.00 120.00 150.00 30.00 120.00",
                                                     "PI -1.00 40.00 -40.00 -50.00 -10.00 -40.00"}));
    EXPECT_EQ(satir(ana, 0, {"Unvan", "ModelKod", "Ok1", "PlasiyerUnvan", "KasiyerUnvan"}),
              QStringLiteral("STOK S-1 M A ALİ AYŞE"));

    // the payment types: 0 or empty the cash price, 1 the instalment price, any other nothing
    const struct {
        // A QVariant, so that a typed null can be bound as well: the second case writes SQL NULL
        // to the column, which must price like 0.
        QVariant tur;
        const char* satis;
    } turler[] = {
        {0, "PR 3.00 40.00 120.00 150.00 30.00 120.00"},
        {QVariant(QMetaType(QMetaType::Int)), "PR 3.00 40.00 120.00 150.00 30.00 120.00"},
        {1, "PR 3.00 45.00 135.00 150.00 15.00 135.00"},
        {2, "PR 3.00 - - - - -"},
    };
    for (const auto& t : turler) {
        // Only document 1 changes its payment type. The return stays at type 0 and keeps the row
        // count at 2.
        exec("update sss_hr_basperakende set odemeturu = :o where hareketno = 1", {{"o", t.tur}});
        listele(bugun, bugun);
        ASSERT_EQ(ana.rowCount(), 2);
        EXPECT_EQ(satir(ana, 0, kTutarlar), QLatin1String(t.satis)) << t.tur.toString().toStdString();
    }

    // two lines of one document with the same code and prices are one row; an exchange is "PD"
    exec("update sss_hr_basperakende set odemeturu = 0 where hareketno = 1");
    perakende("PD", 4, "MG2", bugun, 0, {{"S-1", 1, 50, 40, 45}, {"S-1", 2, 50, 40, 45}});
    listele(bugun, bugun);
    ASSERT_EQ(ana.rowCount(), 3);
    // Searched for rather than indexed, so the test does not depend on where the exchange is
    // sorted. The quantities 1 and 2 have become 3.
    EXPECT_TRUE(satirlar(ana, kTutarlar).contains(QStringLiteral("PD 3.00 40.00 120.00 150.00 30.00 120.00")));
}

TEST_F(OzelPerakendeTest, TheScreensFootersGiveOneSumPerCurrencyAndDpbOnlyListsAgain)
{
    stok("S-1", "M");
    // The EUR line is a row of its own although code and document are the same, so these two
    // documents give three rows.
    perakende("PR", 1, "MG2", bugun, 0, {{"S-1", 3, 50, 40, 45}, {"S-1", 1, 20, 10, 12, "EUR"}});
    perakende("PI", 2, "MG2", bugun, 0, {{"S-1", 1, 50, 40, 45}});
    TFOzelPerakendeEkrani f;
    f.show();
    ASSERT_EQ(f.AnaSorgu.rowCount(), 3);
    EXPECT_FALSE(f.BtnDuzenle->isVisible());
    const auto alt = [&f](const char* alan) { return f.dbgTV->footerText(f.dbgTV->columnByField(QLatin1String(alan))); };
    // TL is 120 from the sale less 40 returned. The EUR line stays a separate 10 and is not
    // converted.
    EXPECT_EQ(alt("ToplamTutar"), QStringLiteral("10,00 EUR  80,00 TL"));
    EXPECT_EQ(alt("IskontoTutar"), QStringLiteral("10,00 EUR  20,00 TL"));
    // Quantities carry no currency and are added across both: 3 + 1 - 1.
    EXPECT_EQ(alt("Miktar"), QStringLiteral("3,00"));
    // the currency box changes no amount
    f.cb_DokumPB->setCurrentIndex(2);
    // Called directly because setting the index from code opens no popup whose closing could
    // trigger it.
    f.cb_DokumPBPropertiesCloseUp();
    EXPECT_EQ(alt("ToplamTutar"), QStringLiteral("10,00 EUR  80,00 TL"));
    // "SON" counts today in: 0 days is an empty period
    f.donem.rb_gun->click();
    f.BtnYazdirClick();
    EXPECT_EQ(f.AnaSorgu.rowCount(), 0);
    // a date that is none: a message, no run
    DialogScript script;
    f.donem.cb_tarih->click();
    f.donem.EdtTarih1->setText(QStringLiteral("31.02.2025"));
    f.BtnYazdirClick();
    EXPECT_EQ(script.shown().size(), 1);
    f.close();
}

TEST_F(OzelPerakendeTest, CashDepositsCardsAndCodesSoldSumTheSamePeriod)
{
    model("M", 10);
    stok("S-1", "M");
    stok("S-2", "M");
    // The cash rows print the account's title in front of the arrow, so the desk gets a known one
    // here.
    exec("update om_kr_hesapplani set unvan = 'KASA TL' where hesapno = :h", {{"h", kKasa1}});
    exec("insert into om_kr_kkcihaztanim (kartno, unvan) values ('001', 'POS A')");
    exec("insert into om_kr_kkcihaztanim (kartno, unvan) values ('002', 'POS B')");
    // One document pays in three ways, so its cash must appear once and each card under its own
    // device, even with two sale lines.
    perakende("PR", 1, "MG2", bugun, 0, {{"S-1", 1, 50, 40, 45}, {"S-2", 5, 50, 40, 45}},
              {kKasa1, 120, "KK1", "001", "KK2", "002"});
    kartTaksiti("KK1", 30);
    kartTaksiti("KK1", 30);
    kartTaksiti("KK2", 40);
    perakende("PI", 2, "MG2", bugun, 0, {{"S-2", 1, 50, 40, 45}}, {kKasa1, 40});
    kaparo(10, kKasa1, 50);
    kaparo(11, kKasa1, 70, 1);   // deleted
    kaparo(12, kKasa2, 30);      // the other desk

    listele(bugun, bugun);
    const QStringList nakitAlanlari{"KasaNo", "Tutar"};
    EXPECT_EQ(satirlar(nakit, nakitAlanlari),
              (QStringList{"KASA TL--->NAKİT 120.00", "KASA TL--->NAKİT -40.00", "KASA TL--->KAPARO 50.00",
                           "ŞUBE KASA--->KAPARO 30.00"}));
    // The two KK1 instalments of 30 become one row of 60 for the device.
    EXPECT_EQ(satirlar(kk, {"BankaNo", "Tutar", "DepoKod"}), (QStringList{"POS A 60.00 MG2", "POS B 40.00 MG2"}));
    // every code sold above 0, per kind; returns never
    EXPECT_EQ(satirlar(modeller, {"ModelKod", "ModelUnvan", "Miktar"}),
              (QStringList{"M AD M 1.00", "M AD M 5.00"}));

    // a user's deposits stay within his cash desks
    ayse();
    listele(bugun, bugun);
    // Only the deposit of 30 at the second desk drops out. The cash rows stay, since their
    // documents belong to MG2, which AYSE may see.
    EXPECT_EQ(satirlar(nakit, nakitAlanlari),
              (QStringList{"KASA TL--->NAKİT 120.00", "KASA TL--->NAKİT -40.00", "KASA TL--->KAPARO 50.00"}));
}

TEST_F(OzelPerakendeTest, AUserSeesOnlyHisGrantedWarehousesInBothScreens)
{
    model("M", 10);
    stok("S-1", "M");
    exec("insert into om_kr_kkcihaztanim (kartno, unvan) values ('001', 'POS A')");
    // Both documents use the same cash desk and the same card device, so the warehouse is all that
    // can separate them in the cash and card tables.
    perakende("PR", 1, "MG2", bugun, 0, {{"S-1", 2, 50, 40, 45}}, {kKasa1, 80, "KK1", "001"});
    perakende("PR", 2, "MG5", bugun, 0, {{"S-1", 3, 50, 40, 45}}, {kKasa1, 120, "KK2", "001"});
    kartTaksiti("KK1", 80);
    kartTaksiti("KK2", 120);
    ayse();
    listele(bugun, bugun);
    EXPECT_EQ(satirlar(ana, {"DepoKod", "Miktar"}), QStringList{"MG2 2.00"});
    EXPECT_EQ(satirlar(nakit, {"Tutar"}), QStringList{"80.00"});
    EXPECT_EQ(satirlar(kk, {"DepoKod", "Tutar"}), QStringList{"MG2 80.00"});
    EXPECT_EQ(satirlar(modeller, {"Miktar"}), QStringList{"2.00"});
    MemTable mt;
    // Rule 2 needs neither an exchange rate nor a price list, so the warehouse filter is tested by
    // itself.
    OzelPerakendeKarlilikService(*dm).listele(karlilik(2), mt);
    EXPECT_EQ(satirlar(mt, {"DepoKod", "CikanMiktar"}), QStringList{"MG2 2.00"});
}

TEST_F(OzelPerakendeTest, TheCostRulesGiveTheUnitCostAndADeclinedRateLeavesTheCostEmptyAndCounted)
{
    model("M", 0);
    stok("S-1", "M");
    stok("S-9", "M");
    // Gives each rule a different result for S-1: 30 TL plus one EUR at the day's rate makes 74,
    // the list gives 50 + 10 = 60, and the purchase price is 55.
    exec("update sss_kr_stokkart set mal_toptutar_0 = 30, mal_toptutar_2 = 1, alisfiyat1 = 55 where stokkod = 'S-1'");
    exec("insert into sss_pr_basfiyatliste (listeno) values (4)");
    exec("insert into sss_pr_detfiyatliste (listeno, kod, tl1, tl2) values (4, 'S-1', 50, 10)");
    perakende("PR", 1, "MG2", bugun, 0, {{"S-1", 3, 100, 100, 100}});
    const QStringList alanlar{"GirenBirimFiyat", "CikanBirimFiyat", "CikanMaliyet", "KarTutari", "KarOrani"};
    const struct {
        int secenek;
        const char* beklenen;
    } kurallar[] = {
        {0, "74.00 100.00 222.00 78.00 35.14"},
        {1, "60.00 100.00 180.00 120.00 66.67"},
        {2, "55.00 100.00 165.00 135.00 81.82"},
    };
    MemTable mt;
    for (const auto& k : kurallar) {
        const auto s = OzelPerakendeKarlilikService(*dm).listele(karlilik(k.secenek, 4), mt);
        ASSERT_EQ(mt.rowCount(), 1);
        EXPECT_EQ(satir(mt, 0, alanlar), QLatin1String(k.beklenen)) << k.secenek;
        EXPECT_EQ(s.eksik, 0);
        EXPECT_NEAR(s.kar, mt.value(0, QStringLiteral("KarTutari")).toDouble(), 1e-9);
    }

    // a code missing from the list costs 0 and has the markup 0; one sold 0 has no sale price
    perakende("PR", 2, "MG2", bugun, 0, {{"S-9", 2, 100, 80, 80}});
    perakende("PI", 3, "MG2", bugun, 0, {{"S-9", 2, 100, 80, 80}});
    OzelPerakendeKarlilikService(*dm).listele(karlilik(1, 4), mt);
    ASSERT_EQ(mt.rowCount(), 3);
    EXPECT_EQ(satir(mt, 1, QStringList{"StokKod", "TabloAdi"} + alanlar), QStringLiteral("S-9 PR 0.00 80.00 0.00 160.00 0.00"));
    // With no quantity there is nothing to divide the amount by, so the unit price is empty,
    // whereas a cost of 0 above gave a markup of 0.00.
    exec("update sss_hr_detperakendeiade set miktar = 0 where hareketno = 3");
    OzelPerakendeKarlilikService(*dm).listele(karlilik(1, 4), mt);
    EXPECT_EQ(satir(mt, 2, {"TabloAdi", "CikanMiktar", "CikanBirimFiyat", "KarOrani"}), QStringLiteral("PI 0.00 - -"));

    // no EUR rate today, declined: S-1's cost cells are empty and counted, its sale listed
    exec("delete from kurlar where parabirimi = 'EUR'");
    DialogScript script;
    // The answer has to be queued before the run, which asks about the missing rate while it works
    // out the costs.
    script.answer(DlgButton::No);
    const auto s = OzelPerakendeKarlilikService(*dm).listele(karlilik(0), mt);
    // S-9 has no cost in EUR on its card, so it needs no rate and only S-1 is counted as
    // incomplete.
    EXPECT_EQ(s.eksik, 1);
    ASSERT_EQ(mt.rowCount(), 3);
    EXPECT_EQ(satir(mt, 0, {"StokKod", "CikanTutar", "GirenBirimFiyat", "CikanMaliyet", "KarTutari", "KarOrani"}),
              QStringLiteral("S-1 300.00 - - - -"));
    EXPECT_DOUBLE_EQ(s.kar, 160);   // S-9's sale at a card cost of 0 alone
}

TEST_F(OzelPerakendeTest, EntriesCountOnceOnTheFirstRowOfAWarehouseAndCode)
{
    model("M", 0);
    stok("S-1", "M");
    // Dated before the period begins and still counted: entries are limited by the end of the
    // period, not by its start.
    giris(1, "MG2", gun.addDays(-10), "S-1", 10, 5);
    giris(2, "MG2", bugun.addDays(1), "S-1", 7, 5);   // after the period
    perakende("PR", 3, "MG2", bugun, 0, {{"S-1", 3, 100, 100, 100}});
    perakende("PI", 4, "MG2", bugun, 0, {{"S-1", 1, 100, 100, 100}});
    TFOzelPerakendeKarlilikEkrani f;
    f.show();
    ASSERT_EQ(f.AnaSorgu.rowCount(), 2);
    // The sale row carries the 10 entered and leaves 10 - 3 = 7. The return row has 0 entered, so
    // its remainder is 0 - (-1) = 1.
    EXPECT_EQ(satirlar(f.AnaSorgu, {"TabloAdi", "GirenMiktar", "CikanMiktar", "KalanMiktar"}),
              (QStringList{"PR 10.00 3.00 7.00", "PI 0.00 -1.00 1.00"}));
    const auto alt = [&f](const char* alan) { return f.dbgTV->footerText(f.dbgTV->columnByField(QLatin1String(alan))); };
    // Would read 20,00 if both rows carried the entry. The remainder below adds up to the true
    // stock, 10 - 3 + 1 = 8.
    EXPECT_EQ(alt("GirenMiktar"), QStringLiteral("10,00"));
    EXPECT_EQ(alt("KalanMiktar"), QStringLiteral("8,00"));
    EXPECT_FALSE(f.lb_fiyatlistesi->isVisible());
    // Choosing the price list rule is what brings up the list box, hidden until then along with
    // its label.
    f.chb_secenek->setCurrentIndex(1);
    EXPECT_TRUE(f.chb_fiyatlistesi->isVisible());
    f.close();
}

TEST_F(OzelPerakendeTest, TheTotalsSubtractTheVatDifferenceAndExpensesAndARefusedOrFailedRunShowsNothing)
{
    stok("S-1", "M");
    perakende("PR", 1, "MG2", bugun, 0, {{"S-1", 2, 100, 100, 100}});   // profit 200 at a purchase price of 0
    fisSatiri(1, "1", "191.01", 40, 0);
    fisSatiri(1, "1", "191.02", 44, 0);
    fisSatiri(1, "1", "391.01", 0, 90);
    fisSatiri(1, "1", "770.01", 15, 0);
    // A voucher with `drm` 3 stays out of the expenses; otherwise they would be 115 instead of 15.
    fisSatiri(2, "3", "770.02", 100, 0);
    // Inserted as 2, then 1, and before the screen exists, to show that the box fills in sorted
    // order and starts on the lowest list.
    exec("insert into sss_pr_basfiyatliste (listeno) values (2)");
    exec("insert into sss_pr_basfiyatliste (listeno) values (1)");
    TFOzelPerakendeKarlilikEkrani f;
    f.show();
    ASSERT_EQ(f.chb_fiyatlistesi->count(), 2);
    EXPECT_EQ(f.chb_fiyatlistesi->currentText(), QStringLiteral("1"));
    f.chb_secenek->setCurrentIndex(2);
    f.BtnYazdirClick();
    const auto kutular = [&f] {
        return QStringList{f.EdAlisKdv->text(), f.EdSatisKdv->text(), f.EdMasraf->text(), f.EdKalan->text()}.join(u' ');
    };
    // Input VAT is 40 + 44 = 84 and output VAT 90, so 6 is due. The profit of 200 less 6 and less
    // the 15 of expenses leaves 179.
    EXPECT_EQ(kutular(), QStringLiteral("84,00 90,00 15,00 179,00"));

    // without the date box: the message, the box ticked, nothing run
    DialogScript script;
    f.cb_Tarih->setChecked(false);
    f.BtnYazdirClick();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Lütfen Tarih Giriniz!"));
    EXPECT_TRUE(f.cb_Tarih->isChecked());
    // The row is left from the run before: a refused run does not touch the grid.
    EXPECT_EQ(f.AnaSorgu.rowCount(), 1);

    // a failure while the costs are read: its text, an empty grid and empty totals
    exec("drop table sss_pr_detfiyatliste");
    f.chb_secenek->setCurrentIndex(1);
    // Drops the date message, so that the count of 1 below covers the failed run alone.
    script.clearShown();
    f.BtnYazdirClick();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("SSS_PR_DETFIYATLISTE"), Qt::CaseInsensitive))
        << script.lastShown().toStdString();
    EXPECT_EQ(f.AnaSorgu.rowCount(), 0);
    // Four empty boxes joined by a blank give three blanks.
    EXPECT_EQ(kutular(), QStringLiteral("   "));
    f.close();
}

} // namespace
