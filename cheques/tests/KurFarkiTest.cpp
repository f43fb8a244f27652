/*
 * Checks how TFKurFarkiSihirbazi revalues cheque lines whose account is kept in another currency,
 * and the two ways it closes the difference: an invoice, or a new rate on the lines followed by a
 * re-post. The fixture writes documents and lines straight into the tables, the wizard fills its
 * table mt from them when the account field is left, and the tests then tick rows and call the
 * button handlers directly. Results are read back from the database. In flgkurfarkibitti 0 is
 * open, -1 is moved to the new rate, and a positive value is the number of the settling invoice.
 */
#include "CekFixture.h"

#include "cheques/BordroYenidenIsle.h"
#include "cheques/CekAlimi.h"
#include "cheques/KurFarkiService.h"
#include "cheques/KurFarkiSihirbazi.h"
#include "cheques/BordroYazdir.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "shell/MenuService.h"
#include "shell/Onizleme.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QCheckBox>
#include <QComboBox>

using talvo::testing::CekFixture;

namespace talvo {
namespace {

// Gives the tests one EUR account (M020), yesterday's rates and known counter values, so expected
// amounts and document numbers can be written as literals.
class KurFarkiTest : public CekFixture {
protected:
    void SetUp() override
    {
        CekFixture::SetUp();
        // Due dates and rates hang on this date, so a line due on dun is past due and finds the
        // rates entered below. No GBP rate is entered, which the tests see as a third rate of 0.
        bugun = TDm::GetSqlDate();
        dun = bugun.addDays(-1);
        kart("120", "020", "120.01.00020", "EUR", "EURO MODA");
        exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('120.01.00020', 'EURO MODA', 1, 1)");
        exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('600.01.00001', 'KUR FARKI GELİRLERİ', 1, 1)");
        exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('391.01.00020', 'HESAPLANAN KDV', 1, 1)");
        exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('391.01.00018', 'HESAPLANAN KDV', 1, 1)");
        // k + 2 skips the letters SF, so SF20 is routed to 391.01.00020 and SF18 to 391.01.00018,
        // the two VAT accounts opened above.
        for (const char* k : {"SF20", "SF18"})
            exec("update or insert into om_pr_kdvrooter (nitelik, veri) values (:k, :h) matching (nitelik)",
                 {{"k", k}, {"h", QStringLiteral("391.01.000") + QLatin1String(k + 2)}});
        kur(dun, "EUR", 36.5);
        kur(dun, "USD", 32.5);
        // The counters hold the last number used: after 300 the next invoice is 301, and after 800
        // the next ledger row is 801.
        sayac("FaturaSistemNo", 300);
        sayac("CariHareket", 800);
        sayac("OnMhsFis", 60);
        dm->DefaultKdvOran = 20;
        dm->Satis = QStringLiteral("600");
        dm->Alis = QStringLiteral("153");
    }
    void TearDown() override
    {
        // These hooks are static and outlive the test, while the lambdas put into them capture its
        // locals by reference. Without the reset a later test would call into a finished one.
        TFKurFarkiSihirbazi::yenidenIsleyici = nullptr;
        TFKurFarkiSihirbazi::iptalEdildi = nullptr;
        bordroOnizleyici() = [](TFOnizleme& o) { o.exec(); };
        CekFixture::TearDown();
    }
    // Writes one rate as both the buying and the selling rate. A second call for the same day and
    // currency replaces the first, which lets a test raise yesterday's EUR from 36.5 to 40.
    void kur(const QDate& gun, const char* pb, double satis)
    {
        exec("update or insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, :p, :k, :k) "
             "matching (tarih, parabirimi)",
             {{"t", gun}, {"p", pb}, {"k", satis}});
    }
    // A cheque document of kind `cektip` (0 received from `cari`, else given to it) in currency `pb`.
    void bordro(qint64 no, int cektip, const char* cari, const char* pb, const char* drm = "1")
    {
        // The account and the portfolio 101.01.00001 swap places with the direction: a received
        // document comes from the account, any other kind goes to it.
        const bool alim = cektip == 0;
        exec("insert into om_hr_bascek (id, bordrono, cektip, geldigikartno, gittigikartno, tarih, dtarih, dsaat, "
             "parabirimi, karsiliksiz, ht, shn, flg_devir, aciklama, drm, link_onmhsfisno, kur1, kur2, kur3, silindi) "
             "values ('{B}', :no, :tip, :gel, :git, :t, :t, '10:00:00', :pb, '0', 0, 0, 0, '', :drm, '0', 30, 36, 40, 0)",
             {{"no", no}, {"tip", cektip}, {"gel", alim ? cari : "101.01.00001"}, {"git", alim ? "101.01.00001" : cari},
              {"t", QDate(2026, 11, 2)}, {"pb", pb}, {"drm", drm}});
    }
    // Adds a cheque line to document `no`, whose header is written separately by bordro(). cariKur
    // is the rate the line was booked at, as cheque currency per unit of cariPb: 3500 TL at 35
    // stands for 100 EUR.
    void satir(qint64 no, int sira, const char* belge, double tutar, const char* cariPb, double cariKur, const QDate& vade)
    {
        exec("insert into om_hr_detcekgiris (id, bordrono, sirano, belgeno, cekno, bk, sk, vade, tutar, kesideci, "
             "cekhesapno, cari_pb, cari_kur, sonyerno, sonyerhesapno, sonbordrono, link_carihareketno, ilkyerhesapno, "
             "obordrono, sondurum) values ('{B}', :no, :sira, :belge, 'C', 'B01', 'S1', :vade, :tutar, 'K', 'TR', :pb, "
             ":kur, 'PORTFOY', '101.01.00001', :no, '0', '101.01.00001', 0, 1)",
             {{"no", no}, {"sira", sira}, {"belge", belge}, {"vade", vade}, {"tutar", tutar}, {"pb", cariPb}, {"kur", cariKur}});
    }
    // Returns a wizard whose list is already filled for `cari`. The transaction rates have to be
    // set before Ed_CariNoExit, because that call fills the list and the not-yet-due rows take
    // their rate from them.
    std::unique_ptr<TFKurFarkiSihirbazi> sihirbaz(const char* cari = "M020")
    {
        auto f = std::make_unique<TFKurFarkiSihirbazi>();
        f->show();
        f->IslemKurUsd = 30;
        f->IslemKurEur = 36;
        f->IslemKurGbp = 40;
        f->Ed_CariNo->setText(QLatin1String(cari));
        f->Ed_CariNoExit();
        return f;
    }
    // Gives the row of a document number, or -1 when it is not listed; the tests use the -1 to
    // prove that a line was left out.
    int satirBul(const MemTable& mt, const char* belge)
    {
        return mt.locate(QStringLiteral("BelgeNo"), QLatin1String(belge));
    }
    // Compares amounts as displayed text, so an endless quotient such as 3500 / 36.5 = 95.8904...
    // can be checked as 95,89.
    QString metin(const MemTable& mt, int r, const char* alan, const char* bicim = "###,##0.00")
    {
        return fmt::formatFloat(QLatin1String(bicim), mt.value(r, QLatin1String(alan)).toDouble());
    }

