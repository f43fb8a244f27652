// The local slip: the template chosen by the layout, our templates filled with the despatch,
// a missing template or object refused by name, the stock layout, and the slip by mail.
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "platform/report/Report.h"
#include "platform/testing/HttpFake.h"
#include "platform/testing/SmtpFake.h"
#include "sales/SatisFoy.h"
#include "sales/tests/SatisOrtami.h"
#include "shell/LoginService.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolButton>

using namespace talvo;
using talvo::satistest::SatisFormOrtami;
using talvo::testing::FakeHttp;
using talvo::testing::FakeSmtp;

namespace {

// Base names of the templates by layout: model, stock code, colour, set and title. SetUp copies
// them into a folder of the test's own.
const char* const kSablonlar[] = {"satisfoymodel", "satisfoystok", "satisfoyrenk", "satisfoytakim", "satisfoyunvan"};

// Slips are filled from the real templates, but a recorder takes the place of the preview, so the
// tests read page text and file name from members. The preview hook and the user preferences are
// global and are put back in TearDown.
class SatisFoyRaporTest : public SatisFormOrtami {
protected:
    void SetUp() override
    {
        // The base comes first because dm is used further down.
        SatisFormOrtami::SetUp();
        ASSERT_TRUE(klasor.isValid());
        // the program folder with our templates
        QDir(klasor.path()).mkpath(QStringLiteral("Rapor"));
        for (const char* s : kSablonlar)
            ASSERT_TRUE(QFile::copy(QStringLiteral(TALVO_SALES_DIR "/Rapor/%1.trp").arg(QLatin1String(s)),
                                    sablon(s)));
        dm->ExeYolu = klasor.path() + u'/';
        eskiPrefs = userPrefs();
        // With no user templates and layout 0 a test starts from the program's own satisfoymodel.
        userPrefs().glbSatisFoyModel.clear();
        userPrefs().glbSatisFoyStok.clear();
        userPrefs().SVFoyKalem = 0;
        eskiGosterici = TFOnizleme::gosterici();
        // Called where the preview would be shown. It keeps the text of the first page and counts
        // the calls, so a count of 0 proves that no preview came up. The lambda holds this, which
        // is why TearDown has to take it out before the fixture goes.
        TFOnizleme::gosterici() = [this](TFOnizleme& o) {
            tip = o.Tip;
            cari = o.CariUnvan;
            no = o.HareketNo;
            dosya = o.frxReport1.fileName();
            sayfa = o.frxReport1.pageText(0);
            ++gosterilen;
            // An extra step that a test may set, such as pressing the mail action while the
            // preview object exists.
            if (onizlemede)
                onizlemede(o);
        };
    }
    void TearDown() override
    {
        TFOnizleme::gosterici() = eskiGosterici;
        userPrefs() = eskiPrefs;
        SatisFormOrtami::TearDown();
    }
    QString sablon(const char* ad) const { return klasor.filePath(QStringLiteral("Rapor/%1.trp").arg(QLatin1String(ad))); }

