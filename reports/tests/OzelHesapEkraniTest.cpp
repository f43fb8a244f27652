// The cash and bank position screens: the opening row and running balances, states and
// rights, the balances recounted after a sort, the converted cash totals and today's figures,
// the cash summary, the drill-down and its refusals, the navigation and the statement print.
#include "platform/CheckCombo.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "reports/KasaOzet.h"
#include "reports/OzelHesapEkrani.h"
#include "reports/tests/RaporFixture.h"
#include "shell/BaseForm.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

using namespace talvo;
using namespace talvo::testing;

namespace {

class OzelHesapEkraniTest : public RaporFixture {
protected:
    void SetUp() override
    {
        RaporFixture::SetUp();
        // Fixed selling rates for the converted cash totals; a test that needs a missing rate sets
        // it to 0 afterwards.
        dm->KurSatisUsd = 32;
        dm->KurSatisEur = 35;
        dm->KurSatisGbp = 41;
    }
    void TearDown() override
    {
        // The hook and the registered factories capture locals of a test by reference. Left in
        // place, a later call would use variables that no longer exist.
        TFKasaOzet::modalGoster = nullptr;
        for (const char* s : {"TFrmKasaTediye", "TFrmSerbestFis", "TFFisEkstre"})
            Screens::remove(QLatin1String(s));
        RaporFixture::TearDown();
    }
    // Formats the cell through its column, so the display format is tested as well. r is the row
    // in the table, which a sort of the view does not change.
    static QString hucre(const TFOzelHesapEkrani& e, int sekme, int r, const char* alan)
    {
        const GridView* g = e.izgara(sekme);
        return g->columnByField(QLatin1String(alan))->displayText(g->table()->value(r, QLatin1String(alan)));
    }
    static QString altToplam(const TFOzelHesapEkrani& e, int sekme, const char* alan)
    {
        const GridView* g = e.izgara(sekme);
        return g->footerText(g->columnByField(QLatin1String(alan)));
    }
    // Types the dates without refreshing; the lists change with the next BtnYazdir click.
    void aralik(TFOzelHesapEkrani& e, const char* ilk, const char* son)
    {
        e.Ed_Trh1->setText(QLatin1String(ilk));
        e.Ed_Trh2->setText(QLatin1String(son));
    }
};

TEST_F(OzelHesapEkraniTest, OpeningRowRunningBalancesStatesAndTheSummary)
{
    // Both March vouchers lie before the range and are folded into the opening row, 800 against
    // 250. State 2 counts there as state 1 does.
    fis(QDate(2025, 3, 1), "1", "KASA", "KASATAHSIL", "7", {{kKasa1, "TL", 800, 0}, {QStringLiteral("120.01.00001"), "TL", 0, 800}});
    fis(QDate(2025, 3, 2), "2", "KASA", "KASATEDIYE", "8", {{kKasa1, "TL", 0, 250}, {QStringLiteral("320.01.00005"), "TL", 250, 0}});
    fis(QDate(2025, 4, 2), "1", "KASA", "KASATAHSIL", "9", {{kKasa1, "TL", 100, 0}, {QStringLiteral("120.01.00001"), "TL", 0, 100}});
    fis(QDate(2025, 4, 3), "1", "SERBEST", "SERBEST", "44", {{kKasa1, "TL", 0, 400}, {QStringLiteral("600.01.001"), "TL", 400, 0}});
    // state 3: in no tab, but in the summary; the counter lines' sides reversed per currency
    fis(QDate(2025, 4, 4), "3", "KASA", "KASATAHSIL", "10",
        {{kKasa1, "TL", 300, 0}, {QStringLiteral("120.01.00001"), "TL", 0, 300}, {kKasa1, "USD", 0, 40},
         {QStringLiteral("320.01.00005"), "USD", 40, 0}});
    fis(QDate(2025, 4, 5), "1", "KASA", "KASATAHSIL", "11", {{kKasa1, "JPY", 5, 0}});   // not one of the four codes
    // Written before the screen is created, since it takes its starting account from here.
    IniFile(formsIniPath()).writeString(QStringLiteral("OzelKasaEkrani"), QStringLiteral("KasaNo"), kKasa1);

    TFOzelKasaEkrani e;
    e.show();
    EXPECT_EQ(e.EdtHesapNo->text(), kKasa1) << "the last account shown";
    EXPECT_EQ(e.EdtHesapUnvan->text(), QStringLiteral("MERKEZ KASA"));
    aralik(e, "01.04.2025", "30.04.2025");
    e.BtnYazdir->click();
    const MemTable& tl = e.mtTL;
    // The opening row and the vouchers of 2 and 3 April. State 3 and the JPY line are in no tab.
    ASSERT_EQ(tl.rowCount(), 3);
    EXPECT_EQ(hucre(e, 0, 0, "Aciklama"), QStringLiteral("01.04.2025 den öncesi"));
    EXPECT_EQ(hucre(e, 0, 0, "Borc"), QStringLiteral("800,00"));
    EXPECT_EQ(hucre(e, 0, 0, "Alacak"), QStringLiteral("250,00"));
    EXPECT_EQ(tl.value(0, QStringLiteral("Id")).toInt(), 1);
    // 800 − 250 = 550, then + 100 = 650, then − 400 = 250.
    const double bakiyeler[] = {550, 650, 250};
    for (int r = 0; r < 3; ++r)
        EXPECT_DOUBLE_EQ(tl.value(r, QStringLiteral("Bakiye")).toDouble(), bakiyeler[r]) << r;
    EXPECT_EQ(altToplam(e, 0, "GosterilenBakiye"), QStringLiteral("250,00")) << "the closing balance under Bakiye";
    EXPECT_EQ(e.mtUSD.rowCount(), 1) << "only the opening row: the USD line is in state 3";
    EXPECT_EQ(e.mtEUR.rowCount(), 1);
    EXPECT_EQ(hucre(e, 1, 0, "GosterilenBakiye"), QStringLiteral("0,00"));

    // sorting by Borc counts the shown balances from 0 in the new order; the footer stays
    e.izgara(0)->view()->header()->sectionClicked(e.izgara(0)->columnByField(QStringLiteral("Borc"))->index());
    QStringList gosterilen;
    for (int r : e.izgara(0)->displayedRows())
        gosterilen << hucre(e, 0, r, "GosterilenBakiye");
    // Ascending by Borc the order is 0, 100, 800: −400, then −400 + 100 = −300, then −300 + 800 −
    // 250 = 250. The shown balance depends on the order, the last one does not.
    EXPECT_EQ(gosterilen, (QStringList{QStringLiteral("-400,00"), QStringLiteral("-300,00"), QStringLiteral("250,00")}));
    EXPECT_EQ(altToplam(e, 0, "GosterilenBakiye"), QStringLiteral("250,00"));

    // the summary of the range: every state, one row per counter account and currency
    int gosterildi = 0;
    QStringList ozet;
    // Takes the place of the modal display, which would wait for a user. It reads the rows while
    // the summary exists and closes it, so the button click returns; the list is cleared so that
    // it holds the latest summary alone.
    TFKasaOzet::modalGoster = [&](TFKasaOzet& o) {
        ++gosterildi;
        o.show();
        ozet.clear();
        for (int r = 0; r < o.mt.rowCount(); ++r)
            ozet << QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(o.mt.value(r, QStringLiteral("HesapNo")).toString(), o.mt.value(r, QStringLiteral("PB")).toString())
                        .arg(o.mt.value(r, QStringLiteral("Borc")).toDouble())
                        .arg(o.mt.value(r, QStringLiteral("Alacak")).toDouble())
                        .arg(o.mt.value(r, QStringLiteral("Bakiye")).toDouble());
        o.close();
    };
    e.BtnOzet->click();
    EXPECT_EQ(gosterildi, 1);
    // The counter lines have 100 + 300 = 400 on the credit side, shown as debit for the desk. The
    // 40 USD debit becomes a credit, hence −40. The voucher against 600.01.001 gives no row.
    EXPECT_EQ(ozet, (QStringList{QStringLiteral("120.01.00001 TL 400 0 400"), QStringLiteral("320.01.00005 USD 0 40 -40")}))
        << ozet.join(u'|').toStdString();
    // the state-3 voucher alone: its counter lines' sides reversed, nothing for the desk itself
    aralik(e, "04.04.2025", "04.04.2025");
    e.BtnOzet->click();
    EXPECT_EQ(ozet, (QStringList{QStringLiteral("120.01.00001 TL 300 0 300"), QStringLiteral("320.01.00005 USD 0 40 -40")}))
        << ozet.join(u'|').toStdString();
    aralik(e, "01.04.2025", "30.04.2025");

    // "ÖZET" with an empty account: nothing at all
    DialogScript script;
    e.EdtHesapNo->clear();
    e.BtnOzet->click();
    // Still 2 from the earlier clicks, so the summary was not opened.
    EXPECT_EQ(gosterildi, 2);
    EXPECT_TRUE(script.shown().isEmpty());
    // refresh with an empty account or only the mask: the message, nothing read
    e.BtnYazdir->click();
    EXPECT_EQ(script.lastShown(), QStringLiteral("KasaNo Alanına Değer Girmek Mecburidir!"));
    EXPECT_EQ(e.mtTL.rowCount(), 3);
}

TEST_F(OzelHesapEkraniTest, CashTotalsConvertTheClosingBalancesAndALabelWithoutItsRateStaysEmpty)
{
    // In TL the balances make 500 + 10 × 32 + 20 × 35 = 1520; divided by 32, 35 and 41 that is
    // 47,50, 43,43 and 37,07. Without the USD rate the TL sum itself cannot be made, so the four
    // totals are missing together.
    const struct {
        double u, e, g;
        const char* tl;
        const char* usd;
        const char* eur;
        const char* gbp;
        int eksik;
    } durumlar[] = {
        {32, 35, 41, "1.520,00", "47,50", "43,43", "37,07", 0},
        {32, 35, 0, "1.520,00", "47,50", "43,43", "", 1},   // G is 0: only the GBP label needs g
        {0, 35, 41, "", "", "", "", 4},
    };
    for (const auto& d : durumlar) {
        const KasaToplamlari t = kasaToplamlari(500, 10, 20, 0, d.u, d.e, d.g);
        // Turns a missing total into an empty text, which keeps it apart from a real zero, "0,00".
        const auto metin = [](const std::optional<double>& v) {
            return v ? fmt::formatFloat(QStringLiteral("###,##0.00"), *v) : QString();
        };
        EXPECT_EQ(metin(t.tl), QLatin1String(d.tl));
        EXPECT_EQ(metin(t.usd), QLatin1String(d.usd));
        EXPECT_EQ(metin(t.eur), QLatin1String(d.eur));
        EXPECT_EQ(metin(t.gbp), QLatin1String(d.gbp));
        EXPECT_EQ(t.eksik, d.eksik);
    }
    // GBP is asked for although its balance is 0, because the total is also shown in GBP. With
    // nothing to convert no rate is needed.
    EXPECT_EQ(gerekenKurlar(500, 10, 20, 0), (QStringList{QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")}));
    EXPECT_EQ(gerekenKurlar(0, 0, 0, 0), QStringList());

    // on the screen: today's GBP rate is missing and the question declined
    const QDate bugun = TDm::GetSqlDate();
    fis(bugun, "1", "KASA", "KASATAHSIL", "1", {{kKasa1, "TL", 500, 0}, {kKasa1, "USD", 10, 0}, {kKasa1, "EUR", 20, 0}});
    fis(bugun, "1", "KASA", "KASATAHSIL", "2", {{kKasa1, "YTL", 7, 0}});
    // Must be set before the refresh, which then finds today's GBP rate missing and asks for it.
    dm->KurSatisGbp = 0;
    DialogScript script;
    TFOzelKasaEkrani e;
    e.show();
    // No account is given yet, so showing the screen already ends in this message.
    EXPECT_EQ(script.lastShown(), QStringLiteral("KasaNo Alanına Değer Girmek Mecburidir!"));
    script.answer(DlgButton::No);    // "... GBP Kuru Tanımlı Değil. Tanımlamak İstermisiniz?"
    // An old text in the label: if it is empty afterwards, the refresh has reset it and not merely
    // left it alone.
    e.lbGbp->setText(QStringLiteral("eski"));
    e.EdtHesapNo->setText(kKasa1);
    // Calls the handler for leaving the field directly, so the test needs no focus change.
    e.EdtHesapNoExit();
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("GBP Kuru Tanımlı Değil"))) << script.lastShown().toStdString();
    EXPECT_EQ(e.lbTL->text(), QStringLiteral("1.520,00"));
    EXPECT_EQ(e.lbUSD->text(), QStringLiteral("47,50"));
    EXPECT_EQ(e.lbEUR->text(), QStringLiteral("43,43"));
    EXPECT_EQ(e.lbGbp->text(), QString()) << "reset at each refresh and left empty";
    EXPECT_EQ(e.lbKurEksik->text(), QStringLiteral("Kuru olmayan 1 satır toplama katılmadı."));
    // 500 + 7. The YTL line counts in today's figure, while lbTL above converts from a closing
    // balance of 500.
    EXPECT_EQ(e.lbBugunTL->text(), QStringLiteral("507,00")) << "\"YTL\" lines count as TL";
    EXPECT_EQ(e.lbBugunUSD->text(), QStringLiteral("10,00"));
    EXPECT_EQ(e.lbBugunGBP->text(), QStringLiteral("0,00")) << "a currency without lines today";
}

TEST_F(OzelHesapEkraniTest, DrillDownRightsAndAnAccountOutsideTheRights)
{
    // Gives desk 2 a balance of its own, so the zeros expected for it below come from the rights
    // and not from an empty desk.
    fis(QDate(2025, 3, 1), "1", "KASA", "KASATAHSIL", "1", {{kKasa2, "TL", 900, 0}});
    fis(QDate(2025, 4, 2), "1", "KASA", "KASATEDIYE", "12", {{kKasa1, "TL", 0, 30}});
    fis(QDate(2025, 4, 3), "1", "SERBEST", "SERBEST", "44", {{kKasa1, "TL", 0, 40}});
    // a stand-in journal voucher that notes what it was given and closes at once
    struct Fis : QDialog {
        using QDialog::QDialog;
        // Set by the factory below; exec writes through it without a check.
        QVariantMap* verilen = nullptr;
        int exec() override
        {
            verilen->insert(QStringLiteral("no"), property("DefaultHareketNo"));
            verilen->insert(QStringLiteral("tag"), property("Tag"));
            return 0;
        }
    };
    QVariantMap verilen;
    Screens::add(QStringLiteral("TFrmSerbestFis"), [&](QWidget* p) -> QWidget* {
        auto* f = new Fis(p);
        f->verilen = &verilen;
        return f;
    });
    // Gives the journal voucher's right, 172800, but not 172120 for the cash payment, so one
    // double click opens and the other is refused.
    kisitliKullanici({175200, 172800});
    DialogScript script;
    TFOzelKasaEkrani e;
    e.show();
    aralik(e, "01.04.2025", "30.04.2025");
    e.EdtHesapNo->setText(kKasa1);
    e.EdtHesapNoExit();
    ASSERT_EQ(e.mtTL.rowCount(), 3);
    e.dbgCellDblClick(0, 1);   // KASATEDIYE without 172120
    EXPECT_EQ(script.lastShown(), QStringLiteral("Kasa Tediye Ekranına Yetkiniz Bulunmamaktadır."));
    e.dbgCellDblClick(0, 0);   // the opening row does nothing
    // The two are the missing account at show and the refusal just above; the opening row added
    // none.
    EXPECT_EQ(script.shown().size(), 2);
    e.dbgCellDblClick(0, 2);
    EXPECT_EQ(verilen.value(QStringLiteral("no")).toString(), QStringLiteral("44")) << "the voucher with the right";
    EXPECT_EQ(verilen.value(QStringLiteral("tag")).toInt(), 172800);
    script.clearShown();
    e.ediye2Click();
    // The menu entry for a new payment checks the same right as the double click.
    EXPECT_EQ(script.lastShown(), QStringLiteral("Kasa Tediye Ekranına Yetkiniz Bulunmamaktadır."));

    // desk 2 is outside AYSE's rights: only opening rows of zero, typed or kept
    e.EdtHesapNo->setText(kKasa2);
    e.EdtHesapNoExit();
    // Each currency tab keeps its opening row, at zero: the 900 TL of desk 2 must not show through
    // in a balance.
    for (int s = 0; s < 4; ++s) {
        ASSERT_EQ(e.liste(s).rowCount(), 1) << s;
        EXPECT_DOUBLE_EQ(e.liste(s).value(0, QStringLiteral("Bakiye")).toDouble(), 0);
    }
    EXPECT_EQ(e.lbTL->text(), QStringLiteral("0,00"));

    // navigation runs over the desks of the rights: desk 1 only, and "next" at the end stays
    e.btnBarLargeButton2->click();
    EXPECT_EQ(e.EdtHesapNo->text(), kKasa1);
    e.btnBarLargeButton3->click();
    EXPECT_EQ(e.EdtHesapNo->text(), kKasa1);
}

// Uses real key presses on focused widgets where the other tests call handlers or set texts, so
// the signal connections are tested too.
TEST_F(OzelHesapEkraniTest, ByKeyboardTheTypedAccountAndTheDayCountRefreshTheTabs)
{
    const QDate bugun = TDm::GetSqlDate();
    fis(bugun.addDays(-2), "1", "KASA", "KASATAHSIL", "1", {{kKasa1, "TL", 100, 0}});
    fis(bugun.addDays(-9), "1", "KASA", "KASATAHSIL", "2", {{kKasa1, "TL", 40, 0}});
    DialogScript script;
    TFOzelKasaEkrani e;
    e.show();
    e.EdtHesapNo->setFocus();
    // The field has a mask, so typing starts at its beginning and just the digits are sent; the
    // mask adds the separators.
    e.EdtHesapNo->setCursorPosition(0);
    QTest::keyClicks(e.EdtHesapNo, QStringLiteral("1000100001"));
    QTest::keyClick(e.EdtHesapNo, Qt::Key_Return);
    EXPECT_EQ(e.EdtHesapUnvan->text(), QStringLiteral("MERKEZ KASA"));
    // "Son" 3 days: today − 3 + 1, the line of 9 days ago goes into the opening row
    e.rb_gun->setFocus();
    QTest::keyClick(e.rb_gun, Qt::Key_Space);
    e.Ed_Gun->setFocus();
    // Selects the present day count so that the typed 3 replaces it and is not added to it.
    e.Ed_Gun->selectAll();
    QTest::keyClicks(e.Ed_Gun, QStringLiteral("3"));
    // Today counts as one of the three days, so the range starts two days back.
    EXPECT_EQ(e.Ed_Trh1->text(), fmt::dateToStr(bugun.addDays(-2)));
    e.BtnYazdir->setFocus();
    QTest::keyClick(e.BtnYazdir, Qt::Key_Space);
    // The 40 of nine days ago is the opening row; the 100 of two days ago brings the balance to
    // 140.
    ASSERT_EQ(e.mtTL.rowCount(), 2);
    EXPECT_DOUBLE_EQ(e.mtTL.value(0, QStringLiteral("Bakiye")).toDouble(), 40);
    EXPECT_DOUBLE_EQ(e.mtTL.value(1, QStringLiteral("Bakiye")).toDouble(), 140);
}

// Tab 1 is USD. The bank booking is in USD, so that tab has a line and the others have opening
// rows alone.
TEST_F(OzelHesapEkraniTest, BankTabsShowTheNumberInUsdAndUnknownKindsOpenNothing)
{
    fis(QDate(2025, 4, 2), "1", "HAVALE", "SERBESTM", "5", {{kBanka1, "USD", 70, 0}});
    IniFile(formsIniPath()).writeString(QStringLiteral("OzelBankaEkrani"), QStringLiteral("BankaNo"), kBanka1);
    DialogScript script;
    TFOzelBankaEkrani e;
    e.show();
    aralik(e, "01.04.2025", "30.04.2025");
    e.BtnYazdir->click();
    for (int s = 0; s < 4; ++s) {
        const GridView* g = e.izgara(s);
        // The USD tab shows the account number and hides its title; the other three do the
        // reverse.
        EXPECT_EQ(g->columnByField(QStringLiteral("HesapNo"))->isVisible(), s == 1) << s;
        EXPECT_EQ(g->columnByField(QStringLiteral("HesapUnvan"))->isVisible(), s != 1) << s;
        EXPECT_FALSE(g->view()->header()->sectionsClickable()) << "the bank lists cannot be sorted";
    }
    ASSERT_EQ(e.mtUSD.rowCount(), 2);
    EXPECT_EQ(e.mtUSD.value(0, QStringLiteral("HareketNo")).toInt(), 0);
    EXPECT_EQ(e.mtUSD.value(1, QStringLiteral("HesapNo")).toString(), kBanka1);
    // footers: "###,##0.00" in TL, "###,###.00" in the foreign tabs
    EXPECT_EQ(altToplam(e, 0, "Borc"), QStringLiteral("0,00"));
    EXPECT_EQ(altToplam(e, 1, "Borc"), QStringLiteral("70,00"));
    // In this format # leaves out a digit that is not needed, so zero has nothing before the
    // comma, while the TL format's 0 keeps one.
    EXPECT_EQ(altToplam(e, 1, "Alacak"), QStringLiteral(",00"));
    EXPECT_EQ(altToplam(e, 3, "Alacak"), QStringLiteral(",00"));
    EXPECT_EQ(hucre(e, 1, 0, "Alacak"), QStringLiteral("0,00")) << "the cells keep their own format";
    e.dbgCellDblClick(1, 1);   // "SERBESTM": nothing
    EXPECT_TRUE(script.shown().isEmpty());
    // The account shown stays stored under the bank screen's own section, for its next start.
    EXPECT_EQ(IniFile(formsIniPath()).readString(QStringLiteral("OzelBankaEkrani"), QStringLiteral("BankaNo")), kBanka1);

    // only the mask: the message, the lists as they were
    e.EdtHesapNo->clear();
    e.BtnYazdir->click();
    EXPECT_EQ(script.lastShown(), QStringLiteral("BankaNo Alanına Değer Girmek Mecburidir!"));
    EXPECT_EQ(e.mtUSD.rowCount(), 2);
    // Puts a valid account back, so that the message after the print click concerns the print and
    // not the empty field.
    e.EdtHesapNo->setText(kBanka1);

    // "YAZDIR" before the trial balance is built: the registry's message
    e.BtnDuzenle->click();
    EXPECT_EQ(script.lastShown(), Screens::notAvailableText(QStringLiteral("Fiş Mizan")));
}

TEST_F(OzelHesapEkraniTest, StatementPrintPresetsTheVoucherStatementAndRunsItUnshown)
{
    // the statement as its screen will name its controls
    struct Ekstre : QDialog {
        // The object names are the contract: the printing screen has nothing else by which to find
        // these controls, so they must match the names it looks for.
        explicit Ekstre(QWidget* p) : QDialog(p)
        {
            for (const char* ad : {"cb_Tarih", "cb_HesapNo", "cb_DRM"})
                (new QCheckBox(this))->setObjectName(QLatin1String(ad));
            for (const char* ad : {"EdtTarih1", "EdtTarih2", "EdtHesapNo"})
                (new QLineEdit(this))->setObjectName(QLatin1String(ad));
            for (const char* ad : {"chb_Drm", "cb_FiltrePB"}) {
                auto* c = new CheckCombo(this);
                c->setObjectName(QLatin1String(ad));
                // The codes must be listed beforehand, since the presets tick entries and do not
                // add them.
                for (const char* o : {"Hepsi", "1", "2", "3", "TL"})
                    c->addEntry(QLatin1String(o), QLatin1String(o));
            }
            auto* pb = new QComboBox(this);
            pb->setObjectName(QStringLiteral("cb_DokumPB"));
            pb->addItems({QStringLiteral("Hepsi"), QStringLiteral("TL")});
            // Starts on TL, so the "Hepsi" expected at the end can come only from the preset.
            pb->setCurrentIndex(1);
            auto* b = new QPushButton(this);
            b->setObjectName(QStringLiteral("BtnYazdir"));
            // Runs when the print button's code clicks BtnYazdir. The last element is "kutular" if
            // the three check boxes are ticked, otherwise an empty text.
            connect(b, &QPushButton::clicked, this, [this] {
                const auto k = [this](const char* ad) { return findChild<QCheckBox*>(QLatin1String(ad))->isChecked(); };
                const auto t = [this](const char* ad) { return findChild<QLineEdit*>(QLatin1String(ad))->text(); };
                *calisan = QStringList{t("EdtTarih1"), t("EdtTarih2"), t("EdtHesapNo"),
                                       findChild<CheckCombo*>(QStringLiteral("chb_Drm"))->codes(),
                                       findChild<CheckCombo*>(QStringLiteral("cb_FiltrePB"))->codes(),
                                       findChild<QComboBox*>(QStringLiteral("cb_DokumPB"))->currentText(),
                                       k("cb_Tarih") && k("cb_HesapNo") && k("cb_DRM") ? QStringLiteral("kutular") : QString()};
            });
        }
        // Points at the test's list, which outlives the dialog, so the values can be read after
        // the dialog has gone.
        QStringList* calisan = nullptr;
    };
    QStringList calisan;
    Screens::add(QStringLiteral("TFFisEkstre"), [&](QWidget* p) -> QWidget* {
        auto* e = new Ekstre(p);
        e->calisan = &calisan;
        return e;
    });
    TFOzelKasaEkrani e;
    DialogScript script;
    e.show();
    aralik(e, "01.04.2025", "30.04.2025");
    e.EdtHesapNo->setText(kKasa1);
    e.BtnDuzenle->click();
    // The dates and the account are passed on from the screen, the states are 1 and 2, the same
    // ones its tabs list, and both currency choices are set to "Hepsi".
    EXPECT_EQ(calisan, (QStringList{QStringLiteral("01.04.2025"), QStringLiteral("30.04.2025"), kKasa1, QStringLiteral("1;2"),
                                   QStringLiteral("Hepsi"), QStringLiteral("Hepsi"), QStringLiteral("kutular")}));
}

} // namespace
