// The terminal's bulk price entry: rows per model, the write-back of each kind, the discount
// dialog and the old prices of a model.
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "products/EskiFiyatMessageBox.h"
#include "products/NitelikOrtak.h"
#include "store_terminal/SatisSatirGirisi.h"
#include "store_terminal/SatisTFG.h"
#include "store_terminal/TFG.h"
#include "store_terminal/tests/TerminalFixture.h"

#include <QMenu>
#include <QScopeGuard>

using namespace kaspo;
using namespace kaspo::testing;

namespace {

// Reads the literal as UTF-8, so Turkish letters in titles and messages compare intact.
// QLatin1String, which d() uses, would only do for the plain ASCII field names.
QString L(const char* a)
{
    return QString::fromUtf8(a);
}

// Filled by position, so the four doubles must keep this order. WriteBackByKind uses it for the
// dialog's row as well, and there miktar is not read.
struct Satir {
    const char* model;
    double miktar, liste, bcode, birim;
};

// Each test fills mt with slip lines, lets the bulk entry work through belge or giris, and reads
// the outcome back from mt. The members are destroyed in reverse order, belge first and mt last,
// so the objects built on mt go before it.
class SatisTFGTest : public TerminalTest {
protected:
    void SetUp() override
    {
        TerminalTest::SetUp();
        // The fields are set up once here. satirlar() clears and refills mt without adding them
        // again, so it relies on mt.clear() dropping the rows only.
        satisSatirAlanlari(mt);
        ac();
        dm->glbKullaniciAdi = L("ayse");
        // 0 means no limit of the user's own; WriteBackByKind puts another value here for its
        // limit cases.
        dm->KullaniciIskonto = 0;
        giris = std::make_unique<SatisSatirGirisi>(*dm, mt, SatisEkrani::Satis);
        // satirEskiFiyat is handed neither account nor currency, only giris, so these two must
        // match the despatches OldPricesOfALine inserts (MC1, TL).
        giris->CariNo = L("MC1");
        giris->ParaBirimi = L("TL");
        // tfgAc opens nothing while this is false, as OpeningTheBulkEntry checks.
        giris->Duzenleniyor = true;
        belge = std::make_unique<SatisBelgesi>(*giris);
    }
    // Replaces the lines and numbers them from 1 in the order given. Every line starts with
    // Iskonto 3 and IskTutar 0.5, so a case that expects 3 and 0.5 afterwards shows that the
    // write-back left the discount alone.
    void satirlar(std::initializer_list<Satir> s)
    {
        mt.clear();
        int sira = 0;
        for (const Satir& x : s)
            mt.appendRow(QVariantMap{{L("SiraNo"), ++sira}, {L("ModelKod"), L(x.model)}, {L("Miktar"), x.miktar},
                                     {L("ListeFiyat"), x.liste}, {L("BCode"), x.bcode}, {L("BirimFiyat"), x.birim},
                                     {L("KdvOran"), 10.0}, {L("Iskonto"), 3.0}, {L("IskTutar"), 0.5}});
    }
    // the dialog's rows: ModelKod, Unvan, Miktar, ListeFiyat, BCode, BirimFiyat
    static void tfgAlanlari(talvo::MemTable& t)
    {
        t.addField(L("ModelKod"));
        t.addField(L("Unvan"));
        for (const char* f : {"Miktar", "ListeFiyat", "BCode", "BirimFiyat"})
            t.addField(L(f), QMetaType(QMetaType::Double));
    }
    // Gives a model one stock card and a row in price list 1 with a list price of 80 and the given
    // discount rate. The card insert is a plain one, so each call needs a new stock code.
    void kart(const char* stok, const char* model, double iskonto)
    {
        kurulum->calistir(L("insert into sss_kr_stokkart (stokkod, modelkod, unvan, aktif) values (:s, :m, 'K', 1)"),
                          {{L("s"), L(stok)}, {L("m"), L(model)}});
        // The head of list 1 is shared by all cards; matching on listeno lets a second call update
        // it where a plain insert would add it twice.
        kurulum->calistir(L("update or insert into sss_pr_basfiyatliste (listeno, aciklama, parabirimi) "
                            "values (1, 'L', 'TL') matching (listeno)"));
        kurulum->calistir(L("insert into sss_pr_detfiyatliste (listeno, kod, tl1, iskontooran) values (1, :s, 80, :i)"),
                          {{L("s"), L(stok)}, {L("i"), iskonto}});
    }
    // Reads the slip's lines, not the dialog's rows. An empty value also comes back as 0, so an
    // expected 0 does not tell the two apart.
    double d(int r, const char* alan) const { return mt.value(r, QLatin1String(alan)).toDouble(); }

