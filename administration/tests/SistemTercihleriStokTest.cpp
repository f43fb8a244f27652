/*
 * Tests the stock preferences screen and the rules behind it: uyariKurallari, which keeps the six
 * warning levels in order, and satisVadesiCoz with satisVadesiYaz, which split the stored sales
 * term into a method and a day count and join them again. The rules are tested alone first, then
 * through the form. Form tests prepare keys in sss_pr_tercihler before ac loads them, change
 * controls and click BtnYazdir, which writes to the database and to the session object. A refused
 * or failed save must leave the stored values as they were.
 */
#include "administration/SistemTercihleriStok.h"
#include "administration/tests/AdminFixture.h"
#include "core/SatisVadesi.h"
#include "platform/MemTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace talvo;
using talvo::testing::AdminTest;
using talvo::testing::BaskaSirket;

namespace {

class SistemTercihleriStokTest : public AdminTest {
protected:
    QString tercih(const char* k) { return veri(QStringLiteral("sss_pr_tercihler"), QString::fromLatin1(k)); }
    // Changes an existing key; if there is no row for it, the update does nothing and the test
    // runs on without the value.
    void setTercih(const char* k, const char* v)
    {
        exec(QStringLiteral("update sss_pr_tercihler set veri = :v where nitelik = :n"),
             {{QStringLiteral("v"), QString::fromUtf8(v)}, {QStringLiteral("n"), QString::fromLatin1(k)}});
    }
    void silTercih(const char* k)
    {
        exec(QStringLiteral("delete from sss_pr_tercihler where nitelik = :n"), {{QStringLiteral("n"), QString::fromLatin1(k)}});
    }
};

// These texts are compared whole with what the rules return and the screen shows, so a change of
// wording there must be made here too.
const QString kStokParti = QStringLiteral("Stok No uyarı düzeyi Parti No uyarı düzeyinden düşük olamaz.");
const QString kPartiBarkod = QStringLiteral("Parti No uyarı düzeyi Barkod No uyarı düzeyinden düşük olamaz.");
const QString kGenelDepo = QStringLiteral("Genel uyarı düzeyi Depo uyarı düzeyinden düşük olamaz.");

} // namespace

TEST(UyariKurallari, RaisesCascadeSilentlyAndLoweringBelowTheNextLevelIsRefused)
{
    // Two orders hold: stock is at least batch and batch at least barcode, and general is at least
    // per warehouse. Raising a level lifts those that may not lie below it: PartiDepo 2 takes
    // PartiGenel, StokDepo and StokGenel to 2 and leaves the barcode at 0. Lowering too far brings
    // the changed level back up with a message: StokDepo 0 under PartiDepo 1 becomes 1.
    struct Case {
        const char* ad;
        UyariDuzeyleri once;      // the levels with the user's change already in place
        UyariListesi degisen;
        UyariDuzeyleri sonra;
        QStringList mesajlar;
    };
    // order: StokGenel, StokDepo, PartiGenel, PartiDepo, BarkodGenel, BarkodDepo
    const Case cases[] = {
        {"batch per warehouse raised", {0, 0, 0, 2, 0, 0}, PartiDepo, {2, 2, 2, 2, 0, 0}, {}},
        {"barcode per warehouse raised", {0, 0, 0, 0, 0, 2}, BarkodDepo, {2, 2, 2, 2, 2, 2}, {}},
        {"batch general below barcode", {1, 0, 0, 0, 1, 0}, PartiGenel, {1, 0, 1, 0, 1, 0}, {kPartiBarkod}},
        {"stock general below batch", {0, 0, 2, 0, 0, 0}, StokGenel, {2, 0, 2, 0, 0, 0}, {kStokParti}},
        {"stock general below warehouse", {0, 1, 0, 0, 0, 0}, StokGenel, {1, 1, 0, 0, 0, 0}, {kGenelDepo}},
        {"stock per warehouse below batch", {2, 0, 2, 1, 0, 0}, StokDepo, {2, 1, 2, 1, 0, 0}, {kStokParti}},
        {"barcode general below warehouse", {1, 0, 1, 0, 0, 1}, BarkodGenel, {1, 0, 1, 0, 1, 1}, {kGenelDepo}},
        {"a change within the rules", {2, 1, 1, 1, 1, 0}, BarkodGenel, {2, 1, 1, 1, 1, 0}, {}},
    };
    for (const Case& c : cases) {
        // Pairs the change does not touch are left alone: in the BarkodGenel case PartiDepo stays
        // 0 although BarkodDepo is 1.
        const UyariKuralSonucu s = uyariKurallari(c.once, c.degisen);
        EXPECT_EQ(s.duzey, c.sonra) << c.ad;
        EXPECT_EQ(s.mesajlar, c.mesajlar) << c.ad;
    }
}

