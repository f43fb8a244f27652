/*
 * Checks how TDm looks up ledger account numbers, account names and daily voucher numbers, and how
 * it marks ledger rows as deleted, against rows the tests write themselves. A stock card without
 * an account is reported in two ways: by a message box and Abort outside a save, and by an Error
 * with the same text inside writeTransaction. A DialogScript in scope around a call tells through
 * shown() whether a box came up. The name lookups change from the database to loaded lists once
 * the Fill calls have run, so the order of calls matters there.
 */
#include "core/tests/DmFixture.h"
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::DmTest;

namespace {

class LedgerAccountsTest : public DmTest {};

// Compared whole, both as the box text and as the message of the Error, so the two ways of
// stopping must word it alike.
const QString kBosHesapMetni = QStringLiteral("HesapNo Olmayan Kalemler Var!");

} // namespace

TEST(LedgerAccountNumbers, BlankFormsCountAsEmpty)
{
    // A number counts as empty when it holds nothing but blanks, dots and underscores; the last
    // case shows that a single digit makes it count as filled.
    EXPECT_TRUE(TDm::BosHesapNo(QString()));
    EXPECT_TRUE(TDm::BosHesapNo(QStringLiteral("   .  .")));
    EXPECT_TRUE(TDm::BosHesapNo(QStringLiteral("___.__._____")));
    EXPECT_FALSE(TDm::BosHesapNo(QStringLiteral("600.01.00001")));
    EXPECT_FALSE(TDm::BosHesapNo(QStringLiteral("  1.  .")));
}

TEST_F(LedgerAccountsTest, StockCardAccounts)
{
    // S-2 goes in before S-1, so the lookup by model cannot pass by taking the row written first:
    // MOD must give S-1's account.
    exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, satishesapno, alishesapno) "
                        "values ('S-2', 'MOD', '600.01.00002', '   .  .')"));
    exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, satishesapno, alishesapno) "
                        "values ('S-1', 'MOD', '600.01.00001', '153.01.00001')"));

    struct Durum {
        const char* kolon;
        const char* kod;
        bool model;
        const char* hesap;   // nullptr: the empty-account stop
    };
    const Durum durumlar[] = {
        {"SatisHesapNo", "S-2", false, "600.01.00002"},
        {"alishesapno", "S-1", false, "153.01.00001"},
        {"SatisHesapNo", "MOD", true, "600.01.00001"},   // the model's first card
        {"AlisHesapNo", "S-2", false, nullptr},          // "   .  ." is blank
        {"SatisIskontoHesapNo", "S-1", false, nullptr},  // null
        {"SatisHesapNo", "YOK", false, nullptr},         // no such card
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.kolon) + " " + d.kod);
        DialogScript script;
        if (d.hesap) {
            EXPECT_EQ(dm.StokHesapNo(QString::fromLatin1(d.kolon), QString::fromLatin1(d.kod), d.model),
                      QString::fromLatin1(d.hesap));
            EXPECT_TRUE(script.shown().isEmpty());
        } else {
            // Without an account the call must not return an empty string that a caller could go
            // on with: it shows the text once and leaves by Abort.
            EXPECT_THROW(dm.StokHesapNo(QString::fromLatin1(d.kolon), QString::fromLatin1(d.kod), d.model), Abort);
            EXPECT_EQ(script.shown(), QStringList{kBosHesapMetni});
        }
    }

    // only the four account columns can be asked for
    EXPECT_THROW(dm.StokHesapNo(QStringLiteral("stokkod from rdb$database --"), QStringLiteral("S-1"), false), Error);

    // no box inside a save: the text goes with the error that rolls the save back
    DialogScript script;
    // S-2 has a blank purchase account, so the lookup must stop here too, but as an Error that
    // leaves writeTransaction with its text. Abort is caught apart because it would end the save
    // without telling the reason.
    try {
        dm.writeTransaction([&] { dm.StokHesapNo(QStringLiteral("AlisHesapNo"), QStringLiteral("S-2"), false); });
        ADD_FAILURE() << "no stop";
    } catch (const Abort&) {
        ADD_FAILURE() << "silent stop inside a transaction";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), kBosHesapMetni);
    }
    EXPECT_TRUE(script.shown().isEmpty());

    // This lookup hands back what it finds: an unknown card gives an empty string where
    // StokHesapNo throws.
    EXPECT_EQ(dm.StokSatisHesapNo(QStringLiteral("S-1")), QStringLiteral("600.01.00001"));
    EXPECT_EQ(dm.StokSatisHesapNo(QStringLiteral("YOK")), QString());
}