    // The worked USD despatch: Σ Tutar 400, VAT 40, with VAT 440; extra VAT 5, discount 20,
    // a TL return of 640 at 32 TL per USD; the account owes 100 USD.
    void ornekIrsaliye()
    {
        irsaliye(30, "D01", "USD");
        satir(30, 1, "S1", 3, 330, 0, 0, "USD");
        satir(30, 2, "S2", 1, 110, 0, 0, "USD");
        // toptutar includes 10 % VAT: 330 splits into 300 + 30 and 110 into 100 + 10. List price
        // 120 against 100 leaves a list discount of 20 a piece.
        exec("update sss_hr_detsevk set tutar=toptutar/1.1, kdvtutar=toptutar-toptutar/1.1, kdvoran=10, "
             "birimfiyat=100, listefiyat=120 where hareketno=30");
        exec("update sss_hr_bassevk set indirileniskonto=20, eklenecekkdv=5, aciklama='Numune', kur1=32, kur2=36 where "
             "hareketno=30");
        // Two different colours give the colour layout two lines to show.
        exec("update sss_kr_stokkart set nitelikveri1 = 'EKRU' where stokkod = 'S1'");
        exec("update sss_kr_stokkart set nitelikveri1 = 'SIYAH' where stokkod = 'S2'");
        exec("insert into sss_hr_bassevkiade (hareketno, silindi) values (5, 0)");
        exec("insert into sss_hr_detsevkiade (hareketno, sirano, parabirimi, toptutar, miktar) values (5, 1, 'TL', 640, "
             "1)");
        // The 100 USD owed are worth 3200 TL, 88.89 EUR and 80 GBP at 32, 36 and 40.
        exec("insert into om_hr_carihareket (hareketno, carino, tarih, drm, karsiliksiz, parabirimi, dparabirimi, borc, "
             "alacak, dborc_tl, dborc_usd, dborc_eur, dborc_gbp, dalacak_tl, dalacak_usd, dalacak_eur, dalacak_gbp, "
             "silindi) values (1, 'M0007', current_date - 1, '1', '0', 'USD', 'USD', 100, 0, 3200, 100, 88.89, 80, 0, "
             "0, 0, 0, 0)");
        exec("update firma set firmaunvan = 'Örnek Tekstil A.Ş.'");
        yukle(30);
        // The return is chosen on the form; the despatch row written above does not name it.
        form->EdtIade->setText(QStringLiteral("5"));
        dm->EskiYeniBakiye = 1;
    }
    // A receipt of the sale: kind table pair, number, currency, amount.
    void tahsilat(const char* bas, const char* det, qint64 no, const char* pb, double tutar)
    {
        // Table names cannot be bound as parameters, so they go into the text, while the values
        // are bound. shn is fixed at 30, the despatch of ornekIrsaliye().
        exec(QStringLiteral("insert into %1 (hareketno, parabirimi, tarih, silindi, ht, shn) values (:n, :p, "
                            "current_date, 0, 1, 30)")
                 .arg(QLatin1String(bas))
                 .toUtf8()
                 .constData(),
             {{"n", no}, {"p", pb}});
        exec(QStringLiteral("insert into %1 (hareketno, sirano, tutar) values (:n, 1, :t)").arg(QLatin1String(det)).toUtf8().constData(),
             {{"n", no}, {"t", tutar}});
    }

    // The folder is deleted with its files when the fixture object goes.
    QTemporaryDir klasor;
    UserPrefs eskiPrefs;
    TFOnizleme::Gosterici eskiGosterici;
    std::function<void(TFOnizleme&)> onizlemede;
    QString tip, cari, dosya, sayfa;
    int no = 0, gosterilen = 0;
};

} // namespace

TEST_F(SatisFoyRaporTest, TheTemplateFollowsTheBoxTheStoredLayoutAndTheSetTick)
{
    userPrefs().glbSatisFoyModel = QStringLiteral("/sablonlar/benim_model.trp");
    struct Durum {
        // kutu is the index in the box, kalem the layout stored in the preferences; the two may
        // differ.
        int kutu, kalem;
        bool takim;
        const char* beklenen;   // base name; "" none
        FoyKirilim kirilim;
    };
    // Box index 3 takes the title template whatever the stored layout and the tick say. Otherwise
    // the tick takes the set template for stored layouts 0 and 1, and without it the stored layout
    // decides: {1, 0, false} gives the user's model template although the box says 1. Layout 7 has
    // no template, even with the tick.
    const Durum durumlar[] = {
        {3, 0, false, "satisfoyunvan", FoyKirilim::Model}, {3, 2, true, "satisfoyunvan", FoyKirilim::Model},
        {1, 1, true, "satisfoytakim", FoyKirilim::Model},  {1, 1, false, "satisfoystok", FoyKirilim::Stok},
        {2, 2, false, "satisfoyrenk", FoyKirilim::Renk},   {2, 1, true, "satisfoytakim", FoyKirilim::Model},
        {0, 0, false, "benim_model", FoyKirilim::Model},   {0, 0, true, "satisfoytakim", FoyKirilim::Model},
        {1, 0, false, "benim_model", FoyKirilim::Model},   {0, 7, false, "", FoyKirilim::Model},
        {-1, 7, true, "", FoyKirilim::Model},
    };
    SatisFoyService sv(*dm);
    for (const Durum& d : durumlar) {
        const auto s = sv.sablonSec(d.kutu, d.kalem, d.takim);
        const QString ne = QStringLiteral("%1/%2/%3").arg(d.kutu).arg(d.kalem).arg(d.takim);
        // An empty name expects no template; continue keeps the checks below from reading an empty
        // optional.
        if (!*d.beklenen) {
            EXPECT_FALSE(s.has_value()) << ne.toStdString();
            continue;
        }
        ASSERT_TRUE(s.has_value()) << ne.toStdString();
        EXPECT_EQ(QFileInfo(s->dosya).completeBaseName(), QLatin1String(d.beklenen)) << ne.toStdString();
        EXPECT_EQ(s->kirilim, d.kirilim) << ne.toStdString();
    }
    // our own stock layout while the user names none; the user's own once named
    EXPECT_EQ(sv.kullaniciSablonu(true).dosya, sablon("satisfoystok"));
    // sv was built before this change and still returns the new path, so the preferences are read
    // at the call.
    userPrefs().glbSatisFoyStok = QStringLiteral("/sablonlar/benim_stok.trp");
    EXPECT_EQ(sv.kullaniciSablonu(true).dosya, QStringLiteral("/sablonlar/benim_stok.trp"));
}

