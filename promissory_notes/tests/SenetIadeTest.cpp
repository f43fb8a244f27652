/*
 * Exercises returns, portfolio transfers, endorsements and printouts of promissory notes against a
 * company database. The saving tests seed source bordros with bordro(), fill a screen, take notes
 * by number with al(), press save and then read the tables back with satirlar(). A save that
 * worked leaves glbDurum at Gozat, which is asserted before rows are compared. Two sides have to
 * agree afterwards: the rows of the new bordro 301 and the source rows, which must point at 301.
 * The printing tests replace the preview hook, so page text is captured instead of a window being
 * run.
 */
#include "SenetFixture.h"
#include "cheques/BordroYazdir.h"
#include "cheques/CekSecim.h"
#include "platform/report/Report.h"
#include "promissory_notes/SenetTurleri.h"
#include "shell/Onizleme.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "promissory_notes/SenetHareketleri.h"
#include "promissory_notes/SenetIade.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace talvo;
using talvo::testing::SenetFixture;

namespace {

class SenetIadeTest : public SenetFixture {
protected:
    void SetUp() override
    {
        SenetFixture::SetUp();
        // The expected ledger links are literal numbers, so the counter needs a known start. Two
        // notes saved from 1500 give ledger rows 1502 and 1504 and leave the counter at 1505;
        // moving the start moves those links too.
        sayac("CariHareket", 1500);
    }
    // The new document has to be opened first, then the fields are filled. Status and currency set
    // here decide which notes al() accepts, and the three rates are fixed so that converted
    // amounts can be checked exactly.
    void baslik(TFBordroForm& f, const char* portfoy, const char* cari)
    {
        f.BtnEkleClick();
        f.alan(QStringLiteral("EdtPortfoyNo"))->setText(QLatin1String(portfoy));
        f.alan(QStringLiteral("EdtCariNo"))->setText(QLatin1String(cari));
        f.cb_Drm->setCurrentText(QStringLiteral("1"));
        f.CbParaBirimi->setCurrentText(QStringLiteral("TL"));
        f.IslemKurUsd = 30;
        f.IslemKurEur = 33;
        f.IslemKurGbp = 40;
    }
};

} // namespace

TEST_F(SenetIadeTest, AReturnSendsPortfolioNotesBackToTheCustomer)
{
    bordro(310, 0, "M0007", "121.01.00002", "PORTFOY", "121.01.00002", {{"M1", 100}, {"M2", 200}});
    DialogScript d;
    TFrmSenetIade f;
    f.show();
    EXPECT_EQ(f.BtnCekListesi->text(), QStringLiteral("Senet Listesi"));
    baslik(f, "121.01.00002", "M0007");
    ASSERT_TRUE(al(f, "M1"));
    ASSERT_TRUE(al(f, "M2"));
    EXPECT_FALSE(al(f, "M2"));   // once per document
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    // Bordro 301 gets a row of its own per note. The place is now the customer, ilkyerhesapno
    // holds the kind of place the note came from, and obordrono keeps 310 as its origin. Each note
    // links to its own ledger row.
    EXPECT_EQ(satirlar("select belgeno, sonyerno, sonyerhesapno, ilkyerhesapno, obordrono, link_carihareketno, sondurum "
                       "from om_hr_detsenetgiris where bordrono = 301 order by sirano"),
              (QStringList{"M1 IADE M0007 PORTFOY 310 1502 1", "M2 IADE M0007 PORTFOY 310 1504 1"}));
    // The source rows stay in bordro 310 but are closed with sondurum 0. They carry the return's
    // number and the same ledger links as the new rows, which is what lets the delete below find
    // its way back.
    EXPECT_EQ(satirlar("select belgeno, sondurum, sonyerno, sonyerhesapno, iadebordrono, sonlink_carihareketno "
                       "from om_hr_detsenetgiris where bordrono = 310 order by sirano"),
              (QStringList{"M1 0 IADE M0007 301 1502", "M2 0 IADE M0007 301 1504"}));
    EXPECT_EQ(scalar("select count(*) from om_hr_detsenetcikis where bordrono = 301").toInt(), 2);
    // The header, the incoming rows and the outgoing rows of one document share a single id, so
    // the union over the three tables must collapse to one distinct value.
    EXPECT_EQ(scalar("select count(distinct id) from (select id from om_hr_bassenet where bordrono = 301 union all "
                     "select id from om_hr_detsenetgiris where bordrono = 301 union all "
                     "select id from om_hr_detsenetcikis where bordrono = 301)")
                  .toInt(),
              1);
    EXPECT_EQ(satirlar("select hareketno, borc, origintablo from om_hr_carihareket order by 1"),
              (QStringList{"1502 100 SENETIADE", "1504 200 SENETIADE"}));
    EXPECT_EQ(satirlar("select borchareketno from om_hr_detcarihareket order by 1"), (QStringList{"1502", "1504"}));
    EXPECT_EQ(sayacDegeri("CariHareket"), 1505);

    // the delete puts the notes back into the portfolio
    d.answer(DlgButton::Yes);
    f.BtnSilClick();
    EXPECT_EQ(satirlar("select belgeno, sondurum, sonyerno, sonyerhesapno, iadebordrono, sonlink_carihareketno "
                       "from om_hr_detsenetgiris where bordrono = 310 order by sirano"),
              (QStringList{"M1 1 PORTFOY 121.01.00002 0 0", "M2 1 PORTFOY 121.01.00002 0 0"}));
    EXPECT_EQ(scalar("select count(*) from om_hr_detsenetcikis").toInt(), 0);
}

