/*
 * Runs SatisService and SiparisTakip against database rows that each test inserts through the
 * SatisOrtami helpers and raw SQL. Reads are checked first (navigation, invoice links,
 * collections), then deletion with its rollback and refusals, then the order quantities and states
 * that deliveries move. The service is rebuilt for each call, so what one step leaves to the next
 * lives in the database and in the shared data module dm. Writes to order quantities and to the
 * access log have to run inside writeTransaction and throw outside it. One group of tests covers
 * plain calculations and needs no database.
 */
#include "sales/SatisBelgesi.h"
#include "core/tests/DegisiklikNo.h"
#include "core/SiparisTakip.h"
#include "sales/tests/SatisOrtami.h"

using namespace talvo;
using talvo::satistest::SatisOrtami;

namespace {

class SatisServiceTest : public SatisOrtami {
protected:
    // Returns a new service by value each time, so a check cannot pass merely because an earlier
    // call left something in the service object.
    SatisService sv() { return SatisService(*dm); }
};

// gezin takes a direction and the current number: 0 goes to the first, 1 to the previous, 2 to the
// next. With access to D01 only, the list is 10 and 13, because 11 lies in D02 and 12 is deleted.
// Reading is looser than navigating: 12 can still be opened by its number and comes back with
// silindi set.
TEST_F(SatisServiceTest, NavigationStaysWithinTheUsersWarehousesAndSkipsDeleted)
{
    irsaliye(10, "D01");
    irsaliye(11, "D02");
    irsaliye(12, "D01", "TL", 1);
    irsaliye(13, "D01");
    depoYetkisi({QStringLiteral("D01")});
    EXPECT_EQ(sv().numaralar(), (QList<qint64>{10, 13}));
    EXPECT_EQ(sv().gezin(0, -1), 10);
    EXPECT_EQ(sv().gezin(2, 10), 13);
    EXPECT_EQ(sv().gezin(2, 13), 13);   // the last stays
    EXPECT_EQ(sv().gezin(1, 13), 10);
    EXPECT_FALSE(sv().gezin(2, 11));    // not in the list: nothing happens
    EXPECT_FALSE(sv().oku(11));         // outside the user's warehouses: as not found
    ASSERT_TRUE(sv().oku(12));
    EXPECT_TRUE(sv().oku(12)->silindi);
}

// An invoice names its despatches in a comma-terminated text, so the match has to be on a whole
// element. Despatch 7 must not be found inside "77,78,", and 178 appears only in a deleted
// invoice. Despatch 79 carries its own link to 90, which counts although no such invoice row
// exists.
TEST_F(SatisServiceTest, InvoicedWhenLinkedOrNamedAsOneElementOfALiveInvoice)
{
    irsaliye(7);
    irsaliye(78);
    irsaliye(178);
    irsaliye(79, "D01", "TL", 0, 32, 36, 40, 230100, 90);   // link without a live invoice
    fatura(5, "77,78,");
    fatura(6, "178,", 1);   // deleted
    EXPECT_EQ(sv().faturaKayitliMi(78), 5);
    EXPECT_EQ(sv().faturaKayitliMi(7), 0);
    EXPECT_EQ(sv().faturaKayitliMi(178), 0);
    EXPECT_EQ(sv().faturaKayitliMi(79), 90);
    fatura(9, "1,78,");
    EXPECT_EQ(sv().faturaKayitliMi(78), 9);   // the highest live one
    exec("update om_hr_basfatura set silindi=1 where sistemno in (5, 9)");
    EXPECT_EQ(sv().faturaKayitliMi(78), 0);
    // The same kind of list also ties a despatch to an 'IRS' record. This lookup answers with
    // text, "40" here, and an empty string when nothing names the despatch.
    exec("insert into om_hr_basfatura (sistemno, tip, origintablo, originidler, silindi) values (40, 'IRS', 'IRSALIYE', "
         "'7,', 0)");
    EXPECT_EQ(sv().irsaliyeKayitliMi(7), QStringLiteral("40"));
    EXPECT_EQ(sv().irsaliyeKayitliMi(78), QString());
}

// Collections are found by their reference to despatch 30. The cash total is 3000 + 600 = 3600 TL;
// movement 502 is deleted, so its 999 must not show up in either the amount or the label.
TEST_F(SatisServiceTest, CollectionsGiveLinksLabelAndThePaidAmount)
{
    irsaliye(30, "D01", "EUR");
    exec("insert into om_hr_baskasatahsil (hareketno, parabirimi, tarih, silindi, ht, shn) values (501, 'TL', "
         "current_date, 0, 1, 30)");
    exec("insert into om_hr_detkasatahsil (hareketno, sirano, tutar) values (501, 1, 3000)");
    exec("insert into om_hr_detkasatahsil (hareketno, sirano, tutar) values (501, 2, 600)");
    exec("insert into om_hr_baskasatahsil (hareketno, parabirimi, tarih, silindi, ht, shn) values (502, 'TL', "
         "current_date, 1, 1, 30)");   // deleted
    exec("insert into om_hr_detkasatahsil (hareketno, sirano, tutar) values (502, 1, 999)");
    exec("insert into om_hr_baskkodeme (islemno, parabirimi, tarih, ht, shn) values ('K77', 'USD', current_date, 1, 30)");
    exec("insert into om_hr_detkkodeme (islemno, tutar) values ('K77', 36)");
    const Tahsilatlar t = sv().tahsilatlar(30);
    EXPECT_EQ(t.nakitHareketNo, 501);
    EXPECT_EQ(t.kkIslemNo, QStringLiteral("K77"));
    EXPECT_EQ(t.cekBordroNo, 0);
    // The rates are TL per unit, 32 for USD and 36 for EUR. 3600 TL / 36 gives 100 EUR and 36 USD
    // * 32 / 36 gives 32 EUR, together 132.
    EXPECT_NEAR(t.odenen({32, 36, 40}, QStringLiteral("EUR")), 132, 1e-9);
    EXPECT_EQ(t.etiket(false), QStringLiteral("ÖDEME BİLGİSİ : 3.600,00 TL  NAKİT 36,00 USD  KREDİ KARTI "));
    EXPECT_EQ(t.etiket(true), QStringLiteral("3.600,00 TL NAKİT 36,00 USD KREDİ KARTI "));
}

TEST_F(SatisServiceTest, DeletionIsOneTransactionAndGivesTheOrderBack)
{
    irsaliye(40);
    satir(40, 1, "S1", 3, 300, 21, 1);
    siparisSatiri(21, 1, "S1", 5, 5);
    exec("update sss_hr_bassevk set eklenecekkdvhareket=700 where hareketno=40");
    exec("insert into om_hr_carihareket (hareketno, carino, silindi) values (700, 'M0007', 0)");
    exec("insert into om_hr_detcarihareket (carino, borchareketno, alacakhareketno, tutar) values ('M0007', 700, 1, 5)");
    // Snapshot of everything the deletion touches, in this order: despatch flag, account movement
    // flag, its detail rows, delivered quantity, order line state, access log rows, stock
    // statement rows. Comparing the whole list at once shows a partial rollback in any of them.
    const auto durum = [&] {
        return QStringList{scalar("select silindi from sss_hr_bassevk where hareketno=40").toString(),
                           scalar("select silindi from om_hr_carihareket where hareketno=700").toString(),
                           scalar("select count(*) from om_hr_detcarihareket where borchareketno=700").toString(),
                           QString::number(bmiktar(21, 1)), QString::number(sipdurum(21, 1)),
                           scalar("select count(*) from whois where hareketno=40").toString(),
                           scalar("select count(*) from sss_v_stokekstre where tabloadi='SV' and hareketno=40").toString()};
    };
    const QStringList once = durum();
    EXPECT_EQ(once, (QStringList{"0", "0", "1", "5", "0", "0", "1"}));

    // a failure at the access log leaves every row as it was
    exec("create exception ex_whois_test 'whois kapalı'");
    // The trigger makes the insert into whois fail, which forces an error in the middle of the
    // deletion.
    exec("create trigger whois_test for whois before insert as begin exception ex_whois_test; end");
    EXPECT_THROW(sv().sil(40, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_bassevk", 40)), Error);
    EXPECT_EQ(durum(), once);
    // The trigger has to go before the second attempt, or that deletion would fail at the log as
    // well.
    exec("drop trigger whois_test");

    // The change number is read from the row again immediately before the call, as sil expects the
    // one belonging to the despatch being deleted.
    const SilmeSonucu s = sv().sil(40, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_bassevk", 40));
    EXPECT_FALSE(s.ekKdvKaldi);
    EXPECT_EQ(durum(), (QStringList{"1", "1", "0", "2", "2", "1", "0"}));
    EXPECT_EQ(scalar("select tur from whois where hareketno=40").toString(), QStringLiteral("Sil"));
    EXPECT_EQ(scalar("select count(*) from sss_hr_detsevk where hareketno=40").toInt(), 1);   // lines untouched
}

// Each case gives a label for failure output, a step that brings the despatch into the refused
// state, and the exact message expected.
TEST_F(SatisServiceTest, DeletionIsRefusedWhenInvoicedCollectedOrWrittenElsewhere)
{
    struct {
        const char* ad;
        std::function<void(SatisServiceTest&)> hazirla;
        QString mesaj;
    } const durumlar[] = {
        {"invoiced meanwhile", [](SatisServiceTest& t) { t.fatura(3, "50,"); }, kSatisFaturaliSilme},
        {"collected meanwhile",
         [](SatisServiceTest& t) {
             t.exec("insert into om_hr_bascek (bordrono, silindi, ht, shn) values (8, 0, 1, 50)");
         },
         kSatisTahsilatliSilme},
        {"other writer",
         [](SatisServiceTest& t) { t.exec("update sss_hr_bassevk set kayit_form=152400 where hareketno=50"); },
         QStringLiteral("Bu irsaliye başka bir ekrandan (152400) kaydedilmiş; buradan silinemez.")},
    };
    for (const auto& d : durumlar) {
        // All cases use despatch 50, so the rows of the previous case are removed first; a
        // leftover invoice would otherwise cause the refusal in the next case.
        exec("delete from sss_hr_bassevk");
        exec("delete from om_hr_basfatura");
        exec("delete from om_hr_bascek");
        irsaliye(50);
        d.hazirla(*this);
        try {
            sv().sil(50, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_bassevk", 50));
            // Reached only when sil returns normally, which means the refusal did not happen.
            ADD_FAILURE() << d.ad;
        } catch (const SatisRed& r) {
            EXPECT_EQ(r.message(), d.mesaj) << d.ad;
        }
        // A refusal must also leave the despatch undeleted, not just report the reason.
        EXPECT_EQ(scalar("select silindi from sss_hr_bassevk where hareketno=50").toInt(), 0) << d.ad;
    }
}

TEST_F(SatisServiceTest, OrderQuantitiesMoveInPlaceAndStatesFollowTheRemainder)
{
    siparisSatiri(21, 1, "S1", 5, 1);
    siparisSatiri(21, 2, "S2", 2, 2);
    siparisSatiri(21, 3, "S3", 4, 1, 0);
    // two workstations deliver one piece each of line 3
    TDm ikinci;
    // Same database path as dm, so the second data module stands for another workstation working
    // on the same rows.
    ikinci.DbYolu = company.path();
    ikinci.Acilis();
    ikinci.glbKullaniciAdi = QStringLiteral("Talvo");
    dm->writeTransaction([&] { SiparisTakip(*dm).SiparisGuncelle(21, 3, QStringLiteral("Ekle"), 1); });
    ikinci.writeTransaction([&] { SiparisTakip(ikinci).SiparisGuncelle(21, 3, QStringLiteral("Ekle"), 1); });
    // 1 already delivered plus 1 from each workstation. A quantity read earlier and written back
    // as a fixed value could lose one of the two additions and give 2.
    EXPECT_DOUBLE_EQ(bmiktar(21, 3), 3);
    EXPECT_THROW(SiparisTakip(*dm).SiparisGuncelle(21, 3, QStringLiteral("Ekle"), 1), Error);   // only inside a save

    dm->writeTransaction([&] { SiparisTakip(*dm).SatisDurumKontrol({{21, 1, QStringLiteral("S1")}}); });
    EXPECT_EQ(sipdurum(21, 1), 2);   // by its remainder 4
    EXPECT_EQ(sipdurum(21, 2), 3);   // delivered in full
    EXPECT_EQ(sipdurum(21, 3), 0);   // remainder 1: left alone

    // kontrol returns the message to show, or an empty string when both the stock code and the
    // account fit the order.
    EXPECT_EQ(SiparisTakip(*dm).kontrol(21, QStringLiteral("S9"), QStringLiteral("M0007")),
              QStringLiteral("Sipariş ile uyumsuz stok kodu tespit edildi. Sipariş No:21  - Stok Kodu:S9"));
    EXPECT_EQ(SiparisTakip(*dm).kontrol(21, QStringLiteral("S1"), QStringLiteral("M0008")),
              QStringLiteral("Cari ile uyumsuz sipariş no tespit edildi. Sipariş No:21"));
    EXPECT_EQ(SiparisTakip(*dm).kontrol(21, QStringLiteral("S1"), QStringLiteral("M0007")), QString());
}

// The difference is new minus saved quantity: 8 - 5 = 3, 2 - 5 = -3. The saved line is found by
// its line number together with its stock code, and a pair that does not match gives 0. For
// integration, a limit of 0 days never expires, and a limit of 3 has passed on the third day
// itself but not on the second.
TEST(SatisServiceKurallari, ChangedQuantityAndIntegrationDays)
{
    const QStringList sira{"1", "2"}, stok{"S1", "S2"}, miktar{"5", "2"};
    EXPECT_DOUBLE_EQ(oncekiKayitFarki(sira, stok, miktar, "1", "S1", 8), 3);
    EXPECT_DOUBLE_EQ(oncekiKayitFarki(sira, stok, miktar, "1", "S1", 2), -3);
    EXPECT_DOUBLE_EQ(oncekiKayitFarki(sira, stok, miktar, "1", "S9", 8), 0);
    EXPECT_DOUBLE_EQ(oncekiKayitFarki(sira, stok, miktar, "3", "S1", 8), 0);
    const QDate bugun(2026, 12, 18);
    EXPECT_FALSE(SatisService::entegreGecti(bugun.addDays(-30), 0, bugun));
    EXPECT_TRUE(SatisService::entegreGecti(bugun.addDays(-3), 3, bugun));
    EXPECT_FALSE(SatisService::entegreGecti(bugun.addDays(-2), 3, bugun));
}

} // namespace

namespace {

TEST_F(SatisServiceTest, TheAccessLogIsWrittenOnlyInsideASaveAndReadAsLines)
{
    EXPECT_THROW(sv().whoIs(QStringLiteral("Ekle"), 5, 3, 120.5), Error);
    dm->writeTransaction([&] { sv().whoIs(QStringLiteral("Ekle"), 5, 3, 120.5); });
    // Only the start and the end of the line are compared; what stands between the date and the
    // user name is left open. A number with no log rows gives an empty text.
    const QString m = sv().whoIsMetni(5);
    EXPECT_TRUE(m.startsWith(QStringLiteral("Ekle - ") + TDm::GetSqlDate().toString(QStringLiteral("dd.MM.yyyy"))));
    EXPECT_TRUE(m.endsWith(QStringLiteral(" - Talvo - 3 Adet - 120,5 Tutar \r"))) << m.toStdString();
    EXPECT_EQ(sv().whoIsMetni(6), QString());
}

} // namespace
