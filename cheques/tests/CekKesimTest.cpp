/*
 * Drives the cheque issue form TFCekKesim through its buttons and fields, then checks what reaches
 * the lines, the counters and the om_ tables. A test usually opens a header with basla, picks a
 * cheque book with karneSec, completes the line with satirBitir and saves. The pencere member
 * replaces the lookup window, so its row has to be filled before the form asks for it, which
 * karneSec does in one step. DialogScript gathers the messages shown and supplies the answers; it
 * is created before the form in each test, and its text explains a failed save.
 */
#include "CekFixture.h"
#include "cheques/BordroKayit.h"
#include "cheques/CekKesim.h"
#include "platform/Database.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace talvo;
using talvo::testing::CekFixture;
using talvo::testing::SecenPencere;

namespace {

class CekKesimTest : public CekFixture {
protected:
    void SetUp() override
    {
        CekFixture::SetUp();
        exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('320.01.00044', 'DOKUMA SANAYİ LTD', 1, 1)");
        kart("320", "0044", "320.01.00044", "USD", "DOKUMA SANAYİ");
        // aktifcekno is the last number used, not the next one: 0078 leads to 0079. The books
        // differ in width, four digits against five, so the tests see that leading zeros follow
        // the book. KR9 stands at 9999, which has no four-digit successor.
        for (const auto& [karne, aktif] : {std::pair{"KR2", "0078"}, {"KR3", "00500"}, {"KR9", "9999"}})
            exec("insert into om_pr_cekkarne (karneno, unvan, bk, sk, kesideci, hesapno, baglihesap, aktifcekno) "
                 "values (:k, :k, 'B02', 'S9', 'FİRMA A.Ş.', 'TR99', '103.01.00002', :a)",
                 {{"k", karne}, {"a", aktif}});
        // A counter holds the last number given out, so 60 makes K61 the first serial drawn. The
        // tests compare against these three start values to tell whether a save drew numbers.
        sayac("K_BelgeNo", 60);
        sayac("OnMhsFis", 10);
        sayac("CariHareket", 100);
        // The hook is static on TDm and ignores its int argument, so every lookup gets the same
        // window. It captures this fixture and must not be called once the fixture is gone.
        TDm::onArabulPenceresi = [this](int) -> TDm::ArabulPencere* { return &pencere; };
    }
    // Leaves the form in add mode with a complete header and its first line ready. alanCikis is
    // called by hand because setText on a QLineEdit does not run the handling that follows leaving
    // a field.
    void basla(TFCekKesim& f)
    {
        f.BtnEkleClick();
        f.EdtPortfoyNo->setText(QStringLiteral("103.01.00002"));
        f.EdtCariNo->setText(QStringLiteral("S0044"));
        f.alanCikis(QStringLiteral("EdtCariNo"));
        f.cb_Drm->setCurrentText(QStringLiteral("1"));
        f.EdtAciklama->setText(QStringLiteral("Haziran"));
    }
    void karneSec(TFCekKesim& f, const char* karne)
    {
        // The order of the values matters: book, BK, SK, drawer, account and last number used.
        // That number is read from the table at each call, so a pick after a save sees the moved
        // book, while a second pick before the save still gets the old number.
        pencere.satir = {QLatin1String(karne), QStringLiteral("B02"), QStringLiteral("S9"), QStringLiteral("FİRMA A.Ş."),
                         QStringLiteral("TR99"),
                         scalar("select aktifcekno from om_pr_cekkarne where karneno = :k", {{"k", karne}}).toString()};
        f.dbgTVKarneNoButtonClick();
    }
    // Completes the current line with a due date far enough ahead to pass the date check. It does
    // not post the line; insertRow, postRow or the save has to follow.
    void satirBitir(TFCekKesim& f, double tutar)
    {
        const int r = f.dbgTV->currentRow();
        f.mt->setValue(r, QStringLiteral("Vade"), TDm::GetSqlDate().addDays(30));
        f.mt->setValue(r, QStringLiteral("Tutar"), tutar);
    }
    QString aktif(const char* karne)
    {
        return scalar("select aktifcekno from om_pr_cekkarne where karneno = :k", {{"k", karne}}).toString();
    }
    QString cekNo(const TFCekKesim& f, int r) { return f.mt->value(r, QStringLiteral("CekNo")).toString(); }

