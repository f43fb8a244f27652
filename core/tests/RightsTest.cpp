/*
 * Exercises the rights logic of TDm: form rights stored in yetkiler, card rights stored in
 * kartyetkileri, the SQL conditions built from them, and the presetting of a card field. Tests
 * that need rows write them through DbWrite, then either ask TDm's direct lookups or call
 * FillYetki or FillKartYetkiList and look at the cached string lists. Filter texts depend on
 * glbKullaniciAdi, those lists and the integer root fields, so the table-driven filter tests set
 * these by hand on a separate TDm that has no open connection. The form-right cache is a snapshot:
 * a changed row shows only after the next FillYetki.
 */
#include "core/Dm.h"
#include "platform/Settings.h"
#include "platform/testing/TestDb.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::TempCompanyDb;

namespace {

// Has to equal the Yonetici value that SetUp writes, character for character, because IsAdmin is
// expected to refuse "qarvo" and "QARVO".
const QString kAdmin = QStringLiteral("Qarvo");
// The same name is also written out as a literal in an update statement and in several case
// tables, so a change here has to be made there too.
const QString kUser = QStringLiteral("ali");

// Some literals hold Turkish letters, such as "önce", so the bytes are read as UTF-8.
QString s(const char* text) { return QString::fromUtf8(text); }

// A company database, a data module on it, and an installation whose administrator is
// "Qarvo" (not the default), so nothing can pass by a built-in name.
class RightsTest : public ::testing::Test {
protected:
    // The settings file comes first, then the data module, then its connections. A failed ASSERT
    // here ends SetUp, and googletest then skips the test body, so no test runs with a null dm.
    void SetUp() override
    {
        const QString ini = m_dir.filePath(QStringLiteral("Kurulum.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Sistem]\nYonetici=Qarvo\n");
        // Closing flushes QFile's buffer; until then the text may not be on disk for the settings
        // to read.
        f.close();
        InstallSettings::setFileForTests(ini);
        // Built after the settings file is registered, so anything it reads from there already
        // sees this test's administrator.
        dm = std::make_unique<TDm>();
        dm->openConnections(company.params());
        // Sets the name only. Neither cache is filled here, so a test that reads the lists must
        // call a fill method or assign the lists itself.
        dm->glbKullaniciAdi = kUser;
    }
    // The registered path does not belong to the fixture and would outlive it, while m_dir deletes
    // its folder on destruction. Without this reset the next reader could be pointed at a file
    // that is gone.
    void TearDown() override { InstallSettings::setFileForTests({}); }

    // The rights are QVariants so that a test can store "1", "0", an empty text or, with an
    // invalid QVariant, NULL. Columns that the caller leaves out therefore become NULL, not "0".
    void addYetki(const QString& user, int formNo, const QVariant& yetki, const QVariant& ekleme = QVariant(),
                  const QVariant& silme = QVariant(), const QVariant& duzeltme = QVariant())
    {
        // The keys of the parameter list carry no colon: "u" fills :u.
        dm->DbWrite.exec(QStringLiteral("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme) "
                                        "values (:u, :f, :y, :e, :s, :d)"),
                         {{QStringLiteral("u"), user},
                          {QStringLiteral("f"), formNo},
                          {QStringLiteral("y"), yetki},
                          {QStringLiteral("e"), ekleme},
                          {QStringLiteral("s"), silme},
                          {QStringLiteral("d"), duzeltme}});
    }
    // The kind word is stored exactly as given, without a check, so tests can plant words the
    // program does not use, such as "depo" or "STOK". With yetki 0 the row exists but refuses the
    // card, which is not the same case as having no row.
    void addKart(const QString& user, const QString& tip, const QString& kartNo, int yetki = 1)
    {
        dm->DbWrite.exec(QStringLiteral("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) "
                                        "values (:t, :k, :u, :y)"),
                         {{QStringLiteral("t"), tip},
                          {QStringLiteral("k"), kartNo},
                          {QStringLiteral("u"), user},
                          {QStringLiteral("y"), yetki}});
    }
    // rootColumn comes from the test's own literals
    void addUser(const QString& user, const QString& rootColumn = {}, int rootValue = 1)
    {
        dm->DbWrite.exec(QStringLiteral("insert into kullanici (kullaniciadi) values (:u)"), {{QStringLiteral("u"), user}});
        // A column name cannot be a bound parameter, so arg() pastes it in, while the name and
        // value stay bound. Without a rootColumn the row keeps its column defaults, which makes an
        // ordinary user.
        if (!rootColumn.isEmpty())
            dm->DbWrite.exec(QStringLiteral("update kullanici set %1 = :v where kullaniciadi = :u").arg(rootColumn),
                             {{QStringLiteral("u"), user}, {QStringLiteral("v"), rootValue}});
    }
    // Returns an invalid QVariant when there is no such row. Since toInt() turns that into 0, the
    // same as a refused row, callers that must prove absence check isValid() instead.
    QVariant kartYetki(const QString& tip, const QString& kartNo)
    {
        return dm->DbBaglanti.scalar(QStringLiteral("select yetki from kartyetkileri where tip = :t and kartno = :k "
                                                    "and kullaniciadi = :u"),
                                     {{QStringLiteral("t"), tip}, {QStringLiteral("k"), kartNo}, {QStringLiteral("u"), kUser}});
    }

    // Members are destroyed in reverse order, so dm goes first, while the database behind its
    // connections still exists. Keep dm declared after company.
    QTemporaryDir m_dir;
    TempCompanyDb company;
    std::unique_ptr<TDm> dm;
};

using Filter = QString (TDm::*)(const QString&) const;

// These seven share the unrestricted text " (1=1) " with its outer blanks. GetCariKartFiltre is
// left out because it answers "(1=1)" without them and is checked separately.
const Filter kListFilters[] = {&TDm::GetDepoKartFiltre,   &TDm::GetKasaKartFiltre,         &TDm::GetBankaKartFiltre,
                               &TDm::GetCekKartFiltre,    &TDm::GetMahsupKartFiltre,       &TDm::GetFiyatListesiKartFiltre,
                               &TDm::GetPosCihaziKartFiltre};

} // namespace

// ---- form rights ----------------------------------------------------------------

TEST_F(RightsTest, FormRightIsGrantedOnlyByTheTextOne)
{
    // Only the text "1" grants. The row with "2" shows that the rule is not "anything but zero".
    const struct {
        int form;
        QVariant yetki;   // invalid: no row at all
        bool granted;
    } cases[] = {
        {100100, s("1"), true}, {100200, s("0"), false}, {100300, s(""), false},
        {100400, QVariant(), false},   // NULL column
        {100500, QVariant(), false},   // no row
        {100600, s("2"), false},
    };
    // Form 100400 gets a row whose yetki is NULL, whereas 100500 gets no row for this user. Both
    // must be refused, but they take different ways through the lookup.
    for (const auto& c : cases)
        if (c.form != 100500)
            addYetki(kUser, c.form, c.yetki);
    addYetki(QStringLiteral("veli"), 100500, s("1"));   // another user's right is not ali's

    // No FillYetki has run, so YetkisiVarmi must find its answer in the table and not in the
    // cached lists.
    for (const auto& c : cases)
        EXPECT_EQ(dm->YetkisiVarmi(kUser, c.form), c.granted) << c.form;
}

// The administrator's name is compared whole, with case and surrounding blanks counting.
// YetkisiVarmi, KartYetkiVarMi, the cache getters and the filters must all agree with IsAdmin on
// this, or a look-alike account would gain rights through one of them.
TEST_F(RightsTest, AdministratorIsTheConfiguredNameExactly)
{
    EXPECT_TRUE(dm->IsAdmin(kAdmin));
    for (const char* other : {"qarvo", "QARVO", "Qarvo ", " Qarvo", "Talvo", ""})
        EXPECT_FALSE(dm->IsAdmin(s(other))) << other;

    // the administrator needs no row; a look-alike account gets nothing from the name
    EXPECT_TRUE(dm->YetkisiVarmi(kAdmin, 999900));
    EXPECT_FALSE(dm->YetkisiVarmi(QStringLiteral("QARVO"), 999900));
    // kartyetkileri is empty here, so the 1 can only come from the name, and the lower-case name
    // gets 0.
    EXPECT_EQ(dm->KartYetkiVarMi(kAdmin, QStringLiteral("DEPO"), QStringLiteral("01")), 1);
    EXPECT_EQ(dm->KartYetkiVarMi(QStringLiteral("qarvo"), QStringLiteral("DEPO"), QStringLiteral("01")), 0);

    // The same look-alike is now the signed-in user, which tests the cached path: FillYetki finds
    // no rows, so the form is refused and the DEPO filter matches nothing.
    dm->glbKullaniciAdi = QStringLiteral("QARVO");
    dm->FillYetki();
    EXPECT_FALSE(dm->GetYetkiList(999900));
    EXPECT_EQ(dm->GetDepoKartFiltre(QStringLiteral("depokod")), QStringLiteral("( (1=0) )"));
    EXPECT_NE(dm->GetCariKartFiltre(QStringLiteral("kartno")), QStringLiteral("(1=1)"));
}

// FillYetki rebuilds the lists from the signed-in user's rows. SLYetki_FormKod runs parallel to
// the four right lists, so an entry at one position belongs to the same form in all of them, and
// old entries must be cleared before new ones are added.
TEST_F(RightsTest, CachedRightsFollowTheTableAfterRefill)
{
    // In the order yetki, ekleme, silme, duzeltme this stores "1", "1", "0" and an empty text,
    // which the getters must report as true, true, false, false.
    addYetki(kUser, 110100, s("1"), s("1"), s("0"), s(""));
    // The rights are independent of each other: with yetki at "0" the other three are still
    // reported as true, so a caller that needs both has to ask for both.
    addYetki(kUser, 110200, s("0"), s("1"), s("1"), s("1"));
    addYetki(QStringLiteral("veli"), 110300, s("1"), s("1"), s("1"), s("1"));
    dm->SLYetki_FormKod << QStringLiteral("110300");   // a stale entry from before
    dm->SLYetki_Yetki << QStringLiteral("1");
    dm->FillYetki();

    const struct {
        int form;
        bool yetki, ekleme, silme, duzeltme;
    } cases[] = {
        {110100, true, true, false, false},
        {110200, false, true, true, true},
        {110300, false, false, false, false},   // another user's row, and the stale entry is gone
        {999999, false, false, false, false},   // not cached
    };
    // Each form is asked through all four getters, so a list that slipped out of step with the
    // form codes would show up as a wrong answer.
    for (const auto& c : cases) {
        EXPECT_EQ(dm->GetYetkiList(c.form), c.yetki) << c.form;
        EXPECT_EQ(dm->GetYetkiEklemeList(c.form), c.ekleme) << c.form;
        EXPECT_EQ(dm->GetYetkiSilmeList(c.form), c.silme) << c.form;
        EXPECT_EQ(dm->GetYetkiDuzeltmeList(c.form), c.duzeltme) << c.form;
    }

    // the users screen takes the add right away; the refill shows it without a new login
    dm->DbWrite.exec(QStringLiteral("update yetkiler set ekleme = '0' where kullaniciadi = 'ali' and formno = 110100"));
    // The row already says "0", but the getter still answers from the cached "1". This stale
    // answer is expected until the refill below.
    EXPECT_TRUE(dm->GetYetkiEklemeList(110100));
    dm->FillYetki();
    EXPECT_FALSE(dm->GetYetkiEklemeList(110100));
    // The refill changes only what changed in the table; yetki was not touched and stays granted.
    EXPECT_TRUE(dm->GetYetkiList(110100));
}

// The administrator's stored row holds "0", "0", NULL and an empty text, the very values that
// refuse an ordinary user. FillYetki must cache "1" for all four instead.
TEST_F(RightsTest, AdministratorCacheGrantsEverything)
{
    addYetki(kAdmin, 120100, s("0"), s("0"), QVariant(), s(""));
    dm->glbKullaniciAdi = kAdmin;
    dm->FillYetki();
    // The form codes still come from the table; only the rights beside them are replaced.
    EXPECT_EQ(dm->SLYetki_FormKod, QStringList{QStringLiteral("120100")});
    for (const QStringList* l : {&dm->SLYetki_Yetki, &dm->SLYetki_Ekleme, &dm->SLYetki_Silme, &dm->SLYetki_Duzeltme})
        EXPECT_EQ(*l, QStringList{QStringLiteral("1")});
    // Form 120100 is in the cache and 999999 is not. Both are granted, so for the administrator
    // the getters may not depend on finding an entry.
    for (int form : {120100, 999999}) {
        EXPECT_TRUE(dm->GetYetkiList(form));
        EXPECT_TRUE(dm->GetYetkiEklemeList(form));
        EXPECT_TRUE(dm->GetYetkiSilmeList(form));
        EXPECT_TRUE(dm->GetYetkiDuzeltmeList(form));
    }
}

// ---- card lists and filters -------------------------------------------------------

TEST_F(RightsTest, CardListsKeepGrantedRowsAndOnlyDetailCashAndBankAccounts)
{
    // "02" goes in before "01", yet the list is expected as 01, 02, so the fill must sort and not
    // rely on insertion order.
    addKart(kUser, QStringLiteral("DEPO"), QStringLiteral("02"));
    addKart(kUser, QStringLiteral("DEPO"), QStringLiteral("01"));
    addKart(kUser, QStringLiteral("DEPO"), QStringLiteral("03"), 0);        // not granted
    addKart(QStringLiteral("veli"), QStringLiteral("DEPO"), QStringLiteral("04"));
    addKart(kUser, QStringLiteral("depo"), QStringLiteral("05"));          // not a stored kind word
    addKart(kUser, QStringLiteral("STOK"), QStringLiteral("06"));
    // KASA and BANKA cards are kept only from ten characters on, with dots, commas and blanks not
    // counted. "100.01.001" counts as 10001001, 8 characters, and is dropped; "102,01.001.12"
    // counts as 1020100112, exactly 10, and stays.
    addKart(kUser, QStringLiteral("KASA"), QStringLiteral("100.01.001"));     // 8 characters: a group account
    addKart(kUser, QStringLiteral("KASA"), QStringLiteral("100 01 001 0"));   // 9
    addKart(kUser, QStringLiteral("KASA"), QStringLiteral("100.01.001.0001"));
    addKart(kUser, QStringLiteral("BANKA"), QStringLiteral("102,01.001.12")); // exactly 10
    addKart(kUser, QStringLiteral("BANKA"), QStringLiteral("102.01"));
    addKart(kUser, QStringLiteral("CEK"), QStringLiteral("101"));            // short is fine for other kinds
    addKart(kUser, QStringLiteral("KEBIR"), QStringLiteral("120"));
    addKart(kUser, QStringLiteral("MUSTERI"), QStringLiteral("M001"));
    addKart(kUser, QStringLiteral("SATICI"), QStringLiteral("S001"));
    addKart(kUser, QStringLiteral("FIYATLISTESI"), QStringLiteral("L1"));
    addKart(kUser, QStringLiteral("POSCIHAZI"), QStringLiteral("P1"));
    // Plants a leftover entry; the check below expects only "101", so the fill has to empty this
    // list first.
    dm->SLCekKartYetki << QStringLiteral("eski");

    dm->FillKartYetkiList(kUser);
    // "03" is missing because its yetki is 0, "04" because it belongs to another user, and "05"
    // because its kind word is in lower case.
    EXPECT_EQ(dm->SLDepoKartYetki, (QStringList{s("01"), s("02")}));
    EXPECT_EQ(dm->SLKasaKartYetki, QStringList{s("100.01.001.0001")});   // kept as read
    EXPECT_EQ(dm->SLBankaKartYetki, QStringList{s("102,01.001.12")});
    EXPECT_EQ(dm->SLCekKartYetki, QStringList{s("101")});
    EXPECT_EQ(dm->SLKebirKartYetki, QStringList{s("120")});
    EXPECT_EQ(dm->SLMusteriKartYetki, QStringList{s("M001")});
    EXPECT_EQ(dm->SLSaticiKartYetki, QStringList{s("S001")});
    EXPECT_EQ(dm->SLFiyatListesiYetki, QStringList{s("L1")});
    EXPECT_EQ(dm->SLPosCihaziYetki, QStringList{s("P1")});
    EXPECT_EQ(dm->GetDepoKartFiltre(s("depokod")), s("( depokod='01' or depokod='02')"));

    // Filling for a user without rows must leave the lists empty and not keep the cards of the
    // user before.
    dm->FillKartYetkiList(QStringLiteral("kimse"));
    EXPECT_TRUE(dm->SLDepoKartYetki.isEmpty());
    EXPECT_TRUE(dm->SLPosCihaziYetki.isEmpty());
}

// Compares the filter texts to the last blank. DEPO and CEK answer an empty list with a false
// condition, while the other five add column='' so that records without a card stay visible. A
// root value of exactly 1 lifts the restriction.
TEST_F(RightsTest, ListFilterTexts)
{
    // The method, the card list and the root field are held as pointers to members, so one loop
    // can drive every kind. Filter, list and root in a row must belong together, or the case tests
    // nothing.
    const struct {
        const char* name;
        Filter filter;
        QStringList TDm::*cards;
        int TDm::*root;
        int rootValue;
        QStringList given;
        const char* column;
        const char* expected;
    } cases[] = {
        {"depo two", &TDm::GetDepoKartFiltre, &TDm::SLDepoKartYetki, &TDm::DepoRoot, 0, {s("01"), s("02")}, "depokod",
         "( depokod='01' or depokod='02')"},
        {"depo one", &TDm::GetDepoKartFiltre, &TDm::SLDepoKartYetki, &TDm::DepoRoot, 0, {s("01")}, "depokod",
         "( depokod='01')"},
        {"depo none", &TDm::GetDepoKartFiltre, &TDm::SLDepoKartYetki, &TDm::DepoRoot, 0, {}, "depokod", "( (1=0) )"},
        {"depo root", &TDm::GetDepoKartFiltre, &TDm::SLDepoKartYetki, &TDm::DepoRoot, 1, {s("01")}, "depokod",
         " (1=1) "},
        {"depo root not 1", &TDm::GetDepoKartFiltre, &TDm::SLDepoKartYetki, &TDm::DepoRoot, 2, {}, "depokod",
         "( (1=0) )"},
        {"depo quote", &TDm::GetDepoKartFiltre, &TDm::SLDepoKartYetki, &TDm::DepoRoot, 0, {s("D'1")}, "d.depokod",
         "( d.depokod='D''1')"},
        {"cek none", &TDm::GetCekKartFiltre, &TDm::SLCekKartYetki, &TDm::CekRoot, 0, {}, "hesapno", "( 1=0 )"},
        {"cek one", &TDm::GetCekKartFiltre, &TDm::SLCekKartYetki, &TDm::CekRoot, 0, {s("101")}, "hesapno",
         "( hesapno='101')"},
        {"cek root", &TDm::GetCekKartFiltre, &TDm::SLCekKartYetki, &TDm::CekRoot, 1, {}, "hesapno", " (1=1) "},
        {"kasa two", &TDm::GetKasaKartFiltre, &TDm::SLKasaKartYetki, &TDm::KasaRoot, 0, {s("01"), s("02")}, "hesapno",
         "( hesapno='01' or hesapno='02' or hesapno='')"},
        {"kasa none", &TDm::GetKasaKartFiltre, &TDm::SLKasaKartYetki, &TDm::KasaRoot, 0, {}, "hesapno",
         "( hesapno='')"},
        {"kasa root", &TDm::GetKasaKartFiltre, &TDm::SLKasaKartYetki, &TDm::KasaRoot, 1, {}, "hesapno", " (1=1) "},
        {"banka one", &TDm::GetBankaKartFiltre, &TDm::SLBankaKartYetki, &TDm::BankaRoot, 0, {s("B'1")}, "hesapno",
         "( hesapno='B''1' or hesapno='')"},
        {"banka root", &TDm::GetBankaKartFiltre, &TDm::SLBankaKartYetki, &TDm::BankaRoot, 1, {}, "hesapno", " (1=1) "},
        {"kebir none", &TDm::GetMahsupKartFiltre, &TDm::SLKebirKartYetki, &TDm::KebirRoot, 0, {}, "hesapno",
         "( hesapno='')"},
        {"kebir root", &TDm::GetMahsupKartFiltre, &TDm::SLKebirKartYetki, &TDm::KebirRoot, 1, {}, "hesapno", " (1=1) "},
        {"fiyat two", &TDm::GetFiyatListesiKartFiltre, &TDm::SLFiyatListesiYetki, &TDm::FiyatListesiRoot, 0,
         {s("L1"), s("L2")}, "listeno", "( listeno='L1' or listeno='L2' or listeno='')"},
        {"fiyat root", &TDm::GetFiyatListesiKartFiltre, &TDm::SLFiyatListesiYetki, &TDm::FiyatListesiRoot, 1, {},
         "listeno", " (1=1) "},
        {"pos one", &TDm::GetPosCihaziKartFiltre, &TDm::SLPosCihaziYetki, &TDm::PosCihaziRoot, 0, {s("P1")},
         "hesapno", "( hesapno='P1' or hesapno='')"},
        {"pos root", &TDm::GetPosCihaziKartFiltre, &TDm::SLPosCihaziYetki, &TDm::PosCihaziRoot, 1, {}, "hesapno",
         " (1=1) "},
    };
    for (const auto& c : cases) {
        TDm fresh;   // nothing left over from the previous case
        // An ordinary user is needed here, because the administrator would get the open condition
        // whatever the lists say.
        fresh.glbKullaniciAdi = kUser;
        fresh.*c.cards = c.given;
        fresh.*c.root = c.rootValue;
        // Two cases to follow: card D'1 on column d.depokod gives d.depokod='D''1', with the
        // apostrophe doubled for SQL; root value 2 with no cards still gives (1=0), since only 1
        // counts.
        EXPECT_EQ((fresh.*c.filter)(s(c.column)), s(c.expected)) << c.name;
    }
}

// Two lists hold a card on purpose. If a filter looked at its list before the name, the
// administrator would be limited to card 01.
TEST_F(RightsTest, AdministratorFiltersAdmitEverything)
{
    dm->glbKullaniciAdi = kAdmin;
    dm->SLDepoKartYetki << s("01");
    dm->SLCekKartYetki << s("01");
    for (Filter f : kListFilters)
        EXPECT_EQ((dm.get()->*f)(s("kod")), s(" (1=1) "));
    EXPECT_EQ(dm->GetCariKartFiltre(s("kartno")), s("(1=1)"));
}

// The account filter joins a customer half and a supplier half with "or". Without its root, a half
// lists its own cards plus the empty card and KAPALI; with its root, it becomes a pattern on the
// first letter: M or P, and KAPALI, for customers, S for suppliers. Each half decides by its own
// root, so the two forms can be mixed.
TEST_F(RightsTest, AccountFilterTexts)
{
    const struct {
        const char* name;
        QStringList musteri, satici;
        int musteriRoot, saticiRoot;
        const char* expected;
    } cases[] = {
        {"no rows", {}, {}, 0, 0, "(( kartno='' or kartno='KAPALI') or ( kartno='' or kartno='KAPALI'))"},
        {"one each", {s("M1")}, {s("S1"), s("S2")}, 0, 0,
         "(( kartno='M1' or kartno='' or kartno='KAPALI') or ( kartno='S1' or kartno='S2' or kartno='' or "
         "kartno='KAPALI'))"},
        {"both roots", {s("M1")}, {s("S1")}, 1, 1,
         "((kartno like 'M%' or kartno = 'KAPALI' or kartno like 'P%') or (kartno like 'S%'))"},
        {"customer root", {}, {s("S'1")}, 1, 0,
         "((kartno like 'M%' or kartno = 'KAPALI' or kartno like 'P%') or ( kartno='S''1' or kartno='' or "
         "kartno='KAPALI'))"},
        {"supplier root", {s("M1")}, {}, 0, 1, "(( kartno='M1' or kartno='' or kartno='KAPALI') or (kartno like 'S%'))"},
    };
    // For "customer root" only MusteriRoot is 1: the first half turns into the patterns, while the
    // second still lists S'1 with its apostrophe doubled, then the empty card and KAPALI.
    for (const auto& c : cases) {
        TDm fresh;
        fresh.glbKullaniciAdi = kUser;
        fresh.SLMusteriKartYetki = c.musteri;
        fresh.SLSaticiKartYetki = c.satici;
        fresh.MusteriRoot = c.musteriRoot;
        fresh.SaticiRoot = c.saticiRoot;
        EXPECT_EQ(fresh.GetCariKartFiltre(s("kartno")), s(c.expected)) << c.name;
    }
}

// The column is pasted into the SQL text, so each filter must check that it is a plain name, with
// an optional prefix as in d.depokod, before using it.
TEST_F(RightsTest, FiltersRefuseAColumnThatIsNotAName)
{
    // The administrator is tried as well because his text does not contain the column at all. The
    // check must therefore come before the shortcut that returns the open condition.
    for (const QString& user : {kUser, kAdmin}) {
        dm->glbKullaniciAdi = user;
        for (Filter f : kListFilters)
            EXPECT_THROW((dm.get()->*f)(s("kod or 1=1")), Error) << user.toStdString();
        EXPECT_THROW(dm->GetCariKartFiltre(s("kartno)")), Error);
    }
}

// Runs the texts as SQL, which catches quoting or bracket mistakes that a comparison of strings
// could repeat. Five cards are stored for one user, among them an apostrophe, an empty number and
// KAPALI.
TEST_F(RightsTest, FilterSelectsExactlyThePermittedRows)
{
    // run the texts the way screens do: pasted into a WHERE clause
    for (const char* k : {"01", "O'Neil", "", "KAPALI", "X"})
        addKart(QStringLiteral("veri"), QStringLiteral("DEPO"), s(k));
    // The filter follows an "and", so it depends on its own outer brackets: without them its "or"
    // terms would escape the user condition and count other rows. The kind is not part of the
    // condition, so filters of other kinds can run over the same DEPO rows.
    const auto count = [&](const QString& where) {
        return dm->DbBaglanti
            .scalar(QStringLiteral("select count(*) from kartyetkileri where kullaniciadi = 'veri' and ") + where)
            .toInt();
    };
    dm->SLDepoKartYetki = {s("O'Neil"), s("01")};
    // Both cards are found, so the doubled apostrophe reads back as the stored O'Neil.
    EXPECT_EQ(count(dm->GetDepoKartFiltre(s("kartno"))), 2);
    dm->SLKasaKartYetki = {s("O'Neil")};
    EXPECT_EQ(count(dm->GetKasaKartFiltre(s("kartno"))), 2);   // and the empty card
    dm->SLDepoKartYetki.clear();
    EXPECT_EQ(count(dm->GetDepoKartFiltre(s("kartno"))), 0);
    EXPECT_EQ(count(dm->GetCekKartFiltre(s("kartno"))), 0);
    // Both halves of the account filter match the same two rows, and a row is still counted once.
    EXPECT_EQ(count(dm->GetCariKartFiltre(s("kartno"))), 2);   // empty and KAPALI
    dm->DepoRoot = 1;
    EXPECT_EQ(count(dm->GetDepoKartFiltre(s("kartno"))), 5);
}

// ---- database checks ------------------------------------------------------------

TEST_F(RightsTest, KartYetkimReadsTheDatabase)
{
    // The rows below cover a granted, a refused and a missing card, a quote in a number, a root
    // user, and a user whose root value is 2.
    addUser(kUser);
    addKart(kUser, s("DEPO"), s("02"));
    addKart(kUser, s("DEPO"), s("01"));
    addKart(kUser, s("DEPO"), s("09"), 0);
    addKart(kUser, s("KASA"), s("A'B"));
    addKart(kUser, s("POSCIHAZI"), s("P1"));
    addKart(kUser, s("FIYATLISTESI"), s("L1"));
    addKart(kUser, s("MUSTERI"), s("M1"));
    addKart(kUser, s("CEK"), s("C1"), 0);
    addUser(s("kok"), s("deporoot"));
    addKart(s("kok"), s("DEPO"), s("01"));
    addKart(kAdmin, s("DEPO"), s("01"));
    addUser(s("iki"), s("deporoot"), 2);   // only 1 admits every card
    addKart(s("iki"), s("DEPO"), s("01"));

    // KartYetkim treats missing rows the opposite way from the cached filters: a user with no
    // granted card of a kind gets (1=1), not a false condition. It also writes a blank before the
    // equals sign, adds no empty card, and takes the kind in either case. The kind picks the
    // column: depokod, hesapno, listeno or kartno.
    const struct {
        const char* user;
        const char* tip;
        const char* expected;
    } cases[] = {
        {"ali", "DEPO", "( depokod ='01' or depokod ='02')"},
        {"ali", "depo", "( depokod ='01' or depokod ='02')"},
        {"ali", "KASA", "( hesapno ='A''B')"},
        {"ali", "POSCIHAZI", "( hesapno ='P1')"},
        {"ali", "FIYATLISTESI", "( listeno ='L1')"},
        {"ali", "MUSTERI", "( kartno ='M1')"},
        {"ali", "CEK", "(1=1)"},     // only a refused row: no restriction
        {"ali", "BANKA", "(1=1)"},   // no rows: no restriction
        {"kok", "DEPO", "(1=1)"},
        {"kok", "KASA", "(1=1)"},
        {"iki", "DEPO", "( depokod ='01')"},
        {"Qarvo", "DEPO", "(1=1)"},
        {"yok", "DEPO", "(1=1)"},   // no user row either
    };
    for (const auto& c : cases)
        EXPECT_EQ(dm->KartYetkim(s(c.user), s(c.tip)), s(c.expected)) << c.user << " " << c.tip;

    // An unknown kind must throw. Falling through to "no rows" would return the open condition,
    // and even a trailing blank after DEPO counts as unknown.
    for (const char* bad : {"STOK", "", "DEPO or 1=1", "DEPO "})
        EXPECT_THROW(dm->KartYetkim(kUser, s(bad)), Error) << bad;
}

// KartYetkiVarMi asks in the order administrator, root of that kind, then the single card row, and
// unlike KartYetkim it refuses when nothing is found.
TEST_F(RightsTest, KartYetkiVarMiChecksRootThenRow)
{
    addUser(kUser);
    addUser(s("kasaci"), s("kasaroot"));
    addUser(s("iki"), s("kasaroot"), 2);
    addKart(kUser, s("DEPO"), s("01"));
    addKart(kUser, s("DEPO"), s("02"), 0);
    addKart(kUser, s("KASA"), s("100.01"));   // too short for the cached lists
    addKart(s("veli"), s("DEPO"), s("03"));

    // A root holds for its own kind only: with kasaroot, KASA card X gives 1 but DEPO card 01
    // gives 0. The card number with quotes in it gives 0, since it is compared as a value and no
    // card has that number.
    const struct {
        const char* user;
        const char* tip;
        const char* kart;
        int expected;
    } cases[] = {
        {"ali", "DEPO", "01", 1},      {"ali", "depo", "01", 1},       {"ali", "DEPO", "02", 0},
        {"ali", "DEPO", "03", 0},      {"ali", "BANKA", "01", 0},      {"ali", "KASA", "100.01", 1},
        {"kasaci", "KASA", "X", 1},    {"kasaci", "DEPO", "01", 0},    {"Qarvo", "DEPO", "zz", 1},
        {"yok", "DEPO", "01", 0},      {"ali", "DEPO", "01' or '1'='1", 0}, {"iki", "KASA", "X", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dm->KartYetkiVarMi(s(c.user), s(c.tip), s(c.kart)), c.expected)
            << c.user << " " << c.tip << " " << c.kart;

    // The same card 100.01 that was just granted by the direct lookup is missing from the filled
    // list, as it has only five characters without its dot. The two ways of asking may differ for
    // such group accounts.
    dm->FillKartYetkiList(kUser);
    EXPECT_TRUE(dm->SLKasaKartYetki.isEmpty());
    EXPECT_THROW(dm->KartYetkiVarMi(kUser, s("STOK"), s("01")), Error);
    // The kind is checked before the administrator's shortcut, so a misspelt kind is noticed under
    // his name too.
    EXPECT_THROW(dm->KartYetkiVarMi(kAdmin, s("STOK"), s("01")), Error);
}

// KartYetkilendirme grants a card to the signed-in user as part of the caller's save, so the right
// must vanish with a failed save and stay with a good one.
TEST_F(RightsTest, KartYetkilendirmeLivesAndDiesWithTheCallersTransaction)
{
    // A refused row exists beforehand, so granting D9 has to change that row, while K'1 has none
    // and needs a new one.
    addKart(kUser, s("DEPO"), s("D9"), 0);

    // writeTransaction must undo the work and also pass the error on; swallowing it would make a
    // failed save look successful.
    EXPECT_THROW(dm->writeTransaction([&] {
        dm->KartYetkilendirme(s("DEPO"), s("D9"));
        dm->KartYetkilendirme(s("KASA"), s("K'1"));
        // seen inside the transaction
        EXPECT_EQ(dm->DbWrite.scalar(s("select count(*) from kartyetkileri where yetki = 1")).toInt(), 2);
        throw Error(s("kayıt bozuldu"));
    }),
                 Error);
    // After the rollback D9 is back at 0 and the K'1 row does not exist, hence the different
    // checks on the two lines.
    EXPECT_EQ(kartYetki(s("DEPO"), s("D9")).toInt(), 0);
    EXPECT_FALSE(kartYetki(s("KASA"), s("K'1")).isValid());

    dm->writeTransaction([&] {
        dm->KartYetkilendirme(s("DEPO"), s("D9"));
        // The kind is passed in lower case here but found below under KASA, so it must be stored
        // in its upper-case form; FillKartYetkiList would skip a row stored as "kasa".
        dm->KartYetkilendirme(s("kasa"), s("K'1"));
    });
    EXPECT_EQ(kartYetki(s("DEPO"), s("D9")).toInt(), 1);
    EXPECT_EQ(kartYetki(s("KASA"), s("K'1")).toInt(), 1);
    // Two rows in all: D9 was updated in place, not added a second time, and K'1 is new.
    EXPECT_EQ(dm->DbBaglanti.scalar(s("select count(*) from kartyetkileri")).toInt(), 2);

    // outside a save it would stay behind when the save fails
    EXPECT_THROW(dm->KartYetkilendirme(s("DEPO"), s("D8")), Error);
    // The refusal has to come before the insert, so no row may be left behind.
    EXPECT_FALSE(kartYetki(s("DEPO"), s("D8")).isValid());
    EXPECT_THROW(dm->writeTransaction([&] { dm->KartYetkilendirme(s("STOK"), s("D8")); }), Error);
}

// ---- field preset ---------------------------------------------------------------

TEST_F(RightsTest, SingleWarehouseOrCashDeskIsFilledInAndHidden)
{
    // The field is preset and hidden only when the user has exactly one card of the kind, no root
    // for that kind and is not the administrator. Only DEPO and KASA do this; BANKA stays visible
    // even with a single card.
    const struct {
        const char* name;
        const char* tip;
        QStringList depo, kasa, banka;
        int depoRoot, kasaRoot;
        const char* user;
        bool hidden;
        const char* text;
    } cases[] = {
        {"one warehouse", "DEPO", {s("01")}, {}, {}, 0, 0, "ali", true, "01"},
        {"lower-case kind", "depo", {s("01")}, {}, {}, 0, 0, "ali", true, "01"},
        {"two warehouses", "DEPO", {s("01"), s("02")}, {}, {}, 0, 0, "ali", false, "önce"},
        {"no warehouse", "DEPO", {}, {}, {}, 0, 0, "ali", false, "önce"},
        {"warehouse root", "DEPO", {s("01")}, {}, {}, 1, 0, "ali", false, "önce"},
        {"administrator", "DEPO", {s("01")}, {s("100.01.001.0001")}, {}, 0, 0, "Qarvo", false, "önce"},
        {"one cash desk", "KASA", {}, {s("100.01.001.0001")}, {}, 0, 0, "ali", true, "100.01.001.0001"},
        {"cash desk root", "KASA", {}, {s("100.01.001.0001")}, {}, 0, 1, "ali", false, "önce"},
        {"other root does not count", "KASA", {}, {s("100.01.001.0001")}, {}, 1, 0, "ali", true, "100.01.001.0001"},
        {"bank never hidden", "BANKA", {s("01")}, {s("K")}, {s("102.01.001.0001")}, 0, 0, "ali", false, "önce"},
    };
    for (const auto& c : cases) {
        TDm fresh;
        fresh.glbKullaniciAdi = s(c.user);
        fresh.SLDepoKartYetki = c.depo;
        fresh.SLKasaKartYetki = c.kasa;
        fresh.SLBankaKartYetki = c.banka;
        fresh.DepoRoot = c.depoRoot;
        fresh.KasaRoot = c.kasaRoot;
        // The form owns the three widgets created below and deletes them at the end of each round.
        QWidget form;
        // The starting text lets a case prove that a field left visible also keeps its value.
        auto* edit = new QLineEdit(s("önce"), &form);
        auto* name = new QLabel(&form);
        auto* info = new QLabel(&form);
        for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(name), static_cast<QWidget*>(info)})
            w->setVisible(c.hidden);   // start from the opposite state
        fresh.setKartVisibleAndValue(edit, s(c.tip), name, info);
        // isHidden() is used because the form is never shown: isVisible() would be false for every
        // child and could not tell the cases apart.
        EXPECT_EQ(edit->isHidden(), c.hidden) << c.name;
        EXPECT_EQ(name->isHidden(), c.hidden) << c.name;
        EXPECT_EQ(info->isHidden(), c.hidden) << c.name;
        EXPECT_EQ(edit->text(), s(c.text)) << c.name;
    }

    // labels are optional
    TDm fresh;
    // glbKullaniciAdi keeps its default value here, which must not count as the administrator for
    // the preset to take effect.
    fresh.SLDepoKartYetki = {s("07")};
    QLineEdit edit;
    fresh.setKartVisibleAndValue(&edit, s("DEPO"), nullptr, nullptr);
    EXPECT_EQ(edit.text(), s("07"));
    EXPECT_TRUE(edit.isHidden());
}
