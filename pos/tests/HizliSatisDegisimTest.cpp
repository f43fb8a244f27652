/*
 * Checks goods handed back during a sale, from the exchange dialog to the stored documents. A test
 * scans an item, fixes the payment plan, plays the dialog through `degisim` and pays with `nakit`,
 * after which the sale is expected to be stored. The plan has to come before the exchange, since
 * the till refuses to open the dialog without it. The credit lowers the amount left to pay, so the
 * cash given in each test depends on the exchange lines.
 */
#include "pos/tests/HizliSatisKayitFixture.h"

#include "pos/HizliSatisDegisim.h"

using namespace talvo;
using namespace talvo::testing;

namespace {

class ExchangeTest : public SaleSaveTest {
protected:
    // Opens the exchange dialog, scans `kodlar` and leaves by "TAMAM" or "ÇIKIŞ".
    void degisim(const QStringList& kodlar, bool tamam, int* gosterilen = nullptr, bool bosalt = false)
    {
        // The callback stays in `cevap` after this helper returns, so it holds copies of the
        // arguments; `gosterilen` alone points back into the calling test.
        cevap = [=](QDialog* d) {
            auto* g = qobject_cast<TFHizliSatisDegisim*>(d);
            // Counted before clearing or scanning, so it tells how many lines the dialog opened
            // with.
            if (gosterilen)
                *gosterilen = g->mtSatis.rowCount();
            if (bosalt)
                g->mtSatis.clear();
            for (const QString& k : kodlar) {
                // Sets the text and BarkodNo and calls the exit handler directly, so the scan does
                // not depend on a change of focus.
                g->EdtBarkod->setText(k);
                g->BarkodNo = k;
                g->EdtBarkodExit();
            }
            (tamam ? g->BtnTamam : g->BtnCikis)->click();
            return g->result();
        };
        till->cxButton2->click();
    }
};

// The item sold costs 330 in cash. The dialog opens with the lines accepted before; "TAMAM" puts
// its lines in place of the sale's, while "ÇIKIŞ" drops whatever was scanned.
TEST_F(ExchangeTest, DialogLinesReplaceTheSalesExchangeAsAWhole)
{
    tara(QStringLiteral("8690000000035"));
    till->cxButton2->click();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Liste Onaylanmadan Değişim Yapılamaz!"));
    plan(0);
    degisim({}, true);
    EXPECT_TRUE(till->satis.degisim.isEmpty());
    const QString kod = QStringLiteral("8690000000028");
    degisim({kod, kod}, true);
    // The same barcode scanned twice gives two lines of quantity 1, not one line of 2; together
    // they are worth 100.
    ASSERT_EQ(till->satis.degisim.size(), 2);
    EXPECT_DOUBLE_EQ(till->satis.degisim[1].miktar, 1);
    EXPECT_DOUBLE_EQ(till->satis.D_PesinTutar, 100);
    int gosterilen = 0;
    degisim({QStringLiteral("8690000000011")}, false, &gosterilen);
    EXPECT_EQ(gosterilen, 2);
    EXPECT_DOUBLE_EQ(till->satis.D_PesinTutar, 100);
    // Opens with the two earlier lines and adds one worth 100, so the credit is 200 and 330 - 200
    // = 130 remains.
    degisim({QStringLiteral("8690000000011")}, true);
    EXPECT_DOUBLE_EQ(till->satis.D_PesinTutar, 200);
    EXPECT_EQ(till->LblDegisimTutar->text(), QStringLiteral("200,00"));
    EXPECT_EQ(till->LblNetTutar->text(), QStringLiteral("130,00"));
}

TEST_F(ExchangeTest, SaleWithExchangeStoresTheReturnBalancesAndRewritesItOnChange)
{
    exec(QStringLiteral("update sss_kr_stokkart set satisfiyat1 = 1250, taksitfiyat1 = 1400 where stokkod = 'S1'"));
    exec(QStringLiteral("update sss_kr_stokkart set satisfiyat1 = 1500, taksitfiyat1 = 1600 where stokkod = 'S3'"));
    tara(QStringLiteral("8690000000035"));
    plan(1);
    degisim({QStringLiteral("8690000000011")}, true);
    // On the instalment plan the item sold costs 1600 and the one returned 1400, so 200 is left.
    EXPECT_DOUBLE_EQ(till->satis.KalanTutar, 200);
    nakit(QStringLiteral("200"));
    ASSERT_EQ(till->glbDurum, TFBaseHareket::Gozat) << script.shown().join(QLatin1Char('|')).toStdString();
    const qint64 iade = baslik(8, "degisimhareketno").toLongLong();
    EXPECT_EQ(iade, 9);   // the sale took 8, its exchange the next number of the same counter
    SqlQuery l = dm.DbBaglanti.query(QStringLiteral(
        "select listefiyat, toptutar, tl_tutar, usd_tutar, bcode, bcode2, tutar, tutar2, iskonto, sirano, id "
        "from sss_hr_detperakendeiade where hareketno = 9"));
    l.exec();
    ASSERT_TRUE(l.next());
    // In the order of the select: the amounts follow the instalment price 1400, the dollar amount
    // is 1400 / 30, and bcode and tutar keep the cash price 1250.
    const double beklenen[] = {1400, 1400, 1400, 1400.0 / 30, 1250, 1400, 1250, 1400, 0, 1};
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(l.value(i).toDouble(), beklenen[i], 1e-9) << i;
    // Read before the next call of next(), which leaves the row; that call then shows there was
    // just one line.
    const QString id = l.value(10).toString();
    EXPECT_FALSE(l.next());
    const auto iadeBaslik = [&](const char* kolon) {
        return deger(QStringLiteral("select %1 from sss_hr_basperakendeiade where hareketno = 9").arg(QLatin1String(kolon)));
    };
    EXPECT_EQ(iadeBaslik("odemeturu").toInt(), 1);
    EXPECT_EQ(iadeBaslik("satishareketno").toLongLong(), 8);
    EXPECT_EQ(iadeBaslik("kayit_form").toInt(), 268000);
    EXPECT_DOUBLE_EQ(iadeBaslik("kur1").toDouble(), 30);
    EXPECT_DOUBLE_EQ(iadeBaslik("kur3").toDouble(), 38);
    EXPECT_EQ(iadeBaslik("id").toString(), id);
    // the sale voucher takes the item back against the customer's credit: it balances
    EXPECT_EQ(fis(15), (QStringList{QStringLiteral("600.01.00001 A 1600 1600 53.3333 TL"),
                                    QStringLiteral("120.01.00050 B 1600 1600 53.3333 TL"),
                                    QStringLiteral("600.01.00001 B 1400 1400 46.6667 TL"),
                                    QStringLiteral("120.01.00050 A 1400 1400 46.6667 TL")}));

    // a change keeps the exchange's number and id; emptying it marks it deleted
    till->BtnDegistir->click();
    nakit(QStringLiteral("200"));
    ASSERT_EQ(till->glbDurum, TFBaseHareket::Gozat) << script.shown().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(baslik(8, "degisimhareketno").toLongLong(), 9);
    EXPECT_EQ(deger(QStringLiteral("select id from sss_hr_detperakendeiade where hareketno = 9")).toString(), id);
    // Still one line after the second save, so the lines are rewritten and not added to.
    EXPECT_EQ(deger(QStringLiteral("select count(*) from sss_hr_detperakendeiade")).toInt(), 1);
    till->BtnDegistir->click();
    // Clears the lines and confirms with "TAMAM"; with no credit left the full 1600 is due.
    degisim({}, true, nullptr, true);
    nakit(QStringLiteral("1600"));
    ASSERT_EQ(till->glbDurum, TFBaseHareket::Gozat) << script.shown().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(baslik(8, "degisimhareketno").toLongLong(), 0);
    EXPECT_EQ(deger(QStringLiteral("select silindi from sss_hr_basperakendeiade where hareketno = 9")).toInt(), 1);
    // The exchange's header stays, marked deleted, but its lines are removed.
    EXPECT_EQ(deger(QStringLiteral("select count(*) from sss_hr_detperakendeiade")).toInt(), 0);
}

TEST_F(ExchangeTest, AnErrorInsideTheExchangeWriterRollsBackTheWholeSale)
{
    // The trigger makes each insert of an exchange line fail, which stops the save partway.
    exec(QStringLiteral("create exception e_test_degisim 'iade yazılamadı'"));
    exec(QStringLiteral("create trigger t_test_degisim for sss_hr_detperakendeiade before insert as begin "
                        "exception e_test_degisim; end"));
    tara(QStringLiteral("8690000000035"));
    plan(0);
    degisim({QStringLiteral("8690000000011")}, true);
    // 330 less the credit of 100.
    nakit(QStringLiteral("230"));
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Kayıt Tamalanamadı!\n")));
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("iade yazılamadı")));
    EXPECT_EQ(till->glbDurum, TFBaseHareket::Ekle);
    for (const char* tablo : {"sss_hr_basperakende", "sss_hr_basperakendeiade", "om_hr_basfis", "om_hr_baskasatahsil"})
        EXPECT_EQ(deger(QStringLiteral("select count(*) from ") + QLatin1String(tablo)).toInt(), 0) << tablo;
    // The counters are back at their former values too, so the failed save leaves no gap in the
    // numbering.
    for (const auto& [ad, v] : {std::pair{"PerakendeHareketNo", 7}, {"OnMhsFis", 14}, {"KasaIslemNo", 39}})
        EXPECT_EQ(sayacDegeri(ad), v) << ad;
}

} // namespace

namespace {

TEST_F(ExchangeTest, TamamWithNoLineOnAFirstOpeningSavesTheSaleWithoutAnExchange)
{
    tara(QStringLiteral("8690000000035"));
    plan(0);
    // Starts at -1, so the 0 expected below proves that the dialog opened and was empty.
    int gosterilen = -1;
    degisim({}, true, &gosterilen);
    EXPECT_EQ(gosterilen, 0);
    nakit(QStringLiteral("330"));
    ASSERT_EQ(till->glbDurum, TFBaseHareket::Gozat) << script.shown().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(baslik(8, "degisimhareketno").toLongLong(), 0);
    EXPECT_EQ(deger(QStringLiteral("select count(*) from sss_hr_basperakendeiade")).toInt(), 0);
    EXPECT_EQ(sayacDegeri("PerakendeHareketNo"), 8);   // no number drawn for an exchange
    // the sale voucher carries no exchange lines
    EXPECT_EQ(fis(15).size(), 2);
}

} // namespace
