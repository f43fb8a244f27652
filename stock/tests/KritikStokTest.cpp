// Critical stock: the levels saved cell by cell (other warehouses' and filtered-out cards'
// levels kept), the listing rules of the report as a table, the report's rows against the
// movements, and the warning's direct run.
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/report/Report.h"
#include "shell/Onizleme.h"
#include "stock/KritikStok.h"
#include "stock/KritikStokRaporlari.h"
#include "stock/KritikStokService.h"
#include "stock/tests/StockFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Fixture for the critical stock tests. Each test starts with two active warehouses, an inactive
// D3 and cards X, Y and Z of kind T. The tests then drive the entry form, the listing rule or the
// report, and check the result in the level table, the MemTable or the prepared preview. Levels
// and movements are written straight to the tables, so a test can set up states that the form
// itself does not offer, such as a level in D3.
class KritikStokTest : public StockTest {
protected:
    void SetUp() override
    {
        StockTest::SetUp();
        depo("D1");
        depo("D2");
        depo("D3", 0);
        cins("T", "Triko");
        cins("S", "Sweat");
        // Only Z carries special code 1 = B; X and Y carry A. The filtered load in the save test
        // depends on this split to show one card and hide two.
        for (const char* s : {"X", "Y", "Z"})
            exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, unvan, cinskod, ok1) values (:s, 'M', :u, 'T', :o)"),
                 {{QStringLiteral("s"), u8(s)}, {QStringLiteral("u"), u8(s) + QStringLiteral(" kart")},
                  {QStringLiteral("o"), QString::fromLatin1(s) == QLatin1String("Z") ? QStringLiteral("B") : QStringLiteral("A")}});
        // X: a level 4 in the inactive D3 and a level stored under kind S in D2
        duzey("T", "X", "D3", 4);
        duzey("S", "X", "D2", 7);
        for (const char* d : {"A", "B"})
            exec(QStringLiteral("insert into sss_pr_ozelkod (cinskod, okno, deger) values ('T', 1, :d)"), {{QStringLiteral("d"), u8(d)}});
        dm->FillStokKodList();
        dm->FillModelKodList();
    }
    // Always inserts a new row. To change a level that SetUp already stored, use an update, as the
    // report test does for X in D2.
    void duzey(const char* cins, const char* stok, const char* depo, double m)
    {
        exec(QStringLiteral("insert into sss_pr_kritik (cinskod, stokkod, depokod, miktar) values (:c, :s, :d, :m)"),
             {{QStringLiteral("c"), u8(cins)}, {QStringLiteral("s"), u8(stok)}, {QStringLiteral("d"), u8(depo)},
              {QStringLiteral("m"), m}});
    }
    // Returns the whole level table as one string, for example "S:X:D2:7 T:X:D3:4". Rows are
    // ordered by stock and warehouse, not by kind, and the cast drops decimals, so use whole
    // numbers in tests that compare it.
    QString duzeyler()
    {
        SqlQuery q = dm->DbBaglanti.query(
            QStringLiteral("select cinskod || ':' || stokkod || ':' || depokod || ':' || cast(miktar as integer) "
                           "from sss_pr_kritik order by stokkod, depokod"));
        q.exec();
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        return out.join(u' ');
    }
    // A movement of stock code `stok` into (positive) or out of (negative) `depo`.
    void hareket(const char* depo, const char* stok, double m)
    {
        // Static, so the number keeps rising across calls and tests and no two documents share
        // one. The first call uses 701.
        static int no = 700;
        ++no;
        // A quantity of 0 also goes in as a receipt.
        if (m >= 0) {
            exec(QStringLiteral("insert into sss_hr_basmalgiris (hareketno, depokod, tarih, silindi) values (:n, :d, current_date, 0)"),
                 {{QStringLiteral("n"), no}, {QStringLiteral("d"), u8(depo)}});
            exec(QStringLiteral("insert into sss_hr_detmalgiris (hareketno, sirano, modelkod, stokkod, miktar) values (:n, 1, 'M', :s, :q)"),
                 {{QStringLiteral("n"), no}, {QStringLiteral("s"), u8(stok)}, {QStringLiteral("q"), m}});
        } else {
            exec(QStringLiteral("insert into sss_hr_bassarf (hareketno, depokod, tarih, silindi) values (:n, :d, current_date, 0)"),
                 {{QStringLiteral("n"), no}, {QStringLiteral("d"), u8(depo)}});
            // The table gives the direction, so an issue is stored as a positive quantity:
            // hareket("D1", "X", -2) writes 2 here.
            exec(QStringLiteral("insert into sss_hr_detsarf (hareketno, sirano, modelkod, stokkod, miktar) values (:n, 1, 'M', :s, :q)"),
                 {{QStringLiteral("n"), no}, {QStringLiteral("s"), u8(stok)}, {QStringLiteral("q"), -m}});
        }
    }
};

