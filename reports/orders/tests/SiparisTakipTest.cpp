// The order and offer tracking: what each tab lists, every move of the four screens as a
// table of cases, a move that lost to another workstation, the calculated amounts and their
// per-currency footers, the purchase order opened from a row, the layouts per grid, the
// refusal to bring back an offer line an order took over, and the sales orders' workbook.
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/SheetReader.h"
#include "reports/orders/SiparisTakip.h"
#include "reports/tests/RaporFixture.h"
#include "shell/Screens.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

using namespace talvo;
using namespace talvo::testing;

namespace {

using K = TakipTuru::Kind;

// Writes its documents straight into the tables with belge and reads the stored status back with
// durum, so a screen is checked against the database and not only against its own list. Files the
// screens would open are collected in acilanlar instead of being started.
class SiparisTakipTest : public RaporFixture {
protected:
    // The base set-up comes first, as the inserts below already work on the database.
    void SetUp() override
    {
        RaporFixture::SetUp();
        // An order on account M001 must resolve to this card: the amounts test and the workbook
        // test expect ASYA TEKSTİL beside it.
        exec("insert into om_kr_mskart (kebir, kartno, unvan) values ('120', '001', 'ASYA TEKSTİL')");
        exec("insert into om_kr_mskart (kebir, kartno, unvan) values ('320', '005', 'EGE ÖRME')");
        exec("insert into sss_kr_modelkart (modelkod, unvan) values ('M1', 'BASKILI TİŞÖRT')");
        // The opener is shared by the whole process, so the previous one is kept here for TearDown
        // to put back. The replacement captures this fixture and must not outlive it.
        eskiAcici = TFOnizleme::dosyaAcici();
        TFOnizleme::dosyaAcici() = [this](const QString& yol) { acilanlar << yol; };
    }
    // Undoes what would otherwise reach into the next test: the opener that captures this fixture,
    // and the two order forms, whose factories capture local variables of the test that registered
    // them. The removal also runs after tests that registered neither.
    void TearDown() override
    {
        TFOnizleme::dosyaAcici() = eskiAcici;
        for (const char* s : {"TFSatisSiparis", "TFSatinAlmaSiparis"})
            Screens::remove(QLatin1String(s));
        RaporFixture::TearDown();
    }

    // One line of a document. The defaults give a valid line, so a test names just the fields it
    // is about. Designated initialisers must follow the order of declaration, so moving a field
    // here breaks the callers that name several.
    struct Satir {
        int sirano = 1;
        int durum = 0;
        double miktar = 1, fiyat = 10, kdv = 18, bmiktar = 0;
        const char* pb = "TL";
        const char* stok = "M1-01";
    };
    // A document of kind `k` numbered `no` dated `tarih` with its lines.
    void belge(K k, qint64 no, const QDate& tarih, const QList<Satir>& satirlar, const QDate& termin = {})
    {
        // The kind supplies the table names, and orders and offers differ by one column on each
        // level: an order also gets a due date in its header and bmiktar in its lines. A bmiktar
        // given for an offer is dropped without notice.
        const TakipTuru& t = takipTuru(k);
        const bool siparis = t.siparis();
        const QString cari = k == K::SatisSiparis || k == K::SatisTeklif ? QStringLiteral("M001") : QStringLiteral("S005");
        // The extra column, its placeholder and its bound value hang on the same flag and must
        // change together. A missing termin is stored as NULL, which the due date filter test
        // relies on.
        dm->DbWrite.exec(QStringLiteral("insert into %1 (hareketno, tarih, carino, aciklama%2) values (:n, :t, :c, 'açıklama'%3)")
                             .arg(QLatin1String(t.bas), siparis ? QStringLiteral(", bittarih") : QString(),
                                  siparis ? QStringLiteral(", :b") : QString()),
                         siparis ? QVariantMap{{QStringLiteral("n"), no}, {QStringLiteral("t"), tarih},
                                               {QStringLiteral("c"), cari},
                                               {QStringLiteral("b"), termin.isValid() ? QVariant(termin) : QVariant()}}
                                 : QVariantMap{{QStringLiteral("n"), no}, {QStringLiteral("t"), tarih},
                                               {QStringLiteral("c"), cari}});
        for (const Satir& s : satirlar) {
            QVariantMap b{{QStringLiteral("n"), no},          {QStringLiteral("s"), s.sirano},
                          {QStringLiteral("d"), s.durum},     {QStringLiteral("m"), s.miktar},
                          {QStringLiteral("f"), s.fiyat},     {QStringLiteral("k"), s.kdv},
                          {QStringLiteral("pb"), QLatin1String(s.pb)}, {QStringLiteral("st"), QLatin1String(s.stok)}};
            // The model is fixed to M1, the card seeded in SetUp. A test that needs another model
            // inserts its line itself.
            QString sql = QStringLiteral("insert into %1 (hareketno, sirano, sipdurum, miktar, birimfiyat, kdvoran, "
                                         "parabirimi, stokkod, modelkod%2) values (:n, :s, :d, :m, :f, :k, :pb, :st, "
                                         "'M1'%3)")
                              .arg(QLatin1String(t.det), siparis ? QStringLiteral(", bmiktar") : QString(),
                                   siparis ? QStringLiteral(", :bm") : QString());
            if (siparis)
                b.insert(QStringLiteral("bm"), s.bmiktar);
            dm->DbWrite.exec(sql, b);
        }
    }
    // Gives -1 when there is no such line, so a missing line can't pass for status 0, which is a
    // real status.
    int durum(K k, qint64 no, int sira = 1)
    {
        SqlQuery q = dm->DbBaglanti.query(
            QStringLiteral("select sipdurum from %1 where hareketno = :n and sirano = :s").arg(QLatin1String(takipTuru(k).det)));
        q.bind(QStringLiteral("n"), no).bind(QStringLiteral("s"), sira).exec();
        return q.next() ? q.value(0).toInt() : -1;
    }
    // One entry per listed line, in list order. An order with two lines on the tab appears twice,
    // so a comparison checks the sorting and the number of lines too.
    static QList<qint64> numaralar(const MemTable& mt)
    {
        QList<qint64> l;
        for (int r = 0; r < mt.rowCount(); ++r)
            l << mt.value(r, QStringLiteral("HareketNo")).toLongLong();
        return l;
    }
    // Formats the raw list value through the grid's own column, so tests compare what the user
    // reads, such as 1.000,00. The field must have a column in that grid, since the pointer is
    // used unchecked.
    static QString hucre(const TFSiparisTakip& f, int sekme, int row, const char* alan)
    {
        const GridView* g = f.izgaralar[sekme];
        const GridColumn* c = g->columnByField(QLatin1String(alan));
        return c->displayText(f.listeler[sekme]->value(row, QLatin1String(alan)));
    }
    // The footer text as the grid builds it, including the split by currency. Here too the field
    // must have a column.
    static QString altToplam(const TFSiparisTakip& f, int sekme, const char* alan)
    {
        const GridView* g = f.izgaralar[sekme];
        return g->footerText(g->columnByField(QLatin1String(alan)));
    }
    // Runs the item of `handler` on the first row of its tab.
    static void oge(TFSiparisTakip& f, const char* handler, int sekme)
    {
        // The order matters: the tab is made active and its first row current before the action
        // fires, because a move works on the current line.
        f.sekmeSec(sekme);
        f.izgaralar[sekme]->setCurrentRow(0);
        QAction* a = f.findChild<QAction*>(QLatin1String(handler));
        // A failed ASSERT leaves just this helper. The calling test runs on, and its next check on
        // the stored status will fail as well.
        ASSERT_TRUE(a) << handler;
        a->trigger();
    }

