/*
 * Drives the line table of an open despatch form and checks what scans, cell edits, copies,
 * transfers, order pickup, discounts and price lists leave in it. The fixture seeds cards with a
 * selling price of 10, fixes the price preferences and puts the form into add mode in TL before
 * each test. DenemeSatis replaces the form's own dialogs with preset answers, while DialogScript
 * and SahteArabul answer the message boxes and the lookup. Most actions go through mtSatis, where
 * setting a cell triggers the form's recalculation, so the order of the setValue calls matters.
 */
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "sales/IndirimYap.h"
#include "sales/Satis.h"
#include "sales/tests/SatisOrtami.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"
#include "stock/movements/StokSatirAktarimi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

using namespace talvo;
using talvo::satistest::SahteArabul;
using talvo::satistest::SatisOrtami;

namespace {

// The despatch with its dialogs answered by the test.
class DenemeSatis : public TFrmSatis {
public:
    // Counts openings of the bulk entry, which the override below replaces so that no window
    // appears.
    int tfg = 0;
    // -1 means the earlier-price dialog was not reached, which differs from an empty list.
    int eskiSayisi = -1;
    // The price to choose; left empty, the dialog counts as cancelled.
    std::optional<double> eskiSecim;
    void BtnTFGClick() override { ++tfg; }
    int liste = 0;
    QString listePb;
    // The rates the form offered to the picker, kept so that a test can check them. The picker
    // itself leaves them unchanged.
    double pickerOranlari[4] = {};
    bool fiyatListesiSec(double o[4], int& listeNo, QString& pb) override
    {
        for (int i = 0; i < 4; ++i)
            pickerOranlari[i] = o[i];
        // List number 0 stands for a cancelled picker, so a test sets liste to a real number to
        // accept.
        listeNo = liste;
        pb = listePb;
        return liste != 0;
    }
    double oranlar[4] = {};
    bool iskontoSorgusu() override
    {
        // The rates travel back through the global Dm, not through the return value, which only
        // says whether to go on. A first rate of 0 therefore counts as cancelled even when later
        // rates are set.
        Dm->Iskonto1 = oranlar[0];
        Dm->Iskonto2 = oranlar[1];
        Dm->Iskonto3 = oranlar[2];
        Dm->Iskonto4 = oranlar[3];
        return oranlar[0] > 0;
    }
    bool eskiFiyatSec(const QList<EskiFiyat>& f) override
    {
        eskiSayisi = int(f.size());
        if (!eskiSecim)
            return false;
        // The form reads the chosen price from Dm->TFGBF, so it has to be set before returning
        // true.
        Dm->TFGBF = *eskiSecim;
        return true;
    }
};

// SetUp works in a fixed order: rows first, then the module's lists, then the preferences, and
// last the form, which finds all of them ready.
class SatisSatirTest : public SatisOrtami {
protected:
    void SetUp() override
    {
        SatisOrtami::SetUp();
        dm->glbBarkodTipi = QStringLiteral("CODE128");
        dm->DefaultKdvOran = 20;
        exec("insert into sss_kr_cins (cinskod, unvan, flg_satilabilir) values ('TRIKO', 'Triko', 1)");
        // The pack quantity is 3, so a single scan of K3 brings 3 pieces.
        kart("K3", "8690000000035", 3, "", "");
        kart("K0", "8690000000042", -1, "", "");   // no pack quantity
        // The four sizes of one model and colour are reached through the assortment barcode, so
        // their own barcodes, made from a hash of the size, are not meant to be scanned by name.
        for (const char* b : {"S", "M", "L", "XL"})
            kart(QStringLiteral("KZK-LAC-%1").arg(QLatin1String(b)).toUtf8().constData(),
                 QStringLiteral("86900001%1").arg(qHash(QLatin1String(b)) % 100000, 5, 10, QChar('0')).toUtf8().constData(),
                 1, "LAC", b);
        // Template A1 gives S 1, M 2 and L 2 pieces. XL has a card but no row in the template.
        exec("insert into sss_kr_stokasorti (modelkod, renk, asortikod, asortibarkod) values ('KZK', 'LAC', 'A1', "
             "'6000000000017')");
        for (const auto& [beden, adet] : {std::pair{"S", 1}, {"M", 2}, {"L", 2}})
            exec("insert into sss_kr_asortibarkodveri (kalipkod, beden, adet) values ('A1', :b, :a)", {{"b", beden}, {"a", adet}});
        // The serial SR12 uses the same template table as the assortment; its rows 3, 4 and 5 add
        // up to 12.
        exec("insert into sss_kr_seribarkod (stokkod, modelkod, seri, barkod) values ('K3', 'KZK', 'SR12', '5000000000018')");
        for (int a : {3, 4, 5})
            exec("insert into sss_kr_asortibarkodveri (kalipkod, beden, adet) values ('SR12', 'X', :a)", {{"a", a}});
        // The lists are loaded from the tables, so they are filled after the cards are in. A test
        // that adds a card and then scans it has to refill them.
        dm->FillCinsList();
        dm->FillStokKodList();
        // userPrefs() gives the shared object itself, so it is copied here and put back in
        // TearDown; otherwise these settings would leak into later tests.
        onceki = userPrefs();
        userPrefs().SatisFiyat = 0;
        userPrefs().SatisFiyatListe = QStringLiteral("1");
        userPrefs().PerakendeFiyat = 0;
        form = std::make_unique<DenemeSatis>();
        form->show();
        form->BtnEkleClick();
        form->chb_ParaBirimi->setCurrentText(QStringLiteral("TL"));
    }
    // The form is destroyed while its preferences and Dm are still those it ran with.
    void TearDown() override
    {
        form.reset();
        userPrefs() = onceki;
        SatisOrtami::TearDown();
    }
    UserPrefs onceki;
    // Inserts a TRIKO card of model KZK with selling price 10. A negative seri stores NULL,
    // because 0 would still be a number that converts.
    void kart(const char* stok, const char* barkod, int seri, const char* renk, const char* beden)
    {
        exec("insert into sss_kr_stokkart (stokkod, modelkod, unvan, barkod, aktif, cinskod, seriadet, nitelikveri1, "
             "nitelikveri2, satisfiyat1) values (:s, 'KZK', :s, :b, 1, 'TRIKO', :a, :r, :d, 10)",
             {{"s", stok}, {"b", barkod}, {"a", seri < 0 ? QVariant() : QVariant(seri)}, {"r", renk}, {"d", beden}});
    }
    QVariant deger(int row, const char* alan) const { return form->mtSatis->value(row, QLatin1String(alan)); }
    // Calls the form's handler directly after filling the box, so neither focus nor a key event is
    // needed.
    void tara(const QString& kod)
    {
        form->EdtBarkod->setText(kod);
        form->EdtBarkodKeyPress();
    }
    std::unique_ptr<DenemeSatis> form;
};

TEST_F(SatisSatirTest, PlainScansNumberLinesNeverReusingANumber)
{
    tara(QStringLiteral("8690000000035"));
    tara(QStringLiteral("8690000000035"));
    ASSERT_EQ(form->mtSatis->rowCount(), 2);
    // Each scan adds a line of its own, even for the same card: two scans give two lines of 3
    // pieces, not one of 6.
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(deger(r, "SiraNo").toInt(), r + 1);
        EXPECT_EQ(deger(r, "Miktar").toDouble(), 3);
        EXPECT_EQ(deger(r, "TkmAd").toString(), QStringLiteral("Takım%1").arg(r + 1));
        EXPECT_EQ(deger(r, "Tutar").toDouble(), 30);   // 3 × 10 from the stock card
        EXPECT_EQ(deger(r, "DepoKod").toString(), form->EdtDepoNo->text());
    }
    EXPECT_EQ(form->EdtBarkod->text(), QString());
    form->mtSatis->removeRow(1);
    tara(QStringLiteral("8690000000035"));
    EXPECT_EQ(deger(1, "SiraNo").toInt(), 3);

