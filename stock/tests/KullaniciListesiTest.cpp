// The user lists of warehouses and stores: which table each writes, moves between the two
// lists, the save as a whole, users that no longer exist.
#include "platform/GridView.h"
#include "stock/DepoKritikKullanicilari.h"
#include "stock/MagazaKullanicilari.h"
#include "stock/tests/StockFixture.h"

using namespace talvo;
using namespace talvo::testing;

namespace {

// Fixture for the two-list user dialogs. A test sets the warehouse or store code, shows the form,
// moves users between the left and right lists with the arrow buttons, and then saves or leaves.
// Results are read back from the assignment tables and not only from the form, because moves stay
// in memory until the save. Full lists are compared with the row count of the user table, so the
// tests do not depend on how many users exist.
class KullaniciListesiTest : public StockTest {
protected:
    void SetUp() override
    {
        StockTest::SetUp();
        kullanici("ali", "Ali Demir");
        kullanici("veli", "Veli Kaya");
        kullanici("ayse", "Ayşe Tan");
    }
    // Table and column names cannot be bound as parameters, so they are put into the text; only
    // the code is bound. The result is ordered by user name, so expected lists must be
    // alphabetical, whatever the order of the moves.
    QStringList kayitlar(const char* tablo, const char* kodAlani, const char* kod)
    {
        SqlQuery q = dm->DbBaglanti.query(QStringLiteral("select kullaniciadi from %1 where %2 = :k order by kullaniciadi")
                                              .arg(QLatin1String(tablo), QLatin1String(kodAlani)));
        q.bind(QStringLiteral("k"), u8(kod)).exec();
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
    // Moves the named user from the left list to the right.
    static void sagaTasi(TFKullaniciSecimi& f, const char* ad)
    {
        // locate gives -1 for a user who is not in the left list. The assertion then leaves only
        // this helper; the calling test carries on.
        const int i = f.mt_KaynakKullanici.locate(QStringLiteral("KullaniciAdi"), u8(ad));
        ASSERT_GE(i, 0) << ad;
        // The arrow moves the current row, so the row has to be chosen before the click.
        f.dbgKaynak->setCurrentRow(i);
        f.BtnSonraki->click();
    }
};

} // namespace

TEST_F(KullaniciListesiTest, KritikAndNakilWriteTheirOwnTablesUnderOneCaption)
{
    struct Case {
        const char* tip;
        const char* tablo;
        // The table that must stay empty, which shows that the type picks exactly one of the two.
        const char* diger;
    };
    const Case cases[] = {{"Kritik", "sss_pr_depokritik", "sss_pr_deponakil"},
                          {"Nakil", "sss_pr_deponakil", "sss_pr_depokritik"}};
    for (const Case& c : cases) {
        // Both tables are emptied in each round. Otherwise the veli saved by the Kritik round
        // would still be there when the Nakil round checks that table for being empty.
        exec(QStringLiteral("delete from sss_pr_depokritik"));
        exec(QStringLiteral("delete from sss_pr_deponakil"));
        // A new script per round, so shown() holds only the messages of that round.
        DialogScript script;
        TFDepoKritikKullanicilari f;
        // Code and type are set before show(), since the lists are already filled when it returns.
        f.DepoKod = QStringLiteral("D1");
        f.Tip = QString::fromLatin1(c.tip);
        f.show();
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Depo Kritik Kullanicilari"));
        EXPECT_EQ(f.mt_KaynakKullanici.rowCount(), satir("kullanici"));
        sagaTasi(f, "veli");
        f.BtnTamam->click();
        EXPECT_EQ(script.shown(), QStringList{u8("Kayıt Tamamlandı!")}) << c.tip;
        EXPECT_EQ(kayitlar(c.tablo, "depokod", "D1"), QStringList{QStringLiteral("veli")}) << c.tip;
        EXPECT_TRUE(kayitlar(c.diger, "depokod", "D1").isEmpty()) << c.tip;
    }
}

TEST_F(KullaniciListesiTest, AUserMovedRightAndBackIsNotWrittenAndArrowsOnAnEmptyListDoNothing)
{
    exec(QStringLiteral("insert into sss_pr_deponakil (depokod, kullaniciadi) values ('D1', 'ali')"));
    DialogScript script;
    TFDepoKritikKullanicilari f;
    f.DepoKod = QStringLiteral("D1");
    f.Tip = QStringLiteral("Nakil");
    f.show();
    EXPECT_EQ(f.atananKullanicilar(), QStringList{QStringLiteral("ali")});
    // The assignment table is seeded with the user name alone; the full name comes from the user
    // record.
    EXPECT_EQ(f.mt_HedefKullanici.value(0, 1).toString(), QStringLiteral("Ali Demir"));
    // An assigned user is not offered on the left as well, so nobody can be in both lists.
    EXPECT_EQ(f.mt_KaynakKullanici.locate(QStringLiteral("KullaniciAdi"), QStringLiteral("ali")), -1);
    sagaTasi(f, "veli");
    // Row 0 is ali from the table and row 1 is veli, just moved; the back arrow returns veli.
    f.dbgHedef->setCurrentRow(1);
    f.BtnOnceki->click();
    // every user to the right, then once more: nothing moves
    while (f.mt_KaynakKullanici.rowCount() > 0)
        f.BtnSonraki->click();
    f.BtnSonraki->click();
    EXPECT_EQ(f.mt_HedefKullanici.rowCount(), satir("kullanici"));
    while (f.mt_HedefKullanici.rowCount() > 0)
        f.BtnOnceki->click();
    f.BtnOnceki->click();
    EXPECT_EQ(f.mt_KaynakKullanici.rowCount(), satir("kullanici"));
    // The right list is empty at this point, so ali is the only user the save should write,
    // although every user has been there in between.
    sagaTasi(f, "ali");
    f.BtnTamam->click();
    EXPECT_EQ(kayitlar("sss_pr_deponakil", "depokod", "D1"), QStringList{QStringLiteral("ali")});
}

TEST_F(KullaniciListesiTest, AnEmptyRightListRemovesEveryUserAndADeletedUserDropsOutAtTheNextSave)
{
    // silinen has no user record, like a user deleted after being assigned.
    for (const char* u : {"ali", "veli", "silinen"})
        exec(QStringLiteral("insert into sss_pr_depokritik (depokod, kullaniciadi) values ('D1', :u)"), {{QStringLiteral("u"), u8(u)}});
    exec(QStringLiteral("insert into sss_pr_depokritik (depokod, kullaniciadi) values ('D2', 'ali')"));
    DialogScript script;
    {
        TFDepoKritikKullanicilari f;
        // Tip is left unset here; the form then works on sss_pr_depokritik.
        f.DepoKod = QStringLiteral("D1");
        f.show();
        EXPECT_EQ(f.atananKullanicilar(), (QStringList{QStringLiteral("ali"), QStringLiteral("veli")}));
        // Saved without a change. The stored list is replaced by the one shown, which is why the
        // row of silinen disappears.
        f.BtnTamam->click();
    }
    EXPECT_EQ(kayitlar("sss_pr_depokritik", "depokod", "D1"), (QStringList{QStringLiteral("ali"), QStringLiteral("veli")}));
    {
        TFDepoKritikKullanicilari f;
        f.DepoKod = QStringLiteral("D1");
        f.show();
        while (f.mt_HedefKullanici.rowCount() > 0)
            f.BtnOnceki->click();
        f.BtnTamam->click();
    }
    EXPECT_TRUE(kayitlar("sss_pr_depokritik", "depokod", "D1").isEmpty());
    // The same user in another warehouse stays: the save clears only the rows of its own code.
    EXPECT_EQ(kayitlar("sss_pr_depokritik", "depokod", "D2"), QStringList{QStringLiteral("ali")});
}

TEST_F(KullaniciListesiTest, TheStoreListWritesItsStoresUsersAndCikisWritesNothing)
{
    DialogScript script;
    {
        TFMagazaKullanicilari f;
        f.MagazaKod = QStringLiteral("002");
        f.show();
        EXPECT_EQ(f.windowTitle(), u8("MAĞAZA KULLANICILARI"));
        sagaTasi(f, "ayse");
        // ayse is already in the right list at this moment, but leaving with this button drops the
        // move.
        f.BtnCikis->click();
    }
    EXPECT_TRUE(kayitlar("sss_pr_magazakritik", "magazakod", "002").isEmpty());
    {
        TFMagazaKullanicilari f;
        f.MagazaKod = QStringLiteral("002");
        f.show();
        sagaTasi(f, "ayse");
        sagaTasi(f, "ali");
        f.BtnTamam->click();
    }
    EXPECT_EQ(kayitlar("sss_pr_magazakritik", "magazakod", "002"), (QStringList{QStringLiteral("ali"), QStringLiteral("ayse")}));
    // Looks from the other side: the saved row is what ties the user to store 002.
    EXPECT_EQ(dm->KayitMagaza(QStringLiteral("ayse")), QStringLiteral("002"));
}

TEST_F(KullaniciListesiTest, AFailedSaveKeepsTheDialogOpenAndTheListAsItWas)
{
    exec(QStringLiteral("insert into sss_pr_deponakil (depokod, kullaniciadi) values ('D1', 'ali')"));
    // Makes deletes on this table fail, so the save breaks while it replaces the stored list.
    bozuk(QStringLiteral("sss_pr_deponakil"), "DELETE");
    DialogScript script;
    TFDepoKritikKullanicilari f;
    f.DepoKod = QStringLiteral("D1");
    f.Tip = QStringLiteral("Nakil");
    f.show();
    sagaTasi(f, "veli");
    f.BtnTamam->click();
    // Only the beginning is compared, because the error text follows after the line break.
    EXPECT_TRUE(script.lastShown().startsWith(u8("Kayıt Tamamlanamadı!\n"))) << qPrintable(script.lastShown());
    EXPECT_TRUE(f.isVisible());
    // ali from the table and veli from the move are both still there, so the user can try again
    // without repeating the move.
    EXPECT_EQ(f.mt_HedefKullanici.rowCount(), 2);
    EXPECT_EQ(kayitlar("sss_pr_deponakil", "depokod", "D1"), QStringList{QStringLiteral("ali")});
}
