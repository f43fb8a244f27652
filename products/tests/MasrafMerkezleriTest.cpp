// Cost centres: the account list rewritten as a whole, the centre's name on every listed
// account, the name shown beside a typed number.
#include "platform/MemTable.h"
#include "products/MasrafMerkezleri.h"
#include "products/tests/TanimKartFixture.h"

using namespace talvo;
using namespace talvo::testing;

namespace {

// Each test seeds through TanimKartTest, works the real form and then reads the tables with SQL,
// so the outcome is checked in the database as well as on screen. The tests type rows with satir
// and read back with baglar for the link table and masraf for the account's own column.
class MasrafMerkezleriTest : public TanimKartTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because hesap writes through the connection it
        // prepares. The third account gets 0 as its last argument, which makes it the passive one
        // that must show no name.
        TanimKartTest::SetUp();
        hesap("770.01.00002", "ELEKTRIK GIDERLERI");
        hesap("770.01.00003", "PERSONEL GIDERLERI");
        hesap("770.01.00009", "PASIF HESAP", 0);
    }
    static void satir(TFMasrafMerkezleri& f, int row, const QString& no)
    {
        MemTable* t = f.mt();
        // Index row needs row + 1 rows, hence the <=. With one row present, satir(f, 2, ...)
        // appends two and then writes into the last.
        while (t->rowCount() <= row)
            t->appendRow();
        t->setValue(row, QStringLiteral("HesapNo"), no);
    }
    QStringList baglar(const QString& unvan)
    {
        QStringList out;
        // The query has no distinct, so an account linked twice would come back twice and fail the
        // comparison. Sorting by number makes the result independent of the order the rows were
        // typed in.
        SqlQuery q = dm->DbBaglanti.query(
            QStringLiteral("select hesapno from sss_kr_masrafmerkezidetay where unvan = :u order by hesapno"));
        q.bind(QStringLiteral("u"), unvan).exec();
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
    QString masraf(const char* no)
    {
        return deger(QStringLiteral("select masraf from om_kr_hesapplani where hesapno = :h"),
                     {{QStringLiteral("h"), QString::fromLatin1(no)}})
            .toString();
    }
};

} // namespace

TEST_F(MasrafMerkezleriTest, SavingWritesTheLinksAndMarksTheAccounts)
{
    const QString atolye = u8("ATÖLYE");
    DialogScript script;
    TFMasrafMerkezleri f;
    f.show();
    f.BtnEkle->click();
    ASSERT_EQ(f.mt()->rowCount(), 1) << "Ekle starts one empty row";
    f.EdtUnvan->setText(atolye);
    satir(f, 0, QStringLiteral("770.01.00002"));
    EXPECT_EQ(f.mt()->value(0, QStringLiteral("Unvan")).toString(), QStringLiteral("ELEKTRIK GIDERLERI"));
    satir(f, 1, QStringLiteral("770.01.00003"));
    // Four typed rows must end as two links: the repeated number collapses into one and the row
    // with an empty number is dropped without a message.
    satir(f, 2, QStringLiteral("770.01.00002"));   // twice in the list: linked once
    satir(f, 3, QString());                         // untouched new row
    f.BtnKaydet->click();
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.lastShown());
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(baglar(atolye), (QStringList{QStringLiteral("770.01.00002"), QStringLiteral("770.01.00003")}));
    EXPECT_EQ(masraf("770.01.00002"), atolye);
    EXPECT_EQ(masraf("770.01.00003"), atolye);
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from sss_kr_masrafmerkezi where syskullanici = 'ayse'")), 1);

    // dropping 770.01.00003, adding a number that is no account and a passive account
    f.BtnDegistir->click();
    // Row 1 is where 770.01.00003 was typed. The save that follows has to delete its link, yet it
    // does not clear masraf on the account itself.
    f.mt()->removeRow(1);
    satir(f, 2, QStringLiteral("999.99.99999"));
    EXPECT_EQ(f.mt()->value(2, QStringLiteral("Unvan")).toString(), QString());
    satir(f, 3, QStringLiteral("770.01.00009"));
    EXPECT_EQ(f.mt()->value(3, QStringLiteral("Unvan")).toString(), QString()) << "only active accounts have a name";
    f.BtnKaydet->click();
    EXPECT_EQ(baglar(atolye), (QStringList{QStringLiteral("770.01.00002"), QStringLiteral("770.01.00009"),
                                            QStringLiteral("999.99.99999")}));
    EXPECT_EQ(masraf("770.01.00003"), atolye) << "a dropped account keeps the name";
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from om_kr_hesapplani where hesapno = '999.99.99999'")), 0);

    // loading shows the links with the active names
    f.Gecis(TFBaseHareket::Bos);
    f.dxBarLargeButton1->click();
    EXPECT_EQ(f.EdtUnvan->text(), atolye);
    ASSERT_EQ(f.mt()->rowCount(), 3);
    EXPECT_EQ(f.mt()->value(0, QStringLiteral("Unvan")).toString(), QStringLiteral("ELEKTRIK GIDERLERI"));
}

