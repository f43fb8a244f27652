// The end of day: the store pick and the kept filters, the report's sections, payments,
// cash brought forward and sales summary block, the mail to a loopback server, and the
// summary screen's rows.
#include "platform/CheckCombo.h"
#include "platform/Format.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/Settings.h"
#include "platform/testing/SmtpFake.h"
#include "reports/GunSonuOzet.h"
#include "reports/GunSonuSatis.h"
#include "reports/tests/RaporFixture.h"
#include "platform/report/Report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Movements written by the helpers carry this fixed day. The store pick test is different, because
// the screen fills its dates from TDm::GetSqlDate().
const QDate kGun(2025, 6, 10);

// A test writes its rows with the helpers below, then runs either GunSonuService directly or the
// TFGunSonuSatis screen, and reads the resulting table, page or mail. A test that expects message
// boxes must copy the shown list into beklenenMesajlar before it ends, because TearDown compares
// the two.
class GunSonuTest : public RaporFixture {
protected:
    // The base goes first, since the rates are written to its dm. They equal those in
    // gunFiltresi(), so a test through the screen and a test through the service can expect the
    // same lira amounts.
    void SetUp() override
    {
        RaporFixture::SetUp();
        script = std::make_unique<DialogScript>();
        dm->KurSatisUsd = 30;
        dm->KurSatisEur = 32;
        dm->KurSatisGbp = 38;
    }
    void TearDown() override
    {
        // The summary test stores a lambda here that captures its own locals by reference. Those
        // are gone once the test body returns, so the static hook must not outlive it.
        TFGunSonuOzet::modalGoster = nullptr;
        // beklenenMesajlar starts empty, so a test that leaves it alone also asserts that no box
        // appeared. The comparison has to come before script is reset.
        EXPECT_EQ(script->shown().join(u'|').toStdString(), beklenenMesajlar.join(u'|').toStdString());
        script.reset();
        RaporFixture::TearDown();
    }
    // Writes the store card and the row that ties the store to a user. kasa and banka may hold
    // several account codes separated by semicolons, and an empty text stands for a store without
    // such a list.
    void magaza(const char* kod, const char* unvan, const char* kasa, const char* banka, const char* kullanici = "Talvo")
    {
        exec("insert into sss_kr_magaza (magazakod, unvan, kasa, banka) values (:m, :u, :k, :b)",
             {{"m", kod}, {"u", unvan}, {"k", kasa}, {"b", banka}});
        exec("insert into sss_pr_magazakritik (kullaniciadi, magazakod) values (:k, :m)", {{"k", kullanici}, {"m", kod}});
    }
    // A sale (or a return) of one line.
    void satis(qint64 no, const char* pb, double miktar, double liste, double net, double top, bool iade = false,
               const char* depo = "D1", const char* mgz = "M01")
    {
        // The flag switches header and detail table together, so a return is stored with positive
        // figures in its own pair of tables. The minus sign expected in the report comes from the
        // code under test, not from this data.
        const QString bas = iade ? QStringLiteral("sss_hr_bassevkiade") : QStringLiteral("sss_hr_bassevk");
        const QString det = iade ? QStringLiteral("sss_hr_detsevkiade") : QStringLiteral("sss_hr_detsevk");
        dm->DbWrite.exec(QStringLiteral("insert into %1 (hareketno, tarih, depokod, magaza_kod, parabirimi, carino, aciklama, "
                                        "silindi) values (:n, :t, :d, :m, :pb, '120.01.00001', 'satış', 0)")
                             .arg(bas),
                         {{QStringLiteral("n"), no}, {QStringLiteral("t"), kGun}, {QStringLiteral("d"), depo},
                          {QStringLiteral("m"), mgz}, {QStringLiteral("pb"), pb}});
        // The list price fills both price columns, while the net and the gross amount are passed
        // in as they are. Nothing is computed here, so a caller keeps them consistent: 10 pieces
        // at 100 with net 800 means a discount of 200, and gross 960 means a tax of 160.
        dm->DbWrite.exec(QStringLiteral("insert into %1 (hareketno, sirano, miktar, listefiyat, birimfiyat, tutar, toptutar, "
                                        "parabirimi, bcode) values (:n, 1, :mi, :l, :l, :t, :tt, :pb, 1)")
                             .arg(det),
                         {{QStringLiteral("n"), no}, {QStringLiteral("mi"), miktar}, {QStringLiteral("l"), liste},
                          {QStringLiteral("t"), net}, {QStringLiteral("tt"), top}, {QStringLiteral("pb"), pb}});
    }
    // Writes a cash collection of one line. A non-zero shn links it to the sale with that number
    // and sets ht to 1; with the default 0 the collection stands alone and ht is 0.
    void nakit(qint64 no, const QString& kasa, const char* pb, double tutar, qint64 shn = 0, const QString& hesap = QStringLiteral("120.01.00001"))
    {
        belge({kasaTahsil(), no, kasa, kGun, pb, 0, 0, 0, {{hesap, tutar}}});
        exec("update om_hr_baskasatahsil set ht = :h, shn = :s where hareketno = :n", {{"h", shn ? 1 : 0}, {"s", shn}, {"n", no}});
    }
    // Unlike in nakit(), ht is passed separately from shn, so a test can write an unlinked card
    // payment with ht 1, or with a value outside 0 and 1. The whole amount goes into a single
    // instalment.
    void kart(qint64 no, const char* pb, double tutar, qint64 shn, int ht, const char* portfoy = "108.01.001")
    {
        exec("insert into om_hr_baskkodeme (islemno, tarih, kkportfoyno, carino, parabirimi, aciklama, drm, ht, shn) "
             "values (:n, :t, :p, '120.01.00001', :pb, 'kart', '1', :ht, :s)",
             {{"n", no}, {"t", kGun}, {"p", portfoy}, {"pb", pb}, {"ht", ht}, {"s", shn}});
        exec("insert into om_hr_detkkodeme (islemno, taksitno, tutar) values (:n, 1, :t)", {{"n", no}, {"t", tutar}});
    }
    // The two account codes say where the cheque came from and where it went. Which of them the
    // report groups by depends on the type, as the cases 31 and 32 further down show.
    void cek(qint64 no, int tip, const char* gelen, const char* giden, double tutar)
    {
        exec("insert into om_hr_bascek (bordrono, tarih, cektip, geldigikartno, gittigikartno, parabirimi, aciklama, drm, silindi) "
             "values (:n, :t, :c, :ge, :gi, 'TL', 'çek', '1', 0)",
             {{"n", no}, {"t", kGun}, {"c", tip}, {"ge", gelen}, {"gi", giden}});
        exec("insert into om_hr_detcekgiris (bordrono, sirano, tutar) values (:n, 1, :t)", {{"n", no}, {"t", tutar}});
    }
    // A filter for the single day kGun with no account or store restriction. The dates are texts,
    // as in the screen's editors, which lets a test put in an empty date mask. The rates are part
    // of the filter and turn foreign amounts into lira.
    GunSonuFiltre gunFiltresi() const
    {
        GunSonuFiltre f;
        f.tarihli = true;
        f.tarih1 = f.tarih2 = fmt::dateToStr(kGun);
        f.kurUSD = 30;
        f.kurEUR = 32;
        f.kurGBP = 38;
        return f;
    }
    static QVariant hucre(const MemTable& mt, int r, const char* alan) { return mt.value(r, QLatin1String(alan)); }

