// The special sales screen: its union of despatch and return lines within the user's stores
// and warehouses, the output currency, the footers per line currency, the column chooser with
// the money right, the workbook in the query's order and the invoice drafts (the invoiced lines
// skipped, the sales accounts looked up first, the rounding and the default prices).
#include "platform/GridView.h"
#include "platform/SheetReader.h"
#include "reports/sales/FaturaTaslak.h"
#include "reports/sales/OzelSatisEkrani.h"
#include "reports/sales/tests/ModelAnalizFixture.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"
#include "platform/Format.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Seeds despatch and return lines into the test database and checks what the sales screen makes of
// them: list rows, grid footers, workbooks, invoice drafts and messages. Lines go in through satir
// and come back either from the query service alone or from a shown form; both ask for this one
// day, so a header needs the same date to be found. Exported files are not opened: their paths are
// collected and the tests read the files back cell by cell. Rights and warehouse grants are loaded
// again after each change in their tables, before the screen is asked.
const QDate kGun(2026, 3, 10);

// Adds to the base fixture one model with one stock card, a catcher for the files the screens
// open, and a copy of the user's preferences. The helpers write documents, run the screen or its
// query, and turn results into short texts that a test compares in one go.
class OzelSatisTest : public ModelAnalizEkraniTest {
protected:
    void SetUp() override
    {
        ModelAnalizEkraniTest::SetUp();
        // A fatal assertion inside the base SetUp only leaves that function, so the failure has to
        // be asked for here; otherwise the inserts below would run on a half-prepared fixture.
        if (HasFatalFailure())
            return;
        eskiAcici = TFOnizleme::dosyaAcici();
        // The opener is shared by the whole program and is replaced through the returned
        // reference. The lambda holds this fixture's address, so it must not outlive the test.
        TFOnizleme::dosyaAcici() = [this](const QString& yol) { acilan << yol; };
        eskiTercih = userPrefs();
        ekle("sss_kr_modelkart", {{"modelkod", "M5"}, {"unvan", "Model beş"}});
        // The draft prints this account in column 8 and the alternative barcode in column 9.
        // Without an account on the card no draft is written at all.
        ekle("sss_kr_stokkart", {{"stokkod", "M5-S"}, {"modelkod", "M5"}, {"unvan", "M5 small"}, {"ok1", "YAZ"},
                                 {"satishesapno", "600.01.001"}, {"alternatifbarkod", "ALT5"}});
    }
    // Puts both program-wide values back, so that the next test meets neither a lambda pointing at
    // a destroyed fixture nor a price source chosen here.
    void TearDown() override
    {
        TFOnizleme::dosyaAcici() = eskiAcici;
        userPrefs() = eskiTercih;
        ModelAnalizEkraniTest::TearDown();
    }
    // One line of a despatch (or a return) with every amount the screen reads; the USD columns
    // hold a fortieth of the TL ones.
    void satir(bool iade, qint64 no, int sira, double miktar, double liste, double bf, double bcode, double kdv,
               const char* pb = "TL", const char* depo = "W1", const char* magaza = "S1", qint64 fatura = 0,
               const char* stok = "M5-S", const char* model = "M5")
    {
        const QString bas = iade ? QStringLiteral("sss_hr_bassevkiade") : QStringLiteral("sss_hr_bassevk");
        const QString det = iade ? QStringLiteral("sss_hr_detsevkiade") : QStringLiteral("sss_hr_detsevk");
        // The header is written with the first line of a document only. For a further line under
        // the same number the warehouse, store and invoice arguments are ignored, since they
        // belong to the header.
        if (deger(QStringLiteral("select count(*) from %1 where hareketno = :n").arg(bas), {{QStringLiteral("n"), no}})
                .toInt() == 0)
            insert(bas, {{"hareketno", no}, {"tarih", kGun}, {"depokod", depo}, {"magaza_kod", magaza},
                         {"carino", "M0001"}, {"silindi", 0}, {"syskullanici", "ayse"}, {"aciklama", "not"},
                         {"musteritemsilci", "Temsilci"}, {"link_faturasistemno", fatura}});
        const double tutar = miktar * bf, kdvTutar = tutar * kdv / 100;
        insert(det, {{"hareketno", no}, {"sirano", sira}, {"stokkod", stok}, {"modelkod", model}, {"miktar", miktar},
                     {"parabirimi", pb}, {"listefiyat", liste}, {"birimfiyat", bf - bcode}, {"bcode", bcode},
                     {"tutar", tutar}, {"kdvoran", kdv}, {"kdvtutar", kdvTutar}, {"toptutar", tutar + kdvTutar},
                     {"tl_birimfiyat", bf}, {"tl_tutar", tutar}, {"tl_kdvtutar", kdvTutar},
                     {"tl_toptutar", tutar + kdvTutar}, {"usd_birimfiyat", bf / 40}, {"usd_tutar", tutar / 40},
                     {"usd_kdvtutar", kdvTutar / 40}, {"usd_toptutar", (tutar + kdvTutar) / 40}});
    }
    // Despatch 501 and return 900 of the brief: 10 and 2 units listed at 100, sold at 75 + 5.
    void satisVeIade()
    {
        satir(false, 501, 1, 10, 100, 80, 5, 20);
        satir(true, 900, 1, 2, 100, 80, 5, 20);
    }
    // Brings up the screen as a user would and runs the list once. The dates are set after show()
    // because the screen opens on today, while the seeded lines lie on kGun.
    std::unique_ptr<TFOzelSatisEkrani> ac()
    {
        auto f = std::make_unique<TFOzelSatisEkrani>();
        f->show();
        f->donem.EdtTarih1->setText(QStringLiteral("10.03.2026"));
        f->donem.EdtTarih2->setText(QStringLiteral("10.03.2026"));
        f->BtnGosterClick();
        return f;
    }
    // Goes round the form, so a test sees the query's own order and an Error from the service
    // reaches it directly. kGun is both start and end, which works because the range includes its
    // last day.
    std::unique_ptr<MemTable> liste(const char* pb = "TL")
    {
        auto mt = std::make_unique<MemTable>();
        OzelSatisService(dm).listele(kGun, kGun, QLatin1String(pb), *mt);
        return mt;
    }
    // Makes a null visible as "-", while an empty text adds nothing between the blanks; doubles
    // get two decimals. A row whose last field is empty therefore ends in a blank, as the return's
    // does with MusteriTemsilci.
    static QString alanlar(const MemTable& mt, int r, const QStringList& adlar)
    {
        QStringList l;
        for (const QString& a : adlar) {
            const QVariant v = mt.value(r, a);
            l << (v.isNull() ? QStringLiteral("-") : v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 2)
                                                                                      : v.toString());
        }
        return l.join(u' ');
    }
    static QStringList ogeler(const QComboBox* c)
    {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    }
    // Reads inside a transaction of its own and rolls it back, so the look at the table leaves
    // nothing open on the connection the screens use. Each record becomes one text with its
    // trimmed columns parted by blanks.
    QStringList satirlar(const char* sql)
    {
        QStringList l;
        dm.DbBaglanti.startTransaction();
        SqlQuery q = dm.DbBaglanti.query(QString::fromUtf8(sql));
        q.exec();
        while (q.next()) {
            QStringList r;
            for (int i = 0; i < q.columnNames().size(); ++i)
                r << q.value(i).toString().trimmed();
            l << r.join(u' ');
        }
        dm.DbBaglanti.rollback();
        return l;
    }
    // Deletes the right for every user and then reloads the rights; without FillYetki the data
    // module would go on answering from what it had read before.
    void hakKaldir(int form)
    {
        exec(QStringLiteral("delete from yetkiler where formno = :f"), {{QStringLiteral("f"), form}});
        dm.FillYetki();
    }

    TFOnizleme::DosyaAcici eskiAcici;
    UserPrefs eskiTercih;
    // Paths in the order the files were opened. A repeated export adds the same path again, so
    // first() and last() may name one file that has been overwritten since.
    QStringList acilan;
};

