// The slip of a sales return: balances before and after by the invoiced rule, the total in
// three currencies, the visibility of the balances, our two templates, the server print with
// its thirteen arguments, and the mail step after the print.
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "platform/report/Report.h"
#include "platform/testing/HttpFake.h"
#include "platform/testing/SmtpFake.h"
#include "sales/SatisIadeFoy.h"
#include "sales/tests/SatisIadesiOrtami.h"
#include "shell/LoginService.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUrl>

using namespace talvo;
using talvo::satistest::SatisIadesiTest;
using talvo::testing::FakeHttp;
using talvo::testing::FakeSmtp;

namespace {

// Fixture for the slip tests. It makes a temporary folder serve as both the program and the data
// folder, replaces the preview window with a recorder, and stores return 40 for customer M0007.
// The tests load that return through the form or feed the same figures straight to the slip
// service. What it replaces is process-wide, so the old values are kept in the members and put
// back in TearDown.
class SatisIadesiFoyTest : public SatisIadesiTest {
protected:
    // The base fixture goes first because the rest works on its dm, its database and its form.
    void SetUp() override
    {
        SatisIadesiTest::SetUp();
        ASSERT_TRUE(klasor.isValid());
        QDir(klasor.path()).mkpath(QStringLiteral("Rapor"));
        // The templates are copied, not used in place, because one test rewrites
        // satisiadefoymodel.trp.
        for (const char* s : {"satisiadefoy", "satisiadefoymodel"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(TALVO_SALES_DIR "/Rapor/%1.trp").arg(QLatin1String(s)),
                                    klasor.filePath(QStringLiteral("Rapor/%1.trp").arg(QLatin1String(s)))));
        dm->ExeYolu = klasor.path() + u'/';
        eskiVeri = dm->VeriYolu;
        dm->VeriYolu = klasor.path() + u'/';
        eskiPrefs = userPrefs();
        // 0 prints with satisiadefoymodel, 1 with satisiadefoy. The tests switch it between
        // prints.
        userPrefs().SVFoyKalem = 0;
        eskiGosterici = TFOnizleme::gosterici();
        // The recorder reads title, template name and first-page text while the preview object
        // still exists. It captures this, so it must not outlive the fixture; TearDown puts the
        // old one back.
        TFOnizleme::gosterici() = [this](TFOnizleme& o) {
            tip = o.Tip;
            cari = o.CariUnvan;
            dosya = QFileInfo(o.frxReport1.fileName()).completeBaseName();
            sayfa = o.frxReport1.pageText(0);
            ++gosterilen;
        };
        eskiOturum = glbOturum;
        // a EUR return of 50 with VAT on 10,00 of it: rates USD 30, EUR 36; 300 EUR owed
        exec("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (current_date-2, 'USD', 30, 30)");
        exec("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (current_date-2, 'EUR', 36, 36)");
        // The debit agrees with the rates in each currency: 300 EUR x 36 = 10800 TL, then 10800 /
        // 30 = 360 USD and 10800 / 40 = 270 GBP.
        exec("insert into om_hr_carihareket (hareketno, carino, tarih, drm, karsiliksiz, parabirimi, dparabirimi, "
             "borc, alacak, dborc_tl, dborc_usd, dborc_eur, dborc_gbp, dalacak_tl, dalacak_usd, dalacak_eur, "
             "dalacak_gbp, silindi) values (1, 'M0007', current_date - 3, '1', '0', 'EUR', 'EUR', 300, 0, 10800, 360, "
             "300, 270, 0, 0, 0, 0, 0)");
        // link_faturasistemno 0 marks the return as not invoiced, and kayit_form 230500 is the
        // value this screen writes itself. The return is dated one day after the debit, on the day
        // of the rates above.
        exec("insert into sss_hr_bassevkiade (id, hareketno, magaza_kod, carino, depokod, parabirimi, tarih, saat, "
             "irsaliyeno, kur1, kur2, kur3, aciklama, kayit_form, link_faturasistemno, silindi, syskullanici) values "
             "('{G}', 40, '001', 'M0007', 'D01', 'EUR', current_date - 2, '10:30:00', 40, 30, 36, 40, 'Defolu', 230500, "
             "0, 0, 'Talvo')");
        // The net price 20 is split into birimfiyat 5, which carries VAT, and bcode 15, which does
        // not. Amount 2 x 20 = 40, VAT 20 percent of 2 x 5 = 2, total 42; the discount is 25 - 20
        // = 5.
        exec("insert into sss_hr_detsevkiade (id, hareketno, sirano, modelkod, stokkod, barkodno, miktar, listefiyat, "
             "birimfiyat, bcode, parabirimi, tutar, kdvoran, kdvtutar, toptutar, siparisno, partino, iskontotutar) values "
             "('{G}', 40, 1, 'KZK', 'S1', '8690000000011', 2, 25, 5, 15, 'EUR', 40, 20, 2, 42, 0, '', 5)");
        // birimfiyat 0 means no VAT in spite of the rate of 20. With the first line the slip
        // totals are 40 + 8 = 48, VAT 2 and 50 in all.
        exec("insert into sss_hr_detsevkiade (id, hareketno, sirano, modelkod, stokkod, barkodno, miktar, listefiyat, "
             "birimfiyat, bcode, parabirimi, tutar, kdvoran, kdvtutar, toptutar, siparisno, partino, iskontotutar) values "
             "('{G}', 40, 2, 'KZK', 'S2', '8690000000028', 1, 8, 0, 8, 'EUR', 8, 20, 0, 8, 0, '', 0)");
        exec("update firma set firmaunvan = 'Örnek Tekstil A.Ş.'");
        dm->EskiYeniBakiye = 1;
    }
    void TearDown() override
    {
        TFOnizleme::gosterici() = eskiGosterici;
        userPrefs() = eskiPrefs;
        glbOturum = eskiOturum;
        dm->VeriYolu = eskiVeri;
        SatisIadesiTest::TearDown();
    }

