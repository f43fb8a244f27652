// The chart of accounts: levels, cost-centre links, card rights, the guarded delete and
// the level recomputation, through the card screen as the user drives it.
#include "platform/MemTable.h"
#include "products/HesapPlani.h"
#include "products/HesapPlaniService.h"
#include "products/tests/TanimKartFixture.h"

using namespace talvo;
using namespace talvo::testing;

namespace {

// Adds to TanimKartTest the two steps these tests need for accounts: saving one through the form's
// own buttons, and counting rows by number so that a check reads the table and not the screen.
class HesapPlaniTest : public TanimKartTest {
protected:
    // A new account typed and saved on the screen.
    void yeniHesap(TFrmHesapPlani& f, const QString& no, const QString& unvan, const QString& masraf = {})
    {
        // Ekle comes first because the form saves according to its mode; in add mode Kaydet stores
        // a new account, while after Degistir it rewrites the one shown.
        f.BtnEkle->click();
        yaz(f.EdtHesapNo, no);
        yaz(f.EdtHesapUnvan, unvan);
        // With masraf left out, findText looks for an empty text and finds the empty entry at
        // index 0, so a centre chosen for an earlier account does not carry over. A name missing
        // from the list gives -1, which leaves nothing selected.
        f.cbMasraf->setCurrentIndex(f.cbMasraf->findText(masraf));
        f.BtnKaydet->click();
    }
    // Takes the number as stored, with its dots, not as typed into the mask. The result is a
    // count: 1 while the account exists, 0 once it is deleted.
    int hesapVar(const char* no)
    {
        return sayi(QStringLiteral("select count(*) from om_kr_hesapplani where hesapno = :h"),
                    {{QStringLiteral("h"), QString::fromLatin1(no)}});
    }
};

} // namespace

// Saves seven accounts on one form and reads each row back. The digits are typed without dots, so
// the stored number, the level and the posting flag are all worked out on the way to the table.
TEST_F(HesapPlaniTest, LevelAndPostingFlagFollowTheNumberAsTyped)
{
    struct Case {
        const char* typed;   // keys into the masked field
        const char* stored;
        int duzey, flgalt;
    };
    // The level follows the groups: two digits give 0, a full first group 1, a second group 2, a
    // third 3. The flag needs more than level 3: 320.05.123 and 320.05.00012 get 1, while
    // 100.01.01, with only two digits in its last group, stays at 0.
    const Case cases[] = {
        {"32", "32", 0, 0},
        {"320", "320", 1, 0},
        {"32005", "320.05", 2, 0},
        {"32005123", "320.05.123", 3, 1},
        {"3200500012", "320.05.00012", 3, 1},
        {"1000100001", "100.01.00001", 3, 1},
        {"1000101", "100.01.01", 3, 0},
    };
    DialogScript script;
    TFrmHesapPlani f;
    f.show();
    for (const Case& c : cases) {
        // The checks below share their lines across the cases, so a failure would not tell which
        // number caused it without this trace.
        SCOPED_TRACE(c.typed);
        yeniHesap(f, QString::fromLatin1(c.typed), QStringLiteral("HESAP"));
        SqlQuery q = dm->DbBaglanti.query(QStringLiteral("select duzey, flgalt, syskullanici from om_kr_hesapplani where hesapno = :h"));
        // Looking the row up by the dotted form also checks the dots: a row stored under another
        // spelling is not found, and the ASSERT stops the test before values are read from an
        // empty result.
        q.bind(QStringLiteral("h"), QString::fromLatin1(c.stored)).exec();
        ASSERT_TRUE(q.next()) << "stored as " << c.stored;
        EXPECT_EQ(q.value(0).toInt(), c.duzey);
        EXPECT_EQ(q.value(1).toInt(), c.flgalt);
        // The helper never supplies a user name, so this value has to be filled in by the save
        // itself.
        EXPECT_EQ(q.value(2).toString(), QStringLiteral("ayse"));
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    }
    // The script collects the messages of the whole loop, so one check covers the seven saves; the
    // joined text shows in the failure which messages came up.
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.shown().join(QLatin1Char('|')));
    // A masked field returns its dots and blanks even where nothing was typed. HesapNoNoktala
    // drops the empty groups at the end: one filled group leaves 320, two leave 100.01, and an
    // untouched mask becomes an empty string.
    EXPECT_EQ(HesapPlaniService::HesapNoNoktala(QStringLiteral("320.  .     ")), QStringLiteral("320"));
    EXPECT_EQ(HesapPlaniService::HesapNoNoktala(QStringLiteral("100.01.     ")), QStringLiteral("100.01"));
    EXPECT_EQ(HesapPlaniService::HesapNoNoktala(QStringLiteral("   .  .     ")), QString());
}