    talvo::MemTable mt;
    std::unique_ptr<SatisSatirGirisi> giris;
    std::unique_ptr<SatisBelgesi> belge;
};

} // namespace

// One row per model with the highest prices; lines without a model count into the first
// coded model's row; a slip without lines gives one empty row.
TEST_F(SatisTFGTest, RowsPerModel)
{
    // The blank line joins M1, which makes the quantity 1 + 2 + 1 = 4, the list price the largest
    // of 500, 80 and 100, BCode 76 and BirimFiyat 50. The -1 of M2 never beats the starting 0.
    satirlar({{"", 1, 500, 0, 0}, {"M1", 2, 80, 76, 0}, {"M1", 1, 100, 60, 50}, {"M2", 3, 0, 0, -1}});
    talvo::MemTable rows;
    tfgAlanlari(rows);
    tfgSatirlari(*dm, TFGTuru::Satis2, mt, rows);
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.value(0, L("ModelKod")).toString(), L("M1"));
    EXPECT_DOUBLE_EQ(rows.value(0, L("Miktar")).toDouble(), 4);
    EXPECT_DOUBLE_EQ(rows.value(0, L("ListeFiyat")).toDouble(), 500);
    EXPECT_DOUBLE_EQ(rows.value(0, L("BCode")).toDouble(), 76);
    EXPECT_DOUBLE_EQ(rows.value(0, L("BirimFiyat")).toDouble(), 50);
    EXPECT_DOUBLE_EQ(rows.value(1, L("BirimFiyat")).toDouble(), 0);   // only a larger price counts

    mt.clear();
    talvo::MemTable bos;
    tfgAlanlari(bos);
    tfgSatirlari(*dm, TFGTuru::Satis, mt, bos);
    ASSERT_EQ(bos.rowCount(), 1);
    EXPECT_TRUE(bos.value(0, L("ModelKod")).toString().isEmpty());
    EXPECT_DOUBLE_EQ(bos.value(0, L("Miktar")).toDouble(), 0);
}

