/*
 * Tests the account balance list on a database fixture, partly through the service that fills a
 * MemTable and partly through the screen built on it. A test writes its cards and movements,
 * refreshes the list and compares the outcome with values worked out by hand. Tests of the screen
 * first point the global Dm at the fixture's data module, because the form works through it, and
 * clear the pointer at the end, as the module does not outlive the test. They also keep a
 * DialogScript alive, from which the last message can be read.
 */
#include "accounts/CariBakiyeService.h"
#include "core/tests/DmFixture.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"

#include <QDate>

using namespace talvo;
using namespace talvo::testing;

namespace {

// The movement counter and the table are members, and googletest builds a new fixture for each
// test, so neither carries over.
class CariBakiyeTest : public DmTest {
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be noticed
        // here before dm is used.
        if (HasFatalFailure())
            return;
        // Starts without a restriction on cards; the test of the user's rights sets its own.
        dm.CariYetkim.clear();
    }
    // Cards are stored under '120' with the bare number, while movements name the same account
    // with a leading M: card 001 belongs to M001.
    void kart(const QString& no, const QString& unvan)
    {
        exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan) values ('120', :no, :u)"),
             {{QStringLiteral("no"), no}, {QStringLiteral("u"), unvan}});
    }
    // One ledger row of account `cari` in currency `pb`: amount `tutar` (debit positive) with
    // its TL value in borc/alacak and kur1 the USD rate.
    void hareket(const QString& cari, const QString& pb, double tutar, double tl, double kur1 = 0)
    {
        // Column names cannot be bound as parameters, so the currency is put into the SQL text:
        // "USD" fills dborc_usd and dalacak_usd. Amounts are split by sign, so -100 goes to the
        // credit side as 100 and zero leaves both sides at 0.
        const QString s = pb.toLower();
        exec(QStringLiteral("insert into om_hr_carihareket (hareketno, carino, tarih, drm, karsiliksiz, parabirimi, "
                            "dparabirimi, borc, alacak, dborc_%1, dalacak_%1, kur1, silindi) "
                            "values (:h, :c, :t, '1', '0', :pb, 'TL', :b, :a, :db, :da, :k1, 0)")
                 .arg(s),
             {{QStringLiteral("h"), ++no},
              {QStringLiteral("c"), cari},
              {QStringLiteral("t"), QDate::currentDate()},
              {QStringLiteral("pb"), pb},
              {QStringLiteral("b"), tl > 0 ? tl : 0.0},
              {QStringLiteral("a"), tl < 0 ? -tl : 0.0},
              {QStringLiteral("db"), tutar > 0 ? tutar : 0.0},
              {QStringLiteral("da"), tutar < 0 ? -tutar : 0.0},
              {QStringLiteral("k1"), kur1}});
    }
    // Turns each row into account:balance:currency, such as "M001:50.00:USD". Row order counts in
    // the comparison, and two decimals hide rounding noise.
    QStringList satirlar(const MemTable& mt)
    {
        QStringList l;
        for (int r = 0; r < mt.rowCount(); ++r)
            l << mt.value(r, QStringLiteral("CariNo")).toString() + u':' +
                     QString::number(mt.value(r, QStringLiteral("Bakiye")).toDouble(), 'f', 2) + u':' +
                     mt.value(r, QStringLiteral("ParaBirimi")).toString();
        return l;
    }
    int no = 0;
    MemTable mt;
};

