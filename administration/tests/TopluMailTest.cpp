// Bulk mail against a loopback SMTP server.
#include "AdminFixture.h"

#include "administration/TopluMail.h"
#include "administration/TopluMailService.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "platform/testing/SmtpFake.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

namespace talvo::testing {
namespace {

// Checks the bulk mail form from picking customers to the finished log, plus the body builder on
// its own. Ticked customers are loaded into a send list, and the start button arms a timer whose
// ticks each try the address at the head of that list. A delivered address leaves the list and a
// refused one stays. The tests call the tick handler themselves, so the sequence is stepped rather
// than waited for. Account and message are also saved to the database and read back by a second
// form.
class TopluMailTest : public AdminTest {
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        dm->glbFirmaadi = QStringLiteral("DEMO");
        ini = dir.path() + QStringLiteral("/Kurulum.ini");
        IniFile(ini).writeString(QStringLiteral("Mail"), QStringLiteral("gmail"),
                                 QStringLiteral("smtp://127.0.0.1:%1").arg(smtp.port()));
        InstallSettings::setFileForTests(ini);
        // The log path comes from a static function and does not depend on dir, so a file left by
        // an earlier test would upset the checks that no log exists yet.
        QFile::remove(TFTopluMail::logDosyasi());
        // The middle customer has an empty address and serves to show that the customer list
        // leaves such cards out.
        for (const auto& [no, unvan, mail] : {std::tuple{"0001", "Ali", "ali@ornek.com"}, std::tuple{"0002", "Bos", ""},
                                             std::tuple{"0003", "Veli", "veli@ornek.com"}})
            yaz(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, email) values ('120', :k, :u, :e)"),
                {{QStringLiteral("k"), QLatin1String(no)}, {QStringLiteral("u"), QLatin1String(unvan)},
                 {QStringLiteral("e"), QLatin1String(mail)}});
    }
    void TearDown() override
    {
        InstallSettings::setFileForTests({});
        AdminTest::TearDown();
    }
    void doldur(TFTopluMail& f)
    {
        // These values are typed into the form only, so the login seen by the SMTP fake must come
        // from these fields.
        f.EdtMailAdres->setText(QStringLiteral("satis@gmail.com"));
        f.EdtMailSifre->setText(QStringLiteral("gizli"));
        f.EdtBaslik->setText(QStringLiteral("Kampanya"));
        f.EdtMesaj->setPlainText(QStringLiteral("a < b & c"));
        f.EdtSaniye->setValue(1);
    }

    QTemporaryDir dir;
    QString ini;
    FakeSmtp smtp;
};

TEST_F(TopluMailTest, OneMailPerTickThenTheLog)
{
    TFTopluMail f;
    ASSERT_TRUE(ac(f));
    // Checked before doldur, which replaces the default of 5 seconds with 1.
    EXPECT_EQ(f.EdtSaniye->value(), 5);
    doldur(f);
    f.EdtEkDosya->setText(dir.path() + QStringLiteral("/yok.pdf"));   // unreadable: the mail goes without it
    f.BtnMusteriListe->click();
    ASSERT_EQ(f.mt.rowCount(), 2) << "customers with an address only";
    // Column 0 is the tick box; only ticked rows are taken over by BtnYukle.
    f.mt.setValue(0, 0, true);
    f.mt.setValue(1, 0, true);
    f.BtnYukle->click();
    ASSERT_EQ(f.gonderimListesi(), (QStringList{QStringLiteral("ali@ornek.com"), QStringLiteral("veli@ornek.com")}));

    f.BtnBasla->click();
    EXPECT_TRUE(f.Timer1->isActive());
    // The field is in seconds and the timer in milliseconds: 1 becomes 1000.
    EXPECT_EQ(f.Timer1->interval(), 1000);
    EXPECT_FALSE(f.BtnBasla->isEnabled());
    // The first tick sends to one address and leaves the other waiting, so there is no log yet.
    // The second empties the list, and that same tick stops the timer, enables the start button
    // and writes the log.
    f.Timer1Timer();
    EXPECT_EQ(f.gonderimListesi(), QStringList{QStringLiteral("veli@ornek.com")});
    EXPECT_FALSE(QFile::exists(TFTopluMail::logDosyasi()));
    f.Timer1Timer();
    EXPECT_TRUE(f.gonderimListesi().isEmpty());
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_TRUE(f.BtnBasla->isEnabled());
    EXPECT_EQ(f.EdtDurum->toPlainText(), QStringLiteral("ali@ornek.com - iletildi\nveli@ornek.com - iletildi"));
    QFile log(TFTopluMail::logDosyasi());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // Only the beginning is compared, so the log may carry more after the status lines.
    EXPECT_TRUE(log.readAll().startsWith("ali@ornek.com - iletildi\nveli@ornek.com - iletildi"));

    const auto mails = smtp.mails();
    ASSERT_EQ(mails.size(), 2);
    EXPECT_EQ(mails.at(0).user, QByteArray("satis@gmail.com"));
    EXPECT_EQ(mails.at(0).pass, QByteArray("gizli"));
    const MimeIleti m = mimeCoz(mails.at(0).data);
    EXPECT_EQ(m.subject, QStringLiteral("Kampanya"));
    // The text typed by the user is escaped before it goes into the HTML, otherwise its < would be
    // read as markup.
    EXPECT_EQ(m.html, QStringLiteral("<br><br>a &lt; b &amp; c")) << "no unsubscribe base: no link";
    EXPECT_TRUE(m.attachments.isEmpty());
    f.close();
}

