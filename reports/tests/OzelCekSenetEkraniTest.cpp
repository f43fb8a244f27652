// The cheque and note portfolio screens: the menu's first list, the position words and the
// portfolio roots, due dates, the output currency, the presets of the financial summary, the
// typed amount range, the per-currency footer and the document menu's rights.
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "reports/OzelCekSenetEkrani.h"
#include "reports/tests/RaporFixture.h"
#include "shell/Screens.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Fills cheque and note tables with small documents, opens the portfolio screens over them and
// compares the listed document numbers and amounts. ekle writes a head and a detail line from a
// Cek whose defaults describe a plain TL cheque in the portfolio, so a test names just what
// differs. Showing the screen produces the first list; changed filters, presets set through the
// interface or the BtnYazdir button then produce later ones. Documents have to be added before the
// run that should find them. The rights of the document menu are checked through the messages it
// shows.
class OzelCekSenetEkraniTest : public RaporFixture {
protected:
    void SetUp() override
    {
        RaporFixture::SetUp();
        dm->FinansKurTipi = 0;
        // The root of the regular portfolio: the default account 101.01.001 lies under it,
        // 320.01.00005 does not.
        dm->CekDuzPortfoy = QStringLiteral("101.01");
    }

    // Tests fill this by position, so moving or inserting a field changes the meaning of the
    // existing rows. The defaults pass the filters of the first list.
    struct Cek {
        const char* belgeNo;
        const char* yer = "PORTFOY";
        const char* geldigi = "101.01.001";
        double tutar = 100;
        QDate vade = QDate(2030, 1, 10);
        const char* pb = "TL";
        const char* karsiliksiz = "0";
        // Stored as cektip for a cheque and as senettip for a note.
        int tip = 0;
        double kur1 = 32, kur2 = 35;
        // Chooses the pair of tables: cheques when true, notes when false.
        bool cek = true;
        int silindi = 0;
    };
    // Writes the head and its one detail line under the same new bordrono, which ties them
    // together. Table and type column names cannot be bound, so they are put into the text from
    // fixed literals, while the values are bound.
    void ekle(const Cek& c)
    {
        const qint64 no = ++m_bordro;
        dm->DbWrite.exec(QStringLiteral("insert into %1 (bordrono, tarih, %2, silindi, drm, parabirimi, karsiliksiz, "
                                        "geldigikartno, gittigikartno, kur1, kur2) values (:n, :t, :tip, :s, '1', :pb, :k, :g, "
                                        "'', :k1, :k2)")
                             .arg(c.cek ? QStringLiteral("om_hr_bascek") : QStringLiteral("om_hr_bassenet"),
                                  c.cek ? QStringLiteral("cektip") : QStringLiteral("senettip")),
                         {{QStringLiteral("n"), no},
                          {QStringLiteral("t"), QDate(2025, 6, 2)},
                          {QStringLiteral("tip"), c.tip},
                          {QStringLiteral("s"), c.silindi},
                          {QStringLiteral("pb"), QLatin1String(c.pb)},
                          {QStringLiteral("k"), QLatin1String(c.karsiliksiz)},
                          {QStringLiteral("g"), QLatin1String(c.geldigi)},
                          {QStringLiteral("k1"), c.kur1},
                          {QStringLiteral("k2"), c.kur2}});
        dm->DbWrite.exec(QStringLiteral("insert into %1 (bordrono, sirano, belgeno, tutar, vade, sondurum, sonyerno, "
                                        "sonyerhesapno) values (:n, 1, :b, :t, :v, 1, :y, :h)")
                             .arg(c.cek ? QStringLiteral("om_hr_detcekgiris") : QStringLiteral("om_hr_detsenetgiris")),
                         {{QStringLiteral("n"), no},
                          {QStringLiteral("b"), QLatin1String(c.belgeNo)},
                          {QStringLiteral("t"), c.tutar},
                          {QStringLiteral("v"), c.vade},
                          {QStringLiteral("y"), QLatin1String(c.yer)},
                          {QStringLiteral("h"), QStringLiteral("H-%1").arg(QLatin1String(c.belgeNo))}});
    }
    // Reads the converted amount unless another field is named. A row without a value gives "M4|",
    // which differs from a zero amount, "M4|0".
    static QStringList satirlar(const TFOzelCekSenetEkrani& e, const char* alan = "DTutar")
    {
        QStringList l;
        for (int r = 0; r < e.mt.rowCount(); ++r)
            l << e.mt.value(r, QStringLiteral("BelgeNo")).toString() + u'|' +
                     e.mt.value(r, QString::fromLatin1(alan)).toString();
        return l;
    }
    // Raised before use, so the first document gets 1. Each test has its own fixture object and
    // starts over.
    qint64 m_bordro = 0;
};

