// Pricing a sales return: the price list with the account's cascaded rates and the TL VAT
// rule, currencies without list prices, the bulk price entry per model, earlier prices, and
// the invoice and waybill buttons.
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "products/NitelikOrtak.h"
#include "products/TFG.h"
#include "sales/tests/SatisIadesiOrtami.h"
#include "shell/BaseForm.h"
#include "shell/MenuService.h"
#include "shell/Screens.h"

#include <QScopeGuard>

using namespace talvo;
using talvo::satistest::SatisIadesiTest;

namespace {

class SatisIadesiFiyatTest : public SatisIadesiTest {
protected:
    void SetUp() override
    {
        // The base has to run first, because the next lines already use the data module and the
        // connection.
        SatisIadesiTest::SetUp();
        dm->DefaultKdvOran = 20;
        // The character at index 1 of the code becomes the last digit of the barcode, so the two
        // cards get different ones.
        for (const char* k : {"S3", "S4"})
            exec("insert into sss_kr_stokkart (stokkod, modelkod, unvan, barkod, aktif) values (:k, 'KZK', :k, :b, 1)",
                 {{"k", k}, {"b", QStringLiteral("869000000009") + QLatin1Char(k[1])}});
        exec("insert into sss_pr_basfiyatliste (listeno) values (5)");
    }
    // In TL the list price is tl1 + tl2, where tl1 is the part to be invoiced; usd and eur hold
    // one price each. A stock code without such a row is simply not in the list.
    void listeSatiri(const char* stok, double tl1, double tl2, double usd = 0, double eur = 0)
    {
        exec("insert into sss_pr_detfiyatliste (listeno, kod, stokkod, tl1, tl2, usd, eur) values (5, :k, :k, :t1, "
             ":t2, :u, :e)",
             {{"k", stok}, {"t1", tl1}, {"t2", tl2}, {"u", usd}, {"e", eur}});
    }
    // Sets the four discount rates of the account. Its card is keyed 0007, while the documents
    // refer to it as M0007.
    void cariOranlari(double a, double b, double c, double d)
    {
        exec("update om_kr_mskart set iskontooran=:a, iskontooran2=:b, iskontooran3=:c, iskontooran4=:d where "
             "kartno='0007'",
             {{"a", a}, {"b", b}, {"c", c}, {"d", d}});
    }
    // Lines by stock code with their quantity, net price 33 and VAT 8 (to see what changes).
    void satirlar(const QStringList& stoklar, double miktar)
    {
        for (const QString& s : stoklar) {
            // Uses the current row while its stock code is still empty, as in a fresh return, and
            // adds a row otherwise, so no blank line is left in the grid.
            int row = form->dbgTVSatis->currentRow();
            if (row < 0 || !deger(row, "StokKod").toString().isEmpty())
                row = form->dbgTVSatis->insertRow();
            yaz(row, "ModelKod", QStringLiteral("KZK"));
            // AutoEdit is on while the product fields are filled and off again before price and
            // quantity. No amount is written here: the form works out Tutar itself, 33 x 2 = 66.
            form->AutoEdit = true;
            yaz(row, "StokKod", s);
            yaz(row, "Unvan", s);
            yaz(row, "KdvOran", 8.0);
            form->AutoEdit = false;
            yaz(row, "BCode", 33.0);
            yaz(row, "Miktar", miktar);
            ASSERT_TRUE(form->dbgTVSatis->postRow());
        }
    }
};

} // namespace

