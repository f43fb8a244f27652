// The terminal's barcode reader, the warehouse balance dialog and the default price of a card.
#include "core/TalvoBarcode.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "products/EskiFiyatMessageBox.h"
#include "products/UrunResmi.h"
#include "stock/movements/StokKartSecim.h"
#include "stock/movements/StokKartSecimFromKart.h"
#include "stock/movements/StokSatirAlicisi.h"
#include "store_terminal/DepoMevcut.h"
#include "store_terminal/SecimEkranlari.h"
#include "store_terminal/SModel.h"
#include "store_terminal/StokFiyat.h"
#include "store_terminal/UrunEkle.h"
#include "store_terminal/tests/TerminalFixture.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace kaspo;
using namespace kaspo::testing;

namespace {

class SatirDialogTest : public TerminalTest {
protected:
    // Writes one card, matched on stokkod, so a second call with the same code overwrites the
    // listed columns instead of adding a card. The card's name is its own code. A null alternatif
    // is bound as a typed SQL null, so the card then has no alternative barcode rather than an
    // empty one.
    void kart(const char* stok, const char* model, const char* barkod, const QVariant& alternatif = {},
              const QVariant& seriAdet = 1, int aktif = 1)
    {
        kurulum->calistir(QStringLiteral("update or insert into sss_kr_stokkart (stokkod, modelkod, unvan, barkod, "
                                         "alternatifbarkod, seriadet, aktif) values (:s, :m, :s, :b, :a, :sa, :ak) "
                                         "matching (stokkod)"),
                          {{QStringLiteral("s"), QString::fromUtf8(stok)}, {QStringLiteral("m"), QString::fromUtf8(model)},
                           {QStringLiteral("b"), QString::fromUtf8(barkod)},
                           {QStringLiteral("a"), alternatif.isNull() ? QVariant(QMetaType(QMetaType::QString)) : alternatif},
                           {QStringLiteral("sa"), seriAdet}, {QStringLiteral("ak"), aktif}});
    }
    // A goods receipt of `miktar` pieces into `depo`.
    void giris(const char* depo, const char* stok, double miktar, const char* parti = nullptr)
    {
        const QVariantMap b{{QStringLiteral("n"), ++m_belge}, {QStringLiteral("d"), QString::fromUtf8(depo)},
                            {QStringLiteral("s"), QString::fromUtf8(stok)}, {QStringLiteral("m"), miktar}};
        kurulum->calistir(QStringLiteral("insert into sss_hr_basmalgiris (hareketno, depokod, tarih) values (:n, :d, current_date)"),
                          {{QStringLiteral("n"), b.value(QStringLiteral("n"))}, {QStringLiteral("d"), b.value(QStringLiteral("d"))}});
        // The balance queries take their pieces from this line, and a miktar of 0 still leaves a
        // line for the card in that warehouse. Without a parti the lot is a null.
        kurulum->calistir(QStringLiteral("insert into sss_hr_detmalgiris (hareketno, sirano, stokkod, miktar, partino) "
                                         "values (:n, 1, :s, :m, :p)"),
                          {{QStringLiteral("n"), b.value(QStringLiteral("n"))}, {QStringLiteral("s"), b.value(QStringLiteral("s"))},
                           {QStringLiteral("m"), miktar},
                           {QStringLiteral("p"), parti ? QVariant(QString::fromLatin1(parti)) : QVariant(QMetaType(QMetaType::QString))}});
    }
    // Raised before use, so the first receipt of a test is 9001. GoogleTest builds a new fixture
    // for each test, which restarts the count.
    int m_belge = 9000;
};

struct Okunan {
    QString stokkod, modelkod;
};

// Reads one code with a fresh reader. oncekiModel is put into modelkod before the read, so a
// caller can tell a read that left the model alone from one that cleared or replaced it. Both
// results are trimmed, so padding does not affect the comparisons.
Okunan oku(talvo::TDm& dm, const QString& kod, talvo::TTalvoBarcode::Kip kip, const QString& oncekiModel = {})
{
    talvo::TTalvoBarcode b(&dm, kip);
    b.barkodno = kod;
    b.modelkod = oncekiModel;
    b.ReadBarcode();
    return {b.stokkod.trimmed(), b.modelkod.trimmed()};
}

// Keeps the balance dialog's answer for the test. DepoKod starts empty and stays so unless the
// dialog hands over a warehouse.
class OpenerStandIn : public DepoMevcutAlicisi {
public:
    void setDepoMevcutOK(bool ok) override { DepoMevcutOK = ok; }
    void setDepoKod(const QString& d) override { DepoKod = d; }
    bool DepoMevcutOK = false;
    QString DepoKod;
};

// A document with a line table and the receiver's steps: a new line's defaults, the fill
// guard, a before-post check that may refuse.
class BelgeStandIn : public talvo::StokSatirAlicisi {
public:
    BelgeStandIn()
    {
        for (const char* alan : {"StokKod", "Unvan", "ModelKod", "BarkodNo", "ParaBirimi", "PartiNo", "DepoKod"})
            mt.addField(QLatin1String(alan));
        for (const char* alan : {"Miktar", "ListeFiyat", "BCode", "Iskonto", "IskTutar", "BirimFiyat", "KdvTutar",
                                 "Tutar", "TopTutar", "KdvOran", "SiraNo", "SiparisNo"})
            mt.addField(QLatin1String(alan), QMetaType(QMetaType::Double));
    }
    talvo::MemTable* satirTablosu() override { return &mt; }
    bool& autoEdit() override { return AutoEdit; }
    // Opens a line only when none is open: satir below 0 means none. Two calls without a
    // satirKaydet between them keep writing to the same row.
    bool satirBaslat() override
    {
        if (satir < 0)
            satir = mt.appendRow(QVariantList{});
        return true;
    }
    // Needs an open line from satirBaslat, and the writer must have set the flag behind autoEdit()
    // first. A dialog that writes a field without the flag fails the test, and the message names
    // the field.
    void alanYaz(const QString& alan, const QVariant& deger) override
    {
        EXPECT_TRUE(AutoEdit) << alan.toStdString();
        mt.setValue(satir, alan, deger);
    }
    // Closes the line by setting satir back to -1, so the next satirBaslat appends a new row. The
    // finished row stays in mt, and kontroller counts how many lines went through here.
    bool satirKaydet() override
    {
        ++kontroller;
        satir = -1;
        return true;
    }
    int sonSiraNo() const override { return SonSiraNo; }
    void setSonSiraNo(int n) override { SonSiraNo = n; }
    // The answers differ on purpose from values the tests set elsewhere: 8 against a
    // DefaultKdvOran of 18, D3 against receipts into D1, USD against a dialog's own TL. A checked
    // line thus shows which source its value came from. Any other name gets an invalid QVariant.
    QVariant cagiranDegeri(const QString& ad, const QString&) override
    {
        if (ad == QLatin1String("StokKodKdv"))
            return 8.0;
        if (ad == QLatin1String("DepoKod"))
            return QStringLiteral("D3");
        return ad == QLatin1String("ParaBirimi") ? QVariant(QStringLiteral("USD")) : QVariant();
    }
    QVariant deger(int r, const char* alan) const { return mt.value(r, QLatin1String(alan)); }

