// The inventory valuation: the four parts per model (carry-over, receipts, net despatches,
// balance) with the balancing difference, the unit cost from the receipts' days or
// 1 January, the user's warehouses, the conditions of the filters and the workbook.
#include "platform/MemTable.h"
#include "platform/SheetReader.h"
#include "platform/report/Report.h"
#include "reports/FinansRaporTaban.h"
#include "reports/stock/Envanter.h"
#include "reports/stock/EnvanterService.h"
#include "reports/stock/tests/StokMizanOrtami.h"
#include "shell/Onizleme.h"
#include "shell/RaporAyarlari.h"
#include "shell/RaporKitabi.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <QTemporaryDir>

using namespace talvo;

namespace {

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// Adds the valuation's own data to the stock trial balance fixture: model costs, exchange rates
// and documents. The tests rely on the base's stock cards, where S1 and S2 belong to model M1 and
// S3 to M2; further stocks are added with kart.
class EnvanterTest : public talvo::testing::StokMizanOrtami {
protected:
    // The three amounts are the model's unit cost in parts, TL in column 0, USD in 1 and EUR in 2.
    // The report adds them up in TL, so a model with only a TL part needs no rate.
    void model(const char* kod, double tl, double usd, double eur)
    {
        ekle("sss_kr_modelkart", {{"modelkod", kod}, {"unvan", QStringLiteral("Model %1").arg(QLatin1String(kod))},
                                  {"mal_toptutar_0", tl}, {"mal_toptutar_1", usd}, {"mal_toptutar_2", eur}});
    }
    void kur(const QDate& gun, const char* pb, double satis)
    {
        ekle("kurlar", {{"tarih", gun}, {"parabirimi", pb}, {"satiskur", satis}});
    }
    // Writes a document with a single line. Receipts in these tests leave fiyat at 0, so an
    // expected GirenBf comes from the model card and the rates, not from the receipt.
    void belgeYaz(const char* bas, const char* det, qint64 no, const char* depo, const QDate& gun, const char* stok,
                  double miktar, double fiyat = 0)
    {
        talvo::testing::Satir baslik{{QStringLiteral("depokod"), depo}, {QStringLiteral("tarih"), gun},
                                     {QStringLiteral("silindi"), 0}};
        talvo::testing::Satir satir{{QStringLiteral("stokkod"), QLatin1String(stok)}, {QStringLiteral("miktar"), miktar}};
        // A consumption gets no account, price or currency; the other kinds share the account
        // M0001 and are priced in TL.
        if (QLatin1String(bas) != QLatin1String("sss_hr_bassarf")) {
            baslik.insert(QStringLiteral("carino"), QStringLiteral("M0001"));
            satir.insert(QStringLiteral("birimfiyat"), fiyat);
            satir.insert(QStringLiteral("parabirimi"), QStringLiteral("TL"));
        }
        belge(QLatin1String(bas), QLatin1String(det), no, baslik, {satir});
    }
    // Runs the report; the row of a model as a map, empty when it has none.
    QVariantMap satir(const EnvanterSecimi& s, const char* modelKod, const QDate& bugun = QDate(2026, 6, 1))
    {
        // Each call runs the whole report again over all models, without a progress callback. mt
        // then holds the rows of the latest run only, which is why later checks may look at mt
        // directly.
        EnvanterService(dm).topla(s, mt, eksik, {}, bugun);
        for (int r = 0; r < mt.rowCount(); ++r)
            if (mt.value(r, QStringLiteral("ModelKod")).toString() == QLatin1String(modelKod)) {
                QVariantMap m;
                for (const QString& ad : mt.fieldNames())
                    m.insert(ad, mt.value(r, ad));
                return m;
            }
        // Reading a field from this empty map gives 0, just like a real zero. Tests that expect
        // zeros or nulls therefore assert first that the row exists.
        return {};
    }
    MemTable mt;
    KurEksigi eksik;
    void SetUp() override
    {
        StokMizanOrtami::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so it has to be asked for
        // here before going on.
        if (HasFatalFailure())
            return;
        // The fields are defined once per test; the runs that follow only replace the rows.
        EnvanterService::alanlar(mt);
    }
};

} // namespace