    SecenPencere pencere;
};

} // namespace

TEST_F(CekKesimTest, ChequeBooksProposeTheirNextNumbersAndMoveOnWithTheSave)
{
    DialogScript d;
    TFCekKesim f;
    f.show();
    basla(f);
    karneSec(f, "KR3");
    EXPECT_EQ(cekNo(f, 0), "00501");
    satirBitir(f, 100);
    ASSERT_GE(f.dbgTV->insertRow(), 0) << d.lastShown().toStdString();
    karneSec(f, "KR2");
    EXPECT_EQ(cekNo(f, 1), "0079");
    EXPECT_EQ(f.mt->value(1, QStringLiteral("Banka")).toString(), QStringLiteral("GARANTİ"));
    EXPECT_EQ(f.mt->value(1, QStringLiteral("Kesideci")).toString(), QStringLiteral("FİRMA A.Ş."));
    satirBitir(f, 200);
    ASSERT_GE(f.dbgTV->insertRow(), 0);
    karneSec(f, "KR2");
    // The table still says 0078 here, because nothing has been saved. The proposal therefore has
    // to take the 0079 already on the form into account and go on to 0080.
    EXPECT_EQ(cekNo(f, 2), "0080");
    satirBitir(f, 300);
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    // The save stores the highest number used from each book: 0080 from the two KR2 lines and
    // 00501 from the single KR3 line.
    EXPECT_EQ(aktif("KR2"), "0080");
    EXPECT_EQ(aktif("KR3"), "00501");
    // the serials were drawn at the save, in line order
    EXPECT_EQ(f.mt->value(0, QStringLiteral("BelgeNo")).toString(), "K61");
    EXPECT_EQ(f.mt->value(2, QStringLiteral("BelgeNo")).toString(), "K63");
    EXPECT_EQ(sayacDegeri("K_BelgeNo"), 63);

    // read back and changed: a new KR2 line continues after the highest on the form
    f.BtnDegistirClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    ASSERT_GE(f.dbgTV->insertRow(), 0);
    karneSec(f, "KR2");
    EXPECT_EQ(cekNo(f, 3), "0081");
    f.BtnVazgecClick();
    // a change that only removes the "0080" line leaves the book where it was
    ASSERT_TRUE(f.KayitOku(scalar("select max(bordrono) from om_hr_bascek").toLongLong()));
    f.BtnDegistirClick();
    // Rows count from 0, so this is the third line. The highest KR2 number left on the form is
    // then 0079, and a book that followed the form would step back and propose 0080 a second time.
    f.mt->removeRow(2);
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(aktif("KR2"), "0080");
    // deleting the issue leaves both books
    d.answer(DlgButton::Yes);
    f.BtnSilClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Bos);
    EXPECT_EQ(aktif("KR2"), "0080");
    EXPECT_EQ(aktif("KR3"), "00501");

    // a used-up book proposes nothing and says so
    basla(f);
    // Older messages are dropped first, so that the text checked below can only come from picking
    // KR9.
    d.clearShown();
    karneSec(f, "KR9");
    EXPECT_TRUE(d.lastShown().contains(QStringLiteral("bitti"))) << d.lastShown().toStdString();
    EXPECT_EQ(cekNo(f, 0), "");
}