    TFOnizleme::DosyaAcici eskiAcici;
    QStringList acilanlar;
    // Taken once when the fixture is built, so all documents and expected ranges of a test count
    // from the same day.
    const QDate bugun = TDm::GetSqlDate();
};

// Every move of the four screens: the tab it is offered on, its caption, what it stores.
TEST_F(SiparisTakipTest, EveryMoveStoresItsStatusAndTakesTheLineToTheTargetTab)
{
    // The tab index and the stored status are the same number. A case writes its line with status
    // sekme, and after the move expects it on tab yeni: the sales order item amamlandYap1 takes a
    // line from tab 2 to status 3, and it must then be listed on tab 3.
    const struct {
        K kind;
        int sekme;
        const char* oge;
        // The object name of the action, by which it is looked up. Names repeat between screens:
        // MenuItem3 stores 0 on the purchase orders but 1 on the offers.
        const char* handler;
        // Both the status expected in the table and the index of the tab that must list the line
        // afterwards.
        int yeni;
    } durumlar[] = {
        {K::SatisSiparis, 0, "Üretime Al", "Pasifeek1", 1},
        {K::SatisSiparis, 0, "Pasif Et", "PasifEt1", 4},
        {K::SatisSiparis, 1, "Hazırlanıyor", "HazrlanyoraAl1", 0},
        {K::SatisSiparis, 1, "Sevkiyata Hazır", "SevkiyataHazr1", 2},
        {K::SatisSiparis, 1, "Pasif Et", "PasifEt2", 4},
        {K::SatisSiparis, 2, "Üretim Aşamasında", "retimAamasnda1", 1},
        {K::SatisSiparis, 2, "Tamamlandı Yap", "amamlandYap1", 3},
        {K::SatisSiparis, 3, "Sevkiyata Hazır Yap", "SevkiyataHazrYap1", 2},
        {K::SatisSiparis, 4, "Hazırlanıyor", "Hazrlanyor1", 0},
        {K::SatisSiparis, 4, "Üretime Al", "retimeAl1", 1},
        {K::SatinAlmaSiparis, 0, "Pasife Çek", "Pasifeek1", 3},
        {K::SatinAlmaSiparis, 3, "Aktif Et", "MenuItem3", 0},
        {K::SatisTeklif, 0, "Kabul Et", "KabulEt1", 2},
        {K::SatisTeklif, 0, "Reddet", "Reddet1", 1},
        {K::SatisTeklif, 1, "Kabul Et", "MenuItem1", 2},
        {K::SatisTeklif, 2, "Reddet", "MenuItem3", 1},
        {K::SatisTeklif, 2, "Pasif Et", "PasifEt1", 3},
        {K::SatinAlmaTeklif, 0, "Kabul Et", "KabulEt1", 2},
        {K::SatinAlmaTeklif, 0, "Reddet", "Reddet1", 1},
        {K::SatinAlmaTeklif, 1, "Kabul Et", "MenuItem1", 2},
        {K::SatinAlmaTeklif, 2, "Reddet", "MenuItem3", 1},
        {K::SatinAlmaTeklif, 3, "Aktif Et", "AktifEt1", 2},
    };
    // Needed before the loop, which creates the screens by their class name through
    // Screens::create.
    registerOrderTrackingScreens();
    qint64 no = 100;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::string(takipTuru(d.kind).sinif) + " " + d.handler);
        // Each case has a document number of its own, 101 for the first and 122 for the last, so a
        // line left by an earlier case can be told apart.
        ++no;
        belge(d.kind, no, bugun, {{.durum = d.sekme}});
        std::unique_ptr<QWidget> w(Screens::create(QLatin1String(takipTuru(d.kind).sinif)));
        // The cast to a reference throws if the registered name yields another type, which fails
        // the test instead of going on with a wrong screen.
        auto& f = dynamic_cast<TFSiparisTakip&>(*w);
        DialogScript script;
        f.show();
        f.sekmeSec(d.sekme);
        // Expects exactly this one line, which holds only because the end of each pass takes its
        // line off the tabs.
        ASSERT_EQ(numaralar(*f.listeler[d.sekme]), QList<qint64>{no});
        QAction* a = f.findChild<QAction*>(QLatin1String(d.handler));
        ASSERT_TRUE(a);
        EXPECT_EQ(a->text(), QString::fromUtf8(d.oge));
        // A tab without moves has a null menu, so the pointer is checked before its actions are
        // read.
        ASSERT_TRUE(f.menuler[d.sekme]);
        EXPECT_TRUE(f.menuler[d.sekme]->actions().contains(a)) << "offered on its own tab";
        f.izgaralar[d.sekme]->setCurrentRow(0);
        a->trigger();
        EXPECT_EQ(durum(d.kind, no), d.yeni);
        // The source tab must have dropped the line without a refresh being asked for by the test.
        EXPECT_TRUE(f.listeler[d.sekme]->rowCount() == 0) << "off its tab";
        f.sekmeSec(d.yeni);
        EXPECT_EQ(numaralar(*f.listeler[d.yeni]), QList<qint64>{no}) << "on the target tab";
        // A move that succeeds is silent: no question and no message.
        EXPECT_EQ(script.shown(), QStringList());
        f.close();
        // Status 9 belongs to none of the tabs looked at here. Without this step the next case of
        // the same kind could find this line on its tab and fail the comparison with a single
        // number.
        dm->DbWrite.exec(QStringLiteral("update %1 set sipdurum = 9 where hareketno = :n").arg(QLatin1String(takipTuru(d.kind).det)),
                         {{QStringLiteral("n"), no}});
    }
    // the tabs without moves: no menu at all
    TFOzelSatisTeklif st;
    EXPECT_EQ(st.menuler[3], nullptr);
    TFOzelSatinAlmaSiparisEkrani sa;
    EXPECT_EQ(sa.menuler[1], nullptr);
    EXPECT_EQ(sa.menuler[2], nullptr);
}