TEST_F(EnvanterTest, TheFourPartsGiveCarryOverReceiptsNetDespatchesBalanceAndDifference)
{
    model("M1", 0, 0, 0);
    model("M2", 0, 0, 0);
    // Lies before the period, so the dated run shows these 8 as Devir. Without dates there is no
    // earlier time, and they join the receipts: 8 + 30 = 38.
    belgeYaz("sss_hr_basmalgiris", "sss_hr_detmalgiris", 1, "W1", QDate(2026, 2, 15), "S1", 8);
    belgeYaz("sss_hr_basmalgiris", "sss_hr_detmalgiris", 2, "W1", QDate(2026, 3, 5), "S1", 30);
    // S2 and the returned S1 are both M1, so they meet in one row: 12 - 2 = 10 pieces and 12 * 10
    // - 2 * 10 = 100 in money, which gives the unit price 10.
    belgeYaz("sss_hr_bassevk", "sss_hr_detsevk", 3, "W1", QDate(2026, 3, 8), "S2", 12, 10);
    belgeYaz("sss_hr_bassevkiade", "sss_hr_detsevkiade", 4, "W1", QDate(2026, 3, 9), "S1", 2, 10);
    // A consumption lowers the balance but is not a despatch, so it can only surface in the
    // difference.
    belgeYaz("sss_hr_bassarf", "sss_hr_detsarf", 5, "W1", QDate(2026, 3, 10), "S1", 3);
    // a transfer only: out of W1, into W2
    belge(QStringLiteral("sss_hr_basnakil"), QStringLiteral("sss_hr_detnakil"), 6,
          {{QStringLiteral("geldigidepokod"), "W1"}, {QStringLiteral("gittigidepokod"), "W2"}, {QStringLiteral("tarih"), QDate(2026, 3, 6)},
           {QStringLiteral("silindi"), 0}},
          {{{QStringLiteral("stokkod"), "S3"}, {QStringLiteral("miktar"), 5.0}}});

    EnvanterSecimi s;
    s.tarih = true;
    s.tarih1 = u8("01.03.2026");
    s.tarih2 = u8("31.03.2026");
    QVariantMap m = satir(s, "M1");
    ASSERT_FALSE(m.isEmpty());
    EXPECT_EQ(m.value("Devir").toDouble(), 8);
    EXPECT_EQ(m.value("GirenMiktar").toDouble(), 30);
    EXPECT_EQ(m.value("CikanMiktar").toDouble(), 10);
    EXPECT_EQ(m.value("CikanTutar").toDouble(), 100);
    EXPECT_EQ(m.value("CikanBf").toDouble(), 10);
    // 8 + 30 - 12 + 2 - 3 = 25. DigerGiris is what the other columns leave unexplained: 8 + 30 -
    // 10 - 25 = 3, here exactly the consumption.
    EXPECT_EQ(m.value("KalanMiktar").toDouble(), 25);
    EXPECT_EQ(m.value("DigerGiris").toDouble(), 3);
    EXPECT_EQ(m.value("Unvan").toString(), u8("Model M1"));
    const QVariantMap nakil = satir(s, "M2");
    ASSERT_FALSE(nakil.isEmpty()) << "a model with transfers only still gets a row";
    EXPECT_EQ(nakil.value("GirenMiktar").toDouble(), 0);
    EXPECT_EQ(nakil.value("CikanMiktar").toDouble(), 0);
    // The 5 pieces leave W1 and enter W2, and with both warehouses counted they cancel out.
    EXPECT_EQ(nakil.value("KalanMiktar").toDouble(), 0);

    // Only the flag changes; the two date texts stay filled in and must have no effect.
    s.tarih = false;
    m = satir(s, "M1");
    EXPECT_EQ(m.value("Devir").toDouble(), 0);
    EXPECT_EQ(m.value("GirenMiktar").toDouble(), 38);
    EXPECT_EQ(m.value("DigerGiris").toDouble(), 38 - 10 - 25);
    // Rows are replaced and not appended: three runs on the same table still leave one row each
    // for M1 and M2.
    EXPECT_EQ(mt.rowCount(), 2);
}

