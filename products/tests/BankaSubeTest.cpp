// Banks and branches: exact bank codes, the branch list rewritten as a whole (also rows
// the filter row hides), navigation of the card base, the one-transaction delete.
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "products/BankaSubeTanimlama.h"
#include "products/tests/TanimKartFixture.h"

using namespace talvo;
using namespace talvo::testing;

namespace {

class BankaSubeTest : public TanimKartTest {
protected:
    // Stores a bank and its branches directly, without the form, so the tests start from known
    // rows.
    void banka(const char* no, const char* unvan, std::initializer_list<std::pair<const char*, const char*>> subeler)
    {
        exec(QStringLiteral("insert into om_kr_bankalar (bankano, unvan) values (:b, :u)"),
             {{QStringLiteral("b"), QString::fromLatin1(no)}, {QStringLiteral("u"), QString::fromLatin1(unvan)}});
        for (const auto& [s, u] : subeler)
            exec(QStringLiteral("insert into om_kr_subeler (bankano, subeno, unvan) values (:b, :s, :u)"),
                 {{QStringLiteral("b"), QString::fromLatin1(no)}, {QStringLiteral("s"), QString::fromLatin1(s)},
                  {QStringLiteral("u"), QString::fromLatin1(u)}});
    }
    // Reads "code=title" texts from the database rather than the grid, so a check sees what was
    // really stored.
    QStringList subeler(const char* banka)
    {
        QStringList out;
        SqlQuery q = dm->DbBaglanti.query(
            QStringLiteral("select subeno || '=' || unvan from om_kr_subeler where bankano = :b order by subeno"));
        q.bind(QStringLiteral("b"), QString::fromLatin1(banka)).exec();
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
    // Reads the form's table, not the displayed rows, so branches hidden by a filter would be
    // listed too.
    static QStringList grid(TFrmBankaSubeTanimlama& f)
    {
        QStringList out;
        for (int r = 0; r < f.mt()->rowCount(); ++r)
            out << f.mt()->value(r, QStringLiteral("SubeKodu")).toString();
        return out;
    }
};

} // namespace

TEST_F(BankaSubeTest, ABankShowsOnlyItsOwnBranches)
{
    // One code is the beginning of the other: a search by prefix for 3 would also find 30 and
    // bring in its branch 7.
    banka("3", "GARANTI", {{"1", "MERKEZ"}, {"2", "MERTER"}});
    banka("30", "ISBANK", {{"7", "LALELI"}});
    TFrmBankaSubeTanimlama f;
    f.show();
    f.BtnEkle->click();
    yaz(f.EdtBankaKodu, QStringLiteral("3"));
    enter(f.EdtBankaKodu);
    // Entering a code that exists, even after BtnEkle, leaves add mode and shows the stored bank
    // for browsing.
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f.EdtBankaUnvan->text(), QStringLiteral("GARANTI"));
    EXPECT_EQ(grid(f), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

TEST_F(BankaSubeTest, NavigationOverTheOrderedCodes)
{
    TFrmBankaSubeTanimlama f;
    f.show();
    f.dxBarLargeButton1->click();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos) << "an empty table empties the card";
    // Added after the form was opened and after one click found the table empty, so the buttons
    // must see the current rows on later clicks.
    banka("1", "A", {});
    banka("2", "B", {});
    banka("3", "C", {});
    struct Step {
        QToolButton* button;
        const char* shown;
    };
    // The steps build on each other: last goes to 3, next stays at 3, previous gives 2, first
    // gives 1, previous stays at 1, next gives 2. Both ends hold their place instead of wrapping
    // round.
    const Step steps[] = {{f.dxBarLargeButton3, ""},  // nothing shown: Sonraki does nothing
                          {f.dxBarLargeButton2, "3"}, {f.dxBarLargeButton3, "3"}, {f.dxBarLargeButton4, "2"},
                          {f.dxBarLargeButton1, "1"}, {f.dxBarLargeButton4, "1"}, {f.dxBarLargeButton3, "2"}};
    for (const Step& s : steps) {
        s.button->click();
        EXPECT_EQ(f.EdtBankaKodu->text(), QString::fromLatin1(s.shown)) << qPrintable(s.button->text());
    }
    // a code that is not in the list: nothing happens
    f.EdtBankaKodu->setText(QStringLiteral("9"));
    f.dxBarLargeButton3->click();
    EXPECT_EQ(f.EdtBankaKodu->text(), QStringLiteral("9"));
}

TEST_F(BankaSubeTest, SavingRewritesEveryBranchAlsoTheHiddenOnes)
{
    banka("3", "GARANTI", {{"1", "MERKEZ"}, {"2", "MERTER"}});
    // Branch code 1 exists in both banks, so a rewrite that looked at the branch code alone would
    // damage this one.
    banka("30", "ISBANK", {{"1", "LALELI"}});
    DialogScript script;
    TFrmBankaSubeTanimlama f;
    f.show();
    f.BtnEkle->click();
    yaz(f.EdtBankaKodu, QStringLiteral("3"));
    enter(f.EdtBankaKodu);
    f.BtnDegistir->click();
    QLineEdit* filtre = f.dbgTV->filterEditor(f.dbgTV->columnByField(QStringLiteral("Unvan")));
    ASSERT_NE(filtre, nullptr) << "the branch grid's filter row";
    filtre->setText(QStringLiteral("merter"));
    // Confirms that the filter really hides a row; otherwise the test would pass without proving
    // anything about hidden branches. Lower-case "merter" finds MERTER, so the filter ignores
    // case.
    ASSERT_EQ(f.dbgTV->displayedRows().size(), 1);
    f.mt()->appendRow(QVariantList{QStringLiteral("5"), QStringLiteral("OSMANBEY")});
    // A branch without a code is accepted and stored with the others.
    f.mt()->appendRow(QVariantList{QString(), QStringLiteral("KODSUZ")});
    f.EdtBankaUnvan->setText(QStringLiteral("GARANTI BBVA"));
    f.BtnKaydet->click();
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.lastShown());
    // MERKEZ was hidden while saving and is still there. "=KODSUZ" also shows that the missing
    // code is stored as empty text: a NULL code would have made the whole joined text NULL.
    EXPECT_EQ(subeler("3"), (QStringList{QStringLiteral("=KODSUZ"), QStringLiteral("1=MERKEZ"), QStringLiteral("2=MERTER"),
                                         QStringLiteral("5=OSMANBEY")}));
    EXPECT_EQ(subeler("30"), QStringList{QStringLiteral("1=LALELI")});
    EXPECT_EQ(deger(QStringLiteral("select unvan from om_kr_bankalar where bankano = '3'")).toString(),
              QStringLiteral("GARANTI BBVA"));

