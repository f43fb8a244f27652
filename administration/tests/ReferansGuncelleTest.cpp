/*
 * Tests the screen that lists the counters of referanslar beside the highest number their
 * documents use and lets the user correct them. The fixture seeds despatch rows; a test then opens
 * the form with ac, edits mtReferans and clicks BtnYazdir. Results are read back from the database
 * with referans, so the form's table and the stored rows are checked separately. Documents must be
 * seeded before ac, since the listing is taken on opening.
 */
#include "administration/ReferansGuncelle.h"
#include "administration/ReferansGuncelleService.h"
#include "administration/tests/AdminFixture.h"
#include "platform/MemTable.h"

#include <QPushButton>

using namespace talvo;
using talvo::testing::AdminTest;

namespace {

class ReferansGuncelleTest : public AdminTest {
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        // the despatch module's two tables numbered from one counter
        for (int i = 1; i <= 40; ++i)
            exec(QStringLiteral("insert into sss_hr_bassevk (hareketno, silindi) values (:n, :s)"),
                 {{QStringLiteral("n"), i}, {QStringLiteral("s"), i == 40 ? 1 : 0}});
        // The 52 lies above the other table's 1 to 40, so a listing that looked at that table
        // alone would miss it and fail the first test.
        exec(QStringLiteral("insert into sss_hr_basalisiade (hareketno) values (52)"));
    }
    qint64 referans(const char* ad)
    {
        return scalar(QStringLiteral("select referans from referanslar where tabloadi = :t"),
                      {{QStringLiteral("t"), QString::fromLatin1(ad)}})
            .toLongLong();
    }
    // Looks the row up by name, because the listing is sorted and row numbers shift when a counter
    // is added.
    int satir(const MemTable& mt, const char* ad) { return mt.locate(QStringLiteral("TabloAdi"), QString::fromLatin1(ad)); }
};

} // namespace

TEST_F(ReferansGuncelleTest, ListsEachCounterBesideTheHighestNumberItsDocumentsUse)
{
    exec(QStringLiteral("update referanslar set referans = 17 where tabloadi = 'SevkHareketNo'"));
    // Letters in front of an invoice number do not count: SF000120 gives 120. The plain 900 of the
    // AF row belongs to AlisFaturasi, and sistemno 2 is the higher of the two for FaturaSistemNo.
    exec(QStringLiteral("insert into om_hr_basfatura (sistemno, tip, faturano) values (1, 'SF', 'SF000120')"));
    exec(QStringLiteral("insert into om_hr_basfatura (sistemno, tip, faturano) values (2, 'AF', '900')"));
    TFReferansGuncelle f;
    ASSERT_TRUE(ac(f));
    const MemTable& mt = *f.mtReferans;
    const int sevk = satir(mt, "SevkHareketNo");
    ASSERT_GE(sevk, 0);
    EXPECT_EQ(mt.value(sevk, QStringLiteral("Referans")).toString(), QStringLiteral("17"));
    EXPECT_EQ(mt.value(sevk, QStringLiteral("OReferans")).toString(), QStringLiteral("52"));
    EXPECT_EQ(mt.value(satir(mt, "SatisFaturasi"), QStringLiteral("OReferans")).toString(), QStringLiteral("120"));
    EXPECT_EQ(mt.value(satir(mt, "AlisFaturasi"), QStringLiteral("OReferans")).toString(), QStringLiteral("900"));
    EXPECT_EQ(mt.value(satir(mt, "FaturaSistemNo"), QStringLiteral("OReferans")).toString(), QStringLiteral("2"));
    // a counter named nowhere, and one whose documents are not in this database
    EXPECT_EQ(mt.value(satir(mt, "Depo"), QStringLiteral("OReferans")).toString(), QStringLiteral("0"));
    EXPECT_EQ(mt.value(satir(mt, "KasaIslemNo"), QStringLiteral("OReferans")).toString(), QStringLiteral("0"));
    // sorted by name
    for (int r = 1; r < mt.rowCount(); ++r)
        EXPECT_LE(MemTable::compareValues(mt.value(r - 1, 0), mt.value(r, 0)), 0);
}

TEST_F(ReferansGuncelleTest, SavesOnlyTheCountersTheUserChanged)
{
    exec(QStringLiteral("update referanslar set referans = 10 where tabloadi = 'BasMahsup'"));
    TFReferansGuncelle f;
    ASSERT_TRUE(ac(f));
    MemTable& mt = *f.mtReferans;
    // another workstation draws numbers after the listing
    exec(QStringLiteral("update referanslar set referans = 77 where tabloadi = 'CariHareket'"));
    mt.setValue(satir(mt, "SevkHareketNo"), QStringLiteral("Referans"), QStringLiteral("52"));
    mt.setValue(satir(mt, "BasMahsup"), QStringLiteral("Referans"), QStringLiteral("3"));   // lower: allowed
    DialogScript script;
    f.BtnYazdir->click();
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.shown().join(QLatin1Char('|')));
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(referans("SevkHareketNo"), 52);
    EXPECT_EQ(referans("BasMahsup"), 3);
    // The form listed this counter before it became 77. Writing back unchanged rows would undo the
    // numbers drawn meanwhile.
    EXPECT_EQ(referans("CariHareket"), 77);
    qint64 no = 0;
    dm->writeTransaction([&] { no = dm->HareketNoAl(QStringLiteral("SevkHareketNo")); });
    // The next number drawn is 52 + 1, so the value entered on the screen is the last number used,
    // not the next free one.
    EXPECT_EQ(no, 53);
}

TEST_F(ReferansGuncelleTest, ATextThatIsNotAWholeNumberIsRefusedBeforeAnythingIsWritten)
{
    TFReferansGuncelle f;
    ASSERT_TRUE(ac(f));
    MemTable& mt = *f.mtReferans;
    mt.setValue(satir(mt, "SevkHareketNo"), QStringLiteral("Referans"), QStringLiteral("52"));
    // This change is bad while the one before it is valid, so the 0 expected below for
    // SevkHareketNo shows that one bad row holds back the good one too.
    mt.setValue(satir(mt, "BasMahsup"), QStringLiteral("Referans"), QStringLiteral("1,5"));
    DialogScript script;
    f.BtnYazdir->click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("BasMahsup"))) << qPrintable(script.lastShown());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(referans("SevkHareketNo"), 0);
}

TEST_F(ReferansGuncelleTest, ADatabaseFailureRollsTheWholeSaveBack)
{
    exec(QStringLiteral("create exception e_test_ref 'sayaç yazılamadı'"));
    // The trigger stops the SevkHareketNo row alone. BasMahsup would be accepted by itself, so its
    // 0 at the end shows that the rows are saved together or not at all.
    exec(QStringLiteral("create trigger t_test_ref for referanslar before update as begin "
                        "if (new.tabloadi = 'SevkHareketNo') then exception e_test_ref; end"));
    TFReferansGuncelle f;
    ASSERT_TRUE(ac(f));
    MemTable& mt = *f.mtReferans;
    mt.setValue(satir(mt, "BasMahsup"), QStringLiteral("Referans"), QStringLiteral("5"));
    mt.setValue(satir(mt, "SevkHareketNo"), QStringLiteral("Referans"), QStringLiteral("52"));
    DialogScript script;
    f.BtnYazdir->click();
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("İşlem başarısız.\n"))) << qPrintable(script.lastShown());
    EXPECT_EQ(referans("BasMahsup"), 0);
}
