// The financial summary: the converted sums (rounded per row, rows without a factor counted),
// each row's conditions and placing, the cash and stock rules on today's rates, "TOPLAM", the
// failures, and the drill-downs with their presets and lists.
#include "accounts/CariBakiye.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "reports/FinansRaporu.h"
#include "reports/OzelIcmalEkrani.h"
#include "reports/OzelIcmalListeleri.h"
#include "reports/OzelIcmalService.h"
#include "reports/tests/RaporFixture.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

using namespace talvo;
using namespace talvo::testing;


namespace {

// The summary is drawn up as of this day. The helpers' default dates fall in early June and so
// count; a row dated one day later must not.
const QDate kGun(2025, 6, 30);

class OzelIcmalTest : public RaporFixture {
protected:
    // The three selling rates are today's rates, used by the cash and stock rules; converted sums
    // of account rows use the rate on the row while the rate type is 0. The cheque root 101.01
    // matches the default origin in Belge. The three customer cards differ in kind, which the
    // account list groups by.
    void SetUp() override
    {
        RaporFixture::SetUp();
        dm->KurSatisUsd = 40;
        dm->KurSatisEur = 44;
        dm->KurSatisGbp = 50;
        dm->FinansKurTipi = 0;
        dm->FLGOZELICMAL = 0;
        dm->CekDuzPortfoy = QStringLiteral("101.01");
        for (const auto& [no, tip] : {std::pair{"0001", "TOPTAN"}, {"0002", "PERAKENDE"}, {"0003", "IHRACAT"}})
            exec("insert into om_kr_mskart (kebir, kartno, unvan, mstip) values ('120', :k, :k, :t)", {{"k", no}, {"t", tip}});
        exec("insert into om_kr_mskart (kebir, kartno, unvan, mstip) values ('320', '0009', 'EGE', 'IMALATCI')");
    }
    // The hook and the registered screens outlive a test and hold lambdas that refer to its
    // locals, so both are removed before the base class tears down.
    void TearDown() override
    {
        TFOzelIcmalListe::modalGoster() = nullptr;
        for (const char* s : {"TFFisMizan", "TFOzelCekEkrani"})
            Screens::remove(QLatin1String(s));
        RaporFixture::TearDown();
    }

