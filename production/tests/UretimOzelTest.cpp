/*
 * Checks the list of open production quantities that UretimOzelService::yenile writes into a
 * MemTable, and the TFUretimOzel screen that shows, filters and exports it. The fixture's helpers
 * insert prices, station movements and movement lines as SQL rows tied to one order header. A test
 * seeds these first, then runs yenile or the form's refresh and reads the cells by field name. A
 * change made to the rows afterwards needs another refresh to appear. The screen tests also read
 * back the exported workbook and the filter object built from the controls.
 */
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/SheetReader.h"
#include "production/UretimOzel.h"
#include "production/UretimOzelService.h"
#include "production/tests/UretimTestOrtami.h"

using namespace talvo;
using talvo::uretimtest::UretimOrtami;

namespace {

class UretimOzelTest : public UretimOrtami {
protected:
    void SetUp() override
    {
        UretimOrtami::SetUp();
        // The column list comes from the service, and each column is typed QVariant so that a cell
        // can hold text, a number or a date.
        for (const QString& f : UretimOzelService::alanlar())
            mt.addField(f, QMetaType(QMetaType::QVariant));
        // This is the root order that satir names in kokueno. Its date differs from the movement
        // date in hareket, so a test can tell which of the two reached the list.
        exec("insert into tek_hr_basuretimemri (uretimemrino, tarih, silindi) values (5, '2026-02-03', 0)");
    }
    // Matching on stock and station makes a second call for the same pair change the price instead
    // of adding a row. The subquery takes the next sirano within the stock, starting at 1.
    void fiyat(const char* stok, const char* istasyon, double tutar)
    {
        exec("update or insert into sss_kr_stokistasyon (stokkod, istasyonkod, sirano, tutar, pb) values (:s, :i, "
             "(select coalesce(max(sirano), 0) + 1 from sss_kr_stokistasyon where stokkod=:s2), :t, 'TL') matching "
             "(stokkod, istasyonkod)",
             {{"s", stok}, {"i", istasyon}, {"s2", stok}, {"t", tutar}});
    }
    void hareket(int no, const char* istasyon, const char* fasoncu)
    {
        exec("insert into tek_hr_basistasyonhareket (hareketno, tarih, istasyonno, fasoncukod, silindi) values (:n, "
             "'2026-02-10', :i, :f, 0)",
             {{"n", no}, {"i", istasyon}, {"f", fasoncu}});
    }
    // The open quantity is m - b - f, so 30, 20 and 8 leave 2. The line joins the header that
    // hareket inserted under the same number.
    void satir(int no, int sira, const char* stok, double m, double b, double f)
    {
        exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, modelkod, miktar, bmiktar, firemiktar, "
             "kokueno) values (:n, :s, :k, 'M', :m, :b, :f, 5)",
             {{"n", no}, {"s", sira}, {"k", stok}, {"m", m}, {"b", b}, {"f", f}});
    }
    QVariant v(int row, const char* f) { return mt.value(row, QLatin1String(f)); }
    MemTable mt;
};

