// The detailed statement: the expansion into goods, cheques and notes with the run's
// totals, the balance per account, the workbook, the presets and the stops.
#include "accounts/CariEkstreEkranlari.h"
#include "accounts/CariEkstre.h"
#include "accounts/CariHareketDetay.h"
#include "accounts/OzelCariEkrani.h"
#include "accounts/tests/CariEkstreFixture.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/SheetReader.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Seeds the stock cards, invoice lines and cheque slips the expansion reads, and diverts the
// preview and the file opener into the test. A test inserts its rows first, then calls calistir,
// then reads the dialog's table and totals, the preview text in sayfa or the workbook path in
// acilan.
class CariHareketDetayTest : public CariEkstreFixture {
protected:
    void SetUp() override
    {
        // The base session goes up first and comes down last. The hook keeps a file's path instead
        // of opening it, so an Excel run starts no other program.
        CariEkstreFixture::SetUp();
        TFOnizleme::dosyaAcici() = [this](const QString& p) { acilan = p; };
    }
    void TearDown() override
    {
        // The hook is static and its lambda holds this fixture, so it is emptied before the object
        // goes; a later run would otherwise write through a dead pointer.
        TFOnizleme::dosyaAcici() = nullptr;
        CariEkstreFixture::TearDown();
    }
    void stokKart(const char* kod, const char* unvan, const char* birim)
    {
        exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, unvan, olcu_birimi) values (:k, :u, :b)"),
             {{QStringLiteral("k"), QString::fromUtf8(kod)}, {QStringLiteral("u"), QString::fromUtf8(unvan)},
              {QStringLiteral("b"), QString::fromUtf8(birim)}});
    }
    // A line belongs to the ledger row whose document number equals sistemNo: a hareket with "501"
    // and faturaSatiri(501, ...) make a pair.
    void faturaSatiri(int sistemNo, const char* kod, double fiyat, double miktar)
    {
        exec(QStringLiteral("insert into om_hr_detfatura (sistemno, stokkod, birimfiyat, miktar) values (:s, :k, :f, :m)"),
             {{QStringLiteral("s"), sistemNo}, {QStringLiteral("k"), QString::fromUtf8(kod)}, {QStringLiteral("f"), fiyat},
              {QStringLiteral("m"), miktar}});
    }
    void cekBordro(int bordro, const char* pb)
    {
        exec(QStringLiteral("insert into om_hr_bascek (bordrono, parabirimi) values (:b, :p)"),
             {{QStringLiteral("b"), bordro}, {QStringLiteral("p"), QString::fromLatin1(pb)}});
    }
    // Two keys place a cheque: bordro ties it to its slip and document, hareketNo to the ledger
    // row whose number hareket() returned. The due date is fixed and the cheque number comes from
    // sira, so sira 2 gives C2.
    void cek(int bordro, int sira, const char* belge, double tutar, int hareketNo)
    {
        exec(QStringLiteral("insert into om_hr_detcekgiris (bordrono, sirano, belgeno, cekno, vade, tutar, link_carihareketno) "
                            "values (:b, :s, :n, :c, '2025-06-15', :t, :h)"),
             {{QStringLiteral("b"), bordro}, {QStringLiteral("s"), sira}, {QStringLiteral("n"), QString::fromLatin1(belge)},
              {QStringLiteral("c"), QStringLiteral("C%1").arg(sira)}, {QStringLiteral("t"), tutar}, {QStringLiteral("h"), hareketNo}});
    }
    // Runs the dialog on accounts `cariler` into the preview; the preview's texts go to `sayfa`.
    std::unique_ptr<TFCariHareketDetay> calistir(const char* cariler, int cikti = 0)
    {
        auto d = std::make_unique<TFCariHareketDetay>();
        d->show();
        d->cb_CariNo->setChecked(true);
        d->EdtCariNo->setText(QString::fromUtf8(cariler));
        // This stays installed after the method returns, so it captures the fixture and no local.
        // The reference cast throws if the window is not a preview. sayfa is emptied at each
        // preview and so holds the last one.
        TFCariEkstreTaban::modalGoster = [this](QDialog& w) {
            auto& o = dynamic_cast<TFOnizleme&>(w);
            sayfa.clear();
            for (int i = 0; i < o.frxReport1.pageCount(); ++i)
                sayfa += o.frxReport1.pageText(i);
        };
        (cikti == 0 ? d->BtnYazdir : d->BtnExcel)->click();
        return d;
    }
    static QString m(const TFCariHareketDetay& d, int row, const char* f) { return d.mt.value(row, QString::fromLatin1(f)).toString(); }

    QString sayfa, acilan;
};