TEST_F(OzelCekSenetEkraniTest, FirstListIsTheRegularPortfolioUnderItsRootsAndEveryChangeReruns)
{
    ekle({"M1"});
    ekle({"M2", "PORTFOY", "320.01.00005"});           // outside the portfolio roots
    ekle({"M3", "PORTFOY", "101.01.001", 50, QDate(2030, 1, 10), "TL", "1"});   // unbacked
    ekle({"M4", "BANKA", "320.01.00005", 70});
    ekle({"M5", "PORTFOY", "101.01.002", 100, QDate(2030, 1, 10), "TL", "0", 0, 32, 35, true, 1});   // deleted bordro
    ekle({"S1", "PORTFOY", "101.01.001", 10, QDate(2030, 1, 10), "TL", "0", 0, 32, 35, false});       // a note
    TFOzelCekEkrani e;
    e.show();
    // Each of the others fails one condition: M2 the root, M3 the unbacked flag, M4 the position,
    // M5 the deleted flag, and S1 is in the note tables.
    EXPECT_EQ(satirlar(e), QStringList{"M1|100"});
    EXPECT_EQ(e.mt.value(0, QStringLiteral("DParaBirimi")).toString(), QStringLiteral("TL"));
    EXPECT_EQ(e.mt.value(0, QStringLiteral("AyIsim")).toString(), QStringLiteral("OCAK"));

    // "PORTFOY" and "BANKA": both positions, no root condition
    e.chb_Durum->setChecked(QStringLiteral("BANKA"), true);
    // Closing the popup ends the choice. BtnYazdir is not clicked, so the new list comes from the
    // change itself.
    e.chb_Durum->hidePopup();
    // M2 comes in because the root no longer counts with two positions, M4 because of its
    // position. M3 stays out while just the backed documents are ticked.
    EXPECT_EQ(satirlar(e), (QStringList{"M1|100", "M2|100", "M4|70"}));

    // "HEPSI" ticks every word; "KARSILIKSIZ" alone lists the unbacked one
    e.chb_Durum->setChecked(QStringLiteral("HEPSI"), true);
    EXPECT_TRUE(e.chb_Durum->isChecked(QStringLiteral("ODEME")));
    e.chbKarsiliksiz->setChecked(QStringLiteral("0"), false);
    e.chbKarsiliksiz->setChecked(QStringLiteral("1"), true);
    e.chbKarsiliksiz->hidePopup();
    EXPECT_EQ(satirlar(e), QStringList{"M3|50"});

    // the note screen reads its own tables
    TFOzelSenetEkrani s;
    s.show();
    EXPECT_EQ(satirlar(s), QStringList{"S1|10"});
}

// Due dates are set relative to the database's date, the same day the filter must measure from:
// due today stays, due yesterday goes.
TEST_F(OzelCekSenetEkraniTest, NotYetDueKeepsTodayAndTheOutputCurrencyRerunsEveryConvertedAmount)
{
    const QDate bugun = TDm::GetSqlDate();
    ekle({"M1", "PORTFOY", "101.01.001", 320, bugun});
    ekle({"M2", "PORTFOY", "101.01.001", 100, bugun.addDays(-1)});
    ekle({"M3", "PORTFOY", "101.01.001", 10, bugun.addDays(5), "USD"});
    ekle({"M4", "PORTFOY", "101.01.001", 10, bugun.addDays(6), "USD", "0", 0, 0, 35});   // no USD rate
    TFOzelCekEkrani e;
    e.show();
    e.chb_Vade->click();
    // M3 is 10 × 32 = 320 TL. M4 has a USD rate of 0 and shows an empty amount, neither 0 nor the
    // unconverted 10.
    EXPECT_EQ(satirlar(e), (QStringList{"M1|320", "M3|320", "M4|"}));
    EXPECT_EQ(e.lbKurEksik->text(), QStringLiteral("Kuru olmayan 1 satır toplama katılmadı."));
    // the footer never adds currencies
    EXPECT_EQ(e.dbgDBTV->footerText(e.dbgDBTV->columnByField(QStringLiteral("Tutar"))),
              QStringLiteral("320,00 TL  20,00 USD"));

    e.cb_DokumPB->setCurrentText(QStringLiteral("EUR"));
    // 320 TL / 35, 10 USD × 32 / 35
    EXPECT_EQ(satirlar(e), (QStringList{"M1|9.14", "M3|9.14", "M4|"}));
    EXPECT_EQ(satirlar(e, "Tutar"), (QStringList{"M1|320", "M3|10", "M4|10"}));
    EXPECT_EQ(e.mt.value(1, QStringLiteral("DParaBirimi")).toString(), QStringLiteral("EUR"));
}

