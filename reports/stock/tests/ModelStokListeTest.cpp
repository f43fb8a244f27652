// The model stock list: one entry per model with its largest prices, price lists within the
// rights, the cost at the design day's rates (a missing rate leaves it empty and counts), the
// filter text, the picture path, the workbook and the product file read back.
#include "core/tests/StockFixture.h"
#include "platform/MemTable.h"
#include "platform/XmlYazici.h"
#include "reports/stock/ModelStokListeService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvo;

namespace {

// Each test inserts its own cards through the helpers below, runs the service against dm and reads
// the filled MemTable. The screen fixture further down builds on this class, so a change in SetUp
// reaches the form tests too.
class ModelStokListeTest : public talvo::testing::StockTest {
protected:
    void SetUp() override
    {
        StockTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the lines below would run on a fixture that is not ready.
        if (HasFatalFailure())
            return;
        // The global Dm points at the fixture's dm for the length of one test, and TearDown sets
        // it back to null.
        Dm = &dm;
        dm.DepoRoot = 1;
        dm.FiyatListesiRoot = 1;
    }
    void TearDown() override { Dm = nullptr; }

    // mtl, musd and meur are the TL, USD and EUR parts of the cost. The design date is fixed to
    // the day kur() writes its rates for; if the two dates drift apart, the cost tests find no
    // rate.
    void model(const char* kod, double mtl = 0, double musd = 0, double meur = 0, double kdv = 8,
               const char* resim = "")
    {
        insert(QStringLiteral("sss_kr_modelkart"),
               {{QStringLiteral("modelkod"), kod}, {QStringLiteral("unvan"), QStringLiteral("Model %1").arg(QLatin1String(kod))},
                {QStringLiteral("mal_toptutar_0"), mtl}, {QStringLiteral("mal_toptutar_1"), musd},
                {QStringLiteral("mal_toptutar_2"), meur}, {QStringLiteral("tasarimtarihi"), QDate(2024, 5, 2)},
                {QStringLiteral("kdv"), kdv}, {QStringLiteral("resim"), resim}, {QStringLiteral("ok1"), "BASIC"}});
    }
    // The three sale prices are tl, tl / 30 and tl / 40, so each price column holds a different
    // value. The barcode is 869 plus the stock code, for example 869M-2.
    void kart(const char* stok, const char* model, double tl, double alis, const char* renk = "", const char* beden = "")
    {
        insert(QStringLiteral("sss_kr_stokkart"),
               {{QStringLiteral("stokkod"), stok}, {QStringLiteral("modelkod"), model}, {QStringLiteral("cinskod"), "K"},
                {QStringLiteral("unvan"), stok}, {QStringLiteral("satisfiyat1"), tl}, {QStringLiteral("satisfiyat2"), tl / 30},
                {QStringLiteral("satisfiyat3"), tl / 40}, {QStringLiteral("alisfiyat1"), alis},
                {QStringLiteral("barkod"), QStringLiteral("869%1").arg(QLatin1String(stok))},
                {QStringLiteral("nitelikveri1"), renk}, {QStringLiteral("nitelikveri2"), beden}});
    }
    void liste(int no, const char* stok, double tl1, double tl2)
    {
        insert(QStringLiteral("sss_pr_detfiyatliste"), {{QStringLiteral("listeno"), no}, {QStringLiteral("kod"), stok},
                                                         {QStringLiteral("tl1"), tl1}, {QStringLiteral("tl2"), tl2}});
    }
    // Buying and selling rate get the same value, so these tests do not tell which of the two the
    // cost uses.
    void kur(const char* pb, double satis)
    {
        insert(QStringLiteral("kurlar"), {{QStringLiteral("tarih"), QDate(2024, 5, 2)}, {QStringLiteral("parabirimi"), pb},
                                          {QStringLiteral("satiskur"), satis}, {QStringLiteral("aliskur"), satis}});
    }
    // The columns 1, 2 and 3 match satisfiyat1 to satisfiyat3 as kart() fills them. maliyetPB
    // keeps its default, for which the cost test expects an amount in TL.
    ModelStokSecimi secim(bool stok = false) const
    {
        ModelStokSecimi s;
        s.stok = stok;
        s.tlSutun = QStringLiteral("1");
        s.usdSutun = QStringLiteral("2");
        s.eurSutun = QStringLiteral("3");
        return s;
    }
    // Without a counter from the caller, the missing rates are counted in a local that is dropped.
    // EXPECT_TRUE does not stop the test, so callers assert the row count before they read rows.
    void calistir(const ModelStokSecimi& s, MemTable& mt, KurEksigi* eksik = nullptr)
    {
        KurEksigi k;
        EXPECT_TRUE(ModelStokListeService(dm).doldur(s, QStringLiteral("/resim"), QStringLiteral("/exe/resimler/bos.jpg"),
                                                     mt, eksik ? *eksik : k));
    }
};

TEST_F(ModelStokListeTest, OneEntryPerModelWithItsLargestPrices)
{
    model("M");
    kart("M-1", "M", 120, 70);
    kart("M-2", "M", 150, 60);
    MemTable mt;
    calistir(secim(), mt);
    ASSERT_EQ(mt.rowCount(), 1);
    // The largest value is taken per column, not from one winning card: 150 comes from M-2, while
    // the purchase price 70 comes from M-1.
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("TL")).toDouble(), 150);
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("AlisFiyat")).toDouble(), 70);
    // Grouped by model, the barcode field holds a single space, not an empty string.
    EXPECT_EQ(mt.value(0, QStringLiteral("BarkodNo")).toString(), QStringLiteral(" "));
    EXPECT_EQ(mt.value(0, QStringLiteral("SiraNo")).toInt(), 1);
    EXPECT_EQ(mt.value(0, QStringLiteral("Ok1")).toString(), QStringLiteral("BASIC"));
    // the grouping "Stok": one entry per card with its barcode
    calistir(secim(true), mt);
    // The same table is filled again: two rows and not three show that a run replaces the earlier
    // result.
    ASSERT_EQ(mt.rowCount(), 2);
    EXPECT_EQ(mt.value(1, QStringLiteral("BarkodNo")).toString(), QStringLiteral("869M-2"));
}