    // unknown: no line, no message; too short: stays in the box
    DialogScript ds;
    // This code has full length but belongs to no card; the shorter one below it is left for the
    // user to complete.
    tara(QStringLiteral("8699999999999"));
    EXPECT_EQ(form->mtSatis->rowCount(), 2);
    EXPECT_TRUE(ds.shown().isEmpty());
    tara(QStringLiteral("86900"));
    EXPECT_EQ(form->EdtBarkod->text(), QStringLiteral("86900"));
    // a card without a pack quantity stops with the conversion error and adds nothing
    form->EdtBarkod->setText(QStringLiteral("8690000000042"));
    // The conversion must fail before the row is appended, which the unchanged row count proves.
    EXPECT_THROW(form->EdtBarkodKeyPress(), ConvertError);
    EXPECT_EQ(form->mtSatis->rowCount(), 2);
}

TEST_F(SatisSatirTest, AssortmentAndSerialBarcodes)
{
    tara(QStringLiteral("6000000000017"));
    ASSERT_EQ(form->mtSatis->rowCount(), 3);   // XL has no template row
    // Collected by stock code, so the check does not depend on the order in which the sizes are
    // added. The row count above rules out a duplicate hidden by the map.
    QMap<QString, double> adet;
    for (int r = 0; r < 3; ++r)
        adet.insert(deger(r, "StokKod").toString(), deger(r, "Miktar").toDouble());
    EXPECT_EQ(adet, (QMap<QString, double>{{"KZK-LAC-S", 1}, {"KZK-LAC-M", 2}, {"KZK-LAC-L", 2}}));
    tara(QStringLiteral("5000000000018"));
    ASSERT_EQ(form->mtSatis->rowCount(), 4);
    EXPECT_EQ(deger(3, "StokKod").toString(), QStringLiteral("K3"));
    // A serial becomes one line with the sum of its template rows, 3 + 4 + 5, unlike the
    // assortment, which becomes a line per size. The card's pack quantity of 3 plays no part.
    EXPECT_EQ(deger(3, "Miktar").toDouble(), 12);
}