    talvo::MemTable mt;
    bool AutoEdit = false;
    // Index in mt of the open line, or -1 when no line is open.
    int satir = -1;
    int kontroller = 0;
    int SonSiraNo = 0;
};

} // namespace

// The terminal reads only the cards' own barcode, and only when exactly one card has it; the
// main program's line barcodes and its "last card wins" are not the terminal's.
TEST_F(SatirDialogTest, TerminalBarcodeNamesExactlyOneCardByItsOwnBarcode)
{
    // KB2's alternative barcode is KB1's own one, KB3 and KB4 share BK300, and BK501 exists only
    // as an alternative. Each card pair or code is there for one row of the table below.
    kart("KB1", "MB1", "BK100");
    kart("KB2", "MB2", "BK200", QStringLiteral("BK100"));
    kart("KB3", "MB3", "BK300");
    kart("KB4", "MB4", "BK300");
    kart("KB5", "MB5", "BK500", QStringLiteral("BK501"));
    kurulum->calistir(QStringLiteral("insert into sss_hr_detmalgiris (hareketno, sirano, stokkod, modelkod, miktar) "
                                     "values (1234567, 1, 'KB1', 'MB1', 1)"));
    ac();
    using K = talvo::TTalvoBarcode::Kip;
    struct Durum {
        const char* ne;
        const char* kod;
        K kip;
        const char* stok;
        const char* model;
    };
    const Durum durumlar[] = {
        {"own barcode beats another's alternative", "BK100", K::Terminal, "KB1", "MB1"},
        {"two cards: nothing, the model kept", "BK300", K::Terminal, "", "ONCEKI"},
        {"an alternative barcode alone", "BK501", K::Terminal, "", "ONCEKI"},
        {"a goods-receipt line in the terminal", "312345670001", K::Terminal, "", "ONCEKI"},
        {"the same line in the main program", "312345670001", K::Talvo, "KB1", "MB1"},
        {"unknown", "YOK", K::Terminal, "", "ONCEKI"},
    };
    // Every read starts with ONCEKI as the model. A miss must return an empty stock code with
    // ONCEKI intact, and a hit must replace it: BK100 gives KB1 and MB1.
    for (const Durum& d : durumlar) {
        const Okunan o = oku(dm->core(), QString::fromLatin1(d.kod), d.kip, QStringLiteral("ONCEKI"));
        EXPECT_EQ(o.stokkod, QString::fromLatin1(d.stok)) << d.ne;
        EXPECT_EQ(o.modelkod, QString::fromLatin1(d.model)) << d.ne;
    }
    // a failing read reaches the caller
    dm->DbBaglanti.close();
    EXPECT_THROW(oku(dm->core(), QStringLiteral("BK100"), K::Terminal), talvo::Error);
}