TEST_F(ModelStokListeTest, PriceListsWithinTheRights)
{
    model("M");
    // The card's own price is 1, so a result that fell back to the card instead of the lists would
    // stand out.
    kart("M-1", "M", 1, 1);
    liste(3, "M-1", 100, 10);
    liste(4, "M-1", 90, 40);
    // List 5 has the highest price but is left out of the rights below; if it slipped in, the
    // totals would rise to 500 or more.
    liste(5, "M-1", 500, 0);
    // With the root flag at 0 the rights list counts, here lists 3 and 4.
    dm.FiyatListesiRoot = 0;
    dm.SLFiyatListesiYetki = {QStringLiteral("3"), QStringLiteral("4")};
    struct Durum {
        const char* liste;
        bool stok;
        int satir;
        double tl;
    };
    // The price is the largest tl1 plus the largest tl2 over the chosen lists: 100 from list 3 and
    // 40 from list 4 give 140, though the lists alone give 110 and 130. A list outside the rights
    // yields no row at all, not a row with price 0.
    const Durum durumlar[] = {
        {"3,4", false, 1, 140}, {"3 arasında 4", false, 1, 140}, {"3", false, 1, 110},
        {"5", false, 0, 0},     {"3,4", true, 1, 140},          {"5", true, 0, 0},
    };
    for (const Durum& d : durumlar) {
        ModelStokSecimi s = secim(d.stok);
        // The range word contains a letter outside Latin-1, so the text has to be decoded as
        // UTF-8.
        s.listeNo = QString::fromUtf8(d.liste);
        MemTable mt;
        calistir(s, mt);
        ASSERT_EQ(mt.rowCount(), d.satir) << d.liste << d.stok;
        if (d.satir) {
            EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("TL")).toDouble(), d.tl) << d.liste << d.stok;
        }
    }
}