TEST_F(SiparisTakipTest, TheSalesOrderScreenOpensOnTodaysPreparedLinesAndItsFiltersHoldBack)
{
    belge(K::SatisSiparis, 1, bugun, {{.durum = 0}, {.sirano = 2, .durum = 1}});
    belge(K::SatisSiparis, 2, bugun.addDays(-1), {{.durum = 0}});
    belge(K::SatisSiparis, 3, bugun, {{.durum = 0}}, bugun.addDays(10));
    DialogScript script;
    TFOzelSatisSiparisEkrani f;
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("OZEL SATIS SIPARIS"));
    EXPECT_EQ(f.aktifSekme(), 0);
    EXPECT_EQ(f.sekmeler->tabText(0), QStringLiteral("Hazırlanıyor"));
    EXPECT_EQ(numaralar(*f.listeler[0]), (QList<qint64>{1, 3}));
    // The order date filter is on from the start, and this is what keeps yesterday's order 2 out
    // of the list.
    EXPECT_TRUE(f.cbSipTarih->isChecked());
    EXPECT_FALSE(f.EdtTerminTrh1->isEnabled());

    // "Termin Tarihi" leaves out orders without a due date
    f.cbTerminTarih->click();
    // Ticking the box enables the date fields. The range of today to 30 days ahead holds order 3,
    // due in 10 days, while order 1 has no due date and drops out.
    EXPECT_TRUE(f.EdtTerminTrh1->isEnabled());
    f.EdtTerminTrh1->setText(fmt::dateToStr(bugun));
    f.EdtTerminTrh2->setText(fmt::dateToStr(bugun.addDays(30)));
    f.BtnYenileClick();
    EXPECT_EQ(numaralar(*f.listeler[0]), QList<qint64>{3});
    // Switched off again so that the due date does not narrow the next step, as the filters work
    // together.
    f.cbTerminTarih->click();

    // "Sipariş No" without a chosen order lists nothing; with one, that order
    f.chbSiparis->click();
    // Orders 1 and 3 still match the date, so an empty list shows that the ticked box with no
    // number holds everything back.
    f.BtnYenileClick();
    EXPECT_EQ(f.listeler[0]->rowCount(), 0);
    f.Edthareketno->setText(QStringLiteral("3"));
    f.BtnYenileClick();
    EXPECT_EQ(numaralar(*f.listeler[0]), QList<qint64>{3});
    f.chbSiparis->click();

    // a date that is no date: a message, the list stays empty
    f.EdtSipTrh1->setText(QStringLiteral("31.02.2025"));
    f.BtnYenileClick();
    EXPECT_EQ(f.listeler[0]->rowCount(), 0);
    // Exactly one message also proves that the refreshes before this one were silent.
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.shown()[0].startsWith(QStringLiteral("Sipariş Tarihi"))) << script.shown()[0].toStdString();

    // a menu item on an empty tab changes nothing
    f.findChild<QAction*>(QStringLiteral("PasifEt1"))->trigger();
    EXPECT_EQ(durum(K::SatisSiparis, 1), 0);
    EXPECT_EQ(durum(K::SatisSiparis, 3), 0);
    f.close();
}