// Row 0 is document 501 with K1 and K2 at rows 1 and 2, row 3 is the return 502 with A1 at 4, row
// 5 is 503 without goods, row 6 is 504 with K2 at 7. The indexes below depend on this order.
TEST_F(CariHareketDetayTest, GoodsRowsGroupByCodeAndPriceWithTheirUnitsAndTheQuantityTotals)
{
    stokKart("K1", "PAMUKLU KUMAŞ GÖMLEKLİK BEYAZ ÇİZGİLİ ÖRNEK UZUN AD", "MT");
    stokKart("K2", "DÜĞME", "AD");
    // A10 goes in before A1 and has another unit, so a lookup by the beginning of the code alone
    // could give KG for A1.
    stokKart("A10", "ASTAR GENİŞ", "KG");
    stokKart("A1", "ASTAR", "MT");
    stokKart("G5-01", "GRUP", "PK");
    // The credit equals the goods below: 4 x 5 + 6 x 5 + 2 x 7.5 = 65.
    hareket({"S001", QDate(2025, 4, 1), 0, 65, "TL", "MalGiris", "501"});
    faturaSatiri(501, "K1", 5, 4);
    faturaSatiri(501, "K1", 5, 6);
    faturaSatiri(501, "K2", 7.5, 2);
    hareket({"S001", QDate(2025, 4, 2), 15, 0, "TL", "AlisIade", "502"});
    faturaSatiri(502, "A1", 5, 3);
    // a sales row's VAT addition (ending with a blank) is not expanded; without the blank it is
    hareket({"S001", QDate(2025, 4, 3), 1, 0, "TL", "Sevk", "503", 0, nullptr, "1", "0", "503 Kdv Eklentisi "});
    hareket({"S001", QDate(2025, 4, 3), 1, 0, "TL", "Sevk", "504", 0, nullptr, "1", "0", "504 Kdv Eklentisi"});
    // These 100 pieces must stay out; with them the net quantity would be 110 and not 10.
    faturaSatiri(503, "K2", 1, 100);
    faturaSatiri(504, "K2", 1, 1);

    auto d = calistir("S001");
    ASSERT_EQ(d->mt.rowCount(), 8);
    EXPECT_EQ(d->mt.value(0, QStringLiteral("Id")).toInt(), 1) << "the first ledger row is 1 without a carry-over row";
    EXPECT_EQ(m(*d, 1, "Tip"), QStringLiteral("HAREKET"));
    EXPECT_EQ(m(*d, 1, "Kod"), QStringLiteral("K1"));
    // Goods rows reuse the ledger's columns: Borc holds the quantity, Alacak the unit price and
    // DBorc the amount. K1's two lines share the price 5, so they merge into 4 + 6 = 10 and 10 x 5
    // = 50.
    EXPECT_EQ(d->mt.value(1, QStringLiteral("Borc")).toDouble(), 10);
    EXPECT_EQ(d->mt.value(1, QStringLiteral("Alacak")).toDouble(), 5);
    EXPECT_EQ(d->mt.value(1, QStringLiteral("DBorc")).toDouble(), 50);
    // The name is cut to its first 40 characters before the unit is added, so the unit survives a
    // long name.
    EXPECT_EQ(m(*d, 1, "Unvan"), QStringLiteral("PAMUKLU KUMAŞ GÖMLEKLİK BEYAZ ÇİZGİLİ ÖR - MT"));
    EXPECT_EQ(m(*d, 2, "Kod"), QStringLiteral("K2"));
    EXPECT_EQ(d->mt.value(2, QStringLiteral("DBorc")).toDouble(), 15);
    EXPECT_EQ(m(*d, 2, "Unvan"), QStringLiteral("DÜĞME - AD"));
    EXPECT_EQ(m(*d, 4, "Kod"), QStringLiteral("A1"));
    EXPECT_TRUE(m(*d, 4, "Unvan").endsWith(QStringLiteral(" - MT"))) << "A1's group card, never A10";
    {
        const CariEkstreFiltreService fs(QStringLiteral("(1=1)"));
        CariHareketDetayService s(*dm, fs);
        EXPECT_EQ(s.OlcuBirim(QStringLiteral("G5")), QStringLiteral("PK")) << "a card of the code's group";
        EXPECT_EQ(s.OlcuBirim(QStringLiteral("G")), QString()) << "never a card that merely contains the code";
    }
    EXPECT_EQ(m(*d, 5, "Tip"), QString()) << "the VAT row ending with a blank has no goods";
    EXPECT_EQ(m(*d, 6, "Tip"), QString());
    EXPECT_EQ(m(*d, 7, "Tip"), QStringLiteral("HAREKET"));
    EXPECT_EQ(d->nesneler.value(QStringLiteral("MGMiktar")), QStringLiteral("12,00"));
    EXPECT_EQ(d->nesneler.value(QStringLiteral("AIMiktar")), QStringLiteral("3,00"));
    EXPECT_EQ(d->nesneler.value(QStringLiteral("LbMiktar")), QStringLiteral("10,00")) << "12 - 3 + 1";
    EXPECT_EQ(d->nesneler.value(QStringLiteral("LbMutabakat")), QStringLiteral("Mutabakat : "));
    EXPECT_TRUE(sayfa.contains(QStringLiteral("CARİ HAREKET DETAY")));
    EXPECT_TRUE(sayfa.contains(QStringLiteral("12,00"))) << sayfa.toStdString();

    // the workbook lists the same goods, the footer the net quantity and the balance
    d->cb_Tarih->setChecked(true);
    // Document 501 now lies before the range: its goods drop out, and its credit of 65 comes back
    // only as carry-over.
    d->EdtTarih1->setText(QStringLiteral("02.04.2025"));
    d->EdtTarih2->setText(QStringLiteral("30.04.2025"));
    for (bool devir : {false, true}) {
        d->cb_Devir->setChecked(devir);
        d->BtnExcel->click();
        ASSERT_EQ(acilan, TFCariHareketDetay::excelDosyasi());
        auto k = SheetReader::open(acilan);
        ASSERT_TRUE(k);
        EXPECT_EQ(k->cell(0, 3), QStringLiteral("CARİ EKSTRE(DETAY)"));
        EXPECT_EQ(k->cell(1, 7), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        EXPECT_EQ(k->cell(4, 1), devir ? QStringLiteral("02.04.2025 den öncesi") : QString());
        EXPECT_EQ(k->cell(5, 0), QStringLiteral("02.04.2025")) << "the first ledger row in row 6";
        EXPECT_EQ(k->cell(6, 1), QStringLiteral("A1"));
        EXPECT_EQ(k->cell(6, 2), QStringLiteral("ASTAR"));
        int son = 0;
        // The footer's place depends on the rows written, so it is found by its caption. Without
        // one the scan ends at rowCount, and the assertion stops the test before the footer's
        // cells are read.
        while (son < k->rowCount() && k->cell(son, 2) != QLatin1String("MIKTAR"))
            ++son;
        ASSERT_LT(son, k->rowCount());
        // Indexes count from 0: rows 5 to 9 hold 502, A1, 503, 504 and K2, which puts the footer
        // at 10.
        EXPECT_EQ(son, 10) << "3 ledger rows and 2 goods rows from row 6";
        EXPECT_DOUBLE_EQ(k->cell(son, 3).toDouble(), -2) << "-3 + 1";
        EXPECT_EQ(k->cell(son, 6), QStringLiteral("BAKİYE"));
        // The debits in the range are 15 + 1 + 1 = 17; the carried credit makes it 17 - 65 = -48.
        EXPECT_DOUBLE_EQ(k->cell(son, 7).toDouble(), devir ? -48 : 17);
    }
}

// Rows 0, 2, 4 and 5 are M001's ledger rows, 1 and 3 are the cheques under the first two, and 6 is
// M002's row.
TEST_F(CariHareketDetayTest, ChequesStandUnderTheirRowAndTheBalanceRestartsPerAccount)
{
    const int h1 = hareket({"M001", QDate(2025, 4, 1), 0, 250, "TL", "CEKALIM", "77"});
    const int h2 = hareket({"M001", QDate(2025, 4, 2), 0, 80, "TL", "CEKALIM", "78"});
    // The cash row shares document number 78 with the row above, so the document number alone
    // cannot decide where a cheque stands.
    const int h3 = hareket({"M001", QDate(2025, 4, 3), 0, 1, "TL", "KASATAHSIL", "78"});
    cekBordro(77, "TL");
    // The ledger row of slip 78 is in TL, yet its cheque is totalled under EUR: the slip's
    // currency decides.
    cekBordro(78, "EUR");
    cek(77, 1, "A-1234", 250, h1);
    cek(78, 1, "B-1", 80, h2);
    cek(78, 2, "B-2", 999, h3);   // the same document, linked to another ledger row
    // Brings M001's balance to 431 - 250 - 80 - 1 = 100.
    hareket({"M001", QDate(2025, 4, 4), 431, 0});
    hareket({"M002", QDate(2025, 4, 5), 80, 0});

    auto d = calistir("M001,M002");
    ASSERT_EQ(d->mt.rowCount(), 7);
    EXPECT_EQ(m(*d, 1, "Tip"), QStringLiteral("CEK"));
    EXPECT_EQ(m(*d, 1, "Kod"), QStringLiteral("A-1234-Vade:15.06.2025"));
    EXPECT_EQ(m(*d, 1, "PB"), QStringLiteral("TL"));
    EXPECT_EQ(m(*d, 3, "Kod"), QStringLiteral("B-1-Vade:15.06.2025"));
    EXPECT_EQ(m(*d, 4, "Tip"), QString()) << "no cheque under the cash row";
    EXPECT_EQ(d->nesneler.value(QStringLiteral("CAlimTutarTL")), QStringLiteral("250,00"));
    // 80 and not 1079: the 999 linked to the cash row stays out of the total as well.
    EXPECT_EQ(d->nesneler.value(QStringLiteral("CAlimTutarEUR")), QStringLiteral("80,00"));
    EXPECT_EQ(d->nesneler.value(QStringLiteral("CAlimTutarUSD")), QStringLiteral("0,00"));
    EXPECT_DOUBLE_EQ(d->mt.value(5, QStringLiteral("DBakiye")).toDouble(), 100);
    EXPECT_EQ(m(*d, 6, "CariNo"), QStringLiteral("M002"));
    // A running sum across both accounts would show 180 here.
    EXPECT_DOUBLE_EQ(d->mt.value(6, QStringLiteral("DBakiye")).toDouble(), 80);
    EXPECT_TRUE(sayfa.contains(QStringLiteral("80,00")));
}

TEST_F(CariHareketDetayTest, NoAccountStopsWithItsMessageAndNoMailQuestion)
{
    hareket({"M001", QDate(2025, 4, 1), 10, 0});
    DialogScript script;
    TFCariHareketDetay d;
    d.show();
    // With mailing ticked a run could go on to its question; the exact one-message list below
    // shows that it did not.
    d.chbMail->setChecked(true);
    int onizleme = 0;
    TFCariEkstreTaban::modalGoster = [&](QDialog&) { ++onizleme; };
    d.BtnYazdir->click();
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Cari Seçiniz!")});
    EXPECT_EQ(onizleme, 0);
    // an invalid date: a message, no query, no mail question
    script.clearShown();
    // The account is given now, so the date is the one thing left to stop the run.
    d.cb_CariNo->setChecked(true);
    d.EdtCariNo->setText(QStringLiteral("M001"));
    d.cb_Tarih->setChecked(true);
    d.EdtTarih1->setText(QStringLiteral("32.01.2025"));
    d.EdtTarih2->setText(QStringLiteral("01.02.2025"));
    d.BtnYazdir->click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Geçersiz tarih")));
    EXPECT_EQ(onizleme, 0);
}

// A dialog opened with presets runs by itself when shown; one opened plainly restores the filters
// of the last closed dialog and waits for the button. The preview counter tells them apart: 1
// after the card, 2 after the hub's preset, still 2 after the plain opening.
TEST_F(CariHareketDetayTest, OpenersPresetAndRunAndTheMenuRestoresTheFilters)
{
    kart("120", QStringLiteral("00012"), QStringLiteral("MÜŞTERİ"));
    hareket({"M00012", QDate(2025, 4, 1), 10, 0});
    hareket({"S001", QDate(2025, 4, 1), 0, 10, "TL", "X", "1", 0, nullptr, "3"});
    registerCariEkstreScreens();
    // the account card opens it through the registry, with its card's presets
    auto kartForm = form("120");
    ASSERT_TRUE(kartForm->KayitOku(QStringLiteral("00012")));
    int onizleme = 0;
    TFCariEkstreTaban::modalGoster = [&](QDialog&) { ++onizleme; };
    modalda = [&](QDialog& w) {
        auto& d = dynamic_cast<TFCariHareketDetay&>(w);
        // Showing applies the presets and starts the run, so the checks come after it.
        w.show();
        EXPECT_EQ(d.EdtCariNo->text(), QStringLiteral("M00012"));
        EXPECT_EQ(d.chb_Drm->codes(), QStringLiteral("1;2"));
        EXPECT_EQ(d.chb_CariBoyut->codes(), QStringLiteral("Cari"));
        EXPECT_EQ(d.cb_FiltrePB->codes(), QStringLiteral("Hepsi;TL;USD;EUR"));
        EXPECT_EQ(d.cb_DokumPB->currentText(), QStringLiteral("TL"));
        EXPECT_EQ(d.mt.rowCount(), 1);
        w.close();
    };
    kartForm->EkstreDetay1Click();
    EXPECT_EQ(onizleme, 1);

    // the hub of a supplier with "R"
    {
        // The block ends this dialog before the plain one is made, because the filters it closes
        // with are the ones to be restored.
        TFCariHareketDetay d;
        CariEkstreOnAyar o;
        o.ekstre = QStringLiteral("OzelCari");
        o.cariNo = QStringLiteral("S001");
        o.drm = QStringLiteral("R");
        o.cariBoyut = QStringLiteral("Cari");
        o.filtrePB = QStringLiteral("Hepsi;TL;USD;EUR");
        o.dokumPB = QStringLiteral("TL");
        d.setOnAyar(o);
        d.show();
        EXPECT_EQ(onizleme, 2);
        // "R" stands for states 1 and 3, where the customer card gave 1 and 2; the seeded row has
        // state 3 and passes.
        EXPECT_EQ(d.chb_Drm->codes(), QStringLiteral("1;3"));
        EXPECT_TRUE(d.cb_MS->isChecked());
        EXPECT_EQ(d.chb_Ms->codes(), QStringLiteral("Satıcı"));
        EXPECT_EQ(d.mt.rowCount(), 1);
        d.cb_Tarih->setChecked(true);
        d.EdtTarih1->setText(QStringLiteral("01.04.2025"));
        d.EdtTarih2->setText(QStringLiteral("30.04.2025"));
        d.cb_Bakiye->setChecked(true);
        d.edtBakiye1->setText(QStringLiteral("-5"));
        d.EdtBakiye2->setText(QStringLiteral("5"));
        d.close();
    }
    TFCariHareketDetay d;
    d.show();
    EXPECT_EQ(onizleme, 2);
    EXPECT_EQ(d.EdtTarih1->text(), QStringLiteral("01.04.2025"));
    EXPECT_EQ(d.EdtTarih2->text(), QStringLiteral("30.04.2025"));
    EXPECT_EQ(d.chb_Ms->codes(), QStringLiteral("Satıcı"));
    EXPECT_TRUE(d.edtBakiye1->isEnabled());
    EXPECT_EQ(d.EdtBakiye2->text(), QStringLiteral("5"));
    // The carry-over tick follows the session's setting and not the dialog closed before.
    EXPECT_EQ(d.cb_Devir->isChecked(), dm->CariEkstreDevir == 1);
    // "BU BAKİYELER HARİÇ": S001 (balance -10) outside -5..5 stays, inside -20..0 it is left out
    d.cb_MS->setChecked(false);
    // S001 has one credit of 10, so its balance is -10. The range names the balances to leave out,
    // and -5 to 5 does not contain it.
    d.EdtCariNo->setText(QStringLiteral("S001"));
    d.BtnYazdir->click();
    d.cb_Devir->setChecked(true);
    d.BtnYazdir->click();
    EXPECT_EQ(d.mt.rowCount(), 2) << "carry-over row and the ledger row";
    d.edtBakiye1->setText(QStringLiteral("-20"));
    d.EdtBakiye2->setText(QStringLiteral("0"));
    d.BtnYazdir->click();
    EXPECT_EQ(d.mt.rowCount(), 1) << "only the carry-over row";
}

} // namespace