TEST_F(CariBakiyeTest, PerCurrencyOrConvertedThroughTheMovementsRates)
{
    kart(QStringLiteral("001"), QStringLiteral("MODA BUTİK"));
    hareket(QStringLiteral("M001"), QStringLiteral("TL"), 3000, 3000, 30);
    hareket(QStringLiteral("M001"), QStringLiteral("USD"), 50, 1500, 30);
    CariBakiyeService s(dm);
    CariBakiyeKosul k;
    // With default conditions nothing is converted: the account gets one row per currency and the
    // totals stay apart.
    const CariBakiyeToplam hepsi = s.yenile(k, mt);
    EXPECT_EQ(satirlar(mt), (QStringList{QStringLiteral("M001:3000.00:TL"), QStringLiteral("M001:50.00:USD")}));
    EXPECT_DOUBLE_EQ(hepsi.tl, 3000);
    EXPECT_DOUBLE_EQ(hepsi.usd, 50);

    // the TL row in USD at its own rate (3000 / 30) and the USD row (1500 TL / 30)
    dm.FinansKurTipi = 0;
    // Rate type 0 uses the rate stored with each movement: 3000 / 30 = 100 and 1500 / 30 = 50, so
    // two rows become one of 150 USD.
    k.dokumPB = QStringLiteral("USD");
    const CariBakiyeToplam usd = s.yenile(k, mt);
    EXPECT_EQ(satirlar(mt), QStringList{QStringLiteral("M001:150.00:USD")});
    EXPECT_DOUBLE_EQ(usd.tl, 0);
    EXPECT_NEAR(usd.usd, 150, 1e-9);
    EXPECT_DOUBLE_EQ(usd.eur + usd.gbp, 0);

    // rate type 2 and no USD rate today: a message naming the currency and date, the list kept
    dm.FinansKurTipi = 2;
    try {
        s.yenile(k, mt);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("USD"))) << e.message().toStdString();
    }
    // The failed refresh must leave the rows of the previous one in the table.
    EXPECT_EQ(satirlar(mt), QStringList{QStringLiteral("M001:150.00:USD")});
}

TEST_F(CariBakiyeTest, TheBandLeavesOutOnlyBalancesStrictlyInsideAndClosedCardsNeverShow)
{
    // The values sit on and around the limits of a band from -100 to 100: -99.99, 0 and 50 fall
    // inside and drop out, while -100 and 100 lie on the edge and stay.
    const double bakiyeler[] = {-100, -99.99, 0, 50, 100, 250};
    for (int i = 0; i < 6; ++i) {
        const QString kartNo = QStringLiteral("00%1").arg(i);
        kart(kartNo, kartNo);
        hareket(u'M' + kartNo, QStringLiteral("TL"), bakiyeler[i], bakiyeler[i]);
    }
    // Its 500 lies outside the band, so if the row is absent the band cannot be the reason.
    kart(QStringLiteral("KAPALI1"), QStringLiteral("ESKİ"));
    hareket(QStringLiteral("MKAPALI1"), QStringLiteral("TL"), 500, 500);
    CariBakiyeKosul k;
    k.haricBant = std::make_pair(-100.0, 100.0);
    CariBakiyeService(dm).yenile(k, mt);
    EXPECT_EQ(satirlar(mt), (QStringList{QStringLiteral("M000:-100.00:TL"), QStringLiteral("M004:100.00:TL"),
                                         QStringLiteral("M005:250.00:TL")}));
}

} // namespace

#include "accounts/CariBakiye.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

TEST_F(CariBakiyeTest, TheScreenShowsTheTotalsAndRefusesAWrongBandOrCurrency)
{
    Dm = &dm;
    DialogScript script;
    kart(QStringLiteral("001"), QStringLiteral("MODA BUTİK"));
    hareket(QStringLiteral("M001"), QStringLiteral("USD"), 50, 1500, 30);
    TFCariBakiye f;
    f.show();
    f.BtnYenile->click();
    EXPECT_EQ(f.mt.rowCount(), 1);
    EXPECT_EQ(f.EdtToplamUSD->text(), QStringLiteral("50,00 USD"));
    EXPECT_EQ(f.EdtToplamTL->text(), QStringLiteral("0,00 TL")) << "zeros are shown too";

    // Switching the band on puts 0 in the first field; the second then gets text that is not a
    // number.
    f.cb_Bakiye->click();
    EXPECT_EQ(f.edtBakiye1->text(), QStringLiteral("0"));
    f.edtBakiye2->setText(QStringLiteral("abc"));
    f.BtnYenile->click();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Tutar aralığı geçerli bir sayı değil."));
    EXPECT_EQ(f.mt.rowCount(), 1) << "no query, the list stays";

    // This second click switches the band off again, so the next refusal can only come from the
    // currency.
    f.cb_Bakiye->click();
    f.CbDokumPB->setEditText(QStringLiteral("JPY"));
    f.BtnYenile->click();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Döküm para birimi Hepsi, TL, USD, EUR veya GBP olmalıdır."));
    Dm = nullptr;
}

} // namespace

