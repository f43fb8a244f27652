/*
 * Tests the product inquiry dialog, both opened from a till and on its own. The fixture builds one
 * model in three colours and two sizes, puts stock into three warehouses through receipts and
 * shipments, and opens a till on warehouse D1. One test walks through the dialog while it is open
 * and sends a double-clicked colour row back to the till as a new receipt line. The other types
 * barcodes character by character to find the length at which the lookup starts.
 */
#include "pos/tests/HizliSatisFixture.h"

#include "platform/GridView.h"
#include "pos/HizliSatis.h"
#include "pos/HizliSatisUrunSorgula.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Fixture for model GM1 with six stock cards. Stock levels are not written directly; they follow
// from the entry and shipment documents inserted in SetUp.
class InquiryTest : public HizliSatisTest {
protected:
    void SetUp() override
    {
        HizliSatisTest::SetUp();
        if (HasFatalFailure())
            return;
        insert(QStringLiteral("sss_kr_modelkart"), {{QStringLiteral("modelkod"), QStringLiteral("GM1")},
                                                    {QStringLiteral("unvan"), QStringLiteral("GÖMLEK")},
                                                    {QStringLiteral("aciklama"), QStringLiteral("Pamuklu, slim")}});
        // i numbers the cards 1 to 6 and serves as both barcode ending and D1 quantity.
        // GM1-BEYAZ-M gets 8690000000101 and quantity 1, GM1-MAVI-L gets 8690000000104 and
        // quantity 4.
        int i = 0;
        QList<std::pair<QString, double>> d1;
        for (const char* renk : {"BEYAZ", "MAVI", "SIYAH"})
            for (const char* beden : {"M", "L"}) {
                const QString kod = QStringLiteral("GM1-%1-%2").arg(QLatin1String(renk), QLatin1String(beden));
                stok(kod, QStringLiteral("86900000001%1").arg(++i, 2, 10, QLatin1Char('0')), 100, 120, QStringLiteral("GM1"));
                exec(QStringLiteral("update sss_kr_stokkart set nitelikveri1 = :r, nitelikveri2 = :b where stokkod = :k"),
                     {{QStringLiteral("r"), QLatin1String(renk)}, {QStringLiteral("b"), QLatin1String(beden)},
                      {QStringLiteral("k"), kod}});
                d1.append({kod, double(i)});
            }
        malGiris(1, QStringLiteral("D1"), d1);
        // D2 receives 1 and ships 3, so it stands at -2; D3 receives 1 and ships 1, so it stands
        // at 0. Neither a negative nor a zero balance may drop out of the list of other
        // warehouses.
        malGiris(2, QStringLiteral("D2"), {{QStringLiteral("GM1-BEYAZ-M"), 1}});
        belge(QStringLiteral("sss_hr_bassevk"), QStringLiteral("sss_hr_detsevk"), 3, {{QStringLiteral("depokod"), QStringLiteral("D2")}},
              {{{QStringLiteral("stokkod"), QStringLiteral("GM1-BEYAZ-M")}, {QStringLiteral("miktar"), 3.0}}});
        malGiris(4, QStringLiteral("D3"), {{QStringLiteral("GM1-MAVI-L"), 1}});
        belge(QStringLiteral("sss_hr_bassevk"), QStringLiteral("sss_hr_detsevk"), 5, {{QStringLiteral("depokod"), QStringLiteral("D3")}},
              {{{QStringLiteral("stokkod"), QStringLiteral("GM1-MAVI-L")}, {QStringLiteral("miktar"), 1.0}}});
        // The list price is split over two columns, 100 and 50, which the dialog has to add up to
        // 150.
        insert(QStringLiteral("sss_pr_detfiyatliste"), {{QStringLiteral("listeno"), 3}, {QStringLiteral("kod"), QStringLiteral("GM1-BEYAZ-M")},
                                                        {QStringLiteral("unvan"), QStringLiteral("YAZ")}, {QStringLiteral("tl1"), 100.0},
                                                        {QStringLiteral("tl2"), 50.0}});
        till = std::make_unique<TFHizliSatis>();
        till->show();
        till->BtnEkleClick();
        // Set once the receipt is open; the inquiry dialog takes its own DepoKod from here.
        till->satis.DepoKod = QStringLiteral("D1");
    }
    void TearDown() override
    {
        // The till is destroyed before the base fixture is taken down.
        till.reset();
        HizliSatisTest::TearDown();
    }
    std::unique_ptr<TFHizliSatis> till;
};