TEST_F(SatisSatirTest, AScanKeepsTheLineBeingEdited)
{
    tara(QStringLiteral("8690000000035"));
    form->mtSatis->setValue(0, QStringLiteral("Miktar"), 5.0);
    form->dbgTVSatis->setCurrentRow(0);
    tara(QStringLiteral("8690000000035"));
    ASSERT_EQ(form->mtSatis->rowCount(), 2);
    EXPECT_EQ(deger(0, "Miktar").toDouble(), 5);
    EXPECT_EQ(deger(0, "Tutar").toDouble(), 50);   // recalculated with the user's change
}

TEST_F(SatisSatirTest, TheBarcodeCellRefusesAnUnknownCodeAndKeepsItsValue)
{
    // The row starts with a line number only; setting its barcode cell makes the form read the
    // card and fill the rest.
    const int row = form->mtSatis->appendRow(QVariantMap{{QStringLiteral("SiraNo"), 1}});
    form->mtSatis->setValue(row, QStringLiteral("BarkodNo"), QStringLiteral("8690000000035"));
    EXPECT_EQ(deger(row, "StokKod").toString(), QStringLiteral("K3"));
    // A code entered in the cell brings 1 piece, where a scan of the same card brings the pack of
    // 3.
    EXPECT_EQ(deger(row, "Miktar").toDouble(), 1);
    EXPECT_EQ(deger(row, "TopTutar").toDouble(), 10);   // no VAT base: BirimFiyat 0
    DialogScript ds;
    // The refused value has already been written to the cell, so the form has to put the former
    // barcode back, not just show the message.
    form->mtSatis->setValue(row, QStringLiteral("BarkodNo"), QStringLiteral("XYZ"));
    EXPECT_EQ(ds.lastShown(), QStringLiteral("Girilen Kod Geçerli Değil!"));
    EXPECT_EQ(deger(row, "BarkodNo").toString(), QStringLiteral("8690000000035"));
}

