// The wholesale screens on the demo company as a clerk works them after logging in: a sales
// order picked from the demo's models and despatched, a demo despatch invoiced from its
// button, and a general invoice in two currencies whose footer, print and list agree.
#include "invoicing/FaturaListeService.h"
#include "invoicing/FormOrtak.h"
#include "invoicing/SSSFatura.h"
#include "invoicing/SerbestFatura.h"
#include "invoicing/SerbestFaturaYazdir.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "program/tests/DemoProgrami.h"
#include "sales/SatisSatirService.h"
#include "sales/SatisSiparis.h"
#include "sales/SevkKayit.h"
#include "shell/AnaMenu.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <cmath>

using namespace talvo;

namespace {

// The lookup window as the data module sees it: keeps the query and picks `secim`.
class Arama : public TDm::ArabulPencere {
public:
    // Puts this object in place as the lookup window the data module asks for, whatever number it
    // asks with. The hook captures this, so the object must outlive the forms that search through
    // it, and a second Arama would take the hook over from the first.
    Arama() { TDm::onArabulPenceresi = [this](int) -> TDm::ArabulPencere* { return this; }; }
    // Takes the hook down again, since the lambda would otherwise keep a pointer to a destroyed
    // object into the next test.
    ~Arama() override { TDm::onArabulPenceresi = nullptr; }
    GridView* aramaIzgarasi() override { return nullptr; }
    QWidget* pencere() override { return &w; }
    void AramaHazirla(int, const QString&, bool) override {}
    TDm::ArabulSonuc Goster(const QString& s, const QStringList&, const QString&, const QString&) override
    {
        // Kept so that a test can run the very query the picker was given and look at its rows.
        sorgu = s;
        // With secim empty the search reports that nothing was chosen, so a test can press a
        // picker button just to capture its query.
        return {!secim.isEmpty(), 0, secim};
    }
    QWidget w;
    QString sorgu;
    QStringList secim;
};

// Demo company with the main window open. The window lives in menu between SetUp and TearDown, so
// screens in the tests find its lists loaded.
class ToptanDemoTest : public talvo::testing::DemoProgramTest {
protected:
    void SetUp() override
    {
        DemoProgramTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it is checked here
        // before a window is built on a start that failed.
        if (HasFatalFailure())
            return;
        // the main window loads the lists the screens pick from
        menu = std::make_unique<TFrmAnaMenu>();
        menu->show();
        // Lets the events queued by showing the window run before the test body starts.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The answer has to be waiting before reset destroys the window, because closing it asks
        // this question. The base teardown comes last, so the window goes while its fixture is
        // still up.
        script.answer(DlgButton::Yes);   // "Kapatmak Istiyor Musunuz?"
        menu.reset();
        DemoProgramTest::TearDown();
    }
    // The first column of every row of `sql`.
    QStringList ilkSutun(const QString& sql)
    {
        QStringList l;
        SqlQuery q = dm.DbBaglanti.query(sql);
        // A failed query is not reported here: it gives an empty list, which is why callers print
        // the SQL beside their expectations.
        q.exec();
        while (q.next())
            l << q.value(0).toString().trimmed();
        return l;
    }
    std::unique_ptr<TFrmAnaMenu> menu;
};

// Drives one order through its form handlers, then checks it three ways: in the form's rows, in
// the saved table, and in the queries both despatch forms use to offer orders.
TEST_F(ToptanDemoTest, ASalesOrderPickedFromTheDemoModelsIsOfferedToTheDespatch)
{
    // Declared before the form, so it is destroyed after it and the lookup hook stands for the
    // form's whole life.
    Arama a;
    TFSatisSiparis f;
    f.show();
    f.BtnEkleClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Ekle) << script.shown().join(u'|').toStdString();
    const QString no = f.Edthareketno->text();
    f.EdtcariNo->setText(QStringLiteral("M0001"));
    // Setting the text moves no focus, so the exit handler that accepts the account is called
    // directly.
    ASSERT_TRUE(f.EdtcariNoExit());
    // both pickers list the demo's models and cards before anything is typed
    f.dbgTVModelKodPropertiesButtonClick();
    // secim is still empty, so the click picked nothing. The captured query is run here to see
    // what the picker would have listed.
    const QStringList modeller = ilkSutun(a.sorgu);
    EXPECT_TRUE(modeller.contains(QStringLiteral("KZK-2026"))) << a.sorgu.toStdString();
    EXPECT_TRUE(modeller.contains(QStringLiteral("GM001"))) << a.sorgu.toStdString();
    // Cleared so that the model query cannot pass for the stock one if the next button starts no
    // search.
    a.sorgu.clear();
    f.dbgTVStokKodPropertiesButtonClick();
    EXPECT_GE(ilkSutun(a.sorgu).size(), 10) << a.sorgu.toStdString();
    // From here the lookup answers with this model, so the same button now fills the current row.
    a.secim = {QStringLiteral("KZK-2026")};
    f.dbgTVModelKodPropertiesButtonClick();
    const int r = f.dbgTV->currentRow();
    ASSERT_GE(r, 0);
    EXPECT_EQ(f.mtSatis->value(r, QStringLiteral("ModelKod")).toString(), QStringLiteral("KZK-2026"));
    const QString stok = f.mtSatis->value(r, QStringLiteral("StokKod")).toString();
    // Only a model was picked, so a stock code with its prefix shows that the form chose one of
    // that model's cards itself.
    EXPECT_TRUE(stok.startsWith(QLatin1String("KZK-2026-"))) << stok.toStdString();
    f.mtSatis->setValue(r, QStringLiteral("Miktar"), 3.0);
    f.mtSatis->setValue(r, QStringLiteral("BirimFiyat"), 800.0);
    // ready for despatch, the state the despatch takes orders in
    f.mtSatis->setValue(r, QStringLiteral("Durum"), QStringLiteral("Sevkiyata Hazır"));
    // Leaves only the messages of the save in the script, so a failure below prints its cause.
    script.clearShown();
    f.BtnKaydetClick();
    // Being back in browse mode is the sign that the save went through.
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << script.shown().join(u'|').toStdString();
    const QVariantMap b{{QStringLiteral("n"), no}};
    EXPECT_EQ(deger(QStringLiteral("select modelkod from sss_hr_detsatissiparis where hareketno=:n"), b).toString().trimmed(),
              QStringLiteral("KZK-2026"));
    // The state chosen by its text in the grid is stored as the number 2.
    EXPECT_EQ(deger(QStringLiteral("select sipdurum from sss_hr_detsatissiparis where hareketno=:n"), b).toInt(), 2);