TEST_F(CekKesimTest, AnIssuePostsDebitsToThePayeeWithTheLineRate)
{
    DialogScript d;
    TFCekKesim f;
    f.show();
    basla(f);
    // The expected amounts all come from 6200 TL at these rates: 6200 / 31 = 200 USD, 6200 / 34 =
    // 182.352941 EUR and 6200 / 40 = 155 GBP.
    f.IslemKurUsd = 31;
    f.IslemKurEur = 34;
    f.IslemKurGbp = 40;
    // the header currency, not the payee's, goes to the lines
    EXPECT_EQ(f.mt->value(0, QStringLiteral("CariPB")).toString(), "TL");
    const int r = f.dbgTV->currentRow();
    for (const auto& [alan, deger] : {std::pair{"CekNo", QVariant("5001")}, {"BK", "B01"}, {"SK", "S1"}, {"HesapNo", "TR1"}})
        f.mt->setValue(r, QLatin1String(alan), deger);
    // The line is moved to the payee's currency by hand, with its own rate of 31. This is what
    // makes the ledger row below a USD row of 200 instead of a TL row of 6200.
    f.mt->setValue(r, QStringLiteral("CariPB"), QStringLiteral("USD"));
    f.mt->setValue(r, QStringLiteral("CariKur"), 31.0);
    satirBitir(f, 6200);
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    const qint64 no = f.EdtBordroNo->text().toLongLong();
    EXPECT_EQ(scalar("select geldigikartno || ' ' || gittigikartno || ' ' || cektip from om_hr_bascek where bordrono = :b",
                     {{"b", no}})
                  .toString(),
              "103.01.00002 S0044 9");
    EXPECT_EQ(scalar("select sonyerno || ' ' || sonyerhesapno from om_hr_detcekgiris where bordrono = :b", {{"b", no}})
                  .toString(),
              "CARI S0044");
    SqlQuery v = dm->DbBaglanti.query(QStringLiteral(
        "select sirano, hesapno, aciklama, borctutartl + alacaktutartl, borctutarusd + alacaktutarusd, "
        "borctutareur + alacaktutareur, borctutargbp + alacaktutargbp, borctutar from om_hr_detfis order by sirano"));
    v.exec();
    QStringList hesaplar;
    while (v.next()) {
        hesaplar << v.value(1).toString();
        EXPECT_NEAR(v.value(3).toDouble(), 6200, 1e-6);
        EXPECT_NEAR(v.value(4).toDouble(), 200, 1e-6);
        EXPECT_NEAR(v.value(5).toDouble(), 182.352941, 1e-6);
        EXPECT_NEAR(v.value(6).toDouble(), 155, 1e-6);
        EXPECT_TRUE(v.value(2).toString().startsWith(v.value(0).toInt() == 1 ? QStringLiteral("DOKUMA SANAYİ LT")
                                                                              : QStringLiteral("VERİLEN ÇEKLER")))
            << v.value(2).toString().toStdString();
        EXPECT_EQ(v.value(7).toDouble() > 0, v.value(0).toInt() == 1) << "line 1 is the debit";
    }
    EXPECT_EQ(hesaplar, (QStringList{"320.01.00044", "103.01.00002"}));
    SqlQuery h = dm->DbBaglanti.query(QStringLiteral("select hareketno, borc, dborc_tl, dborc_usd, dborc_eur, dborc_gbp, "
                                                     "origintablo, parabirimi from om_hr_carihareket"));
    h.exec();
    ASSERT_TRUE(h.next());
    // borc is in the currency of the line, so it holds 200, while the dborc_ columns carry the
    // same debit converted to each currency.
    EXPECT_NEAR(h.value(1).toDouble(), 200, 1e-6);
    EXPECT_NEAR(h.value(2).toDouble(), 6200, 1e-6);
    EXPECT_NEAR(h.value(3).toDouble(), 200, 1e-6);
    EXPECT_NEAR(h.value(4).toDouble(), 182.352941, 1e-6);
    EXPECT_NEAR(h.value(5).toDouble(), 155, 1e-6);
    EXPECT_EQ(h.value(6).toString(), "CEKKESIM");
    const qint64 defter = h.value(0).toLongLong();
    // The amount is cast to an integer so that the joined text does not depend on how decimals are
    // written. The credit number is 0 because an issue posts only the debit side.
    EXPECT_EQ(scalar("select borchareketno || ' ' || alacakhareketno || ' ' || cast(tutar as integer) || ' ' || "
                     "parabirimi from om_hr_detcarihareket")
                  .toString(),
              QStringLiteral("%1 0 200 USD").arg(defter));
}