    std::unique_ptr<DialogScript> script;   // no box ever waits for a hand
    QStringList beklenenMesajlar;           // what the test expects to have been shown
};

TEST_F(GunSonuTest, APaymentBreakdownNamesEachKindOnceAndEveryAmountInFull)
{
    GunSonuService s(*dm);
    satis(1, "TL", 1, 100, 100, 118);
    nakit(11, kKasa1, "TL", 100, 1);
    nakit(12, kKasa1, "USD", 50, 1);
    kart(13, "TL", 20, 1, 1);
    const SatisOdemesi o = s.odemeDetaylari(1);
    // Each kind is written once and closed by a #, although there are two cash payments. The
    // currency and amount texts instead have one entry per payment, each led by a space, so the
    // second currency, USD, belongs to the second amount, 50,00.
    EXPECT_EQ(o.tur, QStringLiteral("NAKİT#KK#"));
    EXPECT_EQ(o.pb, QStringLiteral(" TL USD TL"));
    EXPECT_EQ(o.tutar, QStringLiteral(" 100,00 50,00 20,00"));
    EXPECT_EQ(s.odemeDetaylari(99).tur, QString()) << "a sale without payments";

    // The second sale has amounts with thousands separators, which makes a joined text of 25
    // characters. Its payments carry shn 2, so nothing from sale 1 may appear in it.
    satis(2, "TL", 1, 4000, 3950, 3950);
    nakit(21, kKasa1, "TL", 1250, 2);
    nakit(22, kKasa1, "USD", 300, 2);
    kart(23, "TL", 2400, 2, 1);
    MemTable mt;
    GunSonuSonucu sonuc;
    KurEksigi eksik;
    ASSERT_TRUE(s.topla(gunFiltresi(), mt, sonuc, eksik));
    const int r = mt.locate(QStringLiteral("HareketNo"), qint64(2));
    ASSERT_GE(r, 0);
    EXPECT_EQ(hucre(mt, r, "SatisTahsilTutar").toString(), QStringLiteral(" 1.250,00 300,00 2.400,00")) << "never cut";
}