TEST_F(HesapPlaniTest, EmptyFieldsAndARepeatedNumberAreRefusedBeforeAnythingIsWritten)
{
    hesap("120.01.00001", "ALFA");
    DialogScript script;
    TFrmHesapPlani f;
    f.show();
    // Each of these two attempts leaves just one field empty, so the message can come only from
    // the check of that field.
    yeniHesap(f, QString(), QStringLiteral("X"));
    EXPECT_EQ(script.lastShown(), u8("Hesap No Boş Olamaz!"));
    yeniHesap(f, QStringLiteral("600"), QString());
    EXPECT_EQ(script.lastShown(), u8("Hesap Unvan Boş Olamaz!"));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle) << "the mode is kept";
    // a key typed and saved without leaving the field
    f.Gecis(TFBaseHareket::Bos);
    f.BtnEkle->click();
    // setText without Enter is needed here. Enter on an existing number loads that account and
    // leaves add mode, so the duplicate check inside the save would not be reached.
    f.EdtHesapNo->setText(QStringLiteral("120.01.00001"));
    f.EdtHesapUnvan->setText(QStringLiteral("IKINCI"));
    f.BtnKaydet->click();
    EXPECT_EQ(script.lastShown(), u8("Bu Hesap No Zaten Kayıtlı!"));
    // The old name shows that the stored account was not overwritten, and the count of 1 shows
    // that no second row was added, by this save or by the two refused before it.
    EXPECT_EQ(deger(QStringLiteral("select unvan from om_kr_hesapplani where hesapno = '120.01.00001'")).toString(),
              QStringLiteral("ALFA"));
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from om_kr_hesapplani")), 1);
}

// Saves one account for each kind of card and one that is none of them, then looks for the right
// that the save should have written for the user.
TEST_F(HesapPlaniTest, CashChequeAndBankAccountsGiveTheSaverTheirCardRight)
{
    struct Case {
        const char* no;
        const char* tip;   // "" none
    };
    // What differs between the cases is the first group: 101 gives CEK, 100 gives KASA, 102 gives
    // BANKA, and 320 gives no right at all.
    const Case cases[] = {{"1010200003", "CEK"}, {"1000100001", "KASA"}, {"1020100001", "BANKA"}, {"3200100001", ""}};
    DialogScript script;
    TFrmHesapPlani f;
    f.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.no);
        // Builds the stored number from the typed digits. 1010200003 becomes 101.0200003 and then
        // 101.02.00003; the second position is 6 and not 5 because the first dot is already in
        // place. This suits only numbers with groups of three and two digits in front.
        const QString no = HesapPlaniService::HesapNoNoktala(
            QString::fromLatin1(c.no).insert(3, QLatin1Char('.')).insert(6, QLatin1Char('.')));
        yeniHesap(f, QString::fromLatin1(c.no), QStringLiteral("HESAP"));
        SqlQuery q = dm->DbBaglanti.query(QStringLiteral("select tip, kullaniciadi, yetki from kartyetkileri where kartno = :k"));
        q.bind(QStringLiteral("k"), no).exec();
        // An empty tip marks an account that gives no right, so finding a row is the error here,
        // and the value checks below are skipped.
        if (!*c.tip) {
            EXPECT_FALSE(q.next());
            continue;
        }
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QString::fromLatin1(c.tip));
        EXPECT_EQ(q.value(1).toString(), QStringLiteral("ayse"));
        EXPECT_EQ(q.value(2).toInt(), 1);
        // A second row would mean that one save granted the right twice.
        EXPECT_FALSE(q.next());
    }
    // a changed account is granted again (kept as written)
    exec(QStringLiteral("delete from kartyetkileri"));
    // KayitOku takes the dotted number. It has to succeed before Degistir, because the change
    // applies to the account the form is showing.
    ASSERT_TRUE(f.KayitOku(QStringLiteral("101.02.00003")));
    f.BtnDegistir->click();
    f.EdtHesapUnvan->setText(QStringLiteral("YENI"));
    f.BtnKaydet->click();
    EXPECT_EQ(deger(QStringLiteral("select unvan from om_kr_hesapplani where hesapno = '101.02.00003'")).toString(),
              QStringLiteral("YENI"));
    // The rights table was emptied just before, so this single row can come only from saving the
    // change.
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from kartyetkileri where kartno = '101.02.00003' and tip = 'CEK'")), 1);
}