TEST_F(SatisFoyRaporTest, ThePrintedSlipCarriesTheWorkedDespatchCollectionsAndLines)
{
    ornekIrsaliye();
    // The receipt comes after the load and its sentence is still on the slip, so printing picks it
    // up from the database.
    tahsilat("om_hr_baskasatahsil", "om_hr_detkasatahsil", 501, "TL", 120);
    DialogScript d;
    form->BtnYazdirClick();
    // ASSERT, since without a preview the recorded members would be empty; the dialogs shown are
    // added to explain why.
    ASSERT_EQ(gosterilen, 1) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(tip, QStringLiteral("Satis"));
    EXPECT_EQ(cari, QStringLiteral("Moda Butik"));
    EXPECT_EQ(no, 30);
    EXPECT_EQ(dosya, sablon("satisfoymodel"));
    // Worked in USD: 400 − 20 = 380 net, VAT 40 + 5 = 45, return 640/32 = 20, total 380 + 45 − 20
    // = 405. With the old balance of 100 the new one is 505. The total is also given as 405 × 32 =
    // 12.960 TL and 12.960/36 = 360 EUR.
    for (const char* parca : {"Örnek Tekstil A.Ş.", "Moda Butik", "Numune", "KZK", "380,00", "20,00", "45,00", "405,00",
                              "Eski Bakiye", "100,00", "505,00", "12.960,00", "360,00",
                              "BU SATIŞA DAİR 120,00 TL  NAKİT     TAHSİLATI YAPILMIŞTIR."})
        EXPECT_TRUE(sayfa.contains(QString::fromUtf8(parca))) << parca << "\n" << sayfa.toStdString();
    // the model layout sums both sizes into one line: 4 pieces, list discount (120-100) x 4
    EXPECT_TRUE(sayfa.contains(QStringLiteral("80,00"))) << sayfa.toStdString();
    EXPECT_FALSE(sayfa.contains(QStringLiteral("Kazak S"))) << "by model, no stock titles";

    // "RENK": one line per colour
    userPrefs().SVFoyKalem = 2;
    form->CbFoyKalemleri->setCurrentIndex(2);
    form->BtnYazdirClick();
    EXPECT_EQ(dosya, sablon("satisfoyrenk"));
    EXPECT_TRUE(sayfa.contains(QStringLiteral("EKRU")) && sayfa.contains(QStringLiteral("SIYAH"))) << sayfa.toStdString();
    // the title and the set layouts print the same totals
    form->CbFoyKalemleri->setCurrentIndex(3);
    form->BtnYazdirClick();
    EXPECT_EQ(dosya, sablon("satisfoyunvan"));
    EXPECT_TRUE(sayfa.contains(QStringLiteral("405,00"))) << sayfa.toStdString();
    // Index 3 would win over the set tick, so the box has to leave it first.
    form->CbFoyKalemleri->setCurrentIndex(1);
    form->cbTakim->setChecked(true);
    form->BtnYazdirClick();
    EXPECT_EQ(dosya, sablon("satisfoytakim"));
    EXPECT_TRUE(sayfa.contains(QStringLiteral("405,00"))) << sayfa.toStdString();
    EXPECT_TRUE(d.shown().isEmpty()) << d.shown().join(u'|').toStdString();
}