// One row per warehouse of the card, zero included, in pieces and series; the answer goes to
// the opener, the warehouse only to the sales screen.
TEST_F(SatirDialogTest, WarehouseBalanceRowsSeriesAndAnswer)
{
    // Three pieces make a series of KS7, so receipts of 6, 0 and 9 give 2, 0 and 3 series. KS8 has
    // 0 pieces per series, so its 5 pieces cannot be divided and its series value must be null,
    // not 0.
    kart("KS7", "MS7", "BS7", {}, 3);
    kart("KS8", "MS8", "BS8", {}, 0);
    giris("D1", "KS7", 6);
    giris("D2", "KS7", 0);
    giris("D3", "KS7", 9);
    giris("D1", "KS8", 5);
    ac();
    const QList<DepoMevcutSatiri> satirlar = depoMevcutSatirlari(*dm, QStringLiteral("KS7"), dm->glbKullaniciAdi);
    ASSERT_EQ(satirlar.size(), 3);
    const double seri[] = {2, 0, 3};
    const double miktar[] = {6, 0, 9};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(satirlar[i].depoKod, QStringLiteral("D%1").arg(i + 1));
        EXPECT_DOUBLE_EQ(satirlar[i].miktar, miktar[i]);
        EXPECT_DOUBLE_EQ(satirlar[i].seri.toDouble(), seri[i]);
    }
    const auto sifirSeri = depoMevcutSatirlari(*dm, QStringLiteral("KS8"), dm->glbKullaniciAdi);
    ASSERT_EQ(sifirSeri.size(), 1);
    EXPECT_TRUE(sifirSeri[0].seri.isNull());

    struct Durum {
        const char* tip;
        bool tamam;
        bool ok;
        const char* depo;
    };
    // Confirming hands D3 over for "satis" only. "Nakil" gets the OK without a warehouse, and
    // leaving through BtnCikis gives neither, even though the D3 row was current.
    const Durum durumlar[] = {
        {"satis", true, true, "D3"},
        {"Nakil", true, true, ""},
        {"Satis", false, false, ""},
    };
    for (const Durum& d : durumlar) {
        OpenerStandIn acan;
        // Starts as the opposite of the expected answer, so the check passes only if the dialog
        // really wrote the flag. This covers the cancelled case too, where a true has to become
        // false.
        acan.DepoMevcutOK = !d.ok;
        TFDepoMevcut f;
        f.StokKod = QStringLiteral("KS7");
        f.Tip = QString::fromLatin1(d.tip);
        // The dialog holds a plain pointer to the opener. acan is declared before f and so
        // outlives it.
        f.Cagiran = &acan;
        // Registered before exec(), which blocks. The footer must be the sum of the rows, 6 + 0 +
        // 9 = 15, and row 2 is D3 because the rows come in warehouse order.
        acilinca([&](QWidget* w) {
            auto* grid = cocuk<talvo::GridView>(w, "dbgTV");
            EXPECT_EQ(grid->footerText(grid->columnByField(QStringLiteral("Miktar"))), QStringLiteral("15,00"));
            grid->setCurrentRow(2);
            cocuk<QPushButton>(w, d.tamam ? "BtnYazdir" : "BtnCikis")->click();
        });
        f.exec();
        EXPECT_EQ(f.windowTitle(), QStringLiteral("DEPO MEVCUT"));
        EXPECT_EQ(acan.DepoMevcutOK, d.ok) << d.tip;
        EXPECT_EQ(acan.DepoKod, QString::fromLatin1(d.depo)) << d.tip;
    }
}

// The user's warehouse cards limit the rows: "TAMAM" may make one a sales line's warehouse.
TEST_F(SatirDialogTest, WarehouseBalanceKeepsToTheUsersWarehouses)
{
    kart("KS7", "MS7", "BS7", {}, 3);
    giris("D1", "KS7", 6);
    giris("D3", "KS7", 9);
    // A single permission row for mehmet is enough to narrow the list: D1 has stock of the card as
    // well, but only D3 comes back.
    kurulum->calistir(QStringLiteral("insert into kartyetkileri (kullaniciadi, tip, kartno, yetki) values ('mehmet', 'DEPO', 'D3', 1)"));
    ac();
    const auto satirlar = depoMevcutSatirlari(*dm, QStringLiteral("KS7"), QStringLiteral("mehmet"));
    ASSERT_EQ(satirlar.size(), 1);
    EXPECT_EQ(satirlar[0].depoKod, QStringLiteral("D3"));
}