TEST_F(EnvanterTest, UnitCostAveragesTheReceiptDaysRatesAndFallsBackToTheFirstOfJanuary)
{
    model("M1", 20, 2, 1);
    kart("S4", "M2", "TRIKO", "Adet", "MAVI");
    model("M2", 50, 0, 0);
    kart("S5", "M3", "TRIKO", "Adet", "MAVI");
    model("M3", 10, 1, 0);
    kart("S6", "M4", "TRIKO", "Adet", "MAVI");
    model("M4", 0, 0, 3);
    // With M1's parts 20 TL, 2 USD and 1 EUR, this day's cost is 20 + 2 * 30 + 33 = 113; the next
    // day's is 20 + 2 * 32 + 35 = 119.
    kur(QDate(2026, 3, 2), "USD", 30);
    kur(QDate(2026, 3, 2), "EUR", 33);
    kur(QDate(2026, 3, 3), "USD", 32);
    kur(QDate(2026, 3, 3), "EUR", 35);
    kur(QDate(2026, 1, 1), "EUR", 28);   // M4's fallback
    belgeYaz("sss_hr_basmalgiris", "sss_hr_detmalgiris", 1, "W1", QDate(2026, 3, 2), "S1", 4);
    belgeYaz("sss_hr_basmalgiris", "sss_hr_detmalgiris", 2, "W1", QDate(2026, 3, 3), "S2", 6);
    // 20 March has no rates. Those of 3 March are not carried forward, so M3 and M4 must turn to 1
    // January, while M2 has only a TL part and is unaffected.
    belgeYaz("sss_hr_basmalgiris", "sss_hr_detmalgiris", 3, "W1", QDate(2026, 3, 20), "S4", 2);
    belgeYaz("sss_hr_basmalgiris", "sss_hr_detmalgiris", 4, "W1", QDate(2026, 3, 20), "S5", 5);
    belgeYaz("sss_hr_basmalgiris", "sss_hr_detmalgiris", 5, "W1", QDate(2026, 3, 20), "S6", 1);

    const QVariantMap m1 = satir({}, "M1");
    // The receipt days weigh the same whatever their quantities; weighting by the 4 and 6 pieces
    // would give 116.6 instead.
    EXPECT_NEAR(m1.value("GirenBf").toDouble(), 116, 1e-9);   // (113 + 119) / 2
    EXPECT_NEAR(m1.value("GirenTutar").toDouble(), 10 * 116, 1e-9);
    EXPECT_NEAR(satir({}, "M2").value("GirenBf").toDouble(), 50, 1e-9) << "TL needs no rate";
    // 3 EUR * 28 = 84.
    EXPECT_NEAR(satir({}, "M4").value("GirenBf").toDouble(), 84, 1e-9) << "no rate on its day: 1 January";
    // The earlier runs reported their missing rates to the same object, so it is emptied to count
    // a single run.
    eksik.sifirla();
    const QVariantMap m3 = satir({}, "M3");
    ASSERT_FALSE(m3.isEmpty());
    // An unknown cost stays null and is not shown as 0, which would read as goods that cost
    // nothing. The TL part of 10 is not shown alone either.
    EXPECT_TRUE(m3.value("GirenBf").isNull());
    EXPECT_TRUE(m3.value("GirenTutar").isNull());
    EXPECT_EQ(m3.value("GirenMiktar").toDouble(), 5) << "the rest is printed";
    // M3's receipt and its fallback lack the USD rate, M4's receipt the EUR rate
    EXPECT_EQ(eksik.sayi(), 3);
}