    QTemporaryDir klasor;
    QString eskiVeri, tip, cari, dosya, sayfa;
    UserPrefs eskiPrefs;
    OturumAyarlari eskiOturum;
    TFOnizleme::Gosterici eskiGosterici;
    // Counts the previews, so a test can tell a new slip from the texts left by the previous one.
    int gosterilen = 0;
};

} // namespace

// Without an invoice the ledger's 300 does not yet hold the return, so it is the old balance and
// 300 - 50 = 250 the new one. With an invoice the 300 is taken to include it already, so the old
// balance is worked back as 300 + 50 = 350.
TEST_F(SatisIadesiFoyTest, BalancesFollowTheInvoicedRuleAndTheTotalIsShownInThreeCurrencies)
{
    struct {
        bool faturali;
        const char *eski, *yeni;
    } const durumlar[] = {{false, "300,00", "250,00"}, {true, "350,00", "300,00"}};
    for (const auto& d : durumlar) {
        IadeFoyGirdisi g;
        g.hareketNo = 40;
        g.cariNo = QStringLiteral("M0007");
        g.cariUnvan = QStringLiteral("Moda Butik");
        g.paraBirimi = QStringLiteral("EUR");
        g.toplamTutar = 48;
        g.toplamKdv = 2;
        g.toplamTop = 50;
        // The order is USD, EUR, GBP. The total of 50 EUR goes through TL: 50 x 36 = 1800, then
        // 1800 / 30 = 60 USD.
        g.kur = {30, 36, 40};
        g.tarih = TDm::GetSqlDate().addDays(-2);
        g.faturali = d.faturali;
        g.eskiYeniBakiye = 1;
        const IadeFoyDegerleri v = SatisIadeFoyService(*dm).degerler(g);
        EXPECT_EQ(v.eskiBakiye, QLatin1String(d.eski));
        EXPECT_EQ(v.yeniBakiye, QLatin1String(d.yeni));
        // value_or turns a missing amount into an empty text, so the comparison fails instead of
        // reading an empty optional.
        EXPECT_EQ(v.tl.value_or(QString()), QStringLiteral("1.800,00"));
        EXPECT_EQ(v.usd.value_or(QString()), QStringLiteral("60,00"));
        EXPECT_EQ(v.eur.value_or(QString()), QStringLiteral("50,00"));
        EXPECT_EQ(v.bakiyeler, std::optional<bool>(true));
    }
    // walk-in titles hide the balances, case-sensitively; a rate of 0 leaves its currency alone
    struct {
        const char* unvan;
        int eskiYeni;
        // Three outcomes: true shows the balances, false hides them, and no value means neither
        // was decided, as with setting 2.
        std::optional<bool> bakiyeler;
    } const gorunum[] = {{"MERKEZ KAPI SATIŞ", 1, false}, {"Merkez kapı satış", 1, true}, {"Moda Butik", 0, false},
                         {"Moda Butik", 2, std::nullopt}};
    for (const auto& d : gorunum) {
        IadeFoyGirdisi g;
        g.cariNo = QStringLiteral("M0007");
        g.cariUnvan = QString::fromUtf8(d.unvan);
        g.paraBirimi = QStringLiteral("EUR");
        g.toplamTop = 50;
        // A USD rate of 0 cannot be divided by, so usd must stay without a value.
        g.kur = {0, 36, 40};
        g.tarih = TDm::GetSqlDate();
        g.eskiYeniBakiye = d.eskiYeni;
        const IadeFoyDegerleri v = SatisIadeFoyService(*dm).degerler(g);
        EXPECT_EQ(v.bakiyeler, d.bakiyeler) << d.unvan;
        EXPECT_FALSE(v.usd.has_value());
    }
}