// A despatch remembers the cards and model pictures its lines read; the next one, however it
// starts, reads a card or picture changed meanwhile afresh.
TEST_F(SatisSatirTest, TheNextDespatchReadsAChangedCardAndPictureAfresh)
{
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    // The picture files are empty; they are there so that both names exist in the folder, and the
    // test compares paths only.
    for (const char* ad : {"a.jpg", "b.jpg"}) {
        QFile f(QDir(klasor.path()).filePath(QLatin1String(ad)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    userPrefs().glbResimYolu = klasor.path();
    exec("insert into sss_kr_modelkart (modelkod, unvan, resim) values ('KZK', 'Kazak', 'a.jpg')");
    // A stored despatch for the two ways below that load one.
    irsaliye(50);
    satir(50, 1, "K3", 1, 10);
    // Adds a line through the barcode cell, the path on which the form reads the card and the
    // model picture, and returns its row.
    const auto hucreyeOkut = [&] {
        const int row = form->mtSatis->appendRow(QVariantMap{{QStringLiteral("SiraNo"), form->mtSatis->rowCount() + 1}});
        form->mtSatis->setValue(row, QStringLiteral("BarkodNo"), QStringLiteral("8690000000035"));
        return row;
    };
    using Degisiklik = std::function<void()>;
    // Each way gets the table change as a callback and decides when to run it: before the next
    // despatch starts, or between loading one and editing it. Each must end in add or edit mode,
    // so that a new line can be entered.
    const struct {
        const char* ad;
        std::function<void(const Degisiklik&)> sonraki;
    } yollar[] = {
        {"Ekle", [&](const Degisiklik& d) { d(); form->BtnEkleClick(); }},
        {"Vazgeç, then Ekle", [&](const Degisiklik& d) { d(); form->BtnVazgecClick(); form->BtnEkleClick(); }},
        {"a stored despatch loaded", [&](const Degisiklik& d) {
             // The change comes before the load, so whatever the load itself reads is already the
             // new data.
             d();
             form->AutoEdit = true;
             form->BtnEkleClick();
             form->AutoEdit = false;
             ASSERT_TRUE(form->KayitOku(50));
             form->BtnDegistirClick();
         }},
        // the load read the picture before the change; Değiştir forgets it
        {"a shown despatch edited", [&](const Degisiklik& d) {
             // Here the load happens first and the change after it, so only BtnDegistirClick can
             // drop what was read.
             form->AutoEdit = true;
             form->BtnEkleClick();
             form->AutoEdit = false;
             ASSERT_TRUE(form->KayitOku(50));
             d();
             form->BtnDegistirClick();
         }},
    };
    int n = 0;
    for (const auto& y : yollar) {
        // The changes stay in the tables from one pass to the next, so the expected old values are
        // read back. The name goes from K3 to Kazak 1, Kazak 2 and so on, and the picture swaps
        // between a.jpg and b.jpg.
        const QString oncekiUnvan = scalar("select unvan from sss_kr_stokkart where stokkod='K3'").toString();
        const QString oncekiResim = scalar("select resim from sss_kr_modelkart where modelkod='KZK'").toString();
        form->BtnEkleClick();
        form->chb_ParaBirimi->setCurrentText(QStringLiteral("TL"));
        // This first line makes the form remember the card and picture; without it the later read
        // would be fresh in any case and prove nothing.
        int row = hucreyeOkut();
        ASSERT_EQ(deger(row, "Unvan").toString(), oncekiUnvan) << y.ad;
        ASSERT_EQ(deger(row, "Resim").toString(), QDir(klasor.path()).filePath(oncekiResim)) << y.ad;
        const QString unvan = QStringLiteral("Kazak %1").arg(++n);
        const QString resim = oncekiResim == QLatin1String("a.jpg") ? QStringLiteral("b.jpg") : QStringLiteral("a.jpg");
        y.sonraki([&] {
            exec("update sss_kr_stokkart set unvan=:u where stokkod='K3'", {{"u", unvan}});
            exec("update sss_kr_modelkart set resim=:r where modelkod='KZK'", {{"r", resim}});
        });
        // An ASSERT inside one of the callbacks leaves just that callback, so the mode is checked
        // again here before a line is added.
        ASSERT_TRUE(form->TFBaseHareket::glbDurum == TFBaseHareket::Ekle ||
                    form->TFBaseHareket::glbDurum == TFBaseHareket::Degistir)
            << y.ad;
        form->chb_ParaBirimi->setCurrentText(QStringLiteral("TL"));
        row = hucreyeOkut();
        EXPECT_EQ(deger(row, "Unvan").toString(), unvan) << y.ad;
        EXPECT_EQ(deger(row, "Resim").toString(), QDir(klasor.path()).filePath(resim)) << y.ad;
    }
}

TEST_F(SatisSatirTest, RecalculationRunsOnPriceChangesAndOpensTheBulkEntryAboveTheCeiling)
{
    // List 1 is the one named in SatisFiyatListe, and its 15 is the highest discount allowed for
    // K3.
    exec("insert into sss_pr_detfiyatliste (listeno, kod, tl1, iskontooran) values (1, 'K3', 200, 15)");
    const int row = form->mtSatis->appendRow(QVariantMap{{QStringLiteral("SiraNo"), 1}});
    form->mtSatis->setValue(row, QStringLiteral("BarkodNo"), QStringLiteral("8690000000035"));
    form->mtSatis->setValue(row, QStringLiteral("BCode"), 200.0);
    form->mtSatis->setValue(row, QStringLiteral("ListeFiyat"), 200.0);
    // 180 against a list price of 200 is 10 % off, below the ceiling of 15, so the typed price
    // stays.
    form->mtSatis->setValue(row, QStringLiteral("BCode"), 180.0);
    EXPECT_DOUBLE_EQ(deger(row, "Iskonto").toDouble(), 10);
    EXPECT_EQ(form->tfg, 0);
    // 150 would be 25 % off. The discount is cut to 15, the price becomes 200 × 0.85 = 170, and
    // the bulk entry opens once.
    form->mtSatis->setValue(row, QStringLiteral("BCode"), 150.0);
    EXPECT_DOUBLE_EQ(deger(row, "Iskonto").toDouble(), 15);
    EXPECT_DOUBLE_EQ(deger(row, "BCode").toDouble(), 170);
    EXPECT_EQ(form->tfg, 1);
}

TEST_F(SatisSatirTest, CopyTakesCurrentVatNoOrderLinkAndRespectsWarehouses)
{
    irsaliye(90, "D01", "EUR");
    satir(90, 1, "K3", 2, 50, 21, 1, "EUR");
    // The stored figures are made to disagree with what the copy should give: VAT 8 against 20,
    // and a unit price of 5 against 50 / 2 = 25.
    exec("update sss_hr_detsevk set kdvoran=8, bcode=5, birimfiyat=20 where hareketno=90");
    DialogScript ds;
    ds.answerText(std::nullopt);   // cancelled: nothing changes
    form->BtnSatisKopyalaClick();
    EXPECT_EQ(form->mtSatis->rowCount(), 0);
    // Text that is not a number throws instead of being taken as 9, and nothing has been copied by
    // then.
    ds.answerText(QStringLiteral("9x"));
    EXPECT_THROW(form->BtnSatisKopyalaClick(), ConvertError);
    ds.answerText(QStringLiteral("90"));
    form->BtnSatisKopyalaClick();
    ASSERT_EQ(form->mtSatis->rowCount(), 1);
    EXPECT_EQ(form->paraBirimi(), QStringLiteral("EUR"));
    EXPECT_EQ(deger(0, "SiparisNo").toLongLong(), 0);
    EXPECT_DOUBLE_EQ(deger(0, "KdvOran").toDouble(), 20);   // the card's current rate
    // Derived from the line amount, 50 for 2 pieces, and not from the stored 5.
    EXPECT_DOUBLE_EQ(deger(0, "BCode").toDouble(), 25);
    EXPECT_DOUBLE_EQ(deger(0, "Tutar").toDouble(), 50);
    EXPECT_DOUBLE_EQ(deger(0, "KdvTutar").toDouble(), 8);   // 20 × 2 × 20 %

    // Same account and card as the first copy, but from the second warehouse, so the refusal below
    // comes from the permission alone.
    irsaliye(91, "D02");
    satir(91, 1, "K3", 1, 10);
    depoYetkisi({QStringLiteral("D01")});
    ds.answerText(QStringLiteral("91"));
    form->BtnSatisKopyalaClick();
    EXPECT_TRUE(ds.lastShown().contains(QStringLiteral("yetkiniz yok")));
    // Still the one line from despatch 90: the refused copy neither adds lines nor clears those
    // already there.
    EXPECT_EQ(form->mtSatis->rowCount(), 1);
}

TEST_F(SatisSatirTest, TransferLinesArePricedAsScansAndNotMerged)
{
    exec("insert into sss_hr_basnakil (hareketno, geldigidepokod, gittigidepokod) values (7, 'D01', 'D02')");
    // Two lines with the same card and quantity, so merging them would show up as one row of 8.
    for (int s : {1, 2})
        exec("insert into sss_hr_detnakil (hareketno, sirano, barkodno, stokkod, miktar) values (7, :s, "
             "'8690000000035', 'K3', 4)",
             {{"s", s}});
    DialogScript ds;
    ds.answerText(QStringLiteral("7"));
    form->NakilAktar(false);
    ASSERT_EQ(form->mtSatis->rowCount(), 2);
    // The quantity is the transfer's own 4, not the pack of 3, and the card price of 10 gives 40.
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(deger(r, "Miktar").toDouble(), 4);
        EXPECT_EQ(deger(r, "Tutar").toDouble(), 40);
    }
}

TEST_F(SatisSatirTest, EarlierPricesListTheTenNewestAndSetTheChosenPrice)
{
    // Twelve despatches, each a day older than the one before, so a list limited to ten has to
    // leave two out.
    for (int i = 1; i <= 12; ++i) {
        exec("insert into sss_hr_bassevk (hareketno, carino, depokod, parabirimi, tarih, silindi) values (:n, 'M0007', "
             "'D01', 'TL', :t, 0)",
             {{"n", 100 + i}, {"t", QDate::currentDate().addDays(-i)}});
        satir(100 + i, 1, "K3", i, 10);
    }
    form->EdtcariNo->setText(QStringLiteral("M0007"));
    const int row = form->mtSatis->appendRow(QVariantMap{{QStringLiteral("SiraNo"), 1}});
    form->mtSatis->setValue(row, QStringLiteral("BarkodNo"), QStringLiteral("8690000000035"));
    form->dbgTVSatis->setCurrentRow(row);
    // Must be set before the click, since the override answers at once. The line has 1 piece, so
    // price and amount both become 7.5.
    form->eskiSecim = 7.5;
    form->EskiFiyatlar1Click();
    EXPECT_EQ(form->eskiSayisi, 10);
    EXPECT_DOUBLE_EQ(deger(row, "BCode").toDouble(), 7.5);
    EXPECT_DOUBLE_EQ(deger(row, "Tutar").toDouble(), 7.5);
}

TEST_F(SatisSatirTest, TotalDiscountCancelChangesNothingAndTamamSpreadsIt)
{
    // The form opens the discount dialog by its registered name. The guard removes the
    // registration even when a failed ASSERT leaves the test early.
    Screens::add<TFIndirimYap>(QStringLiteral("TFIndirimYap"));
    const auto kaldir = qScopeGuard([] { Screens::remove(QStringLiteral("TFIndirimYap")); });
    tara(QStringLiteral("8690000000035"));
    tara(QStringLiteral("8690000000035"));
    // The click on the form does not return until the dialog is closed, so the answer is queued
    // beforehand and runs inside the dialog's own event loop. Call this right before the click it
    // belongs to.
    const auto bas = [this](const char* dugme, const char* indirim) {
        QTimer::singleShot(0, [this, dugme, indirim] {
            auto* d = form->findChild<TFIndirimYap*>();
            ASSERT_NE(d, nullptr);
            d->EdtIndirimTutar->setText(QLatin1String(indirim));
            d->findChild<QPushButton*>(QLatin1String(dugme))->click();
        });
    };
    // The amount is typed before the dialog is cancelled, which shows that a filled field alone
    // changes no price.
    bas("BtnCikis", "12");
    form->BtnIndirimYapClick();
    EXPECT_DOUBLE_EQ(deger(0, "BCode").toDouble(), 10);
    EXPECT_DOUBLE_EQ(deger(1, "BCode").toDouble(), 10);
    bas("BtnTamam", "12");
    form->BtnIndirimYapClick();
    // Two scans of 3 make 6 pieces, so 12 takes 2 off each price: 10 becomes 8, and 3 × 8 = 24 per
    // line.
    EXPECT_DOUBLE_EQ(deger(0, "BCode").toDouble(), 8);   // 12 over 6 pieces
    EXPECT_DOUBLE_EQ(deger(1, "Tutar").toDouble(), 24);

    DialogScript ds;
    // With mixed currencies the form stops at the message before opening the dialog, so no answer
    // is queued here.
    form->mtSatis->setValue(1, QStringLiteral("ParaBirimi"), QStringLiteral("USD"));
    form->BtnIndirimYapClick();
    EXPECT_EQ(ds.lastShown(), QStringLiteral("PB Farklı Kalemler Mevcut!"));
}

TEST_F(SatisSatirTest, OrderPickupListsWhatIsLeftAndTakesTheWholeOrder)
{
    exec("insert into sss_kr_stokkart (stokkod, modelkod, unvan, barkod, aktif, cinskod) values ('S3', 'KZK', 'S3', "
         "'8690000000073', 1, 'TRIKO')");
    exec("insert into sss_hr_bassatissiparis (hareketno, carino, tarih, vade) values (31, 'M0007', current_date, 45)");
    exec("insert into sss_hr_bassatissiparis (hareketno, carino, tarih, vade) values (32, 'M0007', current_date, 10)");
    // Adds an order line with bmiktar 0, so the delivered quantity in the search below has to come
    // from the despatch and return rows.
    const auto siparis = [&](int h, int s, const char* stok, const char* barkod, double m, int durum, double fiyat,
                             double kdv, const char* pb, int tekh, int teks) {
        exec("insert into sss_hr_detsatissiparis (hareketno, sirano, stokkod, modelkod, barkodno, miktar, bmiktar, "
             "sipdurum, birimfiyat, kdvoran, parabirimi, tekhno, teksno, tutar) values (:h, :s, :k, 'KZK', :b, :m, 0, :d, "
             ":f, :v, :p, :th, :ts, 0)",
             {{"h", h}, {"s", s}, {"k", stok}, {"b", barkod}, {"m", m}, {"d", durum}, {"f", fiyat}, {"v", kdv}, {"p", pb},
              {"th", tekh}, {"ts", teks}});
    };
    siparis(31, 1, "S1", "8690000000011", 4, 2, 30, 20, "TL", 5, 1);
    siparis(31, 2, "S2", "8690000000028", 6, 2, 15, 0, "TL", 0, 0);
    siparis(31, 3, "S3", "8690000000073", 2, 3, 15, 0, "TL", 0, 0);
    siparis(32, 1, "S1", "8690000000011", 9, 2, 1, 0, "USD", 0, 0);
    irsaliye(33);
    // 3 pieces of S1 went out on this despatch, and 1 comes back with the return below, which
    // leaves 2 delivered.
    satir(33, 1, "S1", 3, 90, 31, 1);
    exec("insert into sss_hr_bassevkiade (hareketno, silindi) values (34, 0)");
    exec("insert into sss_hr_detsevkiade (hareketno, sirano, stokkod, miktar, siparisno) values (34, 1, 'S1', 1, 31)");

    SqlQuery q = dm->DbBaglanti.query(SatisSatirService::siparisAramaSql(QStringLiteral("M0007"), QStringLiteral("TL")));
    q.exec();
    QStringList liste;
    while (q.next())
        liste << QStringLiteral("%1/%2 %3 %4").arg(q.value(QStringLiteral("stokkod")).toString().trimmed())
                     .arg(q.value(QStringLiteral("sirano")).toInt())
                     .arg(q.value(QStringLiteral("giden")).toDouble())
                     .arg(q.value(QStringLiteral("kalan")).toDouble());
    // S1 was ordered with 4, so 3 - 1 = 2 are delivered and 2 are left; S2 has no deliveries, so
    // all 6 are left.
    EXPECT_EQ(liste, (QStringList{"S1/1 2 2", "S2/2 0 6"}));

    form->EdtcariNo->setText(QStringLiteral("M0007"));
    SahteArabul ara;
    ara.degerler = {"31", "1", "8690000000011", "30", "20", "5", "1", "45"};
    DialogScript ds;
    ds.answer(DlgButton::Yes);   // all lines of the order
    ds.answer(DlgButton::Yes);   // with the order's quantities
    form->dbgTVSatisSiparisNoPropertiesButtonClick();
    // The lookup picked one line, but the first Yes brings the whole order. The line with status 3
    // still stays out.
    ASSERT_EQ(form->mtSatis->rowCount(), 2);
    struct {
        const char* stok;
        int sno;
        double miktar, bcode, bf;
        qint64 tekh;
        int teks;
    } const beklenen[] = {{"S1", 1, 4, 30, 30, 5, 1}, {"S2", 2, 6, 15, 0, 0, 0}};
    // With the order's quantities, S1 comes with 4 and not with the 2 that are left. BirimFiyat is
    // filled for the line with VAT and stays 0 for the one without.
    for (int r = 0; r < 2; ++r) {
        const auto& b = beklenen[r];
        EXPECT_EQ(deger(r, "StokKod").toString(), QLatin1String(b.stok));
        EXPECT_EQ(deger(r, "SiparisNo").toLongLong(), 31);
        EXPECT_EQ(deger(r, "SipSNo").toInt(), b.sno);
        EXPECT_DOUBLE_EQ(deger(r, "Miktar").toDouble(), b.miktar);
        EXPECT_DOUBLE_EQ(deger(r, "BCode").toDouble(), b.bcode);
        EXPECT_DOUBLE_EQ(deger(r, "BirimFiyat").toDouble(), b.bf);
        EXPECT_EQ(deger(r, "TekHNo").toLongLong(), b.tekh);
        EXPECT_EQ(deger(r, "TekSNo").toInt(), b.teks);
    }
    EXPECT_EQ(form->SipVade, 45);
}

} // namespace

namespace {

TEST_F(SatisSatirTest, CascadedDiscountOnAllLinesAndTheUserLimitOnce)
{
    tara(QStringLiteral("8690000000035"));
    tara(QStringLiteral("8690000000035"));
    for (int r = 0; r < 2; ++r) {
        // Price and list price are made equal, 100 and 200, so each line starts without a
        // discount.
        form->mtSatis->setValue(r, QStringLiteral("BCode"), 100.0 * (r + 1));
        form->mtSatis->setValue(r, QStringLiteral("ListeFiyat"), 100.0 * (r + 1));
    }
    form->dbgTVSatis->setCurrentRow(0);
    form->oranlar[0] = 10;
    form->oranlar[1] = 10;
    form->mrnler1Click();
    EXPECT_DOUBLE_EQ(deger(0, "BCode").toDouble(), 81);
    EXPECT_DOUBLE_EQ(deger(1, "BCode").toDouble(), 162);
    EXPECT_NEAR(deger(0, "Iskonto").toDouble(), 19, 1e-9);
    EXPECT_NEAR(deger(1, "Iskonto").toDouble(), 19, 1e-9);

    // above the user's limit: one message, the first rate lowered for every line
    dm->KullaniciIskonto = 5;
    // 30 is above the limit of 5, so the first rate becomes 5. The prices are worked out from the
    // list prices again, 100 to 95 and 200 to 190, not from the already reduced 81 and 162.
    form->oranlar[0] = 30;
    form->oranlar[1] = 0;
    DialogScript ds;
    form->mrnler1Click();
    EXPECT_EQ(ds.shown().count(QStringLiteral("Yetkinizden Fazla İskonto Yaptınız!")), 1);
    EXPECT_DOUBLE_EQ(deger(0, "BCode").toDouble(), 95);
    EXPECT_DOUBLE_EQ(deger(1, "BCode").toDouble(), 190);
}

} // namespace

namespace {

TEST_F(SatisSatirTest, PriceListRepricesEveryLineWithTheAccountsRates)
{
    // The account's rates are used for a list line without a discount of its own, as B below
    // shows.
    exec("update om_kr_mskart set iskontooran=5, iskontooran2=2, iskontooran3=0, iskontooran4=0 where kartno='0007'");
    exec("insert into sss_kr_stokkart (stokkod, modelkod, unvan, barkod, aktif, cinskod, seriadet) values ('B', 'KZK', "
         "'B', '8690000000097', 1, 'TRIKO', 1)");
    exec("insert into sss_pr_basfiyatliste (listeno, aciklama, parabirimi) values (4, 'Toptan', 'TL')");
    // K3 has its own discount of 3 in the list, and that replaces the account's rates instead of
    // adding to them.
    exec("insert into sss_pr_detfiyatliste (listeno, kod, tl1, tl2, kdvoran, iskontooran) values (4, 'K3', 100, 0, 20, 3)");
    exec("insert into sss_pr_detfiyatliste (listeno, kod, tl1, tl2, kdvoran, iskontooran) values (4, 'B', 200, 0, 20, 0)");
    // Card B was added after SetUp filled the list, so it is loaded again before the scan.
    dm->FillStokKodList();
    form->EdtcariNo->setText(QStringLiteral("M0007"));
    tara(QStringLiteral("8690000000035"));
    tara(QStringLiteral("8690000000097"));
    // The scan brought the pack of 3; a single piece keeps the totals below equal to price plus
    // VAT.
    form->mtSatis->setValue(0, QStringLiteral("Miktar"), 1.0);
    form->liste = 4;
    form->listePb = QStringLiteral("TL");
    form->BtnFiyatListesiClick();
    EXPECT_EQ(form->pickerOranlari[0], 5);
    EXPECT_EQ(form->SecilenListeNo, QStringLiteral("4"));
    // 100 × 0.97 = 97, and with 20 % VAT 116.40.
    EXPECT_DOUBLE_EQ(deger(0, "BCode").toDouble(), 97);
    EXPECT_DOUBLE_EQ(deger(0, "Iskonto").toDouble(), 3);
    EXPECT_DOUBLE_EQ(deger(0, "TopTutar").toDouble(), 116.40);
    // 200 × 0.95 × 0.98 = 186.20, which is 6.9 % off, and with 20 % VAT 223.44.
    EXPECT_DOUBLE_EQ(deger(1, "BCode").toDouble(), 186.20);
    EXPECT_NEAR(deger(1, "Iskonto").toDouble(), 6.9, 1e-9);
    EXPECT_DOUBLE_EQ(deger(1, "TopTutar").toDouble(), 223.44);
    EXPECT_TRUE(form->TamKdv);
    // the price memory now holds the repriced lines
    EXPECT_DOUBLE_EQ(dm->GetUrunListBCode(QStringLiteral("KZK")), 186.20);
}

} // namespace


namespace {

TEST_F(SatisSatirTest, TheStockDialogsFillLinesThroughTheReceiverAndThePriceFollows)
{
    // The receiver for this form is looked up by its text key, so a missing registration ends the
    // test here before it is dereferenced.
    const SatirKodu* kod = satirKodu(QStringLiteral("satis"));
    ASSERT_NE(kod, nullptr);
    SecilenSatir s;
    s.stokKod = QStringLiteral("K3");
    s.modelKod = QStringLiteral("KZK");
    s.unvan = QStringLiteral("K3");
    s.barkod = QStringLiteral("8690000000035");
    // No price is set on the selection, so the 10 checked below can only come from the form's own
    // price lookup.
    s.miktar = 4;
    // The quantity is taken as given, 4 and not the pack of 3, which makes 4 × 10 = 40.
    ASSERT_TRUE(satirAktar(*dm, *kod, *form, s, SecimKaynagi::StokKarti));
    ASSERT_EQ(form->mtSatis->rowCount(), 1);
    EXPECT_DOUBLE_EQ(deger(0, "BCode").toDouble(), 10);   // StokKodFiyat from the card
    EXPECT_DOUBLE_EQ(deger(0, "Miktar").toDouble(), 4);
    EXPECT_DOUBLE_EQ(deger(0, "Tutar").toDouble(), 40);
    EXPECT_EQ(deger(0, "SiraNo").toInt(), 1);
    // The guard must be down again after the transfer, or later edits by the user would be taken
    // for the program's own.
    EXPECT_FALSE(form->AutoEdit);
    // not in add or edit mode: the receiver refuses
    form->BtnVazgecClick();
    EXPECT_FALSE(satirAktar(*dm, *kod, *form, s, SecimKaynagi::StokKarti));
}

} // namespace