TEST_F(SatisFoyRaporTest, WalkInTitlesTransfersAndTheStockLayout)
{
    ornekIrsaliye();
    tahsilat("om_hr_bashavaletahsil", "om_hr_dethavaletahsil", 601, "USD", 50);
    // A title that differs from the account's own makes it a walk-in sale, and the balances of the
    // account stay off the slip. The word Bakiye covers both balance labels.
    form->EdtcariUnvan->setText(QStringLiteral("ŞİŞLİ MAGAZA"));
    DialogScript d;
    form->BtnYazdirClick();
    ASSERT_EQ(gosterilen, 1) << d.shown().join(u'|').toStdString();
    EXPECT_FALSE(sayfa.contains(QStringLiteral("Bakiye"))) << sayfa.toStdString();
    EXPECT_TRUE(sayfa.contains(QStringLiteral("50,00 USD  HAVALE/EFT"))) << sayfa.toStdString();

    // the stock layout: the balances show, the transfer is left out, one line per stock code
    // and the discount stays in "tutar"
    form->findChild<QAction*>(QStringLiteral("FyStok1"))->trigger();
    ASSERT_EQ(gosterilen, 2) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(dosya, sablon("satisfoystok"));
    EXPECT_TRUE(sayfa.contains(QStringLiteral("Eski Bakiye"))) << sayfa.toStdString();
    EXPECT_FALSE(sayfa.contains(QStringLiteral("TAHSİLATI"))) << sayfa.toStdString();
    EXPECT_TRUE(sayfa.contains(QStringLiteral("Kazak S")) && sayfa.contains(QStringLiteral("Kazak M"))) << sayfa.toStdString();
    // 400,00 is the sum before the discount of 20; the model layout prints 380,00 for the same
    // despatch.
    EXPECT_TRUE(sayfa.contains(QStringLiteral("400,00"))) << sayfa.toStdString();
}