// The write-back of each kind from one row per model; the messages once.
TEST_F(SatisTFGTest, WriteBackByKind)
{
    // M1 and M2 get a rate of 15; the -1 of M3 counts as no rate defined. M9 has no card at all,
    // so its cases cannot lean on a model rate.
    kart("K1", "M1", 15);
    kart("K2", "M2", 15);
    kart("K3", "M3", -1);
    // The inputs come first, then the five values expected on the line, then the one message
    // expected, with nullptr for none.
    struct Durum {
        const char* ne;
        TFGTuru tur;
        double yetki;
        bool tamKdv;
        Satir satir, row;   // the line and its model's row
        double liste, bcode, iskonto, iskTutar, birim;
        const char* mesaj;
    };
    // 60 against a list price of 80 is 25 %. A ceiling of 15 lifts it to 80 * 0.85 = 68, a
    // discount of 12. Satis2 takes that ceiling from the user's limit, Satis from the model's
    // rate: M1 keeps its 5 % although the user's limit is 2, and M2 stops at 15 although the limit
    // is 10. The return gives 25 / 120, about 20.8 %, past a limit of 5. With list prices of 0.5
    // and -5 the line keeps its old 3 and 0.5.
    const Durum durumlar[] = {
        {"Satis2 over the user limit", TFGTuru::Satis2, 15, false, {"M9", 2, 0, 0, 0}, {"M9", 0, 80, 60, 0},
         80, 68, 15, 12, 0, "Yetkinizden Fazla İskonto Yaptınız!"},
        {"Satis2 without a limit", TFGTuru::Satis2, 0, false, {"M9", 2, 0, 0, 0}, {"M9", 0, 80, 60, 0},
         80, 60, 25, 20, 0, nullptr},
        {"Satis below the list rate keeps BF, no limit", TFGTuru::Satis, 2, false, {"M1", 1, 0, 0, 0},
         {"M1", 0, 80, 76, 0}, 80, 76, 5, 4, 0, nullptr},
        {"Satis above the list rate: the ceiling", TFGTuru::Satis, 10, false, {"M2", 1, 0, 0, 0},
         {"M2", 0, 80, 60, 0}, 80, 68, 15, 12, 0, nullptr},
        {"Satis model without a rate", TFGTuru::Satis, 0, false, {"M3", 1, 0, 0, 0}, {"M3", 0, 80, 60, 0},
         80, 80, 0, 0, 0, "Model İskontosu Tanımlı Değil!M3"},
        {"sales kind without a list price", TFGTuru::Satis2, 0, false, {"M9", 1, 0, 0, 0}, {"M9", 0, 0, 40, 0},
         40, 40, 0, 0, 0, nullptr},
        {"sales kind below a list price of 1", TFGTuru::Satis2, 0, false, {"M9", 1, 0, 0, 0}, {"M9", 0, 0.5, 0.4, 0},
         0.5, 0.4, 3, 0.5, 0, nullptr},
        {"return: the plain rule", TFGTuru::SatisIade, 5, false, {"M9", 1, 0, 0, 0}, {"M9", 0, 120, 95, 30},
         120, 95, 25.0 * 100 / 120, 25, 30, nullptr},
        {"return with a negative list price", TFGTuru::SatisIade, 0, false, {"M9", 1, 0, 0, 0}, {"M9", 0, -5, 10, 0},
         -5, 10, 3, 0.5, 0, nullptr},
        {"full VAT: the price carries it", TFGTuru::SatinAlma, 0, true, {"M9", 1, 0, 0, 0}, {"M9", 0, 50, 45, 30},
         50, 45, 10, 5, 45, nullptr},
    };
    for (const Durum& c : durumlar) {
        // The same line twice: both must get the same prices, and a message raised per line would
        // show up as two.
        satirlar({c.satir, c.satir});
        dialogs->clearShown();
        // Both settings outlive a pass of the loop, so every case has to set them again.
        dm->KullaniciIskonto = c.yetki;
        giris->TamKdv = c.tamKdv;
        talvo::MemTable rows;
        tfgAlanlari(rows);
        rows.appendRow(QVariantMap{{L("ModelKod"), L(c.row.model)}, {L("ListeFiyat"), c.row.liste},
                                   {L("BCode"), c.row.bcode}, {L("BirimFiyat"), c.row.birim}});
        tfgGeriYaz(*dm, c.tur, *belge, rows);
        for (int r = 0; r < 2; ++r) {
            EXPECT_NEAR(d(r, "ListeFiyat"), c.liste, 1e-9) << c.ne;
            EXPECT_NEAR(d(r, "BCode"), c.bcode, 1e-9) << c.ne;
            EXPECT_NEAR(d(r, "Iskonto"), c.iskonto, 1e-9) << c.ne;
            EXPECT_NEAR(d(r, "IskTutar"), c.iskTutar, 1e-9) << c.ne;
            EXPECT_NEAR(d(r, "BirimFiyat"), c.birim, 1e-9) << c.ne;
            EXPECT_NEAR(d(r, "Tutar"), c.satir.miktar * c.bcode, 1e-9) << c.ne;
            // The VAT of 10 % is taken on BirimFiyat and added to BCode. For the return that is 1
            // * (95 + 30 * 0.1) = 98; a line with BirimFiyat 0 carries no VAT.
            EXPECT_NEAR(d(r, "TopTutar"), c.satir.miktar * (c.bcode + c.birim * 0.1), 1e-9) << c.ne;
        }
        // Compares the whole list, so an extra or repeated message fails as much as a missing one.
        EXPECT_EQ(dialogs->shown(), c.mesaj ? QStringList{L(c.mesaj)} : QStringList{}) << c.ne;
        EXPECT_FALSE(giris->AutoEdit) << c.ne;
    }

    // the priced transfer writes its unit price only
    satirlar({{"M9", 3, 7, 6, 1}});
    talvo::MemTable rows;
    tfgAlanlari(rows);
    // The row's BCode of 12 lands in the line's BirimFiyat, giving 3 * 12 = 36. The 99 is there to
    // show that the list price is not carried over.
    rows.appendRow(QVariantMap{{L("ModelKod"), L("M9")}, {L("ListeFiyat"), 99.0}, {L("BCode"), 12.0}});
    tfgGeriYaz(*dm, TFGTuru::NakilFiyatli, *belge, rows);
    EXPECT_DOUBLE_EQ(d(0, "BirimFiyat"), 12);
    EXPECT_DOUBLE_EQ(d(0, "Tutar"), 36);
    EXPECT_DOUBLE_EQ(d(0, "ListeFiyat"), 7);
    EXPECT_DOUBLE_EQ(d(0, "BCode"), 6);
}