TEST(SatisVadesi, StoredFormsReadAndWriteBackUnchanged)
{
    struct Case {
        const char* kayitli;
        int usul;
        const char* gun;
    };
    // A leading A and a trailing Z select the method and the rest is the day count: both letters
    // give 2, A alone 3, Z alone 0, neither 1.
    const Case cases[] = {{"A15", 3, "15"}, {"7Z", 0, "7"}, {"A30Z", 2, "30"}, {"45", 1, "45"}, {"", 1, ""}};
    for (const Case& c : cases) {
        const SatisVadesi v = satisVadesiCoz(QString::fromLatin1(c.kayitli));
        EXPECT_EQ(v.usul, c.usul) << c.kayitli;
        EXPECT_EQ(v.gun, QString::fromLatin1(c.gun)) << c.kayitli;
        EXPECT_EQ(satisVadesiYaz(v.usul, v.gun), QString::fromLatin1(c.kayitli));
    }
    // -1 is the index of a combo box with nothing selected. It is written as bare days, which read
    // back as method 1.
    EXPECT_EQ(satisVadesiYaz(-1, QStringLiteral("10")), QStringLiteral("10"));
}

TEST_F(SistemTercihleriStokTest, MissingKeysShowTheirMessageAndOnlyTwoKeepTheScreenClosed)
{
    {
        silTercih("SSSFaturaBFSabitle");
        DialogScript script;
        TFSistemTercihleriStok f;
        EXPECT_FALSE(ac(f));
        EXPECT_EQ(script.shown(),
                  QStringList{QStringLiteral("SSS Tercih parametrelerinde hata. Program başlatılmayacak. SSSFaturaBFSabitle")});
    }
    {
        // The fixture's company has already lost SSSFaturaBFSabitle, so the second key needs a
        // company that still has it; otherwise the first message would come up again.
        BaskaSirket sirket;
        TDm& d = sirket.dm;
        d.DbWrite.exec(QStringLiteral("delete from sss_pr_tercihler where nitelik = 'FLGOZELICMAL'"));
        DialogScript script;
        TFSistemTercihleriStok f;
        EXPECT_FALSE(ac(f));
        EXPECT_EQ(script.shown(), QStringList{QStringLiteral(
                                      "Tercih parametrelerinde hata. FLGOZELICMAL .Program başlatılmayacak. FLGOZELICMAL")});
    }
}

TEST_F(SistemTercihleriStokTest, WithoutAnOrdinaryKeyTheScreenOpensAndSavesTheOthers)
{
    BaskaSirket sirket;
    TDm& d = sirket.dm;
    d.DbWrite.exec(QStringLiteral("delete from sss_pr_tercihler where nitelik = 'FLGENTEGREGUN'"));
    // Changed in the database alone, so the 2 expected in the session below must come through the
    // screen's load and save.
    d.DbWrite.exec(QStringLiteral("update sss_pr_tercihler set veri = '2' where nitelik = 'FLGURETIMSARF'"));
    d.FlgEntegreGun = 7;
    DialogScript script;
    TFSistemTercihleriStok f;
    ASSERT_TRUE(ac(f));
    EXPECT_EQ(script.shown(),
              QStringList{QStringLiteral("SSS Tercih parametrelerinde hata. Program başlatılmayacak. FLGENTEGREGUN")});
    f.findChild<QComboBox*>(QStringLiteral("cb_FLGSATISSIPARIS"))->setCurrentIndex(2);
    f.BtnYazdir->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(d.DbWrite.scalar(QStringLiteral("select veri from sss_pr_tercihler where nitelik = 'FLGSATISSIPARIS'")).toString(),
              QStringLiteral("2"));
    EXPECT_EQ(d.DbWrite.scalar(QStringLiteral("select count(*) from sss_pr_tercihler where nitelik = 'FLGENTEGREGUN'")).toInt(), 0);
    EXPECT_EQ(d.FLGSATISSIPARIS, 2);
    EXPECT_EQ(d.FLGURETIMSARF, 2);
    EXPECT_EQ(d.FlgEntegreGun, 7) << "a key not loaded leaves its session value";
}

