// The account statement: the shared filters, the carry-over row and the balances per
// account, layout "2", the presets of the openers and the kept filters.
#include "accounts/CariEkstre.h"
#include "accounts/CariEkstreService.h"
#include "accounts/tests/CariEkstreFixture.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "platform/report/tests/ReportTestSupport.h"
#include "platform/testing/SmtpFake.h"

#include <QTemporaryDir>
#include "platform/report/Report.h"
#include "shell/Onizleme.h"

#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QLineEdit>

using namespace talvo;
using namespace talvo::testing;
using talvo::testing::FakeSmtp;
using talvo::testing::MimeIleti;
using talvo::testing::mimeCoz;

namespace {

using CariEkstreTest = CariEkstreFixture;

// S010 has 300 credit before April, so its carry-over balance is 0 - 300 = -300 and the April
// debit brings it to -300 + 120 = -180. S011 has no earlier row and gets no carry-over row; its
// balance is 0 - 50 = -50.
TEST_F(CariEkstreTest, CarryOverRowOnlyForAccountsWithEarlierRowsAndBalancesPerAccount)
{
    kart("320", QStringLiteral("010"), QStringLiteral("KUMAŞÇI"));
    kart("320", QStringLiteral("011"), QStringLiteral("İPLİKÇİ"));
    hareket({"S010", QDate(2025, 3, 20), 0, 300});
    hareket({"S010", QDate(2025, 4, 5), 120, 0});
    hareket({"S011", QDate(2025, 4, 10), 0, 50});
    hareket({"S012", QDate(2025, 4, 10), 999, 0});   // not asked for
    CariEkstreFiltre f = filtre("S010,S011");
    f.tarihli = f.devir = true;
    f.tarih1 = QStringLiteral("01.04.2025");
    f.tarih2 = QStringLiteral("30.04.2025");
    topla(f);
    ASSERT_EQ(mt.rowCount(), 3);
    // RecNo runs on through the whole table, so S011's row is 3, while SiraNo 1 goes to the
    // carry-over row and moves S010's first April row to 2.
    EXPECT_EQ(mt.value(0, QStringLiteral("RecNo")).toInt(), 1);
    EXPECT_EQ(metin(0, "Aciklama"), QStringLiteral("01.04.2025 den öncesi"));
    EXPECT_EQ(mt.value(0, QStringLiteral("SiraNo")).toInt(), 1);
    EXPECT_EQ(metin(0, "CariBoyut"), QStringLiteral("Cari"));
    EXPECT_EQ(metin(0, "Drm"), QStringLiteral("2"));
    EXPECT_EQ(metin(0, "OriginTablo"), QStringLiteral(" "));
    EXPECT_EQ(metin(0, "CariUnvan"), QStringLiteral("KUMAŞÇI"));
    EXPECT_DOUBLE_EQ(sayi(0, "DBakiye"), -300);
    EXPECT_EQ(mt.value(1, QStringLiteral("RecNo")).toInt(), 2);
    EXPECT_EQ(mt.value(1, QStringLiteral("SiraNo")).toInt(), 2);
    EXPECT_DOUBLE_EQ(sayi(1, "DBakiye"), -180);
    EXPECT_DOUBLE_EQ(sayi(1, "Bakiye"), -180);
    EXPECT_EQ(metin(2, "CariNo"), QStringLiteral("S011"));
    EXPECT_EQ(mt.value(2, QStringLiteral("RecNo")).toInt(), 3);
    EXPECT_DOUBLE_EQ(sayi(2, "DBakiye"), -50) << "each account's balance starts afresh";

    // without the carry-over box: no carry-over row, SiraNo 1, the balance from 0
    f.devir = false;
    topla(f);
    ASSERT_EQ(mt.rowCount(), 2);
    EXPECT_EQ(mt.value(0, QStringLiteral("SiraNo")).toInt(), 1);
    // The balance is now 0 + 120 = 120: the 300 before April is left out altogether, not merely
    // hidden.
    EXPECT_DOUBLE_EQ(sayi(0, "DBakiye"), 120);

    // the preview groups per account with "CARİ TOPLAM" under each
    f.devir = true;
    // The form is filled after show(), because showing it loads the kept filters and sets the
    // carry-over box, which would overwrite values set earlier.
    TFCariEkstre e;
    e.show();
    e.cb_CariNo->setChecked(true);
    e.EdtCariNo->setText(QStringLiteral("S010,S011"));
    e.cb_Tarih->setChecked(true);
    e.EdtTarih1->setText(f.tarih1);
    e.EdtTarih2->setText(f.tarih2);
    e.cb_Devir->setChecked(true);
    QString sayfa;
    // The hook takes the place of the modal preview, so the page texts have to be read here while
    // the dialog exists. The cast to a reference throws if another kind of dialog arrives.
    TFCariEkstreTaban::modalGoster = [&](QDialog& d) {
        auto& o = dynamic_cast<TFOnizleme&>(d);
        for (int i = 0; i < o.frxReport1.pageCount(); ++i)
            sayfa += o.frxReport1.pageText(i);
    };
    e.BtnYazdir->click();
    EXPECT_EQ(e.mt.rowCount(), 3);
    EXPECT_EQ(sayfa.count(QStringLiteral("CARİ TOPLAM")), 2) << sayfa.toStdString();
    EXPECT_EQ(sayfa.count(QStringLiteral("GENEL TOPLAM")), 1);
    EXPECT_TRUE(sayfa.contains(QStringLiteral("S010 - KUMAŞÇI")));
    EXPECT_TRUE(sayfa.contains(QStringLiteral("-180,00"))) << sayfa.toStdString();
}

// Layout "2" folds the two rows with origin CEKALIM and id 77 into one, so four ledger rows give
// three. Layout "1" keeps them apart, and in EUR it is the exchange-difference row that goes,
// which again leaves three.
TEST_F(CariEkstreTest, LayoutTwoSumsDocumentsAndDisplayCurrencyDropsForeignExchangeRows)
{
    hareket({"M001", QDate(2025, 4, 2), 0, 300, "TL", "CEKALIM", "77"});
    hareket({"M001", QDate(2025, 4, 2), 0, 200, "TL", "CEKALIM", "77"});
    // The 1 marks the row as an exchange difference and the last USD is the display currency it
    // belongs to: it stays in a USD statement and drops out of a EUR one.
    hareket({"M001", QDate(2025, 4, 3), 10, 0, "USD", "KURFARKI", "9", 1, "USD"});
    hareket({"M001", QDate(2025, 4, 4), 5, 0, "USD", "SATIS", "10"});
    CariEkstreFiltre f = filtre("M001");
    f.dokumPB = QStringLiteral("USD");
    topla(f, QStringLiteral("2"));
    ASSERT_EQ(mt.rowCount(), 3);
    EXPECT_EQ(metin(0, "Aciklama"), QStringLiteral("77 nolu CEKALIM"));
    // The folded row gets state 2 of its own; both ledger rows were inserted with 1.
    EXPECT_EQ(metin(0, "Drm"), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(sayi(0, "Alacak"), 500);
    // 300 / 40 + 200 / 40 = 7.5 + 5 = 12.5.
    EXPECT_DOUBLE_EQ(sayi(0, "DAlacak"), 12.5) << "the sum of the rows' dalacak_usd";

    f.dokumPB = QStringLiteral("EUR");
    topla(f, QStringLiteral("1"));
    ASSERT_EQ(mt.rowCount(), 3) << "the USD exchange-difference row is left out in EUR";
    EXPECT_EQ(metin(2, "ParaBirimi"), QStringLiteral("USD"));
    // 5 USD at 40 is 200 TL, and 200 / 44 gives about 4.55 EUR; the row keeps USD as its own
    // currency.
    EXPECT_DOUBLE_EQ(sayi(2, "DBorc"), 200.0 / 44);
    EXPECT_EQ(metin(2, "DParaBirimi"), QStringLiteral("EUR"));
}

// Each text goes through the account filter and the row count tells how it was understood. A comma
// separates accounts, "arasında" gives a range that includes both ends, and quotes, brackets and
// percent signs are just characters of an account number that no row has.
TEST_F(CariEkstreTest, FilterTextsReachSqlOnlyAsValues)
{
    hareket({"M001", QDate(2025, 4, 2), 10, 0});
    hareket({"M005", QDate(2025, 4, 2), 20, 0});
    hareket({"M009", QDate(2025, 4, 2), 40, 0});
    hareket({"S001", QDate(2025, 4, 2), 80, 0, "TL", "X", "1", 0, nullptr, "3"});
    struct Durum {
        const char* cariler;
        int satir;
    } durumlar[] = {
        {"M001,M009", 2},
        {"M001 arasında M005", 2},
        {"M001', 'M009", 0},
        {"M%", 0},
        {"M001') or (1=1", 0},
        {"' arasında '", 0},
    };
    for (const Durum& d : durumlar) {
        EXPECT_NO_THROW(topla(filtre(d.cariler))) << d.cariler;
        EXPECT_EQ(mt.rowCount(), d.satir) << d.cariler;
    }
    // states, customers/suppliers and the card type
    kart("120", QStringLiteral("001"));
    // Card 120/005 has type PER and its ledger number is M005, so the type filter has to find its
    // way from the card to the ledger row.
    exec(QStringLiteral("insert into om_pr_mstip (kebir, mstip, unvan, aktif) values ('120', 'PER', 'PERAKENDE', 1)"));
    exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, mstip, defaultpb, aktif) values ('120', '005', 'B', 'PER', 'TL', 1)"));
    CariEkstreFiltre f;
    f.kartTipiVar = true;
    f.kartTipi = QStringLiteral("PER");
    topla(f);
    ASSERT_EQ(mt.rowCount(), 1);
    EXPECT_EQ(metin(0, "CariNo"), QStringLiteral("M005"));
    f = {};
    f.drmVar = true;
    f.drm = {{QStringLiteral("Hepsi"), false}, {QStringLiteral("1"), false}, {QStringLiteral("2"), false}, {QStringLiteral("3"), true}};
    topla(f);
    ASSERT_EQ(mt.rowCount(), 1);
    EXPECT_EQ(metin(0, "CariNo"), QStringLiteral("S001"));
    f = {};
    // Customers are the M accounts here: M001, M005 and M009 count, S001 does not.
    f.msVar = f.musteri = true;
    topla(f);
    EXPECT_EQ(mt.rowCount(), 3);
    // a display currency outside the four and a bad date stop before any query
    f.dokumPB = QStringLiteral("JPY");
    EXPECT_FALSE(CariEkstreFiltreService::hata(f).isEmpty());
    // The currency is made valid again so that the date is the thing refused: 31.02.2025 has the
    // right form but February has no such day.
    f.dokumPB = QStringLiteral("TL");
    f.tarihli = true;
    f.tarih1 = QStringLiteral("31.02.2025");
    f.tarih2 = QStringLiteral("01.03.2025");
    EXPECT_TRUE(CariEkstreFiltreService::hata(f).startsWith(QStringLiteral("Geçersiz tarih")));
}

// The first form gets an account card's preset and runs once as it is shown; the second gets none
// and shows what the first one kept.
TEST_F(CariEkstreTest, AccountCardPresetRunsAtOnceAndFiltersAreKeptExceptTheCarryOverBox)
{
    kart("320", QStringLiteral("00012"), QStringLiteral("TEDARİKÇİ"));
    hareket({"S00012", QDate(2025, 4, 2), 10, 0, "USD"});
    dm->CariEkstreDevir = 1;
    int onizleme = 0;
    TFCariEkstreTaban::modalGoster = [&](QDialog&) { ++onizleme; };
    {
        TFCariEkstre e;
        CariEkstreOnAyar o;
        o.ekstre = QStringLiteral("Cari");
        o.kartNo = QStringLiteral("00012");
        o.kebir = QStringLiteral("320");
        o.defaultPB = QStringLiteral("USD");
        // The preset has to be set before show(), which acts on it: ledger 320 and card 00012
        // become account S00012.
        e.setOnAyar(o);
        e.show();
        EXPECT_EQ(onizleme, 1);
        EXPECT_EQ(e.EdtCariNo->text(), QStringLiteral("S00012"));
        EXPECT_EQ(e.chb_Drm->codes(), QStringLiteral("1;2"));
        EXPECT_EQ(e.chb_CariBoyut->codes(), QStringLiteral("Cari"));
        EXPECT_EQ(e.cb_FiltrePB->codes(), QStringLiteral("Hepsi;TL;USD;EUR"));
        EXPECT_EQ(e.cb_DokumPB->currentText(), QStringLiteral("USD"));
        ASSERT_EQ(e.mt.rowCount(), 1);
        EXPECT_DOUBLE_EQ(e.mt.value(0, QStringLiteral("DBorc")).toDouble(), 10);
        EXPECT_TRUE(e.cb_Devir->isChecked()) << "follows CARIEKSTREDEVIR after the run";
        e.cb_Tarih->setChecked(true);
        e.EdtTarih1->setText(QStringLiteral("01.04.2025"));
        e.EdtTarih2->setText(QStringLiteral("30.04.2025"));
        e.cb_Devir->setChecked(false);
        // The dates were entered after the one run, so the next form can show them only if they
        // are written as this one goes away.
        e.close();
    }
    dm->CariEkstreDevir = 0;
    TFCariEkstre e;
    // Ticked before show() so that the cleared box further down is the work of show(), not the
    // starting state of a new form.
    e.cb_Devir->setChecked(true);
    e.show();
    EXPECT_EQ(onizleme, 1) << "from the menu nothing runs";
    EXPECT_TRUE(e.cb_Tarih->isChecked());
    EXPECT_TRUE(e.EdtTarih1->isEnabled());
    EXPECT_EQ(e.EdtTarih1->text(), QStringLiteral("01.04.2025"));
    EXPECT_EQ(e.EdtTarih2->text(), QStringLiteral("30.04.2025"));
    EXPECT_EQ(e.EdtCariNo->text(), QStringLiteral("S00012"));
    EXPECT_EQ(e.chb_Drm->codes(), QStringLiteral("1;2"));
    EXPECT_EQ(e.cb_DokumPB->currentText(), QStringLiteral("USD"));
    EXPECT_FALSE(e.cb_Devir->isChecked());
    const IniFile ini(TFCariEkstreTaban::raporIniYolu());
    // The file holds the ticked codes with a comma before each, unlike the semicolons codes() puts
    // between them.
    EXPECT_EQ(ini.readString(QStringLiteral("CariEkstre"), QStringLiteral("chb_Drm")), QStringLiteral(",1,2"));
    EXPECT_EQ(ini.readString(QStringLiteral("CariEkstre"), QStringLiteral("Tarih")), QStringLiteral("1"));
}

// The preset runs inside show() and stops at the bad date, but its other values have already
// reached the form, so they can be checked afterwards.
TEST_F(CariEkstreTest, HubPresetAndBadInputStopWithoutMailQuestion)
{
    hareket({"M001", QDate(2025, 4, 2), 10, 0});
    hareket({"M001", QDate(2025, 4, 3), 7, 0, "TL", "X", "2", 0, nullptr, "3"});
    int onizleme = 0;
    TFCariEkstreTaban::modalGoster = [&](QDialog&) { ++onizleme; };
    DialogScript script;
    TFCariEkstre e;
    CariEkstreOnAyar o;
    o.ekstre = QStringLiteral("OzelCari");
    o.bicim = QStringLiteral("2");
    o.tarihli = true;
    o.tarih1 = QStringLiteral("01.04.2025");
    o.tarih2 = QStringLiteral("3O.04.2025");   // a letter O: not a date
    o.cariNo = QStringLiteral("M001");
    // R becomes the states 1 and 3.
    o.drm = QStringLiteral("R");
    o.cariBoyut = QStringLiteral("Cari");
    o.filtrePB = QStringLiteral("TL");
    o.dokumPB = QStringLiteral("TL");
    e.setOnAyar(o);
    // Ticked before the run, so a successful one would go on to ask about the mail.
    e.chbMail->setChecked(true);
    QFile::remove(TFCariEkstreTaban::raporIniYolu());
    e.show();
    EXPECT_EQ(onizleme, 0);
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Geçersiz tarih"))) << script.lastShown().toStdString();
    EXPECT_EQ(script.shown().size(), 1) << "no mail question after a stopped run";
    EXPECT_EQ(e.Bicim, QStringLiteral("2"));
    EXPECT_EQ(e.chb_Drm->codes(), QStringLiteral("1;3"));
    EXPECT_EQ(e.cb_FiltrePB->codes(), QStringLiteral("TL"));
    EXPECT_TRUE(e.cb_Devir->isChecked() == (dm->CariEkstreDevir == 1));

    // an unknown display currency: a message, no preview
    script.clearShown();
    e.EdtTarih2->setText(QStringLiteral("30.04.2025"));
    // In a combo box that cannot be edited, setCurrentText picks existing items only, so JPY is
    // added first.
    e.cb_DokumPB->addItem(QStringLiteral("JPY"));
    e.cb_DokumPB->setCurrentText(QStringLiteral("JPY"));
    e.BtnYazdir->click();
    EXPECT_EQ(onizleme, 0);
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Döküm para birimi"))) << script.lastShown().toStdString();
}

} // namespace