TEST_F(SiparisTakipTest, TheChooserHidesAColumnInAllFiveGridsAndPrintingTakesTheActiveTab)
{
    // Status 2 puts the line on the third tab, the one printed below, while the screen opens on
    // the first.
    belge(K::SatisSiparis, 4, bugun, {{.durum = 2, .stok = "M1-77"}});
    {
        // The inner block destroys this screen before the second one is built, so what the second
        // shows can't come from widgets still alive.
        TFOzelSatisSiparisEkrani f;
        f.show();
        ASSERT_EQ(f.cbGorunen->itemText(0), QStringLiteral("dbgTVHareketNo"));
        // The chooser lists columns by their object names, such as dbgTVStokKod, not by field or
        // caption.
        f.cbGorunen->setCurrentIndex(f.cbGorunen->findText(QStringLiteral("dbgTVStokKod")));
        // One click must hide the column in all five grids, although just one of them is on view.
        f.cxButton1->click();
        for (GridView* g : f.izgaralar)
            EXPECT_FALSE(g->columnByName(QStringLiteral("dbgTVStokKod"))->isVisible()) << g->objectName().toStdString();
        EXPECT_EQ(f.cbGorunmeyen->itemText(0), QStringLiteral("dbgTVStokKod"));

        f.sekmeSec(2);
        QString basilan;
        // the grid's printout shows in its own preview: read and closed
        QTimer::singleShot(0, &f, [&basilan] {
            if (auto* o = qobject_cast<TFOnizleme*>(QApplication::activeModalWidget())) {
                for (int i = 0; i < o->frxReport1.pageCount(); ++i)
                    basilan += o->frxReport1.pageText(i);
                o->reject();
            }
        });
        f.BtnYazdir->click();
        // The stock code column is hidden by now, so the row is recognised by its model name.
        EXPECT_TRUE(basilan.contains(QStringLiteral("BASKILI TİŞÖRT"))) << "the active tab's rows";
        f.close();
    }
    // A fresh screen for the same user must start with the column hidden, then bring it back in
    // all grids from the list of hidden columns.
    TFOzelSatisSiparisEkrani g;
    g.show();
    for (GridView* iz : g.izgaralar)
        EXPECT_FALSE(iz->columnByName(QStringLiteral("dbgTVStokKod"))->isVisible()) << "kept for the user";
    g.cbGorunmeyen->setCurrentIndex(0);
    g.cxButton2->click();
    for (GridView* iz : g.izgaralar)
        EXPECT_TRUE(iz->columnByName(QStringLiteral("dbgTVStokKod"))->isVisible());
    g.close();
}

TEST_F(SiparisTakipTest, TheOrderLookupListsEachModelStatusAndProductOfAnOrderOnce)
{
    belge(K::SatisSiparis, 40, bugun, {{.sirano = 1, .durum = 0}, {.sirano = 2, .durum = 0}, {.sirano = 3, .durum = 4}});
    // An order 30 days old is expected in the result, so the lookup is not tied to the date range
    // of the screen.
    belge(K::SatisSiparis, 41, bugun.addDays(-30), {{.sirano = 1, .durum = 3}});
    exec("insert into sss_kr_modelkart (modelkod, unvan) values ('M2', 'ÇİZGİLİ')");
    // Written by hand because belge fixes the model to M1. Order 41 thus has two rows with the
    // same status and different models.
    exec("insert into sss_hr_detsatissiparis (hareketno, sirano, sipdurum, modelkod, stokkod, miktar) values "
         "(41, 2, 3, 'M2', 'M2-01', 1)");
    SqlQuery q = dm->DbBaglanti.query(SiparisTakipService(*dm, takipTuru(K::SatisSiparis)).aramaSql());
    q.exec();
    QStringList satirlar;
    // Columns 5, 0 and 1 hold the order number, the model code and the status as a caption. The
    // code is trimmed before the comparison.
    while (q.next())
        satirlar << q.value(5).toString() + u' ' + q.value(0).toString().trimmed() + u' ' + q.value(1).toString();
    // Sorted as text, so the test says nothing about the order in which the query returns its
    // rows.
    satirlar.sort();
    EXPECT_EQ(satirlar, (QStringList{QStringLiteral("40 M1 Hazırlanıyor"), QStringLiteral("40 M1 Pasif Edildi"),
                                     QStringLiteral("41 M1 Tamamlandı"), QStringLiteral("41 M2 Tamamlandı")}));
}