TEST_F(SistemTercihleriStokTest, LevelRulesRunOnTheUsersChangesOnly)
{
    // stored levels that break the ordering are shown as stored
    setTercih("FLGPARTIEKSIGENEL", "2");
    TFSistemTercihleriStok f;
    // Created before ac so that a message shown while opening is caught. Loading fills the lists
    // without running the rules, or StokGenel would be lifted to 2.
    DialogScript script;
    ASSERT_TRUE(ac(f));
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.shown().join(QLatin1Char('|')));
    EXPECT_EQ(f.uyariListeleri[StokGenel]->currentIndex(), 0);
    EXPECT_EQ(f.uyariListeleri[PartiGenel]->currentIndex(), 2);

    f.uyariListeleri[PartiGenel]->setCurrentIndex(0);
    f.uyariListeleri[BarkodGenel]->setCurrentIndex(1);   // raises the batch level silently
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(f.uyariListeleri[PartiGenel]->currentIndex(), 1);
    EXPECT_EQ(f.uyariListeleri[StokGenel]->currentIndex(), 1);
    f.uyariListeleri[PartiGenel]->setCurrentIndex(0);
    EXPECT_EQ(script.shown(), QStringList{kPartiBarkod});
    EXPECT_EQ(f.uyariListeleri[PartiGenel]->currentIndex(), 1) << "takes the barcode level";
    // Lifts three other lists at once. The single message counted below is the earlier refusal, so
    // raising adds none.
    f.uyariListeleri[PartiDepo]->setCurrentIndex(2);
    EXPECT_EQ(f.uyariListeleri[StokDepo]->currentIndex(), 2);
    EXPECT_EQ(f.uyariListeleri[PartiGenel]->currentIndex(), 2);
    EXPECT_EQ(f.uyariListeleri[StokGenel]->currentIndex(), 2);
    EXPECT_EQ(script.shown().size(), 1);

    f.BtnYazdir->click();
    EXPECT_EQ(tercih("FLGPARTIEKSIDEPO"), QStringLiteral("2"));
    EXPECT_EQ(tercih("FLGSTOKEKSIGENEL"), QStringLiteral("2"));
    // Raising runs from barcode towards stock, so the barcode level keeps its 1.
    EXPECT_EQ(tercih("FLGBARKODEKSIGENEL"), QStringLiteral("1"));
    EXPECT_EQ(dm->FLGSTOKEKSIDEPO, 2);
}

TEST_F(SistemTercihleriStokTest, TheSalesTermReadsAndSavesBackUnchanged)
{
    for (const auto& [kayitli, usul, gun] : {std::tuple{"A15", 3, "15"}, std::tuple{"7Z", 0, "7"}}) {
        setTercih("DEFAULTSATISVADESI", kayitli);
        TFSistemTercihleriStok f;
        ASSERT_TRUE(ac(f));
        EXPECT_EQ(f.cb_DefaultSatisUsulu->currentIndex(), usul);
        EXPECT_EQ(f.ed_DefaultSatisVadesi->text(), QString::fromLatin1(gun));
        f.BtnYazdir->click();
        EXPECT_EQ(tercih("DEFAULTSATISVADESI"), QString::fromLatin1(kayitli));
        // The stored text holds both parts in one value while the session holds them apart: A15
        // becomes 15 days and method 3.
        EXPECT_EQ(dm->DEFAULTSATISVADESI, QString::fromLatin1(gun).toInt());
        EXPECT_EQ(dm->DEFAULTSATISUSULU, usul);
    }
    // the company opening reads it the same way
    setTercih("DEFAULTSATISVADESI", "A30Z");
    // A new session object on the same database, so the values come from Acilis and not from a
    // screen save.
    TDm d;
    d.DbYolu = company.path();
    d.Acilis();
    EXPECT_EQ(d.DEFAULTSATISVADESI, 30);
    EXPECT_EQ(d.DEFAULTSATISUSULU, 2);
}