    // the same branch code twice: refused before anything is written
    f.BtnDegistir->click();
    // Code 5 was saved a moment ago, so this second row with it is a duplicate within the grid.
    f.mt()->appendRow(QVariantList{QStringLiteral("5"), QStringLiteral("IKINCI BES")});
    f.EdtBankaUnvan->setText(QStringLiteral("DEGISMEMELI"));
    f.BtnKaydet->click();
    EXPECT_EQ(script.lastShown(), u8("Şube Kodu 5 Birden Fazla Satırda Var!"));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    // Still the four branches of the first save. The new bank title was not stored either, so the
    // refusal covers both tables, and the card stays in edit mode with the user's entries.
    EXPECT_EQ(subeler("3").size(), 4);
    EXPECT_EQ(deger(QStringLiteral("select unvan from om_kr_bankalar where bankano = '3'")).toString(),
              QStringLiteral("GARANTI BBVA"));
}

TEST_F(BankaSubeTest, NewBankRulesAndDeleteOfTheWholeBank)
{
    banka("3", "GARANTI", {{"1", "MERKEZ"}, {"2", "MERTER"}});
    banka("30", "ISBANK", {{"1", "LALELI"}});
    DialogScript script;
    TFrmBankaSubeTanimlama f;
    f.show();
    struct Case {
        const char* kod;
        const char* unvan;
        const char* mesaj;
    };
    // Each case breaks one rule: no code, no title, or a code already stored. The last one has a
    // title of its own, so the check after the loop would notice if it had overwritten GARANTI.
    const Case cases[] = {{"", "X", "Banka Kodu Alanı Boş Olamaz!"},
                          {"4", "", "Banka Unvan Alanı Boş Olamaz!"},
                          {"3", "YENI", "Bu Banka Kodu Zaten Kayıtlı!"}};
    for (const Case& c : cases) {
        // Goes back to the empty state first, so a case does not depend on how the one before it
        // ended.
        f.Gecis(TFBaseHareket::Bos);
        f.BtnEkle->click();
        f.EdtBankaKodu->setText(QString::fromLatin1(c.kod));
        f.EdtBankaUnvan->setText(QString::fromLatin1(c.unvan));
        f.BtnKaydet->click();
        EXPECT_EQ(script.lastShown(), u8(c.mesaj));
    }
    EXPECT_EQ(deger(QStringLiteral("select unvan from om_kr_bankalar where bankano = '3'")).toString(), QStringLiteral("GARANTI"));
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from om_kr_bankalar")), 2);

    // Vazgeç empties the grid; the delete asks nothing and takes every branch with it
    f.dxBarLargeButton1->click();
    // The first bank in code order is 3, since "3" sorts before "30".
    EXPECT_EQ(f.EdtBankaKodu->text(), QStringLiteral("3"));
    script.clearShown();
    f.BtnSil->click();
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from om_kr_bankalar where bankano = '3'")), 0);
    EXPECT_TRUE(subeler("3").isEmpty());
    // Bank 30 keeps its branch, although its code begins with the deleted one.
    EXPECT_EQ(subeler("30").size(), 1);
    EXPECT_EQ(f.mt()->rowCount(), 0);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
}