// A line without a model takes the first coded model's row; a failing model-rate query ends
// the walk at its line, the lines before it keep their new prices and the guard is released.
TEST_F(SatisTFGTest, LinesWithoutAModelAndAFailingRateQuery)
{
    satirlar({{"", 1, 0, 0, 0}, {"M1", 1, 0, 0, 0}, {"M2", 1, 0, 0, 0}});
    talvo::MemTable rows;
    tfgAlanlari(rows);
    // A list price below 1 is written back without asking for the model's rate, so the first two
    // lines can be priced although the connection is closed. The 80 of M2 needs the query and
    // fails there.
    rows.appendRow(QVariantMap{{L("ModelKod"), L("M1")}, {L("ListeFiyat"), 0.5}, {L("BCode"), 0.4}});
    rows.appendRow(QVariantMap{{L("ModelKod"), L("M2")}, {L("ListeFiyat"), 80.0}, {L("BCode"), 60.0}});
    dm->DbBaglanti.close();
    EXPECT_ANY_THROW(tfgGeriYaz(*dm, TFGTuru::Satis, *belge, rows));
    EXPECT_DOUBLE_EQ(d(0, "BCode"), 0.4);
    EXPECT_DOUBLE_EQ(d(1, "BCode"), 0.4);
    // The third line was never reached and keeps its starting 0; nothing undoes the 0.4 on the two
    // before it.
    EXPECT_DOUBLE_EQ(d(2, "BCode"), 0);
    EXPECT_FALSE(giris->AutoEdit);
}

// "İskonto Yap" on a row: from the list price (the price when there is none), the
// VAT-bearing price lowered with the price.
TEST_F(SatisTFGTest, DiscountOnARow)
{
    // The names ending in an underscore are the values expected after the discount.
    struct Durum {
        double liste, bcode, birim, oran;
        double liste_, bcode_, birim_;
    };
    // 30 % off 100 gives 70 whatever the price was before, and a BirimFiyat of 75 comes down to
    // 70. A BirimFiyat of 50 stays when the new price is 80 and falls to 40 when it is 40. Without
    // a list price the old 40 becomes the list price, even at a rate of 0.
    const Durum durumlar[] = {
        {100, 90, 75, 30, 100, 70, 70}, {0, 40, 0, 30, 40, 28, 0}, {100, 90, 50, 60, 100, 40, 40},
        {100, 90, 50, 20, 100, 80, 50}, {0, 40, 0, 0, 40, 40, 0},
    };
    for (const Durum& c : durumlar) {
        talvo::MemTable rows;
        tfgAlanlari(rows);
        rows.appendRow(QVariantMap{{L("ListeFiyat"), c.liste}, {L("BCode"), c.bcode}, {L("BirimFiyat"), c.birim}});
        tfgIskonto(rows, 0, c.oran);
        EXPECT_DOUBLE_EQ(rows.value(0, L("ListeFiyat")).toDouble(), c.liste_) << c.oran;
        EXPECT_DOUBLE_EQ(rows.value(0, L("BCode")).toDouble(), c.bcode_) << c.oran;
        EXPECT_DOUBLE_EQ(rows.value(0, L("BirimFiyat")).toDouble(), c.birim_) << c.oran;
    }
}

