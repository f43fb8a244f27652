// The two stock statements: the lines of a selection with a running quantity, the filters
// as conditions, the priced lines converted into the print currency with the rates of the
// preference, the prepared reports and the filter memory of both screens.
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/Settings.h"
#include "platform/RadioGroup.h"
#include "reports/stock/StokEkstre.h"
#include "reports/stock/StokEkstreFiyatli.h"
#include "reports/stock/StokEkstreService.h"
#include "reports/stock/StokRaporEkranlari.h"
#include "reports/stock/tests/StokMizanOrtami.h"
#include "platform/testing/TestDb.h"
#include "schema/SchemaUpdater.h"
#include "shell/BaseForm.h"
#include "shell/MenuEntries.h"
#include "shell/MenuService.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTimer>

using namespace talvo;

namespace {

// Turkish texts are compared with what the screens show, so they have to be decoded as UTF-8.
QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// Three days in a row, so the day of a document decides its place in a statement.
const QDate kGun1(2026, 3, 2), kGun2(2026, 3, 3), kGun3(2026, 3, 4);

// Fixture for both statements. Documents are written with helpers such as giris, sevk, sarf, nakil
// and alis; the tests then call StokEkstreService directly or click through a screen, whose
// preview is caught by a hook and kept in onizleme, dosya and sayfa. The hook and the filter file
// are shared beyond one test, so SetUp and TearDown both take care of them.
class StokEkstreTest : public talvo::testing::StokMizanOrtami {
protected:
    void SetUp() override
    {
        StokMizanOrtami::SetUp();
        // Goes no further after a fatal failure in the base set-up.
        if (HasFatalFailure())
            return;
        dm.SLParaBirimleri = {QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")};
        // Type 0 converts with the rates of the line's own document and falls back on the day's
        // selling rate.
        dm.MetaHareketRaporKurTipi = 0;
        // With 0 the movement setting above decides the conversion; with 1 the card setting would
        // be used instead.
        dm.FLGOZELICMAL = 0;
        ASSERT_TRUE(klasor.isValid());
        // The report folder starts empty, so printing uses the forms' built-in layout until a test
        // calls sablonlar.
        QDir(klasor.path()).mkpath(QStringLiteral("Rapor"));
        // Both paths end in a slash because they are set up as prefixes for file names.
        dm.ExeYolu = klasor.path() + u'/';
        dm.VeriYolu = klasor.path() + u'/';
        // Filters remembered by an earlier test would otherwise fill the screens at show. TearDown
        // removes the file again for the tests that follow.
        QFile::remove(raporIniPath());
        // The hook is one for the whole program, so the one in place is kept and put back in
        // TearDown.
        eskiGosterici = TFOnizleme::gosterici();
        // Instead of opening a window, the preview is counted and the text of its pages collected.
        // Nothing blocks, and a test can look for the words that were printed.
        TFOnizleme::gosterici() = [this](TFOnizleme& o) {
            ++onizleme;
            dosya = o.frxReport1.fileName();
            // Starts again for each preview, so sayfa holds the pages of the last one alone.
            sayfa.clear();
            for (int i = 0; i < o.frxReport1.pageCount(); ++i)
                sayfa += o.frxReport1.pageText(i);
        };
    }
    void TearDown() override
    {
        // The installed hook refers to this fixture through its captured this, so it has to go
        // before the fixture does.
        TFOnizleme::gosterici() = eskiGosterici;
        QFile::remove(raporIniPath());
        StokMizanOrtami::TearDown();
    }
    // Copies the templates from the source tree. QFile::copy does not overwrite, so a second call
    // in one test would fail its assertion.
    void sablonlar()
    {
        for (const char* s : {"StokEkstre", "StokEkstreModelKod", "StokEkstreStokKod", "StokEkstreFiyatli"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(TALVO_REPORTS_STOCK_DIR "/Rapor/%1.trp").arg(QLatin1String(s)),
                                    klasor.filePath(QStringLiteral("Rapor/%1.trp").arg(QLatin1String(s)))));
    }
    // Writes a consumption document, listed with the kind SR and a negative quantity. The batch
    // defaults to an empty text.
    void sarf(qint64 no, const char* depo, const QDate& tarih, const char* stok, double miktar, const char* parti = "")
    {
        belge(QStringLiteral("sss_hr_bassarf"), QStringLiteral("sss_hr_detsarf"), no,
              {{QStringLiteral("depokod"), depo}, {QStringLiteral("tarih"), tarih}, {QStringLiteral("silindi"), 0}},
              {{{QStringLiteral("stokkod"), stok}, {QStringLiteral("miktar"), miktar}, {QStringLiteral("partino"), parti}}});
    }
    // One transfer becomes two statement lines: NC with a minus for the depot that gives and NG
    // with a plus for the one that receives.
    void nakil(qint64 no, const char* cikan, const char* giren, const QDate& tarih, const char* stok, double miktar)
    {
        belge(QStringLiteral("sss_hr_basnakil"), QStringLiteral("sss_hr_detnakil"), no,
              {{QStringLiteral("geldigidepokod"), cikan}, {QStringLiteral("gittigidepokod"), giren},
               {QStringLiteral("tarih"), tarih}, {QStringLiteral("silindi"), 0}},
              {{{QStringLiteral("stokkod"), stok}, {QStringLiteral("miktar"), miktar}}});
    }
    // A goods receipt line with every price column: kur1 USD, kur2 EUR, kur3 GBP.
    void alis(qint64 no, const QDate& tarih, const char* stok, double miktar, double fiyat, const char* pb,
              double fiyat2 = 0, std::array<double, 3> kur = {}, const char* barkod = "B1", const char* depo = "W1")
    {
        // fiyat2 goes into the bcode column as the second price part; the priced statement adds it
        // to birimfiyat unless "Drm" narrows it to the first part. Document rates of 0 count as
        // not given.
        belge(QStringLiteral("sss_hr_basmalgiris"), QStringLiteral("sss_hr_detmalgiris"), no,
              {{QStringLiteral("depokod"), depo}, {QStringLiteral("tarih"), tarih}, {QStringLiteral("carino"), "S0009"},
               {QStringLiteral("kur1"), kur[0]}, {QStringLiteral("kur2"), kur[1]}, {QStringLiteral("kur3"), kur[2]},
               {QStringLiteral("silindi"), 0}},
              {{{QStringLiteral("stokkod"), stok}, {QStringLiteral("miktar"), miktar}, {QStringLiteral("birimfiyat"), fiyat},
                {QStringLiteral("bcode"), fiyat2}, {QStringLiteral("parabirimi"), pb}, {QStringLiteral("barkodno"), barkod}}});
    }
    // Stores a day's selling rate, used when the document has none or when the preference asks for
    // daily rates.
    void kur(const QDate& gun, const char* pb, double satis)
    {
        ekle("kurlar", {{"tarih", gun}, {"parabirimi", pb}, {"satiskur", satis}});
    }
    // "<TabloAdi> <StokKod> <KumMiktar>" per line of the plain statement.
    QStringList satirlar(const StokEkstreSecimi& s, EkstreGrubu g = EkstreGrubu::Grupsuz)
    {
        MemTable mt;
        // A non-fatal check, because the fatal ones need a function that returns void.
        EXPECT_TRUE(StokEkstreService(dm).hazirla(s, g, mt));
        QStringList l;
        for (int i = 0; i < mt.rowCount(); ++i)
            l << QStringLiteral("%1 %2 %3")
                     .arg(mt.value(i, "TabloAdi").toString(), mt.value(i, "StokKod").toString())
                     .arg(mt.value(i, "KumMiktar").toDouble());
        return l;
    }
    // Shows null as "-", so that an amount not worked out can be told from a real 0.00.
    static QString sayi(const MemTable& mt, int i, const char* alan)
    {
        const QVariant v = mt.value(i, QLatin1String(alan));
        return v.isNull() ? QStringLiteral("-") : QString::number(v.toDouble(), 'f', 2);
    }

    QTemporaryDir klasor;
    TFOnizleme::Gosterici eskiGosterici;
    // Number of previews so far; an unchanged count proves that a run stopped before printing.
    int onizleme = 0;
    QString dosya, sayfa;
};

} // namespace

TEST_F(StokEkstreTest, RunningQuantityInOrderAndAcrossModels)
{
    giris(1, "W1", kGun1, {{"S3", 7}});
    giris(2, "W1", kGun2, {{"S1", 5}, {"S2", 0}});   // the 0 line is never listed
    sevk(3, "W1", kGun3, "M0001", {{"S3", 2}});
    // The quantity runs across all stocks in day order: 7, then 7 + 5 = 12, then 12 - 2 = 10.
    EXPECT_EQ(satirlar({}), (QStringList{"MG S3 7", "MG S1 12", "SV S3 10"}));
    // by model: M1 first, the running quantity goes on into M2
    EXPECT_EQ(satirlar({}, EkstreGrubu::ModelKod), (QStringList{"MG S1 5", "MG S3 12", "SV S3 10"}));
    EXPECT_EQ(satirlar({}, EkstreGrubu::StokKod), (QStringList{"MG S1 5", "MG S3 12", "SV S3 10"}));

    MemTable mt;
    ASSERT_TRUE(StokEkstreService(dm).hazirla({}, EkstreGrubu::Grupsuz, mt));
    EXPECT_EQ(mt.value(0, "RecNo").toInt(), 1);
    EXPECT_EQ(mt.value(0, "ModelUnvan").toString(), QString());   // no model card
    EXPECT_EQ(mt.value(0, "StokUnvan").toString(), u8("S3"));
    EXPECT_EQ(mt.value(0, "DepoUnvan").toString(), u8("Depo W1"));
    EXPECT_EQ(mt.value(2, "CariUnvan").toString(), u8("Cari 0001"));
    // Despatches carry a minus here, which is what the running quantity adds up.
    EXPECT_EQ(mt.value(2, "SonucMiktar").toDouble(), -2);

    // a cancelled run leaves nothing
    EXPECT_FALSE(StokEkstreService(dm).hazirla({}, EkstreGrubu::Grupsuz, mt, [](int, int) { return false; }));
    EXPECT_EQ(mt.rowCount(), 0);
}

TEST_F(StokEkstreTest, FiltersBecomeConditions)
{
    for (const char* m : {"M1", "M2", "M3", "M4", "M5"})
        kart(QStringLiteral("K%1").arg(QLatin1String(m + 1)).toLatin1().constData(), m, "TRIKO", "Adet", "SIYAH");
    giris(1, "W1", kGun1, {{"K1", 1}, {"K2", 1}, {"K3", 1}, {"K4", 1}, {"K5", 1}});
    // Differs from the P1 used below by the quote alone, so a filter that mishandles quotes would
    // show.
    sarf(2, "W1", kGun2, "K2", 1, "P'1");
    nakil(3, "W1", "W3", kGun2, "K3", 1);
    sevk(4, "W2", kGun3, "M0001", {{"K4", 1}});
    // Taken out of W3, a depot the restricted user further down may not see.
    sarf(5, "W3", kGun3, "K5", 1, "P1");
    sarf(6, "W1", kGun3, "K1", 1, "");
    // Builds a ticked list from its codes, with the same codes joined by commas as its display
    // text.
    const auto liste = [](QStringList kodlar) { return StokMizanListesi{kodlar, kodlar.join(u',')}; };
    struct Durum {
        const char* ad;
        std::function<void(StokEkstreSecimi&)> secim;
        QStringList beklenen;
    };
    // The running quantity starts from 0 within the selection and takes no opening balance, which
    // is why the first case counts from -1 down to -4. The model range goes 1, 2, 3 for its
    // receipts, then 2, 1, 2, 1 as the later lines take out and put in. A list with nothing ticked
    // filters nothing, whereas a batch set to an empty text does filter.
    const QList<Durum> durumlar{
        {"kinds SR and NC", [&](StokEkstreSecimi& s) { s.hareketTipi = liste({"SR", "NC"}); },
         {"SR K2 -1", "NC K3 -2", "SR K5 -3", "SR K1 -4"}},
        {"a model range", [](StokEkstreSecimi& s) { s.modelKod = "M2 arasında M4"; },
         {"MG K2 1", "MG K3 2", "MG K4 3", "SR K2 2", "NC K3 1", "NG K3 2", "SV K4 1"}},
        {"a batch with a quote", [](StokEkstreSecimi& s) { s.partiNo = "P'1"; }, {"SR K2 -1"}},
        {"an empty batch matches empty ones only", [&](StokEkstreSecimi& s) { s.partiNo = ""; s.hareketTipi = liste({"SR"}); },
         {"SR K1 -1"}},
        {"dates", [](StokEkstreSecimi& s) { s.tarih = true; s.tarih1 = "03.03.2026"; s.tarih2 = "03.03.2026"; },
         {"SR K2 -1", "NC K3 -2", "NG K3 -1"}},
        {"a special code with nothing ticked", [&](StokEkstreSecimi& s) { s.ok[0] = liste({}); s.stokKod = "K1"; },
         {"MG K1 1", "SR K1 0"}},
        {"a special code ticked", [&](StokEkstreSecimi& s) { s.ok[0] = liste({"YOK"}); }, {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Every case starts from an unset selection, so no filter of the case before remains.
        StokEkstreSecimi s;
        d.secim(s);
        EXPECT_EQ(satirlar(s), d.beklenen);
    }
    // a user with W1 and W2: nothing of W3, whatever the warehouse filter says
    dm.DepoRoot = 0;
    dm.glbKullaniciAdi = QStringLiteral("depocu");
    dm.SLDepoKartYetki = {QStringLiteral("W1"), QStringLiteral("W2")};
    // The receipt of K5 in W1 is shown as the fifth entry; its consumption in W3 is not.
    EXPECT_EQ(satirlar({}).filter(QStringLiteral("K5")), (QStringList{"MG K5 5"}));
    // Five receipts, two consumptions, the outgoing half of the transfer and the despatch from W2
    // make 9. The transfer's entry into W3 and K5's consumption there are held back.
    EXPECT_EQ(satirlar({}).size(), 9);
    StokEkstreSecimi gizli;
    // Asking for W3 outright does not widen the rights: both conditions apply, and together they
    // match nothing.
    gizli.depoKod = "W3";
    EXPECT_EQ(satirlar(gizli), QStringList());
}

TEST_F(StokEkstreTest, PricedLinesInTheHomeCurrency)
{
    alis(1, kGun1, "S1", 12, 2.5, "TL");
    sevk(2, "W1", kGun2, "M0001", {{"S1", 5, 2.5}});
    giris(3, "W1", kGun2, {{"S2", 0, 9}});   // both quantities 0: skipped
    StokEkstreSecimi s;
    MemTable mt;
    // The selection leaves the print currency at its default, so TL lines come through with a rate
    // of 1.
    const FiyatliEkstreSonucu r = StokEkstreService(dm).fiyatliHazirla(s, mt);
    ASSERT_EQ(mt.rowCount(), 2);
    QStringList l;
    for (int i = 0; i < 2; ++i)
        l << QStringList{sayi(mt, i, "Kur"), sayi(mt, i, "BirimFiyat"), sayi(mt, i, "GirenTutar"), sayi(mt, i, "CikanTutar"),
                         sayi(mt, i, "SonucTutar"), sayi(mt, i, "KumMiktar"), sayi(mt, i, "KumTutar")}
                 .join(u' ');
    // 12 × 2.50 = 30.00 in, then 5 × 2.50 = 12.50 out leaves 7 pieces and 17.50. The side that did
    // not move stays null, not 0.
    EXPECT_EQ(l, (QStringList{"1.00 2.50 30.00 - 30.00 12.00 30.00", "1.00 2.50 - 12.50 -12.50 7.00 17.50"}));
    // The average below the statement is the remaining amount over the remaining quantity, 17.50 ÷
    // 7 = 2.50.
    EXPECT_EQ(r.dipBF(), u8("2,50"));
    EXPECT_EQ(r.kursuz.sayi(), 0);
    EXPECT_EQ(mt.value(1, "CariUnvan").toString(), u8("Cari 0001"));
    // entries and exits that cancel out
    sevk(4, "W1", kGun3, "M0001", {{"S1", 7, 2.5}});
    EXPECT_EQ(StokEkstreService(dm).fiyatliHazirla(s, mt).dipBF(), u8("0,00"));
    // nothing matches: an empty result with zero totals
    s.stokKod = QStringLiteral("YOK");
    const FiyatliEkstreSonucu bos = StokEkstreService(dm).fiyatliHazirla(s, mt);
    EXPECT_EQ(mt.rowCount(), 0);
    EXPECT_EQ(bos.toplamTutar, 0);
    EXPECT_EQ(bos.dipBF(), u8("0,00"));
}

TEST_F(StokEkstreTest, PricePartsAndLineCurrencies)
{
    // A price in two parts, 3 and 2 EUR, so that the result shows which parts were counted.
    alis(1, kGun1, "S1", 6, 3, "EUR", 2, {30, 35, 40});
    // Has an empty barcode in place of the default "B1", for the barcode filter below.
    alis(2, kGun1, "S2", 1, 10, "USD", 0, {30, 35, 40}, "");
    alis(3, kGun2, "S3", 1, 10, "TL");
    // drm holds the "Drm" codes and tikli whether its box is ticked; bf and tutar are the unit
    // price and the amount expected.
    struct Durum {
        const char* drm;
        bool tikli;
        const char* bf;
        // Code 3, or 1 with 3, keeps the first part: 6 × 3 = 18. Code 2 alone counts both parts, 6
        // × 5 = 30, and so does an unticked box, whose codes are ignored.
        const char* tutar;
    } const durumlar[] = {{"3", true, "3.00", "18.00"}, {"2", true, "5.00", "30.00"}, {"1;3", true, "3.00", "18.00"},
                          {"3", false, "5.00", "30.00"}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.drm);
        StokEkstreSecimi s;
        s.dokumPB = "EUR";
        s.drm = d.tikli;
        s.drmKodlari = QLatin1String(d.drm);
        // "Hepsi" next to a currency does not open the filter: EUR alone is listed. By itself, as
        // in the selection further down, it lets the three lines through.
        s.filtrePB = {"Hepsi", "EUR"};
        MemTable mt;
        StokEkstreService(dm).fiyatliHazirla(s, mt);
        ASSERT_EQ(mt.rowCount(), 1);
        EXPECT_EQ(sayi(mt, 0, "BirimFiyat"), QLatin1String(d.bf));
        EXPECT_EQ(sayi(mt, 0, "GirenTutar"), QLatin1String(d.tutar));
        // A line already in the print currency needs no conversion, whatever rates its document
        // has.
        EXPECT_EQ(sayi(mt, 0, "Kur"), u8("1.00"));
    }
    // Takes the selection by value and returns the stock codes of the lines it lists.
    const auto kodlar = [&](StokEkstreSecimi s) {
        MemTable mt;
        StokEkstreService(dm).fiyatliHazirla(s, mt);
        QStringList l;
        for (int i = 0; i < mt.rowCount(); ++i)
            l << mt.value(i, "StokKod").toString();
        return l;
    };
    StokEkstreSecimi hepsi;
    hepsi.filtrePB = {"Hepsi"};
    EXPECT_EQ(kodlar(hepsi).size(), 3);
    StokEkstreSecimi barkod;
    barkod.barkodNo = "B1";
    EXPECT_EQ(kodlar(barkod), (QStringList{"S1", "S3"}));   // never the empty barcode of S2
    // the USD line in EUR by its own document's rates: 10 × 30 ÷ 35
    StokEkstreSecimi usd;
    usd.dokumPB = "EUR";
    usd.filtrePB = {"USD"};
    MemTable mt;
    StokEkstreService(dm).fiyatliHazirla(usd, mt);
    EXPECT_EQ(sayi(mt, 0, "GirenTutar"), u8("8.57"));
}

TEST_F(StokEkstreTest, RatesOfTheLinesAndLinesWithoutOne)
{
    sablonlar();
    // Converted by the third document rate: 10 × 40 = 400 each and 800 for two.
    alis(1, kGun1, "S1", 2, 10, "GBP", 0, {0, 0, 40});
    alis(2, kGun2, "S2", 1, 5, "USD");   // no document rate: the day's selling rate
    alis(3, kGun3, "S3", 1, 5, "USD");   // a day without one
    alis(4, kGun3, "S3", 3, 0, "USD");   // no price: needs no rate
    kur(kGun2, "USD", 32);
    DialogScript script;   // nobody is asked: an unexpected question fails
    MemTable mt;
    const FiyatliEkstreSonucu r = StokEkstreService(dm).fiyatliHazirla({}, mt);
    ASSERT_EQ(mt.rowCount(), 4);
    QStringList l;
    for (int i = 0; i < 4; ++i)
        l << QStringList{sayi(mt, i, "Kur"), sayi(mt, i, "BirimFiyat"), sayi(mt, i, "GirenTutar"),
                         sayi(mt, i, "SonucTutar"), sayi(mt, i, "KumTutar")}
                 .join(u' ');
    // The first two lines run to 800 + 160 = 960. The line without a price has amounts of 0 and no
    // rate, while the one that has a price but no rate is empty throughout; the running total
    // stays at 960 for both.
    EXPECT_EQ(l, (QStringList{"40.00 400.00 800.00 800.00 800.00", "32.00 160.00 160.00 160.00 960.00",
                              "- 0.00 0.00 0.00 960.00", "- - - - 960.00"}))
        << "lines of one day come with the larger quantity first";
    EXPECT_EQ(r.toplamTutar, 960);
    // One line is counted, not two: an amount of 0 does not depend on a rate.
    EXPECT_EQ(r.kursuz.metin(), u8("Kuru olmayan 1 satır toplama katılmadı."));
    EXPECT_EQ(mt.value(2, "Kur").isNull(), true) << "a line of amount 0 needs no rate";

    // the same on the screen: the preview shows the count line, the average and the filters
    TFStokEkstreFiyatli f;
    f.show();
    f.chbStokKod->setChecked(true);
    // Names the three stocks so that the filter appears in the printed heading and still keeps the
    // same four lines.
    f.EdtStokKod->setText(QStringLiteral("S1,S2,S3"));
    f.BtnYazdir->click();
    ASSERT_EQ(onizleme, 1);
    EXPECT_TRUE(dosya.endsWith(QStringLiteral("StokEkstreFiyatli.trp"))) << dosya.toStdString();
    // The average 137,14 is 960 ÷ 7, the quantity being 2 + 1 + 3 + 1 with the line that has no
    // rate among them.
    for (const char* t : {"STOK EKSTRE FİYATLI", "Stok Kodu :S1,S2,S3", "Kuru olmayan 1 satır toplama katılmadı.", "160,00",
                          "TOPLAM :", "137,14"})
        EXPECT_TRUE(sayfa.contains(u8(t))) << t << "\n" << sayfa.toStdString();
    EXPECT_EQ(f.lbKurEksik->text(), u8("Kuru olmayan 1 satır toplama katılmadı."));

    // a preference naming no conversion stops before anything is read
    dm.MetaHareketRaporKurTipi = 7;
    f.BtnYazdir->click();
    EXPECT_EQ(script.lastShown(), u8("Stok ayarlarındaki kur tipi (7) tanımlı değil; rapor hazırlanmadı."));
    // The count has not moved, so the refused run reached no preview.
    EXPECT_EQ(onizleme, 1);
    f.close();
}

TEST_F(StokEkstreTest, TodaysAndDailyRates)
{
    alis(1, kGun1, "S1", 2, 10, "USD", 0, {30, 0, 0});
    alis(2, kGun2, "S2", 1, 10, "EUR", 0, {30, 36, 0});
    kur(kGun1, "USD", 31);
    // Runs the statement with whatever preference is set at the time and returns just the incoming
    // amounts.
    const auto tutarlar = [&] {
        MemTable mt;
        StokEkstreService(dm).fiyatliHazirla({}, mt);
        QStringList l;
        for (int i = 0; i < mt.rowCount(); ++i)
            l << sayi(mt, i, "GirenTutar");
        return l;
    };
    struct Durum {
        int tip;
        QStringList beklenen;
    } const durumlar[] = {{0, {"600.00", "360.00"}}, {1, {"620.00", "-"}}, {4, {"620.00", "-"}}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.tip);
        dm.MetaHareketRaporKurTipi = d.tip;
        EXPECT_EQ(tutarlar(), d.beklenen);
    }
    // today's rate: asked once per currency before the lines, declined here
    dm.MetaHareketRaporKurTipi = 2;
    // The administrator is asked for a missing rate, which gives the scripted answer something to
    // reply to.
    dm.glbKullaniciAdi = InstallSettings::instance().administrator();
    // Today's rate takes the place of both 30 and 31: 20 × 40 = 800.
    kur(TDm::GetSqlDate(), "USD", 40);
    DialogScript script;
    script.answer(DlgButton::No);
    EXPECT_EQ(tutarlar(), (QStringList{"800.00", "-"}));
    // The one scripted answer was used up, which proves that the question was put.
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(script.shown().size(), 1) << "EUR once, USD from the table";
}

TEST_F(StokEkstreTest, BothScreensFromTheMenuKeepTheirFilters)
{
    DialogScript script;
    // Has to come before the first menu run, which finds a screen by the class name in its entry.
    registerStockReportScreens();
    dm.glbKullaniciAdi = InstallSettings::instance().administrator();
    // Finds the menu entry that opens the given class, or null when there is none.
    const auto giris = [](const char* sinif) {
        for (const MenuEntry& e : menuEntries())
            if (QLatin1String(e.screen) == QLatin1String(sinif))
                return &e;
        // The cast gives both returns the same type, which a lambda without a declared return type
        // requires.
        return static_cast<const MenuEntry*>(nullptr);
    };
    // Opens a screen through its menu entry, lets adim work on it and closes it. What one call
    // leaves in the filter file is what the next call for the same screen finds.
    const auto menudenAc = [&](const char* sinif, const std::function<void(QWidget*)>& adim) {
        const MenuEntry* e = giris(sinif);
        ASSERT_TRUE(e);
        bool goruldu = false;
        // Queued before the menu run, because the screen opens modally and run does not return
        // until it is closed. The step then executes inside the screen's own event loop, and its
        // close lets run go on.
        QTimer::singleShot(0, [&] {
            QWidget* f = QApplication::activeModalWidget();
            ASSERT_TRUE(f && QLatin1String(f->metaObject()->className()) == QLatin1String("talvo::") + QLatin1String(sinif));
            goruldu = true;
            adim(f);
            f->close();
        });
        MenuRunner().run(*e);
        // Without this flag a screen that did not open would skip the checks in adim unnoticed.
        EXPECT_TRUE(goruldu);
        // The closed form is gone, so the next opening builds a new one that has to read its
        // filters from the file.
        EXPECT_EQ(Screens::instance(QLatin1String(sinif)), nullptr);
    };
    menudenAc("TFStokEkstreFiyatli", [](QWidget* w) {
        auto* f = static_cast<TFStokEkstreFiyatli*>(w);
        EXPECT_EQ(f->windowTitle(), u8("Stok Ekstre Fiyatlı"));
        EXPECT_EQ(f->cbHareketTip->entryCount(), 12);
        EXPECT_EQ(f->cb_DokumPB->currentText(), u8("TL"));
        // These settings are not checked here but in the third opening, after the other screen has
        // been used and has saved its own.
        f->cb_DokumPB->setCurrentText(QStringLiteral("USD"));
        f->chbDrm->setChecked(true);
        f->cbDrm->setCodes(QStringLiteral("1"));
        f->cb_FiltrePB->setCodes(QStringLiteral("Hepsi;EUR"));
        f->chbTarih->setChecked(true);
        f->EdtTarih1->setText(QStringLiteral("01.03.2026"));
        f->EdtTarih2->setText(QStringLiteral("31.03.2026"));
    });
    menudenAc("TFrmStokEkstre", [](QWidget* w) {
        auto* f = static_cast<TFrmStokEkstre*>(w);
        EXPECT_EQ(f->windowTitle(), u8("STOK EKSTRE"));
        EXPECT_EQ(f->cbHareketTip->entryCount(), 15);
        EXPECT_FALSE(f->BtnGrafik->isVisible());
        EXPECT_FALSE(f->BtnExcel->isVisible());
        EXPECT_EQ(f->GrupSecenek->itemIndex(), 0);
        f->GrupSecenek->setItemIndex(2);
        f->EdtTarih1->setText(QStringLiteral("05.03.2026"));   // kept while "Tarih" is not ticked
    });
    menudenAc("TFStokEkstreFiyatli", [](QWidget* w) {
        auto* f = static_cast<TFStokEkstreFiyatli*>(w);
        EXPECT_EQ(f->cb_DokumPB->currentText(), u8("USD"));
        EXPECT_TRUE(f->chbDrm->isChecked());
        // The code list is usable because the tick came back with it; the enabled state follows
        // the box.
        EXPECT_TRUE(f->cbDrm->isEnabled());
        EXPECT_EQ(f->cbDrm->codes(), u8("1"));
        EXPECT_EQ(f->cb_FiltrePB->codes(), u8("Hepsi;EUR"));
        EXPECT_EQ(f->EdtTarih1->text(), u8("01.03.2026"));
        EXPECT_EQ(f->EdtTarih2->text(), u8("31.03.2026"));
    });
    menudenAc("TFrmStokEkstre", [](QWidget* w) {
        auto* f = static_cast<TFrmStokEkstre*>(w);
        EXPECT_EQ(f->GrupSecenek->itemIndex(), 2);
        EXPECT_EQ(f->EdtTarih1->text(), u8("05.03.2026"));
    });
    // positions beyond their lists come back as the first item
    IniFile ini(raporIniPath());
    // The choice has positions such as 0 and 2 but no 7; the currency list of four has no 9
    // either. An out-of-range position must not leave a screen with nothing selected.
    ini.writeString(QStringLiteral("Stok Ekstre"), QStringLiteral("GrupSecenek"), QStringLiteral("7"));
    ini.writeString(u8("Stok Ekstre Fiyatlı"), QStringLiteral("cb_DokumPB"), QStringLiteral("9"));
    menudenAc("TFrmStokEkstre", [](QWidget* w) { EXPECT_EQ(static_cast<TFrmStokEkstre*>(w)->GrupSecenek->itemIndex(), 0); });
    menudenAc("TFStokEkstreFiyatli",
              [](QWidget* w) { EXPECT_EQ(static_cast<TFStokEkstreFiyatli*>(w)->cb_DokumPB->currentText(), u8("TL")); });
}

TEST_F(StokEkstreTest, PlainStatementPrintsByItsGroupingsTemplate)
{
    giris(1, "W1", kGun1, {{"S3", 7}});
    giris(2, "W1", kGun2, {{"S1", 5}});
    sevk(3, "W1", kGun3, "M0001", {{"S3", 2}});
    TFrmStokEkstre f;
    f.show();
    // without a template file: the form's own layout
    f.BtnYazdir->click();
    ASSERT_EQ(onizleme, 1);
    // 12,00 and 10,00 are steps of the running quantity 7, 12, 10, so the built-in layout prints
    // lines as well as headings.
    for (const char* t : {"STOK EKSTRESİ", "Küm Miktar", "Genel Toplam", "12,00", "10,00"})
        EXPECT_TRUE(sayfa.contains(u8(t))) << t;
    // From here on the template files exist and take the place of the built-in layout.
    sablonlar();
    f.GrupSecenek->setItemIndex(1);
    f.BtnYazdir->click();
    EXPECT_TRUE(dosya.endsWith(QStringLiteral("StokEkstreModelKod.trp"))) << dosya.toStdString();
    EXPECT_TRUE(sayfa.contains(u8("Model : M2"))) << sayfa.toStdString();
    // "Düzenle" opens the grouping's template, without a run
    QString tasarlanan;
    // The designer hook is also one for the whole program. It is put back right after the click,
    // because the replacement refers to the local tasarlanan.
    const TFOnizleme::Duzenleyici eskiDuzenleyici = TFOnizleme::duzenleyici();
    TFOnizleme::duzenleyici() = [&](report::Report& r, QWidget*) { tasarlanan = r.fileName(); };
    f.GrupSecenek->setItemIndex(2);
    f.BtnDuzenle->click();
    TFOnizleme::duzenleyici() = eskiDuzenleyici;
    EXPECT_TRUE(tasarlanan.endsWith(QStringLiteral("StokEkstreStokKod.trp"))) << tasarlanan.toStdString();
    // Still the two previews from before: opening the designer prints nothing.
    EXPECT_EQ(onizleme, 2);
    // Back to the model grouping, so that the empty report below could show a model heading if one
    // were wrongly printed.
    f.GrupSecenek->setItemIndex(1);
    // no line matches: the report is empty with zero totals
    f.chbModelKod->setChecked(true);
    // No model has this code, so the query itself runs and returns no lines.
    f.EdtModelKod->setText(QStringLiteral("YOK"));
    f.BtnYazdir->click();
    ASSERT_EQ(onizleme, 3);
    EXPECT_TRUE(sayfa.contains(u8("Genel Toplam")) && sayfa.contains(u8("0,00")) && !sayfa.contains(u8("Model : M2")));
    // an incomplete date stops before the query
    DialogScript script;
    f.chbTarih->setChecked(true);
    // The year is left out; the message shows the text with the open places of the mask.
    f.EdtTarih1->setText(QStringLiteral("01.03"));
    f.EdtTarih2->setText(QStringLiteral("31.03.2026"));
    f.BtnYazdir->click();
    EXPECT_EQ(script.lastShown(), u8("Geçerli bir tarih giriniz (gg.aa.yyyy): \"01.03.____\""));
    EXPECT_EQ(onizleme, 3);
    f.close();
}

// The demo's EUR receipt in two price parts and the samples taken out of its batch.
TEST(StokEkstreDemoTest, TheDemoBatchInEuroShowsInBothStatements)
{
    // A plain test with its own company database, since it reads the demo data and not the
    // fixture's cards.
    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.DbYolu = company.path();
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("Talvo");
    dm.DepoRoot = 1;
    Dm = &dm;
    // Clears the global pointer even when a fatal check returns early. Declared after dm, it runs
    // before dm is destroyed.
    const auto temizle = qScopeGuard([] { Dm = nullptr; });
    SchemaUpdater::update(dm.DbWrite, SchemaKind::Demo);
    StokEkstreSecimi s;
    s.partiNo = QStringLiteral("P-2026-07");
    MemTable mt;
    ASSERT_TRUE(StokEkstreService(dm).hazirla(s, EkstreGrubu::Grupsuz, mt));
    ASSERT_EQ(mt.rowCount(), 2);
    EXPECT_EQ(mt.value(0, "TabloAdi").toString(), u8("MG"));
    EXPECT_EQ(mt.value(1, "TabloAdi").toString(), u8("SR"));
    // The receipt brings 6 pieces, 90 ÷ 15 by the amounts checked below, and the samples take 2,
    // so 4 are left.
    EXPECT_EQ(mt.value(1, "KumMiktar").toDouble(), 4);
    EXPECT_FALSE(mt.value(0, "StokUnvan").toString().isEmpty());
    s.dokumPB = QStringLiteral("EUR");
    // Of the batch's two lines the EUR filter leaves the receipt.
    s.filtrePB = {QStringLiteral("EUR")};
    StokEkstreService(dm).fiyatliHazirla(s, mt);
    ASSERT_EQ(mt.rowCount(), 1);
    EXPECT_EQ(mt.value(0, "GirenTutar").toDouble(), 90);
    EXPECT_EQ(mt.value(0, "BirimFiyat").toDouble(), 15);
}

TEST_F(StokEkstreTest, ConditionsAndSummaryInTheirOrder)
{
    dm.DepoRoot = 0;
    dm.glbKullaniciAdi = QStringLiteral("depocu");
    dm.SLDepoKartYetki = {QStringLiteral("W1")};
    // Fills nearly every filter at once so that the order of the conditions in both queries can be
    // checked in one pass.
    StokEkstreSecimi s;
    s.tarih = true;
    s.tarih1 = "01.03.2026";
    s.tarih2 = "31.03.2026";
    s.hareketTipi = StokMizanListesi{{"MG"}, "MG"};
    s.modelKod = "M1";
    s.stokKod = "S1";
    s.partiNo = "P1";
    s.barkodNo = "B1";
    s.depoKod = "W1";
    s.cariNo = "C1";
    s.cins = StokMizanListesi{{"TRIKO"}, "TRIKO"};
    // The list counts from 0, so index 2 is the column OK3.
    s.ok[2] = StokMizanListesi{{"A"}, "A"};
    s.kategori = StokMizanListesi{{"ERKEK"}, "ERKEK"};
    s.filtrePB = {"Hepsi", "USD"};
    // Looks for the parts one after the other, each from the end of the one found before. Returns
    // the first part that is missing or out of order, so a failure names it, or an empty text when
    // the order holds.
    const auto sirada = [](const QString& sql, const QStringList& parcalar) {
        qsizetype at = 0;
        for (const QString& p : parcalar) {
            const qsizetype i = sql.indexOf(p, at);
            if (i < 0)
                return p;
            at = i + p.size();
        }
        return QString();
    };
    const EkstreSorgusu duz = StokEkstreService::sorgu(s, EkstreGrubu::Grupsuz, dm);
    EXPECT_EQ(sirada(duz.sql, {" And (s.tarih between :Tarih1 and :Tarih2)", " And  (s.TabloAdi in ('MG'))",
                               " And (s.ModelKod in ('M1'))", " And (s.StokKod in ('S1'))", " And (s.PartiNo in ('P1'))",
                               " And (s.BarkodNo in ('B1'))", " And (s.DepoKod in ('W1'))", " and (s.CariNo in ('C1'))",
                               " and ( S.CinsKod = 'TRIKO')", " and sk.OK3 in ('A' ) ", " and sk.kategori in ('ERKEK' ) ",
                               " and (( s.DepoKod='W1')) ", " Order By s.Tarih"}),
              QString())
        << duz.sql.toStdString();
    // The dates travel as bound values of type date and are not written into the text.
    EXPECT_EQ(duz.params.value("Tarih1").toDate(), QDate(2026, 3, 1));
    const EkstreSorgusu fiyatli = StokEkstreService::fiyatliSorgu(s, dm);
    // Without "Drm" both price parts make up the unit price, and a statement in TL reads the TL
    // amount columns.
    EXPECT_EQ(sirada(fiyatli.sql, {"(D.BirimFiyat + D.BirimFiyat2) as BF,D.GirenTUTARYTL as GirenTutar,D.CikanTUTARYTL",
                                   " and  (D.StokKod in ('S1'))", " and  (D.ModelKod in ('M1'))", " and ( D.CinsKod = 'TRIKO')",
                                   " and ( D.TabloAdi = 'MG')", " and ( D.ParaBirimi='USD')", " and sk.OK3 in ('A' ) ",
                                   " and sk.kategori in ('ERKEK' ) ", " and (D.BarkodNo<>'') and  (D.BarkodNo in ('B1'))",
                                   " and  (D.PartiNo in ('P1'))", " and ( (D.DepoKod in ('W1')))", " and (( D.DepoKod='W1')) ",
                                   " and  (D.CariNo in ('C1'))", " and (D.Tarih Between :Tarih1 And :Tarih2)",
                                   " Order By D.Tarih,D.GirenMiktar Desc"}),
              QString())
        << fiyatli.sql.toStdString();
    // The printed summary has its own order, with the dates after the barcode. It leaves out the
    // special code, the category and the currency filter, although these do narrow the lines.
    EXPECT_EQ(StokEkstreService::filtreSatirlari(s),
              (QStringList{"Model Kodu :M1", "Stok Kodu :S1", "Parti No :P1", "Barkod No :B1", "01.03.2026 - 31.03.2026",
                           "Depo Kodu :W1", "Cari No :C1", "Cins :TRIKO", "Hareket Cinsi :MG"}));
    // the print currency names the amount columns; "Drm" on the first part alone
    s.dokumPB = "USD";
    s.drm = true;
    s.drmKodlari = "1;3";
    // With "Drm" on the first part the second price drops out of the unit price, and the amounts
    // come from the T1 columns of the print currency.
    EXPECT_TRUE(StokEkstreService::fiyatliSorgu(s, dm).sql.contains(
        QStringLiteral("D.Kur,D.BirimFiyat as BF,D.GirenT1USD as GirenTutar,D.CikanT1USD as CikanTutar")));
}

TEST_F(StokEkstreTest, LookupsAndRulesThatStopARun)
{
    TFrmStokEkstre duz;
    TFStokEkstreFiyatli fiyatli;
    // Set after the forms were created, yet it appears in the depot lookup below, so the lookup
    // text is put together when arama is called.
    dm.DepoYetkim = QStringLiteral(" (DepoKod='W1') ");
    // The expected lookup of one field: its query, the column taken over and the column widths.
    // The account lookup differs between the two forms in its widths alone.
    struct Durum {
        const StokEkstreFiltreleri* form;
        QLineEdit* edit;
        const char *sql, *alan, *genislik;
    } const durumlar[] = {
        {&duz, duz.EdtCariNo, "select kartno,Unvan From v_carihesaplar", "kartno", "100,250"},
        {&fiyatli, fiyatli.EdtCariNo, "select kartno,Unvan From v_carihesaplar", "kartno", "100,200"},
        {&duz, duz.EdtDepoKod, "select DepoKod From sss_kr_depo where 1=1 and  (DepoKod='W1') ", "DepoKod", "100"},
        {&duz, duz.EdtModelKod, "select ModelKod,Unvan From sss_kr_modelkart", "ModelKod", "100,200"},
        {&fiyatli, fiyatli.EdtPartiNo, "select Distinct(PartiNo) as PartiNo From SSS_V_STOKEKSTRE", "PartiNo", "100"},
        {&duz, duz.EdtStokKod, "select StokKod,Unvan From sss_kr_stokkart", "StokKod", "150,250"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.edit->objectName().toStdString());
        const StokEkstreFiltreleri::Arama a = d.form->arama(d.edit);
        EXPECT_EQ(a.sql, QLatin1String(d.sql));
        EXPECT_EQ(a.alan, QLatin1String(d.alan));
        EXPECT_EQ(a.genislik, QLatin1String(d.genislik));
    }
    // FLGOZELICMAL selects the setting that is checked: with 0 the movement type, so a card type
    // of 9 does no harm; with 1 the card type, so the same 9 is refused. A 2 names no conversion
    // at all and is refused whatever the types are. An empty message means the run may go ahead.
    struct Kural {
        int ozelIcmal, hareket, kart;
        const char* mesaj;
    } const kurallar[] = {{0, 3, 9, ""},
                          {1, 3, 9, "Stok ayarlarındaki kur tipi (9) tanımlı değil; rapor hazırlanmadı."},
                          {2, 0, 0, "Stok ayarlarındaki maliyet seçeneği (2) bir kur dönüşümü belirtmiyor; rapor hazırlanmadı."},
                          {0, -1, 0, "Stok ayarlarındaki kur tipi (-1) tanımlı değil; rapor hazırlanmadı."}};
    for (const Kural& k : kurallar) {
        dm.FLGOZELICMAL = k.ozelIcmal;
        dm.MetaHareketRaporKurTipi = k.hareket;
        dm.MetaKartKurTipi = k.kart;
        EXPECT_EQ(StokEkstreService::kurKuraliHatasi(dm), u8(k.mesaj));
    }
    // a priced run cancelled while its lines are converted lists nothing
    dm.FLGOZELICMAL = 0;
    dm.MetaHareketRaporKurTipi = 0;
    alis(1, kGun1, "S1", 2, 10, "TL");
    MemTable mt;
    // The callback agrees as long as no total is known and refuses once one is given, so the stop
    // falls into the conversion of the lines and not into the query.
    EXPECT_TRUE(StokEkstreService(dm).fiyatliHazirla({}, mt, [](int, int toplam) { return toplam == 0; }).iptal);
    EXPECT_EQ(mt.rowCount(), 0);
}