// The default price by setting, list preference and currency; a bad preference never names
// a column, a missing row is 0 and a failing query is shown.
TEST_F(SatirDialogTest, DefaultPriceBySettingAndCurrency)
{
    kart("KF1", "MF1", "BF1");
    kurulum->calistir(QStringLiteral("update sss_kr_stokkart set satisfiyat2 = 12, satisfiyat5 = 7 where stokkod = 'KF1'"));
    kurulum->calistir(QStringLiteral("insert into sss_pr_detfiyatliste (listeno, kod, tl1, tl2, usd, eur) values (4, 'KF1', 10, 2.5, 3, 4)"));
    ac();
    struct Durum {
        int ayar;
        const char *liste, *listeUsd, *pb, *stok;
        double fiyat;
    };
    // Setting 0 reads the card's price column with the number of the currency's list: list 2 gives
    // 12, and list 5 gives 7 for "usd" in small letters too. The EUR list is empty here, so EUR is
    // 0. Setting 1 reads the price list row: TL is tl1 + tl2 = 10 + 2.5 = 12.5, USD 3, EUR 4. List
    // 6, the text "2 or 1=1", currency GBP, an unknown card, the absent list 3 and setting 2 all
    // end at 0.
    const Durum durumlar[] = {
        {0, "2", "5", "TL", "KF1", 12},    {0, "2", "5", "usd", "KF1", 7},     {0, "2", "5", "EUR", "KF1", 0},
        {0, "6", "5", "TL", "KF1", 0},     {0, "2 or 1=1", "5", "TL", "KF1", 0}, {0, "2", "5", "GBP", "KF1", 0},
        {0, "2", "5", "TL", "YOK", 0},     {1, "4", "", "TL", "KF1", 12.5},    {1, "4", "", "USD", "KF1", 3},
        {1, "4", "", "EUR", "KF1", 4},     {1, "3", "", "TL", "KF1", 0},       {2, "2", "5", "TL", "KF1", 0},
    };
    for (const Durum& d : durumlar) {
        dm->SatisFiyat = d.ayar;
        dm->SatisFiyatListe = QString::fromLatin1(d.liste);
        dm->SatisFiyatListeUSD = QString::fromLatin1(d.listeUsd);
        dm->SatisFiyatListeEUR = QString();
        EXPECT_DOUBLE_EQ(StokKodFiyat(*dm, QString::fromLatin1(d.stok), QString::fromLatin1(d.pb)), d.fiyat)
            << d.ayar << ' ' << d.liste << ' ' << d.pb << ' ' << d.stok;
    }
    // None of the zeros above may come with a message. Only a failing query has one, which the
    // next step checks.
    EXPECT_TRUE(dialogs->shown().isEmpty());
    // The loop ends with setting 2, which gives 0 for a good card as well. Setting 0 with list 2
    // would give 12, so the 0 below can only come from the closed connection.
    dm->SatisFiyat = 0;
    dm->SatisFiyatListe = QStringLiteral("2");
    dm->DbBaglanti.close();
    EXPECT_DOUBLE_EQ(StokKodFiyat(*dm, QStringLiteral("KF1"), QStringLiteral("TL")), 0);
    EXPECT_EQ(dialogs->shown().size(), 1);
}

// The default VAT rate by setting and list; no row or a rate not above 0 is the default rate.
TEST_F(SatirDialogTest, DefaultVatRateBySettingAndList)
{
    kart("KV1", "MV1", "BV1");
    kurulum->calistir(QStringLiteral("insert into sss_pr_detfiyatliste (listeno, kod, tl1, kdvoran) values (4, 'KV1', 10, 8)"));
    kurulum->calistir(QStringLiteral("insert into sss_pr_detfiyatliste (listeno, kod, tl1, kdvoran) values (5, 'KV1', 10, 0)"));
    ac();
    dm->DefaultKdvOran = 18;
    // Setting 0 answers with the default 18, whatever the list says. Setting 1 finds 8 in list 4,
    // but falls back to 18 for the 0 in list 5, the absent list 3, the unknown card and the list
    // name "x". Setting 2 gives 0, not the default.
    struct Durum {
        int ayar;
        const char *liste, *stok;
        double oran;
    } const durumlar[] = {
        {0, "4", "KV1", 18}, {1, "4", "KV1", 8},  {1, "5", "KV1", 18}, {1, "3", "KV1", 18},
        {1, "4", "YOK", 18}, {1, "x", "KV1", 18}, {2, "4", "KV1", 0},
    };
    for (const Durum& d : durumlar) {
        dm->SatisFiyat = d.ayar;
        dm->SatisFiyatListe = QString::fromLatin1(d.liste);
        EXPECT_DOUBLE_EQ(StokKodKdv(*dm, QString::fromLatin1(d.stok)), d.oran) << d.ayar << ' ' << d.liste << ' ' << d.stok;
    }
    EXPECT_TRUE(dialogs->shown().isEmpty());
    // Setting 1 with list 4 gave 8 above, so the change to 0 comes from the closed connection. A
    // failed query does not fall back to 18: it returns 0 and shows one message.
    dm->SatisFiyat = 1;
    dm->SatisFiyatListe = QStringLiteral("4");
    dm->DbBaglanti.close();
    EXPECT_DOUBLE_EQ(StokKodKdv(*dm, QStringLiteral("KV1")), 0);
    EXPECT_EQ(dialogs->shown().size(), 1);
}