// One movement or more is written for each of the six sections, and then the sections' order, the
// signs of the amounts and the conversion to lira are read from the one collected table.
TEST_F(GunSonuTest, RowsStandInSectionOrderWithTheirSignsCardsAndTodaysRates)
{
    fis(kGun, "1", "KS", "T", "7", {{kKasa1, "USD", 10, 0}, {QStringLiteral("120.01.00001"), "USD", 0, 10}});
    cek(31, 4, "101.01.001", "100.01.00001", 500);   // from the portfolio into the cash desk
    cek(32, 9, "103.01.001", "320.01.00005", 200);   // an own cheque issued
    fis(kGun, "1", "HT", "T", "8", {{kBanka1, "TL", 70, 0}});
    kart(41, "TL", 20, 0, 0);
    satis(51, "TL", 3, 10, 30, 36);
    satis(61, "TL", 1, 10, 10, 12, true);
    MemTable mt;
    GunSonuSonucu sonuc;
    KurEksigi eksik;
    ASSERT_TRUE(GunSonuService(*dm).topla(gunFiltresi(), mt, sonuc, eksik));
    // Titles are collected at their first appearance while walking the rows from top to bottom, so
    // the list gives the order in which the sections begin.
    QStringList bolumler;
    for (int r = 0; r < mt.rowCount(); ++r)
        if (!bolumler.contains(hucre(mt, r, "GrupUnvan1").toString()))
            bolumler << hucre(mt, r, "GrupUnvan1").toString();
    EXPECT_EQ(bolumler, (QStringList{QStringLiteral("1-KASA"), QStringLiteral("2-ÇEK"), QStringLiteral("3-BANKA"),
                                     QStringLiteral("4-KREDİ KARTI"), QStringLiteral("5-SATIŞ"), QStringLiteral("6-SATIŞ İADE")}));
    // Cheque 31 counts as money in and is grouped by the desk it went to; cheque 32 counts as
    // money out and is grouped by the account it came from. Sales show the gross amount, so 51
    // gives 36 and not the net 30, and the return 61 has both amount and quantity negative.
    const struct {
        const char* no;
        const char* grup2;
        double tutar, miktar, tlTutar;
        const char* turAlani;   // the kind column holding the amount
    } durumlar[] = {
        {"31", "100.01.00001", 500, 0, 500, "TahsilCekTL"},
        {"32", "103.01.001", -200, 0, -200, "OdemeCekTL"},
        {"41", "108.01.001", 20, 0, 20, "TahsilKKTL"},
        {"51", "D1", 36, 3, 36, nullptr},
        {"61", "D1", -12, -1, -12, nullptr},
    };
    for (const auto& d : durumlar) {
        const int r = mt.locate(QStringLiteral("HareketNo"), QString::fromLatin1(d.no).toLongLong());
        ASSERT_GE(r, 0) << d.no;
        EXPECT_EQ(hucre(mt, r, "GrupNo2").toString(), QLatin1String(d.grup2)) << d.no;
        EXPECT_DOUBLE_EQ(hucre(mt, r, "Tutar").toDouble(), d.tutar) << d.no;
        EXPECT_DOUBLE_EQ(hucre(mt, r, "Miktar").toDouble(), d.miktar) << d.no;
        EXPECT_DOUBLE_EQ(hucre(mt, r, "TLTutar").toDouble(), d.tlTutar) << d.no;
        // The sale and the return have no kind column listed in the table above, so for them this
        // check is skipped.
        if (d.turAlani) {
            EXPECT_DOUBLE_EQ(hucre(mt, r, d.turAlani).toDouble(), d.tutar) << d.no;
        }
    }
    // the voucher line with a debit and the one with a credit: one row each, USD at today's rate
    int usd = 0;
    // In the cash section DetNo holds the currency, which picks out the two USD lines of the
    // voucher. The rate 30 comes from the filter, so an amount of 10 must give 300 in lira.
    for (int r = 0; r < mt.rowCount(); ++r)
        if (hucre(mt, r, "GrupNo1").toInt() == 1 && hucre(mt, r, "DetNo").toString() == QLatin1String("USD")) {
            ++usd;
            EXPECT_DOUBLE_EQ(hucre(mt, r, "TLTutar").toDouble(), hucre(mt, r, "Tutar").toDouble() * 30);
        }
    EXPECT_EQ(usd, 2);
    // The totals are arrays by currency: index 0 is TL, 1 is USD and 3 is GBP.
    EXPECT_DOUBLE_EQ(sonuc.kasa[1], 0) << "10 in, 10 out";
}