// Return 900 has 2 units at 80 with 20 % VAT: 160, 32 and 192, all shown negative like the
// quantity. The unit price stays 80, and the discount stays at 100 - 80 = 20, which is 20 % of the
// list price, with no sign change.
TEST_F(OzelSatisTest, ReturnsComeFirstNegatedAndTheDiscountShowsOnlyAgainstAListPrice)
{
    satisVeIade();
    satir(false, 502, 1, 1, 0, 50, 0, 20);   // no list price: no discount
    satir(false, 503, 1, 1, 40, 50, 0, 20);  // above the list price: a negative one
    // Same day and same stock as the listed lines, but the header is marked deleted, so its line
    // must not come up among the four.
    ekle("sss_hr_bassevk", {{"hareketno", 504}, {"tarih", kGun}, {"depokod", "W1"}, {"silindi", 1}});
    ekle("sss_hr_detsevk", {{"hareketno", 504}, {"sirano", 1}, {"stokkod", "M5-S"}, {"miktar", 3}});
    satir(false, 505, 1, 1, 10, 10, 0, 20, "TL", "W1", "S1", 0, "KARTSIZ");   // no stock card: not listed

    const auto p = liste();
    const MemTable& mt = *p;
    const QStringList a{"TabloAdi", "HareketNo", "SiraNo", "Miktar", "Iskonto", "IskontoTutar", "BirimFiyat", "Tutar",
                        "KdvTutar", "TopTutar", "DTutar", "CariUnvan", "StokUnvan", "ModelUnvan", "Ok1", "MusteriTemsilci"};
    // Left are 900, 501, 502 and 503, in this order: returns before despatches, then by number.
    ASSERT_EQ(mt.rowCount(), 4);
    EXPECT_EQ(alanlar(mt, 0, a).toStdString(),
              "SI 900 1 -2.00 20.00 20.00 80.00 -160.00 -32.00 -192.00 -160.00 Moda Butik M5 small Model beş YAZ ");
    EXPECT_EQ(alanlar(mt, 1, a).toStdString(),
              "SV 501 1 10.00 20.00 20.00 80.00 800.00 160.00 960.00 800.00 Moda Butik M5 small Model beş YAZ Temsilci");
    EXPECT_EQ(alanlar(mt, 2, {"HareketNo", "Iskonto", "IskontoTutar"}).toStdString(), "502 - -");
    // (40 - 50) / 40 gives -25 %, and the amount per unit is 40 - 50 = -10. For 502 above both
    // fields are null, not zero.
    EXPECT_EQ(alanlar(mt, 3, {"HareketNo", "Iskonto", "IskontoTutar"}).toStdString(), "503 -25.00 -10.00");

    // the output currency's stored amounts, negated on the return; the unit price is not
    const auto pu = liste("USD");
    const MemTable& usd = *pu;
    // A fortieth of the TL figures: 80 / 40 = 2 for the unit price, 160 / 40 = 4 for the amount,
    // 0.80 VAT and 4.80 in total.
    EXPECT_EQ(alanlar(usd, 0, {"DBirimFiyat", "DTutar", "DKdvTutar", "DTopTutar"}).toStdString(), "2.00 -4.00 -0.80 -4.80");
    EXPECT_EQ(alanlar(usd, 1, {"DBirimFiyat", "DTutar", "DKdvTutar", "DTopTutar"}).toStdString(), "2.00 20.00 4.00 24.00");
    EXPECT_THROW(liste("CHF"), Error) << "a currency outside the four never reaches the statement";
}