TEST_F(SiparisTakipTest, AMoveThatAnotherWorkstationMadeFirstChangesNothing)
{
    belge(K::SatisSiparis, 5, bugun, {{.durum = 1}});
    DialogScript script;
    // Screen b loads its list before the other screen acts and keeps showing status 1, which is
    // the situation of two workstations.
    TFOzelSatisSiparisEkrani b;
    b.show();
    b.sekmeSec(1);
    ASSERT_EQ(numaralar(*b.listeler[1]), QList<qint64>{5});
    // workstation A moves the line to "Sevkiyata Hazır"
    {
        TFOzelSatisSiparisEkrani a;
        a.show();
        oge(a, "SevkiyataHazr1", 1);
        a.close();
    }
    ASSERT_EQ(durum(K::SatisSiparis, 5), 2);
    // The row is still in b's list, though the table already holds 2. The move to status 4 must
    // notice the difference and store nothing.
    b.izgaralar[1]->setCurrentRow(0);
    b.findChild<QAction*>(QStringLiteral("PasifEt2"))->trigger();
    EXPECT_EQ(durum(K::SatisSiparis, 5), 2);
    // The script spans both screens, so the single message also shows that the winning move of
    // screen a was silent.
    EXPECT_EQ(script.shown(),
              QStringList{QStringLiteral("Satır bu arada başka bir kullanıcı tarafından değiştirildi; liste yenilendi.")});
    EXPECT_EQ(b.listeler[1]->rowCount(), 0) << "the tab is refreshed";
    b.close();
}

TEST_F(SiparisTakipTest, AmountsUseTheStoredRateAndFootersNeverAddCurrencies)
{
    // Three lines to work out by hand: 4 × 250 at 8 %, 1000 × 1 at 7,5 % and 4 × 10 USD at 0 %.
    // The fractional rate matters, as does the last line, where bmiktar is larger than the
    // quantity.
    belge(K::SatisSiparis, 1, bugun,
          {{.sirano = 1, .miktar = 4, .fiyat = 250, .kdv = 8},
           {.sirano = 2, .miktar = 1000, .fiyat = 1, .kdv = 7.5},
           {.sirano = 3, .miktar = 4, .fiyat = 10, .kdv = 0, .bmiktar = 6, .pb = "USD"}});
    TFOzelSatisSiparisEkrani f;
    f.show();
    ASSERT_EQ(f.listeler[0]->rowCount(), 3);
    // 4 × 250 = 1.000, the tax on it is 80, and together they make 1.080.
    EXPECT_EQ(hucre(f, 0, 0, "Tutar"), QStringLiteral("1.000,00"));
    EXPECT_EQ(hucre(f, 0, 0, "KdvTutar"), QStringLiteral("80,00"));
    EXPECT_EQ(hucre(f, 0, 0, "TopTutar"), QStringLiteral("1.080,00"));
    EXPECT_EQ(hucre(f, 0, 0, "ModelUnvan"), QStringLiteral("BASKILI TİŞÖRT"));
    EXPECT_EQ(hucre(f, 0, 0, "Unvan"), QStringLiteral("ASYA TEKSTİL"));
    // 1.000 at 7,5 % is 75, where a rate rounded to 8 would give 80.
    EXPECT_EQ(hucre(f, 0, 1, "KdvTutar"), QStringLiteral("75,00")) << "7,5 % is not counted as 8 %";
    // The remainder is 4 − 6 = −2: it may go below zero and is not cut off at 0.
    EXPECT_EQ(hucre(f, 0, 2, "KMiktar"), QStringLiteral("-2,00"));
    // Quantities carry no currency and are added over all lines: 4 + 1.000 + 4 = 1.008.
    EXPECT_EQ(altToplam(f, 0, "Miktar"), QStringLiteral("1.008,00"));
    EXPECT_EQ(altToplam(f, 0, "Tutar"), QStringLiteral("2.000,00 TL  40,00 USD"));
    // 80 + 75 = 155 TL. USD stays in the footer even though its tax is 0, since a line in that
    // currency is listed.
    EXPECT_EQ(altToplam(f, 0, "KdvTutar"), QStringLiteral("155,00 TL  0,00 USD"));
    // 1.080 + 1.075 = 2.155 TL, with the 40 USD kept beside it.
    EXPECT_EQ(altToplam(f, 0, "TopTutar"), QStringLiteral("2.155,00 TL  40,00 USD"));
    f.close();
}

