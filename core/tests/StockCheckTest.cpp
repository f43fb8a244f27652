// The negative-stock check and the quantity lookups.
#include "core/tests/StockFixture.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"

using namespace talvo;

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }
const QString kStok = QStringLiteral("KZK-01-M");

// Each test starts from 16 pieces of kStok: 12 in warehouse A and 4 in B. Batch P1 and barcode B1
// cover only 10 of the 12 in A, so stock, batch and barcode rules run out at different quantities.
class StockCheckTest : public talvo::testing::StockTest {
protected:
    void SetUp() override
    {
        StockTest::SetUp();
        // 12 in A (one line carries batch P1 and barcode B1), 4 in B
        belge(QStringLiteral("sss_hr_basmalgiris"), QStringLiteral("sss_hr_detmalgiris"), 1,
              {{QStringLiteral("depokod"), QStringLiteral("A")}},
              {{{QStringLiteral("stokkod"), kStok}, {QStringLiteral("miktar"), 10}, {QStringLiteral("partino"), QStringLiteral("P1")},
                {QStringLiteral("barkodno"), QStringLiteral("B1")}},
               {{QStringLiteral("stokkod"), kStok}, {QStringLiteral("miktar"), 2}}});
        malGiris(2, QStringLiteral("B"), {{kStok, 4}});
    }
    // Sets all six levels at once, so nothing carries over from an earlier call. The order is
    // stock, batch, barcode, first over all warehouses and then for one. As the tests show, 1
    // asks, 2 refuses and other values switch the rule off.
    void seviyeler(int stokGenel, int partiGenel, int barkodGenel, int stokDepo, int partiDepo, int barkodDepo)
    {
        dm.FLGSTOKEKSIGENEL = stokGenel;
        dm.FLGPARTIEKSIGENEL = partiGenel;
        dm.FLGBARKODEKSIGENEL = barkodGenel;
        dm.FLGSTOKEKSIDEPO = stokDepo;
        dm.FLGPARTIEKSIDEPO = partiDepo;
        dm.FLGBARKODEKSIDEPO = barkodDepo;
    }
    // The warehouse is always A; a positive quantity is taken out of it.
    void kontrol(double miktar, const QString& parti = QStringLiteral("P1"), const QString& barkod = QStringLiteral("B1"))
    {
        dm.KontrolStokEksi(kStok, parti, barkod, QStringLiteral("A"), miktar);
    }
};

} // namespace