// "Tamam" makes a line of every row with at least one series, the rows the search hides too:
// pieces = series × pieces per series, the price per piece, the amount pieces × price.
TEST_F(SatirDialogTest, ModelStockRowsBecomeLinesThroughTheReceiver)
{
    // Two pieces per series for all four cards. KM4 is inactive, so it must be missing from the
    // list although it has the same stock and kind as the others.
    kart("KM1", "MM1", "BM1", {}, 2);
    kart("KM2", "MM1", "BM2", {}, 2);
    kart("KM3", "MM1", "BM3", {}, 2);
    kart("KM4", "MM1", "BM4", {}, 2, 0);
    // Ties the cards to D3: they get the kind CK, and sss_pr_depocinsleri allots that kind to D3.
    // The later receipt of KM1 into D1 must not add a row to D3's list.
    kurulum->calistir(QStringLiteral("update sss_kr_stokkart set cinskod = 'CK' where stokkod starting with 'KM'"));
    kurulum->calistir(QStringLiteral("insert into sss_pr_depocinsleri (depokod, cinskod) values ('D3', 'CK')"));
    for (const char* s : {"KM1", "KM2", "KM3", "KM4"})
        giris("D3", s, 5);
    giris("D1", "KM1", 5);
    ac();
    dm->DefaultKdvOran = 18;
    const auto satirlar = sModelSatirlari(*dm, QStringLiteral("D3"), QStringLiteral("D3"), QStringLiteral("MM1"));
    ASSERT_EQ(satirlar.size(), 3);   // the inactive card is not offered

    BelgeStandIn belge;
    TFSModel f;
    f.gDepoKod = f.pDepokod = QStringLiteral("D3");
    f.gModelKod = QStringLiteral("MM1");
    f.Alici = &belge;
    f.Yukle();
    ASSERT_EQ(f.mt->rowCount(), 3);
    // Row 0 is 3 series × 2 = 6 pieces at 4, an amount of 24. Row 1 has 0.5 series, which is below
    // one and makes no line. Row 2 is 1 series = 2 pieces with no price, so its price and amount
    // fields are 0.
    f.mt->setValue(0, QStringLiteral("Mik"), 3.0);
    f.mt->setValue(0, QStringLiteral("Bf"), 4.0);
    f.mt->setValue(1, QStringLiteral("Mik"), 0.5);
    f.mt->setValue(2, QStringLiteral("Mik"), 1.0);
    f.cbtip->setCurrentIndex(1);
    f.EdDeger->setText(QStringLiteral("KM1"));   // hides the third row
    f.BtnTamamClick();
    ASSERT_EQ(belge.mt.rowCount(), 2);
    EXPECT_EQ(belge.kontroller, 2);
    // The dialog has to put the flag back after its writes. Left on, the receiver would go on
    // treating edits as made by code.
    EXPECT_FALSE(belge.AutoEdit);
    EXPECT_EQ(belge.deger(0, "StokKod").toString(), QStringLiteral("KM1"));
    EXPECT_EQ(belge.deger(0, "ParaBirimi").toString(), QStringLiteral("USD"));
    EXPECT_DOUBLE_EQ(belge.deger(0, "Miktar").toDouble(), 6);
    EXPECT_DOUBLE_EQ(belge.deger(0, "ListeFiyat").toDouble(), 4);
    EXPECT_DOUBLE_EQ(belge.deger(0, "BCode").toDouble(), 4);
    EXPECT_DOUBLE_EQ(belge.deger(0, "Tutar").toDouble(), 24);
    EXPECT_DOUBLE_EQ(belge.deger(0, "TopTutar").toDouble(), 24);
    // 18 is dm's DefaultKdvOran. The receiver would have answered 8, so this dialog does not take
    // the rate from it.
    EXPECT_DOUBLE_EQ(belge.deger(0, "KdvOran").toDouble(), 18);
    EXPECT_EQ(belge.deger(1, "StokKod").toString(), QStringLiteral("KM3"));
    EXPECT_DOUBLE_EQ(belge.deger(1, "Miktar").toDouble(), 2);
    for (const char* alan : {"ListeFiyat", "BCode", "Tutar", "TopTutar"})
        EXPECT_DOUBLE_EQ(belge.deger(1, alan).toDouble(), 0) << alan;
    EXPECT_DOUBLE_EQ(belge.deger(1, "KdvOran").toDouble(), 18);
}

// A search is one "contains" on the chosen column; "%" and "'" are plain characters.
TEST_F(SatirDialogTest, ModelStockSearchIsPlainContains)
{
    ac();
    TFSModel f;
    // The third value is the stock code, the column that index 1 of cbtip searches.
    for (const char* s : {"A%B", "AXB", "O'K", "OK"})
        f.mt->appendRow(QVariantList{QString(), QString(), QString::fromLatin1(s), QString(), QString(), 1.0});
    f.cbtip->setCurrentIndex(1);
    // As a wildcard "%" would show all four rows, but it must find only A%B. "'" finds only O'K,
    // "B" finds A%B and AXB, and an empty search shows everything again.
    struct Durum {
        const char* aranan;
        int gorunen;
    } const durumlar[] = {{"%", 1}, {"'", 1}, {"B", 2}, {"", 4}};
    for (const Durum& d : durumlar) {
        f.EdDeger->setText(QString::fromLatin1(d.aranan));
        f.EdDegerPropertiesChange();
        int n = 0;
        for (int r = 0; r < f.mt->rowCount(); ++r)
            n += f.mt->isVisible(r) ? 1 : 0;
        EXPECT_EQ(n, d.gorunen) << d.aranan;
    }
}