TEST_F(ModelStokListeTest, CostAtTheDesignDaysRates)
{
    model("A", 60, 4, 2);
    kart("A-1", "A", 1, 1);
    // B has a TL part only, so its cost in TL needs no rate; the second half of the test relies on
    // that.
    model("B", 100, 0, 0);
    kart("B-1", "B", 1, 1);
    kur("USD", 30);
    kur("EUR", 40);
    // Worked for A with 60 TL, 4 USD and 2 EUR at 30 and 40: in TL 60 + 120 + 80 = 260, in USD 2 +
    // 4 + 2.67 = 8.67, in EUR 1.5 + 3 + 2 = 6.5. The index is maliyetPB.
    const double beklenen[] = {260, 60.0 / 30 + 4 + 80.0 / 30, 1.5 + 3 + 2};
    for (int pb = 0; pb < 3; ++pb) {
        ModelStokSecimi s = secim();
        s.maliyetPB = pb;
        MemTable mt;
        calistir(s, mt);
        ASSERT_EQ(mt.rowCount(), 2);
        EXPECT_NEAR(mt.value(0, QStringLiteral("Maliyet")).toDouble(), beklenen[pb], 1e-9) << pb;
    }
    // no USD rate that day: asked of nobody, A's cost empty and counted, B's (TL only) kept
    exec(QStringLiteral("delete from kurlar where parabirimi='USD'"));
    KurEksigi eksik;
    MemTable mt;
    calistir(secim(), mt, &eksik);
    ASSERT_EQ(mt.rowCount(), 2);
    // The field must be null and not a partial sum: the TL and EUR parts alone would give 140,
    // which looks like a real cost.
    EXPECT_TRUE(mt.value(0, QStringLiteral("Maliyet")).isNull());
    EXPECT_DOUBLE_EQ(mt.value(1, QStringLiteral("Maliyet")).toDouble(), 100);
    EXPECT_EQ(eksik.sayi(), 1);
    // The arguments are the target currency, the TL, USD and EUR amounts, then the USD and EUR
    // rates. In USD: 100 / 20 + 10 + 5 * 25 / 20 = 21.25. In EUR: 100 / 25 + 10 * 20 / 25 + 5 =
    // 17. An unknown currency gives 0.
    EXPECT_EQ(ModelStokListeService::maliyet(1, 100, 10, 5, 20, 25), 21.25);
    EXPECT_EQ(ModelStokListeService::maliyet(2, 100, 10, 5, 20, 25), 17.0);
    EXPECT_EQ(ModelStokListeService::maliyet(-1, 100, 10, 5, 20, 25), 0.0);
}

TEST_F(ModelStokListeTest, FilterTextAndPriceColumns)
{
    struct Durum {
        const char* ad;
        // Each case edits a fresh selection, so its expected text depends on the fields it sets
        // and nothing else.
        std::function<void(ModelStokSecimi&)> ayarla;
        const char* filtre;
    };
    // The texts are compared exactly, spaces included. A comma splits a value into a list, a quote
    // is doubled, and a percent sign stays a plain value inside "in". The last case sets its
    // fields in another order than the expected text, so the order of the conditions belongs to
    // the service and not to the caller.
    const Durum durumlar[] = {
        {"nothing", [](ModelStokSecimi&) {}, ""},
        {"model range", [](ModelStokSecimi& s) { s.modelKod = QString::fromUtf8("A arasında C"); },
         " and  (mk.ModelKod between 'A' and 'C')"},
        {"quotes and percent", [](ModelStokSecimi& s) { s.stokKod = QStringLiteral("A'B,%"); },
         " and  (sk.StokKod in ('A''B','%'))"},
        {"kinds", [](ModelStokSecimi& s) { s.cins = QStringList{QStringLiteral("K"), QStringLiteral("L")}; },
         " and (sk.CinsKod = 'K' or sk.CinsKod = 'L')"},
        {"a special code with nothing ticked", [](ModelStokSecimi& s) { s.ok[1] = QStringList{}; }, ""},
        {"special codes and lists in order", [](ModelStokSecimi& s) {
             s.kategori = QStringList{QStringLiteral("ERKEK")};
             s.ok[0] = QStringList{QStringLiteral("BAS'IC")};
             s.barkod = QStringLiteral("1");
             s.tema = QStringList{QStringLiteral("SPOR")};
         },
         " and mk.OK1 in ('BAS''IC' )  and  (sk.Barkod in ('1')) and mk.tema in ('SPOR' )  and mk.kategori in ('ERKEK' ) "},
    };
    for (const Durum& d : durumlar) {
        ModelStokSecimi s = secim();
        d.ayarla(s);
        EXPECT_EQ(ModelStokListeService(dm).filtre(s), QString::fromUtf8(d.filtre)) << d.ad;
    }
    // 0 and 6 lie just outside the allowed 1 to 5. "1;drop" begins with a valid digit, so reading
    // just the leading number would not be enough: the whole setting has to be a column number, or
    // sorgu throws.
    for (const char* ayar : {"0", "6", "", "1;drop", "x"}) {
        ModelStokSecimi s = secim();
        s.usdSutun = QLatin1String(ayar);
        EXPECT_THROW(ModelStokListeService(dm).sorgu(s), Error) << ayar;
    }
}