TEST_F(UretimOzelTest, AcikMiktarTutarVeEmirSatirlari)
{
    fiyat("M-KIR-S", "DIKIM", 2.5);
    fiyat("M-KIR-M", "DIKIM", 2.5);
    fiyat("M-LAC-S", "DIKIM", 2.5);
    hareket(70, "DIKIM", "F01");
    satir(70, 1, "M-KIR-S", 30, 20, 8);     // 2 open, amount (30-20) x 2,50
    satir(70, 2, "M-KIR-M", 30, 20, 9.5);   // 0,5 open: not listed
    satir(70, 3, "M-LAC-S", 30, 33, 0);     // -3
    satir(70, 4, "M-EKR-S", 30, 0, 0);      // no price at DIKIM: not listed
    // Order lines need no price to be listed: 50 - 45 leaves 5 open.
    exec("insert into tek_hr_deturetimemri (uretimemrino, sirano, stokkod, modelkod, miktar, bmiktar) values "
         "(5, 1, 'M-EKR-M', 'M', 50, 45)");
    // Nothing is open here (50 - 50), so this line stays out of the list.
    exec("insert into tek_hr_deturetimemri (uretimemrino, sirano, stokkod, modelkod, miktar, bmiktar) values "
         "(5, 2, 'M-SYH-S', 'M', 50, 50)");
    UretimOzelService sv(*dm);
    sv.yenile({}, mt);
    // Six lines went in. The one with 0.5 open, the one without a price and the finished order
    // line drop out.
    ASSERT_EQ(mt.rowCount(), 3);
    // ordered by station: DIKIM before "Uretim Emri"
    EXPECT_DOUBLE_EQ(v(0, "Miktar").toDouble(), 2);
    // Waste lowers the open quantity but not the amount: 10 x 2.5 is 25, while the 2 open pieces
    // would give 5.
    EXPECT_DOUBLE_EQ(v(0, "Tutar").toDouble(), 25);
    // More finished than ordered gives a negative quantity, and such a row is still listed.
    EXPECT_DOUBLE_EQ(v(1, "Miktar").toDouble(), -3);
    // An order line has no station movement behind it, so the service fills in a fixed
    // subcontractor and station name, price 0 and TL.
    EXPECT_EQ(v(2, "FasoncuKod").toString(), QStringLiteral("YONETIM"));
    EXPECT_EQ(v(2, "IstasyonNo").toString(), QStringLiteral("Uretim Emri"));
    EXPECT_DOUBLE_EQ(v(2, "Miktar").toDouble(), 5);
    EXPECT_DOUBLE_EQ(v(2, "Bf").toDouble(), 0);
    EXPECT_EQ(v(2, "Pb").toString(), QStringLiteral("TL"));
    EXPECT_DOUBLE_EQ(v(2, "Tutar").toDouble(), 0);
    // The date is that of order 5, not the 2026-02-10 of the movement.
    EXPECT_EQ(v(0, "UETarih").toDate(), QDate(2026, 2, 3));
}

TEST_F(UretimOzelTest, IstasyonVeFasoncuFiltreleriEmirleriBelirler)
{
    fiyat("M-KIR-S", "DIKIM", 1);
    hareket(70, "DIKIM", "F01");
    satir(70, 1, "M-KIR-S", 10, 0, 0);
    exec("insert into tek_hr_deturetimemri (uretimemrino, sirano, stokkod, modelkod, miktar, bmiktar) values "
         "(5, 1, 'M-KIR-M', 'M', 10, 0)");
    // An unset optional means that the filter is off. A set but empty station list means that it
    // is on with nothing chosen.
    struct Durum {
        std::optional<QStringList> istasyonlar;
        std::optional<QString> fasoncu;
        int satir;
    };
    // The data holds one station row (DIKIM, F01) and one order row, which answers to "Uretim
    // Emri" and YONETIM. Naming just the station or just F01 therefore loses the order row.
    const QList<Durum> durumlar{
        {std::nullopt, std::nullopt, 2},
        {QStringList{QStringLiteral("DIKIM")}, std::nullopt, 1},
        {QStringList{QStringLiteral("DIKIM"), QStringLiteral("Uretim Emri")}, std::nullopt, 2},
        {std::nullopt, QStringLiteral("F01,YONETIM"), 2},
        {std::nullopt, QStringLiteral("F01"), 1},
        {QStringList{}, std::nullopt, 0},   // a ticked list with nothing ticked matches no station
    };
    UretimOzelService sv(*dm);
    // The same table is refilled for each case without being cleared here, so the counts hold only
    // if yenile replaces the old rows.
    for (const Durum& c : durumlar) {
        UretimOzelFiltresi f;
        f.istasyonlar = c.istasyonlar;
        f.fasoncu = c.fasoncu;
        sv.yenile(f, mt);
        EXPECT_EQ(mt.rowCount(), c.satir) << (c.fasoncu ? c.fasoncu->toStdString() : std::string("-"));
    }
    // a quote is plain text
    UretimOzelFiltresi f;
    // Pasted into the SQL text, this would close the literal and match every row. Compared as a
    // value, it matches no model.
    f.model = QStringLiteral("M' or '1'='1");
    sv.yenile(f, mt);
    EXPECT_EQ(mt.rowCount(), 0);
}