TEST_F(BankaSubeTest, AFailedDeleteOrSaveKeepsBankAndBranches)
{
    banka("3", "GARANTI", {{"1", "MERKEZ"}, {"2", "MERTER"}});
    // Each fault hits one table of a two-table operation: the delete fails at the bank row, the
    // save at the branch rows. Either way the changes to the other table must be undone as well.
    bozuk(QStringLiteral("om_kr_bankalar"), "delete");
    bozuk(QStringLiteral("om_kr_subeler"), "insert");
    DialogScript script;
    TFrmBankaSubeTanimlama f;
    f.show();
    f.dxBarLargeButton1->click();
    f.BtnSil->click();
    EXPECT_TRUE(script.lastShown().startsWith(u8("Kayıt Tamamlanamadı!\nEDatabaseError ... "))) << qPrintable(script.lastShown());
    EXPECT_EQ(subeler("3").size(), 2) << "the branches deleted first came back";
    // The card goes on showing the bank, since it still exists after the failed delete.
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);

    f.BtnDegistir->click();
    f.EdtBankaUnvan->setText(QStringLiteral("YENI AD"));
    // Row 0 is branch 1. The save thus carries a new title and one branch fewer, and the checks
    // below expect the old title and both branches back.
    f.mt()->removeRow(0);
    f.BtnKaydet->click();
    EXPECT_TRUE(script.lastShown().startsWith(u8("Kayıt Tamamlanamadı!\nEDatabaseError ... "))) << qPrintable(script.lastShown());
    // The failed save stays in edit mode, so the user can try again without opening the bank anew.
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    EXPECT_EQ(subeler("3"), (QStringList{QStringLiteral("1=MERKEZ"), QStringLiteral("2=MERTER")}));
    EXPECT_EQ(deger(QStringLiteral("select unvan from om_kr_bankalar where bankano = '3'")).toString(), QStringLiteral("GARANTI"));
}