TEST_F(ModelStokListeTest, PicturePathOrThePlaceholder)
{
    model("A", 0, 0, 0, 8, "a.jpg");
    kart("A-1", "A", 1, 1);
    model("B");
    kart("B-1", "B", 1, 1);
    // A name that leads out of the picture folder is treated like a missing one and gets the
    // placeholder.
    model("C", 0, 0, 0, 8, "../gizli.jpg");
    kart("C-1", "C", 1, 1);
    // Both groupings must resolve the path alike; with one card per model they give the same three
    // rows in the order A, B, C.
    for (bool stok : {false, true}) {
        MemTable mt;
        calistir(secim(stok), mt);
        ASSERT_EQ(mt.rowCount(), 3);
        EXPECT_EQ(mt.value(0, QStringLiteral("ResimYolu")).toString(), QStringLiteral("/resim/a.jpg"));
        EXPECT_EQ(mt.value(1, QStringLiteral("ResimYolu")).toString(), QStringLiteral("/exe/resimler/bos.jpg"));
        EXPECT_EQ(mt.value(2, QStringLiteral("ResimYolu")).toString(), QStringLiteral("/exe/resimler/bos.jpg"));
    }
}

TEST_F(ModelStokListeTest, WorkbookAndProductFileReadBack)
{
    model("A", 60, 0, 0, 18);
    model("B");
    for (const char* d : {"W1", "W2"})
        insert(QStringLiteral("sss_kr_depo"), {{QStringLiteral("depokod"), d}, {QStringLiteral("unvan"), d}});
    // the entries A, B, B, A in the grouping "Stok" (kind, then stock code)
    kart("A-1", "A", 1234.5, 1, "KIRMIZI", "M");
    kart("B-1", "B", 1, 1, "MAVİ", "L");
    kart("B-2", "B", 1, 1);
    // C-1 belongs to model A but sorts after B's cards, so A comes up twice with B in between. The
    // variation codes checked below depend on this.
    kart("C-1", "A", 1, 1);
    exec(QStringLiteral("update sss_kr_stokkart set mal_toptutar_0 = 60 where stokkod = 'A-1'"));
    malGiris(1, QStringLiteral("W1"), {{QStringLiteral("A-1"), 3}});
    // The two warehouses add up to 1503, large enough to show the thousands separator in the
    // product file.
    malGiris(2, QStringLiteral("W2"), {{QStringLiteral("A-1"), 1500}});
    MemTable mt;
    calistir(secim(true), mt);
    ASSERT_EQ(mt.rowCount(), 4);
    // xml and kitap are static and get the stock count and the model title through these two
    // callbacks, so they need no data module of their own.
    const auto adet = [this](const QString& kod, int tip) { return dm.StokAdet(kod, tip); };
    const auto unvan = [this](const QString& m) { return dm.GetModelKodUnvanList(m); };

    pugi::xml_document belge;
    ModelStokListeService::xml(mt, 1, adet, unvan, belge);
    const QByteArray bayt = xmlWindows1254(belge);
    EXPECT_TRUE(bayt.startsWith("<?xml version=\"1.0\" encoding=\"windows-1254\"?>"));
    EXPECT_TRUE(bayt.contains("MAV\xDD"));   // "İ" in the code page
    pugi::xml_document geri;
    // pugixml has no windows-1254 decoder. Latin-1 maps every byte to one character, so the file
    // loads and the ASCII fields compared below are exact, though Turkish letters would come back
    // changed.
    ASSERT_TRUE(geri.load_buffer(bayt.constData(), size_t(bayt.size()), pugi::parse_default, pugi::encoding_latin1));
    QStringList kodlar;
    pugi::xml_node ilk;
    for (pugi::xml_node u : geri.child("ModelStok").children()) {
        if (!ilk)
            ilk = u;
        kodlar << QString::fromUtf8(u.child_value("VARYASYONKODU"));
    }
    // The code is the model plus a counter that restarts when the model differs from the entry
    // before. The fourth entry, card C-1 of model A, is therefore A-1 again and not C-1.
    EXPECT_EQ(kodlar, (QStringList{"A-1", "B-1", "B-2", "A-1"}));
    EXPECT_STREQ(ilk.child_value("KDVORAN"), "18");
    EXPECT_STREQ(ilk.child_value("STOKADEDI"), "1,503");
    EXPECT_STREQ(ilk.child_value("SATISFIYATI"), "1,234.50");
    // This element carries the cost of 60, not the card's purchase price, which is 1.
    EXPECT_STREQ(ilk.child_value("ALISFIYATI"), "60.00");
    EXPECT_STREQ(ilk.child_value("VARYASYON"), "Renk;KIRMIZI,Beden;M");
    EXPECT_STREQ(ilk.first_child().name(), "URUNKARTID");
    EXPECT_STREQ(ilk.last_child().name(), "TAHMINITESLIMSURESIGOSTER");
    // an empty result: the root alone
    MemTable bos;
    // The fields are defined without any row. belge still holds the four products from above, so
    // the check for an empty root also shows that xml() starts the document afresh.
    ModelStokListeService::alanlar(bos);
    ModelStokListeService::xml(bos, 1, adet, unvan, belge);
    EXPECT_TRUE(belge.child("ModelStok"));
    EXPECT_FALSE(belge.child("ModelStok").first_child());

    const report::XlsxKitap k = ModelStokListeService::kitap(mt, 1, adet, unvan);
    // Rows and columns count from 0: the title is in row 0, the headings are in row 2 and the data
    // starts in row 3.
    EXPECT_EQ(k.hucreBilgisi(0, 3)->deger.toString(), QStringLiteral("LİSTE"));
    const QStringList& b = ModelStokListeService::kitapBasliklari();
    ASSERT_EQ(b.size(), 27);
    EXPECT_EQ(b.first(), QStringLiteral("CinsKod"));
    EXPECT_EQ(b.last(), QStringLiteral("Kategori"));
    EXPECT_EQ(k.hucreBilgisi(2, 16)->deger.toString(), QStringLiteral("Stok Adet"));   // Q
    EXPECT_DOUBLE_EQ(k.hucreBilgisi(3, 16)->deger.toDouble(), 1503);
    EXPECT_EQ(k.hucreBilgisi(3, 21)->deger.toString(), QStringLiteral("Model A"));
    // hucreBilgisi gives nullptr for a cell that was not written, so an empty result leaves the
    // first data row blank.
    EXPECT_EQ(ModelStokListeService::kitap(bos, 1, adet, unvan).hucreBilgisi(3, 0), nullptr);
}

} // namespace