#include "platform/GridView.h"

namespace {

TEST_F(CariBakiyeTest, AHiddenColumnStaysHiddenForThatUserOnly)
{
    Dm = &dm;
    DialogScript script;
    {
        // The form lives in its own block, so the one opened later has to take the hidden column
        // from the database.
        TFCariBakiye f;
        f.show();
        f.cbGorunen->setCurrentIndex(f.cbGorunen->findText(QStringLiteral("dbgTViL")));
        f.cxButton1->click();
        EXPECT_FALSE(f.dbgTV->columnByName(QStringLiteral("dbgTViL"))->isVisible());
        EXPECT_EQ(f.cbGorunmeyen->findText(QStringLiteral("dbgTViL")), 0);
    }
    EXPECT_EQ(deger(QStringLiteral("select visible from grid_visible where form_adi = 'FCariBakiye' and "
                                   "sutun_adi = 'dbgTViL' and kullanici = :k"),
                    {{QStringLiteral("k"), dm.glbKullaniciAdi}})
                  .toInt(),
              0);
    {
        TFCariBakiye f;
        f.show();
        EXPECT_FALSE(f.dbgTV->columnByName(QStringLiteral("dbgTViL"))->isVisible()) << "after reopening";
        // The first click brings the column back; the second must neither fail nor show a message.
        f.cxButton2->click();
        f.cxButton2->click();   // the hidden list is empty now: nothing happens
        EXPECT_TRUE(f.dbgTV->columnByName(QStringLiteral("dbgTViL"))->isVisible());
        EXPECT_TRUE(script.lastShown().isEmpty());
    }
    dm.glbKullaniciAdi = QStringLiteral("mehmet");
    TFCariBakiye g;
    g.show();
    EXPECT_TRUE(g.dbgTV->columnByName(QStringLiteral("dbgTViL"))->isVisible()) << "another user";
    Dm = nullptr;
}

} // namespace

#include "shell/Onizleme.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

TEST_F(CariBakiyeTest, TheWorkbookIsWrittenIntoTheDataFolderOnlyForAFilledList)
{
    Dm = &dm;
    DialogScript script;
    QTemporaryDir veri;
    // The folder is given with a closing slash, and the expected file path below has exactly one.
    dm.VeriYolu = veri.path() + u'/';
    QStringList acilan;
    const auto onceki = TFOnizleme::dosyaAcici();
    // The opener is replaced by one that only records the path, so no outside program starts. It
    // refers to a local list and must be put back before the test ends.
    TFOnizleme::dosyaAcici() = [&](const QString& yol) { acilan << yol; };
    TFCariBakiye f;
    f.show();
    // No movement exists yet, so the list is empty at this first click.
    f.BtnExcel->click();
    EXPECT_TRUE(acilan.isEmpty()) << "an empty list writes nothing";
    EXPECT_FALSE(QFile::exists(veri.path() + QStringLiteral("/CariBakiye.xlsx")));
    kart(QStringLiteral("001"), QStringLiteral("MODA BUTİK"));
    hareket(QStringLiteral("M001"), QStringLiteral("TL"), 120, 120);
    f.BtnYenile->click();
    f.BtnExcel->click();
    TFOnizleme::dosyaAcici() = onceki;
    EXPECT_EQ(acilan, QStringList{veri.path() + QStringLiteral("/CariBakiye.xlsx")});
    EXPECT_TRUE(QFile::exists(veri.path() + QStringLiteral("/CariBakiye.xlsx")));
    Dm = nullptr;
}

} // namespace