TEST_F(LedgerAccountsTest, VatAndAccountCardNumbers)
{
    // The key is the invoice kind followed by the VAT rate, as in SF at 18. A key without an entry
    // gives an empty string and no exception.
    EXPECT_EQ(dm.GetKdvHesapNo(QStringLiteral("SF18")), QStringLiteral("391.01.00018"));
    EXPECT_EQ(dm.GetKdvHesapNo(QStringLiteral("AI10")), QStringLiteral("191.02.00010"));
    EXPECT_EQ(dm.GetKdvHesapNo(QStringLiteral("SF5")), QString());

    exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, onmhshesapno) values ('120', '1234', '120.01.01234')"));
    exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, onmhshesapno) values ('320', '77', '320.01.00077')"));
    // The first letter picks the ledger: M looks in 120 and S in 320, with the rest as the card
    // number, so S1234 finds nothing although 120 holds that number. P and O need no card; what
    // follows the letter is itself the account, as in P15 giving 15.
    const char* const durumlar[][2] = {
        {"M1234", "120.01.01234"}, {"S77", "320.01.00077"}, {"M77", ""},   // 77 is a supplier only
        {"S1234", ""},             {"P15", "15"},           {"O335.01", "335.01"}, {"", ""},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d[0]);
        DialogScript script;
        EXPECT_EQ(dm.GetCariOnMhsHesapNo(QString::fromLatin1(d[0])), QString::fromLatin1(d[1]));
        EXPECT_TRUE(script.shown().isEmpty());
    }

    DialogScript script;
    EXPECT_EQ(dm.GetCariOnMhsHesapNo(QStringLiteral("K1")), QString());
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Bu fonksyona uygun olmayan parametre. İlk karakter P,O,M "
                                                         "veya S olmalı. Cari KartNo = K1")});
}

TEST_F(LedgerAccountsTest, DailyVoucherNumberPerKindAndDate)
{
    const QDate gun(2024, 5, 2);
    EXPECT_EQ(dm.GetMaxGunlukFisNo(QStringLiteral("MAHSUP"), gun), 0);
    const auto fis = [&](int no, const char* ttm, const QDate& tarih, int gunluk) {
        exec(QStringLiteral("insert into om_hr_basfis (hareketno, ttm, tarih, gunlukfisno) values (:n, :t, :d, :g)"),
             {{QStringLiteral("n"), no}, {QStringLiteral("t"), QString::fromLatin1(ttm)},
              {QStringLiteral("d"), tarih}, {QStringLiteral("g"), gunluk}});
    };
    // The answer must be 7: 4 is lower, 9 belongs to another kind and 11 to the next day.
    fis(1, "MAHSUP", gun, 4);
    fis(2, "MAHSUP", gun, 7);
    fis(3, "TAHSIL", gun, 9);
    fis(4, "MAHSUP", gun.addDays(1), 11);
    EXPECT_EQ(dm.GetMaxGunlukFisNo(QStringLiteral("MAHSUP"), gun), 7);

    // inside a save its own vouchers count
    EXPECT_THROW(dm.writeTransaction([&] {
        // Voucher 5 counts while the transaction is open, so two vouchers posted in one save can
        // get different daily numbers. The Abort then rolls it back and 7 is the highest again.
        fis(5, "MAHSUP", gun, 8);
        EXPECT_EQ(dm.GetMaxGunlukFisNo(QStringLiteral("MAHSUP"), gun), 8);
        throw Abort();
    }),
                 Abort);
    EXPECT_EQ(dm.GetMaxGunlukFisNo(QStringLiteral("MAHSUP"), gun), 7);
}