#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "reports/stock/ModelStokListe.h"
#include "shell/BaseForm.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Adds what the form reads beside the database: the output folder, the price columns in the user
// preferences and the report ini. The preferences and the ini outlive a test, so both are cleaned
// up in TearDown.
class ModelStokListeEkraniTest : public ModelStokListeTest {
protected:
    void SetUp() override
    {
        ModelStokListeTest::SetUp();
        if (HasFatalFailure())
            return;
        dm.VeriYolu = klasor.path() + u'/';
        userPrefs().SatisFiyatListe = QStringLiteral("1");
        userPrefs().SatisFiyatListeUSD = QStringLiteral("2");
        userPrefs().SatisFiyatListeEUR = QStringLiteral("3");
        // Filters saved by an earlier run would otherwise be loaded by the form and change the
        // result.
        QFile::remove(raporIniPath());
        // The 4 USD make the cost depend on a rate, and no rate is inserted in this fixture.
        model("A", 60, 4, 0, 18);
        kart("A-1", "A", 100, 50);
        // okno 1 feeds the first special code box, CbOk[0]; without these rows there would be no
        // SLIM to tick.
        for (const char* d : {"BASIC", "SLIM"})
            insert(QStringLiteral("sss_pr_ozelkod"), {{QStringLiteral("cinskod"), "K"}, {QStringLiteral("okno"), 1},
                                                       {QStringLiteral("deger"), d}});
    }
    void TearDown() override
    {
        QFile::remove(raporIniPath());
        userPrefs() = UserPrefs();
        ModelStokListeTest::TearDown();
    }
    QTemporaryDir klasor;
};