TEST_F(SenetIadeTest, OnlyNotesAtThePlaceWithTheDocumentsStatusAndCurrencyAreTaken)
{
    // N1 is the one note that fits. N2 has status 2 against the document's 1, N3 is in USD against
    // TL, and N4 differs in the last argument.
    bordro(310, 0, "M0007", "121.01.00002", "PORTFOY", "121.01.00002", {{"N1", 10}});
    bordro(311, 0, "M0007", "121.01.00002", "PORTFOY", "121.01.00002", {{"N2", 10}}, "TL", "2");
    bordro(312, 0, "M0007", "121.01.00002", "PORTFOY", "121.01.00002", {{"N3", 10}}, "USD");
    bordro(313, 0, "M0007", "121.01.00002", "PORTFOY", "121.01.00002", {{"N4", 10}}, "TL", "1", 1);
    DialogScript d;
    TFrmSenetIade f;
    f.show();
    baslik(f, "121.01.00002", "M0007");
    for (const char* yok : {"N2", "N3", "N4"}) {
        EXPECT_FALSE(al(f, yok)) << yok;
        EXPECT_EQ(d.lastShown(), QStringLiteral("PortFöyde Bu Belge Numarası İle Bir Senet Bulunamadı!"));
    }
    // The service and the selection window receive the same filter as the form, so a note refused
    // when typed is not listed either: one of the four seeded notes remains.
    BordroService servis(*dm, f.tur());
    EXPECT_EQ(servis.guncelCekler(f.cekFiltresi()).size(), 1);
    TFCekSecim secim(servis, f.cekFiltresi(), [](const QString&) { return true; });
    EXPECT_EQ(secim.windowTitle(), QStringLiteral("Senet Seçim"));
    EXPECT_NE(secim.dbgTV->columnByField(QStringLiteral("SenetNo")), nullptr);
}

TEST_F(SenetIadeTest, AReturnFromTheAccountBringsAnOwnNoteIntoThePortfolio)
{
    // The note is worth 3600 TL but is tied to a EUR account at rate 36, while the form's own EUR
    // rate is 33. The two rates differ so that the ledger check below shows which one is used.
    bordro(320, 9, "321.01.00001", "S0020", "CARI", "S0020", {{"K40", 3600}}, "TL", "1", 0, "EUR", 36);
    DialogScript d;
    TFrmSenetCariIade f;
    f.show();
    baslik(f, "121.01.00002", "S0020");
    ASSERT_TRUE(al(f, "K40"));
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(satirlar("select sondurum, sonyerno, sonyerhesapno, cariiadebordrono from om_hr_detsenetgiris "
                       "where bordrono = 320"),
              QStringList{"0 PORTFOY 121.01.00002 301"});
    EXPECT_EQ(satirlar("select sonyerno, sonyerhesapno, ilkyerhesapno from om_hr_detsenetgiris where bordrono = 301"),
              QStringList{"PORTFOY 121.01.00002 CARI"});
    // The account is credited in its own currency at the note's rate: 3600 / 36 = 100 EUR. The
    // form's rates serve for the other columns, 3600 / 30 = 120 USD and 3600 / 40 = 90 GBP. The
    // form's EUR rate of 33 would have given about 109.09.
    EXPECT_EQ(satirlar("select alacak, dalacak_tl, dalacak_usd, dalacak_gbp, kur from om_hr_carihareket"),
              QStringList{"100 3600 120 90 36"});
    EXPECT_EQ(satirlar("select tutar, parabirimi from om_hr_detcarihareket"), QStringList{"100 EUR"});
    EXPECT_EQ(satirlar("select sirano, hesapno, borctutar, alacaktutar from om_hr_detfis order by sirano"),
              (QStringList{"1 121.01.00002 3600 0", "2 320.01.00020 0 3600"}));
}