TEST_F(HesapPlaniTest, CostCentreLinksAreOnlyAddedAndTheGridShowsTheAccountsBelow)
{
    exec(u8("insert into sss_kr_masrafmerkezi (unvan) values ('ATÖLYE')"));
    exec(u8("insert into sss_kr_masrafmerkezi (unvan) values ('MERKEZ')"));
    hesap("770", "GENEL YONETIM");
    hesap("770.01", "GIDERLER");
    hesap("770.01.00002", "ELEKTRIK");
    hesap("7701", "BASKA");     // shares no dot: not below 770.01
    hesap("770_1", "JOKER");    // a LIKE joker in a stored number
    DialogScript script;
    TFrmHesapPlani f;
    f.show();
    // Two centres in the table plus the empty entry make three.
    ASSERT_EQ(f.cbMasraf->count(), 3);
    EXPECT_EQ(f.cbMasraf->itemText(0), QString()) << "the empty entry first";
    EXPECT_EQ(f.cbMasraf->currentIndex(), 0);

    ASSERT_TRUE(f.KayitOku(QStringLiteral("770.01.00002")));
    f.BtnDegistir->click();
    f.cbMasraf->setCurrentIndex(f.cbMasraf->findText(u8("ATÖLYE")));
    f.BtnKaydet->click();
    f.BtnDegistir->click();
    f.cbMasraf->setCurrentIndex(f.cbMasraf->findText(QStringLiteral("MERKEZ")));
    f.BtnKaydet->click();
    // The third save repeats MERKEZ. It separates a link added for a new centre from a link added
    // at every save.
    f.BtnDegistir->click();
    f.BtnKaydet->click();
    // Three saves leave two links: ATÖLYE stays after the account moves to MERKEZ, and the
    // repeated save adds none. The account row itself holds only the latest centre.
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from sss_kr_masrafmerkezidetay where hesapno = '770.01.00002'")), 2);
    EXPECT_EQ(deger(QStringLiteral("select masraf from om_kr_hesapplani where hesapno = '770.01.00002'")).toString(),
              QStringLiteral("MERKEZ"));

    // the number typed with the empty rest of the mask, Enter: the account and those below
    f.Gecis(TFBaseHareket::Bos);
    f.BtnEkle->click();
    // The digits 77001 fill the mask up to 770.01 and leave its last group blank, so the number
    // must lose that blank rest before it can match a stored account.
    yaz(f.EdtHesapNo, QStringLiteral("77001"));
    enter(f.EdtHesapNo);
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat) << "an existing number typed in add mode is shown";
    QStringList rows;
    for (int r = 0; r < f.dbgTV->table()->rowCount(); ++r)
        rows << f.dbgTV->table()->value(r, QStringLiteral("HesapNo")).toString();
    // Only the account and what lies below it with a dot are listed. The parent 770 is left out,
    // and so are 7701 and 770_1, which merely begin with the same digits.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("770.01"), QStringLiteral("770.01.00002")}));
    ASSERT_TRUE(f.KayitOku(QStringLiteral("770_1")));
    EXPECT_EQ(f.dbgTV->table()->rowCount(), 1) << "_ matches itself only";
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.shown().join(QLatin1Char('|')));
}