    QDate bugun, dun;
};

// Six lines go in and three stay: the difference must not be zero, the due date must have passed,
// and the cheque must be in another currency than the account. For M101, 3500 / 35 = 100 EUR
// becomes 3500 / 36.5 = 95.89, a difference of 4.11. The same figures give SF on a received cheque
// and AF on a given one.
TEST_F(KurFarkiTest, TheDueListValuesEachLineAtItsDueDatesRateAndSkipsLinesWithoutADifference)
{
    bordro(10, 0, "M020", "TL");
    satir(10, 1, "M101", 3500, "EUR", 35, dun);      // received: E 100, Y 95,89
    satir(10, 2, "M102", 3650, "EUR", 36.5, dun);    // no difference
    satir(10, 3, "M103", 3650, "EUR", 35, bugun.addDays(5));   // not due yet
    bordro(11, 9, "M020", "TL");
    satir(11, 1, "K201", 3500, "EUR", 35, dun);      // given: the opposite type
    bordro(12, 0, "M020", "EUR");
    satir(12, 1, "M104", 500, "EUR", 1, dun);        // in the account's own currency
    bordro(13, 0, "M020", "USD");
    satir(13, 1, "M105", 100, "EUR", 0.8, dun);      // USD cheque: 125 → 100 / (36,5) …
    DialogScript d;
    auto f = sihirbaz();
    MemTable& mt = *f->mt;
    ASSERT_EQ(mt.rowCount(), 3) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(mt.value(0, "BelgeNo").toString(), QStringLiteral("K201")) << "given cheques come first";
    const int r = satirBul(mt, "M101");
    ASSERT_GE(r, 0);
    EXPECT_EQ(metin(mt, r, "EskiTutar"), QStringLiteral("100,00"));
    EXPECT_EQ(metin(mt, r, "YeniKur", "###,##0.0000"), QStringLiteral("36,5000"));
    EXPECT_EQ(metin(mt, r, "YeniTutar"), QStringLiteral("95,89"));
    EXPECT_EQ(metin(mt, r, "KurFarki"), QStringLiteral("4,11"));
    EXPECT_EQ(mt.value(r, "FaturaTip").toString(), QStringLiteral("SF"));
    EXPECT_DOUBLE_EQ(mt.value(r, "Cari_Kur2").toDouble(), 36.5);
    EXPECT_DOUBLE_EQ(mt.value(r, "Cari_Kur1").toDouble(), 32.5);
    EXPECT_DOUBLE_EQ(mt.value(r, "Cari_Kur3").toDouble(), 0) << "no GBP rate that day";
    EXPECT_EQ(mt.value(satirBul(mt, "K201"), "FaturaTip").toString(), QStringLiteral("AF"));
    EXPECT_EQ(satirBul(mt, "M102"), -1);
    EXPECT_EQ(satirBul(mt, "M103"), -1);
    EXPECT_EQ(satirBul(mt, "M104"), -1);
    // the cheque amounts of two currencies are never added
    EXPECT_EQ(f->dbgTV->footerText(f->dbgTV->columnByName(QStringLiteral("dbgTVTutar"))),
              QStringLiteral("7.000,00 TL  100,00 USD"));

    // the lookup offers the account once (received and given lines), only with a due line off the day's rate
    exec("update om_kr_mskart set aktif = 1");
    talvo::testing::SecenPencere p;
    TDm::onArabulPenceresi = [&](int) -> TDm::ArabulPencere* { return &p; };
    auto g = std::make_unique<TFKurFarkiSihirbazi>();
    g->show();
    g->Ed_CariNoPropertiesButtonClick();
    EXPECT_EQ(g->Ed_CariNo->text(), QString()) << "a lookup closed without a choice changes nothing";
    ASSERT_EQ(p.sorgular.size(), 1);
    // The recorded query is run against the database, so a join that returned M020 once per line,
    // or once per direction, would show up here as extra rows.
    EXPECT_EQ(satirlar(p.sorgular.at(0).toUtf8().constData()), QStringList{QStringLiteral("M020 EURO MODA")});
    p.secilen = QStringLiteral("M020");
    g->Ed_CariNoPropertiesButtonClick();
    EXPECT_EQ(g->EdtCariUnvan->text(), QStringLiteral("EURO MODA"));
    EXPECT_EQ(g->mt->rowCount(), 3);

    // an account without open lines after one with some: an empty list
    f->Ed_CariNo->setText(QStringLiteral("M0005"));
    f->Ed_CariNoExit();
    EXPECT_EQ(mt.rowCount(), 0);
}

// Here the rate falls below the booked one, so the invoice type turns round. KurFarki itself stays
// positive; the direction is carried by FaturaTip alone.
TEST_F(KurFarkiTest, EditingARateRecomputesTheRowAndTheCommandCopiesItToEveryRow)
{
    bordro(10, 0, "M020", "TL");
    satir(10, 1, "M101", 3500, "EUR", 35, dun);
    satir(10, 2, "M102", 7000, "EUR", 35, dun);
    satir(10, 3, "M103", 1000, "EUR", 40, bugun.addDays(3));
    auto f = sihirbaz();
    MemTable& mt = *f->mt;
    ASSERT_EQ(mt.rowCount(), 2);
    const int r = satirBul(mt, "M101");
    // Writing the cell is enough to recompute the row: 3500 / 34 = 102.94 against the old 100
    // gives 2.94, and SF becomes AF because the received cheque is now worth more in EUR.
    mt.setValue(r, QStringLiteral("YeniKur"), 34.0);
    EXPECT_EQ(metin(mt, r, "YeniTutar"), QStringLiteral("102,94"));
    EXPECT_EQ(metin(mt, r, "KurFarki"), QStringLiteral("2,94"));
    EXPECT_EQ(mt.value(r, "FaturaTip").toString(), QStringLiteral("AF"));

    f->dbgTV->setCurrentRow(r);
    // Copies the rate of the current row, so the current row must be set first. M102 is recomputed
    // as well: 7000 / 34 = 205.88.
    f->mneBuKuruAta1Click();
    const int o = satirBul(mt, "M102");
    EXPECT_DOUBLE_EQ(mt.value(o, "YeniKur").toDouble(), 34);
    EXPECT_EQ(metin(mt, o, "YeniTutar"), QStringLiteral("205,88"));
    EXPECT_EQ(mt.value(o, "FaturaTip").toString(), QStringLiteral("AF"));

    // the not-yet-due list takes the wizard's transaction rate, as it stood at the fill
    f->IslemKurEur = 37;
    // The click refills the list with M103 alone, and both its new rate and its stored EUR rate
    // come from IslemKurEur, now 37, not from the kurlar table.
    f->cb_VadesiGelmemisler->click();
    ASSERT_EQ(mt.rowCount(), 1);
    EXPECT_DOUBLE_EQ(mt.value(0, "YeniKur").toDouble(), 37);
    EXPECT_DOUBLE_EQ(mt.value(0, "Cari_Kur2").toDouble(), 37);
}

// Walks through the refusals of BtnTamamClick, each of which must show exactly one message and
// leave the tables and the invoice counter alone.
TEST_F(KurFarkiTest, TheChecksOfTamamStopBeforeAnythingIsWritten)
{
    bordro(10, 0, "M020", "TL");
    satir(10, 1, "M101", 3500, "EUR", 35, dun);   // SF
    bordro(11, 9, "M020", "TL");
    satir(11, 1, "K201", 3500, "EUR", 35, dun);   // AF
    bordro(12, 0, "M020", "TL");
    satir(12, 1, "M102", 3500, "USD", 30, dun);   // another account currency
    struct Durum {
        const char* cari;
        const char* hesap;
        bool vadesiGelmemis;
        QStringList isaretli;
        const char* mesaj;
    };
    // The cases also pin the order of the checks. The first two tick nothing and still get their
    // own message, so the test for an empty selection comes later. The fourth mixes both
    // currencies and invoice types, and the currency is reported first.
    const Durum durumlar[] = {
        {"", "600.01.00001", false, {}, "CariNo Giriniz!"},
        {"M020", "600.01.00001", true, {}, "Vadesi Gelmemiş Çeklere Fatura Kesemezsiniz!"},
        {"M020", "", false, {"M101"}, "HesapNo Giriniz!"},
        {"M020", "600.01.00001", false, {"M101", "K201", "M102"}, "Tek işlem içerisinde farklı para birimleri bulunamaz."},
        {"M020", "600.01.00001", false, {"M101", "K201"},
         "Tek işlem içerisinde hem alış faturası hem satış faturası bulunamaz."},
        {"M020", "600.01.00001", false, {}, "Hiç Kur Farkı olmayan çekleri seçtiniz"},
    };
    for (const Durum& c : durumlar) {
        DialogScript d;
        auto f = sihirbaz();
        // Rows are ticked while the list is still filled for M020. The account field is then
        // changed without its exit handler, so an empty account does not empty the list first.
        for (const QString& b : c.isaretli)
            f->mt->setValue(f->mt->locate(QStringLiteral("BelgeNo"), b), QStringLiteral("Onay"), true);
        f->Ed_CariNo->setText(QLatin1String(c.cari));
        f->Ed_HesapNo->setText(QLatin1String(c.hesap));
        f->cb_VadesiGelmemisler->setChecked(c.vadesiGelmemis);
        f->BtnTamamClick();
        EXPECT_EQ(d.shown(), QStringList{QString::fromUtf8(c.mesaj)});
    }
    EXPECT_EQ(scalar("select count(*) from om_hr_basfatura").toInt(), 0);
    // A refused attempt must not use up a number, otherwise the invoice series would get gaps.
    EXPECT_EQ(sayacDegeri("FaturaSistemNo"), 300);
}

// Follows one invoice through header, lines, ledger, cheque marks, voucher link and counters. Only
// the first and last of four rows are ticked, so anything that wrongly covers the whole list shows
// up in the totals.
TEST_F(KurFarkiTest, TheInvoiceSettlesTheTickedRowsInOneTransaction)
{
    kur(dun, "EUR", 40);
    bordro(10, 0, "M020", "TL", "2");
    satir(10, 1, "M101", 480, "EUR", 30, dun);    // 16 → 12: 4
    satir(10, 2, "M102", 1000, "EUR", 30, dun);
    satir(10, 3, "M103", 2000, "EUR", 30, dun);
    satir(10, 4, "M104", 720, "EUR", 30, dun);    // 24 → 18: 6
    DialogScript d;
    auto f = sihirbaz();
    f->cb_Drm->setCurrentText(QStringLiteral("2"));
    // The list was first filled inside sihirbaz(), before cb_Drm was set to 2, so it is filled
    // again for documents of that kind.
    f->Doldur();
    ASSERT_EQ(f->mt->rowCount(), 4);
    f->mt->setValue(0, QStringLiteral("Onay"), true);
    f->mt->setValue(3, QStringLiteral("Onay"), true);
    f->Ed_HesapNo->setText(QStringLiteral("600.01.00001"));
    f->BtnTamamClick();
    ASSERT_EQ(d.shown(), QStringList{});
    EXPECT_EQ(satirlar("select faturano, tip, carino, aciklama, origintablo, kur2 from om_hr_basfatura"),
              QStringList{QStringLiteral("301 SF M020 KUR FARKI FATURASI SKurFarki 36")});
    // For a document with drm 2 the net amount and the VAT rate are 0, and the difference stands
    // in tcode and bcode. The line numbers stay 1 and 4 instead of being counted anew.
    EXPECT_EQ(satirlar("select sirano, tutar, kdvoran, tcode, bcode, aciklama from om_hr_detfatura order by sirano"),
              (QStringList{QStringLiteral("1 0 0 4 4 M101 nolu Çeke ait KFF"), QStringLiteral("4 0 0 6 6 M104 nolu Çeke ait KFF")}));
    // The debit is 4 + 6 = 10 EUR, converted at the transaction rates and not at the due date's
    // 40: 10 x 36 = 360 TL, 360 / 30 = 12 USD, 360 / 40 = 9 GBP.
    EXPECT_EQ(satirlar("select hareketno, tip, borc, alacak, dborc_eur, dborc_tl, dborc_usd, dborc_gbp, dalacak_tl, kur, "
                       "originid, aciklama from om_hr_carihareket"),
              QStringList{QStringLiteral("801 3 10 0 10 360 12 9 0 36 SF301 301 no\"lu SF ( Kur Farkı )")});
    EXPECT_EQ(satirlar("select belgeno, flgkurfarkibitti from om_hr_detcekgiris where flgkurfarkibitti <> 0 order by belgeno"),
              (QStringList{QStringLiteral("M101 301"), QStringLiteral("M104 301")}));
    const QString fis = scalar("select link_onmhsfisno from om_hr_basfatura where sistemno = 301").toString().trimmed();
    EXPECT_FALSE(fis.isEmpty());
    EXPECT_GT(scalar("select count(*) from om_hr_basfis where originid containing '301'").toInt(), 0);
    EXPECT_EQ(sayacDegeri("FaturaSistemNo"), 301);
    EXPECT_EQ(sayacDegeri("CariHareket"), 801);
    EXPECT_EQ(menuSession().glbFaturaHareketTip, QStringLiteral("SF"));
    EXPECT_EQ(f->mt->rowCount(), 2) << "the settled rows are gone after the refill";
}

// With drm 1 the difference counts as VAT inclusive and is split, while the ledger takes the
// gross. For 1440 TL, 1440 / 30 - 1440 / 40 = 48 - 36 = 12, which at 20 percent is 10 net and 2
// VAT.
TEST_F(KurFarkiTest, AVatInclusiveDifferenceSplitsIntoNetAndVat)
{
    kur(dun, "EUR", 40);
    struct Durum {
        double oran;
        double tutar;   // at 30 → 40 the difference is tutar / 120
        const char* satir;
        const char* defter;
    };
    const Durum durumlar[] = {{20, 1440, "10 20 2", "12"}, {18, 14160, "100 18 18", "118"}};
    qint64 no = 20;
    for (const Durum& c : durumlar) {
        // The invoice lines and ledger rows of the previous round go, so the queries below see a
        // single row. Its cheque needs no cleaning up: it is marked as settled and no longer
        // listed.
        exec("delete from om_hr_detfatura");
        exec("delete from om_hr_carihareket");
        dm->DefaultKdvOran = c.oran;
        bordro(no, 0, "M020", "TL");
        satir(no, 1, "M1", c.tutar, "EUR", 30, dun);
        DialogScript d;
        auto f = sihirbaz();
        ASSERT_EQ(f->mt->rowCount(), 1);
        f->HepsiniSe1Click();
        f->Ed_HesapNo->setText(QStringLiteral("600.01.00001"));
        f->BtnTamamClick();
        ASSERT_EQ(d.shown(), QStringList{});
        EXPECT_EQ(satirlar("select tutar, kdvoran, kdvtutar from om_hr_detfatura"), QStringList{QLatin1String(c.satir)});
        EXPECT_EQ(satirlar("select borc from om_hr_carihareket"), QStringList{QLatin1String(c.defter)});
        ++no;
    }
}

// Two failures inside the save, one found on a cheque line and one raised while the voucher is
// built. Both must undo the whole invoice, including the lines that had nothing wrong with them.
TEST_F(KurFarkiTest, ALineSettledElsewhereOrAFailingVoucherLeavesNothingWritten)
{
    kur(dun, "EUR", 40);
    bordro(10, 0, "M020", "TL", "2");
    satir(10, 1, "M101", 480, "EUR", 30, dun);
    satir(10, 2, "M102", 720, "EUR", 30, dun);
    // The counters are checked along with the tables, since they have to be rolled back in the
    // same transaction.
    const auto hicbirSey = [&] {
        EXPECT_EQ(scalar("select count(*) from om_hr_basfatura").toInt(), 0);
        EXPECT_EQ(scalar("select count(*) from om_hr_detfatura").toInt(), 0);
        EXPECT_EQ(scalar("select count(*) from om_hr_carihareket").toInt(), 0);
        EXPECT_EQ(sayacDegeri("FaturaSistemNo"), 300);
        EXPECT_EQ(sayacDegeri("CariHareket"), 800);
    };
    {
        DialogScript d;
        auto f = sihirbaz();
        f->cb_Drm->setCurrentText(QStringLiteral("2"));
        f->Doldur();
        f->HepsiniSe1Click();
        f->Ed_HesapNo->setText(QStringLiteral("600.01.00001"));
        // another workstation settles the second line meanwhile
        exec("update om_hr_detcekgiris set flgkurfarkibitti = 299 where belgeno = 'M102'");
        f->BtnTamamClick();
        ASSERT_EQ(d.shown().size(), 1);
        EXPECT_TRUE(d.shown().at(0).startsWith(QStringLiteral("İşlem başarısız.\n"))) << d.shown().at(0).toStdString();
        EXPECT_TRUE(d.shown().at(0).contains(QStringLiteral("M102 nolu çekin kur farkı başka bir işlemde kapatılmış")));
        hicbirSey();
        EXPECT_EQ(scalar("select flgkurfarkibitti from om_hr_detcekgiris where belgeno = 'M101'").toInt(), 0);
        // The refill belongs to a successful save only; after a failure the user keeps the rows as
        // they were, M102 included.
        EXPECT_EQ(f->mt->rowCount(), 2) << "the list stays as it was";
    }
    exec("update om_hr_detcekgiris set flgkurfarkibitti = 0");
    {
        // a line account the voucher cannot post to: the voucher builder stops the save
        DialogScript d;
        auto f = sihirbaz();
        f->cb_Drm->setCurrentText(QStringLiteral("2"));
        f->Doldur();
        f->HepsiniSe1Click();
        // Cleared only after the list is filled, so the failure comes from the save and not from
        // the fill.
        exec("update om_kr_mskart set onmhshesapno = '' where kartno = '020'");
        f->Ed_HesapNo->setText(QStringLiteral("600.01.00001"));
        f->BtnTamamClick();
        ASSERT_EQ(d.shown().size(), 1);
        EXPECT_TRUE(d.shown().at(0).startsWith(QStringLiteral("İşlem başarısız.\n"))) << d.shown().at(0).toStdString();
        hicbirSey();
        EXPECT_EQ(scalar("select count(*) from om_hr_detcekgiris where flgkurfarkibitti <> 0").toInt(), 0);
    }
}

// The second way of settling. Received and given cheques are ticked together here and no HesapNo
// is entered, both of which the invoice would refuse.
TEST_F(KurFarkiTest, MovingTheLinesToTheNewRateCommitsThemThenPostsEachDocumentAgain)
{
    bordro(10, 0, "M020", "TL");
    satir(10, 1, "M101", 3500, "EUR", 35, dun);
    satir(10, 2, "M102", 7000, "EUR", 35, dun);
    bordro(11, 1, "M020", "TL");
    satir(11, 1, "K201", 3500, "EUR", 35, dun);
    bordro(12, 5, "M020", "TL");
    satir(12, 1, "K202", 3500, "EUR", 35, dun);   // a kind without a form to post it
    QList<std::pair<int, qint64>> islenen;
    // Stands in for the real re-post and records the calls. An empty return means the document was
    // posted, any other text is the reason it was not.
    TFKurFarkiSihirbazi::yenidenIsleyici = [&](int tip, qint64 no) {
        // the new rates are committed before the document is posted again
        EXPECT_EQ(dm->DbBaglanti.scalar(QStringLiteral("select count(*) from om_hr_detcekgiris where bordrono = :b and "
                                                       "flgkurfarkibitti = -1"),
                                        {{QStringLiteral("b"), no}})
                      .toInt(),
                  no == 10 ? 2 : 1);
        islenen << std::pair{tip, no};
        return no == 11 ? QStringLiteral("Değiştirme yetkiniz yok.") : QString();
    };
    DialogScript d;
    auto f = sihirbaz();
    ASSERT_EQ(f->mt->rowCount(), 4);
    f->HepsiniSe1Click();
    f->rb_orjHareketiDegistir->setChecked(true);
    f->BtnTamamClick();
    // Each document is posted once, although 10 has two lines, and the given one comes first as in
    // the list. Document 12 is not passed on at all.
    EXPECT_EQ(islenen, (QList<std::pair<int, qint64>>{{1, 11}, {0, 10}}));
    EXPECT_EQ(d.shown(), QStringList{QStringLiteral("Çeklerin kurları değiştirildi; şu bordrolar yeniden işlenemedi:\n"
                                                    "11 (Değiştirme yetkiniz yok.)")});
    // The rates stay changed on all four lines, even for document 11, whose re-post was refused,
    // and for document 12. Only the posting is reported as undone.
    EXPECT_EQ(satirlar("select belgeno, cari_kur, cari_kur1, cari_kur2, cari_kur3, flgkurfarkibitti from om_hr_detcekgiris "
                       "order by belgeno"),
              (QStringList{QStringLiteral("K201 36.5 32.5 36.5 0 -1"), QStringLiteral("K202 36.5 32.5 36.5 0 -1"),
                           QStringLiteral("M101 36.5 32.5 36.5 0 -1"), QStringLiteral("M102 36.5 32.5 36.5 0 -1")}));
    EXPECT_EQ(f->mt->rowCount(), 0);

    // the not-yet-due list leaves the lines open at the transaction rates
    satir(10, 3, "M103", 3500, "EUR", 35, bugun.addDays(9));
    islenen.clear();
    f->cb_VadesiGelmemisler->click();
    ASSERT_EQ(f->mt->rowCount(), 1);
    f->HepsiniSe1Click();
    f->BtnTamamClick();
    EXPECT_EQ(islenen, (QList<std::pair<int, qint64>>{{0, 10}}));
    // The rate becomes IslemKurEur, 36, but the mark stays 0, so the line can still be settled at
    // the real rate once it falls due. This is also why the hook still counts two marked lines on
    // document 10.
    EXPECT_EQ(satirlar("select cari_kur, flgkurfarkibitti from om_hr_detcekgiris where belgeno = 'M103'"),
              QStringList{QStringLiteral("36 0")});
}

// No hook is set here, so the real posting runs. 3600 TL saved at 36 is 100 EUR; after the move to
// 40 the ledger must show 90.
TEST_F(KurFarkiTest, TheRealRePostMovesAReceiptsLedgerRowToTheNewRateAndKeepsTheLinesState)
{
    // a TL receipt from an EUR account, saved through its form at EUR 36
    sayac("OnMhsFis", 60);
    qint64 no = 0;
    {
        DialogScript d;
        TFrmCekAlimi a;
        a.show();
        a.BtnEkleClick();
        a.EdtPortfoyNo->setText(QStringLiteral("101.01.00002"));
        a.EdtCariNo->setText(QStringLiteral("M0005"));
        // setText alone does not run the field's exit handling, which has to be called by hand.
        a.alanCikis(QStringLiteral("EdtCariNo"));
        a.cb_Drm->setCurrentText(QStringLiteral("1"));
        a.DTarih->setText(bugun.toString(QStringLiteral("dd/MM/yyyy")));
        const int r = a.dbgTV->currentRow();
        a.mt->setValue(r, QStringLiteral("CekNo"), QStringLiteral("C1"));
        a.mt->setValue(r, QStringLiteral("BK"), QStringLiteral("B01"));
        a.mt->setValue(r, QStringLiteral("SK"), QStringLiteral("S1"));
        a.mt->setValue(r, QStringLiteral("HesapNo"), QStringLiteral("TR11"));
        a.mt->setValue(r, QStringLiteral("Vade"), bugun.addDays(30));
        a.mt->setValue(r, QStringLiteral("Tutar"), 3600.0);
        a.BtnKaydetClick();
        ASSERT_EQ(a.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
        no = a.EdtBordroNo->text().toLongLong();
    }
    ASSERT_EQ(satirlar("select cari_pb, cari_kur from om_hr_detcekgiris where bordrono = :b", {{"b", no}}),
              QStringList{QStringLiteral("EUR 36")});
    // the cheque fell due yesterday at EUR 40
    exec("update om_hr_detcekgiris set vade = :v where bordrono = :b", {{"v", dun}, {"b", no}});
    // The document is moved back 40 days so that its cheque, now due yesterday, does not fall due
    // before the document's own date.
    exec("update om_hr_bascek set tarih = :t, dtarih = :t where bordrono = :b", {{"t", bugun.addDays(-40)}, {"b", no}});
    kur(dun, "EUR", 40);
    DialogScript d;
    auto f = sihirbaz("M0005");
    ASSERT_EQ(f->mt->rowCount(), 1) << d.shown().join(u'|').toStdString();
    f->HepsiniSe1Click();
    f->rb_orjHareketiDegistir->setChecked(true);
    f->BtnTamamClick();
    EXPECT_EQ(d.shown().join(u'|').toStdString(), "");
    EXPECT_EQ(satirlar("select cari_kur, cari_kur2, flgkurfarkibitti from om_hr_detcekgiris where bordrono = :b and "
                       "sondurum = 1",
                       {{"b", no}}),
              QStringList{QStringLiteral("40 40 -1")})
        << "the re-post keeps the settled state and the rates of the line";
    // One live row is expected: the re-post has to replace the old credit of 100, not add a second
    // row beside it.
    EXPECT_EQ(satirlar("select alacak from om_hr_carihareket where carino = 'M0005' and silindi = 0"),
              QStringList{QStringLiteral("90")});
    EXPECT_EQ(f->mt->rowCount(), 0);
}

// Totals are kept apart by currency: cheque amounts as 3.500 TL and 100 USD, old account amounts
// as 3500 / 35 + 100 / 0.8 = 100 + 125 = 225 EUR.
TEST_F(KurFarkiTest, PrintingTakesEveryRowWithOneTotalPerCurrency)
{
    bordro(10, 0, "M020", "TL");
    satir(10, 1, "M101", 3500, "EUR", 35, dun);
    bordro(13, 0, "M020", "USD");
    satir(13, 1, "M105", 100, "EUR", 0.8, dun);
    const MemTable* basilan = nullptr;
    QStringList toplamlar;
    QString sayfa;
    int satirSayisi = 0;
    // Replaces the preview window, whose exec() would wait for a user. The report has to be
    // prepared before it has a page text to read.
    bordroOnizleyici() = [&](TFOnizleme& o) {
        basilan = o.frxReport1.dataset(QStringLiteral("frxDBDataset1"));
        satirSayisi = basilan ? basilan->rowCount() : -1;
        for (const char* v : {"ToplamTutar", "ToplamEskiTutar"})
            toplamlar << o.frxReport1.variable(QLatin1String(v)).toString();
        o.frxReport1.prepare();
        sayfa = o.frxReport1.pageText(0);
    };
    DialogScript d;
    auto f = sihirbaz();
    ASSERT_EQ(f->mt->rowCount(), 2);
    f->mt->setValue(0, QStringLiteral("Onay"), true);   // the ticks do not matter
    f->cxButton1Click();
    EXPECT_EQ(d.shown(), QStringList{});
    EXPECT_EQ(satirSayisi, 2);
    EXPECT_EQ(toplamlar, (QStringList{QStringLiteral("3.500,00 TL  100,00 USD"), QStringLiteral("225,00 EUR")}));
    for (const char* parca : {"KUR FARKI", "Yeni Kur", "36,5000", "95,89", "3.500,00 TL  100,00 USD"})
        EXPECT_TRUE(sayfa.contains(QString::fromUtf8(parca))) << parca << "\n" << sayfa.toStdString();
}

// The user ayse has every right on the form except duzeltme. The refusal comes back as text and
// not as an exception, which lets the wizard list it beside the document number.
TEST_F(KurFarkiTest, TheRePostNeedsTheChangeRightOfTheDocumentsForm)
{
    bordro(11, 1, "M020", "TL");
    satir(11, 1, "K201", 3500, "EUR", 35, dun);
    exec("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme) values ('ayse', 172221, '1', '1', "
         "'1', '0')");
    dm->glbKullaniciAdi = QStringLiteral("ayse");
    EXPECT_EQ(bordroYenidenIsle(*dm, 1, 11), QStringLiteral("Değiştirme yetkiniz yok."));
    EXPECT_EQ(bordroYenidenIsle(*dm, 42, 11), QString()) << "a kind without a form is left alone";
    EXPECT_EQ(scalar("select count(*) from om_hr_carihareket").toInt(), 0);
}

} // namespace
} // namespace talvo