namespace {

// The mail step against a loopback SMTP server the test starts.
class CariEkstreMailTest : public CariEkstreFixture {
protected:
    void SetUp() override
    {
        CariEkstreFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        ASSERT_GT(smtp.port(), 0);
        const QString ini = dir.path() + QStringLiteral("/Kurulum.ini");
        // The entry maps the server name to the loopback port; glbEmailSunucu below holds the same
        // name and so leads the mail to FakeSmtp.
        IniFile(ini).writeString(QStringLiteral("Mail"), QStringLiteral("gmail"),
                                 QStringLiteral("smtp://127.0.0.1:%1").arg(smtp.port()));
        InstallSettings::setFileForTests(ini);
        // The data folder is moved into the test's own folder, where the attachment is made, and
        // the old value is kept for TearDown.
        eskiVeriYolu = dm->VeriYolu;
        dm->VeriYolu = dir.path() + u'/';
        dm->glbEmail = QStringLiteral("satis@firma.com.tr");
        dm->glbEmailSifre = SecretBox::encrypt(QStringLiteral("parola"));
        dm->glbEmailSunucu = QStringLiteral("gmail");
    }
    void TearDown() override
    {
        InstallSettings::setFileForTests({});
        if (dm)
            dm->VeriYolu = eskiVeriYolu;
        CariEkstreFixture::TearDown();
    }
    QTemporaryDir dir;
    FakeSmtp smtp;
    QString eskiVeriYolu;
};

TEST_F(CariEkstreMailTest, PdfGoesOutAfterASuccessfulRunOnlyToTheConfirmedAddress)
{
    exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, mstip, defaultpb, aktif, email) "
                        "values ('120', '001', 'ÖRNEK GİYİM', 'TOP', 'TL', 1, 'muhasebe@ornek.com')"));
    hareket({"M001", QDate(2025, 4, 2), 1234.5, 0});
    DialogScript script;
    TFCariEkstre e;
    e.show();
    e.cb_CariNo->setChecked(true);
    e.EdtCariNo->setText(QStringLiteral("M001"));
    e.chbMail->setChecked(true);
    int sayfa = 0;
    TFCariEkstreTaban::modalGoster = [&](QDialog& d) { sayfa = dynamic_cast<TFOnizleme&>(d).frxReport1.pageCount(); };
    // Answers are used in the order they are asked for: the mail question first, then the address.
    script.answer(DlgButton::Yes);
    script.answerText(std::nullopt);   // cancelling the address box sends nothing
    e.BtnYazdir->click();
    EXPECT_TRUE(smtp.mails().isEmpty());
    script.answer(DlgButton::Yes);
    script.answer(DlgButton::Ok);      // the proposed address of the single account
    e.BtnYazdir->click();
    ASSERT_EQ(smtp.mails().size(), 1);
    EXPECT_EQ(smtp.mails().first().rcpt, QList<QByteArray>{"<muhasebe@ornek.com>"});
    const MimeIleti ileti = mimeCoz(smtp.mails().first().data);
    ASSERT_TRUE(ileti.attachments.contains(QStringLiteral("CariEkstre.pdf")));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).filter(QStringLiteral("raporMail")).isEmpty())
        << "the attachment's folder goes after the mail";
    const QString ek = dir.path() + QStringLiteral("/okunan.pdf");
    {
        // The inner scope closes the file, so its content is on disk before pdfText opens it.
        QFile f(ek);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ileti.attachments.value(QStringLiteral("CariEkstre.pdf")));
    }
    int pdfSayfa = 0;
    const QString metin = report::testing::pdfText(ek, &pdfSayfa);
    EXPECT_EQ(pdfSayfa, sayfa);
    EXPECT_TRUE(metin.contains(QStringLiteral("CARİ TOPLAM"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("1.234,50"))) << metin.toStdString();

    // a run stopped by an invalid date asks nothing
    script.clearShown();
    e.cb_Tarih->setChecked(true);
    e.EdtTarih1->setText(QStringLiteral("99.99.2025"));
    e.BtnYazdir->click();
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_EQ(smtp.mails().size(), 1);
    // No answer is left over, so both runs above asked each question they were given an answer
    // for.
    EXPECT_EQ(script.pending(), 0);
}

} // namespace
