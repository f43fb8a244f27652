/*
 * Checks stock transfers between warehouses, mainly the priced kind, from the price arithmetic up
 * to the saved rows, the printed slip and the mailed PDF. The first two tests call free functions;
 * the fixture tests seed the database, drive a form by setting fields and calling its click
 * handlers, then read the result back with scalar(). DialogScript stands in for the user: answers
 * are queued before the click that asks for them, and shown() holds the messages to compare.
 * Preferences, the modal hook, the install settings and the fields of dm live outside the forms,
 * so a test that replaces such a value has to think of those that run after it.
 */
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"
#include "products/NitelikOrtak.h"
#include "products/TFG.h"
#include "stock/movements/NakilFiyatli.h"
#include "stock/movements/StokBelgesi.h"
#include "stock/movements/tests/StokTestOrtami.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>

using namespace talvo;
using talvo::stoktest::StokOrtami;

namespace {

// TL starts from the sum of the first two prices, USD from the third, EUR from the fourth, and a
// currency the list doesn't carry gives 0. Each rate then cuts what the previous one left: 200 *
// 0.9 * 0.9 * 0.9 * 0.9 = 131.22, not 200 less 40 percent.
TEST(NakilFiyatliHesap, TheDiscountChainStopsAtTheFirstRateOfZero)
{
    const FiyatListesiSatiri liste{150, 50, 80, 70};
    struct Durum {
        const char* pb;
        std::array<double, 4> oranlar;
        double fiyat;
    } const durumlar[] = {
        {"TL", {10, 10, 10, 10}, 131.22},   // tl1 + tl2 = 200
        {"TL", {20, 0, 50, 50}, 160},       // rate 2 of 0 skips 3 and 4
        {"TL", {0, 0, 0, 0}, 200},
        {"USD", {10, 0, 0, 0}, 72},
        {"EUR", {0, 0, 0, 0}, 70},
        {"GBP", {0, 0, 0, 0}, 0},
    };
    for (const Durum& d : durumlar)
        EXPECT_NEAR(nakilListeFiyati(QLatin1String(d.pb), liste, d.oranlar), d.fiyat, 1e-9) << d.pb;
    // The zero in third place also cuts off the 20 behind it: 100 * 0.9 * 0.95 = 85.5. The
    // tolerance is needed because these decimal products are not exact in binary.
    EXPECT_NEAR(nakilListeFiyati(QStringLiteral("TL"), {100, 0, 0, 0}, {10, 5, 0, 20}), 85.5, 1e-9);
}

// The balance passed in is 400 and the slip's amount 60. Without an invoice 400 is the old balance
// and the slip is still to be added; with one, 400 already contains the slip, so the old balance
// is worked out backwards: 400 - 60 = 340. A return turns the sign round in both cases.
TEST(NakilFiyatliHesap, TheSlipsBalancesFollowTheInvoiceAndTheReturnFlag)
{
    struct Durum {
        bool faturali, iade;
        double eski, yeni;
    } const durumlar[] = {
        {false, false, 400, 460},
        {false, true, 400, 340},
        {true, false, 340, 400},
        {true, true, 460, 400},
    };
    for (const Durum& d : durumlar) {
        const auto [eski, yeni] = nakilBakiyeleri(400, 60, d.faturali, d.iade);
        EXPECT_DOUBLE_EQ(eski, d.eski) << d.faturali << d.iade;
        EXPECT_DOUBLE_EQ(yeni, d.yeni) << d.faturali << d.iade;
    }
}

class NakilFiyatliTest : public StokOrtami {};

TEST_F(NakilFiyatliTest, TheTargetsAccountComesInAndASaveWithoutAccountStoresNakil)
{
    // Removed here and again at the end, so that nothing left in the forms' ini by another run
    // reaches this form, or the other way round.
    QFile::remove(formsIniPath());
    // D2 has an account and D3, added next, has none: the two cases the exit handler of the target
    // field has to tell apart.
    exec("update sss_kr_depo set carino='M0007' where depokod='D2'");
    exec("insert into sss_kr_depo (depokod, unvan, flgaktif) values ('D3', 'Depo D3', 1)");
    hareket("D1", "X", "", 10);
    DialogScript d;
    TFNakilFiyatli f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Nakil (Fiyatlı)"));
    f.show();
    f.BtnEkleClick();
    auto* kaynak = f.findChild<QLineEdit*>(QStringLiteral("EdtgeldigiDepo"));
    auto* hedef = f.findChild<QLineEdit*>(QStringLiteral("EdtDepoNo"));
    kaynak->setText(QStringLiteral("D1"));
    // A different account is typed first, so the check below proves that leaving the target field
    // overwrites it and doesn't just fill an empty one.
    f.EdtCariNo->setText(QStringLiteral("S0001"));
    hedef->setText(QStringLiteral("D2"));
    // Setting the text from code doesn't move the focus, so the exit handler is called by hand.
    f.EdtGittigiDepoExit();
    EXPECT_EQ(f.EdtCariNo->text(), QStringLiteral("M0007")) << "the target warehouse's account";
    hedef->setText(QStringLiteral("D3"));
    f.EdtGittigiDepoExit();
    EXPECT_TRUE(f.EdtCariNo->text().isEmpty()) << "a target without account empties it";

    // The grid may or may not have a current line after BtnEkleClick; a line is inserted only when
    // there is none.
    const int row = f.dbgTV->currentRow() < 0 ? f.dbgTV->insertRow() : f.dbgTV->currentRow();
    f.mt->setValue(row, QStringLiteral("BarkodNo"), QStringLiteral("8690000000011"));
    f.mt->setValue(row, QStringLiteral("Miktar"), 3);
    f.mt->setValue(row, QStringLiteral("BirimFiyat"), 20);
    // Nobody computes the amount here: the table derives it when quantity and price are set, 3 *
    // 20 = 60.
    EXPECT_DOUBLE_EQ(f.mt->value(row, QStringLiteral("Tutar")).toDouble(), 60);
    f.chbIade->setChecked(true);
    f.BtnKaydetClick();
    // On an empty table max() is null and converts to 0, so the assertion after it catches a save
    // that was refused and prints the messages that were shown. It must stop the test, since the
    // queries below need the number.
    const qint64 no = scalar("select max(hareketno) from sss_hr_basnakilfiyatli").toLongLong();
    ASSERT_GT(no, 0) << d.shown().join(QLatin1Char('|')).toStdString();
    // The account field was emptied by D3, and the save writes this fixed text in place of an
    // empty account.
    EXPECT_EQ(scalar("select carino from sss_hr_basnakilfiyatli where hareketno=:n", {{"n", no}}).toString(),
              QStringLiteral("NAKIL"));
    EXPECT_EQ(scalar("select iade from sss_hr_basnakilfiyatli where hareketno=:n", {{"n", no}}).toInt(), 1);
    EXPECT_EQ(scalar("select kayit_form from sss_hr_basnakilfiyatli where hareketno=:n", {{"n", no}}).toInt(), 152920);
    EXPECT_DOUBLE_EQ(scalar("select tutar from sss_hr_detnakilfiyatli where hareketno=:n", {{"n", no}}).toDouble(), 60);
    EXPECT_DOUBLE_EQ(scalar("select birimfiyat from sss_hr_detnakilfiyatli where hareketno=:n", {{"n", no}}).toDouble(),
                     20) << "the price typed, not the model's cost";
    // Compared with the combo box and not with a fixed code, so the check holds whichever currency
    // the form starts with.
    EXPECT_EQ(scalar("select parabirimi from sss_hr_detnakilfiyatli where hareketno=:n", {{"n", no}}).toString(),
              f.chb_ParaBirimi->currentText());

    // invoiced on another workstation: change and delete are refused, the link stays
    exec("update sss_hr_basnakilfiyatli set link_faturasistemno=55 where hareketno=:n", {{"n", no}});
    // The link was written straight to the table, while the form still holds the transfer as it
    // saved it. The refusals therefore show that both handlers look at the stored row and not at
    // what the form remembers.
    d.clearShown();
    f.BtnDegistirClick();
    f.BtnSilClick();
    EXPECT_EQ(d.shown(), (QStringList{QStringLiteral("Faturalanmış Hareketler Değiştirilemez!"),
                                      QStringLiteral("Faturalanmış Hareketler Değiştirilemez!")}));
    // Link and deleted flag are read in one go: 55 is still there and silindi is still 0, so
    // neither click wrote anything.
    EXPECT_EQ(scalar("select link_faturasistemno || '/' || silindi from sss_hr_basnakilfiyatli where hareketno=:n",
                     {{"n", no}})
                  .toString(),
              QStringLiteral("55/0"));

    // "Fatura" without the invoice's right
    dm->glbKullaniciAdi = QStringLiteral("ayse");
    d.clearShown();
    f.BtnFaturaClick();
    EXPECT_EQ(d.shown(), QStringList{QStringLiteral("Fatura Nakil Ekranına Yetkiniz Bulunmamaktadır.")});
    QFile::remove(formsIniPath());
}

TEST_F(NakilFiyatliTest, APriceListPricesEveryLineWithTheAccountsDiscounts)
{
    // The account typed below as M0007 is the card with kebir 120 and kartno 0007; its four rates
    // must be in place before iskontoOranlari() reads them.
    exec("update om_kr_mskart set iskontooran=10, iskontooran2=10, iskontooran3=10, iskontooran4=10 "
         "where kebir='120' and kartno='0007'");
    DialogScript d;
    TFNakilFiyatli f;
    f.show();
    f.BtnEkleClick();
    f.EdtCariNo->setText(QStringLiteral("M0007"));
    // The currency decides which columns of the price list count. The list used below has only the
    // two TL prices, so USD or EUR would give 0.
    f.chb_ParaBirimi->setCurrentText(QStringLiteral("TL"));
    const auto oranlar = f.iskontoOranlari();
    EXPECT_EQ(oranlar, (std::array<double, 4>{10, 10, 10, 10}));
    const int row = f.dbgTV->currentRow() < 0 ? f.dbgTV->insertRow() : f.dbgTV->currentRow();
    f.mt->setValue(row, QStringLiteral("BarkodNo"), QStringLiteral("8690000000011"));
    f.mt->setValue(row, QStringLiteral("Miktar"), 2);
    // The prices come through a callback from stock code to list row, which lets the test do
    // without a stored price list. X gives 150 + 50 = 200, and four times 10 percent off leaves
    // 131.22; with quantity 2 the amount must follow to 262.44.
    f.fiyatlariUygula([](const QString& stok) {
        return stok == QLatin1String("X") ? FiyatListesiSatiri{150, 50, 0, 0} : FiyatListesiSatiri{};
    }, oranlar);
    EXPECT_NEAR(f.mt->value(row, QStringLiteral("BirimFiyat")).toDouble(), 131.22, 1e-9);
    EXPECT_NEAR(f.mt->value(row, QStringLiteral("Tutar")).toDouble(), 262.44, 1e-9);
}

TEST_F(NakilFiyatliTest, TfgProposesTheHighestPriceAndKopyaAppendsAnotherTransfersLines)
{
    DialogScript d;
    TFNakilFiyatli f;
    f.show();
    f.BtnEkleClick();
    // Reuses a line without a stock code before inserting a new one. A blank line left over from
    // BtnEkleClick would otherwise stay in the table and upset the row counts checked below.
    const auto satirEkle = [&f](const char* barkod, double miktar, double fiyat) {
        int row = -1;
        for (int r = 0; r < f.mt->rowCount() && row < 0; ++r)
            if (f.mt->value(r, QStringLiteral("StokKod")).toString().isEmpty())
                row = r;
        if (row < 0)
            row = f.dbgTV->insertRow();
        f.mt->setValue(row, QStringLiteral("BarkodNo"), QLatin1String(barkod));
        f.mt->setValue(row, QStringLiteral("Miktar"), miktar);
        f.mt->setValue(row, QStringLiteral("BirimFiyat"), fiyat);
        f.dbgTV->postRow();
    };
    satirEkle("8690000000011", 1, 10);
    satirEkle("8690000000028", 2, 12);
    // Stays at -1 if the TFG dialog never opens or doesn't hold exactly one row, so the check
    // after the click fails in that case too.
    double onerilen = -1;
    const auto onceki = nitelik::modalGoster;
    // Replaces the function that runs modal dialogs, which would otherwise wait for a user. The
    // cast gives null for any other dialog. The lambda holds references to locals of this test, so
    // the old function has to be put back before they go out of scope.
    nitelik::modalGoster = [&](QDialog* dlg) {
        auto* t = qobject_cast<TFTFG*>(dlg);
        if (t && t->mt->rowCount() == 1) {
            // The lines carry prices 10 and 12 and the dialog proposes 12; pressing its OK then
            // writes 12 to both lines.
            onerilen = t->mt->value(0, QStringLiteral("BCode")).toDouble();
            t->BtnOkClick();
        }
        return 1;
    };
    f.BtnTFGClick();
    nitelik::modalGoster = onceki;
    EXPECT_DOUBLE_EQ(onerilen, 12);
    ASSERT_EQ(f.mt->rowCount(), 2);
    for (int r = 0; r < 2; ++r)
        EXPECT_DOUBLE_EQ(f.mt->value(r, QStringLiteral("BirimFiyat")).toDouble(), 12) << r;
    // The second line has quantity 2, so its amount must be recalculated to 2 * 12 = 24 along with
    // the price.
    EXPECT_DOUBLE_EQ(f.mt->value(1, QStringLiteral("Tutar")).toDouble(), 24);

    // "Kopya": a text that is not a number copies nothing; a number appends that transfer's lines
    exec("insert into sss_hr_detnakilfiyatli (hareketno, sirano, modelkod, barkodno, stokkod, partino, miktar, "
         "birimfiyat, tutar, parabirimi) values (77, 1, 'KZK', '8690000000011', 'X', '', 5, 7.5, 37.5, 'TL')");
    d.answerText(QStringLiteral("abc"));
    f.BtnKopyalaClick();
    EXPECT_EQ(f.mt->rowCount(), 2);
    // Transfer 77 was given just a detail line here, without a header.
    d.answerText(QStringLiteral("77"));
    f.BtnKopyalaClick();
    ASSERT_EQ(f.mt->rowCount(), 3);
    // The copied line was number 1 in its own transfer and continues the numbering here as 3. It
    // keeps its own amount, 5 * 7.5 = 37.5, and gets its product name by lookup, as the inserted
    // row has none.
    EXPECT_EQ(f.mt->value(2, QStringLiteral("SiraNo")).toInt(), 3);
    EXPECT_DOUBLE_EQ(f.mt->value(2, QStringLiteral("Tutar")).toDouble(), 37.5);
    EXPECT_EQ(f.mt->value(2, QStringLiteral("Unvan")).toString(), QStringLiteral("Kazak Lacivert M"));
}

} // namespace