// The ticked colours become lines at the typed price, in pieces when quantities are series;
// "OK" numbers them after the sales screen's last line. A price that is not a number adds
// nothing.
TEST_F(SatirDialogTest, ProductAddTicksColoursIntoNumberedSalesLines)
{
    // Three colours of one model, four pieces to a series. Scanning any one of them, here BU2,
    // must list all three.
    for (const auto& [stok, barkod, renk] : {std::tuple{"KU1", "BU1", "KIRMIZI"}, std::tuple{"KU2", "BU2", "MAVI"},
                                              std::tuple{"KU3", "BU3", "SIYAH"}}) {
        kart(stok, "MU1", barkod, {}, 4);
        kurulum->calistir(QStringLiteral("update sss_kr_stokkart set nitelikveri1 = :r where stokkod = :s"),
                          {{QStringLiteral("r"), QString::fromLatin1(renk)}, {QStringLiteral("s"), QString::fromLatin1(stok)}});
        giris("D1", stok, 10);
    }
    ac();
    BelgeStandIn belge;
    belge.SonSiraNo = 5;
    TFUrunEkle f;
    f.Tip = QStringLiteral("satis");
    f.Pb = QStringLiteral("TL");
    // "1" makes the quantities series. Row 0 keeps its preset quantity and ends as 4 pieces, so
    // the preset is one series. Row 2 is set to 3 and ends as 12.
    f.Seri = QStringLiteral("1");
    f.Alici = &belge;
    f.EdtBarkod->setText(QStringLiteral("BU2"));
    f.EdtBarkodEnter();
    ASSERT_EQ(f.mt2->rowCount(), 3);
    EXPECT_EQ(f.ModelKod, QStringLiteral("MU1"));
    EXPECT_EQ(f.StokKod, QStringLiteral("KU3"));   // the last colour listed
    EXPECT_TRUE(f.EdtBarkod->text().isEmpty());
    f.mt2->setValue(0, QStringLiteral("Onay"), true);
    f.mt2->setValue(2, QStringLiteral("Onay"), true);
    f.mt2->setValue(2, QStringLiteral("Miktar"), 3.0);

    // "12.5" with a point is refused just like "abc" and an empty box. A refusal leaves the ticks
    // alone, since the same two colours are added by the 25 that follows.
    for (const char* fiyat : {"abc", "12.5", ""}) {
        dialogs->clearShown();
        f.EdtFiyat->setText(QString::fromLatin1(fiyat));
        f.BtnEkleClick();
        EXPECT_EQ(dialogs->shown(), QStringList{QStringLiteral("Fiyat Giriniz!")}) << fiyat;
        EXPECT_EQ(f.mt->rowCount(), 0) << fiyat;
    }
    f.EdtFiyat->setText(QStringLiteral("25"));
    f.BtnEkleClick();
    // The lines first collect in the dialog's own mt, and BtnOKClick passes them on to the
    // receiver. Adding also clears the ticks, so the same colours are not still marked for the
    // next press.
    ASSERT_EQ(f.mt->rowCount(), 2);
    EXPECT_FALSE(f.mt2->value(0, QStringLiteral("Onay")).toBool());
    f.BtnOKClick();
    ASSERT_EQ(belge.mt.rowCount(), 2);
    // Numbering goes on from the receiver's 5: the lines get 6 and 7, and 7 is written back as the
    // new last number.
    EXPECT_EQ(belge.SonSiraNo, 7);
    const char* stoklar[] = {"KU1", "KU3"};
    const double adet[] = {4, 12};
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(belge.deger(r, "StokKod").toString(), QString::fromLatin1(stoklar[r]));
        EXPECT_DOUBLE_EQ(belge.deger(r, "Miktar").toDouble(), adet[r]);
        EXPECT_EQ(belge.deger(r, "SiraNo").toInt(), 6 + r);
        EXPECT_DOUBLE_EQ(belge.deger(r, "BCode").toDouble(), 25);
        EXPECT_DOUBLE_EQ(belge.deger(r, "ListeFiyat").toDouble(), 25);
        // Rate 8 and warehouse D3 come from the receiver, although the goods were received into
        // D1. The currency is the dialog's own Pb, TL, and not the receiver's USD.
        EXPECT_DOUBLE_EQ(belge.deger(r, "KdvOran").toDouble(), 8);
        EXPECT_EQ(belge.deger(r, "DepoKod").toString(), QStringLiteral("D3"));
        EXPECT_EQ(belge.deger(r, "ParaBirimi").toString(), QStringLiteral("TL"));
    }
}

// A failing list is said, not shown as an empty one.
TEST_F(SatirDialogTest, FailingListsAreShown)
{
    ac();
    dm->DbBaglanti.close();
    TFSModel s;
    s.gDepoKod = s.pDepokod = QStringLiteral("D3");
    s.gModelKod = QStringLiteral("MM1");
    // show() loads the list without entering a modal loop, so no callback is needed to end it. The
    // messages are cleared before the second dialog, so each one has to report its own failure
    // exactly once.
    s.show();
    EXPECT_EQ(dialogs->shown().size(), 1);
    s.close();
    dialogs->clearShown();
    TFDepoMevcut d;
    d.StokKod = QStringLiteral("KS7");
    d.show();
    EXPECT_EQ(dialogs->shown().size(), 1);
    d.close();
}