    // The defaults give an ordinary TL row in state 1, dated before kGun. Tests set fields by
    // name, and C++ requires those names to follow the order of declaration here.
    struct Cari {
        const char* carino;
        double borc = 0, alacak = 0;
        const char* pb = "TL";
        double kur1 = 0;
        const char* karsiliksiz = "0";
        QDate tarih = QDate(2025, 6, 1);
        const char* drm = "1";
        int kurFarki = 0;
        int silindi = 0;
    };
    // Stores the one currency in both currency columns and fills just the first rate. That rate is
    // 0 unless given, so a USD row converted by its own rate needs kur1.
    void cari(const Cari& c)
    {
        exec("insert into om_hr_carihareket (carino, tarih, drm, karsiliksiz, parabirimi, dparabirimi, borc, alacak, "
             "flgkurfarki, kur1, silindi) values (:c, :t, :d, :k, :pb, :pb, :b, :a, :f, :k1, :s)",
             {{"c", c.carino}, {"t", c.tarih}, {"d", c.drm}, {"k", c.karsiliksiz}, {"pb", c.pb}, {"b", c.borc},
              {"a", c.alacak}, {"f", c.kurFarki}, {"k1", c.kur1}, {"s", c.silindi}});
    }
    // cek chooses between the cheque and the note tables. By default the paper came from an
    // account under the portfolio root and is at its current position, sondurum 1.
    struct Belge {
        bool cek;
        int tip;
        const char* karsiliksiz;
        const char* yer;
        double tutar;
        const char* belgeNo = "A1";
        const char* geldigi = "101.01.001";
        int sondurum = 1;
        const char* pb = "TL";
    };
    // Cheques and notes have the same layout in different tables, with a differently named kind
    // column, so one helper serves both by putting those names into the text. Each call makes one
    // bordro with one paper.
    void belge(const Belge& b)
    {
        const qint64 no = ++m_bordro;
        dm->DbWrite.exec(QStringLiteral("insert into %1 (bordrono, tarih, %2, silindi, drm, parabirimi, karsiliksiz, "
                                        "geldigikartno, gittigikartno) values (:n, :t, :tip, 0, '1', :pb, :k, :g, '')")
                             .arg(b.cek ? QStringLiteral("om_hr_bascek") : QStringLiteral("om_hr_bassenet"),
                                  b.cek ? QStringLiteral("cektip") : QStringLiteral("senettip")),
                         {{QStringLiteral("n"), no},
                          {QStringLiteral("t"), QDate(2025, 6, 2)},
                          {QStringLiteral("tip"), b.tip},
                          {QStringLiteral("pb"), QLatin1String(b.pb)},
                          {QStringLiteral("k"), QLatin1String(b.karsiliksiz)},
                          {QStringLiteral("g"), QLatin1String(b.geldigi)}});
        dm->DbWrite.exec(QStringLiteral("insert into %1 (bordrono, sirano, belgeno, tutar, sondurum, sonyerno) values (:n, 1, :b, :t, :s, :y)")
                             .arg(b.cek ? QStringLiteral("om_hr_detcekgiris") : QStringLiteral("om_hr_detsenetgiris")),
                         {{QStringLiteral("n"), no},
                          {QStringLiteral("b"), QLatin1String(b.belgeNo)},
                          {QStringLiteral("t"), b.tutar},
                          {QStringLiteral("s"), b.sondurum},
                          {QStringLiteral("y"), QLatin1String(b.yer)}});
    }
    // A voucher line in its document currency (dparabirimi).
    void satir(const char* hesap, const char* pb, double borc, double alacak, const QDate& tarih = QDate(2025, 6, 3),
               int kurFarki = 0)
    {
        // Each call makes a voucher of its own with one line, so the lines do not have to balance
        // and can carry different dates.
        const qint64 no = ++m_fis;
        exec("insert into om_hr_basfis (hareketno, tarih, saat, drm) values (:n, :t, '10:00:00', '1')", {{"n", no}, {"t", tarih}});
        exec("insert into om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, parabirimi, dparabirimi, "
             "flgkurfarki) values (:n, 1, :h, :b, :a, :pb, :pb, :f)",
             {{"n", no}, {"h", hesap}, {"b", borc}, {"a", alacak}, {"pb", pb}, {"f", kurFarki}});
    }
    // Clears the movements but leaves the cards, the rate table and the settings on dm. A rate
    // inserted or a root cleared earlier in a test is therefore still in force afterwards.
    void temizle()
    {
        for (const char* t : {"om_hr_carihareket", "om_hr_bascek", "om_hr_detcekgiris", "om_hr_bassenet",
                              "om_hr_detsenetgiris", "om_hr_basfis", "om_hr_detfis"})
            dm->DbWrite.exec(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    }

    // Today's rates are wrapped in a new object for each call, so nothing that object holds
    // carries over from one run to the next.
    IcmalSonucu icmal(const char* pb, const QDate& d = kGun)
    {
        BugununKurlari k(*dm, {});
        return OzelIcmalService(*dm).hesapla(d, QLatin1String(pb), k);
    }
    // "caption BORC ALACAK" per shown row.
    static QStringList satirlar(const IcmalSonucu& r)
    {
        QStringList l;
        for (const IcmalKalemi& k : r.kalemler)
            l << QStringLiteral("%1 %2 %3").arg(k.baslik, QString::number(k.borc, 'f', 2), QString::number(k.alacak, 'f', 2));
        return l;
    }
    // Reads the cells through the grid's display text, so number formatting such as "2.000,00" is
    // part of what is compared.
    static QStringList izgara(const TFOzelIcmalEkrani& e)
    {
        QStringList l;
        for (int r = 0; r < e.mt.rowCount(); ++r) {
            QStringList h;
            for (const char* a : {"Baslik", "Borc", "Alacak"})
                h << e.dbgTV->columnByField(QLatin1String(a))->displayText(e.mt.value(r, QLatin1String(a)));
            l << h.join(u'|');
        }
        return l;
    }
    // Does the same for a drill-down list, with the caller naming the columns because the lists
    // differ in theirs.
    static QStringList liste(const TFOzelIcmalListe& f, const QList<const char*>& alanlar)
    {
        QStringList l;
        for (int r = 0; r < f.mt.rowCount(); ++r) {
            QStringList h;
            for (const char* a : alanlar)
                h << f.dbgTV->columnByField(QLatin1String(a))->displayText(f.mt.value(r, QLatin1String(a)));
            l << h.join(u'|');
        }
        return l;
    }
    // Rows are found by caption because their positions shift: a summary row with nothing in it is
    // left out. A missing caption is recorded as a failure and gives -1, and the test carries on.
    int satirNo(const TFOzelIcmalEkrani& e, const QString& baslik)
    {
        for (int r = 0; r < e.mt.rowCount(); ++r)
            if (e.mt.value(r, QStringLiteral("Baslik")).toString() == baslik)
                return r;
        ADD_FAILURE() << baslik.toStdString();
        return -1;
    }

    // Shared by cheques and notes and not reset by temizle, so a bordro number is used once within
    // a test.
    qint64 m_bordro = 0;
};

// A product of 0.01 × 30.4 is 0.304 and becomes 0.30, three times over. The test then takes a
// currency the row may not be converted from, and a rate that is absent.
TEST_F(OzelIcmalTest, ConvertedSumsRoundEachRowAndCountRowsWithoutAFactor)
{
    // 3 × 0,01 USD at 30,4: each product rounds to 0,30 before the sum (not 0,91)
    for (int i = 0; i < 3; ++i)
        cari({.carino = "M0001", .borc = 0.01, .pb = "USD", .kur1 = 30.4});
    EXPECT_EQ(satirlar(icmal("TL")), (QStringList{"Müşteriler 0.90 0.00", "TOPLAM 0.90 0.00"}));

    // an exchange difference in EUR counts in EUR only
    temizle();
    cari({.carino = "M0001", .borc = 10, .pb = "EUR", .kurFarki = 1});
    exec("insert into kurlar (tarih, parabirimi, satiskur) values (:t, 'EUR', 44)", {{"t", TDm::GetSqlDate()}});
    // The row exists but belongs to EUR alone, so the customer row disappears and the total stays
    // as a row of zeros.
    EXPECT_EQ(satirlar(icmal("TL")), (QStringList{"TOPLAM 0.00 0.00"}));
    EXPECT_EQ(satirlar(icmal("EUR")), (QStringList{"Müşteriler 10.00 0.00", "TOPLAM 10.00 0.00"}));

    // rate type 1 on a day without a USD rate: nothing added, counted, the rest listed
    temizle();
    dm->FinansKurTipi = 1;
    cari({.carino = "M0001", .borc = 100, .pb = "USD"});
    cari({.carino = "M0002", .borc = 250});
    satir("102.01.001", "TL", 0, 40);
    const IcmalSonucu r = icmal("TL");
    // The total is net and placed by its sign: 250 − 40 = 210 on the debit side. The 100 USD have
    // no part in it.
    EXPECT_EQ(satirlar(r), (QStringList{"Müşteriler 250.00 0.00", "Banka 0.00 40.00", "TOPLAM 210.00 0.00"}));
    // The count reports the one USD row that was left out, so a short total can be told from a
    // complete one.
    EXPECT_EQ(r.kurEksik, 1);
}

// Each case seeds a few rows and states the complete list expected, so a row counted under a
// second caption also fails. The total is debit minus credit over the rows that take part, shown
// on the side of its sign.
TEST_F(OzelIcmalTest, EachRowCountsWhatItsConditionsSayAndIsPlacedBySign)
{
    struct Durum {
        const char* ne;
        // Seeds the rows of one case; it runs after the tables are cleared.
        std::function<void()> kur;
        QStringList beklenen;   // the rows before "TOPLAM", then "TOPLAM"
    };
    const QList<Durum> durumlar{
        {"a closed customer: not a customer row", [&] { cari({.carino = "M0001KAPALI", .borc = 5}); }, {"TOPLAM 0.00 0.00"}},
        {"a closed supplier stays", [&] { cari({.carino = "S0009KAPALI", .alacak = 30}); },
         {"Satıcılar 0.00 30.00", "TOPLAM 0.00 30.00"}},
        {"deleted, state 3, after the date: nothing",
         [&] {
             // Each of the three rows breaks one condition and is otherwise countable, so one
             // condition dropped from the query would bring back 5.
             cari({.carino = "M0001", .borc = 5, .silindi = 1});
             cari({.carino = "M0001", .borc = 5, .drm = "3"});
             cari({.carino = "M0001", .borc = 5, .tarih = kGun.addDays(1)});
         },
         {"TOPLAM 0.00 0.00"}},
        {"dishonoured and collateral accounts, closed ones too",
         [&] {
             // A closed account is left out of the plain customer row but counts here, on the
             // dishonoured row. The total is 7 − 8 + 9 = 8 on the debit side.
             cari({.carino = "M0001KAPALI", .borc = 7, .karsiliksiz = "1"});
             cari({.carino = "S0009", .alacak = 8, .karsiliksiz = "1"});
             cari({.carino = "M0002", .borc = 9, .karsiliksiz = "2"});
         },
         {"Müşteriler(Karşılıksız) 7.00 0.00", "Satıcılar(Karşılıksız) 0.00 8.00", "Müşteriler(Teminat) 9.00 0.00",
          "TOPLAM 8.00 0.00"}},
        {"portfolio cheques under the portfolio roots only, current positions only",
         [&] {
             // Of the three cheques one counts: the second came from an account outside the
             // portfolio root, and the third is a past position, sondurum 0. Their amounts 1 and 2
             // would show in the sum at once.
             belge({.cek = true, .tip = 0, .karsiliksiz = "0", .yer = "PORTFOY", .tutar = 60});
             belge({.cek = true, .tip = 0, .karsiliksiz = "0", .yer = "PORTFOY", .tutar = 1, .geldigi = "120.01"});
             belge({.cek = true, .tip = 0, .karsiliksiz = "0", .yer = "PORTFOY", .tutar = 2, .sondurum = 0});
         },
         {"Portföydeki Çekler 60.00 0.00", "TOPLAM 60.00 0.00"}},
        {"dishonoured cheques stay out of the total",
         [&] {
             // The 40 has a row of its own but the total is 15, so not every row shown is part of
             // the total.
             belge({.cek = true, .tip = 1, .karsiliksiz = "1", .yer = "PORTFOY", .tutar = 40});
             belge({.cek = true, .tip = 5, .karsiliksiz = "0", .yer = "BANKA", .tutar = 15});
         },
         {"Karşılıksız Çekler 40.00 0.00", "Bankadaki Çekler 15.00 0.00", "TOPLAM 15.00 0.00"}},
        {"notes, own ones reversed",
         [&] {
             belge({.cek = false, .tip = 0, .karsiliksiz = "0", .yer = "PORTFOY", .tutar = 11});
             belge({.cek = false, .tip = 5, .karsiliksiz = "0", .yer = "BANKA", .tutar = 12});
             // An own note is recognised by a number that begins with K, so X7 with its 99 is
             // ignored. Own notes are a debt and stand on the credit side: 11 + 12 − 30 = −7, a
             // total of 7 in credit.
             belge({.cek = false, .tip = 9, .karsiliksiz = "0", .yer = "CARI", .tutar = 30, .belgeNo = "K7"});
             belge({.cek = false, .tip = 9, .karsiliksiz = "0", .yer = "CARI", .tutar = 99, .belgeNo = "X7"});
         },
         {"Portföydeki Senetler 11.00 0.00", "Bankadaki Senetler 12.00 0.00", "Kestiğimiz Senetler 0.00 30.00",
          "TOPLAM 0.00 7.00"}},
        {"voucher rows by root, states 1 and 2",
         [&] {
             // Accounts are matched by the start of their number. The total is 500 + 21 + 70 − 900
             // = −309 and moves to the credit side.
             satir("255.01", "TL", 500, 0);
             satir("131.01", "TL", 20, 0);
             satir("108.01", "TL", 70, 0);
             satir("300.01", "TL", 0, 900);
             satir("1310", "TL", 1, 0);   // under 131 as well: a prefix, like the Part's LIKE
         },
         {"Demirbaşlar 500.00 0.00", "Ortaklar 21.00 0.00", "Kredi Kartı 70.00 0.00", "Krediler 0.00 900.00",
          "TOPLAM 0.00 309.00"}},
    };
    for (const Durum& d : durumlar) {
        // The cases share one database, so the rows of the case before must go first.
        temizle();
        d.kur();
        EXPECT_EQ(satirlar(icmal("TL")), d.beklenen) << d.ne;
    }

    // a role without a root: no row, whatever the accounts hold
    temizle();
    satir("255.01", "TL", 500, 0);
    dm->Demirbaslar.clear();
    // The 500 on 255.01 is still in the tables, so the missing row comes from the cleared root and
    // not from a lack of data.
    EXPECT_EQ(satirlar(icmal("TL")), (QStringList{"TOPLAM 0.00 0.00"}));

    // a cancelled refresh stops at once and leaves no transaction behind
    int adim = 0;
    BugununKurlari k(*dm, {});
    // The progress callback is asked at each step, and returning false cancels by throwing Abort.
    // It accepts steps 1 and 2 and refuses the third.
    EXPECT_THROW(OzelIcmalService(*dm).hesapla(kGun, QStringLiteral("TL"), k,
                                               [&](int i, int) {
                                                   adim = i;
                                                   return i < 3;
                                               }),
                 Abort);
    // The last step recorded is the refused one, so no further step was started after it.
    EXPECT_EQ(adim, 3);
    EXPECT_FALSE(dm->DbBaglanti.inTransaction());
}

TEST_F(OzelIcmalTest, TheScreenListsTheRowsWithTheirTotalAndOwnDocumentsOnTheCreditSide)
{
    cari({.carino = "M0001", .borc = 2000});
    belge({.cek = true, .tip = 9, .karsiliksiz = "0", .yer = "CARI", .tutar = 700, .belgeNo = "K12"});
    belge({.cek = true, .tip = 0, .karsiliksiz = "1", .yer = "PORTFOY", .tutar = 100});
    belge({.cek = false, .tip = 7, .karsiliksiz = "1", .yer = "PORTFOY", .tutar = 50});
    // Created before the screen, so messages raised while it opens are caught as well.
    DialogScript script;
    TFOzelIcmalEkrani e;
    e.show();
    EXPECT_EQ(e.Ed_Tarih->text(), TDm::GetSqlDate().toString(QStringLiteral("dd.MM.yyyy")));
    // The total is 2000 + 100 − 700 = 1400: the 50 of dishonoured notes is shown but not added,
    // and the own cheque lowers the sum. The screen starts on today's date, which is why the June
    // rows are in it.
    EXPECT_EQ(izgara(e), (QStringList{"Müşteriler|2.000,00|0,00", "Temdid Çekler|100,00|0,00", "Kestiğimiz Çekler|0,00|700,00",
                                      "Karşılıksız Senetler|50,00|0,00", "TOPLAM|1.400,00|0,00"}));
    EXPECT_TRUE(e.lbKurEksik->text().isEmpty());
    // The look is read from the view's model, as the grid would paint it, with a different
    // background for the debit and credit columns.
    const QAbstractItemModel* m = e.dbgTV->view()->model();
    const QFont f = m->index(0, 0).data(Qt::FontRole).value<QFont>();
    EXPECT_TRUE(f.bold() && f.family() == QLatin1String("Tahoma") && f.pointSize() == 13);
    EXPECT_EQ(m->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(0xA6, 0xCA, 0xF0));
    EXPECT_EQ(m->index(0, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(0xC0, 0xDC, 0xC0));

    // an invalid date: the failure text, an empty grid
    e.Ed_Tarih->setText(QStringLiteral("31.02.2025"));
    e.BtnYenile->click();
    EXPECT_EQ(e.mt.rowCount(), 0);
    // The message must name the text that was typed, so the user sees which entry was refused.
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("İcmal Hazırlanamadı!\n"))) << script.lastShown().toStdString();
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("31.02.2025"))) << script.lastShown().toStdString();

    // a double click on "TOPLAM" opens nothing; "Kestiğimiz Çekler" before the cheque screen exists
    e.Ed_Tarih->setText(kGun.toString(QStringLiteral("dd.MM.yyyy")));
    e.BtnYenile->click();
    // Drops the date message, so that the next check sees just what the double click on the total
    // causes.
    script.clearShown();
    e.dbgTVCellDblClick(satirNo(e, QStringLiteral("TOPLAM")));
    EXPECT_TRUE(script.shown().isEmpty());
    e.dbgTVCellDblClick(satirNo(e, QStringLiteral("Kestiğimiz Çekler")));
    // A screen that is not registered leads to a message with its name, and the summary stays
    // usable.
    EXPECT_EQ(script.lastShown(), Screens::notAvailableText(QStringLiteral("Özel Çek Ekranı")));

    // once the cheque screen is there: its presets, the run, then the kind, then the screen
    struct Cek : QDialog, CekSenetEkraniArayuz {
        using QDialog::QDialog;
        // Writes down each call in order instead of acting on it, so the trace shows the sequence
        // as well as the values.
        void onAyarla(const CekSenetOnAyar& a) override
        {
            *iz << QStringLiteral("on %1 %2 %3 %4").arg(a.karsiliksiz, a.durum, a.dokumPB, a.kendi ? "K" : "-");
        }
        void tipAyarla(BelgeTipi t) override { *iz << QStringLiteral("tip[%1]").arg(belgeTipiKosulu(t, QStringLiteral("cektip"))); }
        void BtnYazdirClick() override { *iz << QStringLiteral("yazdir"); }
        QStringList* iz = nullptr;
    };
    QStringList iz;
    // The recorder is attached before the widget is handed over, because the presets are sent
    // right afterwards and write through that pointer. The widget gets the caller's parent.
    Screens::add(QStringLiteral("TFOzelCekEkrani"), [&](QWidget* p) -> QWidget* {
        auto* c = new Cek(p);
        c->iz = &iz;
        return c;
    });
    // Adds its mark where the dialog would open, which places the modal step last in the trace.
    TFOzelIcmalListe::modalGoster() = [&](QDialog&) { iz << QStringLiteral("modal"); };
    e.cb_DokumParaBirimi->setCurrentText(QStringLiteral("USD"));
    e.dbgTVCellDblClick(satirNo(e, QStringLiteral("Kestiğimiz Çekler")));
    e.dbgTVCellDblClick(satirNo(e, QStringLiteral("Temdid Çekler")));
    // Own cheques are marked K and need no further condition on the kind, so theirs is empty. The
    // other row narrows the screen to kind 0. In both, the kind is set after the run, and the
    // currency is the one now in the box.
    EXPECT_EQ(iz, (QStringList{"on CARI CARI USD K", "yazdir", "tip[]", "modal", "on KARSILIKSIZ PORTFOY USD -", "yazdir",
                               "tip[ and bc.cektip=0 ]", "modal"}));
}