// Tries three deletes: one refused because of a voucher line, one declined by the user, and one
// carried out. The order matters, as the voucher stays in place throughout and names only the
// lower account.
TEST_F(HesapPlaniTest, AnAccountNamedByVoucherLinesIsNotDeleted)
{
    hesap("770.01", "GIDERLER");
    hesap("770.01.00002", "ELEKTRIK");
    exec(QStringLiteral("insert into om_hr_detfis (hareketno, sirano, hesapno, borctutar) values (1, 1, '770.01.00002', 10)"));
    DialogScript script;
    TFrmHesapPlani f;
    f.show();

    ASSERT_TRUE(f.KayitOku(QStringLiteral("770.01.00002")));
    // The answer is queued before the click, because the question comes up while the click is
    // still being handled.
    script.answer(DlgButton::Yes);
    f.BtnSil->click();
    EXPECT_EQ(script.lastShown(), u8("Bu Hesap İle Yapılmış İşlemler Mevcut.Silinemez!"));
    EXPECT_EQ(hesapVar("770.01.00002"), 1);

    ASSERT_TRUE(f.KayitOku(QStringLiteral("770.01")));
    script.answer(DlgButton::No);
    f.BtnSil->click();
    EXPECT_EQ(hesapVar("770.01"), 1) << "No deletes nothing";
    // After a No the form still shows the same account, which is why the next delete needs no new
    // KayitOku.
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);

    script.answer(DlgButton::Yes);
    f.BtnSil->click();
    EXPECT_EQ(hesapVar("770.01"), 0);
    EXPECT_EQ(hesapVar("770.01.00002"), 1) << "only the account's own lines count";
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
    // The cleared field still returns the dots and blanks of its mask, so its text is reduced
    // first and then compared with an empty string.
    EXPECT_EQ(HesapPlaniService::HesapNoNoktala(f.EdtHesapNo->text()), QString());
    // Three answers were queued for three clicks on Sil. None is left over, so the question was
    // also asked for the account that was then refused.
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(HesapPlaniTest, RecomputingLevelsTouchesOnlyTheLevel)
{
    // The level is stored as 3 although two groups make 2. The flag of 1 also differs from what a
    // typed number of this length gets, so recomputing more than the level would show up.
    exec(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif, duzey, masraf)"
                        " values ('600.01', 'SATISLAR', 1, 0, 3, 'X')"));
    // Four groups are more than the numbering has, and 7 is a level that no rule yields, so an
    // unchanged 7 means the row was passed over.
    exec(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif, duzey)"
                        " values ('600.01.00001.999', 'UZUN', 1, 1, 7)"));
    DialogScript script;
    TFrmHesapPlani f;
    f.show();
    f.BtnDuzeyDuzen->click();
    // The order by number makes 600.01 the first row and the longer number the second; the checks
    // below depend on that.
    SqlQuery q = dm->DbBaglanti.query(
        QStringLiteral("select duzey, unvan, flgalt, aktif, masraf from om_kr_hesapplani order by hesapno"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("SATISLAR"));
    EXPECT_EQ(q.value(2).toInt(), 1);
    EXPECT_EQ(q.value(3).toInt(), 0);
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("X"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 7) << "a number outside the level table keeps its level";
    EXPECT_TRUE(script.shown().isEmpty()) << "no message on success";
}

TEST_F(HesapPlaniTest, AFailedSaveLeavesAccountLinkAndRightAsTheyWere)
{
    exec(u8("insert into sss_kr_masrafmerkezi (unvan) values ('ATÖLYE')"));
    // Makes inserts into the rights table fail, so the error arises inside the save and not in the
    // checks before it.
    bozuk(QStringLiteral("kartyetkileri"), "insert");
    DialogScript script;
    TFrmHesapPlani f;
    f.show();
    // A 100 account with a cost centre is needed here, since its save writes the account, the link
    // and the right. A 320 account gets no right and would never meet the failing insert.
    yeniHesap(f, QStringLiteral("1000100001"), QStringLiteral("MERKEZ KASA"), u8("ATÖLYE"));
    EXPECT_TRUE(script.lastShown().startsWith(u8("Kayıt Tamamlanamadı!\nEDatabaseError ... ")))
        << qPrintable(script.lastShown());
    // The form stays in add mode, so the typed account is not lost and can be saved again.
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    // None of the three tables keeps a row, so the writes stand or fall together.
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from om_kr_hesapplani")), 0);
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from sss_kr_masrafmerkezidetay")), 0);
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from kartyetkileri")), 0);
}

TEST_F(HesapPlaniTest, ClosingReloadsTheAccountCachesAndTheGridOpensAnAccount)
{
    hesap("770.01", "GIDERLER");
    hesap("770.01.00002", "ELEKTRIK");
    // Fills the caches once the accounts exist. The check below makes sure that the number is
    // present at the start, without which its absence at the end would prove nothing.
    dm->FillHesapPlani();
    ASSERT_TRUE(dm->SLHesapno_HesapNo.contains(QStringLiteral("770.01.00002")));
    DialogScript script;
    TFrmHesapPlani f;
    f.show();
    ASSERT_TRUE(f.KayitOku(QStringLiteral("770.01")));
    ASSERT_EQ(f.dbgTV->table()->rowCount(), 2);
    // The argument is a row index counted from 0. Row 0 is 770.01 itself, so 1 opens the account
    // below it.
    f.dbgTVCellDblClick(1);
    EXPECT_EQ(f.HesapNo(), QStringLiteral("770.01.00002"));
    f.BtnDegistir->click();
    f.CbAktif->setChecked(false);
    f.BtnKaydet->click();
    EXPECT_TRUE(dm->SLHesapno_HesapNo.contains(QStringLiteral("770.01.00002"))) << "stale while the screen is open";
    f.BtnCikis->click();
    // The account was made inactive, so the reload on leaving drops it from this list, while
    // SLTumHesap keeps inactive accounts as well.
    EXPECT_FALSE(dm->SLHesapno_HesapNo.contains(QStringLiteral("770.01.00002")));
    EXPECT_TRUE(dm->SLTumHesap_HesapNo.contains(QStringLiteral("770.01.00002")));
}