TEST_F(InquiryTest, ShowsPricesColoursAndOtherWarehousesAndHandsTheBarcodeBack)
{
    till->satis.IslemKurGbp = 0;   // no GBP rate: an empty column, no division by 0
    dm.glbBarkodTipi = QStringLiteral("CODE128");
    // Runs while the dialog is open, inside the click on BtnListe[8]. The checks are EXPECT
    // because the fatal ASSERT macros need a function returning void, and this one returns int.
    cevap = [&](QDialog* d) {
        auto* s = qobject_cast<TFHizliSatisUrunSorgula*>(d);
        EXPECT_EQ(s->DepoKod, QStringLiteral("D1"));
        s->EdtBarkod->setText(QStringLiteral("86900000001"));   // 11 characters: waits
        EXPECT_TRUE(s->LblModel->text().isEmpty());
        s->EdtBarkod->setText(QStringLiteral("869000000010"));  // a card that is not there: nothing
        EXPECT_TRUE(s->LblModel->text().isEmpty());
        s->EdtBarkod->setText(QStringLiteral("8690000000101"));
        s->EdtBarkod->setText(QStringLiteral("869000000010"));
        // The field now holds a 12-character text that matches no card, while BarkodNo holds the
        // full code. Leaving the field must end with the card of BarkodNo on show.
        s->BarkodNo = QStringLiteral("8690000000101");
        s->EdtBarkodExit();
        EXPECT_EQ(s->LblModel->text(), QStringLiteral("GM1"));
        EXPECT_EQ(s->LblUnvan->text(), QStringLiteral("GÖMLEK"));
        EXPECT_EQ(s->LblRenk->text(), QStringLiteral("BEYAZ"));
        // Only D1 counts here: the white M card has 1 there, whatever D2 holds.
        EXPECT_EQ(s->LblAdet->text(), QStringLiteral("1"));
        EXPECT_EQ(s->mmNotlar->toPlainText(), QStringLiteral("Pamuklu, slim"));
        EXPECT_EQ(s->mtFiyat.rowCount(), 1);
        EXPECT_DOUBLE_EQ(s->mtFiyat.value(0, QStringLiteral("FytTL")).toDouble(), 150);
        // 150 / 30 = 5, with the USD rate of the receipt.
        EXPECT_DOUBLE_EQ(s->mtFiyat.value(0, QStringLiteral("FytUsd")).toDouble(), 5);
        // A missing rate leaves the cell without a value, which differs from a price of 0.
        EXPECT_FALSE(s->mtFiyat.value(0, QStringLiteral("FytGbp")).isValid());
        EXPECT_EQ(s->mtRenkler.rowCount(), 6);
        // The D1 quantities 1 to 6 add up to 21.
        EXPECT_EQ(s->dbgRenkler->footerText(s->dbgRenkler->columnByField(QStringLiteral("Adet"))), QStringLiteral("21"));
        QStringList depo;
        // Each row becomes one string of warehouse, colour and quantity, so a single comparison
        // covers content, order and the absence of further rows. D1 itself must not appear.
        for (int r = 0; r < s->mtDepo.rowCount(); ++r)
            depo << s->mtDepo.value(r, QStringLiteral("Magaza")).toString() + QLatin1Char(' ') +
                        s->mtDepo.value(r, QStringLiteral("Renk")).toString() + QLatin1Char(' ') +
                        QString::number(s->mtDepo.value(r, QStringLiteral("Adet")).toDouble());
        EXPECT_EQ(depo, (QStringList{QStringLiteral("D2 BEYAZ -2"), QStringLiteral("D3 MAVI 0")}));
        // locate gives the first MAVI row. The cards were created M before L, so getting L shows
        // that the rows are sorted and not in order of creation.
        const int mavi = s->mtRenkler.locate(QStringLiteral("Renk"), QStringLiteral("MAVI"));
        s->dbgRenklerTVCellDblClick(mavi);
        // The double click closes the dialog; its own result is passed on, so the till takes the
        // barcode only if the dialog accepted.
        return s->result();
    };
    till->BtnListe[8]->click();
    ASSERT_EQ(till->satis.mtSatis.rowCount(), 1);
    EXPECT_EQ(till->satis.mtSatis.value(0, QStringLiteral("StokKod")).toString(), QStringLiteral("GM1-MAVI-L"));   // MAVI's first row: L before M
}

TEST_F(InquiryTest, Code128StartsAtTheTwelfthCharacterEan13AtTheThirteenth)
{
    for (const auto& [tip, uzunluk] : {std::pair{"CODE128", 12}, {"EAN13", 13}}) {
        dm.glbBarkodTipi = QLatin1String(tip);
        // A new dialog for each type, so the labels start empty and nothing from the first pass
        // can satisfy the second.
        TFHizliSatisUrunSorgula s(till.get());
        // the 12-character code of the white M card under CODE128, its 13 under EAN13
        const QString kod = uzunluk == 12 ? QStringLiteral("869000000010") : QStringLiteral("8690000000101");
        // The card gets a code of exactly the length under test. Under EAN13 this also replaces
        // the 12-character code, which is the beginning of the 13-character one.
        exec(QStringLiteral("update sss_kr_stokkart set barkod = :b where stokkod = 'GM1-BEYAZ-M'"), {{QStringLiteral("b"), kod}});
        // Every shorter beginning of the code, from one character up to one below the full length,
        // must leave the model label empty.
        for (int n = 1; n < uzunluk; ++n) {
            s.EdtBarkod->setText(kod.left(n));
            EXPECT_TRUE(s.LblModel->text().isEmpty()) << tip << n;
        }
        s.EdtBarkod->setText(kod);
        EXPECT_EQ(s.LblModel->text(), QStringLiteral("GM1")) << tip;
    }
}

} // namespace