TEST_F(GunSonuTest, CashBroughtForwardRunsOverEveryListedDeskAndTheRemainderAddsThePeriod)
{
    // Writes a voucher with one debit line on the desk and sets its lira debit equal to the debit
    // itself, which holds for TL and YTL. The pound voucher below does not go through here, as its
    // two amounts would differ.
    const auto tlFis = [&](const QString& kasa, double borc, const QDate& t, const char* pb = "TL") {
        const qint64 no = fis(t, "1", "KS", "T", "1", {{kasa, pb, borc, 0}});
        exec("update om_hr_detfis set borctutartl = borctutar where hareketno = :n", {{"n", no}});
    };
    // Before the day the two desks hold 300 + 150 + 50 = 500, which is the cash brought forward.
    // The 100 of the day itself is not in it but in the period total, so the remainder is 600.
    tlFis(kKasa1, 300, kGun.addDays(-3));
    tlFis(kKasa2, 150, kGun.addDays(-2));
    tlFis(kKasa2, 50, kGun.addDays(-2), "YTL");   // the old name of TL counts as TL
    tlFis(kKasa1, 100, kGun);
    fis(kGun, "1", "KS", "T", "2", {{kKasa1, "GBP", 40, 0}});
    GunSonuFiltre f = gunFiltresi();
    // The flag switches the cash filter on and the text lists the desks separated by commas.
    // Brought forward must add up both desks, not just the first one.
    f.kasaVar = true;
    f.kasa = kKasa1 + u',' + kKasa2;
    MemTable mt;
    GunSonuSonucu sonuc;
    KurEksigi eksik;
    ASSERT_TRUE(GunSonuService(*dm).topla(f, mt, sonuc, eksik));
    EXPECT_EQ(gunSonuKasaMetni(sonuc.devir[0]), QStringLiteral("500,00"));
    EXPECT_EQ(gunSonuKasaMetni(sonuc.devir[0] + sonuc.kasa[0]), QStringLiteral("600,00"));
    EXPECT_EQ(gunSonuKasaMetni(sonuc.devir[3] + sonuc.kasa[3]), QStringLiteral("40,00"));
    EXPECT_DOUBLE_EQ(mt.sum(QStringLiteral("TahsilNakitGBP")), 40);

    // This is the text of a date editor that nobody has filled in, only the dots of its mask. It
    // has to be refused like a missing date.
    f.tarih1 = QStringLiteral("  .  .    ");
    EXPECT_THROW(GunSonuService(*dm).topla(f, mt, sonuc, eksik), GirdiHatasi) << "no first date, nothing runs";
    // The date is put right again, so the second exception can come only from the unknown desk
    // code.
    f.tarih1 = fmt::dateToStr(kGun);
    f.kasa = QStringLiteral("100.99.999");
    EXPECT_THROW(GunSonuService(*dm).topla(f, mt, sonuc, eksik), GirdiHatasi) << "a code outside the picker is refused";
}