// The discount dialog: the text test, then the user's own limit; a text that is no number
// ends with the conversion error and the dialog stays.
TEST_F(SatisTFGTest, DiscountDialog)
{
    struct Durum {
        // A QVariant, so that a typed null can be stored as the limit; the last case expects it to
        // count as 0.
        QVariant sinir;
        const char* metin;
        double oran;
        const char* mesaj;
    };
    // "100" passes the text test and is then cut to the limit of 20, while "991" and "-5" fail the
    // text test and give 0 without reaching the limit.
    const Durum durumlar[] = {
        {20.0, "25", 20, "Girilen iskonto değeri : 25 geçersiz.Yapabileceğiniz max. iskonto oranı : 20"},
        {20.0, "991", 0, "İskonto Oranı Geçersiz"},
        {20.0, "-5", 0, "İskonto Oranı Geçersiz"},
        {20.0, "", 0, "İskonto Oranı Geçersiz"},
        {20.0, "100", 20, "Girilen iskonto değeri : 100 geçersiz.Yapabileceğiniz max. iskonto oranı : 20"},
        {20.0, "15", 15, nullptr},
        {QVariant(QMetaType(QMetaType::Double)), "5", 0,
         "Girilen iskonto değeri : 5 geçersiz.Yapabileceğiniz max. iskonto oranı : 0"},
    };
    for (const Durum& c : durumlar) {
        kurulum->calistir(L("update kullanici set iskontooran = :i where kullaniciadi = 'ayse'"), {{L("i"), c.sinir}});
        dialogs->clearShown();
        TFDlgSatisIskonto dlg(*dm);
        dlg.show();
        EXPECT_EQ(dlg.windowTitle(), L("İskonto Yap"));
        EXPECT_EQ(dlg.EdtIskonto->text(), L("0"));
        // The case before left AraOk true, so from the second pass on this shows that opening the
        // dialog resets it.
        EXPECT_FALSE(dm->AraOk);
        dlg.EdtIskonto->setText(L(c.metin));
        dlg.cxButton1Click();
        // AraOk is set even when the text was refused, so a caller has to look at IskontoOran as
        // well: it is 0 then.
        EXPECT_TRUE(dm->AraOk) << c.metin;
        EXPECT_DOUBLE_EQ(dlg.IskontoOran, c.oran) << c.metin;
        EXPECT_EQ(dialogs->shown(), c.mesaj ? QStringList{L(c.mesaj)} : QStringList{}) << c.metin;
    }
    TFDlgSatisIskonto dlg(*dm);
    dlg.show();
    dlg.EdtIskonto->setText(L("1a"));
    EXPECT_ANY_THROW(dlg.cxButton1Click());
    // The last case of the loop left AraOk true; it is false here because this dialog reset it and
    // the failed conversion came before it could be set again.
    EXPECT_FALSE(dm->AraOk);
    EXPECT_TRUE(dlg.isVisible());
}