TEST_F(SistemTercihleriStokTest, DaysThatAreNotAWholeNumberRollTheSaveBack)
{
    exec(QStringLiteral("insert into sss_pr_rooter (nitelik, veri) values ('STOK', '153')"));
    TFSistemTercihleriStok f;
    ASSERT_TRUE(ac(f));
    ASSERT_EQ(f.mt->rowCount(), 1);
    f.mt->setValue(0, QStringLiteral("Veri"), QStringLiteral("153.01"));
    f.findChild<QComboBox*>(QStringLiteral("cb_FLGALISSIPARIS"))->setCurrentIndex(1);
    // This is the one bad entry. The routing row and the combo box are valid changes in the same
    // save, so their old values below show that nothing of it stays.
    f.ed_DefaultSatisVadesi->setText(QStringLiteral("1a"));
    DialogScript script;
    f.BtnYazdir->click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("İşlem başarısız.\n"))) << qPrintable(script.lastShown());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(veri(QStringLiteral("sss_pr_rooter"), QStringLiteral("STOK")), QStringLiteral("153"));
    EXPECT_EQ(tercih("FLGALISSIPARIS"), QStringLiteral("0"));
    EXPECT_EQ(tercih("DEFAULTSATISVADESI"), QStringLiteral("0"));
    EXPECT_EQ(dm->FLGALISSIPARIS, 0);
}

TEST_F(SistemTercihleriStokTest, SabitKurWithoutAFixedEuroRateSavesNothing)
{
    dm->SabitKurUsd = 33;
    // A rate of 0 counts as not defined, so the USD rate alone does not allow choice 3 below.
    dm->SabitKurEur = 0;
    TFSistemTercihleriStok f;
    ASSERT_TRUE(ac(f));
    f.rg_MetaHareketRaporKurTipi->setItemIndex(3);
    f.findChild<QComboBox*>(QStringLiteral("cb_FLGALISSIPARIS"))->setCurrentIndex(1);
    DialogScript script;
    f.BtnYazdir->click();
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Sistemde tanımlı sabit kur bulunamadığı için bu seçeneği "
                                                         "kullanamazsınız!\nLütfen önce Sabit Kur tanımlayınız")});
    EXPECT_EQ(tercih("MetaHareketRaporKurTipi"), QStringLiteral("0"));
    EXPECT_EQ(tercih("FLGALISSIPARIS"), QStringLiteral("0"));
}

TEST_F(SistemTercihleriStokTest, ScreensNotBuiltYetSayTheyAreNotReady)
{
    TFSistemTercihleriStok f;
    ASSERT_TRUE(ac(f));
    DialogScript script;
    f.cxButton1->click();
    f.BtnBarkodSecenekleri->click();
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_TRUE(script.shown()[0].startsWith(QStringLiteral("Bu ekran henüz hazır değil"))) << qPrintable(script.shown()[0]);
    EXPECT_TRUE(f.isVisible());
}

TEST_F(SistemTercihleriStokTest, AStoredLevelThatIsNotAWholeNumberKeepsTheScreenClosed)
{
    // An unreadable value is treated more strictly than a missing ordinary key, which lets the
    // screen open: here the form stays closed and the message quotes the value.
    setTercih("FLGSTOKEKSIDEPO", "x");
    DialogScript script;
    TFSistemTercihleriStok f;
    EXPECT_FALSE(ac(f));
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("'x'"))) << qPrintable(script.lastShown());
}
