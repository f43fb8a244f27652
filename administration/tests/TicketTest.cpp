// Support tickets with loopback mail and IP-lookup services.
#include "AdminFixture.h"

#include "administration/Ticket.h"
#include "administration/TicketService.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "platform/testing/HttpFake.h"
#include "platform/testing/SmtpFake.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace talvo::testing {
namespace {

// Drives the ticket list and ticket entry forms against the test database, with mail and IP lookup
// answered by loopback fakes. SetUp writes the ports of both fakes into an ini file in a temporary
// directory, so a click on the send button runs through validation, numbering, storing and mailing
// without an outside service. The tests seed rows directly or start from an empty table, open a
// form and work its controls. They then compare what the form shows with the ticket table, the
// number counter and the received mail.
class TicketTest : public AdminTest {
protected:
    void SetUp() override
    {
        // The base setup has to run before dm is used below. The fakes are members, so their ports
        // are already known when the ini is written.
        AdminTest::SetUp();
        const QString ini = dir.path() + QStringLiteral("/Kurulum.ini");
        IniFile f(ini);
        f.writeString(QStringLiteral("Mail"), QStringLiteral("gmail"), QStringLiteral("smtp://127.0.0.1:%1").arg(smtp.port()));
        f.writeString(QStringLiteral("Servis"), QStringLiteral("IpAdresi"), QStringLiteral("http://127.0.0.1:%1/").arg(ip.port()));
        f.writeString(QStringLiteral("Servis"), QStringLiteral("DestekMail"), QStringLiteral("destek@talvo.com.tr"));
        InstallSettings::setFileForTests(ini);
        dm->glbEmail = QStringLiteral("talvo@gmail.com");
        dm->glbEmailSifre = SecretBox::encrypt(QStringLiteral("p"));
        dm->glbEmailSunucu = QStringLiteral("gmail");
    }
    void TearDown() override
    {
        // The settings override outlives the fixture object. Left in place, it would point later
        // tests at an ini inside a directory that is deleted along with dir.
        InstallSettings::setFileForTests({});
        AdminTest::TearDown();
    }
    // Inserts one message row directly, bypassing the form. Rows with the same no make up one
    // conversation, ordered by sira; the date, title and cevap are fixed. Keep kullanici ASCII,
    // since it is read as Latin-1; the other texts are read as UTF-8.
    void satir(int no, const char* kullanici, int sira, int durum, const char* konu, const char* giden, const char* resim = "")
    {
        yaz(QStringLiteral("insert into ticket (ticketno, kullanici, sirano, tarih, baslik, konu, gidenmesaj, gelenmesaj, "
                           "resim, cevap, durum) values (:t, :k, :s, '01.12.2026 10:00:00', 'İstek', :konu, :g, '', :r, 0, :d)"),
            {{QStringLiteral("t"), no}, {QStringLiteral("k"), QLatin1String(kullanici)}, {QStringLiteral("s"), sira},
             {QStringLiteral("konu"), QString::fromUtf8(konu)}, {QStringLiteral("g"), QString::fromUtf8(giden)},
             {QStringLiteral("r"), QString::fromUtf8(resim)}, {QStringLiteral("d"), durum}});
    }