TEST_F(KritikStokTest, SavingReplacesOnlyTheShownCells)
{
    TFKritikStok f;
    f.show();
    EXPECT_EQ(f.Depolar, (QStringList{"D1", "D2"})) << "one column per active warehouse";
    // The first three fields describe the card; the warehouse columns start after them.
    ASSERT_EQ(f.mt_Kritik.fieldNames().mid(3), (QStringList{"D1", "D2"}));
    DialogScript script;
    // saving before any load writes nothing
    f.BtnYazdir->click();
    EXPECT_EQ(script.lastShown(), u8("Kayıt Tamamlandı!"));
    EXPECT_EQ(duzeyler(), QStringLiteral("S:X:D2:7 T:X:D3:4"));

    // Setting the text in code opens no popup, so the close-up handler is called by hand before
    // loading.
    f.cb_Cins->setCurrentText(QStringLiteral("T"));
    f.cb_CinsPropertiesCloseUp();
    f.BtnYukle->click();
    ASSERT_EQ(f.mt_Kritik.rowCount(), 3);
    // Row 0 is X. Its level in D2 was stored under kind S, yet it appears when kind T is loaded,
    // so the lookup goes by stock and warehouse.
    EXPECT_DOUBLE_EQ(f.mt_Kritik.value(0, QStringLiteral("D2")).toDouble(), 7) << "stored under another kind";
    f.mt_Kritik.setValue(0, QStringLiteral("D1"), 5.0);
    f.mt_Kritik.setValue(0, QStringLiteral("D2"), 0.0);
    f.mt_Kritik.setValue(1, QStringLiteral("D2"), 3.0);
    f.BtnYazdir->click();
    // X in D2 was set to 0, so its old row under S is gone and no zero row takes its place. The
    // new levels are stored under the loaded kind T.
    EXPECT_EQ(duzeyler(), QStringLiteral("T:X:D1:5 T:X:D3:4 T:Y:D2:3")) << "inactive D3 kept, 0 removes";

    // a special-code load shows only its cards; the save keeps the hidden card's level
    f.chbOk[0]->click();
    // Only Z has this code, so after the next load row 0 is Z and no longer X.
    f.CbOk[0]->setChecked(QStringLiteral("B"), true);
    f.BtnYukle->click();
    ASSERT_EQ(f.mt_Kritik.rowCount(), 1);
    f.mt_Kritik.setValue(0, QStringLiteral("D1"), 2.0);
    f.BtnYazdir->click();
    EXPECT_EQ(duzeyler(), QStringLiteral("T:X:D1:5 T:X:D3:4 T:Y:D2:3 T:Z:D1:2"));
}

TEST_F(KritikStokTest, ListingRulesOfTheThresholdOptions)
{
    // a and b are the stock and level of the target, c and d those of the source, in the order
    // listelenir takes them. The first case has the same figures as X in the report test below.
    struct Durum {
        double a, b, c, d, kritik, uyari;
        QList<int> listelenen;
    };
    // The expected lists fit these rules: 0 lists everything, 1 a short target, 2 a short source,
    // 3 a negative total difference, 4 either one short, 5 a percentage between critical and
    // warning, 6 one below critical. In the second case (12 - 10) / 12 is 16.67%, between 10 and
    // 20, so 5 applies; the source has 2 against 5, so 2 and 4 apply; the total is 2 - 3 = -1, so
    // 3 applies.
    const QList<Durum> durumlar = {
        {4, 5, 10, 4, 10, 20, {0, 1, 4, 6}},   // P -25
        {12, 10, 2, 5, 10, 20, {0, 2, 3, 4, 5}}, // P 16.67
        {3, 10, 50, 20, 10, 20, {0, 1, 4, 6}},  // TFark 23
        {125, 100, 0, 0, 15, 30, {0, 5}},
        {110, 100, 0, 0, 15, 30, {0, 6}},
        {0, 5, 0, 0, 10, 20, {0, 1, 3, 4, 6}},  // an empty target is short and below every percentage
    };
    for (const Durum& d : durumlar) {
        QList<int> listelenen;
        for (int baraj = 0; baraj <= 6; ++baraj)
            if (KritikStokService::listelenir(baraj, d.a, d.b, d.c, d.d, d.kritik, d.uyari))
                listelenen << baraj;
        // Comparing the complete list also catches an option that lists a case it should leave
        // out.
        EXPECT_EQ(listelenen, d.listelenen) << d.a << " " << d.b << " " << d.c << " " << d.d;
    }
}