// The three documents cross two warehouses with two stores, so each limit removes a different one
// and the two together leave a single document.
TEST_F(OzelSatisTest, StoresAndWarehousesLimitTheRows)
{
    satir(false, 601, 1, 1, 0, 10, 0, 0, "TL", "W1", "S1");
    satir(false, 602, 1, 1, 0, 10, 0, 0, "TL", "W2", "S2");
    satir(true, 603, 1, 1, 0, 10, 0, 0, "TL", "W2", "S1");
    // Runs the query anew on each call, so it shows the limits in force at that moment.
    const auto belgeler = [this] {
        const auto p = liste();
        const MemTable& mt = *p;
        QStringList l;
        for (int r = 0; r < mt.rowCount(); ++r)
            l << mt.value(r, QStringLiteral("TabloAdi")).toString() + mt.value(r, QStringLiteral("HareketNo")).toString();
        return l.join(u' ');
    };
    // the warehouse root flag and no store rows: everything
    EXPECT_EQ(belgeler().toStdString(), "SI603 SV601 SV602");
    // The first store row of a user turns the store limit on: 602 drops out because it was sold in
    // S2, although nothing about the warehouses has changed.
    ekle("sss_pr_magazakritik", {{"kullaniciadi", "ayse"}, {"magazakod", "S1"}});
    EXPECT_EQ(belgeler().toStdString(), "SI603 SV601");

    // without the root flag only the granted warehouses; none granted: nothing
    dm.DepoRoot = 0;
    // The granted warehouses are kept in a list that has to be filled again, here after the flag
    // is cleared and below after the grant is added.
    dm.FillKartYetkiList(QStringLiteral("ayse"));
    EXPECT_EQ(belgeler().toStdString(), "");
    ekle("kartyetkileri", {{"tip", "DEPO"}, {"kartno", "W2"}, {"kullaniciadi", "ayse"}, {"yetki", 1}});
    dm.FillKartYetkiList(QStringLiteral("ayse"));
    // 602 lies in the granted warehouse W2 too but belongs to S2. A line has to pass both limits,
    // not one of them.
    EXPECT_EQ(belgeler().toStdString(), "SI603");
}