// Cash balances are converted with today's rates on dm: 200 EUR × 44 / 40 = 220 USD, and 880 TL /
// 44 = 20 EUR. Bank lines are converted in the database instead, so a missing GBP rate is met
// along two separate paths.
TEST_F(OzelIcmalTest, CashRuleUsesTodaysRatesAndAMissingOneIsAskedOnceAndCounted)
{
    satir("100.01.00001", "EUR", 200, 0);
    DialogScript script;
    TFOzelIcmalEkrani e;
    e.show();
    // closing the currency list refreshes
    e.cb_DokumParaBirimi->showPopup();
    // The new currency has to be set while the list is open, since it is the closing that starts
    // the refresh.
    e.cb_DokumParaBirimi->setCurrentText(QStringLiteral("USD"));
    e.cb_DokumParaBirimi->hidePopup();
    EXPECT_EQ(izgara(e), (QStringList{"Kasa|220,00|0,00", "TOPLAM|220,00|0,00"}));

    temizle();
    satir("100.01.00001", "TL", 880, 0);
    e.cb_DokumParaBirimi->setCurrentText(QStringLiteral("EUR"));
    e.BtnYenile->click();
    EXPECT_EQ(izgara(e), (QStringList{"Kasa|20,00|0,00", "TOPLAM|20,00|0,00"}));

    // no GBP rate today: asked once, declined, the GBP balance left out and counted
    satir("100.01.00002", "GBP", 10, 0);
    satir("102.01.00001", "GBP", 10, 0);   // converted in the database: no rate either, counted
    // A rate of 0 stands for no rate today. The answer must be queued before the click, because
    // the question comes up during the refresh.
    dm->KurSatisGbp = 0;
    script.answer(DlgButton::No);
    e.cb_DokumParaBirimi->setCurrentText(QStringLiteral("TL"));
    e.BtnYenile->click();
    // The queued "No" has been used up, so the question really was asked.
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(izgara(e), (QStringList{"Kasa|880,00|0,00", "TOPLAM|880,00|0,00"}));
    // One is the GBP cash balance and the other the GBP bank line; both paths report into the same
    // count. The bank had nothing else, so it has no row in the grid.
    EXPECT_EQ(e.lbKurEksik->text(), QStringLiteral("Kuru olmayan 2 satır toplama katılmadı."));
}