namespace {

TEST_F(CariHareketDetayTest, TheHubOpensTheStatementsWithItsFilters)
{
    kart("320", QStringLiteral("0001"), QStringLiteral("TEDARİKÇİ"));
    hareket({"S0001", QDate(2025, 4, 1), 0, 10, "TL", "X", "1", 0, nullptr, "3"});
    // State 2 is outside what "R" admits, so both statements are expected to show one row of the
    // two.
    hareket({"S0001", QDate(2025, 4, 2), 0, 20, "TL", "X", "2", 0, nullptr, "2"});
    registerCariEkstreScreens();
    TFOzelCariEkrani hub;
    hub.show();
    hub.CbDrm->setCurrentText(QStringLiteral("R"));
    hub.EdtCariNo->setText(QStringLiteral("S0001"));
    // Setting the text by code does not leave the field, so its exit handler is called by hand.
    hub.EdtCariNoExit();
    QStringList gorulen;
    int onizleme = 0;
    TFCariEkstreTaban::modalGoster = [&](QDialog&) { ++onizleme; };
    // The hub opens its statements through a hook of its own, apart from the preview hook above.
    // show() starts the preset run, so the row counts are ready before close().
    TFOzelCariEkrani::modalGoster = [&](QDialog& w) {
        w.show();
        if (auto* d = qobject_cast<TFCariHareketDetay*>(&w)) {
            gorulen << d->chb_Drm->codes() << d->chb_Ms->codes() << QString::number(d->mt.rowCount());
            EXPECT_EQ(d->EdtCariNo->text(), QStringLiteral("S0001"));
        } else if (auto* e = qobject_cast<TFCariEkstre*>(&w)) {
            gorulen << e->Bicim << QString::number(e->mt.rowCount());
        }
        w.close();
    };
    hub.findChild<QAction*>(QStringLiteral("EkstreDetay1"))->trigger();
    hub.findChild<QAction*>(QStringLiteral("Ekstre2Bicim1"))->trigger();
    // The lambda refers to locals of this test, so it is removed before they go.
    TFOzelCariEkrani::modalGoster = nullptr;
    EXPECT_EQ(gorulen, (QStringList{QStringLiteral("1;3"), QStringLiteral("Satıcı"), QStringLiteral("1"),
                                    QStringLiteral("2"), QStringLiteral("1")}));
    EXPECT_EQ(onizleme, 2);
}

} // namespace