TEST_F(SatisFoyRaporTest, AMissingTemplateOrObjectIsNamedAndNothingPrints)
{
    ornekIrsaliye();
    // Builds a template that differs from the real one in a single object name, so the refusal can
    // have no other cause.
    QFile f(sablon("satisfoymodel"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString metin = QString::fromUtf8(f.readAll());
    f.close();
    const QString eksik = klasor.filePath(QStringLiteral("eksik.trp"));
    metin.replace(QStringLiteral("name=\"LbOdeme\""), QStringLiteral("name=\"Odeme\""));
    QFile e(eksik);
    ASSERT_TRUE(e.open(QIODevice::WriteOnly));
    e.write(metin.toUtf8());
    // Closing writes the text out before the form opens the file.
    e.close();

    struct Durum {
        QString model;
        int kalem, kutu;
        QString mesaj;
    };
    // A missing object, a missing file, and a layout without a template. The third has no user
    // path, yet the message asks for a choice, because layout 7 ends the search before a file is
    // looked for.
    const Durum durumlar[] = {
        {eksik, 0, 0, QStringLiteral("Föy şablonunda \"LbOdeme\" nesnesi yok: ") + QDir::toNativeSeparators(eksik)},
        {klasor.filePath(QStringLiteral("yok.trp")), 0, 0,
         QStringLiteral("Föy şablonu bulunamadı: ") + QDir::toNativeSeparators(klasor.filePath(QStringLiteral("yok.trp")))},
        {QString(), 7, -1, QStringLiteral("Yazdırma tercihi için föy şablonu yok; lütfen Yazdırma Tercihi seçiniz.")},
    };
    for (const Durum& du : durumlar) {
        userPrefs().glbSatisFoyModel = du.model;
        userPrefs().SVFoyKalem = du.kalem;
        form->CbFoyKalemleri->setCurrentIndex(du.kutu);
        // Created inside the loop, so the list holds the messages of one case; comparing the whole
        // list also rules out a second dialog.
        DialogScript d;
        form->BtnYazdirClick();
        EXPECT_EQ(d.shown(), QStringList{du.mesaj});
    }
    EXPECT_EQ(gosterilen, 0);

    // a stored layout outside the box's items shows none when the form opens
    userPrefs().SVFoyKalem = 7;
    TFrmSatis yeni;
    yeni.show();
    EXPECT_EQ(yeni.CbFoyKalemleri->currentIndex(), -1);
    // closing the box keeps its choice for the run
    yeni.CbFoyKalemleri->setCurrentIndex(2);
    // The handler copies the index, here 2, into the preferences in place of the 7.
    yeni.CbFoyKalemleriCloseUp();
    EXPECT_EQ(userPrefs().SVFoyKalem, 2);
}

TEST_F(SatisFoyRaporTest, MailOpensTheLocalSlipAlsoWithTheServerAndSendsItsPdf)
{
    ornekIrsaliye();
    // A mail server on a local port. The ini entry below points the name gmail to it, so the
    // message stays on the machine.
    FakeSmtp smtp;
    ASSERT_GT(smtp.port(), 0);
    const QString ini = klasor.filePath(QStringLiteral("Kurulum.ini"));
    IniFile(ini).writeString(QStringLiteral("Mail"), QStringLiteral("gmail"), QStringLiteral("smtp://127.0.0.1:%1").arg(smtp.port()));
    InstallSettings::setFileForTests(ini);
    const QString eskiVeri = dm->VeriYolu;
    dm->VeriYolu = klasor.path() + u'/';
    dm->glbEmail = QStringLiteral("satis@firma.com.tr");
    dm->glbEmailSifre = SecretBox::encrypt(QStringLiteral("parola"));
    dm->glbEmailSunucu = QStringLiteral("gmail");
    exec("update om_kr_mskart set email = 'alim@modabutik.com' where kartno = '0007'");
    FakeHttp http([](const FakeHttp::Request&) { return FakeHttp::Response{200, R"({"result":[true]})"}; });
    const OturumAyarlari eski = glbOturum;
    // The guard also runs when an ASSERT fails and returns early, so the session, the settings
    // file and the data folder do not leak into later tests.
    const auto geri = qScopeGuard([&] {
        glbOturum = eski;
        InstallSettings::setFileForTests({});
        dm->VeriYolu = eskiVeri;
    });
    // The server is switched on and would answer, so the empty request list below proves that the
    // slip was made locally and not for want of a server.
    glbOturum.glbDsSunucu = QStringLiteral("127.0.0.1:%1").arg(http.port());
    glbOturum.glbDsAktif = 1;
    form->cbMail->setCurrentText(QStringLiteral("Excel"));   // not consulted: the slip goes as PDF
    onizlemede = [](TFOnizleme& o) { o.ActMail->trigger(); };

    DialogScript d;
    d.answer(DlgButton::Ok);   // the account's address as proposed
    // One click runs the chain: the preview, its mail action through the hook, the question for
    // the address and the sending.
    form->ChbMail->click();
    ASSERT_EQ(gosterilen, 1) << d.shown().join(u'|').toStdString();
    EXPECT_TRUE(http.requests().isEmpty());
    // first() needs a list that is not empty, hence the ASSERT.
    ASSERT_EQ(smtp.mails().size(), 1) << d.shown().join(u'|').toStdString();
    const FakeSmtp::Mail m = smtp.mails().first();
    EXPECT_EQ(m.rcpt, QList<QByteArray>{"<alim@modabutik.com>"});
    EXPECT_TRUE(m.data.contains("Satis.pdf"));
    EXPECT_TRUE(m.data.contains("# :30 #"));
    EXPECT_EQ(d.lastShown(), QStringLiteral("Mail Gönderildi!"));
    EXPECT_FALSE(QFile::exists(klasor.filePath(QStringLiteral("Satis.pdf"))));

    // in edit mode the button does nothing
    form->TFBaseHareket::glbDurum = TFBaseHareket::Degistir;
    form->chbMailClick();
    EXPECT_EQ(gosterilen, 1);
    form->TFBaseHareket::glbDurum = TFBaseHareket::Gozat;
}