// The pickers open under the terminal's names with its profile, maximised: the lines reach the
// terminal's receiver of the code (never the main program's), without a lot, in the screen's
// currency at zero prices and the default VAT rate, the rows the search hides too.
TEST_F(SatirDialogTest, TerminalPickersFillTheTerminalReceiver)
{
    // S4 has stock in two lots, S5 has a receipt of 0 and S6 is inactive but in stock. The stock
    // picker must therefore show S4 twice, once per lot, and the card picker S4 and S5.
    kart("S4", "M4", "B4");
    kart("S5", "M5", "B5");
    kart("S6", "M6", "B6", {}, 1, 0);
    kurulum->calistir(QStringLiteral("update sss_kr_stokkart set cinskod = 'CK' where stokkod in ('S4', 'S5', 'S6')"));
    kurulum->calistir(QStringLiteral("insert into sss_pr_depocinsleri (depokod, cinskod) values ('D3', 'CK')"));
    giris("D3", "S4", 2, "L1");
    giris("D3", "S4", 3, "L2");
    giris("D3", "S5", 0);
    giris("D3", "S6", 5);
    ac();
    dm->DefaultKdvOran = 18;
    BelgeStandIn belge, ana;
    // Both receivers are registered under the same code, and only the last argument marks belge as
    // the terminal's. ana must stay empty to the end.
    talvo::stokSatirAlicisiEkle(QStringLiteral("SATIS"), [&belge]() -> talvo::StokSatirAlicisi* { return &belge; }, true);
    talvo::stokSatirAlicisiEkle(QStringLiteral("SATIS"), [&ana]() -> talvo::StokSatirAlicisi* { return &ana; });
    // The registered lambdas refer to the local belge and ana. The guard is declared after them,
    // so it removes the entries before they are destroyed, also when an ASSERT ends the test
    // early.
    const auto kaldir = qScopeGuard([] {
        talvo::stokSatirAlicisiKaldir(QStringLiteral("SATIS"), true);
        talvo::stokSatirAlicisiKaldir(QStringLiteral("SATIS"));
    });

    // An ASSERT in here returns from this callback only, not from the test, so the checks after
    // the dialog still run.
    acilinca([](QWidget* w) {
        auto* s = qobject_cast<talvo::TFrmStokKartSecim*>(w);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->windowTitle(), QStringLiteral("Stok Kart Seçim"));
        EXPECT_TRUE(s->isMaximized());
        EXPECT_TRUE(s->terminal());
        ASSERT_EQ(s->mt->rowCount(), 2);
        for (int r = 0; r < 2; ++r) {
            EXPECT_EQ(s->mt->value(r, QStringLiteral("StokKod")).toString(), QStringLiteral("S4"));
            EXPECT_EQ(s->mt->value(r, QStringLiteral("PartiNo")).toString(), QStringLiteral("L%1").arg(r + 1));
        }
        // Quantities are not capped by the lot: 4.0 is more than the 3 received in L2 and still
        // arrives unchanged as the second line.
        s->mt->setValue(0, QStringLiteral("Miktar"), 1.5);
        s->mt->setValue(1, QStringLiteral("Miktar"), 4.0);
        s->cbTip->setCurrentIndex(1);
        s->EdDeger->setText(QStringLiteral("S5"));   // hides both rows
        cocuk<QPushButton>(w, "BtnYazdir")->click();
    });
    // "satis" in small letters finds the receiver registered as "SATIS", so the case of the code
    // does not matter.
    talvo::stokSecimDialoguAc(nullptr, kStokKartSecim,
                              {{QStringLiteral("gHT"), QStringLiteral("satis")}, {QStringLiteral("gDepoKod"), QStringLiteral("D3")},
                               {QStringLiteral("pDepokod"), QStringLiteral("D3")}});
    ASSERT_EQ(belge.mt.rowCount(), 2);
    EXPECT_EQ(belge.kontroller, 2);
    EXPECT_FALSE(belge.AutoEdit);
    for (int r = 0; r < 2; ++r) {
        EXPECT_DOUBLE_EQ(belge.deger(r, "Miktar").toDouble(), r == 0 ? 1.5 : 4.0);
        EXPECT_EQ(belge.deger(r, "StokKod").toString(), QStringLiteral("S4"));
        EXPECT_EQ(belge.deger(r, "BarkodNo").toString(), QStringLiteral("B4"));
        // The picker's rows carried L1 and L2, but the lot must not reach the receiver. What
        // remains is two lines for S4 that differ only in quantity.
        EXPECT_TRUE(belge.deger(r, "PartiNo").toString().isEmpty());
        EXPECT_EQ(belge.deger(r, "ParaBirimi").toString(), QStringLiteral("USD"));
        for (const char* alan : {"ListeFiyat", "BCode", "BirimFiyat", "Tutar", "TopTutar"})
            EXPECT_DOUBLE_EQ(belge.deger(r, alan).toDouble(), 0) << alan;
        EXPECT_DOUBLE_EQ(belge.deger(r, "KdvOran").toDouble(), 18);
    }

    // the card picker: the active cards of the warehouse's kinds, stock or not
    acilinca([](QWidget* w) {
        auto* s = qobject_cast<talvo::TFrmStokKartSecim_FromKart*>(w);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->isMaximized());
        QStringList kodlar;
        for (int r = 0; r < s->mt->rowCount(); ++r)
            kodlar << s->mt->value(r, QStringLiteral("StokKod")).toString();
        EXPECT_EQ(kodlar, (QStringList{"S4", "S5"}));
        // The row is looked up by its code rather than by a fixed index. It is the only one given
        // a quantity, so S4 adds no line and S5 becomes the third line of belge.
        s->mt->setValue(kodlar.indexOf(QStringLiteral("S5")), QStringLiteral("Miktar"), 2.0);
        cocuk<QPushButton>(w, "BtnYazdir")->click();
    });
    talvo::stokSecimDialoguAc(nullptr, kStokKartSecimFromKart,
                              {{QStringLiteral("gHT"), QStringLiteral("SATIS")}, {QStringLiteral("gDepoKod"), QStringLiteral("D3")}});
    ASSERT_EQ(belge.mt.rowCount(), 3);
    EXPECT_EQ(belge.deger(2, "StokKod").toString(), QStringLiteral("S5"));
    EXPECT_DOUBLE_EQ(belge.deger(2, "Miktar").toDouble(), 2);
    EXPECT_EQ(ana.mt.rowCount(), 0);
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->shown().join(u'|').toStdString();
}