TEST_F(UretimOzelTest, IstasyonEtiketiVeModelBazli)
{
    exec("insert into sss_kr_cins (cinskod, unvan) values ('ORME', 'Örme')");
    // B-1 shares model M with the other cards but has another cinskod, while the station number
    // below is defined for TRIKO alone.
    exec("insert into sss_kr_stokkart (stokkod, modelkod, unvan, cinskod) values ('B-1', 'M', 'B kart', 'ORME')");
    exec("insert into tek_pr_istasyon (cinskod, istasyon, istasyonno) values ('TRIKO', 'PAKET', 4)");
    // One price for the four codes lets them fall into a single group later on.
    for (const char* s : {"M-KIR-S", "M-KIR-M", "M-LAC-S", "B-1"})
        fiyat(s, "PAKET", 2);
    hareket(80, "PAKET", "F02");
    satir(80, 1, "M-KIR-S", 5, 0, 0);
    satir(80, 2, "M-KIR-M", 6, 0, 0);
    satir(80, 3, "M-LAC-S", 7, 0, 0);
    satir(80, 4, "B-1", 3, 0, 0);
    UretimOzelService sv(*dm);
    UretimOzelFiltresi f;
    f.fasoncu = QStringLiteral("F02");
    sv.yenile(f, mt);
    ASSERT_EQ(mt.rowCount(), 4);
    // The two-digit number is put before the station name just for rows whose cinskod has the
    // station in tek_pr_istasyon.
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(v(r, "Istasyon2").toString(), v(r, "CinsKod").toString() == QLatin1String("TRIKO")
                                                     ? QStringLiteral("04-PAKET")
                                                     : QStringLiteral("PAKET"));
    // by model: one row per model, document and price
    f.modelBazli = true;
    sv.yenile(f, mt);
    ASSERT_EQ(mt.rowCount(), 1);
    // 5 + 6 + 7 + 3 = 21. The row stands for four stock codes, so StokKod is left empty.
    EXPECT_DOUBLE_EQ(v(0, "Miktar").toDouble(), 21);
    EXPECT_EQ(v(0, "StokKod").toString(), QString());
    // Price is part of the group key: the 7 pieces of M-LAC-S split off at 3, and the other 14
    // stay at 2.
    exec("update sss_kr_stokistasyon set tutar=3 where stokkod='M-LAC-S'");
    sv.yenile(f, mt);
    EXPECT_EQ(mt.rowCount(), 2);
}

} // namespace


#include <QCheckBox>
#include <QLineEdit>