TEST_F(TopluMailTest, RefusedRecipientStaysFirst)
{
    TFTopluMail f;
    ASSERT_TRUE(ac(f));
    doldur(f);
    f.LbListe->addItem(QStringLiteral("yok@ornek.com"));
    // The fake now refuses the recipient, so both ticks fail on the same address and each adds its
    // own status line.
    smtp.setReject(FakeSmtp::Reject::Recipient);
    f.BtnBasla->click();
    f.Timer1Timer();
    f.Timer1Timer();
    EXPECT_EQ(f.gonderimListesi(), QStringList{QStringLiteral("yok@ornek.com")});
    EXPECT_EQ(f.EdtDurum->toPlainText().count(QStringLiteral("yok@ornek.com - iletilmedi!")), 2);
    EXPECT_TRUE(f.Timer1->isActive()) << "retried until DUR";
    f.BtnDur->click();
    EXPECT_FALSE(f.Timer1->isActive());
    // Stopping by hand is not a finished run and writes no log.
    EXPECT_FALSE(QFile::exists(TFTopluMail::logDosyasi()));

    // nothing ticked: an empty list, the first tick stops
    f.BtnYukle->click();
    EXPECT_TRUE(f.gonderimListesi().isEmpty());
    // Starting with nothing to send is allowed: the timer is armed, and its first tick finds the
    // empty list and stops without a log.
    f.BtnBasla->click();
    f.Timer1Timer();
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_FALSE(QFile::exists(TFTopluMail::logDosyasi()));
    f.close();
}

TEST_F(TopluMailTest, SavedAccountAndTemizle)
{
    DialogScript script;
    {
        TFTopluMail f;
        ASSERT_TRUE(ac(f));
        doldur(f);
        f.BtnKaydet->click();
        const QString sifre = scalar(QStringLiteral("select mailsifre from toplumail where firma = 'DEMO'")).toString();
        // The column must differ from the typed password and still decrypt to it. Checking only
        // the difference would also pass for a damaged value.
        EXPECT_NE(sifre, QStringLiteral("gizli"));
        EXPECT_EQ(SecretBox::decrypt(sifre), QStringLiteral("gizli"));
        f.close();
    }
    // A second form instance proves that the values come from the stored row and not from fields
    // left over in the first.
    TFTopluMail g;
    ASSERT_TRUE(ac(g));
    EXPECT_EQ(g.EdtMailSifre->text(), QStringLiteral("gizli"));
    EXPECT_EQ(g.EdtMesaj->toPlainText(), QStringLiteral("a < b & c"));
    g.BtnTemizle->click();
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from toplumail")), 1);
    // Clearing keeps the row and its account and blanks only title, attachment and message. The
    // coalesce calls are needed because one null would turn the whole concatenation into null.
    EXPECT_EQ(scalar(QStringLiteral("select mailadres || '|' || coalesce(baslik, '') || coalesce(ekdosya, '') || "
                                    "coalesce(mesaj, '') from toplumail"))
                  .toString(),
              QStringLiteral("satis@gmail.com|"));
    EXPECT_TRUE(script.shown().isEmpty());
    g.close();
}

TEST(TopluMailGovde, EscapedBodyAndLink)
{
    // The address is percent-encoded first, so + becomes %2B and is not taken for a space. The
    // finished link is then HTML-escaped, which turns the & of the base into &amp;.
    EXPECT_EQ(TopluMailService::govde(QStringLiteral("a < b & c"), QStringLiteral("x+y@ornek.com"),
                                      QStringLiteral("https://iptal.ornek.com/?f=1&g")),
              QStringLiteral("<br><br>a &lt; b &amp; c<br><br><a href=\"https://iptal.ornek.com/?f=1&amp;g?mail=x%2By%40ornek.com\">"
                             "Bu Maili Bir Daha Almak İstemiyorsanız Tıklayın.</a>"));
    // An empty base drops the link along with the line breaks before it.
    EXPECT_EQ(TopluMailService::govde(QStringLiteral("\"q\""), QStringLiteral("a@b.c"), QString()),
              QStringLiteral("<br><br>&quot;q&quot;"));
}

} // namespace
} // namespace talvo::testing
