// The negative-stock check of a whole issuing document: lines summed per key of the deciding
// level (per warehouse on the warehouse levels), a changed document's stored lines available
// again, the refusal or question before any write transaction.
#include "platform/Errors.h"
#include "store_terminal/tests/TerminalFixture.h"

using namespace kaspo;
using namespace kaspo::testing;
using talvo::StokCikisi;

namespace {

class StokKontrolTest : public TerminalTest {
protected:
    void SetUp() override
    {
        TerminalTest::SetUp();
        // S2: 7 in D1 and 9 in D2
        int no = 1;
        for (const auto& [depo, miktar] : {std::pair{"D1", 7.0}, std::pair{"D2", 9.0}}) {
            kurulum->calistir(QStringLiteral("insert into sss_hr_basmalgiris (hareketno, depokod, tarih) values (:n, :d, current_date)"),
                              {{QStringLiteral("n"), no}, {QStringLiteral("d"), QString::fromLatin1(depo)}});
            kurulum->calistir(QStringLiteral("insert into sss_hr_detmalgiris (hareketno, sirano, stokkod, miktar) values (:n, 1, 'S2', :m)"),
                              {{QStringLiteral("n"), no}, {QStringLiteral("m"), miktar}});
            ++no;
        }
        ac();
        for (int* seviye : {&dm->FLGSTOKEKSIGENEL, &dm->FLGPARTIEKSIGENEL, &dm->FLGBARKODEKSIGENEL, &dm->FLGSTOKEKSIDEPO,
                            &dm->FLGPARTIEKSIDEPO, &dm->FLGBARKODEKSIDEPO})
            *seviye = 0;
        dm->FLGSTOKEKSIDEPO = 2;
    }
    static StokCikisi satir(double miktar, const char* depo)
    {
        return {QStringLiteral("S2"), QString(), QStringLiteral("868000000002"), miktar, QString::fromLatin1(depo)};
    }
    // Passes (true) or stops silently (false); what was shown is in dialogs.
    bool gecer(const QList<StokCikisi>& satirlar, const QList<StokCikisi>& kayitli = {})
    {
        try {
            dm->BelgeStokKontrol(satirlar, kayitli);
            return true;
        } catch (const talvo::Abort&) {
            EXPECT_FALSE(dm->DbWrite.inTransaction());
            return false;
        }
    }
};

const QString kDepoRed = QStringLiteral("Depo Stok Miktarı (S2) Eksiye Düşemez!");

} // namespace

// Refused on the warehouse level: what the lines take out of one warehouse together counts.
TEST_F(StokKontrolTest, LinesAreSummedPerWarehouse)
{
    struct Durum {
        const char* ne;
        QList<StokCikisi> satirlar;
        bool gecer;
    };
    const Durum durumlar[] = {
        {"two lines of 4 from D1 against 7", {satir(4, "D1"), satir(4, "D1")}, false},
        {"one from D1 and one from D2", {satir(4, "D1"), satir(4, "D2")}, true},
        {"all of D1", {satir(3, "D1"), satir(4, "D1")}, true},
        {"more than D1 though the company has it", {satir(8, "D1")}, false},
        {"nothing", {}, true},
    };
    for (const Durum& d : durumlar) {
        dialogs->clearShown();
        EXPECT_EQ(gecer(d.satirlar), d.gecer) << d.ne;
        EXPECT_EQ(dialogs->shown(), d.gecer ? QStringList() : QStringList{kDepoRed}) << d.ne;
    }
}