TEST_F(SiparisTakipTest, PurchaseOrderTrackingMovesOpensAndKeepsEachGridsLayout)
{
    belge(K::SatinAlmaSiparis, 7, bugun, {{.durum = 0}});
    {
        TFOzelSatinAlmaSiparisEkrani f;
        f.show();
        EXPECT_EQ(f.windowTitle(), QStringLiteral("OZEL SATIN ALMA SIPARIS"));
        QStringList sekmeler;
        for (int i = 0; i < f.sekmeler->count(); ++i)
            sekmeler << f.sekmeler->tabText(i);
        EXPECT_EQ(sekmeler, (QStringList{QStringLiteral("Tedarik Sürecinde"), QStringLiteral("Reddedilenler"),
                                         QStringLiteral("Tamamlananlar"), QStringLiteral("Pasif Edilenler")}));
        // The four grids are not copies of one another: the first differs from the second in this
        // caption and in the place of the tax rate, after TopTutar in one and after Tutar in the
        // other.
        EXPECT_EQ(f.izgaralar[0]->columnByField(QStringLiteral("EPosta"))->caption(), QStringLiteral("E-Posta"));
        EXPECT_EQ(f.izgaralar[1]->columnByField(QStringLiteral("EPosta"))->caption(), QStringLiteral("EPosta"));
        EXPECT_EQ(f.izgaralar[0]->columnByField(QStringLiteral("KdvOran"))->position(),
                  f.izgaralar[0]->columnByField(QStringLiteral("TopTutar"))->position() + 1);
        EXPECT_EQ(f.izgaralar[1]->columnByField(QStringLiteral("KdvOran"))->position(),
                  f.izgaralar[1]->columnByField(QStringLiteral("Tutar"))->position() + 1);

        // Making a line passive stores 3 here, so it must appear on tab 3 and not on tab 2 with
        // the completed lines.
        oge(f, "Pasifeek1", 0);
        EXPECT_EQ(durum(K::SatinAlmaSiparis, 7), 3);
        f.sekmeSec(2);
        EXPECT_EQ(f.listeler[2]->rowCount(), 0) << "not among the completed lines";
        f.sekmeSec(3);
        EXPECT_EQ(numaralar(*f.listeler[3]), QList<qint64>{7});

        // a double click opens the purchase order of that row, and again beside an open one
        QStringList acilan;
        // Stands in for the real order form. The zero timer fires once the dialog's event loop
        // runs, so the properties are read after the caller has set them, and the dialog then
        // closes itself.
        Screens::add(QStringLiteral("TFSatinAlmaSiparis"), [&](QWidget*) {
            auto* d = new QDialog;
            QTimer::singleShot(0, d, [d, &acilan] {
                acilan << d->property("DefaultHareketNo").toString() + u'/' + d->property("Tag").toString();
                d->reject();
            });
            return d;
        });
        // Passes the tracking screen off as an order form that is already open. The double click
        // must still create a new one.
        Screens::setInstance(QStringLiteral("TFSatinAlmaSiparis"), &f);
        f.izgaraCiftTiklandi(3, 0);
        // Cleared while f is still alive, so that no pointer to a destroyed screen stays
        // registered.
        Screens::setInstance(QStringLiteral("TFSatinAlmaSiparis"), nullptr);
        // The first part is the order number of the clicked row, the second the Tag the form is
        // opened with. A single entry means one form was opened.
        EXPECT_EQ(acilan, QStringList{QStringLiteral("7/245100")});

        oge(f, "MenuItem3", 3);
        EXPECT_EQ(durum(K::SatinAlmaSiparis, 7), 0);
        f.sekmeSec(0);
        EXPECT_EQ(numaralar(*f.listeler[0]), QList<qint64>{7});
        // Widths 101 to 104, a different one per grid. If the grids shared one stored layout, the
        // new screen would show the same width in all four.
        for (int i = 0; i < 4; ++i)
            f.izgaralar[i]->columnByField(QStringLiteral("StokKod"))->setWidth(101 + i);
        f.close();
    }
    TFOzelSatinAlmaSiparisEkrani g;
    g.show();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(g.izgaralar[i]->columnByField(QStringLiteral("StokKod"))->width(), 101 + i) << "grid " << i + 1;
    g.close();
}