// Follows the same lines through two orders: the grid sorts by document and line, while the data
// set and the workbook stay in the query's order with the return first.
TEST_F(OzelSatisTest, TheGridTotalsPerCurrencyAndTheWorkbookKeepsTheQueryOrder)
{
    satisVeIade();
    auto f = ac();
    GridView* g = f->dbgTV;
    ASSERT_EQ(f->AnaSorgu.rowCount(), 2);
    // the grid by document and line: the despatch first
    EXPECT_EQ(g->displayedRows().size(), 2);
    // displayedRows gives row numbers of AnaSorgu in the order shown on the grid. The first one
    // shown is 501, though row 0 of the data set is return 900.
    EXPECT_EQ(f->AnaSorgu.value(g->displayedRows().first(), QStringLiteral("HareketNo")).toInt(), 501);
    const auto alt = [g](const char* s) { return g->footerText(g->columnByName(QLatin1String(s))); };
    EXPECT_EQ(alt("dbgTVMiktar"), QStringLiteral("8,00"));
    // Returns carry their minus sign into the sums: 800 - 160 = 640, VAT 160 - 32 = 128, total 960
    // - 192 = 768.
    EXPECT_EQ(alt("dbgTVTutar"), QStringLiteral("640,00 TL"));
    EXPECT_EQ(alt("dbgTVKdvTutar"), QStringLiteral("128,00 TL"));
    EXPECT_EQ(alt("dbgTVTopTutar"), QStringLiteral("768,00 TL"));
    // Sums the discount per unit of each line, 20 + 20. It is neither multiplied by the quantity
    // nor negated on the return.
    EXPECT_EQ(alt("dbgTVIskontoTutar"), QStringLiteral("40,00 TL"));
    // The output amounts are all in one currency, so this footer is a single sum without a
    // currency text.
    EXPECT_EQ(alt("dbgTVDTutar"), QStringLiteral("640,00"));

    f->BtnExcelClick();
    // Comparing the whole list also proves that the export opened exactly one file.
    ASSERT_EQ(acilan, QStringList{dm.VeriYolu + QStringLiteral("OzelSatisEkrani.xlsx")});
    auto s = SheetReader::open(acilan.first());
    // The title is in row 0, the headings in row 2 and the lines from row 3 on. The closing rows
    // follow the last line directly, so their position depends on the number of lines.
    EXPECT_EQ(s->cell(0, 3), QStringLiteral("OZEL SATIS EKRANI"));
    EXPECT_EQ(s->cell(2, 0), QStringLiteral("TabloAdı"));
    EXPECT_EQ(s->cell(2, 24), QStringLiteral("Aciklama"));
    EXPECT_EQ(s->cell(3, 0), QStringLiteral("SI"));
    EXPECT_DOUBLE_EQ(s->number(3, 5), -2);
    EXPECT_EQ(s->cell(4, 0), QStringLiteral("SV"));
    EXPECT_EQ(s->cell(4, 22), QStringLiteral("Temsilci"));
    EXPECT_EQ(s->cell(3, 22), QString()) << "an empty text is an empty cell";
    // Pairs of column and total for closing row 5: quantity, amount, VAT and total with VAT.
    const double kapanis[][2] = {{5, 8}, {8, 640}, {10, 128}, {11, 768}};
    for (const auto& [c, v] : kapanis)
        EXPECT_DOUBLE_EQ(s->number(5, int(c)), v) << c;
    EXPECT_EQ(s->cell(5, 6), QStringLiteral("TL"));
    EXPECT_EQ(s->kind(5, 7), SheetReader::Kind::Empty) << "the unit price has no total";
    EXPECT_EQ(s->rowCount(), 6);

    // a USD line: its own footer sum and its own closing row
    satir(false, 502, 1, 1, 0, 40, 0, 0, "USD");
    f->BtnGosterClick();
    EXPECT_EQ(alt("dbgTVTutar"), QStringLiteral("640,00 TL  40,00 USD"));
    // The quantity footer is not split by currency: 8 TL units and 1 USD unit make 9.
    EXPECT_EQ(alt("dbgTVMiktar"), QStringLiteral("9,00"));
    f->BtnExcelClick();
    s = SheetReader::open(acilan.last());
    // Three lines now fill rows 3 to 5, so the TL closing row moves to 6 and the USD one comes
    // below it.
    EXPECT_EQ(s->cell(6, 6), QStringLiteral("TL"));
    EXPECT_DOUBLE_EQ(s->number(6, 8), 640);
    EXPECT_EQ(s->cell(7, 6), QStringLiteral("USD"));
    EXPECT_DOUBLE_EQ(s->number(7, 8), 40);

    // an empty list: the headers and a closing row of zeros in row 4
    f->donem.EdtTarih1->setText(QStringLiteral("11.03.2026"));
    f->donem.EdtTarih2->setText(QStringLiteral("11.03.2026"));
    f->BtnGosterClick();
    f->BtnExcelClick();
    s = SheetReader::open(acilan.last());
    EXPECT_EQ(s->rowCount(), 4);
    EXPECT_DOUBLE_EQ(s->number(3, 5), 0);
    EXPECT_DOUBLE_EQ(s->number(3, 8), 0);

    // an incomplete date: a message, no rows
    f->donem.EdtTarih1->setText(QStringLiteral("10.03."));
    // Empties the record of messages first, so that lastShown() can only be the one this run
    // brings up.
    script.clearShown();
    f->BtnGosterClick();
    EXPECT_EQ(f->AnaSorgu.rowCount(), 0);
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Başlangıç tarihi"))) << script.lastShown().toStdString();
}