TEST_F(SenetIadeTest, APortfolioTransferMovesNotesBetweenPortfolios)
{
    bordro(310, 0, "M0007", "121.01.00002", "PORTFOY", "121.01.00002", {{"M1", 120}, {"M2", 80}});
    bordro(311, 0, "M0007", "121.01.00002", "PORTFOY", "121.01.00002", {{"M3", 300}});
    DialogScript d;
    TFrmSenetPortfoyNakil f;
    f.show();
    // A transfer has a source and a target portfolio and no account field, so baslik() cannot fill
    // this form.
    f.BtnEkleClick();
    EXPECT_EQ(f.EdtAciklama->text(), QStringLiteral("301 no\"lu SPANB"));
    f.alan(QStringLiteral("EdtKaynakPortfoy"))->setText(QStringLiteral("121.01.00002"));
    f.alan(QStringLiteral("EdtHedefPortfoy"))->setText(QStringLiteral("121.01.00003"));
    f.cb_Drm->setCurrentText(QStringLiteral("1"));
    for (const char* b : {"M1", "M2", "M3"})
        ASSERT_TRUE(al(f, b)) << b << d.lastShown().toStdString();
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(satirlar("select senettip, geldigikartno, gittigikartno, karsiliksiz from om_hr_bassenet where bordrono = 301"),
              QStringList{"2 121.01.00002 121.01.00003 0"});
    // Notes from two source bordros may travel in one transfer. Each new row still remembers its
    // own origin, 310 or 311.
    EXPECT_EQ(satirlar("select belgeno, sonyerno, sonyerhesapno, ilkyerhesapno, obordrono from om_hr_detsenetgiris "
                       "where bordrono = 301 order by sirano"),
              (QStringList{"M1 PORTFOY 121.01.00003 PORTFOY 310", "M2 PORTFOY 121.01.00003 PORTFOY 310",
                           "M3 PORTFOY 121.01.00003 PORTFOY 311"}));
    EXPECT_EQ(satirlar("select count(*) from om_hr_detsenetgiris where nakilbordrono = 301 and sondurum = 0"),
              QStringList{"3"});
    EXPECT_EQ(scalar("select count(*) from om_hr_detsenetcikis where bordrono = 301").toInt(), 3);
    EXPECT_EQ(satirlar("select origintablo, origintip, ttm from om_hr_basfis"), QStringList{"SENET SENETNAKIL MAHSUP"});
    // Each note makes a debit and a credit line, and sirano up to 2 picks those of M1. The target
    // portfolio is debited and the source credited with 120; the debit line puts a name before the
    // document's description.
    EXPECT_EQ(satirlar("select sirano, hesapno, borctutar, alacaktutar, aciklama from om_hr_detfis where sirano <= 2 "
                       "order by sirano"),
              (QStringList{QStringLiteral("1 121.01.00003 120 0 SENET ŞUBE 301 no\"lu SPANB"),
                           QStringLiteral("2 121.01.00002 0 120 301 no\"lu SPANB")}));
    // No customer account is involved, so a transfer must draw no ledger number.
    EXPECT_EQ(sayacDegeri("CariHareket"), 1500);
}