TEST_F(EnvanterTest, OnlyThePermittedWarehousesCountAlsoForATypedCode)
{
    model("M1", 0, 0, 0);
    model("M2", 0, 0, 0);
    // With DepoRoot at 0 the user is held to the warehouses listed in SLDepoKartYetki.
    dm.DepoRoot = 0;
    dm.glbKullaniciAdi = u8("depocu");
    dm.SLDepoKartYetki = {u8("W1"), u8("W2")};
    belgeYaz("sss_hr_basmalgiris", "sss_hr_detmalgiris", 1, "W1", QDate(2026, 3, 2), "S1", 4);
    belgeYaz("sss_hr_basmalgiris", "sss_hr_detmalgiris", 2, "W2", QDate(2026, 3, 2), "S2", 6);
    belgeYaz("sss_hr_basmalgiris", "sss_hr_detmalgiris", 3, "W3", QDate(2026, 3, 2), "S1", 100);
    belgeYaz("sss_hr_basmalgiris", "sss_hr_detmalgiris", 4, "W3", QDate(2026, 3, 2), "S3", 7);

    // 4 from W1 and 6 from W2; the 100 pieces of the same model in W3 are left out of both the
    // receipts and the balance.
    EXPECT_EQ(satir({}, "M1").value("GirenMiktar").toDouble(), 10);
    EXPECT_EQ(satir({}, "M1").value("KalanMiktar").toDouble(), 10);
    // M2 has stock only in W3, so it gets no row at all instead of a row of zeros.
    EXPECT_TRUE(satir({}, "M2").isEmpty());
    EnvanterSecimi w3;
    // Typing a code narrows the permitted warehouses and cannot widen them, so asking for W3 gives
    // an empty result.
    w3.depoKod = u8("W3");
    EnvanterService(dm).topla(w3, mt, eksik, {}, QDate(2026, 6, 1));
    EXPECT_EQ(mt.rowCount(), 0);
}

TEST_F(EnvanterTest, FiltersBuildTheirConditionsWithQuotedValues)
{
    // The warehouse permission closes both conditions, also when no filter is set. For the
    // fixture's user, who is not restricted, it is this neutral term.
    const QString haklar = u8(" and  (1=1) ");
    struct Durum {
        const char* ad;
        std::function<void(EnvanterSecimi&)> ayarla;
        const char* filter;
        const char* girFilter;
    };
    // Each case starts from a fresh selection. The texts are compared exactly, so double spaces
    // and the letter case of se and Se count too.
    const Durum durumlar[] = {
        {"nothing", [](EnvanterSecimi&) {}, "", ""},
        {"dates go to Filter only",
         [](EnvanterSecimi& s) {
             s.tarih = true;
             s.tarih1 = u8("01.03.2026");
             s.tarih2 = u8("31.03.2026");
         },
         " And (se.tarih between '01.03.2026' and '31.03.2026')", ""},
        {"a quote, a list, a range",
         [](EnvanterSecimi& s) {
             // A comma separates values and each one is quoted by itself, with an inner quote
             // doubled; the word "arasında" between two codes turns the condition into a range.
             s.modelKod = u8("M'1,M2");
             s.depoKod = u8("W1 arasında W2");
         },
         " And  (se.ModelKod in ('M''1','M2')) And  (se.DepoKod between 'W1' and 'W2')",
         " And  (se.ModelKod in ('M''1','M2')) And  (se.DepoKod between 'W1' and 'W2')"},
        {"an empty editor is one empty value", [](EnvanterSecimi& s) { s.stokKod = QString(); },
         " And  (se.StokKod in (''))", " And  (se.StokKod in (''))"},
        {"the account to Filter only", [](EnvanterSecimi& s) { s.cariNo = u8("M0001"); },
         " and  (se.CariNo in ('M0001'))", ""},
        {"kinds", [](EnvanterSecimi& s) { s.cins = QStringList{u8("TRIKO"), u8("DEN'M")}; },
         " and ( Se.CinsKod = 'TRIKO' or Se.CinsKod = 'DEN''M')", " and ( Se.CinsKod = 'TRIKO' or Se.CinsKod = 'DEN''M')"},
        {"no kind ticked", [](EnvanterSecimi& s) { s.cins = QStringList{}; }, "", ""},
        {"special codes; Seçiniz adds nothing",
         [](EnvanterSecimi& s) {
             // The index starts at 0, so ok[1] is the column OK2. ok[2] carries only the box's
             // prompt text and no values, and must not produce a condition on OK3.
             s.ok[1] = StokMizanListesi{{u8("A"), u8("B")}, u8("A;B")};
             s.ok[2] = StokMizanListesi{{}, u8("Seçiniz")};
         },
         " and sk.OK2 in ('A','B' ) ", " and sk.OK2 in ('A','B' ) "},
    };
    for (const Durum& d : durumlar) {
        EnvanterSecimi s;
        d.ayarla(s);
        const EnvanterFiltresi f = EnvanterService(dm).filtre(s);
        EXPECT_EQ(f.Filter, u8(d.filter) + haklar) << d.ad;
        EXPECT_EQ(f.GirFilter, u8(d.girFilter) + haklar) << d.ad;
    }
    // An unfilled date mask, a day that does not exist and a date with trailing text are each
    // refused with GirdiHatasi before any statement is built from them.
    for (const char* tarih : {"  .  .    ", "31.02.2026", "1.3.2026x"}) {
        EnvanterSecimi s;
        s.tarih = true;
        s.tarih1 = u8(tarih);
        s.tarih2 = u8("31.03.2026");
        EXPECT_THROW(EnvanterService(dm).filtre(s), GirdiHatasi) << tarih;
    }
}