// The preset is a range of accounts built from the row's root: from the root itself up to the root
// with a 9 appended, so 131 gives 131 to 1319. The start date is fixed at 01.01.2000 and the end
// is the date on the screen.
TEST_F(OzelIcmalTest, TrialBalanceDrillDownPresetsTheRootRangeLevelThreeAndRunsUnshown)
{
    satir("131.01", "TL", 20, 0);
    satir("100.01.00001", "TL", 5, 0);
    DialogScript script;
    TFOzelIcmalEkrani e;
    e.show();
    e.Ed_Tarih->setText(QStringLiteral("30.06.2025"));
    e.BtnYenile->click();
    // Makes sure no such screen is registered, so the first double click takes the "not available"
    // path.
    Screens::remove(QStringLiteral("TFFisMizan"));
    e.dbgTVCellDblClick(satirNo(e, QStringLiteral("Ortaklar")));
    EXPECT_EQ(script.lastShown(), Screens::notAvailableText(QStringLiteral("Fiş Mizan")));

    // the trial balance takes the preset through its interface and previews; it is never shown
    struct Mizan : QDialog, FisRaporuArayuz {
        using QDialog::QDialog;
        // Starts a fresh list for each preset, so the second drill-down below is not mixed with
        // the first.
        void onAyarla(const FisRaporuAyari& a) override
        {
            *calisan = QStringList{a.tarih1, a.tarih2, a.hesapNo, a.ozetMizani ? QStringLiteral("ozet") : QString()};
        }
        // Notes whether the window is visible at the moment it is asked to print; it must not be.
        void yazdir() override { *calisan << QStringLiteral("yazdir") << (isVisible() ? "gosterildi" : "gosterilmedi"); }
        QStringList* calisan = nullptr;
    };
    QStringList calisan;
    Screens::add(QStringLiteral("TFFisMizan"), [&](QWidget* p) -> QWidget* {
        auto* m = new Mizan(p);
        m->calisan = &calisan;
        return m;
    });
    e.dbgTVCellDblClick(satirNo(e, QStringLiteral("Ortaklar")));
    EXPECT_EQ(calisan, (QStringList{"01.01.2000", "30.06.2025", "131 arasında 1319", "ozet", "yazdir", "gosterilmedi"}));
    // the root is read at the click
    exec("update om_pr_rooter set veri = '100.01' where nitelik = 'KASA'");
    // The summary was not refreshed after the root changed in the table, yet the range follows the
    // new root 100.01.
    e.dbgTVCellDblClick(satirNo(e, QStringLiteral("Kasa")));
    EXPECT_EQ(calisan.value(2), QStringLiteral("100.01 arasında 100.019"));
}