    // both despatch forms offer it
    const QString pb = deger(QStringLiteral("select parabirimi from sss_hr_detsatissiparis where hareketno=:n"), b).toString();
    // The currency is read back from the saved line, because both queries take it as a parameter.
    EXPECT_TRUE(ilkSutun(SatisSatirService::siparisAramaSql(QStringLiteral("M0001"), pb)).contains(no));
    EXPECT_TRUE(ilkSutun(SevkKancasi::siparisSatirlariSql(QStringLiteral("M0001"), TDm::GetSqlDate(), pb)).contains(no));
}

TEST_F(ToptanDemoTest, ADemoDespatchIsInvoicedFromItsButton)
{
    // the despatch as its list opens it
    std::unique_ptr<QWidget> f(Screens::create(QStringLiteral("TFrmSatis"), nullptr));
    ASSERT_TRUE(f);
    // Set before show, so the form already has its document number when it opens.
    f->setProperty("DefaultHareketNo", QStringLiteral("1"));
    f->show();
    QApplication::processEvents();
    auto* fatura = f->findChild<QToolButton*>(QStringLiteral("BtnFatura"));
    ASSERT_TRUE(fatura);
    QStringList gorulen;
    bool acildi = false;
    // The click further down blocks while the invoice window is open modally. This zero timer is
    // queued first and fires inside that window's own event loop, where it can work the window.
    // The locals captured by reference are still alive then, as click has not returned.
    QTimer::singleShot(0, [&] {
        // If some other window is in front, acildi stays false and the test fails after the click.
        auto* fat = qobject_cast<TFrmSSSFatura*>(QApplication::activeModalWidget());
        if (!fat)
            return;
        acildi = true;
        // the lines by model, the despatch ticked
        fat->chbModelGruplu->click();
        fat->hareketSec(1, true);
        // The first entry is the line count and the later ones are messages; the checks after the
        // click rely on that order.
        gorulen << QString::number(fat->mt->rowCount());
        fat->BtnKaydetClick();
        gorulen << script.shown();
        // Ends the modal loop, which lets the blocked click return.
        fat->close();
    });
    script.clearShown();
    fatura->click();
    ASSERT_TRUE(acildi);
    ASSERT_FALSE(gorulen.isEmpty());
    EXPECT_NE(gorulen[0], QStringLiteral("0"));
    for (const QString& m : gorulen)
        EXPECT_FALSE(m.startsWith(QLatin1String("HesapNo Seçili Olmayan"))) << m.toStdString();
    // The link is filled on the despatch itself, so a value above zero shows that the invoice was
    // saved and tied to it.
    EXPECT_GT(deger(QStringLiteral("select link_faturasistemno from sss_hr_bassevk where hareketno=1")).toLongLong(), 0)
        << gorulen.join(u'|').toStdString();
}