TEST_F(EnvanterTest, TheWorkbookHasTheTitleTheHeadersAndOneRowPerModel)
{
    model("M1", 50, 0, 0);
    model("M2", 0, 0, 0);
    belgeYaz("sss_hr_basmalgiris", "sss_hr_detmalgiris", 1, "W1", QDate(2026, 3, 2), "S1", 4);
    belgeYaz("sss_hr_basmalgiris", "sss_hr_detmalgiris", 2, "W1", QDate(2026, 3, 2), "S3", 2);
    EnvanterService(dm).topla({}, mt, eksik, {}, QDate(2026, 6, 1));
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    // The caller asks for .xls, but an .xlsx is written, so the returned path is the one to open.
    const QString yol = raporKitabiYaz(envanterKitabi(mt), klasor.filePath(QStringLiteral("Envanter.xls")));
    EXPECT_TRUE(yol.endsWith(QStringLiteral("Envanter.xlsx")));
    const auto k = SheetReader::open(yol);
    // Rows and columns count from 0: the title is in row 0, the headers are in row 2 and the data
    // starts in row 3.
    EXPECT_EQ(k->cell(0, 3), u8("ENVANTER"));
    const QStringList basliklar{u8("ModelKod"), u8("Unvan"), u8("Devir"), u8("GirenMiktar"), u8("GirenBf"), u8("GirenTutar"),
                                u8("CikanMiktar"), u8("CikanBf"), u8("CikanTutar"), u8("DigerGiris"), u8("KalanMiktar")};
    for (int c = 0; c < basliklar.size(); ++c)
        EXPECT_EQ(k->cell(2, c), basliklar[c]);
    EXPECT_EQ(k->cell(3, 0), u8("M1"));
    EXPECT_EQ(k->cell(3, 1), u8("Model M1"));
    EXPECT_EQ(k->number(3, 3), 4);
    // 4 pieces * 50 TL = 200.
    EXPECT_EQ(k->number(3, 5), 200);
    EXPECT_EQ(k->cell(4, 0), u8("M2"));
    // Nothing follows the last model; the workbook has no total row, unlike the preview with its
    // "Genel Toplam".
    EXPECT_EQ(k->cell(5, 0), QString());

    // an empty result: the title and the headers
    mt.clear();
    const auto bos = SheetReader::open(raporKitabiYaz(envanterKitabi(mt), klasor.filePath(QStringLiteral("Bos.xlsx"))));
    EXPECT_EQ(bos->cell(0, 3), u8("ENVANTER"));
    EXPECT_EQ(bos->cell(2, 10), u8("KalanMiktar"));
    EXPECT_EQ(bos->cell(3, 0), QString());
}