// The kind comes from the card, so M0001, M0002 and M0003 fall under three kinds. The closed
// account has no card of that number and its 1000 appears under none, nor in the footer.
TEST_F(OzelIcmalTest, AccountListHasOneRowPerKindAndOpensTheBalanceListPreset)
{
    cari({.carino = "M0001", .borc = 300});
    cari({.carino = "M0002", .borc = 50, .alacak = 50});   // a kind with balance 0 keeps its row
    cari({.carino = "M0003", .alacak = 25});
    cari({.carino = "M0003KAPALI", .borc = 1000});   // no card: no kind
    // A dishonoured row belongs to a different summary row; were it mixed in here, the first kind
    // would show 308.
    cari({.carino = "M0001", .borc = 8, .karsiliksiz = "1"});
    DialogScript script;
    TFOzelIcmalEkrani e;
    e.show();
    e.Ed_Tarih->setText(QStringLiteral("30.06.2025"));
    e.BtnYenile->click();
    QStringList acilan;
    // The same hook serves both dialogs. The double click inside the list opens the balance list,
    // which calls the hook again before the first call has ended, so the balance entry comes last
    // in the record.
    TFOzelIcmalListe::modalGoster() = [&](QDialog& d) {
        if (auto* l = dynamic_cast<TFOzelIcmalCari*>(&d)) {
            l->show();
            acilan << liste(*l, {"Hesap", "Borc", "Alacak"});
            acilan << l->dbgTV->footerText(l->dbgTV->columnByField(QStringLiteral("Borc")));
            l->dbgTVCellDblClick(0);
            l->close();
        } else if (auto* b = dynamic_cast<TFCariBakiye*>(&d)) {
            acilan << QStringLiteral("bakiye %1 %2 %3 %4 %5")
                          .arg(b->Karsiliksiz, b->myFilter, b->CbDrm->currentText(), b->FiltreTarih, b->CbDokumPB->currentText());
        }
    };
    e.dbgTVCellDblClick(satirNo(e, QStringLiteral("Müşteriler")));
    // The kinds come in alphabetical order, so row 0 is IHRACAT, and that kind is what the balance
    // list is preset with, together with the summary's date and currency.
    EXPECT_EQ(acilan, (QStringList{"IHRACAT|0,00|25,00", "PERAKENDE|0,00|0,00", "TOPTAN|300,00|0,00", "300,00",
                                   "bakiye 0 IHRACAT F 30.06.2025 TL"}));
}