TEST_F(KritikStokTest, TheReportSetsStockAgainstLevelsAndTheWarningRunsIt)
{
    duzey("T", "X", "D1", 5);
    duzey("T", "Y", "D1", 2);
    duzey("T", "Z", "D1", 1);
    // SetUp stored X in D2 as 7 under kind S. Changing that row avoids a second level for the same
    // cell.
    exec(QStringLiteral("update sss_pr_kritik set cinskod = 'T', miktar = 4 where stokkod = 'X' and depokod = 'D2'"));
    hareket("D1", "X", 6);
    hareket("D1", "X", -2);   // target 4 against 5
    hareket("D2", "X", 10);   // source 10 against 4
    hareket("D1", "Y", 3);
    // The movements cancel out but still exist, which is what separates Y from Z.
    hareket("D1", "Y", -3);   // Y: 0 in D1, still listed as short
    hareket("D2", "Z", 9);    // Z never moved in D1: not listed

    KritikStokService s(*dm);
    MemTable mt;
    KritikStokService::RaporFiltre f;
    f.hedef = QStringLiteral("D1");
    f.kaynak = QStringLiteral("D2");
    s.rapor(f, mt);
    ASSERT_EQ(mt.rowCount(), 2);
    EXPECT_EQ(mt.value(0, QStringLiteral("StokKod")).toString(), QStringLiteral("X"));
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("Fark1_Stok")).toDouble(), -1);
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("Fark2_Stok")).toDouble(), 6);
    // The sum of both differences: (4 - 5) + (10 - 4) = 5.
    EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("TFark_Stok")).toDouble(), 5);
    // The percentage is taken on the stock and not on the level: (4 - 5) / 4 = -25%. Dividing by
    // the level would give -20%.
    EXPECT_EQ(mt.value(0, QStringLiteral("StokSeviyesi")).toString(), QStringLiteral("%-25,00"));
    // Y has 0 in D1, so there is nothing to divide by and the text stays empty.
    EXPECT_EQ(mt.value(1, QStringLiteral("StokSeviyesi")).toString(), QString()) << "no percentage of nothing";
    EXPECT_DOUBLE_EQ(mt.value(1, QStringLiteral("Mevcut2_Stok")).toDouble(), 0) << "no level of Y in the source";

    // the warning: target D1, no source, item 1, straight into the preview
    QString baslik;
    int satir = -1;
    // Stands in for showing the preview, which would otherwise wait for a user. The report is
    // prepared first so that its page text can be read. The lambda holds references to the locals
    // above.
    TFOnizleme::gosterici() = [&](TFOnizleme& o) {
        o.frxReport1.prepare();
        baslik = o.frxReport1.pageText(0);
        satir = o.frxReport1.dataset(QStringLiteral("dbds"))->rowCount();
    };
    {
        TFKritikStokRaporlari r;
        r.cb_HedefDepo->setText(QStringLiteral("D1"));
        // Item 1 keeps targets below their level: X with 4 against 5 and Y with 0 against 2, hence
        // two rows.
        r.cb_Baraj->setCurrentIndex(1);
        r.BtnYazdir->click();
    }
    // Puts the modal preview back. The handler is static, so the one above would outlive this test
    // and write to locals that no longer exist.
    TFOnizleme::gosterici() = [](TFOnizleme& o) { o.exec(); };
    EXPECT_EQ(satir, 2);
    EXPECT_TRUE(baslik.contains(QStringLiteral("D1"))) << baslik.toStdString();

    DialogScript script;
    TFKritikStokRaporlari bos;
    bos.BtnYazdir->click();
    EXPECT_EQ(script.lastShown(), u8("Hedef veya Kaynak Depo Girmek Zorunludur!"));
}

} // namespace