#include "shell/MenuServicePrefs.h"

namespace {

// The using declarations make the template methods callable from the test; nothing is overridden,
// so the forms' own code runs.
struct NakilSablonu : TFrmNakil {
    using TFrmNakil::sablonAdi;
    using TFrmNakil::tasarimSablonu;
};
struct NakilFiyatliSablonu : TFNakilFiyatli {
    using TFNakilFiyatli::sablonAdi;
};

TEST_F(NakilFiyatliTest, TheSlipPrintsByStockWhenTheUserSaysSoAndTheDesignerOpensNakil)
{
    // The preference is shared by the whole process, so it is kept here and put back at the end.
    const int onceki = userPrefs().NGCFoyKalem;
    NakilSablonu n;
    NakilFiyatliSablonu f;
    // Changed after both forms were built: the template name has to be worked out on each call,
    // not stored by the constructor.
    userPrefs().NGCFoyKalem = 0;
    EXPECT_EQ(n.sablonAdi(), QStringLiteral("Rapor\\nakil.Fr3"));
    EXPECT_EQ(f.sablonAdi(), QStringLiteral("Rapor\\NakilFiyatli.Fr3"));
    userPrefs().NGCFoyKalem = 1;
    EXPECT_EQ(n.sablonAdi(), QStringLiteral("Rapor\\nakilstok.Fr3"));
    // The designer's template ignores the preference and stays with nakil.Fr3 even while printing
    // uses nakilstok.Fr3.
    EXPECT_EQ(n.tasarimSablonu(), QStringLiteral("Rapor\\nakil.Fr3"));
    EXPECT_EQ(f.sablonAdi(), QStringLiteral("Rapor\\NakilFiyatliStok.Fr3"));
    userPrefs().NGCFoyKalem = onceki;
}

} // namespace

