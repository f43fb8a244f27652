// The information screens: a customer's balance by month (deleted ledger rows left out), its
// address and sales, the refusals of an unknown, foreign or inactive account, the sales
// amounts behind their right; the customers a user represents.
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "store_terminal/Bilgi.h"
#include "store_terminal/BilgiService.h"
#include "store_terminal/tests/BelgeVerisi.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using namespace kaspo;
using namespace kaspo::testing;

namespace {

// Adds ledger rows and movements to the document data, with amounts small enough to check by hand.
// M0001 has all of them; M0003 has none and shows what a customer without sales looks like. Both
// are represented by ayse, who is the current user until a test sets another name in dm.
class BilgiTest : public TerminalTest {
protected:
    void SetUp() override
    {
        TerminalTest::SetUp();
        belgeVerisiEkle(*kurulum);
        const auto yaz = [&](const QString& sql) { kurulum->calistir(sql); };
        // Needs the card that belgeVerisiEkle has just inserted; without that row the update would
        // change nothing. The seven address entries and the limit of 40 expected below come from
        // here.
        yaz(QStringLiteral("update om_kr_mskart set telno='216 1', tel2='216 2', cep='532', adres='Moda Cd. 1', semt='Moda', "
                           "il='İstanbul', vergino='123', vergidaire='Kadıköy', adetlimit=40, musteritemsilcisi='ayse' "
                           "where kebir='120' and kartno='0001'"));
        yaz(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, aktif, adetlimit, musteritemsilcisi) values "
                           "('120', '0003', 'Beyoğlu Butik', 1, 15, 'ayse')"));
        // two months of two years and a deleted row
        for (const auto& [tarih, borc, alacak, silindi] :
             {std::tuple{"2025-03-05", 100.0, 0.0, 0}, std::tuple{"2026-03-09", 50.0, 20.0, 0},
              std::tuple{"2026-01-02", 10.0, 0.0, 0}, std::tuple{"2026-01-03", 999.0, 0.0, 1}})
            kurulum->calistir(QStringLiteral("insert into om_hr_carihareket (carino, tarih, dborc_tl, dalacak_tl, silindi) "
                                             "values ('M0001', :t, :b, :a, :s)"),
                              {{QStringLiteral("t"), QDate::fromString(QLatin1String(tarih), Qt::ISODate)},
                               {QStringLiteral("b"), borc},
                               {QStringLiteral("a"), alacak},
                               {QStringLiteral("s"), silindi}});
        // despatched 5 and 2, 3 returned
        yaz(QStringLiteral("insert into sss_hr_bassevk (hareketno, carino, depokod, tarih, silindi) values (1, 'M0001', 'W1', '2026-02-01', 0)"));
        yaz(QStringLiteral("insert into sss_hr_bassevk (hareketno, carino, depokod, tarih, silindi) values (2, 'M0001', 'W1', '2026-02-10', 0)"));
        yaz(QStringLiteral("insert into sss_hr_detsevk (hareketno, sirano, stokkod, modelkod, miktar) values (1, 1, 'KZK-RED-S', 'KZK', 5)"));
        yaz(QStringLiteral("insert into sss_hr_detsevk (hareketno, sirano, stokkod, modelkod, miktar) values (2, 1, 'KZK-RED-M', 'KZK', 2)"));
        yaz(QStringLiteral("insert into sss_hr_bassevkiade (hareketno, carino, depokod, tarih, silindi) values (1, 'M0001', 'W1', '2026-02-12', 0)"));
        // The return is dated after both despatches, so a last despatch date that took returns
        // into account would give 12 February instead of 10 February.
        yaz(QStringLiteral("insert into sss_hr_detsevkiade (hareketno, sirano, stokkod, modelkod, miktar) values (1, 1, 'KZK-RED-S', 'KZK', 3)"));
        ac();
        dm->glbKullaniciAdi = QStringLiteral("ayse");
    }
};

} // namespace

