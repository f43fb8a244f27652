// The invoice screen by kind: the grouping per invoice, currency and VAT rate, the filters,
// the column chooser, the double click into the general invoice and the workbook.
#include "invoicing/tests/SSSFaturaFixture.h"

#include "invoicing/OzelFaturaEkrani.h"
#include "invoicing/OzelFaturaEkraniService.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/SheetReader.h"
#include "shell/MenuService.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

using namespace talvo;

namespace {

// Builds small invoices directly in the tables and runs the listing over them. By default the user
// may see all customers and suppliers; the last part of the filter test takes that away.
class OzelFaturaEkraniTest : public talvo::testing::SSSFaturaFixture {
protected:
    void SetUp() override
    {
        SSSFaturaFixture::SetUp();
        dm->MusteriRoot = 1;
        dm->SaticiRoot = 1;
        dm->VeriYolu = company.folder() + QLatin1Char('/');
    }
    // The last argument is a customer name stored on the invoice itself; left empty, the list
    // shows the title of the account.
    void fatura(qint64 no, const char* tip, const char* cari, const QDate& tarih, const char* musteri = "")
    {
        insert("om_hr_basfatura", {{QStringLiteral("sistemno"), no},
                                   {QStringLiteral("faturano"), QStringLiteral("F%1").arg(no)},
                                   {QStringLiteral("tip"), QString::fromLatin1(tip)},
                                   {QStringLiteral("carino"), QString::fromLatin1(cari)},
                                   {QStringLiteral("tarih"), tarih},
                                   {QStringLiteral("silindi"), 0},
                                   {QStringLiteral("fb_musteri"), QString::fromUtf8(musteri)}});
    }
    void kalem(qint64 no, const char* stok, const char* hesap, double miktar, double tutar, double tcode, double oran,
               const char* pb = "TL")
    {
        // VAT is taken on both amounts together: for 0 and 8 at 20 % it is 1,60, and the line
        // total becomes 9,60.
        const double kdv = (tutar + tcode) * oran / 100;
        insert("om_hr_detfatura", {{QStringLiteral("sistemno"), no},
                                   {QStringLiteral("stokkod"), QString::fromLatin1(stok)},
                                   {QStringLiteral("hesapno"), QString::fromLatin1(hesap)},
                                   {QStringLiteral("miktar"), miktar},
                                   {QStringLiteral("tutar"), tutar},
                                   {QStringLiteral("tcode"), tcode},
                                   {QStringLiteral("kdvoran"), oran},
                                   {QStringLiteral("kdvtutar"), kdv},
                                   {QStringLiteral("toptutar"), tutar + tcode + kdv},
                                   {QStringLiteral("parabirimi"), QString::fromLatin1(pb)}});
    }
    // 1: SF of M001 with two lines at 20 % (two stock codes) and one at 10 %; 2: AF in EUR
    // with a second amount only; 3: AI without quantity.
    void ornekler()
    {
        fatura(1, "SF", "M001", gun);
        kalem(1, "M1-K-S", "600.01", 2, 100, 0, 20);
        kalem(1, "M1-K-M", "600.02", 3, 150, 0, 20);
        kalem(1, "M2-S", "600.01", 1, 40, 0, 10);
        fatura(2, "AF", "S001", gun, "Perakende Ali");
        kalem(2, "M2-S", "153.01", 4, 0, 8, 20, "EUR");
        fatura(3, "AI", "S002", gun);
        kalem(3, "M1-M-S", "153.01", 0, 30, 0, 20);
    }
    OzelFaturaFiltre filtre() const
    {
        OzelFaturaFiltre f;
        // One day at both ends, written as text as the screen passes it; the other filters keep
        // their defaults.
        f.tarih1 = f.tarih2 = gun.toString(QStringLiteral("dd.MM.yyyy"));
        return f;
    }
    // Fills the shared sonuc and returns a reference to it, so each call replaces the rows that an
    // earlier reference shows.
    MemTable& liste(const OzelFaturaFiltre& f)
    {
        OzelFaturaEkraniService(*dm).listele(f, sonuc);
        return sonuc;
    }
    // Gives a column as text in row order, so a comparison checks the sorting as well as the
    // values.
    static QStringList sutun(const MemTable& mt, const char* alan)
    {
        QStringList l;
        for (int i = 0; i < mt.rowCount(); ++i)
            l << mt.value(i, QString::fromLatin1(alan)).toString();
        return l;
    }
    MemTable sonuc;
};

TEST_F(OzelFaturaEkraniTest, RowsPerInvoiceCurrencyAndRateWithTheBreakdownAndFilters)
{
    ornekler();
    MemTable& mt = liste(filtre());
    // Invoice 1 takes two rows, as it has two VAT rates, and the lower rate comes first.
    ASSERT_EQ(sutun(mt, "SistemNo"), (QStringList{"1", "1", "2", "3"}));
    EXPECT_EQ(sutun(mt, "KdvOran"), (QStringList{"10", "20", "20", "20"}));
    // The two lines at 20 % are joined: 2 + 3 pieces and 100 + 150 = 250, hence a unit price of
    // 250 / 5 = 50, VAT of 20 + 30 = 50 and a total of 300.
    EXPECT_DOUBLE_EQ(mt.value(1, QStringLiteral("Miktar")).toDouble(), 5);
    EXPECT_DOUBLE_EQ(mt.value(1, QStringLiteral("T1")).toDouble(), 250);
    EXPECT_DOUBLE_EQ(mt.value(1, QStringLiteral("Bf1")).toDouble(), 50);
    EXPECT_DOUBLE_EQ(mt.value(1, QStringLiteral("KdvTutar")).toDouble(), 50);
    EXPECT_DOUBLE_EQ(mt.value(1, QStringLiteral("T1TopTutar")).toDouble(), 300);
    // The row covers two stock codes, M1-K-S and M1-K-M, and shows dashes in place of one.
    EXPECT_EQ(mt.value(1, QStringLiteral("StokKod")).toString(), QStringLiteral("---"));
    EXPECT_EQ(mt.value(1, QStringLiteral("CariUnvan")).toString(), QStringLiteral("MODA BUTİK"));
    EXPECT_EQ(mt.value(2, QStringLiteral("CariUnvan")).toString(), QStringLiteral("Perakende Ali"));
    // The second amount has its own unit price: 8 / 4 = 2.
    EXPECT_DOUBLE_EQ(mt.value(2, QStringLiteral("Bf2")).toDouble(), 2);
    // a group without quantity has unit prices of 0
    EXPECT_DOUBLE_EQ(mt.value(3, QStringLiteral("Bf1")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(mt.value(3, QStringLiteral("Bf2")).toDouble(), 0);

    // Each case changes a fresh filter through ayar and states the invoice numbers expected, one
    // entry for each row.
    struct Durum {
        const char* ad;
        std::function<void(OzelFaturaFiltre&)> ayar;
        QStringList sistemNolar;
    };
    // The breakdown splits the 20 % row of invoice 1 into its two stock codes. The model prefixes
    // leave M2-S on invoices 1 and 2 and M1-M-S on invoice 3. "Hepsi" among the currencies gives
    // way to a currency chosen beside it, whereas "HEPSI" among the kinds overrides the others.
    // State 2 finds the invoice that has a second amount alone, state 1 the rest. The range 5 to
    // 40,5 lets the row of 40 through, which with VAT would be 44, and drops the one of 250.
    const std::vector<Durum> durumlar{
        {"breakdown", [](OzelFaturaFiltre& f) { f.stokVar = true; }, {"1", "1", "1", "2", "3"}},
        {"model prefix", [](OzelFaturaFiltre& f) { f.stokVar = true; f.modelKod = QStringLiteral("M2,M1-M"); },
         {"1", "2", "3"}},
        {"Hepsi with EUR", [](OzelFaturaFiltre& f) { f.pbler = {QStringLiteral("Hepsi"), QStringLiteral("EUR")}; }, {"2"}},
        {"Hepsi alone", [](OzelFaturaFiltre& f) { f.pbler = {QStringLiteral("Hepsi")}; }, {"1", "1", "2", "3"}},
        {"kinds", [](OzelFaturaFiltre& f) { f.tipler = {QStringLiteral("AF"), QStringLiteral("AI")}; }, {"2", "3"}},
        {"HEPSI kind", [](OzelFaturaFiltre& f) { f.tipler = {QStringLiteral("HEPSI"), QStringLiteral("AF")}; },
         {"1", "1", "2", "3"}},
        {"drm 2", [](OzelFaturaFiltre& f) { f.drm = {QStringLiteral("2")}; }, {"2"}},
        {"drm 1", [](OzelFaturaFiltre& f) { f.drm = {QStringLiteral("1")}; }, {"1", "1", "3"}},
        {"drm 1 and 2", [](OzelFaturaFiltre& f) { f.drm = {QStringLiteral("1"), QStringLiteral("2")}; },
         {"1", "1", "2", "3"}},
        {"amount range", [](OzelFaturaFiltre& f) { f.tutarVar = true; f.tutar1 = QStringLiteral("5"); f.tutar2 = QStringLiteral("40,5"); },
         {"1", "2", "3"}},
    };
    for (const Durum& d : durumlar) {
        OzelFaturaFiltre f = filtre();
        d.ayar(f);
        EXPECT_EQ(sutun(liste(f), "SistemNo"), d.sistemNolar) << d.ad;
    }

    // bad input stops before the rows change
    liste(filtre());
    for (const auto& bozuk : std::vector<std::function<void(OzelFaturaFiltre&)>>{
             [](OzelFaturaFiltre& f) { f.tarih1 = QStringLiteral("32.01.2025"); },
             [](OzelFaturaFiltre& f) { f.tutarVar = true; f.tutar1 = QStringLiteral("on"); f.tutar2 = QStringLiteral("5"); }}) {
        OzelFaturaFiltre f = filtre();
        bozuk(f);
        EXPECT_THROW(liste(f), Error);
        // The four rows of the last good run are still there, so the input is checked before the
        // table is cleared.
        EXPECT_EQ(sonuc.rowCount(), 4);
    }

    // only the accounts the user may see
    dm->glbKullaniciAdi = QStringLiteral("kisitli");
    // Without the two general rights the lists of permitted cards decide. M001 is on the customer
    // list and the supplier list is empty, so the invoices of S001 and S002 disappear and the two
    // rows of invoice 1 remain.
    dm->MusteriRoot = 0;
    dm->SaticiRoot = 0;
    dm->SLMusteriKartYetki = {QStringLiteral("M001")};
    dm->SLSaticiKartYetki.clear();
    EXPECT_EQ(sutun(liste(filtre()), "CariNo"), (QStringList{"M001", "M001"}));
}

TEST_F(OzelFaturaEkraniTest, ColumnChooserDoubleClickAndWorkbook)
{
    DialogScript ds;
    ornekler();
    QVariantMap acilan;
    // Stands in for the general invoice screen and records the arguments it would be opened with.
    // The guard removes it at the end, because the registration outlives this test while the
    // lambda refers to a local variable.
    Screens::addAction(QStringLiteral("SerbestFaturaAc"), [&](const QVariantMap& a) { acilan = a; });
    const auto geri = qScopeGuard([] { Screens::removeAction(QStringLiteral("SerbestFaturaAc")); });
    {
        // The first screen lives in a block of its own, so it is closed and destroyed before a
        // second one opens and has to take its columns from the database.
        TFOzelFaturaEkrani f;
        f.show();
        EXPECT_EQ(f.EdtTarih1->text(), TDm::GetSqlDate().toString(QStringLiteral("dd.MM.yyyy")));
        f.rb_ay->click();
        EXPECT_EQ(f.EdtTarih1->text(), QDate(TDm::GetSqlDate().year(), TDm::GetSqlDate().month(), 1).toString(QStringLiteral("dd.MM.yyyy")));
        // Choosing the month writes the date field itself, so the day of the samples is typed in
        // after these clicks.
        f.cb_tarih->click();
        f.EdtTarih1->setText(gun.toString(QStringLiteral("dd.MM.yyyy")));
        f.EdtTarih2->setText(gun.toString(QStringLiteral("dd.MM.yyyy")));
        f.BtnYazdir->click();
        ASSERT_EQ(f.mt.rowCount(), 4);
        // 40 + 250 + 0 + 30; the second amount of 8 is not part of this column.
        EXPECT_EQ(f.dbgTV->footerText(f.dbgTV->columnByName(QStringLiteral("dbgTVT1"))), QStringLiteral("320,00"));

        f.cbGorunen->setCurrentText(QStringLiteral("dbgTVBf2"));
        // Hides the chosen column at once and stores the choice for this user, form and column.
        f.cxButton1->click();
        EXPECT_FALSE(f.dbgTV->columnByName(QStringLiteral("dbgTVBf2"))->isVisible());
        EXPECT_EQ(deger(QStringLiteral("select count(*) from grid_visible where form_adi = 'FOzelFaturaEkrani' and "
                                       "sutun_adi = 'dbgTVBf2' and visible = 0 and kullanici = 'ayse'"))
                      .toInt(),
                  1);

        // "AI" without its right: the message, nothing opens; with it the invoice opens
        const int ai = f.mt.locate(QStringLiteral("Tip"), QStringLiteral("AI"));
        f.dbgTVCellDblClick(ai);
        EXPECT_EQ(ds.lastShown(), QStringLiteral("Fatura Alış İade Ekranına Yetkiniz Bulunmamaktadır."));
        EXPECT_TRUE(acilan.isEmpty());
        // The right is looked up at each double click: the screen already open accepts it without
        // a new start. The same number is then handed on as FormNo.
        yetki(161300);
        f.dbgTVCellDblClick(ai);
        EXPECT_EQ(acilan.value(QStringLiteral("Fatura_Tip")).toString(), QStringLiteral("AlisIade"));
        EXPECT_EQ(acilan.value(QStringLiteral("Tip")).toString(), QStringLiteral("AI"));
        EXPECT_EQ(acilan.value(QStringLiteral("DefaultSistemNo")).toString(), QStringLiteral("3"));
        EXPECT_EQ(acilan.value(QStringLiteral("FormNo")).toInt(), 161300);
        // The kind is also left in the menu session, besides being passed as an argument.
        EXPECT_EQ(menuSession().glbFaturaHareketTip, QStringLiteral("AI"));

        QStringList yazilan;
        auto& acici = TFOnizleme::dosyaAcici();
        const auto eski = acici;
        // Records the path instead of opening the workbook; the guard restores the shared hook at
        // the end of this block.
        acici = [&](const QString& p) { yazilan << p; };
        const auto geriAcici = qScopeGuard([&] { acici = eski; });
        f.BtnExcel->click();
        ASSERT_EQ(yazilan.size(), 1);
        const auto s = SheetReader::open(yazilan.first());
        // The reader counts from 0: the title is in row 0, the headings in row 2, the four data
        // rows in 3 to 6 and the totals in row 7.
        EXPECT_EQ(s->cell(0, 3), QStringLiteral("OZEL FATURA EKRANI"));
        EXPECT_EQ(s->cell(2, 7), QStringLiteral("Pb"));
        // The date must arrive as a real date cell and not as text.
        EXPECT_EQ(s->kind(3, 3), SheetReader::Kind::Date);
        EXPECT_DOUBLE_EQ(s->number(7, 10), 320);
        // The first amounts of 320 plus the VAT of the three invoices: 54 = 20 + 30 + 4, then 1,60
        // and 6. The second amount of 8 stays out, although its VAT is counted.
        EXPECT_DOUBLE_EQ(s->number(7, 17), 320 + 54 + 1.6 + 6);
        f.close();
    }
    TFOzelFaturaEkrani f;
    f.show();
    // A new screen starts with the column hidden, and the list of hidden columns offers it for
    // return.
    EXPECT_FALSE(f.dbgTV->columnByName(QStringLiteral("dbgTVBf2"))->isVisible());
    EXPECT_EQ(f.cbGorunmeyen->currentText(), QStringLiteral("dbgTVBf2"));
    // an empty list fails with the failure text and stores nothing
    f.cxButton2->click();
    // The click before this one brings back the single hidden column, which leaves the list empty
    // for this one.
    f.cxButton2->click();
    EXPECT_TRUE(ds.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!"))) << ds.lastShown().toStdString();
    // The failed attempt must not leave a row with an empty column name, which would be read as a
    // stored choice later.
    EXPECT_EQ(deger(QStringLiteral("select count(*) from grid_visible where sutun_adi = ''")).toInt(), 0);
}

// Both long runs report progress to a callback and stop when it returns false. What was there
// before, rows or file, must then remain whole, so the result may take its place only once it is
// complete.
TEST_F(OzelFaturaEkraniTest, ACancelledRunKeepsTheRowsAndACancelledWorkbookWritesNothing)
{
    ornekler();
    OzelFaturaEkraniService s(*dm);
    ASSERT_TRUE(s.listele(filtre(), sonuc));
    const int onceki = sonuc.rowCount();
    ASSERT_GT(onceki, 1);
    // One more invoice than in the first run: a run that went through would change the row count,
    // so an equal count shows that the old rows were kept.
    fatura(4, "SF", "M001", gun);
    kalem(4, "M3-S", "600.01", 1, 10, 0, 20);
    // cancelled after the first row: the previous rows stay as they were
    EXPECT_FALSE(s.listele(filtre(), sonuc, [](int k, int) { return k < 1; }));
    EXPECT_EQ(sonuc.rowCount(), onceki);

    const QString yol = OzelFaturaEkraniService::excelYolu(dm->VeriYolu);
    // A complete workbook has to exist first, as its size is the measure for the cancelled run
    // below.
    ASSERT_TRUE(OzelFaturaEkraniService::excelYaz(sonuc, yol));
    const qint64 boy = QFileInfo(yol).size();
    EXPECT_FALSE(OzelFaturaEkraniService::excelYaz(sonuc, yol, [](int k, int) { return k < 1; }));
    EXPECT_EQ(QFileInfo(yol).size(), boy) << "the old file stays";
    // The cancelled run also clears away its interim file, so nothing half written stays in the
    // data folder.
    EXPECT_FALSE(QFile::exists(dm->VeriYolu + QStringLiteral("OzelFaturaEkrani.yeni.xlsx")));
}

} // namespace
