/*
 * Checks the screen that grants one user rights on single cards, one kind of card at a time. Each
 * test opens the form for AYSE, picks a kind, and compares the list in the form with the rows in
 * kartyetkileri, both written as "number=right". The fixture mixes active, inactive and root
 * accounts with rights of several kinds, so the tests can see which cards are listed and which
 * stored rows a save replaces. One test also feeds the saved rights to the data module's filter to
 * see which accounts it admits.
 */
#include "administration/CheckTable.h"
#include "administration/OzelYetkilendirme.h"
#include "administration/OzelYetkilendirmeService.h"
#include "administration/tests/AdminFixture.h"
#include "platform/Dialogs.h"
#include "platform/MemTable.h"

using namespace talvo;
using talvo::testing::AdminTest;

namespace {

class OzelYetkilendirmeTest : public AdminTest {
protected:
    void SetUp() override
    {
        // The base has to set up first, because the inserts below need its database.
        AdminTest::SetUp();
        kullaniciEkle(QStringLiteral("AYSE"));
        // Of the accounts under 100, one is a root (alt 0) and one is inactive (aktif 0), which
        // leaves two for KASA. The accounts under 102 and 600 must not appear there at all.
        const struct {
            const char* no;
            int alt, aktif;
        } hesaplar[] = {{"100", 0, 1},          {"100.01.00001", 1, 1}, {"100.01.00002", 1, 1},
                        {"100.01.00003", 1, 0}, {"102.01.00001", 1, 1}, {"600.01.00001", 1, 1}};
        for (const auto& h : hesaplar)
            yaz(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values (:n, :n, :a, :k)"),
                {{QStringLiteral("n"), QLatin1String(h.no)}, {QStringLiteral("a"), h.alt}, {QStringLiteral("k"), h.aktif}});
        // an account no longer listed, a warehouse, and the same number under another kind
        for (const char* r : {"KASA|100.01.00003", "DEPO|D1", "KEBIR|100.01.00002"}) {
            // Splits "KASA|100.01.00003" into the kind and the card number.
            const QStringList p = QString::fromLatin1(r).split(QLatin1Char('|'));
            yaz(QStringLiteral("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values (:t, :k, 'AYSE', 1)"),
                {{QStringLiteral("t"), p[0]}, {QStringLiteral("k"), p[1]}});
        }
    }
    // Reads the stored rights of one kind, ordered by card number, in the same form as liste(), so
    // that the two can be compared.
    QStringList satirlar(const char* tip)
    {
        QStringList out;
        SqlQuery q = dm->DbBaglanti.query(QStringLiteral(
            "select kartno || '=' || yetki from kartyetkileri where kullaniciadi = 'AYSE' and tip = :t order by kartno"));
        q.bind(QStringLiteral("t"), QLatin1String(tip)).exec();
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
    static QStringList liste(const MemTable& mt)
    {
        QStringList out;
        for (int r = 0; r < mt.rowCount(); ++r)
            out << mt.value(r, QStringLiteral("KartNo")).toString() + QLatin1Char('=')
                    + (mt.value(r, QStringLiteral("Yetki")).toBool() ? QLatin1Char('1') : QLatin1Char('0'));
        return out;
    }
    void ac(TFOzelYetkilendirme& f, const char* tip)
    {
        // Set before the form is shown and put in add mode, since the form takes the name from
        // here.
        f.user = QStringLiteral("AYSE");
        f.show();
        f.BtnEkle->click();
        f.cbTip->setCurrentIndex(f.cbTip->findText(QLatin1String(tip)));
        // Setting the index in code opens no popup, so the handler that loads the cards is called
        // by hand.
        f.cbTipPropertiesCloseUp();
    }
};

} // namespace

TEST_F(OzelYetkilendirmeTest, KasaListsActivePostingAccountsAndTheSaveReplacesOnlyThatKind)
{
    DialogScript script;
    TFOzelYetkilendirme f;
    ac(f, "KASA");
    EXPECT_EQ(f.EdtKullaniciAdi->text(), QStringLiteral("AYSE"));
    // Picking a kind that has cards moves the form from add to browse mode, so a change needs
    // BtnDegistir first.
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(liste(*f.mt()), (QStringList{QStringLiteral("100.01.00001=0"), QStringLiteral("100.01.00002=0")}))
        << "the KEBIR right on 100.01.00002 does not tick it here";
    f.BtnDegistir->click();
    ASSERT_TRUE(f.model()->toggle(0, QStringLiteral("Yetki"), true));
    f.BtnKaydet->click();
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    // The unticked card is stored too, with 0. The old right on the inactive 100.01.00003 is gone,
    // because the save replaces all rows of the kind with the listed ones.
    EXPECT_EQ(satirlar("KASA"), (QStringList{QStringLiteral("100.01.00001=1"), QStringLiteral("100.01.00002=0")}));
    EXPECT_EQ(satirlar("DEPO"), QStringList{QStringLiteral("D1=1")});
    EXPECT_EQ(satirlar("KEBIR"), QStringList{QStringLiteral("100.01.00002=1")});

    // what the data module's filter makes of it
    dm->glbKullaniciAdi = QStringLiteral("AYSE");
    dm->KasaRoot = 0;
    dm->FillKartYetkiList(QStringLiteral("AYSE"));
    // Runs the filter over all accounts plus one empty string, taken from Firebird's one-row table
    // rdb$database. In the result "|100.01.00001" the part before the bar is that empty string, so
    // the filter admits a blank card as well as the granted one.
    const QString admitted =
        dm->DbBaglanti
            .scalar(QStringLiteral("select list(h, '|') from (select hesapno as h from om_kr_hesapplani union all "
                                   "select '' from rdb$database order by 1) where ")
                    + dm->GetKasaKartFiltre(QStringLiteral("h")))
            .toString();
    EXPECT_EQ(admitted, QStringLiteral("|100.01.00001"));
}

TEST_F(OzelYetkilendirmeTest, KebirLeavesOutTheRootsAndBulkGrantTicksEveryRow)
{
    TFOzelYetkilendirme f;
    ac(f, "KEBIR");
    const QStringList l = liste(*f.mt());
    EXPECT_FALSE(l.contains(QStringLiteral("100=0"))) << "a root account is not a card";
    EXPECT_TRUE(l.contains(QStringLiteral("100.01.00002=1")));
    EXPECT_FALSE(l.contains(QStringLiteral("100.01.00003=0"))) << "inactive";
    f.cxButton1->click();
    // The number of unticked rows is the same before and after the click, so nothing was granted.
    EXPECT_EQ(liste(*f.mt()).filter(QStringLiteral("=0")).size(), l.filter(QStringLiteral("=0")).size())
        << "browsing: the bulk grant does nothing";
    f.BtnDegistir->click();
    f.cxButton1->click();
    EXPECT_TRUE(liste(*f.mt()).filter(QStringLiteral("=0")).isEmpty());
}

TEST_F(OzelYetkilendirmeTest, AKindWithoutCardsChangesNothingAndAFailedSaveKeepsTheEdits)
{
    DialogScript script;
    TFOzelYetkilendirme f;
    ac(f, "POSCIHAZI");
    // With no cards to load, the form stays in add mode and does not go on to browsing.
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f.mt()->rowCount(), 0);

    TFOzelYetkilendirme g;
    ac(g, "KASA");
    g.BtnDegistir->click();
    // Row 1 is 100.01.00002, which is how the tick can be recognised after the failed save.
    g.model()->toggle(1, QStringLiteral("Yetki"), true);
    dm->DbWrite.exec(QStringLiteral("create exception e_test 'olmaz'"));
    // Inserts fail but deletes do not, so the old rows can already be gone when the error comes.
    dm->DbWrite.exec(QStringLiteral(
        "create trigger kartyetkileri_test for kartyetkileri before insert as begin exception e_test; end"));
    dm->ReConn_to_DB();
    g.BtnKaydet->click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.shown().first().startsWith(QStringLiteral("İşlem başarısız.\n")));
    EXPECT_EQ(g.glbDurum, TFBaseHareket::Degistir);
    EXPECT_EQ(liste(*g.mt()), (QStringList{QStringLiteral("100.01.00001=0"), QStringLiteral("100.01.00002=1")}));
    // The right on 100.01.00003 is not in the list on screen, so finding it here shows that the
    // stored rows were restored and not written anew.
    EXPECT_EQ(satirlar("KASA"), QStringList{QStringLiteral("100.01.00003=1")}) << "rolled back";
}