TEST_F(SiparisTakipTest, OfferListsShowTheRangeByDateAndRefuseToBringBackATakenLine)
{
    // The numbers fall as the dates go back, so sorting by date and filtering by date can both be
    // read from the numbers alone.
    belge(K::SatinAlmaTeklif, 12, bugun, {{.durum = 0}});
    belge(K::SatinAlmaTeklif, 11, bugun.addDays(-2), {{.durum = 0}});
    belge(K::SatinAlmaTeklif, 10, bugun.addDays(-5), {{.durum = 0}});
    belge(K::SatinAlmaTeklif, 20, bugun, {{.sirano = 1, .durum = 3}, {.sirano = 2, .durum = 3}});
    // a purchase order took line 1 of offer 20 over
    exec("insert into sss_hr_bassatinalmasiparis (hareketno, tarih, carino) values (70, :t, 'S005')", {{"t", bugun}});
    exec("insert into sss_hr_detsatinalmasiparis (hareketno, sirano, stokkod, miktar, tekhno, teksno) values "
         "(70, 1, 'M1-01', 1, 20, 1)");
    DialogScript script;
    TFOzelSatinAlmaTeklif f;
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("ÖZEL SATIN ALMA TEKLİF EKRANI"));
    // The screen opens on today alone. Offer 20 is of today as well, but its lines have status 3
    // and belong to the last tab.
    EXPECT_EQ(numaralar(*f.listeler[0]), QList<qint64>{12});
    // From 3 days back, offer 11 (2 days old) comes in and offer 10 (5 days old) stays out. The
    // older one is listed first.
    f.EdtTarih1->setText(fmt::dateToStr(bugun.addDays(-3)));
    f.BtnYenileClick();
    EXPECT_EQ(numaralar(*f.listeler[0]), (QList<qint64>{11, 12})) << "the range, by date";

    f.sekmeSec(3);
    ASSERT_EQ(f.listeler[3]->rowCount(), 2);
    EXPECT_EQ(f.listeler[3]->value(0, QStringLiteral("SiraNo")).toInt(), 1) << "the line numbers are listed";
    f.izgaralar[3]->setCurrentRow(0);
    f.findChild<QAction*>(QStringLiteral("AktifEt1"))->trigger();
    // The refusal leaves the status at 3, and the message gives the reason.
    EXPECT_EQ(durum(K::SatinAlmaTeklif, 20, 1), 3);
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Bu teklif satırı bir siparişe alınmış; aktif edilemez.")});
    f.izgaralar[3]->setCurrentRow(1);
    f.findChild<QAction*>(QStringLiteral("AktifEt1"))->trigger();
    EXPECT_EQ(durum(K::SatinAlmaTeklif, 20, 2), 2) << "made passive by hand: back to accepted";
    // Still the one message from the refused line, so bringing back the free line was silent.
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_EQ(altToplam(f, 3, "Miktar"), QStringLiteral("1,00")) << "the passive tab shows its footers";
    f.close();

    // the sales offers' passive tab is read without line numbers
    belge(K::SatisTeklif, 30, bugun, {{.durum = 3}});
    TFOzelSatisTeklif s;
    s.show();
    s.sekmeSec(3);
    ASSERT_EQ(numaralar(*s.listeler[3]), QList<qint64>{30});
    // Unlike the purchase offers' passive tab checked above, this grid has no such column, and the
    // lookup gives null.
    EXPECT_EQ(s.izgaralar[3]->columnByField(QStringLiteral("SiraNo")), nullptr);
    EXPECT_EQ(s.izgaralar[3]->columns().last()->fieldName(), QStringLiteral("OzelSartlar"));
    s.close();
}

TEST_F(SiparisTakipTest, ADoubleClickOpensTheSalesOrderOnlyWithItsRightAndRefreshesAfter)
{
    belge(K::SatisSiparis, 8, bugun, {{.durum = 0}});
    QString acilan;
    Screens::add(QStringLiteral("TFSatisSiparis"), [&](QWidget*) {
        auto* d = new QDialog;
        // the order form records what it was given and, meanwhile, the line is completed
        QTimer::singleShot(0, d, [this, d, &acilan] {
            acilan = d->property("DefaultHareketNo").toString() + u'/' + d->property("Tag").toString();
            exec("update sss_hr_detsatissiparis set sipdurum = 3 where hareketno = 8");
            d->reject();
        });
        return d;
    });
    DialogScript script;
    TFOzelSatisSiparisEkrani f;
    f.show();
    ASSERT_EQ(f.listeler[0]->rowCount(), 1);

    exec("insert into kullanici (kullaniciadi) values ('AYSE')");
    // From here on the right is asked for a user who has no row in yetkiler.
    dm->glbKullaniciAdi = QStringLiteral("AYSE");
    f.izgaraCiftTiklandi(0, 0);
    // An empty string shows the form was never opened; the refusal must come before it.
    EXPECT_EQ(acilan, QString());
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Satış Sipariş Ekranına Yetkiniz Bulunmamaktadır.")});
    // The form number of the right is the same 230610 the opened form receives as its Tag.
    exec("insert into yetkiler (kullaniciadi, formno, yetki) values ('AYSE', 230610, '1')");
    // The same screen is used without being reopened, so the right must be looked up at each
    // double click and not once at the start.
    f.izgaraCiftTiklandi(0, 0);
    EXPECT_EQ(acilan, QStringLiteral("8/230610"));
    EXPECT_EQ(f.listeler[0]->rowCount(), 0) << "refreshed after the order form closed";
    f.close();
}