// The choice has to outlive the form: the first form is closed and destroyed in its own block
// before a second one is opened.
TEST_F(OzelSatisTest, TheOutputCurrencyRerunsTheListAndIsKeptForTheNextOpening)
{
    satisVeIade();
    {
        auto f = ac();
        EXPECT_EQ(f->cb_DokumPB->currentText(), QStringLiteral("TL"));
        f->cb_DokumPB->setCurrentText(QStringLiteral("USD"));
        // Called directly because the list is rerun by the closing of the drop-down, a step that
        // setting the text in code leaves out.
        f->cb_DokumPBPropertiesCloseUp();
        const int r = f->AnaSorgu.locate(QStringLiteral("TabloAdi"), QStringLiteral("SI"));
        // The return's 160 TL are stored as 4 USD and shown negated. A TL figure left over from
        // the first run would be -160.
        EXPECT_DOUBLE_EQ(f->AnaSorgu.value(r, QStringLiteral("DTutar")).toDouble(), -4);
        f->close();
    }
    auto f = ac();
    EXPECT_EQ(f->cb_DokumPB->currentText(), QStringLiteral("USD"));
}

// cxButton1 hides the column selected in cbGorunen, cxButton2 shows the one selected in
// cbGorunmeyen. Either choice is stored per form, column and user, and applied when the form opens
// again.
TEST_F(OzelSatisTest, TheChooserKeepsOneRowPerColumnAndUserAndRefusesAnEmptyList)
{
    {
        auto f = ac();
        EXPECT_EQ(f->cbGorunen->count(), 35) << "every column, none hidden yet";
        EXPECT_EQ(f->cbGorunmeyen->count(), 0);
        // "<<<" with nothing hidden: the failure text, nothing stored
        script.clearShown();
        f->cxButton2->click();
        EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\n"))) << script.lastShown().toStdString();
        EXPECT_EQ(satirlar("select count(*) from grid_visible"), QStringList{"0"});

        f->cbGorunen->setCurrentText(QStringLiteral("dbgTVStokUnvan"));
        f->cxButton1->click();
        EXPECT_FALSE(f->dbgTV->columnByName(QStringLiteral("dbgTVStokUnvan"))->isVisible());
        EXPECT_EQ(ogeler(f->cbGorunmeyen), QStringList{"dbgTVStokUnvan"});
        // After a column has moved over, the selection goes back to the first entry; the second
        // form below relies on a first entry being selected when it hides one without choosing.
        EXPECT_EQ(f->cbGorunen->currentIndex(), 0);
        f->close();
    }
    EXPECT_EQ(satirlar("select form_adi, sutun_adi, visible, kullanici from grid_visible"),
              QStringList{"FOzelSatisEkrani dbgTVStokUnvan 0 ayse"});
    {
        auto f = ac();
        EXPECT_FALSE(f->dbgTV->columnByName(QStringLiteral("dbgTVStokUnvan"))->isVisible());
        EXPECT_EQ(ogeler(f->cbGorunmeyen), QStringList{"dbgTVStokUnvan"});
        EXPECT_FALSE(ogeler(f->cbGorunen).contains(QStringLiteral("dbgTVStokUnvan")));
        // shown again: still one row, now visible
        f->cxButton2->click();
        EXPECT_TRUE(f->dbgTV->columnByName(QStringLiteral("dbgTVStokUnvan"))->isVisible());
        // A column shown again goes to the end of the list, not back to its old place, so the
        // first entry is still dbgTVHareketNo.
        EXPECT_EQ(ogeler(f->cbGorunen).last(), QStringLiteral("dbgTVStokUnvan"));
        f->cxButton1->click();   // the first entry now: dbgTVHareketNo
        f->close();
    }
    // Showing a column turns its row to visible = 1 and does not delete it, so the table keeps a
    // row for each column ever touched.
    EXPECT_EQ(satirlar("select sutun_adi, visible from grid_visible order by sutun_adi"),
              (QStringList{"dbgTVHareketNo 0", "dbgTVStokUnvan 1"}));
    // another user sees everything
    dm.glbKullaniciAdi = QStringLiteral("veli");
    auto f = ac();
    EXPECT_TRUE(f->dbgTV->columnByName(QStringLiteral("dbgTVHareketNo"))->isVisible());
    EXPECT_EQ(f->cbGorunmeyen->count(), 0);
}