// The bulk entry's old prices of a model: the ten latest live dates of the account's
// despatches in the slip's currency, the average unit price plus the average BF; a double
// click puts it into BF. Closing without "OK" leaves the lines as they were.
TEST_F(SatisTFGTest, OldPricesOfAModelAndClosingWithoutOk)
{
    const QDate ilk(2025, 3, 1);
    int no = 0;
    // Writes one despatch with two lines of quantity 2 at birim + 1 and birim + 2, so its average
    // unit price is birim + 1.5 and its quantity 4. The captured counter keeps ids and numbers
    // unique across calls.
    const auto fis = [&](const QDate& gun, const char* pb, int silindi, double birim, double bcode) {
        ++no;
        kurulum->calistir(L("insert into sss_hr_bassevk (id, hareketno, tarih, carino, parabirimi, silindi) "
                            "values (:id, :n, :t, 'MC1', :pb, :s)"),
                          {{L("id"), QString::number(no)}, {L("n"), no}, {L("t"), gun}, {L("pb"), L(pb)},
                           {L("s"), silindi}});
        for (int s = 1; s <= 2; ++s)
            kurulum->calistir(L("insert into sss_hr_detsevk (id, hareketno, sirano, modelkod, stokkod, miktar, "
                                "birimfiyat, bcode) values (:id, :n, :s, 'M1', 'K1', 2, :b, :c)"),
                              {{L("id"), QString::number(no)}, {L("n"), no}, {L("s"), s},
                               {L("b"), birim + s}, {L("c"), bcode}});
    };
    // Twelve days with prices 0, 10 and so on up to 110, the last one deleted. Of the eleven live
    // days the ten latest are days 1 to 10, so day 0 drops out.
    for (int i = 0; i < 12; ++i)
        fis(ilk.addDays(i), "TL", i == 11 ? 1 : 0, 10 * i, 1);
    // Later dates at a far higher price: if the currency were ignored, these would push out the
    // oldest TL days.
    for (int i = 0; i < 3; ++i)
        fis(ilk.addDays(20 + i), "EUR", 0, 500, 0);

    const QList<EskiFiyat> f = modelEskiFiyatlari(*dm, TFGTuru::Satis2, L("M1"), L("MC1"), L("TL"));
    ASSERT_EQ(f.size(), 10);
    // The list runs from the oldest date to the latest, so last() is the most recent price.
    EXPECT_EQ(f.first().tarih.toDate(), ilk.addDays(1));
    EXPECT_EQ(f.last().tarih.toDate(), ilk.addDays(10));
    // Day 10 has lines at 101 and 102, average 101.5, plus a BCode of 1 makes 102.5.
    EXPECT_DOUBLE_EQ(f.last().birimFiyat, 100 + 1.5 + 1);
    EXPECT_DOUBLE_EQ(f.last().miktar, 4);
    EXPECT_TRUE(modelEskiFiyatlari(*dm, TFGTuru::NakilFiyatli, L("M1"), L("MC1"), L("TL")).isEmpty());

    satirlar({{"M1", 1, 80, 70, 0}});
    TFTFG tfg(*dm, *belge);
    tfg.Tip = L("Satis2");
    tfg.CariNo = L("MC1");
    tfg.ParaBirimi = L("TL");
    // The rows are filled by hand here, since this test builds the dialog itself and does not go
    // through tfgAc.
    tfgSatirlari(*dm, TFGTuru::Satis2, mt, *tfg.mt);
    // Set before show(), where the list price column is expected to turn read-only.
    dm->SatisListeFiyat = 1;
    tfg.show();
    EXPECT_TRUE(tfg.dbgTV->columnByName(L("dbgTVListeFiyat"))->isReadOnly());
    EXPECT_EQ(tfg.windowTitle(), L("Toplu Fiyat Girişi"));
    EXPECT_EQ(tfg.EskiFiyatlar1->text(), L("Eski Fiyatlar"));
    EXPECT_EQ(tfg.IskontoYap1->title(), L("İskonto Yap"));
    EXPECT_EQ(tfg.mrnler1->text(), L("Hepsi"));
    EXPECT_EQ(tfg.Seilirn1->text(), L("Seçili"));
    // Has to be armed before the click that opens the price window. An ASSERT in here leaves only
    // the lambda, not the test.
    acilinca([](QWidget* w) {
        auto* kutu = qobject_cast<talvo::TFMessageBox*>(w);
        ASSERT_NE(kutu, nullptr);
        ASSERT_EQ(kutu->mt->rowCount(), 10);
        // Row 9 is the latest of the ten dates, the one worth 102.5.
        kutu->dbgTVCellDblClick(9);
    });
    tfg.EskiFiyatlar1Click();
    EXPECT_DOUBLE_EQ(tfg.mt->value(0, L("BCode")).toDouble(), 102.5);
    // The picked 102.5 sits in the dialog's own table only; the slip's line still has its 70 after
    // this.
    tfg.reject();
    EXPECT_DOUBLE_EQ(d(0, "BCode"), 70);
}