TEST_F(SiparisTakipTest, TheWorkbookHoldsTheTabAsListedWithStockAndStationQuantities)
{
    // Both lines lie on the third tab. The remainders expected in the workbook are 5 − 1 = 4 and 3
    // − 0 = 3.
    belge(K::SatisSiparis, 9, bugun, {{.sirano = 1, .durum = 2, .miktar = 5, .bmiktar = 1, .stok = "M1-01"},
                                      {.sirano = 2, .durum = 2, .miktar = 3, .stok = "M1-02"}});
    // M1-01 stands at −3: a despatch of 3 and nothing in
    exec("insert into sss_hr_bassevk (hareketno, tarih, depokod, carino, parabirimi, silindi) values (1, :t, 'D1', "
         "'M001', 'TL', 0)",
         {{"t", bugun}});
    exec("insert into sss_hr_detsevk (hareketno, sirano, stokkod, modelkod, depokod, miktar, toptutar, parabirimi) "
         "values (1, 1, 'M1-01', 'M1', 'D1', 3, 30, 'TL')");
    // M1-02 at the stations: sent 20, finished 8, waste 2 on a live movement, 5 on a deleted one
    exec("insert into tek_hr_basistasyonhareket (hareketno, tarih, silindi) values (1, :t, 0)", {{"t", bugun}});
    exec("insert into tek_hr_basistasyonhareket (hareketno, tarih, silindi) values (2, :t, 1)", {{"t", bugun}});
    // The live movement leaves 20 − 8 − 2 = 10 at the stations. The 5 pieces below belong to the
    // movement marked as deleted and must not be counted.
    exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, miktar, bmiktar, firemiktar) values "
         "(1, 1, 'M1-02', 20, 8, 2)");
    exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, miktar, bmiktar, firemiktar) values "
         "(2, 1, 'M1-02', 5, 0, 0)");
    DialogScript script;
    TFOzelSatisSiparisEkrani f;
    f.show();

    // the empty tab: title, headers, totals in row 4, all 0
    f.BtnExcelClick();
    ASSERT_EQ(acilanlar.size(), 1);
    {
        // The reader counts rows and columns from 0, so index 2 is the header in sheet row 3 and
        // index 3 is sheet row 4.
        const auto s = SheetReader::open(acilanlar[0]);
        EXPECT_TRUE(acilanlar[0].endsWith(QStringLiteral("/SatisSiparisOzel.xlsx")));
        EXPECT_EQ(s->cell(0, 3), QStringLiteral("SATIS SIPARIS OZEL"));
        QStringList basliklar;
        for (int c = 0; c < 15; ++c)
            basliklar << s->cell(2, c);
        QStringList beklenen;
        for (const char* b : {"SipDurum", "HNo", "Tarih", "BasTarih", "BitTarih", "ModelKod", "StokKod", "StokUnvan",
                              "CariNo", "CariUnvan", "Miktar", "BMiktar", "KMiktar", "Stok", "İstasyon"})
            beklenen << QString::fromUtf8(b);
        EXPECT_EQ(basliklar, beklenen);
        // Columns 10 to 14 are the five quantities. They must be numbers even without lines, so an
        // empty cell or a text 0 would fail.
        for (int c = 10; c < 15; ++c) {
            EXPECT_EQ(s->kind(3, c), SheetReader::Kind::Number) << c;
            EXPECT_EQ(s->number(3, c), 0) << c;
        }
        // Rows 0 to 3 and no more: the totals follow the headers directly.
        EXPECT_EQ(s->rowCount(), 4);
    }

    // the tab as at its last refresh: a line moved since still goes out
    f.sekmeSec(2);
    exec("update sss_hr_detsatissiparis set sipdurum = 3 where hareketno = 9 and sirano = 2");
    f.BtnExcelClick();
    ASSERT_EQ(acilanlar.size(), 2);
    {
        const auto s = SheetReader::open(acilanlar[1]);
        EXPECT_EQ(s->cell(3, 0), QStringLiteral("Sevkiyata Hazır"));
        EXPECT_EQ(s->cell(3, 1), QStringLiteral("9"));
        EXPECT_EQ(s->kind(3, 2), SheetReader::Kind::Date);
        EXPECT_EQ(s->cell(3, 7), QStringLiteral("BASKILI TİŞÖRT"));
        EXPECT_EQ(s->cell(3, 9), QStringLiteral("ASYA TEKSTİL"));
        // The columns are Miktar, BMiktar, KMiktar, Stok and İstasyon. The stock of M1-01 is −3
        // but appears as 0, and the total counts that 0 as well.
        const double satir1[] = {5, 1, 4, 0, 0}, satir2[] = {3, 0, 3, 0, 10}, toplam[] = {8, 1, 7, 0, 10};
        for (int c = 0; c < 5; ++c) {
            EXPECT_EQ(s->number(3, 10 + c), satir1[c]) << "row 4 column " << c;
            EXPECT_EQ(s->number(4, 10 + c), satir2[c]) << "row 5 column " << c;
            EXPECT_EQ(s->number(5, 10 + c), toplam[c]) << "totals column " << c;
        }
        // The totals row carries no label or status in its first column.
        EXPECT_EQ(s->cell(5, 0), QString());
    }
    EXPECT_EQ(script.shown(), QStringList());

    // many codes are read in one pass over all codes, with the same figures
    QStringList kodlar{QStringLiteral("M1-01")};
    // 151 codes, of which 150 have no movements. Such codes must be absent from the result, not
    // present with 0.
    for (int i = 0; i < 150; ++i)
        kodlar << QStringLiteral("YOK-%1").arg(i);
    SiparisTakipService servis(*dm, takipTuru(K::SatisSiparis));
    const QHash<QString, double> stok = servis.stokBakiyeleri(kodlar);
    // The service keeps the true −3; the 0 in the workbook is made later, on the way to the sheet.
    EXPECT_EQ(stok, (QHash<QString, double>{{QStringLiteral("M1-01"), -3}}));
    // M1-02 is appended to the same long list. M1-01 has no station movement and so is missing
    // from this result.
    EXPECT_EQ(servis.istasyonMiktarlari(kodlar << QStringLiteral("M1-02")),
              (QHash<QString, double>{{QStringLiteral("M1-02"), 10}}));

    // a target that cannot be written: the error, no workbook opened
    QFile::remove(f.excelYolu());
    ASSERT_TRUE(QDir().mkpath(f.excelYolu()));
    f.BtnExcelClick();
    // The count is still 2 from the exports before, so a failed write opens nothing.
    EXPECT_EQ(acilanlar.size(), 2);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.shown()[0].startsWith(QStringLiteral("Excel Dosyası Yazılamadı!\n"))) << script.shown()[0].toStdString();
    f.close();
}

} // namespace
