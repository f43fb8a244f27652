#include "CekFixture.h"
#include "cheques/BordroYazdir.h"
#include "cheques/CekAlimi.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "platform/report/Report.h"
#include "platform/testing/SmtpFake.h"
#include "shell/Onizleme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QToolButton>

using namespace talvo;
using talvo::testing::CekFixture;
using talvo::testing::FakeSmtp;

TEST(BordroYaziIle, TheTotalInWordsFollowsTheKindAndTheBordroCurrency)
{
    struct Case {
        int tip;
        int adet;
        double toplam;
        const char* pb;
        const char* beklenen;
    };
    const Case cases[] = {
        {3, 3, 1500, "USD", "Toplam 3 adet çeke karşılık, BİNBEŞYÜZ. USD , . CENT  cari hesabınıza borc kaydedilmiştir"},
        {2, 2, 750.50, "TL", "Toplam 2 adet ceke karşılık, YEDİYÜZELLİ. TL , ELLİ. KR  portfoy hesabınıza borc kaydedilmiştir"},
        {0, 1, 1000, "USD", "Toplam 1 adet çeke karşılık, BİN. USD , . CENT  cari hesabınıza alacak kaydedilmiştir"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bordroYaziIle(*cekTuru(c.tip), c.adet, c.toplam, QLatin1String(c.pb)), QString::fromUtf8(c.beklenen))
            << c.tip;
    const QString gbp = bordroYaziIle(*cekTuru(7), 2, 80, QStringLiteral("GBP"));
    EXPECT_TRUE(gbp.contains(QStringLiteral(". GBP , ")) && gbp.contains(QStringLiteral(". CENT ")));
    EXPECT_TRUE(gbp.endsWith(QStringLiteral(" portföy hesabınıza borc kaydedilmiştir")));
}

namespace {

class BordroYazdirTest : public CekFixture {};

} // namespace

TEST_F(BordroYazdirTest, AStoredReceiptPrintsItsBordroReportWithTheAccountTitles)
{
    alim(300, "101.01.00001", "M0005", "USD", {{"M405", 1}});
    exec("update om_hr_detcekgiris set tutar = 1000 where bordrono = 300");
    QString tip, unvan, metin;
    int gosterilen = 0;
    bordroOnizleyici() = [&](TFOnizleme& o) {
        ++gosterilen;
        tip = o.Tip;
        unvan = o.CariUnvan;
        o.frxReport1.prepare();
        metin = o.frxReport1.pageText(0);
    };
    DialogScript d;
    TFrmCekAlimi f;
    BordroOnAyar a;
    a.DefaultHareketNo = QStringLiteral("300");
    f.onAyarla(a);
    f.show();
    f.BtnYazdir->click();
    ASSERT_EQ(gosterilen, 1) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(tip, "CekAlim");
    EXPECT_EQ(unvan, QStringLiteral("MODA BUTİK"));
    for (const char* parca : {"ÇEK ALIM BORDROSU", "Belge No", "Çek No", "Kesideci", "TOPLAM", "M405", "ZİRAAT",
                              "MODA BUTİK", "PORTFÖY MERKEZ",
                              "Toplam 1 adet çeke karşılık, BİN. USD , . CENT  cari hesabınıza alacak kaydedilmiştir"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca << "\n" << metin.toStdString();

    // outside Gozat nothing is printed; a missing template is named and nothing is shown
    f.BtnEkleClick();
    f.BtnYazdir->click();
    EXPECT_EQ(gosterilen, 1);
    const QString dosya = report::templateFile(QStringLiteral("CekAlimi"), dm->ExeYolu);
    const QString yedek = dosya + QStringLiteral(".yedek");
    ASSERT_TRUE(QFile::rename(dosya, yedek));
    const bool basildi = bordroYazdir(*dm, *cekTuru(0), 300, nullptr);
    QFile::rename(yedek, dosya);
    EXPECT_FALSE(basildi);
    EXPECT_EQ(gosterilen, 1);
    EXPECT_TRUE(d.lastShown().contains(QStringLiteral("CekAlimi"))) << d.lastShown().toStdString();
    bordroOnizleyici() = [](TFOnizleme& o) { o.exec(); };
}

namespace {

class BordroMailTest : public CekFixture {
protected:
    void SetUp() override
    {
        CekFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        ASSERT_GT(smtp.port(), 0);
        const QString ini = dir.path() + QStringLiteral("/Kurulum.ini");
        IniFile(ini).writeString(QStringLiteral("Mail"), QStringLiteral("gmail"),
                                 QStringLiteral("smtp://127.0.0.1:%1").arg(smtp.port()));
        InstallSettings::setFileForTests(ini);
        eskiVeriYolu = dm->VeriYolu;
        dm->VeriYolu = dir.path() + u'/';
        dm->glbEmail = QStringLiteral("satis@firma.com.tr");
        dm->glbEmailSifre = SecretBox::encrypt(QStringLiteral("parola"));
        dm->glbEmailSunucu = QStringLiteral("gmail");
        exec("update om_kr_mskart set email = 'muhasebe@moda.com' where kartno = '0005'");
        alim(300, "101.01.00001", "M0005", "USD", {{"M405", 1}});
        bordroOnizleyici() = [](TFOnizleme&) {};
    }
    void TearDown() override
    {
        bordroOnizleyici() = [](TFOnizleme& o) { o.exec(); };
        InstallSettings::setFileForTests({});
        dm->VeriYolu = eskiVeriYolu;
        CekFixture::TearDown();
    }
    QTemporaryDir dir;
    FakeSmtp smtp;
    QString eskiVeriYolu;
};

} // namespace

TEST_F(BordroMailTest, APrintedReceiptIsMailedOnlyWhenAskedAndLeavesNoFileBehind)
{
    DialogScript d;
    TFrmCekAlimi f;
    BordroOnAyar a;
    a.DefaultHareketNo = QStringLiteral("300");
    f.onAyarla(a);
    f.show();
    EXPECT_FALSE(f.chbMail->isChecked());
    EXPECT_FALSE(f.cbMail->isEnabled());
    EXPECT_EQ(f.cbMail->currentText(), "Pdf");

    // unticked: no question
    f.BtnYazdir->click();
    EXPECT_TRUE(d.shown().isEmpty()) << d.shown().join(u'|').toStdString();

    f.chbMail->setChecked(true);
    EXPECT_TRUE(f.cbMail->isEnabled());
    f.cbMail->setCurrentText(QStringLiteral("Excel"));
    d.answer(DlgButton::Yes);
    d.answerText(std::nullopt);   // cancelled address: nothing sent
    f.BtnYazdir->click();
    EXPECT_TRUE(smtp.mails().isEmpty());

    d.answer(DlgButton::Yes);
    d.answer(DlgButton::Ok);      // the account's address as proposed
    f.BtnYazdir->click();
    ASSERT_EQ(smtp.mails().size(), 1) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(smtp.mails().first().rcpt, QList<QByteArray>{"<muhasebe@moda.com>"});
    EXPECT_TRUE(smtp.mails().first().data.contains("CekAlimi.xlsx"));
    EXPECT_TRUE(smtp.mails().first().data.contains("# CekAlimi:300 #"));
    EXPECT_EQ(d.lastShown(), QStringLiteral("Mail Gönderildi!"));
    // nothing stays in the data or program folder
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("cekmail-*")}, QDir::Dirs).isEmpty());
    EXPECT_FALSE(QFile::exists(dm->ExeYolu + QStringLiteral("CekAlimi.xlsx")));
}