// Quantity is 10 - 2 = 8. The list value is 1000 - 200 = 800 and the discount 200 - 40 = 160,
// which is 20 percent of it. Net is 800 - 160 = 640, gross 960 - 192 = 768, and the tax is the
// difference, 128.
TEST_F(GunSonuTest, TheSalesSummaryBlockIsSalesMinusReturnsPerCurrency)
{
    satis(1, "TL", 10, 100, 800, 960);
    satis(2, "TL", 2, 100, 160, 192, true);
    GunSonuFiltre f = gunFiltresi();
    f.toplamAdet = true;
    const SatisOzeti o = GunSonuService(*dm).satisOzeti(f);
    EXPECT_DOUBLE_EQ(o.adet, 8);
    EXPECT_DOUBLE_EQ(o.brut[0], 800);
    EXPECT_DOUBLE_EQ(o.iskonto(0), 160);
    EXPECT_DOUBLE_EQ(o.oran(0), 20);
    EXPECT_DOUBLE_EQ(o.net[0], 640);
    EXPECT_DOUBLE_EQ(o.kdv(0), 128);
    EXPECT_DOUBLE_EQ(o.top[0], 768);
    // The other currencies have no sales. Their discount rate must come out as 0 even though the
    // list value it is measured against is 0.
    for (int i = 1; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(o.brut[i], 0);
        EXPECT_DOUBLE_EQ(o.oran(i), 0);
    }

    // the same through the screen's print: the block's texts on the page
    TFGunSonuSatis w;
    w.show();
    w.chtarih->setChecked(true);
    w.EdtTarih1->setText(fmt::dateToStr(kGun));
    w.EdtTarih2->setText(fmt::dateToStr(kGun));
    w.chkToplamAdet->setChecked(true);
    w.BtnYazdir->click();
    // Exactly one preview must have been made before the page text is worth searching; otherwise
    // each text below would fail for the same reason.
    ASSERT_EQ(onizleme, 1);
    for (const char* metin : {"800,00", "160,00", "640,00", "128,00", "768,00"})
        EXPECT_TRUE(sayfa.contains(QLatin1String(metin))) << metin;
    w.close();
}