TEST_F(MasrafMerkezleriTest, NameRulesAndDelete)
{
    // Centre, link and account mark are written by SQL, so this test does not depend on saving
    // working.
    exec(QStringLiteral("insert into sss_kr_masrafmerkezi (unvan) values ('DEPO')"));
    exec(QStringLiteral("insert into sss_kr_masrafmerkezidetay (unvan, hesapno) values ('DEPO', '770.01.00002')"));
    exec(QStringLiteral("update om_kr_hesapplani set masraf = 'DEPO' where hesapno = '770.01.00002'"));
    DialogScript script;
    TFMasrafMerkezleri f;
    f.show();
    f.BtnEkle->click();
    f.BtnKaydet->click();
    EXPECT_EQ(script.lastShown(), u8("Ad Alanı Boş Olamaz"));

    // an existing name typed in add mode loads that centre
    yaz(f.EdtUnvan, QStringLiteral("DEPO"));
    enter(f.EdtUnvan);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    ASSERT_EQ(f.mt()->rowCount(), 1);

    // Answers are queued before the click because the question is asked and answered inside it. No
    // leaves the centre in place; Yes removes centre and links, while the account goes on carrying
    // DEPO in masraf.
    script.answer(DlgButton::No);
    f.BtnSil->click();
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from sss_kr_masrafmerkezi")), 1);
    script.answer(DlgButton::Yes);
    f.BtnSil->click();
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from sss_kr_masrafmerkezi")), 0);
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from sss_kr_masrafmerkezidetay")), 0);
    EXPECT_EQ(masraf("770.01.00002"), QStringLiteral("DEPO"));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
}

TEST_F(MasrafMerkezleriTest, TheAccountLookupFillsTheRow)
{
    TFMasrafMerkezleri f;
    f.show();
    f.BtnEkle->click();
    // The faked lookup returns number and name in that order, and both must land in the one empty
    // row that Ekle started.
    lookup.answer = {true, 0, {QStringLiteral("770.01.00003"), QStringLiteral("PERSONEL GIDERLERI")}};
    f.dbgTvHesapNoButton->click();
    EXPECT_TRUE(lookup.askedSql.contains(QStringLiteral("aktif=1")));
    EXPECT_EQ(f.mt()->value(0, QStringLiteral("HesapNo")).toString(), QStringLiteral("770.01.00003"));
    EXPECT_EQ(f.mt()->value(0, QStringLiteral("Unvan")).toString(), QStringLiteral("PERSONEL GIDERLERI"));
}

TEST_F(MasrafMerkezleriTest, AFailedSaveLeavesLinksAndAccountsAsTheyWere)
{
    exec(QStringLiteral("insert into sss_kr_masrafmerkezi (unvan) values ('DEPO')"));
    exec(QStringLiteral("insert into sss_kr_masrafmerkezidetay (unvan, hesapno) values ('DEPO', '770.01.00002')"));
    // Updates of the account table now fail, while the link table can still be written. The old
    // single link surviving therefore shows that links and account marks are saved in one
    // transaction.
    bozuk(QStringLiteral("om_kr_hesapplani"), "update");
    DialogScript script;
    TFMasrafMerkezleri f;
    f.show();
    f.dxBarLargeButton1->click();
    f.BtnDegistir->click();
    satir(f, 1, QStringLiteral("770.01.00003"));
    f.BtnKaydet->click();
    EXPECT_TRUE(script.lastShown().startsWith(u8("Kayıt Tamamlanamadı!\nEDatabaseError ... "))) << qPrintable(script.lastShown());
    // The form stays in change mode after the error, so the user's typed rows are not thrown away
    // by a return to browsing.
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    EXPECT_EQ(baglar(QStringLiteral("DEPO")), QStringList{QStringLiteral("770.01.00002")});
    EXPECT_EQ(masraf("770.01.00003"), QString());
}
