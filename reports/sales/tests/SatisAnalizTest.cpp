// The model sales analysis and the customer sales analysis on the model analysis's company:
// customers, repeat days and the three distribution grids; a customer's statement with its
// running balance after a sort, the display currency, the origin summary, the totals block,
// the account rights; and the two screens opening each other.
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "reports/sales/CariAnalizEkraniSatis.h"
#include "reports/sales/CariAnalizService.h"
#include "reports/sales/ModelAnalizEkraniSatis.h"
#include "reports/sales/tests/ModelAnalizFixture.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeView>

namespace talvo {
namespace {

// Shared setup for both sales analysis screens: it adds a second customer and the ledger helper to
// the model analysis fixture. Each test fills the tables first and opens a screen afterwards,
// because modelAc and cariAc load the data as the screen is shown. Rows added later need a
// BtnYenileClick before they appear.
class SatisAnalizTest : public ModelAnalizEkraniTest {
protected:
    void SetUp() override
    {
        ModelAnalizEkraniTest::SetUp();
        // A fatal assertion in the base SetUp ends that function but not this one, so without this
        // check the statements below would run on a half-built company.
        if (HasFatalFailure())
            return;
        dm.MusteriRoot = dm.SaticiRoot = 1;   // every account
        // Country and city feed the distribution grids; the first customer gets TR and IZMIR so
        // that it falls into other groups than the second one.
        exec(QStringLiteral("update om_kr_mskart set ulke = 'TR', il = 'IZMIR' where kartno = '0001'"));
        // The tests address this card as M0002. It starts without sales or ledger rows, so it also
        // serves as the customer with nothing to show.
        ekle("om_kr_mskart", {{"kebir", "120"}, {"kartno", "0002"}, {"unvan", "Kuzey Giyim"}, {"ulke", "DE"},
                              {"il", "BERLIN"}});
    }
    // One ledger row of M0001 in TL (drm '1', karsiliksiz '0' unless told).
    void hareket(const QDate& t, double borc, double alacak, Satir ek = {})
    {
        // The amounts go into the plain columns and the TL columns alike. A test that needs
        // another currency passes that column in ek, for example dborc_eur = 20 beside a borc of
        // 520.
        Satir r{{QStringLiteral("carino"), QStringLiteral("M0001")}, {QStringLiteral("tarih"), t},
                {QStringLiteral("saat"), QTime(10, 0)},        {QStringLiteral("drm"), QStringLiteral("1")},
                {QStringLiteral("karsiliksiz"), QStringLiteral("0")}, {QStringLiteral("silindi"), 0},
                {QStringLiteral("parabirimi"), QStringLiteral("TL")}, {QStringLiteral("borc"), borc},
                {QStringLiteral("alacak"), alacak},            {QStringLiteral("dborc_tl"), borc},
                {QStringLiteral("dalacak_tl"), alacak},        {QStringLiteral("origintablo"), QStringLiteral("SV")}};
        // Inserted after the defaults, so a field given in ek replaces the default of the same
        // name; this is how a test turns drm into '3' or origintablo into KASA.
        r.insert(ek);
        insert(QStringLiteral("om_hr_carihareket"), r);
    }
    std::unique_ptr<TFModelAnalizEkraniSatis> modelAc(const QString& model = QStringLiteral("M1"))
    {
        auto f = std::make_unique<TFModelAnalizEkraniSatis>();
        // The key has to be set before show(), since the screen lists for it while opening and no
        // refresh follows here.
        f->glbModelKod = model;
        f->show();
        return f;
    }
    std::unique_ptr<TFCariAnalizEkraniSatis> cariAc(const QString& cari = QStringLiteral("M0001"))
    {
        auto f = std::make_unique<TFCariAnalizEkraniSatis>();
        // On the customer screen glbModelKod carries an account number, despite its name; the same
        // holds for edtModelKod further down.
        f->glbModelKod = cari;
        f->show();
        return f;
    }
    static QVariantList satir(MemTable* t, const QString& alan, const QVariant& deger, const QStringList& alanlar)
    {
        // Finds the first row where alan equals deger and returns the named fields in the order
        // asked. Without such a row the list stays empty, so the comparison in the test fails
        // instead of reading row -1.
        const int r = t->locate(alan, deger);
        QVariantList l;
        if (r < 0)
            return l;
        for (const QString& a : alanlar)
            l << t->value(r, a);
        return l;
    }
};

// ---- the model sales analysis -----------------------------------------------------------------

TEST_F(SatisAnalizTest, CustomersNetReturnsCountDespatchDaysAndLeaveRetailOut)
{
    // ekBaslik adds header fields to the documents that follow, so it must be set before each sevk
    // and cleared before the retail sale.
    ekBaslik = {{QStringLiteral("musteritemsilci"), QStringLiteral("ALI")}};
    sevk(3, "W1", QDate(2024, 3, 21), "M0001", 2, 13);   // the same day again: one day
    ekBaslik = {{QStringLiteral("musteritemsilci"), QStringLiteral("VELI")}};
    sevk(4, "W1", QDate(2024, 3, 22), "M0002", 5, 20);
    // The return takes back all 5 pieces at 18 after they were sold at 20: net quantity 5 - 5 = 0,
    // net amount 100 - 90 = 10. That gives a customer with an amount but no quantity to divide it
    // by.
    iade(5, "W1", QDate(2024, 3, 25), "M0002", 5, 18);
    ekBaslik.clear();
    belge(QStringLiteral("sss_hr_basperakende"), QStringLiteral("sss_hr_detperakende"), 6,
          {{QStringLiteral("depokod"), QStringLiteral("W1")}, {QStringLiteral("tarih"), QDate(2024, 3, 23)},
           {QStringLiteral("silindi"), 0}},
          {{{QStringLiteral("stokkod"), QStringLiteral("M1-S")}, {QStringLiteral("miktar"), 3},
            {QStringLiteral("tl_birimfiyat"), 15}, {QStringLiteral("parabirimi"), QStringLiteral("TL")}}});
    auto f = modelAc();

    MemTable* c = f->dbgCariTV->table();
    ASSERT_EQ(c->rowCount(), 2);
    const QStringList alanlar{"CariUnvan", "SatisMiktar", "IadeMiktar", "Bf", "Tutar", "Rpt"};
    // 40 pieces from the fixture and 2 from here make 42; at 13 each the amount is 546. Both
    // despatches fall on 21 March, so Rpt stays 1.
    EXPECT_EQ(satir(c, QStringLiteral("CariNo"), QStringLiteral("M0001"), alanlar),
              (QVariantList{QStringLiteral("Moda Butik"), 42.0, 0.0, 13.0, 546.0, 1}));
    // all returned: no price, the amount despatched TL less returned TL
    EXPECT_EQ(satir(c, QStringLiteral("CariNo"), QStringLiteral("M0002"), alanlar),
              (QVariantList{QStringLiteral("Kuzey Giyim"), 5.0, 5.0, 0.0, 10.0, 1}));
    EXPECT_EQ(c->value(0, QStringLiteral("CariNo")).toString(), QStringLiteral("M0001"));   // most sold first
    // Each grid is paired with the field that holds its group name; the entries must stay in the
    // same order as those of beklenen, as the loop below uses one index for both.
    const std::pair<GridView*, QString> dagilimlar[] = {
        {f->dbgTVUlke, QStringLiteral("Ulke")}, {f->dbgTVIL, QStringLiteral("IL")}, {f->dbgTVMT, QStringLiteral("Mt")}};
    // The quantities are net of returns, so DE, BERLIN and VELI remain as groups with 0 and do not
    // drop out. The 42 pieces of M0001 split by representative into 2 for ALI and 40 without a
    // name.
    const QList<QVariantList> beklenen[] = {
        {{QStringLiteral("TR"), 42.0}, {QStringLiteral("DE"), 0.0}},
        {{QStringLiteral("IZMIR"), 42.0}, {QStringLiteral("BERLIN"), 0.0}},
        // the fixture's despatch has no representative
        {{QStringLiteral("ALI"), 2.0}, {QString(), 40.0}, {QStringLiteral("VELI"), 0.0}}};
    for (int i = 0; i < 3; ++i) {
        MemTable* t = dagilimlar[i].first->table();
        QList<QVariantList> olan;
        for (int r = 0; r < t->rowCount(); ++r)
            olan << QVariantList{t->value(r, dagilimlar[i].second).toString(), t->value(r, QStringLiteral("Miktar"))};
        // Both lists are sorted by quantity, largest first, and then by name, so the test checks
        // the content of the grids and leaves their own row order open. The name decides between
        // equal quantities and makes the result definite.
        std::sort(olan.begin(), olan.end(), [](const QVariantList& a, const QVariantList& b) {
            return a.at(1).toDouble() > b.at(1).toDouble() ||
                   (a.at(1).toDouble() == b.at(1).toDouble() && a.at(0).toString() < b.at(0).toString());
        });
        QList<QVariantList> bek = beklenen[i];
        std::sort(bek.begin(), bek.end(), [](const QVariantList& a, const QVariantList& b) {
            return a.at(1).toDouble() > b.at(1).toDouble() ||
                   (a.at(1).toDouble() == b.at(1).toDouble() && a.at(0).toString() < b.at(0).toString());
        });
        EXPECT_EQ(olan, bek) << dagilimlar[i].second.toStdString();
    }
    // the retail sale counts in the totals block only
    EXPECT_EQ(yazi(f->lb_SatisMiktar), QStringLiteral("45,00"));

    // One piece from another depot on a new day. With the filter on W1 the quantity stays 42 while
    // Rpt rises from 1 to 2, for 21 March and 2 April.
    sevk(7, "W2", QDate(2024, 4, 2), "M0001", 1, 13);
    f->chb_DepoKod->setEditText(QStringLiteral("W1"));   // the depot filters the grids, not the days
    f->BtnYenileClick();
    EXPECT_EQ(satir(c, QStringLiteral("CariNo"), QStringLiteral("M0001"), {"SatisMiktar", "Rpt"}),
              (QVariantList{42.0, 2}));
}

TEST_F(SatisAnalizTest, SalesScreenCaptionsMoneyRightAndModelCard)
{
    // Without the 240317 right the screen shows quantities but no unit prices or amounts. The
    // rights are reloaded with FillYetki before the screen is created, so that it opens with the
    // right already gone.
    exec(QStringLiteral("delete from yetkiler where formno = 240317"));
    dm.FillYetki();
    auto f = modelAc();
    EXPECT_EQ(f->objectName(), QStringLiteral("FModelAnalizEkraniSatis"));
    EXPECT_EQ(f->BtnDetay->objectName(), QStringLiteral("btnBtnDetay"));
    EXPECT_EQ(f->chbKarlilik->text(), QStringLiteral("TOPLAMLAR"));
    // isHidden() tells whether the widget itself was hidden, whatever the state of its parents, so
    // the check does not depend on the window really being on screen.
    for (QWidget* w : std::initializer_list<QWidget*>{f->lb_Kar2, f->lb_OlusanKarMiktar, f->lb_SonucMiktar,
                                                      f->lb_SatisMiktar})
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{f->lb_MaliyetBF, f->lb_SatisTutar, f->lb_SonucTutar,
                                                      f->ed_KalanBF, f->lb_KalanTutar})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_EQ(f->findChildren<GridView*>().size(), 6);   // none of the production side
    EXPECT_FALSE(f->LbPerformans->text().isEmpty());