TEST_F(GunSonuTest, TheStorePickFillsTheFiltersFromTheLastStoreWithAValue)
{
    magaza("M01", "A MAĞAZA", "100.01.001;100.01.002", "102.01.001");
    magaza("M02", "B MAĞAZA", "", "102.01.009");
    TFGunSonuSatis w;
    w.show();
    // Picking one store turns the semicolons of its card into the commas the filter uses, ticks
    // and enables the cash filter, and sets both dates to the database's today.
    TextDoldur(&w, QStringLiteral("M01"));
    EXPECT_EQ(w.EdtKasaNo->text(), QStringLiteral("100.01.001,100.01.002"));
    EXPECT_TRUE(w.chKasa->isChecked());
    EXPECT_TRUE(w.EdtKasaNo->isEnabled());
    EXPECT_TRUE(w.chtarih->isChecked());
    EXPECT_EQ(w.EdtTarih1->text(), fmt::dateToStr(TDm::GetSqlDate()));
    EXPECT_EQ(w.EdtTarih2->text(), fmt::dateToStr(TDm::GetSqlDate()));

    // The editor is emptied so that its next value can come only from the pick of two stores. M02
    // is the later one but has no cash list, so M01's list stays, while M02's bank replaces the
    // 102.01.001 of M01.
    w.EdtKasaNo->clear();
    w.chbMagazaKod->setChecked(QStringLiteral("M01"), true);
    w.chbMagazaKod->setChecked(QStringLiteral("M02"), true);
    magazaSecildi(&w);
    EXPECT_EQ(w.EdtKasaNo->text(), QStringLiteral("100.01.001,100.01.002")) << "A's cash list";
    EXPECT_EQ(w.EdtBankaNo->text(), QStringLiteral("102.01.009")) << "B's bank list";

    // X is a marker: had the unknown store code cleared or refilled the editors, it would be gone.
    w.EdtDepoKodu->setText(QStringLiteral("X"));
    TextDoldur(&w, QStringLiteral("YOK"));
    EXPECT_EQ(w.EdtDepoKodu->text(), QStringLiteral("X")) << "a store without a card row changes no editor";
    w.close();
}

TEST_F(GunSonuTest, TickedStoresComeBackByCodeAndTheMailFormatStartsAtPdf)
{
    magaza("M02", "B", "", "");
    magaza("M04", "D", "", "");
    magaza("M05", "E", "", "");
    {
        TFGunSonuSatis w;
        w.show();
        w.chMagazaKod->setChecked(true);
        w.chbMagazaKod->setChecked(QStringLiteral("M02"), true);
        w.chbMagazaKod->setChecked(QStringLiteral("M05"), true);
        w.chbMail->setChecked(true);
        // The second format is chosen on purpose. The tick for mailing is kept across sessions but
        // the format is not, so the next screen must show Pdf again.
        w.cbMail->setCurrentIndex(1);
        w.close();
    }
    EXPECT_EQ(IniFile(raporIniPath()).readString(QStringLiteral("Gun Sonu"), QStringLiteral("chbMagazaKod")),
              QStringLiteral(",M02,M05"));
    // The new store shifts the positions of the others in the list. Had the ticks been kept by
    // position, other stores would now be ticked; by code, M02 and M05 come back.
    magaza("M00", "ÖNDEKİ", "", "");   // a store gained in front
    TFGunSonuSatis w;
    w.show();
    EXPECT_EQ(w.chbMagazaKod->checkedCodes(), (QStringList{QStringLiteral("M02"), QStringLiteral("M05")}));
    EXPECT_TRUE(w.chbMagazaKod->isEnabled());
    EXPECT_TRUE(w.chbMail->isChecked());
    EXPECT_EQ(w.cbMail->currentText(), QStringLiteral("Pdf"));
    w.close();
}

