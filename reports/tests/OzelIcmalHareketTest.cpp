// The movement summary: each section's conditions in one currency and split by currency, the
// retail families, the vouchers' origins and exchange differences, moved papers counted once,
// the amount texts, and the screen with its detail, remembered currency and failures.
#include "core/GirisBellegi.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "reports/OzelIcmalHareket.h"
#include "reports/OzelIcmalHareketService.h"
#include "reports/OzelIcmalListeleri.h"
#include "reports/tests/RaporFixture.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

using namespace talvo;
using namespace talvo::testing;

namespace {

// The run covers June 2025 and the helpers date their rows 10 June by default, so a row is in
// range unless a test gives it another date, as the invoice of 1 July does.
const QDate kBas(2025, 6, 1), kBit(2025, 6, 30), kGun(2025, 6, 10);

// Each test seeds rows through the helpers, runs the service with calistir or drives the screen,
// and compares whole lists of lines, so an extra or missing line fails as well as a wrong amount.
// The helpers write straight to the tables: a header plus one detail line under the same number.
// Settings are changed on dm between runs, which works because the runs share that one module.
class OzelIcmalHareketTest : public RaporFixture {
protected:
    // The four account roots decide which voucher lines become cash, bank, card or loan movements.
    // With rate type 0 the conversions use the rates stored on each document; the invoice test
    // switches to type 1 to use the daily table instead.
    void SetUp() override
    {
        RaporFixture::SetUp();
        dm->Kasa = QStringLiteral("100");
        dm->Banka = QStringLiteral("102");
        dm->KKPortfoy = QStringLiteral("108");
        dm->krediler = QStringLiteral("300");
        dm->MetaHareketRaporKurTipi = 0;
        dm->FinansKurTipi = 0;
        for (const auto& [kebir, no, unvan] : {std::tuple{"120", "001", "ASYA TEKSTİL"}, {"120", "002", "BORA GİYİM"},
                                               {"320", "001", "EGE ÖRME"}})
            exec("insert into om_kr_mskart (kebir, kartno, unvan, mstip) values (:kb, :k, :u, 'TOPTAN')",
                 {{"kb", kebir}, {"k", no}, {"u", QString::fromUtf8(unvan)}});
    }
    // The modal hook outlives a test, and the screen test's lambda captures its local variables by
    // reference. It must be cleared before the next test, or a later dialog would call into a dead
    // stack frame.
    void TearDown() override
    {
        TFOzelIcmalListe::modalGoster() = nullptr;
        RaporFixture::TearDown();
    }

