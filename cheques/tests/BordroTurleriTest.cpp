/*
 * Pins the table of bordro kinds and the currency arithmetic behind vouchers and ledger lines; no
 * database is needed. The first case compares each kind row with a written-out copy and then
 * checks the rules that tie its columns together, including its link to the rate dialog's caller
 * table. The second traces amounts through the bordro rates and the line rate, and ends with the
 * inputs that must be refused.
 */
#include "cheques/BordroTurleri.h"
#include "finance/IslemKuruCagiranlar.h"
#include "finance/ParaCevrim.h"
#include "platform/Errors.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace talvo;

TEST(BordroTurleri, EveryKindHasOneRowWithItsWordsAndTheRateDialogKnowsIt)
{
    // The expected values stand here as literals and are not read from the table, so a changed
    // word or number in a kind row fails until it is changed here as well.
    struct Case {
        int tip;
        const char* baslik;
        int formNo;
        const char* ek;
        const char* originTip;
        const char* kaynak;
        const char* yeni;
        const char* kolon;
        bool defter;
        const char* ini;
    };
    // Kinds 4 and 9 share the abbreviation CKB in their titles; the description suffix tells them
    // apart, CDKB against CKB.
    const Case cases[] = {
        {0, "CEK ALIM (CAB)", 172211, " no\"lu CAB", "CEKALIM", "", "PORTFOY", "", true, "CekAlim"},
        {1, "CEK CIRO (CCB)", 172221, " no\"lu CCB", "CEKCIRO", "PORTFOY", "CARI", "cirobordrono", true, "CekCiro"},
        {2, "CEK PORTFOY NAKIL (CPANB)", 172222, " no\"lu CPANB", "CEKNAKIL", "PORTFOY", "PORTFOY", "nakilbordrono",
         false, "CekPortfoyNakil"},
        {3, "CEK IADE (CIB)", 172223, " no\"lu CIB", "CEKIADE", "PORTFOY", "IADE", "iadebordrono", true, "CekIade"},
        {4, "CEK KASA (CKB)", 172225, " no\"lu CDKB", "CEKKASA", "PORTFOY", "KASA", "kasabordrono", false, "CekKasa"},
        {5, "CEK BANKAYA VERME (CBVB)", 172224, " no\"lu CBVB", "CEKBANKA", "PORTFOY", "BANKA", "bankayavermebordrono",
         false, "CekBankayaVerme"},
        {6, "CEK BANKA TAHSIL (CBTB)", 172233, " no\"lu CBTB", "CEKBANKATAHSIL", "BANKA", "TAHSIL",
         "bankatahsilbordrono", false, "CekBankaTahsil"},
        {7, "CEK BANKA IADE (CBIB)", 172231, " no\"lu CBIB", "CEKBANKAIADE", "BANKA", "PORTFOY", "bankaiadebordrono",
         false, "CekBankaIade"},
        {8, "CEK CARIDEN IADE (CCIB)", 172251, " no\"lu CCIB", "CEKCARIIADE", "CARI", "PORTFOY", "cariiadebordrono",
         true, "CekCaridenIade"},
        {9, "CEK KESIM (CKB)", 172212, " no\"lu CKB", "CEKKESIM", "", "CARI", "", true, "CekKesim"},
        {10, "CEK ODEME (C0B)", 172234, " no\"lu COB", "CEKODEME", "CARI", "ODEME", "bankaodemebordrono", false,
         "CekOdeme"},
    };
    // Comes first so that a kind added to the table without a case here stops the test, where the
    // loop alone would never visit it.
    ASSERT_EQ(cekTurleri().size(), std::size(cases));
    QSet<QString> siniflar;
    for (const Case& c : cases) {
        const BordroTuru* t = cekTuru(c.tip);
        ASSERT_NE(t, nullptr) << c.tip;
        EXPECT_EQ(QString::fromUtf8(t->baslik), QString::fromUtf8(c.baslik));
        EXPECT_EQ(t->formNo, c.formNo) << c.baslik;
        EXPECT_EQ(QString::fromUtf8(t->aciklamaEki), QString::fromUtf8(c.ek)) << c.baslik;
        EXPECT_STREQ(t->originTip, c.originTip);
        EXPECT_STREQ(t->kaynakYer, c.kaynak) << c.baslik;
        EXPECT_STREQ(t->yeniYer, c.yeni) << c.baslik;
        EXPECT_STREQ(t->kaynakKolon, c.kolon) << c.baslik;
        EXPECT_EQ(t->defter, c.defter) << c.baslik;
        // A kind has a ledger side exactly when it writes to the ledger; the flag and the side
        // must change together.
        EXPECT_EQ(t->defterTarafi != Taraf::Yok, c.defter) << c.baslik;
        EXPECT_STREQ(t->iniBolum, c.ini);
        // entries write new cheques, every other kind takes them from a source place
        EXPECT_EQ(*t->kaynakYer == 0, *t->seri != 0) << c.baslik;
        // Kinds 0 and 9 have no source place and so no column to mark in a source row. For the
        // other nine that column records which bordro took the cheque.
        EXPECT_EQ(*t->kaynakYer == 0, *t->kaynakKolon == 0) << c.baslik;
        EXPECT_EQ(cekTuruSinif(QString::fromLatin1(t->sinif).toLower()), t) << "classes match in any letter case";
        siniflar.insert(QString::fromLatin1(t->sinif));
        EXPECT_TRUE(*t->geldigi.edit && *t->gittigi.edit) << c.baslik;
        EXPECT_STREQ(t->geldigi.kolon, "geldigikartno");
        EXPECT_STREQ(t->gittigi.kolon, "gittigikartno");
        // the rate dialog writes into the screen of the kind word the form sends
        const IslemKuruCagiran* k = islemKuruCagiranBul(QString::fromLatin1(t->kurTipi));
        ASSERT_NE(k, nullptr) << t->kurTipi;
        EXPECT_STREQ(k->ekran, t->sinif);
    }
    // A set drops duplicates, so an equal size proves that no two kinds share a class name; the
    // lookup by class could otherwise return the wrong kind.
    EXPECT_EQ(siniflar.size(), int(std::size(cases)));
    // One past the last kind gives null, so callers with an unchecked number must test before they
    // dereference.
    EXPECT_EQ(cekTuru(11), nullptr);

    const BordroTuru& iade = *cekTuru(7);
    EXPECT_STREQ(iade.gridBolum, "CekBankadanIade") << "the grid and INI names differ on purpose";
    EXPECT_EQ(bordroAciklamasi(*cekTuru(0), 212), QStringLiteral("212 no\"lu CAB"));
    EXPECT_TRUE(ayniKelime(QStringLiteral("CekPortFoyNakil"), QStringLiteral("CekPortfoyNakil")));
    EXPECT_STREQ(cekAraci().bordroSayac, "BordroNo");
    EXPECT_STREQ(cekAraci().mSayac, "M_BelgeNo");
    EXPECT_STREQ(cekAraci().kSayac, "K_BelgeNo");
    EXPECT_STREQ(cekAraci().yetkiTuru, "CEK");
}