TEST_F(GunSonuTest, SummaryTakesTheTextsWhateverTheBoxesAndItsRowsFollowTheTable)
{
    // The card row must add 100 and 40 to 140 and leave out the 999. Linked and unlinked payments
    // both count, but no other value of ht does.
    kart(1, "TL", 100, 0, 1);
    kart(2, "TL", 40, 0, 0);
    kart(3, "TL", 999, 0, 5);                       // neither ht 1 nor 0
    exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('108.01.001', 'POS', 1, 1)");
    nakit(10, kKasa1, "USD", 50);
    nakit(11, kKasa1, "TL", 70);
    nakit(12, kKasa1, "TL", -70);                   // cancels out: no TL from here
    // Both documents pay out of the same desk, and the account on the line decides the row:
    // another cash desk makes it a transfer, a 320 account makes it a payment.
    belge({kasaTediye(), 20, kKasa1, kGun, "TL", 0, 0, 0, {{kKasa2, 25}}});                       // a transfer
    belge({kasaTediye(), 21, kKasa1, kGun, "TL", 0, 0, 0, {{QStringLiteral("320.01.00005"), 15}}});   // a payment

    TFGunSonuSatis w;
    w.show();
    // The box is left unticked while its editor has a text. The summary must still receive the
    // desk, because it goes by the texts alone.
    w.chKasa->setChecked(false);
    w.EdtKasaNo->setText(kKasa1);
    w.EdtKkPortfoyNo->setText(QStringLiteral("108.01.001"));
    w.EdtTarih1->setText(fmt::dateToStr(kGun));
    w.EdtTarih2->clear();
    QString kasa, tarih2 = QStringLiteral("?");
    QList<QVariantList> satirlar;
    // Stands in for the modal display, which would wait for a user. The values handed over are
    // noted first, then the end date is filled in before show(), so the rows cover the one day.
    // The rows are copied out while the dialog is still there.
    TFGunSonuOzet::modalGoster = [&](TFGunSonuOzet& o) {
        kasa = o.kasa;
        tarih2 = o.tarih2;
        o.tarih2 = o.tarih1;
        o.show();
        for (int r = 0; r < o.mt.rowCount(); ++r)
            satirlar << o.mt.rowValues(r);
        o.close();
    };
    w.BtnOzetClick();
    EXPECT_EQ(kasa, kKasa1);
    EXPECT_EQ(tarih2, QString()) << "an untouched date passes nothing";
    // Finds a row by its title in column 1. A missing row gives an empty list, whose value(2)
    // reads as 0. That is why the cash row is checked for existence before its TL amount is
    // compared with 0.
    const auto satir = [&](const char* unvan) -> QVariantList {
        for (const QVariantList& s : satirlar)
            if (s.value(1).toString() == QString::fromUtf8(unvan))
                return s;
        return {};
    };
    ASSERT_FALSE(satir("KK").isEmpty());
    EXPECT_DOUBLE_EQ(satir("KK").value(2).toDouble(), 140);
    ASSERT_FALSE(satir("NAKİT").isEmpty());
    EXPECT_DOUBLE_EQ(satir("NAKİT").value(2).toDouble(), 0);
    EXPECT_DOUBLE_EQ(satir("NAKİT").value(3).toDouble(), 50);
    // The 70 and -70 in TL cancel out, so the lira total in column 6 is the 50 USD at 30, which is
    // 1500.
    EXPECT_DOUBLE_EQ(satir("NAKİT").value(6).toDouble(), 1500);
    EXPECT_DOUBLE_EQ(satir("TRANSFERLER").value(2).toDouble(), 25);
    EXPECT_DOUBLE_EQ(satir("ÖDEMELER").value(2).toDouble(), 15);
    EXPECT_TRUE(satir("SATIŞLAR").isEmpty());
    QList<int> idler;
    for (const QVariantList& s : satirlar)
        idler << s.value(0).toInt();
    // The four rows carry the ids 3 to 6, so an id belongs to its kind of row and is not a running
    // count from 1.
    EXPECT_EQ(idler, (QList<int>{3, 4, 5, 6}));
    w.close();
}