    // The line is worth tutar plus tcode: 90 and 10 make a sale of 100. The defaults describe an
    // ordinary document in range, so a test spells out just what makes its invoice different.
    struct Fatura {
        const char* tip;
        const char* carino;
        const char* pb;
        double tutar;
        double tcode = 0;
        int etkisiz = 0;
        int silindi = 0;
        QDate tarih = kGun;
    };
    // The stored rates 40, 44 and 50 are those of USD, EUR and GBP in TL, and the expected amounts
    // in the tests are built on them. Header and line get the same currency.
    void fatura(const Fatura& f)
    {
        const qint64 no = ++m_no;
        exec("insert into om_hr_basfatura (sistemno, tip, carino, tarih, parabirimi, silindi, flgonmhsetkilemesin, "
             "kur1, kur2, kur3) values (:n, :tip, :c, :t, :pb, :s, :e, 40, 44, 50)",
             {{"n", no}, {"tip", f.tip}, {"c", f.carino}, {"t", f.tarih}, {"pb", f.pb}, {"s", f.silindi}, {"e", f.etkisiz}});
        exec("insert into om_hr_detfatura (sistemno, sirano, parabirimi, tutar, tcode) values (:n, 1, :pb, :t, :tc)",
             {{"n", no}, {"pb", f.pb}, {"t", f.tutar}, {"tc", f.tcode}});
    }
    // A retail document of one line in TL.
    void perakende(const char* bas, const char* det, double miktar, double birim, double toptutar, int silindi = 0)
    {
        const qint64 no = ++m_no;
        // A table name cannot be a bound parameter, so it is put into the text. The caller must
        // pass a header and a detail table of the same family, since the two rows are tied
        // together by number alone. The header carries just the first rate, 40, which is enough
        // for TL and USD.
        dm->DbWrite.exec(QStringLiteral("insert into %1 (hareketno, tarih, silindi, odemeturu, kur1) values (:n, :t, :s, 0, 40)")
                             .arg(QLatin1String(bas)),
                         {{QStringLiteral("n"), no}, {QStringLiteral("t"), kGun}, {QStringLiteral("s"), silindi}});
        // The unit price fills both price columns and the line total is given separately; nothing
        // here checks that it equals quantity times price, so the callers keep that consistent.
        dm->DbWrite.exec(QStringLiteral("insert into %1 (hareketno, sirano, miktar, bcode, bcode2, toptutar, parabirimi) "
                                        "values (:n, 1, :m, :b, :b, :tt, 'TL')")
                             .arg(QLatin1String(det)),
                         {{QStringLiteral("n"), no}, {QStringLiteral("m"), miktar}, {QStringLiteral("b"), birim},
                          {QStringLiteral("tt"), toptutar}});
    }
    struct Fis {
        const char* hesap;
        const char* pb;
        double borc = 0, alacak = 0;
        const char* originTip = nullptr;
        const char* originTablo = nullptr;
        int kurFarki = 0;
    };
    // Writes a single one-sided line, so these vouchers do not balance; the summary looks at each
    // line's account and side. The currency goes into both currency columns.
    void fis(const Fis& f)
    {
        const qint64 no = ++m_no;
        // A voucher without an origin gets SQL nulls rather than empty texts, so the origin
        // conditions are exercised against null, where a plain "not equal" would drop the row.
        exec("insert into om_hr_basfis (hareketno, tarih, saat, drm, origintip, origintablo, kur1, kur2, kur3) values "
             "(:n, :t, '10:00:00', '1', :ot, :ob, 40, 44, 50)",
             {{"n", no}, {"t", kGun}, {"ot", f.originTip ? QVariant(QString::fromUtf8(f.originTip)) : QVariant()},
              {"ob", f.originTablo ? QVariant(QString::fromUtf8(f.originTablo)) : QVariant()}});
        exec("insert into om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, parabirimi, dparabirimi, "
             "flgkurfarki) values (:n, 1, :h, :b, :a, :pb, :pb, :f)",
             {{"n", no}, {"h", f.hesap}, {"b", f.borc}, {"a", f.alacak}, {"pb", f.pb}, {"f", f.kurFarki}});
    }
    // The caller chooses the number, because the entry and exit rows refer to it. Kind 0 shows up
    // as cheques received and kind 1 as cheques endorsed.
    void bordro(qint64 no, int cektip)
    {
        exec("insert into om_hr_bascek (bordrono, tarih, cektip, silindi, drm, parabirimi) values (:n, :t, :c, 0, '1', 'TL')",
             {{"n", no}, {"t", kGun}, {"c", cektip}});
    }
    // The row number is fixed at 1, so each bordro here holds one entry row.
    void cekGiris(qint64 bordro, const char* belgeNo, double tutar)
    {
        exec("insert into om_hr_detcekgiris (bordrono, sirano, belgeno, tutar) values (:n, 1, :b, :t)",
             {{"n", bordro}, {"b", belgeNo}, {"t", tutar}});
    }

    // Builds a new service for each run, so a setting changed on dm between two calls applies to
    // the next one.
    HareketSonucu calistir(const char* pb)
    {
        return OzelIcmalHareketService(*dm).hesapla(kBas, kBit, QString::fromUtf8(pb));
    }
    // "caption amount" per line of one grid, the amount to two decimals.
    static QStringList satirlar(const HareketSonucu& r, HareketIzgarasi g)
    {
        // Keeps the order in which the service returned the lines, so the comparisons check the
        // order of the sections too. A grid without lines gives an empty list.
        QStringList l;
        for (const HareketSatiri& s : r.satirlar)
            if (s.izgara == g)
                l << s.baslik + u' ' + QString::number(s.tutar, 'f', 2);
        return l;
    }

