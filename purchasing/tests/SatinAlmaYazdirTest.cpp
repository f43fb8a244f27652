/*
 * Tests the printed slip of purchase receipts and purchase returns, and the label records built
 * from document lines. The slip's arithmetic is checked directly with literal inputs. The rest
 * goes through the forms: a document is entered and saved, a print button is pressed, and a hook
 * catches the preview, keeping its type, account title and first-page text for the assertions. The
 * hook and a user preference are shared by the whole process, so the fixture's teardown has to put
 * them back.
 */
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "purchasing/SatinAlmaFoy.h"
#include "purchasing/SatinAlmaIade.h"
#include "shell/BaseForm.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"
#include "stock/movements/MalGirisEtiket.h"
#include "stock/movements/tests/StokTestOrtami.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace talvo;
using talvo::stoktest::StokOrtami;

namespace {

TEST(SatinAlmaFoyTest, BalancesCurrenciesAndHiddenBalances)
{
    // b is the balance as read, which already includes the slip's 400 when faturali is true. An
    // invoiced purchase therefore reads 600 and is worked back to 1000 before and 600 after. A
    // return moves the balance the other way, from 1000 to 1400.
    struct Durum {
        bool iade, faturali;
        double b, eski, yeni;
    };
    for (const Durum& d : {Durum{false, false, 1000, 1000, 600}, Durum{false, true, 600, 1000, 600},
                           Durum{true, false, 1000, 1000, 1400}, Durum{true, true, 1400, 1000, 1400}}) {
        const auto [eski, yeni] = SatinAlmaFoy::bakiyeler(d.iade, d.faturali, d.b, 400);
        EXPECT_DOUBLE_EQ(eski, d.eski) << d.iade << d.faturali;
        EXPECT_DOUBLE_EQ(yeni, d.yeni) << d.iade << d.faturali;
    }
    // The results come in the order TL, USD, EUR, and the first two rates are USD and EUR. 50 EUR
    // at 36 is 1800 TL, which divided by the USD rate of 30 gives 60.
    const auto eur = SatinAlmaFoy::dovizler(QStringLiteral("EUR"), 50, 30, 36, 0);
    EXPECT_DOUBLE_EQ(*eur[0], 1800);
    EXPECT_DOUBLE_EQ(*eur[1], 60);
    EXPECT_DOUBLE_EQ(*eur[2], 50);
    const auto usd = SatinAlmaFoy::dovizler(QStringLiteral("USD"), 100, 30, 33, 0);
    // Foreign currencies convert by way of TL: 100 USD x 30 = 3000 TL, and 3000 / 33 = 90.909 EUR.
    EXPECT_NEAR(*usd[2], 90.909, 0.001);
    // a rate of 0 leaves that memo as the template has it; nothing divides by it
    const auto tl = SatinAlmaFoy::dovizler(QStringLiteral("TL"), 100, 0, 33, 0);
    EXPECT_DOUBLE_EQ(*tl[0], 100);
    EXPECT_FALSE(tl[1].has_value());
    EXPECT_TRUE(tl[2].has_value());
    // A currency outside the handled ones yields no TL value, even though every rate is filled in.
    EXPECT_FALSE(SatinAlmaFoy::dovizler(QStringLiteral("CHF"), 100, 30, 33, 40)[0].has_value());
    // Either the title or the account code is enough to hide the balances. The lower-case title
    // below doesn't count as a match.
    EXPECT_TRUE(SatinAlmaFoy::bakiyeGizli(QStringLiteral("S0001"), QStringLiteral("KAPI SATIŞ")));
    EXPECT_TRUE(SatinAlmaFoy::bakiyeGizli(QStringLiteral("KAPALI01"), QStringLiteral("Ege")));
    EXPECT_FALSE(SatinAlmaFoy::bakiyeGizli(QStringLiteral("S0001"), QStringLiteral("kapı satış")));
}

// Gives each test a temporary program folder with the four slip templates, today's exchange rates,
// and a preview hook that records instead of showing.
class SatinAlmaYazdirTest : public StokOrtami {
protected:
    void SetUp() override
    {
        StokOrtami::SetUp();
        // Form settings kept from an earlier run must not influence the forms opened here.
        QFile::remove(formsIniPath());
        sayac("MalGirisHareketNo", 100);
        for (const auto& [pb, k] : {std::pair{"USD", 30.0}, std::pair{"EUR", 36.0}, std::pair{"GBP", 40.0}})
            exec("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (current_date, :p, :k, :k)",
                 {{"p", pb}, {"k", k}});
        // the program folder with our templates
        QDir(klasor.path()).mkpath(QStringLiteral("Rapor"));
        // The templates are copied so that a test can delete one without touching the source tree.
        for (const char* s : {"satinalmafoy", "satinalmafoymodel", "satinalmaiadefoy", "satinalmaiadefoymodel"})
            QFile::copy(QStringLiteral(TALVO_PURCHASING_DIR "/Rapor/%1.trp").arg(QLatin1String(s)),
                        klasor.filePath(QStringLiteral("Rapor/%1.trp").arg(QLatin1String(s))));
        dm->ExeYolu = klasor.path() + u'/';
        eski = SatinAlmaFoy::onizleyici();
        // The lambda captures this, so it must not stay installed after the fixture is gone. Each
        // preview overwrites the captured text, while gosterilen counts how many were opened.
        SatinAlmaFoy::onizleyici() = [this](TFOnizleme& o) {
            tip = o.Tip;
            cari = o.CariUnvan;
            sayfa = o.frxReport1.pageText(0);
            ++gosterilen;
        };
    }
    void TearDown() override
    {
        SatinAlmaFoy::onizleyici() = eski;
        // ReturnSlipAndLabelRecords sets this to 1; left that way, later tests would print by line
        // instead of by model.
        userPrefs().MGFoyKalem = 0;
        StokOrtami::TearDown();
    }
    // A saved receipt (or return) of two lines: 2 X and 1 Y at 100 in the currency.
    qint64 kaydet(TFrmSatinAlma& f, const char* pb)
    {
        f.show();
        f.BtnEkleClick();
        f.EdtCariNo->setText(QStringLiteral("S0001"));
        // Setting text from code doesn't make the field lose focus, so the exit handler is called
        // by hand, as is the close-up handler of the currency box below.
        f.EdtCariNoExit();
        f.EdtDepoNo->setText(QStringLiteral("D1"));
        f.chb_ParaBirimi->setCurrentText(QLatin1String(pb));
        f.chb_ParaBirimiPropertiesCloseUp();
        // The first line goes into the row the form already offers, if there is one. Setting row
        // to -1 after each post makes the next line insert its own.
        int row = f.dbgTV->currentRow();
        for (const auto& [barkod, miktar] : {std::pair{"8690000000011", 2.0}, std::pair{"8690000000028", 1.0}}) {
            if (row < 0)
                row = f.dbgTV->insertRow();
            f.mt->setValue(row, QStringLiteral("BarkodNo"), QLatin1String(barkod));
            f.mt->setValue(row, QStringLiteral("Miktar"), miktar);
            f.mt->setValue(row, QStringLiteral("BCode"), 100.0);
            f.dbgTV->postRow();
            row = -1;
        }
        f.BtnKaydetClick();
        // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a
        // value. Browse state shows that the save went through.
        EXPECT_EQ(f.TFBaseHareket::glbDurum, TFBaseHareket::Gozat);
        return f.Edthareketno->text().toLongLong();
    }
    QTemporaryDir klasor;
    std::function<void(TFOnizleme&)> eski;
    QString tip, cari, sayfa;
    int gosterilen = 0;
};

TEST_F(SatinAlmaYazdirTest, SlipTemplatesFollowTheChoiceAndShowTotalsAndCurrencies)
{
    DialogScript d;
    TFrmSatinAlma f;
    kaydet(f, "EUR");
    f.BtnYazdirClick();
    // On failure this prints the last message shown, which is where a refused print would explain
    // itself.
    ASSERT_EQ(gosterilen, 1) << d.lastShown().toStdString();
    EXPECT_EQ(tip, QStringLiteral("SatinAlma"));
    EXPECT_EQ(cari, QStringLiteral("Ege Örme"));
    EXPECT_TRUE(sayfa.contains(QStringLiteral("KZK"))) << sayfa.toStdString();
    EXPECT_TRUE(sayfa.contains(QStringLiteral("300,00"))) << sayfa.toStdString();        // toptutar
    EXPECT_TRUE(sayfa.contains(QStringLiteral("10.800,00"))) << sayfa.toStdString();     // EdTL: 300 x 36
    // The TL total goes back through the USD rate: 10800 / 30 = 360.
    EXPECT_TRUE(sayfa.contains(QStringLiteral("360,00"))) << sayfa.toStdString();        // EdUSD
    EXPECT_FALSE(sayfa.contains(QStringLiteral("Kazak Ekru M"))) << "by model, no stock titles";
    EXPECT_TRUE(sayfa.contains(QStringLiteral("Eski Bakiye")));

    // "Föy" follows the form's own choice
    f.CbFoyKalemleri->setCurrentIndex(1);
    f.Fy1Click();
    EXPECT_TRUE(sayfa.contains(QStringLiteral("Kazak Ekru M"))) << sayfa.toStdString();

    // a title with "KAPI" hides both balances and their captions
    exec("update om_kr_mskart set unvan='KAPI SATIŞ' where kartno='0001'");
    // The title is changed in the account card above and in the open form, so both sources agree.
    f.EdtcariUnvan->setText(QStringLiteral("KAPI SATIŞ"));
    f.BtnYazdirClick();
    EXPECT_FALSE(sayfa.contains(QStringLiteral("Eski Bakiye"))) << sayfa.toStdString();

    // a missing template: the message names it, no preview
    QFile::remove(klasor.filePath(QStringLiteral("Rapor/satinalmafoymodel.trp")));
    // With MGFoyKalem at 0, BtnYazdirClick needs the by-model template just deleted, although the
    // form's own choice is still set to lines. Zeroing the counter separates this press from the
    // earlier previews.
    gosterilen = 0;
    f.BtnYazdirClick();
    EXPECT_EQ(gosterilen, 0);
    EXPECT_TRUE(d.lastShown().startsWith(QStringLiteral("Rapor şablonu bulunamadı: ")));
}

// The slip's rows: by model one row per model and price with the quantities summed, by line
// one row a line; the account's name on every row.
TEST_F(SatinAlmaYazdirTest, SlipRowsByModelAndByLineCarryTheAccount)
{
    DialogScript d;
    TFrmSatinAlma f;
    const qint64 no = kaydet(f, "TL");
    SatinAlmaFoy foy(*dm, satinAlmaBelgesi());
    MemTable model, satir;
    foy.satisVerisi(no, true, model);
    foy.satisVerisi(no, false, satir);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.value(0, QStringLiteral("modelkod")).toString().trimmed(), QStringLiteral("KZK"));
    // X and Y share model KZK and the price 100, so they merge into one row: 2 + 1 = 3 pieces, 300
    // in total.
    EXPECT_DOUBLE_EQ(model.value(0, QStringLiteral("miktar")).toDouble(), 3);
    EXPECT_DOUBLE_EQ(model.value(0, QStringLiteral("tutar")).toDouble(), 300);
    EXPECT_EQ(model.value(0, QStringLiteral("cariunvan")).toString(), QStringLiteral("Ege Örme"));
    EXPECT_EQ(model.value(0, QStringLiteral("hareketno")).toLongLong(), no);
    ASSERT_EQ(satir.rowCount(), 2);
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(satir.value(r, QStringLiteral("cariunvan")).toString(), QStringLiteral("Ege Örme")) << r;
}