// A stored document that issued all 7 from D1 passes again unchanged, also after another
// slip drove D1 below zero; one more piece is refused; a line moved to D2 is checked
// against D2.
TEST_F(StokKontrolTest, AChangedDocumentsOwnQuantityIsAvailableAgain)
{
    kurulum->calistir(QStringLiteral("insert into sss_hr_bassevk (hareketno, depokod, tarih, silindi) values (5, 'D1', current_date, 0)"));
    kurulum->calistir(QStringLiteral("insert into sss_hr_detsevk (hareketno, sirano, stokkod, miktar, depokod) values (5, 1, 'S2', 4, 'D1')"));
    kurulum->calistir(QStringLiteral("insert into sss_hr_detsevk (hareketno, sirano, stokkod, miktar) values (5, 2, 'S2', 3)"));
    const QList<StokCikisi> kayitli =
        dm->KayitliCikislar(QStringLiteral("sss_hr_bassevk"), QStringLiteral("sss_hr_detsevk"), 5);
    ASSERT_EQ(kayitli.size(), 2);
    EXPECT_EQ(kayitli[1].depoKod, QStringLiteral("D1")) << "the header's warehouse";
    EXPECT_TRUE(gecer({satir(7, "D1")}, kayitli));
    EXPECT_FALSE(gecer({satir(7, "D1")})) << "without the stored lines the slip could never be changed";
    EXPECT_FALSE(gecer({satir(8, "D1")}, kayitli));
    EXPECT_TRUE(gecer({satir(7, "D2")}, kayitli));
    EXPECT_FALSE(gecer({satir(7, "D2"), satir(3, "D2")}, kayitli));

    // another slip drove D1 below zero since: the unchanged or smaller document still passes
    kurulum->calistir(QStringLiteral("insert into sss_hr_bassevk (hareketno, depokod, tarih, silindi) values (6, 'D1', current_date, 0)"));
    kurulum->calistir(QStringLiteral("insert into sss_hr_detsevk (hareketno, sirano, stokkod, miktar) values (6, 1, 'S2', 2)"));
    EXPECT_TRUE(gecer({satir(7, "D1")}, kayitli));
    EXPECT_TRUE(gecer({satir(5, "D1")}, kayitli));
    EXPECT_FALSE(gecer({satir(8, "D1")}, kayitli));
    EXPECT_THROW(dm->KayitliCikislar(QStringLiteral("sss_hr_bassevk"), QStringLiteral("sss_hr_detsevk; delete from referanslar"), 5),
                 talvo::Error);
}

// The general level decides first: the question names the whole stock, comes with no
// transaction open, No stops the caller and Yes lets it go on; inside a save the check
// refuses to run.
TEST_F(StokKontrolTest, TheGeneralLevelAsksBeforeTheSave)
{
    dm->FLGSTOKEKSIGENEL = 1;
    EXPECT_TRUE(gecer({satir(8, "D1"), satir(8, "D1")})) << "16 in the company";
    EXPECT_TRUE(dialogs->shown().isEmpty());

    dialogs->answer(talvo::DlgButton::No);
    EXPECT_FALSE(gecer({satir(10, "D1"), satir(7, "D2")}));
    ASSERT_EQ(dialogs->shown().size(), 1);
    const QString soru = dialogs->shown().first();
    EXPECT_TRUE(soru.startsWith(QStringLiteral("Genel Stok Miktarı (S2) ---> "))) << soru.toStdString();
    for (const char* satir : {"Depoda Olan Miktar           : 16", "Çıkış Yapılacak Miktar       : 17",
                              "Çıkış Sonrası Kalacak Miktar : -1", "Devam Etmek İstiyor musunuz?"})
        EXPECT_TRUE(soru.contains(QString::fromUtf8(satir))) << satir;

    dialogs->answer(talvo::DlgButton::Yes);
    EXPECT_TRUE(gecer({satir(10, "D1"), satir(7, "D2")}));

    dm->writeTransaction([&] { EXPECT_THROW(dm->BelgeStokKontrol({satir(1, "D1")}), talvo::Error); });
    dm->FLGSTOKEKSIGENEL = 0;
    dm->FLGSTOKEKSIDEPO = 0;
    EXPECT_TRUE(gecer({satir(100, "D1")})) << "no level on: nothing is checked";
}