TEST_F(EnvanterTest, TheScreenPreviewsWritesTheWorkbookKeepsItsFiltersAndACancelledRunShowsNothing)
{
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    // Both folders point into the temporary directory, so the workbook lands there and is removed
    // with it.
    dm.ExeYolu = klasor.path() + u'/';
    dm.VeriYolu = klasor.path() + u'/';
    QFile::remove(raporIniPath());
    model("M1", 50, 0, 0);
    kart("S5", "M3", "TRIKO", "Adet", "MAVI");
    model("M3", 10, 1, 0);   // no USD rate anywhere: its cost stays empty
    belgeYaz("sss_hr_basmalgiris", "sss_hr_detmalgiris", 1, "W1", QDate(2026, 3, 2), "S1", 4);
    belgeYaz("sss_hr_basmalgiris", "sss_hr_detmalgiris", 2, "W1", QDate(2026, 3, 2), "S5", 3);
    // The preview's two handlers are shared by the whole program, so the old ones are kept to be
    // put back; the replacements below refer to local variables of this test.
    const auto eskiGosterici = TFOnizleme::gosterici();
    const auto eskiAcici = TFOnizleme::dosyaAcici();
    QString sayfa;
    QStringList acilan;
    // Instead of showing a window, the replacement collects the text of every page for the checks.
    TFOnizleme::gosterici() = [&](TFOnizleme& o) {
        for (int i = 0; i < o.frxReport1.pageCount(); ++i)
            sayfa += o.frxReport1.pageText(i);
    };
    TFOnizleme::dosyaAcici() = [&](const QString& yol) { acilan << yol; };
    {
        TFEnvanter f;
        f.show();
        f.chbModelKod->setChecked(true);
        f.EdtModelKod->setText(u8("M1,M3"));
        f.BtnYazdir->click();
        EXPECT_TRUE(sayfa.contains(u8("ENVANTER")));
        EXPECT_TRUE(sayfa.contains(u8("Genel Toplam")));
        EXPECT_TRUE(sayfa.contains(u8("Model M1")));
        EXPECT_TRUE(sayfa.contains(u8("Model M3"))) << "the rest is printed";
        // M3 misses the USD rate twice, once on its receipt day and once at the 1 January
        // fallback; M1 has only a TL cost and adds nothing.
        EXPECT_EQ(f.kurEksigi.sayi(), 2);
        EXPECT_FALSE(f.lbKurEksik->text().isEmpty());
        f.BtnExcel->click();
        ASSERT_EQ(acilan.size(), 1);
        EXPECT_EQ(acilan.first(), dm.VeriYolu + u8("Envanter.xlsx"));
        EXPECT_EQ(SheetReader::open(acilan.first())->cell(0, 3), u8("ENVANTER"));
        // Closing saves the filters, so it has to happen before the second form is shown and reads
        // them.
        f.close();
    }
    {
        TFEnvanter f;
        f.show();
        EXPECT_TRUE(f.chbModelKod->isChecked());
        EXPECT_EQ(f.EdtModelKod->text(), u8("M1,M3"));
        // Restoring the tick also enables its editor, while the stock code's editor stays disabled
        // because its box was never ticked.
        EXPECT_TRUE(f.EdtModelKod->isEnabled());
        EXPECT_FALSE(f.EdtStokKod->isEnabled());
        f.close();
    }
    TFOnizleme::gosterici() = eskiGosterici;
    TFOnizleme::dosyaAcici() = eskiAcici;
    QFile::remove(raporIniPath());

    // a cancelled run leaves nothing to show
    EXPECT_FALSE(EnvanterService(dm).topla({}, mt, eksik, [](int) { return false; }, QDate(2026, 6, 1)));
    // The receipts of M1 and M3 are still stored, so a run that was not cancelled would have left
    // two rows here.
    EXPECT_EQ(mt.rowCount(), 0);
}