// 10 x 500 TL and 5 x 20 USD: one total in TL at the invoice's USD rate in the footer, the
// print, the amount in words, the list and the account's balance.
TEST_F(ToptanDemoTest, AnInvoiceInTwoCurrenciesAddsUpInOneInTheFooterThePrintAndTheList)
{
    TFrmSerbestFatura f;
    f.Fatura_Tip = QStringLiteral("Sevk");
    f.Tag = 161200;
    f.show();
    f.BtnEkleClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Ekle) << script.shown().join(u'|').toStdString();
    // The rate is taken from the form, so the expected sums follow whatever rate the demo data
    // holds.
    const double usd = f.IslemKurUsd;
    // At a rate of 1 a sum that forgot to convert the dollars would still match.
    ASSERT_GT(usd, 1);
    f.EdtCariNo->setText(QStringLiteral("M0001"));
    f.EdtFaturaNo->setText(QStringLiteral("FT-2026-88"));
    const struct {
        const char* pb;
        double miktar, fiyat;
    } satirlar[] = {{"TL", 10, 500}, {"USD", 5, 20}};
    for (const auto& s : satirlar) {
        // The new invoice already has row 0, so the first line uses it and the second inserts its
        // own. The address comparison is true just for the first array element.
        const int r = &s == satirlar ? 0 : f.dbgTV->insertRow();
        ASSERT_GE(r, 0);
        f.mt->setValue(r, QStringLiteral("HesapNo"), QStringLiteral("600.01.00001"));
        f.mt->setValue(r, QStringLiteral("ParaBirimi"), QLatin1String(s.pb));
        f.mt->setValue(r, QStringLiteral("Miktar"), s.miktar);
        f.mt->setValue(r, QStringLiteral("BirimFiyat"), s.fiyat);
        f.mt->setValue(r, QStringLiteral("KdvOran"), 20.0);
        ASSERT_TRUE(f.dbgTV->postRow());
    }
    // Each currency's part is rounded to two places before adding. At a rate of 41.2345 the dollar
    // line is 4123.45 and its 20 percent tax 824.69, giving 9123.45 net, 1824.69 tax and 10948.14
    // in total.
    const double tutar = 5000 + std::round(100 * usd * 100) / 100;
    const double kdv = 1000 + std::round(20 * usd * 100) / 100;
    // The footer is compared as text, so the expected numbers go through the program's own
    // formatter.
    const auto para = [](double v) { return fmt::formatFloat(QStringLiteral("###,##0.00"), v); };
    EXPECT_EQ(f.dbgTV->footerText(f.dbgTV->columnByField(QStringLiteral("Tutar"))), para(tutar));
    EXPECT_EQ(f.dbgTV->footerText(f.dbgTV->columnByField(QStringLiteral("KdvTutar"))), para(kdv));
    EXPECT_EQ(f.dbgTV->footerText(f.dbgTV->columnByField(QStringLiteral("TopTutar"))), para(tutar + kdv));
    script.clearShown();
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << script.shown().join(u'|').toStdString();
    const qint64 no = f.EdtSistemNo->text().toLongLong();

    // the print and its amount in words
    SerbestFaturaYazdir y(dm);
    dm.FaturaCinsi = 1;
    report::Report r;
    y.fatura(r, f.baskiGirdisi());
    // The print must carry the rounded sums themselves. The checks on balances, postings and list
    // allow 0.011, one hundredth plus floating point noise.
    EXPECT_NEAR(y.mtBaslik.value(0, QStringLiteral("lb_nettutar")).toDouble(), tutar, 1e-6);
    EXPECT_NEAR(y.mtBaslik.value(0, QStringLiteral("lb_toptutar")).toDouble(), tutar + kdv, 1e-6);
    EXPECT_EQ(y.mtBaslik.value(0, QStringLiteral("lb_yaziyla")).toString(), yaziylaPb(QStringLiteral("TL"), tutar + kdv));
    // the balance after the invoice is the one before and its total
    EXPECT_NEAR(y.mtBaslik.value(0, QStringLiteral("EdYeniBakiye")).toDouble() -
                    y.mtBaslik.value(0, QStringLiteral("EdEskiBakiye")).toDouble(),
                tutar + kdv, 0.011);

    // the account's postings
    EXPECT_NEAR(deger(QStringLiteral("select sum(borc) from om_hr_carihareket where carino='M0001' and silindi=0 and "
                                     "aciklama starting with 'FT-2026-88'"))
                    .toDouble(),
                tutar + kdv, 0.011);

    // the list
    MemTable liste;
    FaturaListeFiltre filtre;
    FaturaListeService(dm).listele(filtre, liste);
    // Stays -1 when the invoice is not listed, which the assertion below catches before the row is
    // used.
    int satir = -1;
    for (int i = 0; i < liste.rowCount(); ++i)
        if (liste.value(i, QStringLiteral("FaturaNo")).toString() == QLatin1String("FT-2026-88"))
            satir = i;
    ASSERT_GE(satir, 0) << no;
    EXPECT_NEAR(liste.value(satir, QStringLiteral("Tutar")).toDouble(), tutar, 0.011);
    EXPECT_NEAR(liste.value(satir, QStringLiteral("Kdv")).toDouble(), kdv, 0.011);
    EXPECT_NEAR(liste.value(satir, QStringLiteral("TopTutar")).toDouble(), tutar + kdv, 0.011);
}

} // namespace