TEST_F(BilgiTest, TheCustomerScreensQueries)
{
    BilgiService s(*dm);
    // The order is January 2026, March 2025, March 2026: the month decides first and the year only
    // between equal months. Sorting by year would put March 2025 at the front.
    const QList<BilgiAySatiri> b = s.bakiye(QStringLiteral("M0001"));
    ASSERT_EQ(b.size(), 3);
    // by month, then year: January first; the deleted 999 is no balance
    EXPECT_EQ(b[0].ay, 1);
    EXPECT_DOUBLE_EQ(b[0].borc, 10);
    EXPECT_EQ(BilgiService::ayUnvani(b[0].ay), QStringLiteral("Ocak"));
    EXPECT_EQ(std::pair(b[1].yil, b[1].ay), std::pair(2025, 3));
    EXPECT_EQ(std::pair(b[2].yil, b[2].ay), std::pair(2026, 3));
    // Debit less credit of the month: 50 - 20 = 30.
    EXPECT_DOUBLE_EQ(b[2].sonuc, 30);
    EXPECT_EQ(BilgiService::ayUnvani(12), QStringLiteral("Aralık"));
    // The two telephone numbers share the first entry, joined by a dash, which makes seven entries
    // out of eight columns.
    EXPECT_EQ(s.adres(QStringLiteral("M0001")),
              (QStringList{QStringLiteral("216 1 - 216 2"), QStringLiteral("532"), QStringLiteral("Moda Cd. 1"), QStringLiteral("Moda"),
                           QStringLiteral("İstanbul"), QStringLiteral("123"), QStringLiteral("Kadıköy")}));
    QStringList satislar;
    // Despatches come out as SV with their quantity, returns as SI with the sign turned, so the
    // column can be summed: 5 + 2 - 3 = 4.
    for (const BilgiSatisSatiri& r : s.satislar(QStringLiteral("M0001")))
        satislar << QStringLiteral("%1 %2 %3").arg(r.tabloAdi, r.tarih.toString(Qt::ISODate)).arg(r.miktar);
    EXPECT_EQ(satislar, (QStringList{QStringLiteral("SV 2026-02-01 5"), QStringLiteral("SV 2026-02-10 2"),
                                     QStringLiteral("SI 2026-02-12 -3")}));

    struct Durum {
        const char* kullanici;
        const char* cari;
        QString red;
    };
    // One granted card row is enough to limit mehmet to the cards listed for him. Without any such
    // row he would be admitted to every customer, and M0001 would not be refused in the table
    // below.
    kurulum->calistir(QStringLiteral("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('MUSTERI', 'M0002', 'mehmet', 1)"));
    const QList<Durum> durumlar{
        {"ayse", "M0001", QString()},
        {"ayse", "M0999", BilgiService::kGecersiz},
        {"ayse", "M0002", BilgiService::kPasif},
        {"mehmet", "M0001", BilgiService::kGecersiz},   // outside mehmet's customer cards
        {"ayse", "m0001", BilgiService::kGecersiz},     // looked up as typed
    };
    for (const Durum& d : durumlar) {
        // The same service object is asked for each user in turn, so cariRed has to take the name
        // from dm at the time of the call and not when the service is built.
        dm->glbKullaniciAdi = QLatin1String(d.kullanici);
        EXPECT_EQ(s.cariRed(QLatin1String(d.cari)), d.red) << d.kullanici << ' ' << d.cari;
    }
}