// One form prints again and again here, so each step depends on what the steps before it left in
// the preferences, the title box and the template file.
TEST_F(SatisIadesiFoyTest, TheLocalSlipByModelOrStockCodeInThePreview)
{
    yukle(40);
    ASSERT_EQ(durum(), TFBaseHareket::Gozat);
    DialogScript ds;
    form->BtnYazdirClick();
    ASSERT_EQ(gosterilen, 1) << ds.shown().join(u'|').toStdString();
    EXPECT_EQ(tip, QStringLiteral("SatisIade"));
    EXPECT_EQ(cari, QStringLiteral("Moda Butik"));
    EXPECT_EQ(dosya, QStringLiteral("satisiadefoymodel"));
    // 20,00 is the net price of the first line, 5 + 15. The last two amounts are the total of 50
    // EUR in TL and USD.
    for (const char* parca : {"İADE TEKLİF FÖYÜ", "Örnek Tekstil A.Ş.", "Moda Butik", "Defolu", "KZK", "20,00", "€",
                              "48,00", "2,00", "50,00", "300,00", "250,00", "1.800,00", "60,00"})
        EXPECT_TRUE(sayfa.contains(QString::fromUtf8(parca))) << parca << "\n" << sayfa.toStdString();
    EXPECT_TRUE(ds.shown().isEmpty()) << ds.shown().join(u'|').toStdString();

    // the stock-code layout: its own template, without the four model-only objects
    userPrefs().SVFoyKalem = 1;
    form->BtnYazdirClick();
    EXPECT_EQ(dosya, QStringLiteral("satisiadefoy"));
    EXPECT_TRUE(sayfa.contains(QStringLiteral("Kazak S")) && sayfa.contains(QStringLiteral("Kazak M"))) << sayfa.toStdString();

    // a walk-in title hides the balances even with ESKIYENIBAKIYE 1
    form->EdtcariUnvan->setText(QStringLiteral("MERKEZ KAPI"));
    // The title is taken from the box on the screen, so the change works without being saved.
    form->BtnYazdirClick();
    EXPECT_FALSE(sayfa.contains(QStringLiteral("Bakiye"))) << sayfa.toStdString();

    // a balance that cannot be read is said, and no slip opens
    exec("update sss_hr_bassevkiade set parabirimi='CHF' where hareketno=40");
    yukle(40);
    const int once = gosterilen;
    form->BtnYazdirClick();
    EXPECT_EQ(gosterilen, once);
    EXPECT_FALSE(ds.shown().isEmpty());

    // a template without a named object is named, nothing printed
    userPrefs().SVFoyKalem = 0;
    exec("update sss_hr_bassevkiade set parabirimi='EUR' where hareketno=40");
    // The reload also drops the walk-in title typed above, so the template is the only thing wrong
    // in the next print.
    yukle(40);
    QFile f(klasor.filePath(QStringLiteral("Rapor/satisiadefoymodel.trp")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray metin = f.readAll();
    f.close();
    // The closing quote is part of the search text, so only the object named exactly EdTL is
    // renamed.
    metin.replace("name=\"EdTL\"", "name=\"EdTL2\"");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(metin);
    // Closing writes the buffered bytes out before the print reads the template.
    f.close();
    form->BtnYazdirClick();
    EXPECT_EQ(gosterilen, once);
    EXPECT_TRUE(ds.lastShown().contains(QStringLiteral("EdTL"))) << ds.lastShown().toStdString();
}

TEST_F(SatisIadesiFoyTest, TheServerPrintsWithItsThirteenArgumentsOrSaysItCannotBeReached)
{
    yukle(40);
    FakeHttp http([](const FakeHttp::Request&) { return FakeHttp::Response{200, R"({"result":[true]})"}; });
    glbOturum.glbDsSunucu = QStringLiteral("127.0.0.1:%1").arg(http.port());
    // With this at 1 the print goes to the server and no local preview opens.
    glbOturum.glbDsAktif = 1;
    DialogScript ds;
    form->BtnYazdirClick();
    ASSERT_EQ(http.requests().size(), 1);
    const QByteArray onEk = "/datasnap/rest/TServerMethods1/SetPrint/";
    const QByteArray yol = http.requests().at(0).path;
    ASSERT_TRUE(yol.startsWith(onEk)) << yol.constData();
    QStringList args;
    // The path is split before it is decoded, so an encoded slash inside an argument would not be
    // taken for a separator.
    for (const QByteArray& s : yol.mid(onEk.size()).split('/'))
        args << QUrl::fromPercentEncoding(s);
    // Comparing whole lists checks count and order too. The totals 48 and 50 travel as plain
    // numbers, without the decimals of the slip.
    EXPECT_EQ(args, (QStringList{"SatisIade", "40", form->DTarih->text(), "M0007", "EUR", "Defolu", "48", "0", "0", "0",
                                 "50", "false", "1"}));
    EXPECT_EQ(gosterilen, 0);
    EXPECT_TRUE(ds.shown().isEmpty()) << ds.shown().join(u'|').toStdString();

    // nobody listening: said once, nothing printed
    glbOturum.glbDsSunucu = QStringLiteral("127.0.0.1:1");
    form->BtnYazdirClick();
    // The list held nothing before, so equality means exactly one message. There is no fall back
    // to the local preview either.
    EXPECT_EQ(ds.shown(), QStringList{QStringLiteral("Ds Baglantı Başarısız!")});
    EXPECT_EQ(gosterilen, 0);
}

TEST_F(SatisIadesiFoyTest, TheMailStepSendsTheSlipInTheChosenFormat)
{
    FakeSmtp smtp;
    ASSERT_GT(smtp.port(), 0);
    const QString ini = klasor.filePath(QStringLiteral("Kurulum.ini"));
    // The account names its server by the key "gmail", which here leads to the fake server on this
    // machine.
    IniFile(ini).writeString(QStringLiteral("Mail"), QStringLiteral("gmail"),
                             QStringLiteral("smtp://127.0.0.1:%1").arg(smtp.port()));
    InstallSettings::setFileForTests(ini);
    // The settings file is process-wide; the guard resets it even when an ASSERT leaves the test
    // early.
    const auto geri = qScopeGuard([] { InstallSettings::setFileForTests({}); });
    dm->glbEmail = QStringLiteral("satis@firma.com.tr");
    dm->glbEmailSifre = SecretBox::encrypt(QStringLiteral("parola"));
    dm->glbEmailSunucu = QStringLiteral("gmail");
    exec("update om_kr_mskart set email = 'alim@modabutik.com' where kartno = '0007'");
    yukle(40);
    // unticked: the format box is off and nothing is sent
    EXPECT_FALSE(form->cbMail->isEnabled());
    form->BtnYazdirClick();
    EXPECT_TRUE(smtp.mails().isEmpty());
    form->ChbMail->setChecked(true);
    EXPECT_TRUE(form->cbMail->isEnabled());

    struct {
        const char* bicim;
        DlgButton cevap;
        const char* ek;   // "" nothing sent
    } const durumlar[] = {{"Excel", DlgButton::Yes, "SatisIadeFoy.xlsx"},
                          {"Pdf", DlgButton::Yes, "SatisIadeFoy.pdf"},
                          {"Pdf", DlgButton::No, ""}};
    for (const auto& d : durumlar) {
        form->cbMail->setCurrentText(QLatin1String(d.bicim));
        const qsizetype once = smtp.mails().size();
        // A new script for each round, so the first entry shown is this round's question.
        DialogScript ds;
        ds.answer(d.cevap);
        ds.answerText(std::nullopt);   // the account's address as read
        form->BtnYazdirClick();
        EXPECT_EQ(ds.shown().value(0), QStringLiteral("Mail Gönderim İşlemine Başlamak İstiyor Musunuz?"));
        if (!*d.ek) {
            EXPECT_EQ(smtp.mails().size(), once);
            continue;
        }
        // Must stop here when no mail came, since last() needs a non-empty list.
        ASSERT_EQ(smtp.mails().size(), once + 1) << ds.shown().join(u'|').toStdString();
        const FakeSmtp::Mail m = smtp.mails().last();
        EXPECT_EQ(m.rcpt, QList<QByteArray>{"<alim@modabutik.com>"});
        EXPECT_TRUE(m.data.contains(d.ek)) << d.ek;
        EXPECT_TRUE(m.data.contains("# SatisIadeFoy:40 #"));
        EXPECT_EQ(ds.lastShown(), QStringLiteral("Mail Gönderildi!"));
    }
}