// The right guards the amounts in four places: the grid, both chooser lists, the list's workbook
// and the draft. Quantities must remain in all of them.
TEST_F(OzelSatisTest, WithoutTheMoneyRightTheAmountsAreInNeitherGridListsNorWorkbooks)
{
    satisVeIade();
    // a stored choice on a money column cannot bring it into the lists
    ekle("grid_visible", {{"form_adi", "FOzelSatisEkrani"}, {"sutun_adi", "dbgTVTutar"}, {"visible", 0}, {"kullanici", "ayse"}});
    hakKaldir(240317);
    auto f = ac();
    for (const QString& c : kOzelSatisParaSutunlari) {
        EXPECT_FALSE(f->dbgTV->columnByName(c)->isVisible()) << c.toStdString();
        EXPECT_FALSE(ogeler(f->cbGorunen).contains(c)) << c.toStdString();
        EXPECT_FALSE(ogeler(f->cbGorunmeyen).contains(c)) << c.toStdString();
    }
    // Twelve fewer than the 35 entries a user with the right gets.
    EXPECT_EQ(f->cbGorunen->count(), 23);

    f->BtnExcelClick();
    auto s = SheetReader::open(acilan.last());
    EXPECT_DOUBLE_EQ(s->number(3, 5), -2);
    // The cells are left empty, not zero, and the columns keep their places: quantity is still
    // column 5 and its total 8 still stands in row 5.
    for (int c = 7; c <= 15; ++c)
        EXPECT_EQ(s->kind(3, c), SheetReader::Kind::Empty) << c;
    EXPECT_DOUBLE_EQ(s->number(5, 5), 8);
    for (int c : {8, 10, 11})
        EXPECT_EQ(s->kind(5, c), SheetReader::Kind::Empty) << c;

    f->FaturaTaslakTm1->trigger();
    s = SheetReader::open(acilan.last());
    EXPECT_EQ(s->cell(1, 7), QStringLiteral("M5-S"));
    EXPECT_EQ(s->cell(1, 8), QStringLiteral("600.01.001"));
    EXPECT_EQ(s->cell(1, 9), QStringLiteral("ALT5"));
    // Quantities -2 and 10 close to 8 in row 3, while columns 12 to 16, which hold the price,
    // amount, VAT rate, VAT and total, stay empty even in the totals row.
    EXPECT_DOUBLE_EQ(s->number(1, 11), -2);
    EXPECT_DOUBLE_EQ(s->number(2, 11), 10);
    for (int r : {1, 2, 3})
        for (int c = 12; c <= 16; ++c)
            EXPECT_EQ(s->kind(r, c), SheetReader::Kind::Empty) << r << ' ' << c;
    EXPECT_DOUBLE_EQ(s->number(3, 11), 8);
}

// Each line is chosen for one rule: 701 for rounding the price, 702 for the invoice link, 703 for
// rounding the VAT rate, 704 for the sign of a return and 705 for a second currency.
TEST_F(OzelSatisTest, TheDraftRoundsEachLineSkipsInvoicedOnesAndTotalsPerCurrency)
{
    satir(false, 701, 1, 1, 0, 10.125, 0, 18);
    satir(false, 702, 1, 5, 0, 10, 0, 18, "TL", "W1", "S1", 77);   // invoiced: skipped
    satir(false, 703, 1, 1, 0, 10, 0, 18.5);
    satir(true, 704, 1, 2, 0, 10, 0, 18);
    satir(false, 705, 1, 1, 0, 3, 0, 10, "USD");
    auto f = ac();
    f->FaturaTaslakTm1->trigger();
    ASSERT_EQ(acilan, QStringList{dm.VeriYolu + QStringLiteral("FaturaTaslak.xlsx")});
    auto s = SheetReader::open(acilan.last());
    EXPECT_EQ(s->cell(0, 0), QStringLiteral("Id"));
    EXPECT_EQ(s->cell(0, 16), QStringLiteral("Toplam"));
    // the query's order: the return first, then the despatches by number
    const struct {
        int satir;
        double id, miktar, m, n, o, p, q;
    } beklenen[] = {
        {1, 704, -2, 10, -20, 18, -3.6, -23.6},
        {2, 701, 1, 10.12, 10.12, 18, 1.82, 11.95},
        {3, 703, 1, 10, 10, 18, 1.85, 11.85},   // O half to even, P with 18,5
        {4, 705, 1, 3, 3, 10, 0.3, 3.3},
    };
    for (const auto& b : beklenen) {
        EXPECT_DOUBLE_EQ(s->number(b.satir, 0), b.id) << b.satir;
        const double d[] = {b.miktar, b.m, b.n, b.o, b.p, b.q};
        for (int c = 0; c < 6; ++c)
            EXPECT_NEAR(s->number(b.satir, 11 + c), d[c], 1e-9) << b.satir << ' ' << c;
    }
    EXPECT_EQ(s->cell(2, 3), QStringLiteral("10.03.2026"));
    // one totals row per currency right below
    EXPECT_EQ(s->cell(5, 10), QStringLiteral("TL"));
    EXPECT_NEAR(s->number(5, 11), 0, 1e-9);
    EXPECT_NEAR(s->number(5, 13), 0.12, 1e-9);
    EXPECT_NEAR(s->number(5, 15), 0.07, 1e-9);
    EXPECT_NEAR(s->number(5, 16), 0.2, 1e-9);
    EXPECT_EQ(s->cell(6, 10), QStringLiteral("USD"));
    EXPECT_NEAR(s->number(6, 16), 3.3, 1e-9);
    EXPECT_EQ(s->rowCount(), 7);

    // no ticked row: the header and a zero totals row; a ticked row: that line alone
    f->FaturaTaslak1->trigger();
    s = SheetReader::open(acilan.last());
    EXPECT_EQ(s->rowCount(), 2);
    EXPECT_DOUBLE_EQ(s->number(1, 11), 0);
    const int r = f->AnaSorgu.locate(QStringLiteral("HareketNo"), 703);
    f->AnaSorgu.setValue(r, QStringLiteral("Secili"), true);
    f->FaturaTaslak1->trigger();
    s = SheetReader::open(acilan.last());
    EXPECT_EQ(s->rowCount(), 3);
    EXPECT_DOUBLE_EQ(s->number(1, 0), 703);
}