TEST_F(SenetIadeTest, AnEndorsementDebitsTheReceivingAccountPerNote)
{
    bordro(310, 0, "M0007", "121.01.00002", "PORTFOY", "121.01.00002", {{"M1", 120}, {"M2", 80}});
    DialogScript d;
    TFrmSenetCiro f;
    f.show();
    baslik(f, "121.01.00002", "S0020");
    ASSERT_TRUE(al(f, "M1"));
    ASSERT_TRUE(al(f, "M2"));
    f.BtnKaydetClick();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(satirlar("select belgeno, sonyerno, sonyerhesapno, link_carihareketno from om_hr_detsenetgiris "
                       "where bordrono = 301 order by sirano"),
              (QStringList{"M1 CARI S0020 1502", "M2 CARI S0020 1504"}));
    // An endorsement marks the source rows in cirobordrono, as a return does in iadebordrono and a
    // transfer in nakilbordrono. Each kind of movement has its own column.
    EXPECT_EQ(satirlar("select belgeno, cirobordrono, sonlink_carihareketno from om_hr_detsenetgiris where bordrono = 310 "
                       "order by sirano"),
              (QStringList{"M1 301 1502", "M2 301 1504"}));
    EXPECT_EQ(satirlar("select hareketno, borc, origintablo, carino from om_hr_carihareket order by 1"),
              (QStringList{"1502 120 SENETCIRO S0020", "1504 80 SENETCIRO S0020"}));
    EXPECT_EQ(sayacDegeri("CariHareket"), 1505);
}

TEST_F(SenetIadeTest, EveryNoteKindPrintsItsBordroListingTheNotes)
{
    bordro(310, 0, "M0007", "121.01.00002", "PORTFOY", "121.01.00002", {{"M1", 1000}});
    QString metin;
    // The hook is handed the preview object with its report loaded. Preparing it here and reading
    // page 0 keeps the test from waiting on a modal window.
    bordroOnizleyici() = [&](TFOnizleme& o) {
        o.frxReport1.prepare();
        metin = o.frxReport1.pageText(0);
    };
    DialogScript d;
    ASSERT_TRUE(bordroYazdir(*dm, *senetTuru(0), 310, nullptr)) << d.shown().join(u'|').toStdString();
    for (const char* parca : {"SENET ALIM BORDROSU", "Senet No", "Kesideci", "M1", "KEŞİDECİ", "ÖZGÜR GİYİM",
                              "SENET PORTFÖYÜ", "Toplam 1 adet senete karşılık, BİN. TL"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca << "\n" << metin.toStdString();
    // every kind has its template
    for (const BordroTuru& t : senetTurleri())
        EXPECT_TRUE(QFile::exists(report::templateFile(QLatin1String(t.sablon), dm->ExeYolu))) << t.sablon;
    // The capturing function refers to a local string, so it must not outlive this test. The hook
    // is set back to running the preview window.
    bordroOnizleyici() = [](TFOnizleme& o) { o.exec(); };
}

TEST_F(SenetIadeTest, ThePrePrintedNoteReceiptCarriesTotalsWordsRatesAndDocumentNumbers)
{
    bordro(310, 0, "M0007", "121.01.00002", "PORTFOY", "121.01.00002", {{"M1", 600}, {"M2", 875.25}});
    // The card is keyed 0007, without the letter of account M0007. Its tax number and tax office
    // have to appear on the printed receipt.
    exec("update om_kr_mskart set vergino = '1234567890', vergidaire = 'KADIKÖY' where kartno = '0007'");
    QString sayfa;
    bordroOnizleyici() = [&](TFOnizleme& o) {
        o.frxReport1.prepare();
        sayfa = o.frxReport1.pageText(0);
    };
    DialogScript d;
    ASSERT_TRUE(bordroMatbuYazdir(*dm, *senetTuru(0), 310, false, nullptr)) << d.shown().join(u'|').toStdString();
    // The total is 600 + 875.25 = 1475.25, expected in figures with two different spacings and in
    // words with the 25 kuruş apart. The rates are printed with four decimals.
    for (const char* parca : {"# 1.475,25 # TL", "# 1.475,25 #TL", "BİNDÖRTYÜZYETMİŞBEŞ. TL , YİRMİBEŞ. KR",
                              "$ KUR : 30,0000 € KUR : 33,0000 £ KUR : 40,0000", "-------", "Senet", "# 600,00 # TL",
                              "# 875,25 # TL", "M1", "M2", "1234567890", "KADIKÖY"})
        EXPECT_TRUE(sayfa.contains(QString::fromUtf8(parca))) << parca << "\n" << sayfa.toStdString();
    bordroOnizleyici() = [](TFOnizleme& o) { o.exec(); };
}