#include <QToolButton>

namespace {

TEST_F(NakilFiyatliTest, TheManagementViewShowsADeletedTransferWithoutChangeOrDelete)
{
    StokBelgesi b;
    b.depoKod = QStringLiteral("D1");
    b.ekBaslik.insert(QStringLiteral("gittigidepokod"), QStringLiteral("D2"));
    b.tarih = QDate::currentDate();
    b.saat = QTime(9, 0, 0);
    b.satirlar = {satir(1, "X", 2)};
    hareket("D1", "X", "", 5);
    // The service gets the hook by address, so the hook must live until kaydet() has returned the
    // new number.
    NakilKancasi kanca(nakilTuru());
    const qint64 no = StokBelgesiService(*dm, nakilTuru(), &kanca).kaydet(b, true);
    exec("update sss_hr_basnakil set silindi=1 where hareketno=:n", {{"n", no}});
    DialogScript d;
    {
        TFrmNakil f;
        // Both properties have to be set before show(), which is what loads the transfer.
        f.setProperty("DefaultHareketNo", QString::number(no));
        f.setProperty("YonetimGoster", true);
        f.show();
        EXPECT_EQ(f.Edthareketno->text(), QString::number(no));
        EXPECT_EQ(f.mt->rowCount(), 1);
        EXPECT_FALSE(f.BtnDegistir->isEnabled());
        EXPECT_FALSE(f.BtnSil->isEnabled());
        // The flag holds for one load: show() uses it and clears it again.
        EXPECT_FALSE(f.YonetimGoster);
    }
    TFrmNakil g;
    g.DefaultHareketNo = QString::number(no);
    g.show();
    // Passes with no line at all as well as with one blank line, since both come out as an empty
    // stock code.
    EXPECT_EQ(g.mt->rowCount() > 0 ? g.mt->value(0, QStringLiteral("StokKod")).toString() : QString(), QString())
        << "read for work, a deleted transfer is not shown";
}

} // namespace