TEST_F(CekKesimTest, DueDatesComeBeforeTheRequiredFieldsAndTypedSerialsMustBeFree)
{
    DialogScript d;
    TFCekKesim f;
    f.show();
    basla(f);
    karneSec(f, "KR2");
    f.mt->setValue(0, QStringLiteral("Vade"), TDm::GetSqlDate().addDays(-2));
    f.mt->setValue(0, QStringLiteral("Tutar"), 50.0);
    ASSERT_GE(f.dbgTV->insertRow(), 0);
    karneSec(f, "KR2");
    satirBitir(f, 60);
    f.dbgTV->setCurrentRow(0);
    f.mt->setValue(1, QStringLiteral("CekNo"), QString());
    f.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("\nK61\n Numaralı Ceklerin Vade Tarihleri Cek Tarihlerinden Küçük"));
    // A due date equal to the cheque date is accepted; the check refuses earlier dates only.
    f.mt->setValue(0, QStringLiteral("Vade"), TDm::GetSqlDate());
    f.BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("CekNo Girilmeyen Kalemler Mevcut!"));

    // a serial typed by hand: kept when free, refused when malformed or taken
    f.mt->setValue(1, QStringLiteral("CekNo"), QStringLiteral("0099"));
    for (const auto& [seri, kabul] : {std::pair{"K12A", false}, {"K950", true}}) {
        f.mt->setValue(1, QStringLiteral("BelgeNo"), QLatin1String(seri));
        d.clearShown();
        f.BtnKaydetClick();
        EXPECT_EQ(f.glbDurum == TFBaseHareket::Gozat, kabul) << seri << " " << d.lastShown().toStdString();
    }
    EXPECT_EQ(scalar("select count(*) from om_hr_detcekgiris where belgeno = 'K950'").toInt(), 1);
    // An accepted typed serial lifts the counter to its own number, so the next one drawn would be
    // K951 and cannot meet it.
    EXPECT_EQ(sayacDegeri("K_BelgeNo"), 950);
    basla(f);
    karneSec(f, "KR3");
    satirBitir(f, 10);
    f.mt->setValue(0, QStringLiteral("BelgeNo"), QStringLiteral("K950"));
    d.clearShown();
    f.BtnKaydetClick();
    EXPECT_TRUE(d.lastShown().contains(QStringLiteral("K950"))) << d.lastShown().toStdString();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
}

TEST_F(CekKesimTest, LineCopyAndCarriedOverIssues)
{
    DialogScript d;
    TFCekKesim f;
    f.show();
    basla(f);
    f.BtnSatirKopyalaClick();
    EXPECT_EQ(f.mt->rowCount(), 1) << "nothing posted yet";
    EXPECT_FALSE(d.lastShown().isEmpty());
    karneSec(f, "KR2");
    satirBitir(f, 75);
    ASSERT_TRUE(f.dbgTV->postRow());
    f.BtnSatirKopyalaClick();
    ASSERT_EQ(f.mt->rowCount(), 2);
    // The copy counts on from 0079 as a plain number and loses the leading zeros, unlike a pick
    // from the book, which would give 0080. The book itself is not copied along.
    EXPECT_EQ(cekNo(f, 1), "80");
    EXPECT_EQ(f.mt->value(1, QStringLiteral("KarneNo")).toString(), "");
    EXPECT_EQ(f.mt->value(1, QStringLiteral("BK")).toString(), "B02");
    EXPECT_DOUBLE_EQ(f.mt->value(1, QStringLiteral("Tutar")).toDouble(), 75);
    EXPECT_EQ(aktif("KR2"), "0078");

    // carried over: no voucher or ledger row, counters stay, the serial and the book move on
    f.ChkDevirCeki->setChecked(true);
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(scalar("select count(*) from om_hr_basfis").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from om_hr_carihareket").toInt(), 0);
    EXPECT_EQ(sayacDegeri("OnMhsFis"), 10);
    EXPECT_EQ(sayacDegeri("CariHareket"), 100);
    EXPECT_EQ(sayacDegeri("K_BelgeNo"), 62);
    // Two lines were saved, but only the first names KR2. The copied line with number 80 has no
    // KarneNo and so does not move the book, which stops at 0079.
    EXPECT_EQ(aktif("KR2"), "0079");

    // a line whose cheque moved on refuses the change (no ledger-link test for own cheques)
    exec("update om_hr_detcekgiris set sonlink_carihareketno = '77' where belgeno = 'K61'");
    f.BtnDegistirClick();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Degistir);
    f.BtnVazgecClick();
    exec("update om_hr_detcekgiris set sondurum = 0 where belgeno = 'K61'");
    // The form was filled before the direct update of sondurum, so the issue is read again before
    // the change is tried.
    ASSERT_TRUE(f.KayitOku(scalar("select max(bordrono) from om_hr_bascek").toLongLong()));
    f.BtnDegistirClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Hareket Görmüş Çekler Var Değiştirilemez!"));
}