TEST_F(SatinAlmaYazdirTest, ReturnSlipAndLabelRecords)
{
    DialogScript d;
    TFrmSatinAlmaIade f;
    kaydet(f, "TL");
    // Switches BtnYazdirClick to the by-line template, which is why a stock title is expected on
    // the page.
    userPrefs().MGFoyKalem = 1;
    f.BtnYazdirClick();
    ASSERT_EQ(gosterilen, 1) << d.lastShown().toStdString();
    EXPECT_EQ(tip, QStringLiteral("SatinAlmaIade"));
    EXPECT_TRUE(sayfa.contains(QStringLiteral("ALIŞ İADE TEKLİF FÖYÜ")));
    EXPECT_TRUE(sayfa.contains(QStringLiteral("Kazak Ekru M")));

    // one label per piece, halves to even, nothing for 0
    MemTable satirlar;
    satirlar.addField(QStringLiteral("StokKod"));
    satirlar.addField(QStringLiteral("Unvan"));
    satirlar.addField(QStringLiteral("ModelKod"));
    satirlar.addField(QStringLiteral("BarkodNo"));
    satirlar.addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double));
    for (double m : {4.0, 1.5, 0.5})
        satirlar.appendRow({{QStringLiteral("StokKod"), QStringLiteral("X")}, {QStringLiteral("Miktar"), m}});
    MemTable kayitlar;
    ASSERT_TRUE(malgiris::etiketKayitlari(*dm, satirlar, kayitlar, false));
    // 4.0 gives 4 labels, 1.5 rounds to 2 and 0.5 rounds to 0, so 6. Rounding halves up would give
    // 7.
    EXPECT_EQ(kayitlar.rowCount(), 6);
    // The input rows leave BarkodNo unset, so the barcode has to be looked up from stock code X.
    EXPECT_EQ(kayitlar.value(0, QStringLiteral("BarkodNo")).toString(), QStringLiteral("8690000000011"));
}

} // namespace