// The earlier prices answer only by a double click (the row stays current); the close box
// leaves AraOk false.
TEST_F(SatirDialogTest, EarlierPricesAnswerByDoubleClickOnly)
{
    ac();
    talvo::TFMessageBox kutu;
    kutu.ekle(QDateTime::currentDateTime(), 10, QStringLiteral("TL"), 1);
    kutu.ekle(QDateTime::currentDateTime(), 12.5, QStringLiteral("USD"), 2);
    // Set to true beforehand, so the false seen in the callback proves that opening the box resets
    // it, and the false after exec() proves that closing does not set it.
    dm->AraOk = true;
    acilinca([this](QWidget* w) {
        EXPECT_FALSE(dm->AraOk);
        w->close();
    });
    kutu.exec();
    EXPECT_FALSE(dm->AraOk);

    // Cleared so that the 12.5 below can only come from the clicked row. The box is the same one
    // as before and still holds both prices.
    dm->core().TFGBF = 0;
    // The callback never closes the window, so exec() returns because the double click itself ends
    // the dialog.
    acilinca([&kutu](QWidget*) {
        kutu.dbgTV->setCurrentRow(1);
        kutu.dbgTVCellDblClick(1);
    });
    kutu.exec();
    EXPECT_TRUE(dm->AraOk);
    EXPECT_DOUBLE_EQ(dm->core().TFGBF, 12.5);
    EXPECT_EQ(kutu.dbgTV->currentRow(), 1);
}

// The terminal's viewer: the model's file in the terminal's picture folder fitted to the
// window, the placeholder for a missing file, an empty picture without either, nothing
// without a folder; never a message.
TEST_F(SatirDialogTest, PictureViewerShowsTheLocalFileOrThePlaceholder)
{
    // The stored path names another folder, yet the picture must be found as mr1.png in klasor.
    // Only the file name of the stored path counts.
    kurulum->calistir(QStringLiteral("insert into sss_kr_modelkart (modelkod, unvan, resim) values ('MR1', 'R1', 'C:\\eski\\mr1.png')"));
    kurulum->calistir(QStringLiteral("insert into sss_kr_modelkart (modelkod, unvan, resim) values ('MR2', 'R2', 'yok.png')"));
    ac();
    QTemporaryDir klasor;
    ASSERT_TRUE(QImage(40, 80, QImage::Format_RGB32).save(klasor.filePath(QStringLiteral("mr1.png"))));
    ASSERT_TRUE(QDir(dm->ExeYolu).mkpath(QStringLiteral("resimler")));
    const QString bos = dm->ExeYolu + QStringLiteral("resimler/bos.jpg");
    ASSERT_TRUE(QImage(100, 100, QImage::Format_RGB32).save(bos, "JPG"));
    // Holds its own copy of the path and also runs when an ASSERT leaves the test early. If the
    // loop has already deleted the file, the second remove does nothing.
    const auto sil = qScopeGuard([bos] { QFile::remove(bos); });
    dm->glbResimYolu = klasor.path();

    // The aspect ratio is kept. The 40×80 picture grows five times to 200×400, limited by height,
    // and the 100×100 placeholder grows to 320×320, limited by width. Both fit an area of 320×400.
    struct Durum {
        const char* model;
        bool yerTutucu;
        QSize boyut;   // empty: no picture
    } const durumlar[] = {
        {"MR1", true, QSize(200, 400)},
        {"MR2", true, QSize(320, 320)},
        {"MR2", false, QSize()},
    };
    // The row without a placeholder deletes the file and nothing creates it again, so rows that
    // need it have to come earlier.
    for (const Durum& d : durumlar) {
        if (!d.yerTutucu)
            QFile::remove(bos);
        QSize gorulen(-1, -1);
        acilinca([&gorulen](QWidget* w) {
            auto* resim = cocuk<QLabel>(w, "resim");
            gorulen = resim->pixmap().isNull() ? QSize() : resim->pixmap().size();
            w->close();
        });
        urunResmiGoster(QString::fromLatin1(d.model));
        EXPECT_EQ(gorulen, d.boyut) << d.model << d.yerTutucu;
    }
    // without a folder the viewer does not open
    dm->glbResimYolu.clear();
    // No callback is registered here, so exec() has to return Rejected by itself without showing a
    // window, even though MR1 has a picture on its card.
    talvo::TFUrunResmi f;
    f.terminalProfili();
    f.ModelKod = QStringLiteral("MR1");
    EXPECT_EQ(f.exec(), QDialog::Rejected);
    EXPECT_FALSE(f.isVisible());
    bekci.stop();
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->shown().join(u'|').toStdString();
}