// Stock is valued at the cost on its card, not at the purchase price, which is 0 throughout. The
// card of S1 holds 11, converted at 40: 11 × 40 = 440 TL a piece, or 440 / 44 = 10 EUR, each times
// a quantity of 2.
TEST_F(OzelIcmalTest, StockListsValueByPreCostAndCardReceivablesByMonth)
{
    dm->FLGOZELICMAL = 1;
    exec("insert into sss_kr_stokkart (stokkod, modelkod, cinskod, mal_toptutar_0, mal_toptutar_1) values ('S1', 'M1', 'TRIKO', 0, 11)");
    exec("insert into sss_kr_stokkart (stokkod, modelkod, cinskod, mal_toptutar_0, mal_toptutar_1) values ('S2', 'M2', 'TRIKO', 5, 0)");
    exec("insert into sss_hr_basmalgiris (hareketno, tarih, depokod, silindi) values (1, '2025-06-01', 'W1', 0)");
    exec("insert into sss_hr_detmalgiris (hareketno, sirano, stokkod, miktar, birimfiyat, parabirimi) values (1, 1, 'S1', 2, 0, 'TL')");
    exec("insert into sss_hr_detmalgiris (hareketno, sirano, stokkod, miktar, birimfiyat, parabirimi) values (1, 2, 'S2', 3, 0, 'TL')");
    // Ships out all 3 pieces of S2 that came in, so its net quantity is 0 although its card has a
    // cost.
    exec("insert into sss_hr_bassevk (hareketno, tarih, depokod, silindi) values (2, '2025-06-02', 'W1', 0)");
    exec("insert into sss_hr_detsevk (hareketno, sirano, stokkod, miktar, birimfiyat, parabirimi) values (2, 1, 'S2', 3, 0, 'TL')");
    QStringList acilan;
    TFOzelIcmalListe::modalGoster() = [&](QDialog& d) {
        auto& l = dynamic_cast<TFOzelIcmalListe&>(d);
        l.show();
        if (dynamic_cast<TFOzelIcmalKK*>(&l))
            acilan << liste(l, {"Yil", "Ay", "Tutar"});
        else
            acilan << liste(l, {"Hesap", "Miktar", "OrtBF", "Tutar"});
        // Double clicks the group list but not the model list. The model list also passes the
        // first cast, so without the second test it would be clicked in turn.
        if (auto* s = dynamic_cast<TFOzelIcmalStok*>(&l); s && !dynamic_cast<TFOzelIcmalStokAyrinti*>(&l))
            s->dbgTVCellDblClick(0);
        l.close();
    };
    for (const char* pb : {"TL", "EUR"}) {
        TFOzelIcmalStok s;
        // Currency and date are plain fields and must be set before the list is run, as it takes
        // them from there.
        s.PB = QLatin1String(pb);
        s.gTarih = QStringLiteral("30.06.2025");
        TFOzelIcmalListe::modal(s);
    }
    EXPECT_EQ(acilan, (QStringList{"TRIKO|2,00|440,00|880,00", "M1|2,00|440,00|880,00", "TRIKO|2,00|10,00|20,00",
                                   "M1|2,00|10,00|20,00"}))
        << "M2 (net 0) absent from the model list";

    // a setting without a rule: the summary says so once and lists no stock
    dm->FLGOZELICMAL = 2;
    DialogScript script;
    TFOzelIcmalEkrani e;
    e.show();
    // The message appears on opening, without a click, and names the setting.
    EXPECT_EQ(script.lastShown(), stokAyariMetni(2));
    // The stock of S1 is still in the tables, so it is the unknown setting that keeps the stock
    // row away.
    EXPECT_EQ(izgara(e), (QStringList{"TOPLAM|0,00|0,00"}));

    // card receivables: one row per year and month of lines under the card-portfolio root
    satir("108.01", "TL", 100, 0, QDate(2025, 5, 3));
    satir("108.02", "TL", 20, 0, QDate(2025, 5, 20));
    // A credit lowers its month and may turn it negative; June has nothing else, so it shows −30.
    satir("108.01", "TL", 0, 30, QDate(2025, 6, 1));
    // Lies after the date asked for, and the next line lies outside the 108 root, so neither 999
    // nor 7 may appear.
    satir("108.01", "TL", 999, 0, QDate(2025, 7, 1));
    satir("1200", "TL", 7, 0, QDate(2025, 6, 1));
    // Removes the stock lists recorded above, which went into the same list.
    acilan.clear();
    TFOzelIcmalKK k;
    k.PB = QStringLiteral("TL");
    k.gTarih = QStringLiteral("30.06.2025");
    TFOzelIcmalListe::modal(k);
    // May joins two accounts under the root, 100 + 20 = 120. Months are separate figures and are
    // not carried forward into June.
    EXPECT_EQ(acilan, (QStringList{"2025|5|120,00", "2025|6|-30,00"}));
}

} // namespace