TEST_F(ModelStokListeEkraniTest, OutputsByTagAndTheMissingRateCount)
{
    DialogScript script;
    TFModelStokListe f;
    f.show();
    EXPECT_FALSE(f.EdtModelKod->isEnabled());
    f.chbModelKod->setChecked(true);
    EXPECT_TRUE(f.EdtModelKod->isEnabled());
    f.EdtModelKod->setText(QStringLiteral("A"));

    // the design day has no USD rate: nothing asked, the cost empty and counted
    f.BtnXml->click();
    // Exactly one message means that no question about the missing rate came before it.
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Xml Başarı ile Kaydedildi !")});
    EXPECT_FALSE(f.lbKurEksik->text().isEmpty());
    QFile x(klasor.filePath(QStringLiteral("ModelStok.xml")));
    ASSERT_TRUE(x.open(QIODevice::ReadOnly));
    const QByteArray xml = x.readAll();
    // The element stays in the file when the cost is null; both spellings of an empty element are
    // accepted.
    EXPECT_TRUE(xml.contains("<ALISFIYATI />") || xml.contains("<ALISFIYATI/>")) << xml.constData();
    EXPECT_TRUE(xml.contains("<KDVORAN>18</KDVORAN>"));

    QStringList acilan;
    // The opener is replaced by one that just records the path. It holds a reference to the local
    // acilan, so the old one must be put back before the test ends.
    const auto eskiAcici = TFOnizleme::dosyaAcici();
    TFOnizleme::dosyaAcici() = [&acilan](const QString& yol) { acilan << yol; };
    f.BtnExcel->click();
    TFOnizleme::dosyaAcici() = eskiAcici;
    EXPECT_EQ(acilan, QStringList{klasor.filePath(QStringLiteral("ModelStokListe.xlsx"))});
    EXPECT_TRUE(QFile::exists(acilan.value(0)));

    QString onizlenen;
    int sutunlar = 0;
    const auto eskiGosterici = TFOnizleme::gosterici();
    // Text and row count are copied out inside the callback, so the checks below do not need the
    // preview object. sutunlar receives the number of rows in the data set.
    TFOnizleme::gosterici() = [&](TFOnizleme& o) {
        onizlenen = o.frxReport1.pageText(0);
        sutunlar = o.frxReport1.dataset(QStringLiteral("dbds"))->rowCount();
    };
    f.BtnYazdir->click();
    TFOnizleme::gosterici() = eskiGosterici;
    EXPECT_TRUE(onizlenen.contains(QStringLiteral("MODEL(STOK) LİSTE"))) << onizlenen.toStdString();
    EXPECT_TRUE(onizlenen.contains(QStringLiteral("Kuru olmayan 1 satır")));
    EXPECT_EQ(sutunlar, 1);

    // a price column outside 1 to 5 stops the run before any statement
    userPrefs().SatisFiyatListeEUR = QStringLiteral("9");
    // The earlier messages are dropped so that the count below covers this click alone. The
    // changed preference takes effect on the open form, so the columns are read at each run.
    script.clearShown();
    f.BtnXml->click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("1 ile 5 arasında")));
    EXPECT_EQ(f.mt.rowCount(), 1);   // the previous result stays
    f.close();
}

TEST_F(ModelStokListeEkraniTest, FiltersComeBackAtTheNextShow)
{
    {
        // The first form is closed and destroyed at the end of this block, so the second one can
        // get its values from the ini alone.
        TFModelStokListe f;
        f.show();
        f.chbOk[0]->setChecked(true);
        f.CbOk[0]->setChecked(QStringLiteral("SLIM"), true);
        f.chbFiyatListe->setChecked(true);
        f.EdtListeNo->setText(QString::fromUtf8("3 arasında 4"));
        f.cbGruplama->setCurrentIndex(1);
        f.close();
    }
    EXPECT_EQ(IniFile(raporIniPath()).readString(QStringLiteral("ModelStokListe"), QStringLiteral("EdtListeNo"), {}),
              QString::fromUtf8("3 arasında 4"));
    TFModelStokListe f;
    f.show();
    EXPECT_TRUE(f.chbOk[0]->isChecked());
    // Restoring the tick has to enable the box as well, as a click by the user would.
    EXPECT_TRUE(f.CbOk[0]->isEnabled());
    EXPECT_EQ(f.CbOk[0]->checkedCodes(), QStringList{QStringLiteral("SLIM")});
    EXPECT_EQ(f.EdtListeNo->text(), QString::fromUtf8("3 arasında 4"));
    EXPECT_EQ(f.cbGruplama->currentIndex(), 1);
    f.close();
}

} // namespace