// Source 0 takes the stock card's price whose number is the chosen list, source 1 the price list
// with that number, and source 2 gives no price. Whatever cannot be found comes back as 0, not as
// an error.
TEST_F(OzelSatisTest, TheDefaultPriceFollowsTheUsersSource)
{
    exec(QStringLiteral("update sss_kr_stokkart set satisfiyat2 = 22, satisfiyat3 = 33 where stokkod = 'M5-S'"));
    ekle("sss_pr_basfiyatliste", {{"listeno", 3}});
    ekle("sss_pr_detfiyatliste", {{"listeno", 3}, {"kod", "M5-S"}, {"tl1", 40}, {"tl2", 4}, {"usd", 1.5}});
    const struct {
        int kaynak;
        const char *liste, *listeUsd, *pb;
        double fiyat;
    } durumlar[] = {
        {0, "2", "", "TL", 22},  {0, "7", "", "TL", 0},   {0, "", "", "TL", 0},     {0, "x", "", "TL", 0},
        {0, "2", "3", "USD", 33}, {0, "2", "3", "GBP", 0}, {1, "3", "", "TL", 44},   {1, "3", "", "USD", 1.5},
        {1, "3", "", "GBP", 0},  {1, "9", "", "TL", 0},   {2, "3", "", "TL", 0},
    };
    for (const auto& d : durumlar) {
        FaturaTaslakService s(dm, {d.kaynak, QLatin1String(d.liste), QLatin1String(d.listeUsd), QString()});
        EXPECT_DOUBLE_EQ(s.StokKodFiyat(QStringLiteral("M5-S"), QLatin1String(d.pb)), d.fiyat)
            << d.kaynak << ' ' << d.liste << ' ' << d.pb;
    }

    // a line priced 0 takes it; a GBP one gets 0 throughout
    userPrefs().SatisFiyat = 0;
    userPrefs().SatisFiyatListe = QStringLiteral("2");
    satir(false, 801, 1, 2, 0, 0, 0, 10);
    satir(false, 802, 1, 1, 0, 0, 0, 10, "GBP");
    auto f = ac();
    f->FaturaTaslakTm1->trigger();
    auto s = SheetReader::open(acilan.last());
    EXPECT_DOUBLE_EQ(s->number(1, 12), 22);
    EXPECT_DOUBLE_EQ(s->number(1, 13), 44);
    for (int c : {12, 13, 15, 16})
        EXPECT_DOUBLE_EQ(s->number(2, c), 0) << c;

    // the line description: the card's alternative barcode, else a live invoice line's text
    FaturaTaslakService t(dm, {});
    ekle("om_hr_basfatura", {{"sistemno", 5}, {"silindi", 0}});
    ekle("om_hr_detfatura", {{"sistemno", 5}, {"stokkod", "YOK-1"}, {"aciklama", "fatura satırı"}});
    EXPECT_EQ(t.FaturaDetAciklama(QStringLiteral("M5-S")), QStringLiteral("ALT5"));
    EXPECT_EQ(t.FaturaDetAciklama(QStringLiteral("YOK-1")), QStringLiteral("fatura satırı"));
    // With neither a card nor an invoice line for the stock the description is empty.
    EXPECT_EQ(t.FaturaDetAciklama(QStringLiteral("YOK-2")), QString());
}