// The four documents differ in position, unbacked flag and type, so each preset that got lost
// would let another one into the list.
TEST_F(OzelCekSenetEkraniTest, SummaryPresetsHoldForLaterRuns)
{
    ekle({"M1", "BANKA", "320.01.00005", 100, QDate(2030, 1, 10), "TL", "1", 0});
    ekle({"M2", "BANKA", "320.01.00005", 100, QDate(2030, 1, 10), "TL", "1", 9});
    ekle({"M3", "BANKA", "320.01.00005", 100, QDate(2030, 1, 10), "TL", "0", 0});
    ekle({"M4", "PORTFOY", "101.01.001", 100, QDate(2030, 1, 10), "TL", "1", 9});
    TFOzelCekEkrani e;
    CekSenetEkraniArayuz& a = e;
    // The presets are made through the interface before the form is shown. Showing it must not
    // bring back the usual first list.
    a.onAyarla({QStringLiteral("KARSILIKSIZ"), QStringLiteral("BANKA"), QStringLiteral("TL"), false});
    a.BtnYazdirClick();
    a.tipAyarla(BelgeTipi::SifirDegil);
    e.show();
    // M1 has type 0, M3 is backed and M4 is in the portfolio, which leaves M2. The button click
    // after it must keep the same presets.
    EXPECT_EQ(satirlar(e), QStringList{"M2|100"});
    e.BtnYazdir->click();
    EXPECT_EQ(satirlar(e), QStringList{"M2|100"});
    // Changes the type alone; the position and the unbacked flag remain, so M1 takes the place of
    // M2.
    a.tipAyarla(BelgeTipi::Sifir);
    e.BtnYazdir->click();
    EXPECT_EQ(satirlar(e), QStringList{"M1|100"});
}

TEST_F(OzelCekSenetEkraniTest, AmountRangeIsBoundAndABadAmountRunsNoQuery)
{
    ekle({"M1", "PORTFOY", "101.01.001", 100});
    ekle({"M2", "PORTFOY", "101.01.001", 300});
    TFOzelCekEkrani e;
    e.show();
    DialogScript script;
    e.cb_Bakiye->click();
    EXPECT_TRUE(e.edtBakiye1->isEnabled());
    // The bounds are typed the wrong way round on purpose: 350 and 200 still mean 200 to 350,
    // which takes 300 and leaves 100 out.
    e.edtBakiye1->setText(QStringLiteral("350"));
    e.EdtBakiye2->setText(QStringLiteral("200"));
    e.BtnYazdir->click();
    EXPECT_EQ(satirlar(e), QStringList{"M2|300"});
    // Text that is no number ends in a message and an emptied list, so the rows of the previous
    // run do not remain as if they matched.
    e.EdtBakiye2->setText(QStringLiteral("2a0'"));
    e.BtnYazdir->click();
    EXPECT_TRUE(satirlar(e).isEmpty());
    EXPECT_FALSE(script.lastShown().isEmpty());
}

TEST_F(OzelCekSenetEkraniTest, DocumentMenuChecksEachRight)
{
    // The user holds a single right, the one Alim1 asks for; the other two entries must refuse,
    // each naming its own screen.
    kisitliKullanici({172211});
    TFOzelCekEkrani e;
    DialogScript script;
    e.Ciro1->trigger();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Çek Ciro Ekranına Yetkiniz Bulunmamaktadır."));
    e.Caridenade1->trigger();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Çek Cariden İade Ekranına Yetkiniz Bulunmamaktadır."));
    // with the right, a document not registered here says so and opens nothing
    script.clearShown();
    e.Alim1->trigger();
    EXPECT_EQ(script.lastShown(), Screens::notAvailableText(QStringLiteral("Alım")));
}

} // namespace