    // Numbers the invoices, retail documents and vouchers from one sequence. It starts again at 0
    // for each test, as GoogleTest builds a new fixture object every time.
    qint64 m_no = 0;
};

// Amounts go through TL on the document's stored rates. For EUR the sales are 22.73 + 90.91 =
// 113.64; summing first would give 5000 / 44 = 113.636, which prints the same, so this case pins
// the amount rather than the rounding order. The return of 44 TL becomes 1.00.
TEST_F(OzelIcmalHareketTest, InvoicesConvertIntoOneCurrencyOrSplitByTheirOwn)
{
    fatura({"SF", "M001", "TL", 1000});
    fatura({"SF", "M002", "USD", 90, 10});         // 100 USD at 40
    fatura({"SF", "M001", "TL", 500, 0, 1});       // kept out of the books: not a sale here
    fatura({"SF", "M001", "TL", 700, 0, 0, 1});    // deleted
    fatura({"AF", "S001", "EUR", 50, 0, 1});       // a purchase counts whatever its books flag
    fatura({"SI", "M001", "TL", 44});
    fatura({"SF", "M001", "TL", 9, 0, 0, 0, QDate(2025, 7, 1)});   // after the range

    // 1000 / 44 = 22.73 and 4000 / 44 = 90.91, each rounded before the sum
    const HareketSonucu eur = calistir("EUR");
    EXPECT_EQ(satirlar(eur, HareketIzgarasi::Satis), (QStringList{"Satış 113.64", "Satış İadeleri 1.00"}));
    EXPECT_EQ(satirlar(eur, HareketIzgarasi::Alis), (QStringList{"Alış 50.00"}));

    // "HEPSI" puts the document's currency into the caption but still states the amount in TL: 100
    // USD × 40 = 4000 and 50 EUR × 44 = 2200.
    const HareketSonucu hepsi = calistir("HEPSI");
    EXPECT_EQ(satirlar(hepsi, HareketIzgarasi::Satis),
              (QStringList{"Satış TL 1000.00", "Satış USD 4000.00", "Satış İadeleri TL 44.00"}));
    EXPECT_EQ(satirlar(hepsi, HareketIzgarasi::Alis), (QStringList{"Alış EUR 2200.00"}));
    EXPECT_EQ(hepsi.kurEksik, 0);

    // rate type 1 on a day without a EUR rate: the purchase adds nothing and is counted
    dm->MetaHareketRaporKurTipi = 1;
    const HareketSonucu tl = calistir("TL");
    // A caption to which nothing could be added gets no line at all, not a line of zero.
    EXPECT_EQ(satirlar(tl, HareketIzgarasi::Alis), QStringList{});
    // The two are the EUR purchase and the USD sale. TL rows need no rate and are not counted
    // here.
    EXPECT_EQ(tl.kurEksik, 2);   // the USD sale has no stored rate either
    // With the daily rate in place the sale becomes 100 × 41 = 4100, and with the 1000 TL sale
    // that makes 5100. The stored rate of 40 plays no part under type 1.
    exec("insert into kurlar (tarih, parabirimi, satiskur) values (:t, 'USD', 41)", {{"t", kGun}});
    EXPECT_EQ(satirlar(calistir("TL"), HareketIzgarasi::Satis), (QStringList{"Satış 5100.00", "Satış İadeleri 44.00"}));
}

// Exchanges are added to retail sales, 120 + 30 = 150, while returns have a line of their own. In
// USD at the stored 40 that is 3.00 + 0.75 = 3.75 for sales and 1.00 for returns.
TEST_F(OzelIcmalHareketTest, RetailSectionsReadTheRetailFamilies)
{
    perakende("sss_hr_basperakende", "sss_hr_detperakende", 3, 40, 120);
    perakende("sss_hr_basperakende", "sss_hr_detperakende", 5, 40, 200, 1);   // deleted
    perakende("sss_hr_basperakendedegisim", "sss_hr_detperakendedegisim", 1, 30, 30);
    perakende("sss_hr_basperakendeiade", "sss_hr_detperakendeiade", 1, 40, 40);
    const HareketSonucu r = calistir("TL");
    EXPECT_EQ(satirlar(r, HareketIzgarasi::Satis), (QStringList{"Perakende Satış 150.00", "Perakende Satış Iadeleri 40.00"}));
    EXPECT_EQ(satirlar(r, HareketIzgarasi::Alis), QStringList{});
    EXPECT_EQ(satirlar(calistir("USD"), HareketIzgarasi::Satis),
              (QStringList{"Perakende Satış 3.75", "Perakende Satış Iadeleri 1.00"}));
}

// The root and the side of a line choose its caption: a debit under 100 is cash in and a credit is
// cash out. Under 108 both sides land in the income grid, as separate captions. A transfer is left
// out for cash but kept for the card portfolio.
TEST_F(OzelIcmalHareketTest, VoucherSectionsFollowTheirRootsOriginsAndExchangeDifferences)
{
    fis({"100.01.001", "TL", 500, 0});
    fis({"100.01.001", "TL", 0, 120});
    fis({"100.01.001", "TL", 70, 0, "NAKİL"});                    // a transfer: not cash in
    fis({"100.01.001", "TL", 300, 0, nullptr, "DOVIZCEVIRIM"});   // a currency exchange
    fis({"108.01.001", "TL", 80, 0, "NAKİL"});                    // card portfolio takes transfers
    fis({"108.01.001", "TL", 0, 25});
    fis({"102.01.001", "GBP", 10, 0, nullptr, nullptr, 1});       // an exchange difference in GBP
    // Less than half a unit still makes a line in the result; blanking such an amount is the work
    // of tutarMetni, tested further down.
    fis({"102.01.001", "TL", 0, 0.4});
    fis({"300.01.001", "TL", 0, 1000});
    fis({"600.01.001", "TL", 999, 0});                            // under no root

    const HareketSonucu tl = calistir("TL");
    // The whole list is compared, so it also proves that the transfer of 70 and the GBP exchange
    // difference are absent from a run in TL.
    EXPECT_EQ(satirlar(tl, HareketIzgarasi::Gelir),
              (QStringList{"Gelen Nakit 500.00", "Gelen Döviz Çevirim 300.00", "KK Çekim 80.00", "KK Tahsil 25.00"}));
    EXPECT_EQ(satirlar(tl, HareketIzgarasi::Gider), (QStringList{"Giden Nakit 120.00", "Banka Giden 0.40", "Kredi Odeme 1000.00"}));

    // split by currency the GBP difference counts, in TL; in GBP alone it counts too
    const HareketSonucu hepsi = calistir("HEPSI");
    // 10 GBP × 50 = 500 TL. The split run holds the other vouchers' lines too, so this looks for
    // its one line instead of comparing the full list.
    EXPECT_TRUE(satirlar(hepsi, HareketIzgarasi::Gelir).contains(QStringLiteral("Banka Gelen GBP 500.00")));
    EXPECT_TRUE(satirlar(calistir("GBP"), HareketIzgarasi::Gelir).contains(QStringLiteral("Banka Gelen 10.00")));
    EXPECT_FALSE(satirlar(calistir("USD"), HareketIzgarasi::Gelir).join(u'|').contains(QStringLiteral("Banka Gelen")));
}

// Bordro 3 has its own entry row for the endorsed cheque, with the amount 30. Matching the exit
// row by cheque number alone would find all three entry rows and give 30 + 40 + 30 = 100. The
// bordro number must take part in the match, which leaves 30.
TEST_F(OzelIcmalHareketTest, AMovedChequeCountsOnceWithItsOwnBordrosRow)
{
    // two cheques share the number 5001; the first is endorsed on
    bordro(1, 0);
    cekGiris(1, "5001", 30);
    bordro(2, 0);
    cekGiris(2, "5001", 40);
    bordro(3, 1);
    cekGiris(3, "5001", 30);
    exec("insert into om_hr_detcekcikis (bordrono, belgeno) values (3, '5001')");
    const HareketSonucu r = calistir("TL");
    EXPECT_EQ(satirlar(r, HareketIzgarasi::Gelir), (QStringList{"Alınan Çekler 70.00"}));
    EXPECT_EQ(satirlar(r, HareketIzgarasi::Gider), (QStringList{"Çek Ciro 30.00"}));
}

TEST_F(OzelIcmalHareketTest, AmountTextsAreWholeUnitsPaddedToFourteenAndNeverCut)
{
    const struct {
        double v;
        const char* metin;
    } durumlar[] = {
        {98765.6, "        98.766"},
        {1234567.6, "     1.234.568"},
        {250000000000.0, "250.000.000.000"},
        {-1500, "        -1.500"},
        {0.4, "              "},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(OzelIcmalHareketService::tutarMetni(d.v).toStdString(), d.metin) << d.v;
}

// The setting is written before the form is built because the form reads it while being
// constructed. The hook then records what each detail shows, so the checks can run after the form
// is gone.
TEST_F(OzelIcmalHareketTest, TheScreenRemembersItsCurrencyAndItsDetailFollowsTheRunBehindTheLine)
{
    fatura({"SF", "M001", "TL", 1000});
    fatura({"SF", "M002", "USD", 100});
    fatura({"AF", "S001", "EUR", 50});
    fatura({"AF", "S001", "TL", 300});
    perakende("sss_hr_basperakende", "sss_hr_detperakende", 1, 40, 40);
    IniFile(GirisBellegi::formsIni()).writeString(QStringLiteral("O_icmal"), QStringLiteral("cb_DokumParaBirimi"),
                                                  QStringLiteral("YTL"));
    QList<QStringList> detaylar;
    // Stands in for the modal loop, so a double click returns at once instead of waiting for a
    // user. The cast to a reference throws if any other dialog is opened.
    TFOzelIcmalListe::modalGoster() = [&](QDialog& d) {
        auto& f = dynamic_cast<TFOzelIcmalHareketDetay&>(d);
        f.show();
        QStringList l;
        for (int c = 0; c < 3; ++c)
            l << f.dbgTV->columnAt(c)->caption();
        // The amount is read as the grid displays it, so the whole-unit format is checked along
        // with the value; name and currency come straight from the table.
        for (int r = 0; r < f.mt.rowCount(); ++r)
            l << f.mt.value(r, QStringLiteral("Unvan")).toString() + u'|' + f.mt.value(r, QStringLiteral("PB")).toString() +
                     u'|' + f.dbgTV->columnAt(2)->displayText(f.mt.value(r, QStringLiteral("Tutar")));
        l << f.dbgTV->footerText(f.dbgTV->columnAt(2));
        detaylar << l;
        f.close();
    };
    const auto satirNo = [](const MemTable& t, const QString& baslik) {
        for (int r = 0; r < t.rowCount(); ++r)
            if (t.value(r, QStringLiteral("Baslik")).toString() == baslik)
                return r;
        // ADD_FAILURE records the failure but does not stop the test, so the caller goes on with
        // row -1.
        ADD_FAILURE() << baslik.toStdString();
        return -1;
    };
    {
        TFOzelIcmalHareket f;
        EXPECT_EQ(f.cb_DokumParaBirimi->currentText(), QStringLiteral("TL"));   // an old "YTL"
        f.show();
        // The form opens on yesterday to today, so the test has to type its own June dates before
        // running.
        EXPECT_EQ(f.Ed_Tarih2->text(), fmt::dateToStr(TDm::GetSqlDate()));
        EXPECT_EQ(f.Ed_Tarih1->text(), fmt::dateToStr(TDm::GetSqlDate().addDays(-1)));
        f.Ed_Tarih1->setText(QStringLiteral("01.06.2025"));
        f.Ed_Tarih2->setText(QStringLiteral("30.06.2025"));
        f.cb_DokumParaBirimi->setCurrentText(QStringLiteral("HEPSI"));
        f.BtnTazele->click();
        EXPECT_EQ(f.mt[1].rowCount(), 2);
        // the box changed after the run: the detail follows the run
        f.cb_DokumParaBirimi->setCurrentText(QStringLiteral("TL"));
        // The run was for "HEPSI", so the detail lists the EUR invoice at its TL value, 2.200,
        // although the box now says TL.
        f.dbgTVAlisCellDblClick(satirNo(f.mt[1], QStringLiteral("Alış EUR")));
        f.cb_DokumParaBirimi->setCurrentText(QStringLiteral("USD"));
        f.BtnTazele->click();
        // In USD the 1000 TL sale is 1000 / 40 = 25 and the other stays 100, which gives the
        // footer 125.
        f.dbgTVSatisCellDblClick(satirNo(f.mt[0], QStringLiteral("Satış")));
        f.dbgTVSatisCellDblClick(satirNo(f.mt[0], QStringLiteral("Perakende Satış")));
        f.dbgTVGelirCellDblClick(0);
        // No run follows this change, yet GBP is what the form saves: the box as it stands at
        // closing counts, not the currency of the last run.
        f.cb_DokumParaBirimi->setCurrentText(QStringLiteral("GBP"));
        f.close();
    }
    // Four double clicks give three details. The assertion stops the test here if the count is
    // off, because the checks below index into the list.
    ASSERT_EQ(detaylar.size(), 3);
    EXPECT_EQ(detaylar[0], (QStringList{"Unvan", "PB", "Tutar", "EGE ÖRME|EUR|2.200", "2.200"}));
    EXPECT_EQ(detaylar[1], (QStringList{"Unvan", "PB", "Tutar", "ASYA TEKSTİL|USD|25", "BORA GİYİM|USD|100", "125"}));
    EXPECT_EQ(detaylar[2].mid(0, 3), (QStringList{"", "", ""}));
    // The four entries are the three blank captions and the footer, so this detail has no rows.
    EXPECT_EQ(detaylar[2].size(), 4);
    EXPECT_EQ(IniFile(GirisBellegi::formsIni()).readString(QStringLiteral("O_icmal"), QStringLiteral("cb_DokumParaBirimi")),
              QStringLiteral("GBP"));
    TFOzelIcmalHareket sonraki;
    EXPECT_EQ(sonraki.cb_DokumParaBirimi->currentText(), QStringLiteral("GBP"));
}

// The first run must fill a grid, or the empty grids checked later would prove nothing.
TEST_F(OzelIcmalHareketTest, ABadDateOrAFailureLeavesTheGridsEmptyWithItsMessage)
{
    fatura({"SF", "M001", "TL", 1000});
    // Answers and records message boxes, so that a failure message does not block the test.
    DialogScript script;
    TFOzelIcmalHareket f;
    f.Ed_Tarih1->setText(QStringLiteral("01.06.2025"));
    f.Ed_Tarih2->setText(QStringLiteral("30.06.2025"));
    f.BtnTazele->click();
    EXPECT_EQ(f.mt[0].rowCount(), 1);
    f.Ed_Tarih2->setText(QStringLiteral("30.02.2025"));
    f.BtnTazele->click();
    EXPECT_EQ(f.mt[0].rowCount(), 0);
    ASSERT_EQ(script.shown().size(), 1);
    // a run that fails part-way shows nothing of what it had
    f.Ed_Tarih2->setText(QStringLiteral("30.06.2025"));
    // Replaces the database's conversion procedure with one that divides by zero, so a query that
    // converts through it raises an error on the server. The parameter list has to fit the way the
    // service calls it.
    exec("create or alter procedure getdokumkur (a integer, b varchar(5), c varchar(5), d date, k1 double precision, "
         "k2 double precision, k3 double precision, k4 double precision, k5 double precision, k6 double precision, "
         "k7 double precision, k8 double precision, k9 double precision, e varchar(20)) returns (kur double precision) "
         "as begin kur = 1 / 0; suspend; end");
    // The invoice is in TL, so choosing USD forces a conversion and with it the failing procedure.
    f.cb_DokumParaBirimi->setCurrentText(QStringLiteral("USD"));
    f.BtnTazele->click();
    for (const MemTable& t : f.mt)
        EXPECT_EQ(t.rowCount(), 0);
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_TRUE(script.shown().last().contains(QStringLiteral("İcmal Hareketleri Hazırlanamadı!")));
}

} // namespace