    QTemporaryDir dir;
    FakeSmtp smtp;
    FakeHttp ip{[](const FakeHttp::Request&) { return FakeHttp::Response{200, R"({"ip":"203.0.113.9"})", {}}; }};
};

TEST_F(TicketTest, NewTicketStoresOneRowAndMails)
{
    DialogScript script;
    // The counter is read before any click, so the test can tell a refused send, which must leave
    // it alone, from a stored one, which raises it by one: from 41, say, to 42.
    const int once = scalar(QStringLiteral("select referans from referanslar where tabloadi = 'TicketNo'")).toInt();
    TFYeniTicket f;
    ASSERT_TRUE(ac(f));
    // Each click gets one check further: first the title is missing, then the subject, then the
    // message. The order of the fills below therefore matters.
    f.BtnSend->click();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Başlık Seçiniz!"));
    f.CbBaslik->setCurrentText(QStringLiteral("Öneri"));
    f.BtnSend->click();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Konu Giriniz!"));
    f.EdtKonu->setText(QStringLiteral("Rapor"));
    f.BtnSend->click();   // nothing new: nothing stored, drawn or mailed
    EXPECT_EQ(script.lastShown(), QStringLiteral("Gönderilecek yeni mesaj yok!"));
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from ticket")), 0);
    EXPECT_EQ(scalar(QStringLiteral("select referans from referanslar where tabloadi = 'TicketNo'")).toInt(), once);
    EXPECT_TRUE(smtp.mails().isEmpty());

    f.MmIcerik->setPlainText(QStringLiteral("Merhaba"));
    f.BtnSend->click();
    EXPECT_FALSE(f.isVisible());
    const int no = once + 1;
    // The whole table is folded into one string, which checks the row count together with the
    // values: a second row would add a comma and another group, and a null column would make the
    // group vanish.
    EXPECT_EQ(scalar(QStringLiteral("select list(ticketno || '/' || kullanici || '/' || sirano || '/' || baslik || '/' || "
                                    "konu || '/' || gidenmesaj || '/' || cevap || '/' || durum) from ticket"))
                  .toString(),
              QStringLiteral("%1/Talvo/1/Öneri/Rapor/Merhaba/0/0").arg(no));
    EXPECT_EQ(scalar(QStringLiteral("select referans from referanslar where tabloadi = 'TicketNo'")).toInt(), no);
    const auto mails = smtp.mails();
    // An assertion rather than an expectation, because at(0) below needs an element.
    ASSERT_EQ(mails.size(), 1);
    const MimeIleti m = mimeCoz(mails.at(0).data);
    EXPECT_EQ(m.subject, QStringLiteral("# Ticket:%1 #").arg(no));
    EXPECT_TRUE(m.html.contains(QStringLiteral("203.0.113.9 ip numarali musteriden # %1 #").arg(no))) << m.html.toStdString();
    EXPECT_EQ(m.to, QStringLiteral("<destek@talvo.com.tr>"));
}

TEST_F(TicketTest, ListCountersAndSearch)
{
    // Ticket 5 has two rows but may give only one card, and ticket 8 belongs to another user and
    // must not appear.
    satir(5, "Talvo", 1, 0, "Yazıcı", "a");
    satir(5, "Talvo", 2, 0, "Yazıcı", "b");
    satir(6, "Talvo", 1, 1, "Fatura", "c");
    satir(7, "Talvo", 1, 2, "Fatura tekrar", "d");
    satir(8, "Baska", 1, 0, "Yazıcı", "e");
    TFTicket f;
    ASSERT_TRUE(ac(f));
    EXPECT_EQ(f.kartBasliklari(), (QStringList{QStringLiteral("#5 İstek#"), QStringLiteral("#6 İstek#"),
                                               QStringLiteral("#7 İstek#")}));
    // One ticket for each durum 0, 1 and 2. Counting rows instead of tickets would give 2 for
    // ticket 5, as would counting the other user's ticket 8.
    EXPECT_EQ(f.LblTicketB->text() + f.LblTicketI->text() + f.LblTicketT->text(), QStringLiteral("111"));
    f.EdtArama->setText(QStringLiteral("Fatura"));
    f.EdtAramaInvokeSearch();
    EXPECT_EQ(f.kartBasliklari(), (QStringList{QStringLiteral("#6 İstek#"), QStringLiteral("#7 İstek#")}));
    EXPECT_EQ(f.LblTicketB->text() + f.LblTicketI->text() + f.LblTicketT->text(), QStringLiteral("111"))
        << "the counters count every ticket whatever the search";
    EXPECT_TRUE(f.EdtArama->text().isEmpty());
    // Clicking a counter filters the cards by its state; only ticket 6 has durum 1.
    f.LblTicketI->click();
    EXPECT_EQ(f.kartBasliklari(), QStringList{QStringLiteral("#6 İstek#")});
    EXPECT_EQ(TicketService::Ayristir(QStringLiteral("#12 Şikayet#")),
              (std::pair{QStringLiteral("12"), QStringLiteral("Şikayet")}));
    f.close();
}

TEST_F(TicketTest, StoredConversationWithAMissingPicture)
{
    satir(9, "Talvo", 1, 0, "Ekran", "ilk mesaj");
    satir(9, "Talvo", 2, 0, "Ekran", "", "/baska/istasyon/ekran.png");
    satir(9, "Talvo", 3, 0, "Ekran", "son mesaj");
    TFYeniTicket f;
    // The form reads these while opening, so they must be set before ac.
    f.TicketNo = 9;
    f.Baslik = QStringLiteral("İstek");
    f.Konu = QStringLiteral("Ekran");
    ASSERT_TRUE(ac(f));
    // The row without text is drawn as its picture path marked yok, since that file does not exist
    // here. The three rows share one timestamp, which appears once, at the end.
    EXPECT_EQ(f.cizilenler(), (QStringList{QStringLiteral("giden:ilk mesaj"), QStringLiteral("yok:/baska/istasyon/ekran.png"),
                                           QStringLiteral("giden:son mesaj"), QStringLiteral("saat:01.12.2026 10:00:00")}));
    EXPECT_EQ(f.KayitSiraNo, 3);
    EXPECT_FALSE(f.CbBaslik->isEnabled());
    EXPECT_EQ(f.EdtKonu->text(), QStringLiteral("Ekran"));

    // a further message goes under the same number, after the stored rows
    DialogScript script;
    // KayitSiraNo stood at 3, so this message must be stored as sirano 4.
    f.MmIcerik->setPlainText(QStringLiteral("ek"));
    f.BtnSend->click();
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from ticket where ticketno = 9 and sirano = 4 and gidenmesaj = 'ek'")), 1);
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from ticket")), 4);
}

} // namespace
} // namespace talvo::testing