namespace {

TEST_F(CariBakiyeTest, ADoubleClickWithoutTheHubsRightOpensNothing)
{
    Dm = &dm;
    DialogScript script;
    // Only the right to the screen behind the double click is removed; the list itself must still
    // fill.
    exec(QStringLiteral("delete from yetkiler where formno = 184100"));
    kart(QStringLiteral("001"), QStringLiteral("MODA BUTİK"));
    hareket(QStringLiteral("M001"), QStringLiteral("TL"), 120, 120);
    TFCariBakiye f;
    f.show();
    f.BtnYenile->click();
    // Stops here if the row is missing, because the double click below addresses row 0.
    ASSERT_EQ(f.mt.rowCount(), 1);
    f.dbgTVCellDblClick(0);
    EXPECT_EQ(script.lastShown(), QString::fromUtf8("Özel Cari Ekranına Yetkiniz Bulunmamaktadır."));
    Dm = nullptr;
}

} // namespace

namespace {

TEST_F(CariBakiyeTest, OnlyTheCardsOfTheUsersRightsAreListed)
{
    kart(QStringLiteral("001"), QStringLiteral("A"));
    kart(QStringLiteral("002"), QStringLiteral("B"));
    hareket(QStringLiteral("M001"), QStringLiteral("TL"), 10, 10);
    hareket(QStringLiteral("M002"), QStringLiteral("TL"), 20, 20);
    // The condition is SQL text and compares kartno with the prefixed number, although the card
    // was stored as 002.
    dm.CariYetkim = QStringLiteral("kartno = 'M002'");
    CariBakiyeService(dm).yenile({}, mt);
    EXPECT_EQ(satirlar(mt), QStringList{QStringLiteral("M002:20.00:TL")});
}

} // namespace

namespace {

TEST_F(CariBakiyeTest, APresetRefreshAndALaterShowGiveTheSameList)
{
    Dm = &dm;
    DialogScript script;
    dm.FinansKurTipi = 0;
    kart(QStringLiteral("001"), QStringLiteral("MODA BUTİK"));
    kart(QStringLiteral("002"), QStringLiteral("KENT MAĞAZA"));
    // Gives the two cards different types, so the preset "TOP" must leave M002 out; otherwise its
    // 600 / 30 = 20 USD would appear as well.
    exec(QStringLiteral("update om_kr_mskart set mstip = iif(kartno = '001', 'TOP', 'PER')"));
    hareket(QStringLiteral("M001"), QStringLiteral("TL"), 3000, 3000, 30);
    hareket(QStringLiteral("M002"), QStringLiteral("TL"), 600, 600, 30);
    TFCariBakiye f;
    // The presets fill the list before the form is shown: 3000 / 30 = 100 USD for M001.
    f.onAyarla(QStringLiteral("0"), QStringLiteral("TOP"), QDate::currentDate(), QStringLiteral("USD"));
    const QStringList ilk = satirlar(f.mt);
    EXPECT_EQ(ilk, QStringList{QStringLiteral("M001:100.00:USD")});
    f.show();
    f.BtnYenile->click();
    EXPECT_EQ(satirlar(f.mt), ilk) << "the presets hold for the life of the form";

    TFCariBakiye g;
    // hareket writes karsiliksiz as '0', so asking for "1" finds no row.
    g.onAyarla(QStringLiteral("1"), QStringLiteral("TOP"), QDate::currentDate(), QStringLiteral("USD"));
    EXPECT_EQ(g.mt.rowCount(), 0) << "no bounced-item movements";
    TFCariBakiye h;
    // The movements carry today's date, so a limit of yesterday leaves none.
    h.onAyarla(QStringLiteral("0"), QStringLiteral("TOP"), QDate::currentDate().addDays(-1), QStringLiteral("USD"));
    EXPECT_EQ(h.mt.rowCount(), 0) << "movements after the date do not count";
    Dm = nullptr;
}

} // namespace