TEST_F(BilgiTest, TheCustomerScreenShowsAndRefuses)
{
    // No customer card rows exist for mehmet in this test, so he may open M0001 here, although the
    // test above refuses it to him.
    dm->glbKullaniciAdi = QStringLiteral("mehmet");   // without the sales view right
    TFBilgiCari f;
    f.show();
    EXPECT_FALSE(f.dbgSatis->columnByField(QStringLiteral("MIKTAR"))->isVisible());
    EXPECT_FALSE(f.dbgSatis->columnByField(QStringLiteral("TUTAR"))->isVisible());
    f.EdtCari->setText(QStringLiteral("M0001"));
    // The handler is called directly, so the check does not depend on the test window getting and
    // losing the focus.
    f.EdtCariExit();
    EXPECT_EQ(f.LbCariUnvan->text(), QStringLiteral("Moda Ltd"));
    EXPECT_EQ(f.LstAdres->count(), 7);
    EXPECT_EQ(f.FDQuery1->rowCount(), 3);
    EXPECT_EQ(f.FDQuery2->rowCount(), 3);
    // An accepted account empties the field, ready for the next one. An unknown account below
    // leaves the typed text in place, while an inactive one empties it again.
    EXPECT_TRUE(f.EdtCari->text().isEmpty());
    dialogs->clearShown();
    f.EdtCari->setText(QStringLiteral("M0999"));
    f.EdtCariExit();
    EXPECT_EQ(dialogs->shown(), QStringList{BilgiService::kGecersiz});
    EXPECT_EQ(f.EdtCari->text(), QStringLiteral("M0999"));
    // A refusal clears the address list but does not touch the two queries, so their three rows
    // still belong to M0001.
    EXPECT_EQ(f.LstAdres->count(), 0);
    EXPECT_EQ(f.FDQuery1->rowCount(), 3) << "the grids keep the previous customer";
    f.EdtCari->setText(QStringLiteral("M0002"));
    f.EdtCariExit();
    EXPECT_EQ(dialogs->lastShown(), BilgiService::kPasif);
    EXPECT_TRUE(f.EdtCari->text().isEmpty());
    // Clearing matters here: the message of the inactive account would otherwise still be in the
    // list and the check for no message would fail.
    dialogs->clearShown();
    f.EdtCari->setText(QStringLiteral("KAPALI"));
    f.EdtCariExit();
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST_F(BilgiTest, TheRepresentativeSeesHisCustomers)
{
    TFBilgiMt f;
    f.show();
    // The two customers whose musteritemsilcisi is ayse; the inactive M0002 has no representative
    // and is not among them.
    ASSERT_EQ(f.mt->rowCount(), 2);
    // by name: Beyoğlu Butik, then Moda Ltd
    EXPECT_EQ(f.mt->value(0, QStringLiteral("Unvan")).toString(), QStringLiteral("Beyoğlu Butik"));
    EXPECT_DOUBLE_EQ(f.mt->value(0, QStringLiteral("Limit")).toDouble(), 15);
    EXPECT_DOUBLE_EQ(f.mt->value(0, QStringLiteral("Giden")).toDouble(), 0);
    EXPECT_TRUE(f.mt->value(0, QStringLiteral("SonSevk")).toString().isEmpty());
    EXPECT_DOUBLE_EQ(f.mt->value(1, QStringLiteral("Limit")).toDouble(), 40);
    // Despatches less returns: 5 + 2 - 3 = 4.
    EXPECT_DOUBLE_EQ(f.mt->value(1, QStringLiteral("Giden")).toDouble(), 4);
    EXPECT_EQ(f.mt->value(1, QStringLiteral("SonSevk")).toString(), talvo::fmt::dateToStr(QDate(2026, 2, 10)));
    f.close();
    // The name is changed before the second form is built, so the form fills its list for mehmet,
    // whom no customer card names.
    dm->glbKullaniciAdi = QStringLiteral("mehmet");
    TFBilgiMt g;
    g.show();
    EXPECT_EQ(g.mt->rowCount(), 0);
}

// The product screen's codes by their first character, and the work still open in production.
TEST_F(BilgiTest, TheProductScreenReadsItsCodes)
{
    const auto yaz = [&](const char* sql) { kurulum->calistir(QString::fromUtf8(sql)); };
    yaz("insert into sss_hr_deturetimdenmalgiris (hareketno, sirano, stokkod, miktar) values (123, 2, 'KZK-BLUE-S', 1)");
    yaz("insert into sss_hr_detpaketleme (paketlemeno, sirano, stokkod) values (7, 1, 'KZK-RED-L')");
    yaz("insert into tek_hr_basuretimemri (uretimemrino, silindi) values (5, 0)");
    yaz("insert into tek_hr_deturetimemri (uretimemrino, sirano, stokkod, modelkod, miktar, bmiktar) values (5, 1, 'KZK-RED-S', 'KZK', 10, 4)");
    yaz("insert into tek_hr_basuretimemri (uretimemrino, silindi) values (6, 1)");
    // The order of this line is marked deleted. If it were counted, its 50 pieces would show up
    // beside the 6 still open on order 5.
    yaz("insert into tek_hr_deturetimemri (uretimemrino, sirano, stokkod, modelkod, miktar, bmiktar) values (6, 1, 'KZK-RED-S', 'KZK', 50, 0)");
    BilgiService s(*dm);
    struct Durum {
        const char* kod;
        // Two different misses: an empty optional means the code is not accepted at all, an
        // optional holding an empty string means it was understood but leads to no stock card.
        std::optional<QString> stok;
    };
    const QList<Durum> durumlar{
        {"200001230002", QStringLiteral("KZK-BLUE-S")},   // line 2 of receipt from production 123
        {"100000070001", QStringLiteral("KZK-RED-L")},
        {"300000070001", QString()},                      // a goods receipt line that is not there
        {"2ABC00000001", std::nullopt},
        {"500000000001", QStringLiteral("KZK-RED-M")},    // serial
        {"600000000001", QString()},                      // the model's assortment code names no card
        {"AS100", std::nullopt},
        {"700000000001", std::nullopt},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(s.barkodStokKodu(QLatin1String(d.kod)), d.stok) << d.kod;
    // The first character 9 selects none of the tables used above, so the card is found by its own
    // barkod column. The update gives RED S this 13-digit code in place of its usual one.
    kurulum->calistir(QStringLiteral("update sss_kr_stokkart set barkod='9000000000011' where stokkod='KZK-RED-S'"));
    EXPECT_EQ(s.barkodStokKodu(QStringLiteral("9000000000011")), QStringLiteral("KZK-RED-S"));
    // Length alone does not decide: of two codes with 12 digits, the one beginning with 869 is
    // held back and the one beginning with 2 is shown. The 869 code passes with 13 digits, and 11
    // digits are too few for the other.
    for (const auto& [kod, gosterilir] : {std::pair{"20000123000", false}, std::pair{"869000000001", false},
                                          std::pair{"200001230002", true}, std::pair{"8690000000011", true}})
        EXPECT_EQ(BilgiService::barkodGosterilir(QLatin1String(kod)), gosterilir) << kod;

    // Order 5 asks for 10 pieces and has 4 in bmiktar, which leaves 10 - 4 = 6 open. Asked by
    // model, the row is titled with the colour alone and not with the whole card name.
    const QList<BilgiUretimSatiri> u = s.uretim(QStringLiteral("KZK"), true);
    ASSERT_EQ(u.size(), 1) << "the deleted order is no open work";
    EXPECT_EQ(u[0].fasoncu, QStringLiteral("YONETIM"));
    EXPECT_EQ(u[0].istasyon, QStringLiteral("Uretim Emri"));
    EXPECT_DOUBLE_EQ(u[0].miktar, 6);
    EXPECT_EQ(u[0].stokUnvan, QStringLiteral("RED"));

    // sold 7 and 3 returned on three days: the model shows the days it sold
    const QList<BilgiHareketSatiri> h = s.hareketler(QStringLiteral("KZK"), true);
    // The two rows are the despatch days, 1 and 10 February; the return of 12 February adds no
    // row.
    ASSERT_EQ(h.size(), 2);
    EXPECT_EQ(h[0].cariUnvan, QStringLiteral("Moda Ltd"));

    TFBilgiModel f;
    f.show();
    dialogs->clearShown();
    // This is the code for which barkodStokKodu gives no value, and the screen answers it with a
    // message.
    f.EdtBarkod->setText(QStringLiteral("2ABC00000001"));
    f.EdtBarkodKeyPress();
    EXPECT_EQ(dialogs->shown(), QStringList{BilgiService::kBarkodGecersiz});
    f.EdtBarkod->setText(QStringLiteral("200001230002"));
    f.EdtBarkodKeyPress();
    // A scanned code puts the stock code of the single card in the label, whereas a typed model,
    // further down, puts the model code there.
    EXPECT_EQ(f.LbModelKod->text(), QStringLiteral("KZK-BLUE-S"));
    EXPECT_TRUE(f.EdtBarkod->text().isEmpty());
    // a model still in its field wins over the scanned code
    f.EdtModelKod->setText(QStringLiteral("KZK"));
    f.EdtBarkod->setText(QStringLiteral("200001230002"));
    f.EdtBarkodKeyPress();
    EXPECT_EQ(f.LbModelKod->text(), QStringLiteral("KZK"));
    // The one open line of order 5, as the service returned it above for the whole model.
    EXPECT_EQ(f.mt_Uretim->rowCount(), 1);
}

// The product screen's four grids keep the user's layout from one use to the next, each
// under its own name.
TEST_F(BilgiTest, TheProductScreensGridLayoutsAreKept)
{
    {
        // The inner block destroys the first form before the second is built, so the widths seen
        // in the second can only come from the stored layout. Two grids get different widths, 211
        // and 177, to show that neither overwrites the other.
        TFBilgiModel f;
        f.show();
        f.dbgFiyat->columnByField(QStringLiteral("Aciklama"))->setWidth(211);
        f.dbgUretim->columnByField(QStringLiteral("StokUnvan"))->setWidth(177);
        f.close();
    }
    TFBilgiModel g;
    g.show();
    EXPECT_EQ(g.dbgFiyat->columnByField(QStringLiteral("Aciklama"))->width(), 211);
    EXPECT_EQ(g.dbgUretim->columnByField(QStringLiteral("StokUnvan"))->width(), 177);
    EXPECT_EQ(g.dbgMevcut->columnByField(QStringLiteral("StokKod"))->width(), 80) << "another grid keeps its own";
    g.close();
    // Storing and restoring the layouts must pass without any message to the user.
    EXPECT_TRUE(dialogs->shown().isEmpty());
}