#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "platform/report/tests/ReportTestSupport.h"
#include "platform/testing/SmtpFake.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

namespace {

TEST_F(NakilFiyatliTest, TheSlipIsMailedAsPdfFromTheDataFolder)
{
    talvo::testing::FakeSmtp smtp;
    QTemporaryDir dir;
    ASSERT_GT(smtp.port(), 0);
    const QString ini = dir.path() + QStringLiteral("/Kurulum.ini");
    // The Mail section translates the server name held in glbEmailSunucu into an address, so the
    // form's normal sending path ends at the local fake server on its own port.
    IniFile(ini).writeString(QStringLiteral("Mail"), QStringLiteral("gmail"),
                             QStringLiteral("smtp://127.0.0.1:%1").arg(smtp.port()));
    InstallSettings::setFileForTests(ini);
    const QString eskiVeri = dm->VeriYolu;
    // The slash at the end is needed because file names are appended to this path directly.
    dm->VeriYolu = dir.path() + u'/';
    dm->glbEmail = QStringLiteral("depo@firma.com.tr");
    dm->glbEmailSifre = SecretBox::encrypt(QStringLiteral("parola"));
    dm->glbEmailSunucu = QStringLiteral("gmail");

    hareket("D1", "X", "", 5);
    StokBelgesi b;
    b.depoKod = QStringLiteral("D1");
    b.ekBaslik.insert(QStringLiteral("gittigidepokod"), QStringLiteral("D2"));
    b.tarih = QDate::currentDate();
    b.saat = QTime(9, 0, 0);
    b.satirlar = {satir(1, "X", 2)};
    NakilKancasi kanca(nakilTuru());
    const qint64 no = StokBelgesiService(*dm, nakilTuru(), &kanca).kaydet(b, true);

    DialogScript d;
    TFrmNakil f;
    f.show();
    ASSERT_TRUE(f.KayitOku(no));
    f.chbMail->setChecked(true);
    // Both answers are queued before the print button is pressed: the question and the recipient
    // come up while its handler is still running.
    d.answer(DlgButton::Yes);
    d.answerText(QStringLiteral("merkez@firma.com.tr"));
    // The handler opens a modal window and would not return by itself. A timer of 0 fires once
    // that window's event loop runs, and closes it.
    QTimer::singleShot(0, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    f.BtnYazdirClick();
    // Must stop the test when no mail arrived, because the lines below take the first one.
    ASSERT_EQ(smtp.mails().size(), 1) << d.shown().join(u'|').toStdString();
    EXPECT_TRUE(smtp.mails().first().data.contains("NakilFoy.pdf"));
    EXPECT_TRUE(smtp.mails().first().data.contains(QStringLiteral("# NakilFoy:%1 #").arg(no).toUtf8()));
    const QString metin = report::testing::pdfText(dm->VeriYolu + QStringLiteral("NakilFoy.pdf"));
    EXPECT_TRUE(metin.contains(QStringLiteral("Nakil Föyü"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("Kazak Lacivert M"))) << metin.toStdString();

    InstallSettings::setFileForTests({});
    dm->VeriYolu = eskiVeri;
}

} // namespace

namespace {

TEST_F(NakilFiyatliTest, AUsdTransferWithoutTodaysRateAsksBeforeAnythingIsWritten)
{
    // Takes away today's USD rate, so that the save has to ask.
    exec("delete from kurlar where parabirimi='USD' and tarih=current_date");
    hareket("D1", "X", "", 5);
    DialogScript d;
    TFNakilFiyatli f;
    f.show();
    f.BtnEkleClick();
    f.findChild<QLineEdit*>(QStringLiteral("EdtgeldigiDepo"))->setText(QStringLiteral("D1"));
    f.findChild<QLineEdit*>(QStringLiteral("EdtDepoNo"))->setText(QStringLiteral("D2"));
    f.chb_ParaBirimi->setCurrentText(QStringLiteral("USD"));
    const int row = f.dbgTV->currentRow() < 0 ? f.dbgTV->insertRow() : f.dbgTV->currentRow();
    f.mt->setValue(row, QStringLiteral("BarkodNo"), QStringLiteral("8690000000011"));
    f.mt->setValue(row, QStringLiteral("Miktar"), 1);
    // The counter is read before the save and compared after it: answering No must not use up a
    // transfer number, so the question has to come before the number is drawn.
    const qint64 sayac = sayacDegeri("NakilFiyatliHareketNo");
    d.clearShown();
    d.answer(DlgButton::No);
    // Goes through the button itself, so the connection from the button to the save is covered as
    // well.
    f.BtnKaydet->click();
    EXPECT_FALSE(d.shown().isEmpty()) << "the missing-rate question";
    EXPECT_EQ(scalar("select count(*) from sss_hr_basnakilfiyatli").toInt(), 0);
    EXPECT_EQ(sayacDegeri("NakilFiyatliHareketNo"), sayac);
}

} // namespace