namespace {

TEST_F(CariHareketDetayTest, AUserTemplateWithoutSomeNamedObjectsStillPrints)
{
    hareket({"M001", QDate(2025, 4, 1), 10, 0});
    // a program folder of this test's own: the template must not reach tests running beside it
    QTemporaryDir program;
    const QString eskiYol = Dm->ExeYolu;
    Dm->ExeYolu = program.path() + QLatin1Char('/');
    // Puts the path back on every way out of the test, a failed ASSERT included. The guard is
    // declared after the folder, so it acts before the folder is deleted.
    const auto geriAl = qScopeGuard([&] { Dm->ExeYolu = eskiYol; });
    const QString dosya = TFCariHareketDetay::sablonDosyasi();
    QDir().mkpath(QFileInfo(dosya).absolutePath());
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Two named texts and one row band are all there is. Labels the run also fills, such as the
    // quantity and cheque totals, have no object here, and the run has to get past that.
    f.write("<report><page size=\"A4\" margins=\"10\">"
            "<band type=\"pageHeader\" height=\"6\"><text name=\"LbCariNo\" left=\"0\" top=\"0\" width=\"50\" height=\"5\"></text>"
            "<text name=\"LbMutabakat\" left=\"50\" top=\"0\" width=\"60\" height=\"5\"></text></band>"
            "<band type=\"masterData\" dataset=\"frxDBDataset1\" height=\"5\">"
            "<text left=\"0\" top=\"0\" width=\"60\" height=\"5\">[frxDBDataset1.Aciklama] [frxDBDataset1.DBakiye]</text></band>"
            "</page></report>");
    // Closing writes the buffered text to disk, so the dialog reads a complete template.
    f.close();
    auto d = calistir("M001");
    QFile::remove(dosya);
    // The text comes one object to a line: the account, the label, then the row with its
    // description and the balance 10 of the single debit.
    EXPECT_TRUE(sayfa.startsWith(QStringLiteral("M001\nMutabakat : \nHAREKET 10"))) << sayfa.toStdString();
}

} // namespace