TEST_F(LedgerAccountsTest, DeletingLedgerRowsMatchesWholeNumbers)
{
    // The numbers contain each other as text: 12 is found in 120, 121 and 1200. Matching on part
    // of the text would mark rows the caller did not name.
    for (int no : {1, 12, 120, 121, 1200})
        exec(QStringLiteral("insert into om_hr_carihareket (hareketno, carino, silindi) values (:n, 'M1', 0)"),
             {{QStringLiteral("n"), no}});
    // A pair has to go when either side names a deleted row: 12/1 by its debit side, 1/120 and
    // 1/12 by their credit side.
    const int eslesmeler[][2] = {{12, 1}, {1, 120}, {121, 1200}, {1, 12}};
    for (const auto& e : eslesmeler)
        exec(QStringLiteral("insert into om_hr_detcarihareket (borchareketno, alacakhareketno) values (:b, :a)"),
             {{QStringLiteral("b"), e[0]}, {QStringLiteral("a"), e[1]}});

    dm.DelCariHareket(QStringLiteral("12,120"));

    QStringList silinen;
    // The ledger rows stay in the table, marked with user, date and time, while the pairs read
    // further down are removed outright.
    SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
        "select hareketno, deluser, deldate, deltime from om_hr_carihareket where silindi = 1 order by hareketno"));
    q.exec();
    while (q.next()) {
        silinen << q.value(0).toString();
        EXPECT_EQ(q.str(QStringLiteral("deluser")), QStringLiteral("ayse"));
        EXPECT_EQ(q.value(QStringLiteral("deldate")).toDate(), QDate::currentDate());
        EXPECT_TRUE(q.value(QStringLiteral("deltime")).toDateTime().isValid());
    }
    EXPECT_EQ(silinen, (QStringList{QStringLiteral("12"), QStringLiteral("120")}));
    QStringList kalan;
    SqlQuery d = dm.DbBaglanti.query(
        QStringLiteral("select borchareketno, alacakhareketno from om_hr_detcarihareket order by borchareketno"));
    d.exec();
    while (d.next())
        kalan << d.value(0).toString() + u'/' + d.value(1).toString();
    EXPECT_EQ(kalan, QStringList{QStringLiteral("121/1200")});

    // an empty list touches nothing; a list that is not numbers is refused
    dm.DelCariHareket(QString());
    dm.DelCariHareket(QStringLiteral(" , "));
    // Put into a statement as it stands, this list would match every row; the count of 2 below
    // shows that nothing more was marked.
    EXPECT_THROW(dm.DelCariHareket(QStringLiteral("1,1 or 1=1")), Error);
    EXPECT_EQ(dm.DbBaglanti.scalar(QStringLiteral("select count(*) from om_hr_carihareket where silindi = 1")).toInt(),
              2);
}

TEST_F(LedgerAccountsTest, ChartOfAccountsNames)
{
    exec(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('600.01.00001', "
                        "'Yurt İçi Satışlar', 1, 1)"));
    exec(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('600', 'Satışlar', 0, 1)"));
    exec(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('600.01.00009', "
                        "'Kapalı', 1, 0)"));
    exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan) values ('120', '5', 'Ayşe Tekstil')"));

    EXPECT_TRUE(dm.VarmiAltHesap(QStringLiteral("600.01.00001")));
    EXPECT_FALSE(dm.VarmiAltHesap(QStringLiteral("600")));            // not a sub-account
    EXPECT_FALSE(dm.VarmiAltHesap(QStringLiteral("600.01.00009")));   // inactive

    // answered from the database before a fill, from the cache after it
    EXPECT_EQ(dm.GetHesapPlani(QStringLiteral("600.01.00001")), QStringLiteral("Yurt İçi Satışlar"));
    EXPECT_EQ(dm.GetHesapPlani(QStringLiteral("600.01.00009")), QString());
    EXPECT_EQ(dm.GetTumHesapPlani(QStringLiteral("M5")), QStringLiteral("Ayşe Tekstil"));
    dm.FillHesapPlani();
    dm.FillTumHesapPlani();
    EXPECT_EQ(dm.SLHesapno_HesapNo.size(), 2);
    // The key puts the letter for ledger 120 before the card number, so card 5 becomes M5.
    EXPECT_TRUE(dm.SLTumHesap_HesapNo.contains(QStringLiteral("M5")));
    // The name changes in the table alone. Getting the old name back proves that the answer comes
    // from the loaded list, which does not see later changes.
    exec(QStringLiteral("update om_kr_hesapplani set unvan = 'Değişti' where hesapno = '600'"));
    EXPECT_EQ(dm.GetHesapPlani(QStringLiteral("600")), QStringLiteral("Satışlar"));
    EXPECT_EQ(dm.GetTumHesapPlani(QStringLiteral("m5")), QStringLiteral("Ayşe Tekstil"));
}