TEST(BordroTutarlari, VoucherAndLedgerColumnsFollowTheBordroAndLineRates)
{
    // TL per USD, EUR and GBP. 200 EUR is 200 × 36 = 7200 TL, then 7200 / 32 = 225 USD and 7200 /
    // 41 = 175.609756 GBP.
    const IslemKurlari k{32, 36, 41};
    const DortParaTutari f = cevrim::kontrolluFisTutarlari(k, 200, QStringLiteral("EUR"));
    EXPECT_NEAR(f.tl, 7200, 1e-6);
    EXPECT_NEAR(f.usd, 225, 1e-6);
    EXPECT_NEAR(f.eur, 200, 1e-6);
    EXPECT_NEAR(f.gbp, 175.609756, 1e-6);

    struct Case {
        double a;
        const char* d;
        const char* c;
        double satirKuru;
        IslemKurlari k;
        double b, tl, usd, eur, gbp;
    };
    // The amount a in currency d is booked to an account in currency c. In the last row 50 GBP ×
    // 42 = 2100 TL, and the line rate gives 2100 / 33 = 63.636364 USD. The USD column repeats that
    // figure, not 2100 / 32 = 65.625, while EUR still uses the bordro rate 36.
    const IslemKurlari k2{32, 36, 42};
    const Case cases[] = {
        {480, "TL", "TL", 1, k, 480, 480, 15, 480 / 36.0, 480 / 41.0},
        {10, "USD", "TL", 1, k, 320, 320, 10, 320 / 36.0, 320 / 41.0},
        {720, "TL", "EUR", 36, k, 20, 720, 22.5, 20, 720 / 41.0},
        {50, "GBP", "USD", 33, k2, 63.636364, 2100, 63.636364, 2100 / 36.0, 50},
    };
    for (const Case& c : cases) {
        const DortParaTutari t =
            cevrim::satirKurluDefterTutarlari(c.k, c.a, QLatin1String(c.d), QLatin1String(c.c), c.satirKuru);
        EXPECT_NEAR(t.tutar, c.b, 1e-6) << c.d << " → " << c.c;
        EXPECT_NEAR(t.tl, c.tl, 1e-6) << c.d << " → " << c.c;
        EXPECT_NEAR(t.usd, c.usd, 1e-6) << c.d << " → " << c.c;
        EXPECT_NEAR(t.eur, c.eur, 1e-6) << c.d << " → " << c.c;
        EXPECT_NEAR(t.gbp, c.gbp, 1e-6) << c.d << " → " << c.c;
    }

    // a missing rate or an unknown currency is an error, never a division
    const auto hata = [](auto f) {
        try {
            f();
        } catch (const Error& e) {
            return e.message();
        }
        return QString();
    };
    // The EUR rate is missing although the amount is in TL: all four columns are filled, so each
    // rate is needed whatever the currency.
    EXPECT_EQ(hata([&] { cevrim::kontrolluFisTutarlari({32, 0, 41}, 100, QStringLiteral("TL")); }),
              QStringLiteral("Seçilen tarihteki kur tanımlı değil!"));
    // Here the bordro rates are complete and the line rate is the zero one; it is a divisor too
    // and gives the same message.
    EXPECT_EQ(hata([&] { cevrim::satirKurluDefterTutarlari(k, 100, QStringLiteral("TL"), QStringLiteral("USD"), 0); }),
              QStringLiteral("Seçilen tarihteki kur tanımlı değil!"));
    EXPECT_FALSE(hata([&] { cevrim::kontrolluFisTutarlari(k, 100, QStringLiteral("CHF")); }).isEmpty());
    // An unknown account currency is refused even with a usable line rate of 30, since it has no
    // ledger column.
    EXPECT_FALSE(
        hata([&] { cevrim::satirKurluDefterTutarlari(k, 100, QStringLiteral("TL"), QStringLiteral("CHF"), 30); }).isEmpty());
}