TEST_F(SatisIadesiFiyatTest, APriceListRunCascadesTheAccountsRatesAndStopsAtAnInvoicedPartAboveTheNet)
{
    cariOranlari(20, 10, 0, 0);
    listeSatiri("S1", 75, 0);
    listeSatiri("S2", 45, 25);
    listeSatiri("S3", 40, 10);
    listeSatiri("S4", 30, 0);
    yeni("TL");
    satirlar({"S1", "S2", "S3", "S4"}, 2);

    // "ÇIKIŞ" of the picker changes nothing
    form->BtnFiyatListesiClick();
    // The account's rates reach the picker before a list is chosen, so they are recorded even when
    // the user leaves it.
    EXPECT_EQ(form->gosterilenOranlar, (QList<double>{20, 10, 0, 0}));
    EXPECT_DOUBLE_EQ(deger(0, "BCode").toDouble(), 33);

    form->listeNo = 5;
    DialogScript ds;
    form->BtnFiyatListesiClick();
    EXPECT_EQ(ds.shown(), QStringList{QStringLiteral("Yapılan İskonto Fatura BirimFiyatından Fazla Devam Edilemez!")});
    // The rates cascade: 75 x 0.8 x 0.9 = 54, a discount of 28 %, not 30. S2 has list price 45 +
    // 25 = 70 and net 50.4, but VAT falls on the invoiced 45 alone: 2 x 45 x 20 % = 18. S1 has no
    // second part, so its whole net is invoiced. S3 nets 50 x 0.72 = 36, below its invoiced 40,
    // which stops the run with the line at zero; S4 is never reached.
    struct {
        double liste, bcode, iskTutar, iskonto, birim, kdvOran, tutar, kdv, top;
    } const beklenen[] = {
        {75, 54, 21, 28, 54, 20, 108, 21.6, 129.6},
        {70, 50.4, 19.6, 28, 45, 20, 100.8, 18, 118.8},
        {0, 0, 0, 0, 0, 20, 0, 0, 0},
        {33, 33, 0, 0, 0, 8, 66, 0, 66},   // after the stop: as it was
    };
    for (int r = 0; r < 4; ++r) {
        const auto& b = beklenen[r];
        EXPECT_NEAR(deger(r, "ListeFiyat").toDouble(), b.liste, 1e-9) << r;
        EXPECT_NEAR(deger(r, "BCode").toDouble(), b.bcode, 1e-9) << r;
        EXPECT_NEAR(deger(r, "IskTutar").toDouble(), b.iskTutar, 1e-9) << r;
        EXPECT_NEAR(deger(r, "Iskonto").toDouble(), b.iskonto, 1e-9) << r;
        EXPECT_NEAR(deger(r, "BirimFiyat").toDouble(), b.birim, 1e-9) << r;
        EXPECT_DOUBLE_EQ(deger(r, "KdvOran").toDouble(), b.kdvOran) << r;
        EXPECT_DOUBLE_EQ(deger(r, "Tutar").toDouble(), b.tutar) << r;
        EXPECT_DOUBLE_EQ(deger(r, "KdvTutar").toDouble(), b.kdv) << r;
        EXPECT_DOUBLE_EQ(deger(r, "TopTutar").toDouble(), b.top) << r;
    }
    // The run was broken off at the third line, and its working flags must be down all the same,
    // as after a complete run.
    EXPECT_FALSE(form->TamKdv);
    EXPECT_FALSE(form->AutoEdit);
    EXPECT_FALSE(form->KayitTayim);
}