TEST_F(OzelSatisTest, AModelWithoutASalesAccountLeavesTheOldDraftAndOpensNothing)
{
    ekle("sss_kr_modelkart", {{"modelkod", "M6"}, {"unvan", "Model altı"}});
    // An account field that holds only blanks and the dots of its mask counts as no account.
    ekle("sss_kr_stokkart", {{"stokkod", "M6-S"}, {"modelkod", "M6"}, {"satishesapno", "   .  ."}});
    satir(false, 901, 1, 1, 0, 10, 0, 18);
    satir(false, 902, 1, 1, 0, 10, 0, 18, "TL", "W1", "S1", 0, "M6-S", "M6");
    const QString yol = dm.VeriYolu + QStringLiteral("FaturaTaslak.xlsx");
    {
        QFile eski(yol);
        ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
        eski.write("eski");
    }
    auto f = ac();
    script.clearShown();
    f->FaturaTaslakTm1->trigger();
    // Exactly one message for the whole draft, and no file is opened after it.
    EXPECT_EQ(script.shown(), QStringList{"HesapNo Olmayan Kalemler Var!"});
    EXPECT_TRUE(acilan.isEmpty());
    QFile eski(yol);
    ASSERT_TRUE(eski.open(QIODevice::ReadOnly));
    EXPECT_EQ(eski.readAll(), QByteArray("eski"));
}

} // namespace

namespace {

// Covers a row's two ways out, the double click to the document and the menu entry to the model
// analysis, without letting a real form open.
TEST_F(OzelSatisTest, ARowOpensItsDocumentOrModelOnlyWithTheRightAndNeverASecondForm)
{
    satisVeIade();
    auto f = ac();
    const int sv = f->AnaSorgu.locate(QStringLiteral("TabloAdi"), QStringLiteral("SV"));
    const int si = f->AnaSorgu.locate(QStringLiteral("TabloAdi"), QStringLiteral("SI"));
    // without the rights: the refusals
    script.clearShown();
    f->dbgTVCellDblClick(sv);
    f->dbgTVCellDblClick(si);
    // The base fixture grants this right, so it is taken away here; the two document rights are
    // missing from the start.
    hakKaldir(192000);
    f->dbgTV->setCurrentRow(sv);
    f->ModelAnalizEkran1->trigger();
    EXPECT_EQ(script.shown(), (QStringList{"Satış Ekranına Yetkiniz Bulunmamaktadır.",
                                           "Satış İadesi Ekranına Yetkiniz Bulunmamaktadır.", "Yetkiniz Yoktur!"}));
    // with them, while such a form is open: nothing
    hak(230100);
    hak(230500);
    dm.FillYetki();
    QWidget acik, acikIade;
    // Plain widgets stand in for open forms. The screen only has to find an instance registered
    // under the name to leave the double click without effect.
    Screens::setInstance(QStringLiteral("TFrmSatis"), &acik);
    Screens::setInstance(QStringLiteral("TFrmSatisIadesi"), &acikIade);
    script.clearShown();
    f->dbgTVCellDblClick(sv);
    f->dbgTVCellDblClick(si);
    // Both widgets live on this function's stack, so their addresses must leave the registry
    // before the function ends.
    Screens::setInstance(QStringLiteral("TFrmSatis"), nullptr);
    Screens::setInstance(QStringLiteral("TFrmSatisIadesi"), nullptr);
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(u'|').toStdString();
    // a row without a model: nothing, not even the refusal
    f->AnaSorgu.setValue(sv, QStringLiteral("ModelKod"), QString());
    f->ModelAnalizEkran1->trigger();
    EXPECT_TRUE(script.shown().isEmpty());
}

// Creates the form itself instead of using ac(), which would overwrite the very dates that are
// checked here.
TEST_F(OzelSatisTest, TheDateGroupOpensOnTodayAndTheDayCountMovesTheStart)
{
    auto f = std::make_unique<TFOzelSatisEkrani>();
    f->show();
    const QDate bugun = TDm::GetSqlDate();
    EXPECT_TRUE(f->donem.cb_tarih->isChecked());
    EXPECT_EQ(f->donem.EdtTarih1->text(), fmt::dateToStr(bugun));
    EXPECT_FALSE(f->donem.ed_gun->isEnabled());
    // The day count can be used only after this button is chosen. The start is then worked out, so
    // its field is locked: a count of 3 gives today minus 3 days, with the end left on today.
    f->donem.rb_gun->click();
    f->donem.ed_gun->setValue(3);
    EXPECT_EQ(f->donem.EdtTarih1->text(), fmt::dateToStr(bugun.addDays(-3)));
    EXPECT_EQ(f->donem.EdtTarih2->text(), fmt::dateToStr(bugun));
    EXPECT_FALSE(f->donem.EdtTarih1->isEnabled());
    f->donem.rb_ay->click();
    // The month button moves the start to the first day of the current month.
    EXPECT_EQ(f->donem.EdtTarih1->text(), fmt::dateToStr(QDate(bugun.year(), bugun.month(), 1)));
}

} // namespace