namespace {

TEST_F(UretimOzelTest, EkranYenilerVeCalismaKitabiYazar)
{
    fiyat("M-KIR-S", "DIKIM", 2.5);
    fiyat("M-KIR-M", "DIKIM", 2.5);
    hareket(70, "DIKIM", "F01");
    satir(70, 1, "M-KIR-S", 30, 20, 8);
    satir(70, 2, "M-KIR-M", 10, 0, 0);
    exec("insert into tek_hr_deturetimemri (uretimemrino, sirano, stokkod, modelkod, miktar, bmiktar) values "
         "(5, 1, 'M-EKR-M', 'M', 50, 45)");
    dm->VeriYolu = company.folder() + QLatin1Char('/');
    // Takes the form's messages, so that the test can read the last one instead of waiting at a
    // dialog.
    DialogScript d;
    TFUretimOzel f;
    f.show();
    // before a refresh the export says so
    EXPECT_TRUE(f.btn1Click().isEmpty());
    EXPECT_EQ(d.lastShown(), QStringLiteral("Önce Yenile ile listeyi alınız."));
    // an invalid date: a message and an empty grid
    f.chtarih->setChecked(true);
    f.DTarih1->setText(QStringLiteral("31.02.2026"));
    f.Dtarih2->setText(QStringLiteral("01.03.2026"));
    f.BtnYenileClick();
    EXPECT_EQ(f.mt->rowCount(), 0);
    f.chtarih->setChecked(false);
    // With the date box unticked the invalid text no longer counts, and the two station lines and
    // the order line come back.
    f.BtnYenileClick();
    ASSERT_EQ(f.mt->rowCount(), 3);
    const QString dosya = f.btn1Click();
    EXPECT_TRUE(dosya.endsWith(QStringLiteral("UretimOzel.xlsx")));
    auto s = SheetReader::open(dosya);
    // Cells are counted from 0: the title is in row 0, the headings in row 2, the data starts at
    // row 3 and the totals follow the last data row, here row 6.
    EXPECT_EQ(s->cell(0, 3), QStringLiteral("URETIM OZEL"));
    EXPECT_EQ(s->cell(2, 0), QStringLiteral("TARIH"));
    EXPECT_EQ(s->cell(2, 15), QStringLiteral("AÇIKLAMA"));
    // query order: station, subcontractor, model, stock code
    EXPECT_EQ(s->cell(3, 6), QStringLiteral("M-KIR-M"));
    EXPECT_EQ(s->cell(4, 8), QStringLiteral("2"));
    EXPECT_EQ(s->cell(4, 14), QStringLiteral("25"));
    EXPECT_EQ(s->cell(6, 8), QStringLiteral("17"));   // 2 + 10 + 5
    EXPECT_EQ(s->cell(6, 14), QStringLiteral("50"));  // 25 + 25 + 0
    // a result in TL and USD writes one Tutar total per currency
    exec("update sss_kr_stokistasyon set pb='USD' where stokkod='M-KIR-M'");
    f.BtnYenileClick();
    s = SheetReader::open(f.btn1Click());
    // M-KIR-S (25) and the order line (0) stay in TL, while M-KIR-M moves its 25 to a second total
    // row. In these rows column 15 holds the currency, not the description.
    EXPECT_EQ(s->cell(6, 14), QStringLiteral("25"));
    EXPECT_EQ(s->cell(6, 15), QStringLiteral("TL"));
    EXPECT_EQ(s->cell(7, 14), QStringLiteral("25"));
    EXPECT_EQ(s->cell(7, 15), QStringLiteral("USD"));
    EXPECT_EQ(f.dbgTW->footerText(f.dbgTW->columnByField(QStringLiteral("Tutar"))), QStringLiteral("25,00 TL  25,00 USD"));
}

TEST_F(UretimOzelTest, EkranFiltreleriKutusuIsaretliOlanlari)
{
    DialogScript d;
    TFUretimOzel f;
    f.show();
    // the planned dates sit under the date row and follow their own box
    EXPECT_FALSE(f.EdtPlan1->isEnabled());
    f.chbPlanTarih->setChecked(true);
    EXPECT_TRUE(f.EdtPlan1->isEnabled());
    // The movement dates keep to their own box, which is still unticked.
    EXPECT_FALSE(f.DTarih1->isEnabled());
    f.EdtPlan1->setText(QStringLiteral("01.02.2026"));
    f.EdtPlan2->setText(QStringLiteral("28.02.2026"));
    f.EdtFasoncu->setText(QStringLiteral("F01"));   // not ticked: no filter
    f.ChModelKod->setChecked(true);
    // The blanks around the code are trimmed before it becomes a filter.
    f.EdtModelKod->setText(QStringLiteral(" M "));
    f.chbModelBazli->setChecked(true);
    // filtre returns an empty optional when a ticked date can't be read, so the result is tested
    // before it is used.
    std::optional<UretimOzelFiltresi> k = f.filtre();
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->planlanan);
    EXPECT_EQ(k->planlanan->first, QDate(2026, 2, 1));
    EXPECT_EQ(k->planlanan->second, QDate(2026, 2, 28));
    EXPECT_FALSE(k->tarih);
    EXPECT_FALSE(k->fasoncu);
    EXPECT_EQ(k->model, QStringLiteral("M"));
    EXPECT_TRUE(k->modelBazli);
    // a planned date that is no date: its message and no filter at all
    f.EdtPlan2->setText(QStringLiteral("30.02.2026"));
    EXPECT_FALSE(f.filtre());
    EXPECT_TRUE(d.lastShown().contains(QStringLiteral("30.02.2026"))) << d.lastShown().toStdString();
}

} // namespace