// "TFG": nothing while browsing nor on a return without lines; "OK" writes the rows back;
// TFSatis's lines stay sorted by model, the other kinds' go back to their numbers.
TEST_F(SatisTFGTest, OpeningTheBulkEntry)
{
    int acilan = 0;
    std::function<void(TFTFG&)> adim;
    const auto eski = talvo::nitelik::modalGoster;
    // Takes the place of the modal call: it counts every dialog, runs the case's step on the bulk
    // entry and returns at once. It returns 0 even after "OK", so the prices checked below come
    // from BtnOkClick and not from a dialog result.
    talvo::nitelik::modalGoster = [&](QDialog* w) {
        ++acilan;
        if (auto* t = qobject_cast<TFTFG*>(w); t && adim)
            adim(*t);
        return 0;
    };
    // The hook is global and its lambda refers to this test's locals, so it must be put back even
    // when an ASSERT ends the test early.
    const auto geri = qScopeGuard([&] { talvo::nitelik::modalGoster = eski; });

    satirlar({});
    giris->Duzenleniyor = true;
    // Editing is on here and only the lines are missing; the next call has lines and only editing
    // is off. Each call thus tests one condition.
    tfgAc(*dm, *belge, L("SatisIade"));
    giris->Duzenleniyor = false;
    satirlar({{"M2", 1, 0, 20, 0}, {"M1", 1, 0, 30, 0}});
    tfgAc(*dm, *belge, L("Satis2"));
    EXPECT_EQ(acilan, 0);

    giris->Duzenleniyor = true;
    struct Durum {
        const char* tip;
        const char* ilkModel;
    };
    for (const Durum& c : {Durum{"satis2", "M1"}, Durum{"Satis", "M2"}}) {
        satirlar({{"M2", 1, 0, 20, 0}, {"M1", 1, 0, 30, 0}});
        // Runs inside the open dialog. Row 0 being M1 shows that the rows come in model order
        // although M2 was entered first.
        adim = [](TFTFG& t) {
            ASSERT_EQ(t.mt->rowCount(), 2);
            EXPECT_EQ(t.mt->value(0, L("ModelKod")).toString(), L("M1"));
            t.mt->setValue(0, L("BCode"), 25.0);
            t.BtnOkClick();
        };
        tfgAc(*dm, *belge, L(c.tip));
        EXPECT_EQ(mt.value(0, L("ModelKod")).toString(), L(c.ilkModel)) << c.tip;
        // The position of M1 depends on the kind, so it is looked up rather than assumed.
        const int m1 = mt.locate(L("ModelKod"), L("M1"));
        EXPECT_DOUBLE_EQ(d(m1, "BCode"), 25) << c.tip;
        // The line had no list price, so the 25 typed as the price becomes the list price as well.
        EXPECT_DOUBLE_EQ(d(m1, "ListeFiyat"), 25) << c.tip;
    }
    EXPECT_EQ(acilan, 2);
}