TEST_F(CekKesimTest, TheRepostChangesAndSavesAStoredIssueWithItsOwnRates)
{
    DialogScript d;
    qint64 no = 0;
    {
        TFCekKesim f;
        f.show();
        basla(f);
        karneSec(f, "KR2");
        satirBitir(f, 500);
        f.IslemKurUsd = 30.5;
        f.BtnKaydetClick();
        ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
        no = f.EdtBordroNo->text().toLongLong();
    }
    const QString ilk = scalar("select link_onmhsfisno from om_hr_bascek where bordrono = :b", {{"b", no}}).toString();
    const qint64 ilkDefter = scalar("select max(hareketno) from om_hr_carihareket").toLongLong();

    // without the change right nothing is written
    dm->glbKullaniciAdi = QStringLiteral("ayse");
    exec("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme) values ('ayse', 172212, '1', '1', '1', '0')");
    dm->FillYetki();
    // These settings give the user the account card and the cheque portfolio of the issue, which
    // leaves the missing duzeltme right as the reason for the repost not to run.
    dm->CariYetkim = QStringLiteral(" kartno in ('S0044') ");
    dm->CekRoot = 0;
    dm->SLCekKartYetki = {QStringLiteral("103.01.00002")};
    BordroOnAyar a;
    a.DefaultHareketNo = QString::number(no);
    a.yenidenIsle = true;
    {
        TFCekKesim f;
        // The preset has to be handed over before show, since opening the form is what loads the
        // bordro and starts the repost.
        f.onAyarla(a);
        f.show();
        EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
        EXPECT_DOUBLE_EQ(f.IslemKurUsd, 30.5) << "a stored issue shows its own rates";
    }
    // The form ends in Gozat whether or not it reposted, so the state alone proves nothing. An
    // unchanged voucher link shows that no save took place.
    EXPECT_EQ(scalar("select link_onmhsfisno from om_hr_bascek where bordrono = :b", {{"b", no}}).toString(), ilk);

    dm->glbKullaniciAdi = QStringLiteral("Talvo");
    TFCekKesim f;
    f.onAyarla(a);
    f.show();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    EXPECT_NE(scalar("select link_onmhsfisno from om_hr_bascek where bordrono = :b", {{"b", no}}).toString(), ilk);
    // A repost does not overwrite the ledger: the old row stays, marked silindi, and a new row
    // with a higher number takes its place. The rate of 30.5 has to survive, because it belongs to
    // the issue and not to the day of the repost.
    EXPECT_EQ(scalar("select silindi from om_hr_carihareket where hareketno = :h", {{"h", ilkDefter}}).toInt(), 1);
    EXPECT_GT(scalar("select max(hareketno) from om_hr_carihareket where silindi = 0").toLongLong(), ilkDefter);
    EXPECT_DOUBLE_EQ(scalar("select kur1 from om_hr_bascek where bordrono = :b", {{"b", no}}).toDouble(), 30.5);
}