    QVariantMap kart;
    // Stands in for the model card and records what it was opened with. The properties are set
    // after this factory has returned, so they are read in a queued call, which runs once the
    // dialog's events are processed. The reject() there ends the dialog; otherwise a modal call
    // would wait for a user.
    Screens::add(QStringLiteral("TFModelKart"), [&](QWidget* p) -> QWidget* {
        auto* d = new QDialog(p);
        QMetaObject::invokeMethod(d, [d, &kart] {
            kart = {{QStringLiteral("DefaultKartNo"), d->property("DefaultKartNo")},
                    {QStringLiteral("Tag"), d->property("Tag")}};
            d->reject();
        }, Qt::QueuedConnection);
        return d;
    });
    // Declared after kart and therefore run before kart is destroyed: the factory holds a
    // reference to kart and must not outlive it.
    const auto birak = qScopeGuard([] { Screens::remove(QStringLiteral("TFModelKart")); });
    f->BtnModelKartClick();
    EXPECT_EQ(kart.value(QStringLiteral("DefaultKartNo")).toString(), QStringLiteral("M1"));
    EXPECT_EQ(kart.value(QStringLiteral("Tag")).toInt(), 151400);

    // the customer analysis: the focused model's card, nothing without one
    kart.clear();
    {
        // M0002 has no sales in this test, so its model grid is empty and there is no focused row
        // to take a model from.
        auto bos = cariAc(QStringLiteral("M0002"));
        bos->BtnModelKartClick();
        EXPECT_TRUE(kart.isEmpty());
    }
    auto c = cariAc();
    c->dbgCariTV->setCurrentRow(0);
    c->BtnModelKartClick();
    EXPECT_EQ(kart.value(QStringLiteral("DefaultKartNo")).toString(), QStringLiteral("M1"));
    EXPECT_EQ(kart.value(QStringLiteral("Tag")).toInt(), 151400);
}

TEST_F(SatisAnalizTest, TheTwoScreensOpenEachOtherAndRaiseTheOpenOne)
{
    Screens::add<TFModelAnalizEkraniSatis>(kModelAnalizEkraniSatis);
    Screens::add<TFCariAnalizEkraniSatis>(kCariAnalizEkraniSatis);
    // Declared before the screen c, so c is destroyed first and the guard finds just the instances
    // still open, such as those created by a double-click. It runs as well when an ASSERT leaves
    // the test early, which keeps later tests from meeting a leftover screen.
    const auto birak = qScopeGuard([] {
        for (const QString& s : {kModelAnalizEkraniSatis, kCariAnalizEkraniSatis}) {
            if (QWidget* w = Screens::instance(s))
                delete w;
            Screens::remove(s);
        }
    });
    // from the customer's model row: the model sales analysis refreshed for it
    auto c = cariAc();
    ASSERT_GE(c->dbgCariTV->table()->rowCount(), 1);
    c->dbgCariTV->setCurrentRow(0);
    c->dbgCariTVCellDblClick();
    // A QPointer, because the screen is closed and deleted further down and the test then checks
    // that this pointer has become null.
    QPointer<QWidget> m = Screens::instance(kModelAnalizEkraniSatis);
    ASSERT_TRUE(m);
    auto* ms = static_cast<TFModelAnalizEkraniSatis*>(m.data());
    EXPECT_FALSE(ms->isModal());
    EXPECT_EQ(ms->windowTitle(), QStringLiteral("MODEL ANALIZ EKRANI SATIS"));
    EXPECT_EQ(ms->edtModelKod->text(), QStringLiteral("M1"));
    ASSERT_EQ(ms->dbgCariTV->table()->rowCount(), 1);

    // from there a customer: the open customer analysis is only raised
    ms->dbgCariTV->setCurrentRow(0);
    // The customer screen c is already open, so the instance must still be c itself. The
    // double-click back from c must likewise find the same model screen and not create a second
    // one.
    ms->dbgCariTVCellDblClick();
    EXPECT_EQ(Screens::instance(kCariAnalizEkraniSatis), c.get());
    c->dbgCariTVCellDblClick();
    EXPECT_EQ(Screens::instance(kModelAnalizEkraniSatis), m.data());

    // with the customer analysis closed the double-click opens a new one for the account
    c.reset();
    ASSERT_EQ(Screens::instance(kCariAnalizEkraniSatis), nullptr);
    ms->dbgCariTVCellDblClick();
    auto* yeni = static_cast<TFCariAnalizEkraniSatis*>(Screens::instance(kCariAnalizEkraniSatis));
    ASSERT_TRUE(yeni);
    EXPECT_EQ(yeni->edtModelKod->text(), QStringLiteral("M0001"));
    EXPECT_EQ(yeni->windowTitle(), QStringLiteral("CARİ ANALİZ EKRANI SATIS"));
    EXPECT_EQ(yeni->dbgCariTV->table()->rowCount(), 1);

    // the model double-click asks for 192000
    m->close();
    // The closed screen goes through a deferred deletion, which normally waits for the event loop.
    // No loop runs here, so the pending deletions are carried out by hand before m is tested.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(m);
    // Here the right is removed without a FillYetki, and the double-click is still refused: this
    // right must be looked up at the moment of the click. With the model screen closed beforehand,
    // a null instance shows that nothing was opened.
    exec(QStringLiteral("delete from yetkiler where formno = 192000"));
    yeni->dbgCariTV->setCurrentRow(0);
    yeni->dbgCariTVCellDblClick();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Yetkiniz Yoktur!"));
    EXPECT_EQ(Screens::instance(kModelAnalizEkraniSatis), nullptr);
}

// ---- the customer sales analysis -------------------------------------------------------------

TEST_F(SatisAnalizTest, StatementBalanceRunsInDisplayOrderAfterASort)
{
    // Debit adds and credit subtracts: 100, then 100 - 30 = 70, then 70 + 50 = 120.
    hareket(QDate(2024, 1, 1), 100, 0);
    hareket(QDate(2024, 1, 2), 0, 30);
    hareket(QDate(2024, 1, 3), 50, 0);
    // none of these is in the statement
    hareket(QDate(2024, 1, 4), 7, 0, {{QStringLiteral("karsiliksiz"), QStringLiteral("1")}});
    // Each left-out row differs from the defaults in one field, so each condition is tested by
    // itself. A row let through would raise the count above 3.
    hareket(QDate(2024, 1, 4), 7, 0, {{QStringLiteral("drm"), QStringLiteral("3")}});
    hareket(QDate(2024, 1, 4), 7, 0, {{QStringLiteral("silindi"), 1}});
    hareket(QDate(2024, 1, 4), 7, 0, {{QStringLiteral("parabirimi"), QStringLiteral("CHF")}});
    auto f = cariAc();
    MemTable& mt = f->mt();
    // Reads the balances through the grid's displayed row order, not the table's own, as it is the
    // order on screen that the running balance has to follow.
    const auto bakiyeler = [&] {
        QList<double> l;
        for (int r : f->dbgDBTV->displayedRows())
            l << mt.value(r, QStringLiteral("Bakiye")).toDouble();
        return l;
    };
    ASSERT_EQ(mt.rowCount(), 3);
    EXPECT_EQ(bakiyeler(), (QList<double>{100, 70, 120}));
    EXPECT_EQ(mt.value(2, QStringLiteral("RecId")).toInt(), 3);
    GridColumn* bakiye = f->dbgDBTV->columnByField(QStringLiteral("Bakiye"));
    // The footer shows the final balance. A sum of the column would give 100 + 70 + 120 = 290,
    // which means nothing for a running value.
    EXPECT_EQ(f->dbgDBTV->footerText(bakiye), QStringLiteral("120,00"));

    // two clicks on "Borc": descending
    QHeaderView* h = f->dbgDBTV->view()->header();
    // indexOf gives -1 for a column that is not found, hence the check before the number is used
    // as a header section.
    const int borc = static_cast<int>(f->dbgDBTV->columns().indexOf(f->dbgDBTV->columnByField(QStringLiteral("Borc"))));
    ASSERT_GE(borc, 0);
    emit h->sectionClicked(borc);
    emit h->sectionClicked(borc);
    // By debit descending the rows are 100, 50 and the credit of 30, so the balance is
    // recalculated as 100, 150, 120. The last value, and with it the footer, does not depend on
    // the order.
    EXPECT_EQ(bakiyeler(), (QList<double>{100, 150, 120}));
    EXPECT_EQ(f->dbgDBTV->footerText(bakiye), QStringLiteral("120,00"));
    // an empty field resets the labels only
    f->edtModelKod->clear();
    f->BtnYenileClick();
    EXPECT_EQ(mt.rowCount(), 3);
    EXPECT_FALSE(f->AutoEdit);
    EXPECT_EQ(yazi(f->lb_SatisMiktar), QStringLiteral("0"));
}

TEST_F(SatisAnalizTest, DisplayCurrencyChoosesTheColumnsWhileTheTotalsStayInTl)
{
    // Both sale days get a rate of 26, so the fixture's 520 TL is worth 20 EUR and the 14 EUR sold
    // below is worth 364 TL.
    for (const QDate& d : {QDate(2024, 3, 21), QDate(2024, 3, 22)})
        ekle("kurlar", {{"tarih", d}, {"parabirimi", "EUR"}, {"aliskur", 26}, {"satiskur", 26}});
    // 2 pieces at 7 EUR. Together with the fixture's sale that makes 20 + 14 = 34 EUR, or 520 +
    // 364 = 884 TL.
    sevk(3, "W1", QDate(2024, 3, 22), "M0001", 2, 7, "EUR");
    hareket(QDate(2024, 3, 21), 520, 0, {{QStringLiteral("dborc_eur"), 20}});
    hareket(QDate(2024, 3, 22), 0, 364,
            {{QStringLiteral("dalacak_eur"), 14}, {QStringLiteral("origintablo"), QStringLiteral("KASA")}});
    // One row per display currency stored on the customer's card, with the figures expected in the
    // statement, the model grid, the month grid and the SV row of the origin summary.
    struct Durum {
        const char* defaultpb;
        double borc, modelTutar, ayTutar, ozetBorc;
    } durumlar[] = {
        {"EUR", 20, 34, 34, 20},
        {"YTL", 520, 884, 884, 520},   // a name outside the list: TL
        {"", 520, 884, 884, 520},
        {"X'Y", 520, 884, 884, 520},
    };
    for (const Durum& d : durumlar) {
        // The value is bound as a parameter, so the quote in X'Y reaches the card unchanged and
        // the screen itself has to cope with it.
        exec(QStringLiteral("update om_kr_mskart set defaultpb = :pb where kartno = '0001'"),
             {{QStringLiteral("pb"), QString::fromLatin1(d.defaultpb)}});
        auto f = cariAc();
        EXPECT_EQ(f->mt().value(0, QStringLiteral("DBorc")).toDouble(), d.borc) << d.defaultpb;
        EXPECT_EQ(f->dbgCariTV->table()->value(0, QStringLiteral("Tutar")).toDouble(), d.modelTutar) << d.defaultpb;
        MemTable* ay = f->dbgTVAy->table();
        ASSERT_EQ(ay->rowCount(), 1);
        EXPECT_EQ(ay->value(0, QStringLiteral("Unvan")).toString(), QStringLiteral("MART"));
        EXPECT_EQ(ay->value(0, QStringLiteral("Tutar")).toDouble(), d.ayTutar) << d.defaultpb;
        MemTable* oz = f->dbgTVOzet->table();
        EXPECT_EQ(oz->value(oz->locate(QStringLiteral("Unvan"), QStringLiteral("SV")), QStringLiteral("Borc")).toDouble(),
                  d.ozetBorc)
            << d.defaultpb;
        // Stays at 884 TL in the EUR case too, where the grids show 34: the totals block does not
        // follow the display currency.
        EXPECT_EQ(yazi(f->lb_SatisTutar), QStringLiteral("884,00")) << d.defaultpb;
        EXPECT_EQ(yazi(f->lb_SatisMiktar), QStringLiteral("42,00"));
        f->reject();
    }
}

TEST_F(SatisAnalizTest, SummaryMaturityIsTheMeanDueDateAndRptCountsDays)
{
    // From 31 January to 1 March 2025 is 29 days, so the middle lies 14.5 days on; the expected
    // 15.02.2025 is that value rounded up. Both amounts are 10, so a weighting by amount would
    // give the same date.
    hareket(QDate(2025, 1, 5), 10, 0, {{QStringLiteral("vade"), QDate(2025, 1, 31)}});
    hareket(QDate(2025, 1, 6), 10, 0, {{QStringLiteral("vade"), QDate(2025, 3, 1)}});
    hareket(QDate(2025, 1, 7), 10, 0, {{QStringLiteral("karsiliksiz"), QStringLiteral("1")}});   // counted, no due
    // A credit under another origin gets its own summary row: the balance is 0 - 4 = -4, and with
    // no due date on the row the maturity stays empty.
    hareket(QDate(2025, 1, 7), 0, 4, {{QStringLiteral("origintablo"), QStringLiteral("KASA")}});
    sevk(3, "W1", QDate(2024, 3, 21), "M0001", 1, 13);
    sevk(4, "W1", QDate(2024, 4, 21), "M0001", 1, 13);
    auto f = cariAc();
    MemTable* oz = f->dbgTVOzet->table();
    ASSERT_EQ(oz->rowCount(), 2);
    // The row with karsiliksiz '1' is left out of the statement but counts here: 10 + 10 + 10 =
    // 30. Having no due date, it does not move the mean.
    EXPECT_EQ(satir(oz, QStringLiteral("Unvan"), QStringLiteral("SV"), {"Vade", "Borc", "Alacak", "Bakiye"}),
              (QVariantList{QStringLiteral("15.02.2025"), 30.0, 0.0, 30.0}));
    EXPECT_EQ(satir(oz, QStringLiteral("Unvan"), QStringLiteral("KASA"), {"Vade", "Bakiye"}),
              (QVariantList{QString(), -4.0}));
    // Three despatches on two different days, 21 March and 21 April, hence 2.
    EXPECT_EQ(f->dbgCariTV->table()->value(0, QStringLiteral("Rpt")).toInt(), 2);
    MemTable* ay = f->dbgTVAy->table();
    ASSERT_EQ(ay->rowCount(), 2);
    EXPECT_EQ(ay->value(1, QStringLiteral("Unvan")).toString(), QStringLiteral("NİSAN"));
    EXPECT_EQ(ay->value(0, QStringLiteral("Bf")).toDouble(), 13);
}

TEST_F(SatisAnalizTest, TotalsBlockCostsPurchasesOnlyAndStopsOnNoSales)
{
    exec(QStringLiteral("update sss_hr_detmalgiris set birimfiyat = 20"));
    // The return is priced higher than the sale, so the net price moves away from 13: 40 - 5 = 35
    // pieces and 520 - 150 = 370 TL.
    iade(3, "W1", QDate(2024, 3, 25), "M0001", 5, 30);
    auto f = cariAc();
    const QStringList olan{yazi(f->lb_MaliyetMiktar), yazi(f->lb_MaliyetBF), yazi(f->lb_MaliyetTutar),
                           yazi(f->lb_SatisMiktar),   yazi(f->lb_SatisBF),   yazi(f->lb_SatisTutar),
                           yazi(f->lb_OlusanKarMiktar), yazi(f->lb_OlusanKarBF), yazi(f->lb_OlusanKarTutar)};
    // The net price is 370 / 35 = 10,57 and the purchase cost 20, so each piece brings -9,43. The
    // total profit is that rounded figure times 35, which is -330,05, and not 370 - 700 = -330,00.
    EXPECT_EQ(olan, (QStringList{"35,00", "20,00", "700,00", "35,00", "10,57", "370,00", "35,00", "-9,43",
                                 "-330,05"}));
    EXPECT_EQ(f->SatisMiktar, 35);

    // a customer without sales: the cost quantity ",00", the reset values elsewhere
    f->edtModelKod->setText(QStringLiteral("M0002"));
    f->BtnYenileClick();
    EXPECT_EQ(yazi(f->lb_MaliyetMiktar), QStringLiteral(",00"));
    EXPECT_EQ(yazi(f->lb_SatisMiktar), QStringLiteral("0"));
    EXPECT_TRUE(yazi(f->lb_SatisBF).isEmpty());
    EXPECT_EQ(f->dbgCariTV->table()->rowCount(), 0);
    EXPECT_EQ(f->dbgTVAy->table()->rowCount(), 0);

    // a cost without a rate leaves the figures built on it empty
    const ModelToplamBlogu b = CariAnalizService::toplamBlogu(
        {{QStringLiteral("M1"), 10, 130}, {QStringLiteral("M2"), 5, 50}},
        [](const QString& m) { return m == QLatin1String("M1") ? std::optional<double>(8) : std::nullopt; });
    // The selling price needs no cost and is still calculated: (130 + 50) / (10 + 5) = 12. M2 has
    // no cost, so the cost figures stay empty; a sum over M1 alone, 10 * 8 = 80, would pass for
    // the whole.
    EXPECT_EQ(b.lb_SatisBF, QStringLiteral("12,00"));
    for (const QString& t : {b.lb_MaliyetBF, b.lb_MaliyetTutar, b.lb_OlusanKarBF, b.lb_OlusanKarTutar})
        EXPECT_TRUE(t.isEmpty());
}

TEST_F(SatisAnalizTest, AccountRightsLimitLookupNavigationAndTypedNumbers)
{
    hareket(QDate(2024, 1, 1), 100, 0);
    // CariYetkim is a piece of SQL condition that narrows the accounts a user may see. It is set
    // before the service and the screen are created.
    dm.CariYetkim = QStringLiteral("(kartno = 'M0001')");
    const auto geri = qScopeGuard([&] { dm.CariYetkim.clear(); });
    CariAnalizService s(dm);
    // The account list used for moving between customers and the lookup query are checked
    // separately, as both have to carry the restriction.
    EXPECT_EQ(s.musteriHesaplari(), QStringList{QStringLiteral("M0001")});
    SqlQuery q = dm.DbBaglanti.query(s.aramaSorgusu());
    q.exec();
    QStringList arama;
    while (q.next())
        arama << q.str(QStringLiteral("kartno"));
    EXPECT_EQ(arama, QStringList{QStringLiteral("M0001")});

    auto f = cariAc(QStringLiteral("M0002"));
    EXPECT_EQ(script.lastShown(), QStringLiteral("M0002 numaralı cariye yetkiniz yok."));
    EXPECT_EQ(f->mt().rowCount(), 0);
    // M0002 is not in the permitted list, so there is no position to move on from; the step lands
    // on M0001, the one permitted account.
    f->btnBarLargeButton2Click();
    EXPECT_EQ(f->edtModelKod->text(), QStringLiteral("M0001"));
    EXPECT_EQ(f->mt().rowCount(), 1);
    f->btnBarLargeButton3Click();   // the last one stays
    EXPECT_EQ(f->edtModelKod->text(), QStringLiteral("M0001"));
    // M0001 was listed just before, with one statement row. A refused number must clear both
    // grids, or the old customer's rows would stand under the new number.
    f->edtModelKod->setText(QStringLiteral("M0002"));
    f->BtnYenileClick();
    EXPECT_EQ(f->mt().rowCount(), 0);
    EXPECT_EQ(f->dbgCariTV->table()->rowCount(), 0);

    // a quote is plain text; a number without a card shows TL and the placeholder
    dm.CariYetkim = QStringLiteral("(1=1)");
    // With the condition (1=1) no account is refused, so neither number may bring up a message.
    // The shown messages are cleared on each pass so that the earlier refusal is not counted.
    for (const QString& no : {QStringLiteral("M0'01"), QStringLiteral("M9999")}) {
        script.clearShown();
        f->edtModelKod->setText(no);
        f->BtnYenileClick();
        EXPECT_TRUE(script.shown().isEmpty()) << no.toStdString();
        EXPECT_EQ(f->pb, QStringLiteral("TL"));
        EXPECT_TRUE(f->resimYolu.endsWith(QStringLiteral("cariresimler/bos.jpg"))) << f->resimYolu.toStdString();
        EXPECT_EQ(f->mt().rowCount(), 0);
    }
}

} // namespace
} // namespace talvo