// Only the warehouse stock rule is on, and it refuses: 12 - 15 = -3 shows the message and then
// throws Abort.
TEST_F(StockCheckTest, RefusalStopsTheSave)
{
    seviyeler(0, 0, 0, 2, 0, 0);
    DialogScript script;
    EXPECT_THROW(kontrol(15), Abort);
    EXPECT_EQ(script.shown(), QStringList{u8("Depo Stok Miktarı (KZK-01-M) Eksiye Düşemez!")});
    // Forget the refusal, so that the last check covers only the two calls that pass.
    script.clearShown();
    EXPECT_NO_THROW(kontrol(12));   // leaves exactly 0
    EXPECT_NO_THROW(kontrol(-3));   // a lowered line while editing
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(StockCheckTest, WarningAsksAndNoStops)
{
    seviyeler(0, 0, 0, 1, 0, 0);
    // The question spells out the sum: 12 in the warehouse, 15 going out, -3 left. The 4 in B
    // don't count for this rule.
    const QString soru = u8("Depo Stok Miktarı (KZK-01-M) ---> \n"
                            "Depoda Olan Miktar           : 12\n"
                            "Çıkış Yapılacak Miktar       : 15\n"
                            "Çıkış Sonrası Kalacak Miktar : -3\n"
                            "Devam Etmek İstiyor musunuz?");
    DialogScript script;
    // The answer has to be in the script before the call, because the question comes up inside it.
    script.answer(DlgButton::No);
    EXPECT_THROW(kontrol(15), Abort);
    script.answer(DlgButton::Yes);
    EXPECT_NO_THROW(kontrol(15));
    // The same text appears twice: neither answer is remembered for the next call.
    EXPECT_EQ(script.shown(), (QStringList{soru, soru}));
}

TEST_F(StockCheckTest, FirstActiveLevelDecides)
{
    struct Case {
        const char* ad;
        int levels[6];
        double miktar;
        const char* ilkSatir;   // first line of the text shown; "" when it passes
        bool soru;
    };
    // another stock code with the same batch, elsewhere: the batch holds 11 in all
    belge(QStringLiteral("sss_hr_basmalgiris"), QStringLiteral("sss_hr_detmalgiris"), 3, {{QStringLiteral("depokod"), QStringLiteral("C")}},
          {{{QStringLiteral("stokkod"), QStringLiteral("BASKA")}, {QStringLiteral("miktar"), 1}, {QStringLiteral("partino"), QStringLiteral("P1")}}});
    // The first level that is on ends the check even when it is satisfied. "general enough" takes
    // 16 of 16 and passes, although B1 has only 10 in A and its refusal level is on. For the batch
    // rows, 10 + 1 = 11 pieces carry P1, so 11 passes and 12 is refused.
    const Case cases[] = {
        {"all off", {0, 0, 0, 0, 0, 0}, 1000, "", false},
        // the general rule warns; the warehouse barcode refusal is never looked at
        {"general first", {1, 0, 0, 0, 0, 2}, 17, "Genel Stok Miktarı (KZK-01-M) ---> ", true},
        {"general enough", {2, 0, 0, 0, 0, 2}, 16, "", false},
        // the batch rule sums every stock code with that batch
        {"batch", {0, 2, 0, 0, 0, 0}, 12, "Genel Parti Miktarı (P1) Eksiye Düşemez!", false},
        {"batch of every code", {0, 2, 0, 0, 0, 0}, 11, "", false},
        {"barcode in warehouse", {0, 0, 0, 0, 0, 2}, 11, "Depo Barkod Miktarı (B1) Eksiye Düşemez!", false},
        {"other values count as off", {3, -1, 0, 0, 0, 0}, 1000, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ad);
        seviyeler(c.levels[0], c.levels[1], c.levels[2], c.levels[3], c.levels[4], c.levels[5]);
        DialogScript script;
        if (c.soru)
            script.answer(DlgButton::Yes);
        // A text without a question is a refusal and must throw; a question answered Yes and a
        // silent row must both pass.
        if (!c.soru && c.ilkSatir[0])
            EXPECT_THROW(kontrol(c.miktar), Abort);
        else
            EXPECT_NO_THROW(kontrol(c.miktar));
        // Comparing only the first line keeps the quantities of a question out of the table. The
        // isEmpty test guards first(), which needs a non-empty list.
        EXPECT_EQ(script.shown().isEmpty() ? QString() : script.shown().first().split(u'\n').first(), u8(c.ilkSatir));
    }
}

// The same level and quantity would ask outside a transaction. Inside one the check throws Error
// before any dialog is shown.
TEST_F(StockCheckTest, NoQuestionInsideAWriteTransaction)
{
    seviyeler(0, 0, 0, 1, 0, 0);
    DialogScript script;
    EXPECT_THROW(dm.writeTransaction([&] { kontrol(15); }), Error);
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(StockCheckTest, QuantityLookups)
{
    // The card ties the stock code to model KZK and to its barcode, which the lookups below read
    // back.
    exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, barkod) values (:s, 'KZK', '8690000000011')"),
         {{QStringLiteral("s"), kStok}});
    // With 1 the text is matched as a stock code, with 0 as a model; both give 12 + 4 = 16 over
    // the two warehouses. An unknown code gives 0, while a kind of 2 throws.
    EXPECT_EQ(dm.StokAdet(kStok, 1), 16);
    EXPECT_EQ(dm.StokAdet(QStringLiteral("KZK"), 0), 16);
    EXPECT_EQ(dm.StokAdet(QStringLiteral("YOK"), 1), 0);
    EXPECT_THROW(dm.StokAdet(kStok, 2), Error);
    EXPECT_EQ(dm.StokBarkod(kStok), QStringLiteral("8690000000011"));
    EXPECT_EQ(dm.GetStokModelList(kStok), QStringLiteral("KZK"));
    EXPECT_EQ(dm.GetStokModelList(QStringLiteral("YOK")), QString());

    // purchase orders: 20 made for sales order 17 (open), 5 for nothing, 3 closed
    exec(QStringLiteral("insert into sss_hr_bassatissiparis (hareketno, sip_durum) values (17, 1)"));
    exec(QStringLiteral("insert into sss_hr_bassatinalmasiparis (hareketno, sip_durum, satissiparisno) values (1, 0, 17)"));
    exec(QStringLiteral("insert into sss_hr_bassatinalmasiparis (hareketno, sip_durum, satissiparisno) values (2, 0, 0)"));
    exec(QStringLiteral("insert into sss_hr_bassatinalmasiparis (hareketno, sip_durum, satissiparisno) values (3, 2, 17)"));
    // Each tuple is order number, quantity and the aktif value of the line; the closed order 3
    // gets 1, the others 0.
    for (auto [no, miktar, aktif] : {std::tuple{1, 20.0, 0}, std::tuple{2, 5.0, 0}, std::tuple{3, 3.0, 1}})
        exec(QStringLiteral("insert into sss_hr_detsatinalmasiparis (hareketno, stokkod, miktar, aktif) values (:h, :s, :m, :a)"),
             {{QStringLiteral("h"), no}, {QStringLiteral("s"), kStok}, {QStringLiteral("m"), miktar}, {QStringLiteral("a"), aktif}});
    // A 0 means no filter: 20 + 5 = 25, without the closed 3. Passing 17 keeps only the 20 bought
    // for that sales order.
    EXPECT_EQ(dm.StokSatinAlma(kStok, 0), 25);
    EXPECT_EQ(dm.StokSatinAlma(kStok, 17), 20);
    // Here the second argument is not an order number: 1 leaves out the 5 that belong to no sales
    // order.
    EXPECT_EQ(dm.StokSiparis(kStok, 0), 25);
    EXPECT_EQ(dm.StokSiparis(kStok, 1), 20);

    exec(QStringLiteral("insert into sss_hr_basstokrezerveuretim (hareketno, siparisno) values (1, 17)"));
    // This test inserts no sales order 99, unlike 17.
    exec(QStringLiteral("insert into sss_hr_basstokrezerveuretim (hareketno, siparisno) values (2, 99)"));
    exec(QStringLiteral("insert into sss_hr_detstokrezerveuretim (hareketno, stokkod, miktar, aktif) values (1, :s, 6, 0)"),
         {{QStringLiteral("s"), kStok}});
    exec(QStringLiteral("insert into sss_hr_detstokrezerveuretim (hareketno, stokkod, miktar, aktif) values (2, :s, 2, 0)"),
         {{QStringLiteral("s"), kStok}});
    // 0 adds up both reservations, 6 + 2 = 8; with 5 the 2 reserved for order 99 drop out.
    EXPECT_EQ(dm.StokRezerv(kStok, 0), 8);
    EXPECT_EQ(dm.StokRezerv(kStok, 5), 6);
}