TEST_F(GunSonuTest, TheMailGoesOutOnceAfterAPreparedReportToOneAddress)
{
    FakeSmtp smtp;
    ASSERT_GT(smtp.port(), 0);
    const QString ini = klasor.path() + QStringLiteral("/Kurulum.ini");
    // The server name in the user's settings is looked up in this ini section, so pointing the
    // entry at the loopback port sends the mail to the fake server.
    IniFile(ini).writeString(QStringLiteral("Mail"), QStringLiteral("gmail"), QStringLiteral("smtp://127.0.0.1:%1").arg(smtp.port()));
    InstallSettings::setFileForTests(ini);
    dm->glbEmail = QStringLiteral("gunsonu@firma.com.tr");
    dm->glbEmailSifre = SecretBox::encrypt(QStringLiteral("parola"));
    dm->glbEmailSunucu = QStringLiteral("gmail");
    TFGunSonuSatis w;
    w.show();
    w.chtarih->setChecked(true);
    w.EdtTarih1->setText(fmt::dateToStr(kGun));
    w.EdtTarih2->setText(fmt::dateToStr(kGun));
    w.chbMail->setChecked(true);
    DialogScript& d = *script;
    // Answers are queued before the click that uses them up: first a refusal, then a yes with two
    // addresses, then a yes with one. Only the third print may send a mail.
    d.answer(DlgButton::No);
    w.BtnYazdir->click();
    d.answer(DlgButton::Yes);
    d.answerText(QStringLiteral("a@b.c, d@e.f"));
    w.BtnYazdir->click();
    EXPECT_TRUE(smtp.mails().isEmpty()) << "declined, and two addresses";
    d.answer(DlgButton::Yes);
    d.answerText(QStringLiteral("a@b.c"));
    w.BtnYazdir->click();
    ASSERT_EQ(smtp.mails().size(), 1);
    const MimeIleti ileti = mimeCoz(smtp.mails().first().data);
    EXPECT_EQ(ileti.subject, QStringLiteral("# GunSonu:0 #"));
    EXPECT_EQ(ileti.attachments.keys(), QStringList{QStringLiteral("GunSonu.pdf")});

    w.EdtTarih1->setText(QStringLiteral("  .  .    "));   // a failed print asks nothing
    w.BtnYazdir->click();
    EXPECT_EQ(smtp.mails().size(), 1);
    // The first three prints each gave a preview, whatever became of the mail. The fourth failed
    // on the empty date, so the count stays at 3.
    EXPECT_EQ(onizleme, 3);
    // The settings file is a static choice; left in place, it would make later tests read this
    // test's ini.
    InstallSettings::setFileForTests({});
    w.close();
    beklenenMesajlar = d.shown();
}

TEST_F(GunSonuTest, ATemplateWithoutANamedObjectIsNamedAndNothingIsShownOrMailed)
{
    TFGunSonuSatis w;
    // QFile::open() does not create missing folders, so the template folder has to exist before
    // the file is written.
    QDir().mkpath(klasor.path() + QStringLiteral("/Rapor"));
    QString sablon = w.yerlesikSablon();
    // The built-in template is used with one object renamed, so it stays readable as a whole and
    // just the lookup of ppKalanGBP fails.
    sablon.replace(QStringLiteral("name=\"ppKalanGBP\""), QStringLiteral("name=\"BaskaBirSey\""));
    QFile dosya(report::templateFile(QStringLiteral("GunSonuSatis"), dm->ExeYolu));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.write(sablon.toUtf8());
    // Closing writes out the buffered text, which must be on disk before the print reads the
    // template.
    dosya.close();
    w.show();
    w.EdtTarih1->setText(fmt::dateToStr(kGun));
    // With mailing ticked, a missing mail question can be put down to the failed report and not to
    // the setting.
    w.chbMail->setChecked(true);
    DialogScript& d = *script;
    w.BtnYazdir->click();
    EXPECT_EQ(onizleme, 0);
    EXPECT_TRUE(d.lastShown().contains(QStringLiteral("ppKalanGBP"))) << d.lastShown().toStdString();
    EXPECT_FALSE(d.shown().join(u'|').contains(QStringLiteral("Mail Gönderim"))) << "no mail question";
    w.close();
    beklenenMesajlar = d.shown();
}

} // namespace