TEST_F(SatisIadesiFiyatTest, ForeignCurrenciesTakeNoVatAndGbpHasNoListPrices)
{
    cariOranlari(10, 0, 0, 0);
    listeSatiri("S1", 100, 0, 12.5, 11);
    form->listeNo = 5;
    yeni("USD");
    satirlar({"S1", "S2"}, 2);
    form->BtnFiyatListesiClick();
    // The USD column is used, not the 100 TL. One rate of 10 % gives 12.5 x 0.9 = 11.25, and 2 x
    // 11.25 = 22.5; with no invoiced part and no VAT, amount and total are equal.
    EXPECT_DOUBLE_EQ(deger(0, "ListeFiyat").toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(deger(0, "BCode").toDouble(), 11.25);
    EXPECT_DOUBLE_EQ(deger(0, "BirimFiyat").toDouble(), 0);
    EXPECT_DOUBLE_EQ(deger(0, "KdvTutar").toDouble(), 0);
    EXPECT_DOUBLE_EQ(deger(0, "Tutar").toDouble(), 22.5);
    EXPECT_DOUBLE_EQ(deger(0, "TopTutar").toDouble(), 22.5);
    // not in the list: nothing priced, no message
    for (const char* f : {"ListeFiyat", "BCode", "Iskonto", "IskTutar", "Tutar", "TopTutar"})
        EXPECT_DOUBLE_EQ(deger(1, f).toDouble(), 0) << f;
    // Leaves the unsaved USD return before the next one is started.
    form->BtnVazgecClick();

    yeni("GBP");
    satirlar({"S1"}, 2);
    // The USD run filled this list. Once it is emptied, finding it empty later proves that the
    // picker was not opened for GBP.
    form->gosterilenOranlar.clear();
    DialogScript ds;
    form->BtnFiyatListesiClick();
    EXPECT_TRUE(ds.lastShown().contains(QStringLiteral("GBP"))) << ds.shown().join(u'|').toStdString();
    EXPECT_TRUE(form->gosterilenOranlar.isEmpty());
    EXPECT_DOUBLE_EQ(deger(0, "BCode").toDouble(), 33);
    EXPECT_DOUBLE_EQ(deger(0, "Tutar").toDouble(), 66);
}

TEST_F(SatisIadesiFiyatTest, TheBulkPriceEntryHasOneRowPerModelAndWritesBackThroughTheReturn)
{
    exec("insert into sss_kr_stokkart (stokkod, modelkod, unvan, barkod, aktif) values ('B1', 'B', 'B 1', '1', 1)");
    exec("insert into sss_kr_stokkart (stokkod, modelkod, unvan, barkod, aktif) values ('C1', 'C', 'C 1', '2', 1)");
    yeni("TL");
    // Model B occurs twice, with C between, and its two lines differ in list and net price, so
    // grouping, the choice of price and the return to line order can be told apart.
    const struct {
        const char *model, *stok;
        double miktar, liste, bf;
    } girdi[] = {{"B", "B1", 1, 20, 16}, {"C", "C1", 2, 9, 9}, {"B", "B1", 4, 18, 15}};
    for (const auto& g : girdi) {
        int row = form->dbgTVSatis->currentRow();
        if (row < 0 || !deger(row, "StokKod").toString().isEmpty())
            row = form->dbgTVSatis->insertRow();
        form->AutoEdit = true;
        yaz(row, "ModelKod", QLatin1String(g.model));
        yaz(row, "StokKod", QLatin1String(g.stok));
        yaz(row, "Miktar", g.miktar);
        yaz(row, "ListeFiyat", g.liste);
        form->AutoEdit = false;
        yaz(row, "BCode", g.bf);
        ASSERT_TRUE(form->dbgTVSatis->postRow());
    }
    QStringList satirlar;
    const auto eski = nitelik::modalGoster;
    // The hook is global and the lambda below refers to local variables, so it must not outlive
    // this test.
    const auto geri = qScopeGuard([&] { nitelik::modalGoster = eski; });
    nitelik::modalGoster = [&](QDialog* d) {
        auto* tfg = qobject_cast<TFTFG*>(d);
        // Any other dialog is closed unanswered, and the list of rows then stays empty.
        if (!tfg)
            return 0;
        for (int r = 0; r < tfg->mt->rowCount(); ++r)
            satirlar << QStringLiteral("%1 %2 %3 %4")
                            .arg(tfg->mt->value(r, QStringLiteral("ModelKod")).toString())
                            .arg(tfg->mt->value(r, QStringLiteral("Miktar")).toDouble())
                            .arg(tfg->mt->value(r, QStringLiteral("ListeFiyat")).toDouble())
                            .arg(tfg->mt->value(r, QStringLiteral("BCode")).toDouble());
        tfg->mt->setValue(tfg->mt->locate(QStringLiteral("ModelKod"), QStringLiteral("B")), QStringLiteral("BCode"), 15.0);
        // The new price is handed back by this click; the hook returns 0 in either case, so the
        // form does not depend on the dialog's result.
        tfg->BtnOkClick();
        return 0;
    };
    form->BtnTFGClick();
    // Quantities are added, 1 + 4 = 5, while the prices come from the first B line, 20 and 16, not
    // from the later 18 and 15.
    EXPECT_EQ(satirlar, (QStringList{"B 5 20 16", "C 2 9 9"}));
    // back in line order, both B lines at 15 against the list price 20
    EXPECT_EQ(deger(1, "ModelKod").toString(), QStringLiteral("C"));
    for (int r : {0, 2}) {
        EXPECT_DOUBLE_EQ(deger(r, "BCode").toDouble(), 15) << r;
        EXPECT_DOUBLE_EQ(deger(r, "ListeFiyat").toDouble(), 20) << r;
        // 20 - 15 = 5, which is 25 % of 20. The second B line had list price 18 and takes over the
        // 20 of its model.
        EXPECT_NEAR(deger(r, "IskTutar").toDouble(), 5, 1e-9) << r;
        EXPECT_NEAR(deger(r, "Iskonto").toDouble(), 25, 1e-9) << r;
    }
    EXPECT_DOUBLE_EQ(deger(1, "BCode").toDouble(), 9);
}

TEST_F(SatisIadesiFiyatTest, EarlierPricesOfferTheLatestTenOldestFirst)
{
    // Twelve sales on consecutive days, from 30 to 19 days ago, priced 10 to 21, so that both date
    // and price identify a sale.
    for (int i = 0; i < 12; ++i) {
        exec("insert into sss_hr_bassevk (hareketno, carino, parabirimi, tarih, silindi) values (:h, 'M0007', 'TL', "
             ":t, 0)",
             {{"h", 100 + i}, {"t", TDm::GetSqlDate().addDays(i - 30)}});
        exec("insert into sss_hr_detsevk (hareketno, sirano, stokkod, miktar, birimfiyat, bcode) values (:h, 1, 'S1', 1, "
             ":b, 5)",
             {{"h", 100 + i}, {"b", 10.0 + i}});
    }
    yeni("TL");
    satirlar({"S1"}, 2);
    // The index counts from 0 in the offered list. The two oldest sales are dropped, so entry 8 is
    // the sale with i = 10.
    form->eskiSecim = 8;   // BirimFiyat 20, BCODE 5
    form->EskiFiyatlar1Click();
    ASSERT_EQ(form->gosterilenFiyatlar.size(), 10);
    EXPECT_EQ(form->gosterilenFiyatlar.first().tarih, TDm::GetSqlDate().addDays(-28));
    EXPECT_EQ(form->gosterilenFiyatlar.last().tarih, TDm::GetSqlDate().addDays(-19));
    // The net price is the sum of both stored parts, 20 + 5, and the amount follows with quantity
    // 2.
    EXPECT_DOUBLE_EQ(deger(0, "BCode").toDouble(), 25);
    EXPECT_DOUBLE_EQ(deger(0, "Tutar").toDouble(), 50);
}

namespace {

// An invoice screen standing in for the real one: records what it was opened with and may
// do what the user does there.
class FaturaYerine : public QDialog {
public:
    FaturaYerine(QString sinif, std::function<void()> kaydet) : m_sinif(std::move(sinif)), m_kaydet(std::move(kaydet)) {}
    // Notes the screen's tag, the movement type and the properties that were set, then runs the
    // action while the screen still counts as open. It returns Rejected, so whatever the form
    // reads again afterwards does not depend on acceptance.
    int exec() override
    {
        QStringList ayarlar;
        for (const char* k : {"Fatura_Tip", "Tip", "TipHesapNo", "DefaultCariNo", "DefaultSistemNo", "oc", "irs"})
            if (property(k).isValid())
                ayarlar << QStringLiteral("%1=%2").arg(QLatin1String(k), property(k).toString());
        // The last three values go into one call, so a percent sign in the title cannot be
        // mistaken for a placeholder.
        acilanlar() << QStringLiteral("%1 %2 %3 %4 [%5]")
                           .arg(m_sinif)
                           .arg(tagOf(this))
                           .arg(menuSession().glbFaturaHareketTip, windowTitle(), ayarlar.join(u' '));
        if (m_kaydet)
            m_kaydet();
        return QDialog::Rejected;
    }
    // Shared by all instances, because the form creates the screens and the test holds no pointer
    // to them. It outlasts the test and has to be cleared.
    static QStringList& acilanlar()
    {
        static QStringList l;
        return l;
    }

private:
    QString m_sinif;
    std::function<void()> m_kaydet;
};

} // namespace

TEST_F(SatisIadesiFiyatTest, InvoiceAndWaybillOpenByTheirCaseAndReadTheReturnAgain)
{
    iade(30);
    // The factories hold a reference to this variable and copy it whenever a screen is built, so
    // assigning it later changes what the next screen does.
    std::function<void()> kaydet;
    for (const char* sinif : {"TFrmSSSFatura", "TFrmSerbestFatura"})
        Screens::add(QLatin1String(sinif), [s = QString::fromLatin1(sinif), &kaydet](QWidget*) -> QWidget* {
            return new FaturaYerine(s, kaydet);
        });
    // Takes the factories out before the variable they refer to goes away.
    const auto kaldir = qScopeGuard([] {
        Screens::remove(QStringLiteral("TFrmSSSFatura"));
        Screens::remove(QStringLiteral("TFrmSerbestFatura"));
        FaturaYerine::acilanlar().clear();
    });
    // A waybill belonging to return 30 but marked as deleted; the form must pass over it.
    exec("insert into om_hr_basfatura (sistemno, tip, origintablo, originidler, silindi) values (81, 'IRS', 'IRSALIYE', "
         "'30,', 1)");
    form->BtnEkleClick();
    form->BtnFaturaClick();   // add mode: nothing
    EXPECT_TRUE(FaturaYerine::acilanlar().isEmpty());
    yukle(30);
    // the invoicing from movements links the return while it is open
    kaydet = [this] { exec("update sss_hr_bassevkiade set link_faturasistemno=700 where hareketno=30"); };
    form->BtnFaturaClick();
    // The screens opened from here on change nothing.
    kaydet = nullptr;
    // The link was written to the database alone, so finding 700 in the form proves that the
    // return was loaded again after the screen closed.
    EXPECT_EQ(form->Link_FaturaSistemNo, 700);
    EXPECT_EQ(form->LbCari->property("resim").toString(), QStringLiteral("ok.ico"));
    EXPECT_EQ(durum(), TFBaseHareket::Gozat);
    // The return is linked now, so the button opens the existing invoice 700 instead of starting a
    // new one.
    form->BtnFaturaClick();
    form->BtnIrsaliyeClick();   // the waybill row is deleted: a new one
    exec("insert into om_hr_basfatura (sistemno, tip, origintablo, originidler, silindi) values (82, 'IRS', 'IRSALIYE', "
         "'30,', 0)");
    form->BtnIrsaliyeClick();
    // In order: a new invoice, invoice 700, a new waybill marked irs, and waybill 82. New
    // documents receive the account number, existing ones their system number. The property list
    // shows what was set, so a missing oc or irs is part of the expectation.
    EXPECT_EQ(FaturaYerine::acilanlar().join(u'\n').toStdString(),
              (QStringList{"TFrmSSSFatura 162400 SI STOK FATURA [Fatura_Tip=SevkIade TipHesapNo=SatisHesapNo "
                           "DefaultCariNo=M0007 oc=true]",
                           "TFrmSerbestFatura 161400 SI  [Fatura_Tip=SevkIade Tip=SI TipHesapNo=SatisHesapNo "
                           "DefaultSistemNo=700 oc=true]",
                           "TFrmSSSFatura 162400 SI STOK FATURA [Fatura_Tip=SevkIade Tip=IRS TipHesapNo=SatisHesapNo "
                           "DefaultCariNo=M0007 irs=true]",
                           "TFrmSerbestFatura 161510 SI  [Fatura_Tip=SevkIade Tip=IRS TipHesapNo=SatisHesapNo "
                           "DefaultSistemNo=82]"})
                  .join(u'\n')
                  .toStdString());

    // without the right nothing opens and nothing is read again
    FaturaYerine::acilanlar().clear();
    // Without the link the button would start a new invoice again, so it is the missing right that
    // stops it.
    exec("update sss_hr_bassevkiade set link_faturasistemno=0 where hareketno=30");
    yukle(30);
    dm->glbKullaniciAdi = QStringLiteral("ayse");
    DialogScript ds;
    form->BtnFaturaClick();
    EXPECT_EQ(ds.lastShown(), QStringLiteral("Fatura Satış İadesi Ekranına Yetkiniz Bulunmamaktadır."));
    EXPECT_TRUE(FaturaYerine::acilanlar().isEmpty());
}