// "Eski Fiyatlar" on a line: the distinct date, price and quantity combinations of the stock
// code on the account's live despatches; the pick becomes the line's price and the line is
// worked out again.
TEST_F(SatisTFGTest, OldPricesOfALine)
{
    int no = 0;
    // One despatch with a single line. The deleted one is priced 50 and the one of the other stock
    // code 60, far from the expected 8, so a leak would stand out.
    const auto fis = [&](int gun, int silindi, const char* stok, double birim, double bcode, double miktar) {
        ++no;
        kurulum->calistir(L("insert into sss_hr_bassevk (id, hareketno, tarih, carino, parabirimi, silindi) "
                            "values (:id, :n, :t, 'MC1', 'TL', :s)"),
                          {{L("id"), QString::number(no)}, {L("n"), no}, {L("t"), QDate(2025, 1, gun)}, {L("s"), silindi}});
        kurulum->calistir(L("insert into sss_hr_detsevk (id, hareketno, sirano, stokkod, miktar, birimfiyat, bcode) "
                            "values (:id, :n, 1, :k, :m, :b, :c)"),
                          {{L("id"), QString::number(no)}, {L("n"), no}, {L("k"), L(stok)}, {L("m"), miktar},
                           {L("b"), birim}, {L("c"), bcode}});
    };
    fis(1, 0, "K1", 6.5, 1.5, 2);
    fis(1, 0, "K1", 6.5, 1.5, 2);   // the same combination once
    fis(2, 0, "K1", 7, 1, 3);
    fis(3, 1, "K1", 50, 0, 1);      // deleted
    fis(4, 0, "K2", 60, 0, 1);
    const QList<EskiFiyat> f = stokEskiFiyatlari(*dm, L("K1"), L("MC1"), L("TL"));
    ASSERT_EQ(f.size(), 2);
    // 6.5 + 1.5 = 8. The second entry also adds up to 8 (7 + 1), which is why it is told apart by
    // its quantity of 3.
    EXPECT_DOUBLE_EQ(f.at(0).birimFiyat, 8);
    EXPECT_DOUBLE_EQ(f.at(1).miktar, 3);

    mt.clear();
    mt.appendRow(QVariantMap{{L("StokKod"), L("K1")}, {L("Miktar"), 4.0}, {L("BCode"), 1.0}, {L("KdvOran"), 10.0}});
    acilinca([](QWidget* w) {
        auto* kutu = qobject_cast<talvo::TFMessageBox*>(w);
        ASSERT_NE(kutu, nullptr);
        kutu->dbgTVCellDblClick(0);
    });
    ASSERT_TRUE(satirEskiFiyat(*dm, *giris, 0));
    EXPECT_DOUBLE_EQ(d(0, "BCode"), 8);
    // The line's own quantity of 4 is kept, not the 2 of the old despatch: 4 * 8 = 32.
    EXPECT_DOUBLE_EQ(d(0, "Tutar"), 32);
    // Closing the window without a pick returns false and leaves the price taken before.
    acilinca([](QWidget* w) { w->close(); });
    EXPECT_FALSE(satirEskiFiyat(*dm, *giris, 0));
    EXPECT_DOUBLE_EQ(d(0, "BCode"), 8);
}

// The purchase kinds' line prices come from the account's live goods receipts.
TEST_F(SatisTFGTest, OldPricesOfAPurchaseLine)
{
    // Receipt 13 is deleted, so 1 to 12 are live and the ten latest run from 3 to 12. Only receipt
    // 12 is priced 6.5, which with the 1.5 gives the 8 expected last.
    for (int i = 1; i <= 13; ++i) {
        kurulum->calistir(L("insert into sss_hr_basmalgiris (hareketno, tarih, carino, parabirimi, silindi) "
                            "values (:n, :t, 'SC1', 'TL', :s)"),
                          {{L("n"), i}, {L("t"), QDate(2025, 2, i)}, {L("s"), i == 13 ? 1 : 0}});
        kurulum->calistir(L("insert into sss_hr_detmalgiris (hareketno, sirano, stokkod, miktar, birimfiyat, bcode) "
                            "values (:n, 1, 'K1', 1, :b, 1.5)"),
                          {{L("n"), i}, {L("b"), i == 12 ? 6.5 : 100.0 + i}});
    }
    const QList<EskiFiyat> f = stokEskiFiyatlari(*dm, L("K1"), L("SC1"), L("TL"), true);
    ASSERT_EQ(f.size(), 10);
    EXPECT_EQ(f.first().tarih.toDate(), QDate(2025, 2, 3));
    EXPECT_DOUBLE_EQ(f.last().birimFiyat, 8);
    // Without the purchase flag the same account finds nothing, because this test writes no
    // despatches for it.
    EXPECT_TRUE(stokEskiFiyatlari(*dm, L("K1"), L("SC1"), L("TL")).isEmpty());
}
