// The invoice link's outside calls against loopback fakes: the integrator's page, the web
// host (FTP put, HTTP existence check), the SMTP server and the SMS gateway; the button.
#include "invoicing/tests/SSSFaturaFixture.h"

#include "invoicing/FaturaDeposu.h"
#include "invoicing/FaturaLinkiServisi.h"
#include "invoicing/SerbestFatura.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "platform/testing/FtpFake.h"
#include "platform/testing/HttpFake.h"
#include "shell/LoginService.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <atomic>

using namespace talvo;
using talvo::testing::FakeFtp;
using talvo::testing::FakeHttp;
using talvo::testing::FakeSmtp;

namespace {

// The integrator and the web host both answer with these bytes, so a test can follow one content
// from the download to the uploaded file.
const QByteArray kPdf = QByteArrayLiteral("%PDF-1.4 fatura");
// fatura() stores this on the invoice, and the page key must carry the same value after "Uuid=".
const QString kEttn = QStringLiteral("5F1C2A7E-0000-4000-8000-000000000001");

// The fixture puts a loopback fake in the place of each outside party and points the settings and
// globals at their ports. A test writes an invoice with fatura(), loads it with form() and presses
// the button, or calls the service directly. It then checks what the fakes received, what the
// dialogs showed and what the database holds. Two process-wide things are changed, glbOturum and
// the settings file, and TearDown() puts both back.
class FaturaLinkiServisiTest : public talvo::testing::SSSFaturaFixture {
protected:
    void SetUp() override
    {
        SSSFaturaFixture::SetUp();
        // The ports are known only at run time, but the fakes are members and exist before SetUp()
        // runs, so their addresses can be written here.
        const QString ini = company.folder() + QStringLiteral("/Kurulum.ini");
        IniFile k(ini);
        k.writeString(QStringLiteral("EBelge"), QStringLiteral("SayfaAdresi"),
                      QStringLiteral("127.0.0.1:%1").arg(entegrator.port()));
        // The key is the name that glbEmailSunucu holds below. It is the one provider entered
        // here, which a later test uses to get an unknown one.
        k.writeString(QStringLiteral("Mail"), QStringLiteral("gmail"), QStringLiteral("smtp://127.0.0.1:%1").arg(smtp.port()));
        k.writeString(QStringLiteral("Servis"), QStringLiteral("SmsAdresi"), QStringLiteral("http://127.0.0.1:%1").arg(sms.port()));
        InstallSettings::setFileForTests(ini);
        // Kept before the first change so that TearDown() can restore the whole global for the
        // next test.
        eskiOturum = glbOturum;
        glbOturum.glbWebHost = QStringLiteral("127.0.0.1:%1").arg(ftp.port());
        glbOturum.glbWebUsername = QStringLiteral("webci");
        glbOturum.glbWebPassword = QStringLiteral("w3b-gizli");
        glbOturum.glbSmsKno = QStringLiteral("1001");
        glbOturum.glbSmsKadi = QStringLiteral("smsci");
        // The password, the sender name and the cancel link contain markup characters, so the SMS
        // test can see whether each is escaped in the XML.
        glbOturum.glbSmsKsifre = QStringLiteral("s<m>s");
        glbOturum.glbSmsBaslik = QStringLiteral("Kat<2>");
        glbOturum.glbSmsIptalLink = QStringLiteral("https://iptal.example/?a=1&b=2");
        // The viewing address differs from glbFirmaweb, so a test can tell which of the two a mail
        // carries.
        dm->glbEFaturaGoruntuleme = QStringLiteral("http://127.0.0.1:%1/efatura").arg(web.port());
        dm->glbFirmaefaturaid = QStringLiteral("34ABC");
        dm->glbFirmavergino = QStringLiteral("1234567890");
        dm->glbFirmaweb = QStringLiteral("https://www.firma.com.tr");
        dm->glbFirmaadi = QStringLiteral("moda");
        dm->glbFirmaunvan = QStringLiteral("Moda & Şık A.Ş.");
        dm->glbEmail = QStringLiteral("satis@firma.com.tr");
        // The field holds the encrypted form. The plain word is what the first test looks for in
        // the messages shown.
        dm->glbEmailSifre = SecretBox::encrypt(QStringLiteral("parola"));
        dm->glbEmailSunucu = QStringLiteral("gmail");
        dm->MusteriRoot = 1;
        dm->SaticiRoot = 0;
        // The form number equals the Tag that form() sets. The row must exist before FillYetki()
        // runs.
        exec(QStringLiteral("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme) values "
                            "('ayse', 161200, '1', '1', '1', '1')"));
        dm->FillYetki();
        // These are the address and number the form proposes for account M001, which the tests
        // accept with a plain Ok.
        exec(QStringLiteral("update om_kr_mskart set email = 'alici@moda.com.tr', cepno = '5551112233' "
                            "where kebir = '120' and kartno = '001'"));
        // The first token drawn is therefore 42, and a counter still at 41 means that none was
        // drawn.
        sayacYaz("EFaturaToken", 41);
    }
    void TearDown() override
    {
        glbOturum = eskiOturum;
        InstallSettings::setFileForTests({});
        SSSFaturaFixture::TearDown();
    }
    // An issued invoice of M001.
    void fatura(qint64 no, const char* senaryo = "TICARIFATURA")
    {
        FaturaBaslik b;
        b.sistemno = no;
        b.id = yeniFaturaGuid();
        b.tip = QStringLiteral("SF");
        b.faturano = QStringLiteral("XYZ2025000000001");
        b.tarih = b.dtarih = gun;
        b.carino = QStringLiteral("M001");
        b.ettn = kEttn;
        FaturaSatiri s;
        s.siraNo = 1;
        s.hesapNo = QStringLiteral("600.01");
        s.miktar = 1;
        s.birimFiyat = s.tutar = s.topTutar = 100;
        FaturaDeposu depo(*dm);
        // Both writes share one transaction, because baslikEkle() throws outside one.
        dm->writeTransaction([&] {
            depo.baslikEkle(b);
            depo.satirlariYaz(no, b.id, {s});
        });
        // The scenario goes straight into the column and must be there before form() reads the
        // invoice. TICARIFATURA leads to AppType=2 in the page key, EARSIVFATURA to AppType=3.
        exec(QStringLiteral("update om_hr_basfatura set senaryo = :s where sistemno = :n"),
             {{QStringLiteral("s"), QString::fromLatin1(senaryo)}, {QStringLiteral("n"), no}});
    }
    // The form comes back shown and with the invoice loaded, so a test can press the button at
    // once. The Tag is what ties it to the rights row from SetUp().
    std::unique_ptr<TFrmSerbestFatura> form(qint64 no)
    {
        auto f = std::make_unique<TFrmSerbestFatura>();
        f->Fatura_Tip = QStringLiteral("Sevk");
        f->Tag = 161200;
        f->show();
        f->KayitOku(no);
        return f;
    }
    int linkSayisi() { return deger(QStringLiteral("select count(*) from efaturalink")).toInt(); }
    // A null column and an empty text both come back equal to QString(), which the tests read as
    // no link stored.
    QString sendlink(qint64 no)
    {
        return deger(QStringLiteral("select sendlink from om_hr_basfatura where sistemno = :n"), {{QStringLiteral("n"), no}})
            .toString();
    }
    // the key as the page got it: standard Base64 after "Key="
    static QString anahtar(const QByteArray& yol)
    {
        // Adding 4 skips "Key=" itself. Percent escapes are not undone, so the key reads right
        // only if its Base64 arrives as plain characters.
        return QString::fromUtf8(QByteArray::fromBase64(yol.mid(yol.indexOf("Key=") + 4)));
    }
    // the HTML part of a received mail
    static QString govde(const FakeSmtp::Mail& m)
    {
        const QByteArray d = m.data;
        // The part's own headers end at the first blank line, and adding 4 steps over its two line
        // breaks. The content then runs to the next blank line, or to the end of the data if there
        // is none. Line breaks are taken out before decoding.
        const qsizetype bas = d.indexOf("\r\n\r\n", d.indexOf("Content-Type: text/html")) + 4;
        const qsizetype son = d.indexOf("\r\n\r\n", bas);
        return QString::fromUtf8(QByteArray::fromBase64(d.mid(bas, son < 0 ? -1 : son - bas).replace("\r\n", "")));
    }

    // A path that does not begin this way gets a 404, which a later test uses to play an invoice
    // the integrator does not have.
    FakeHttp entegrator{[](const FakeHttp::Request& r) {
        return r.path.startsWith("/SmsFile.aspx?Key=") ? FakeHttp::Response{200, kPdf} : FakeHttp::Response{404, {}};
    }};
    // Declared before the fake whose handler reads it. It is atomic so that a test can change it
    // between requests even if the handler runs on another thread. The starting 404 means that the
    // host does not serve the file yet.
    std::atomic<int> webDurum{404};
    FakeHttp web{[this](const FakeHttp::Request&) {
        return webDurum == 200 ? FakeHttp::Response{200, kPdf} : FakeHttp::Response{int(webDurum), {}};
    }};
    // The account must match glbWebUsername and glbWebPassword from SetUp(), and the upload folder
    // is already there.
    FakeFtp ftp{"webci", "w3b-gizli", {QStringLiteral("/public_html"), QStringLiteral("/public_html/efatura")}};
    FakeSmtp smtp;
    // Only the status changes between tests. The body stays "OK 1 mesaj" even with an error
    // status, so the body alone cannot show a failure.
    std::atomic<int> smsDurum{200};
    FakeHttp sms{[this](const FakeHttp::Request&) { return FakeHttp::Response{int(smsDurum), "OK 1 mesaj"}; }};
    OturumAyarlari eskiOturum;
};

// The whole path of one press: fetch the PDF, upload it, store the link, then ask and mail. The
// second press on the same form must take the short way from the stored link.
TEST_F(FaturaLinkiServisiTest, FirstPressMakesUploadsStoresAndMailsTheLinkLaterPressesOnlyMail)
{
    fatura(7);
    auto f = form(7);
    ASSERT_EQ(f->Senaryo, QStringLiteral("TICARIFATURA"));
    DialogScript ds;
    // Answers are used in the order of the questions: first the kind of message, then the address.
    ds.answerText(QStringLiteral("M"));
    ds.answer(DlgButton::Ok);   // the account's address as proposed
    f->findChild<QPushButton*>(QStringLiteral("BtnMailSms"))->click();

    ASSERT_EQ(entegrator.requests().size(), 1);
    // The decoded key is compared whole, so the order of its fields counts too.
    EXPECT_EQ(anahtar(entegrator.requests().first().path),
              QStringLiteral("SenderIdentifier=1234567890&Entegrator=4&AppType=2&Uuid=") + kEttn + QStringLiteral("&Tur=PDF"));
    const QMap<QString, QByteArray> dosyalar = ftp.files();
    ASSERT_EQ(dosyalar.size(), 1);
    const QString yol = dosyalar.firstKey();
    const QString ad = yol.mid(QStringLiteral("/public_html/efatura/").size());
    EXPECT_TRUE(yol.startsWith(QStringLiteral("/public_html/efatura/25J"))) << yol.toStdString();
    EXPECT_TRUE(ad.endsWith(QStringLiteral("BG00000000000000000042"))) << ad.toStdString();
    // The name is a 3-character start, a random part and the 22-character tail checked above, so
    // cutting both ends leaves the random part.
    const QString rastgele = ad.mid(3, ad.size() - 3 - 22);
    // At 6 bits a character, 128 bits need at least 22 characters: 22 give 132, while 21 give only
    // 126.
    EXPECT_GE(rastgele.size() * 6, 128);
    EXPECT_EQ(dosyalar.first(), kPdf);
    // The local copy stays in the data folder under the uploaded name after the upload.
    EXPECT_TRUE(QFile::exists(Paths::dataFolder() + ad));
    // The link row is found by its token and keeps just the random part, not the whole file name.
    EXPECT_EQ(deger(QStringLiteral("select sayi from efaturalink where token = '42'")).toString(), rastgele);
    EXPECT_EQ(linkSayisi(), 1);
    EXPECT_EQ(sendlink(7), QStringLiteral("https://www.firma.com.tr/efatura/") + ad);
    EXPECT_EQ(sayac("EFaturaToken"), 42);
    ASSERT_EQ(smtp.mails().size(), 1);
    const FakeSmtp::Mail m = smtp.mails().first();
    EXPECT_EQ(m.rcpt, QList<QByteArray>{"<alici@moda.com.tr>"});
    EXPECT_TRUE(m.data.contains("Subject: TICARIFATURA")) << m.data.left(400).constData();
    // The closing quote is part of the text looked for, so nothing may follow the file name in the
    // address.
    EXPECT_TRUE(govde(m).contains(QStringLiteral("<a href=\"") + dm->glbEFaturaGoruntuleme + u'/' + ad + u'"'))
        << govde(m).toStdString();
    EXPECT_EQ(ds.lastShown(), QStringLiteral("Mail Gönderildi!"));
    // the first send carries the viewing address; the form read the stored one again
    EXPECT_EQ(f->MailLink, sendlink(7));
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);
    // No message shown so far may contain the FTP or the mail password.
    for (const QString& s : ds.shown())
        EXPECT_FALSE(s.contains(QStringLiteral("w3b-gizli")) || s.contains(QStringLiteral("parola")));

    // a second press uploads nothing, adds no row and mails the stored link
    const int girisler = ftp.logins();
    // The lower-case letter is taken like the capital one, and a typed address replaces the
    // proposed one.
    ds.answerText(QStringLiteral("m"));
    ds.answerText(QStringLiteral("ikinci@moda.com.tr"));
    f->BtnMailSmsClick();
    EXPECT_EQ(ftp.logins(), girisler);
    EXPECT_EQ(entegrator.requests().size(), 1);
    EXPECT_EQ(linkSayisi(), 1);
    EXPECT_EQ(sayac("EFaturaToken"), 42);
    ASSERT_EQ(smtp.mails().size(), 2);
    // This time the mail carries the stored address on the company's site, not the viewing address
    // of the first send.
    EXPECT_TRUE(govde(smtp.mails().last()).contains(QStringLiteral("<a href=\"") + sendlink(7) + u'"'));
    EXPECT_EQ(ds.lastShown(), QStringLiteral("Mail Gönderildi!"));
}

// A refused upload must end the press before the link is stored and before any question is asked.
// The token was drawn earlier and is not given back.
TEST_F(FaturaLinkiServisiTest, RefusedUploadStoresAndSendsNothingAndUsesTheToken)
{
    fatura(8, "EARSIVFATURA");
    // The refusal hits the store command, so the PDF has already been fetched by then and the
    // integrator has one request.
    ftp.setRefuseStore(true);
    auto f = form(8);
    DialogScript ds;   // no question is put: nothing is sent
    f->BtnMailSmsClick();
    EXPECT_TRUE(ds.lastShown().startsWith(QStringLiteral("Dosya sunucuya yüklenemedi: "))) << ds.lastShown().toStdString();
    // The server's error text is shown to the user, so it must not bring the password along.
    EXPECT_FALSE(ds.lastShown().contains(QStringLiteral("w3b-gizli")));
    ASSERT_EQ(entegrator.requests().size(), 1);
    EXPECT_TRUE(anahtar(entegrator.requests().first().path).contains(QStringLiteral("&AppType=3&")));
    EXPECT_EQ(linkSayisi(), 0);
    EXPECT_EQ(sendlink(8), QString());
    // The counter stays raised although nothing was stored, so a further press would draw a new
    // token and with it a new file name.
    EXPECT_EQ(sayac("EFaturaToken"), 42);
    EXPECT_TRUE(smtp.mails().isEmpty());
}

TEST_F(FaturaLinkiServisiTest, AFailingStoreRollsBackAndSaysSo)
{
    fatura(12);
    // the invoice's address is written after the link row: its failure takes the row back too
    exec(QStringLiteral("create exception e_test 'sendlink kilitli'"));
    // The trigger fails only an update that changes sendlink. "is distinct from" also works when
    // the old value is null, where a plain <> would be unknown and let the update through.
    exec(QStringLiteral("create trigger t_test for om_hr_basfatura before update as begin "
                        "if (new.sendlink is distinct from old.sendlink) then exception e_test; end"));
    auto f = form(12);
    // No answer is scripted, because the press must end with the error before the M or S question.
    DialogScript ds;
    f->BtnMailSmsClick();
    EXPECT_TRUE(ds.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\n"))) << ds.lastShown().toStdString();
    EXPECT_TRUE(ds.lastShown().contains(QStringLiteral("sendlink kilitli")));
    // The row was inserted before the failing update, so a count of 0 shows that both belong to
    // one transaction.
    EXPECT_EQ(linkSayisi(), 0);
    EXPECT_EQ(sendlink(12), QString());
    EXPECT_TRUE(smtp.mails().isEmpty());
}

// Two early ends with different effects on the counter: a company id that is not accepted stops
// before the token is drawn, while a missing PDF stops after it.
TEST_F(FaturaLinkiServisiTest, StopsBeforeAnythingIsDrawnOrWithoutAPdf)
{
    fatura(9);
    {
        dm->glbFirmaefaturaid = QStringLiteral("3X");
        auto f = form(9);
        DialogScript ds;
        f->BtnMailSmsClick();
        // One message and no question, with neither a request to the integrator nor a token drawn.
        EXPECT_EQ(ds.shown().size(), 1);
        EXPECT_TRUE(entegrator.requests().isEmpty());
        EXPECT_EQ(sayac("EFaturaToken"), 41);
    }
    {
        // the integrator has no such invoice: no file, nothing stored, the token used up
        dm->glbFirmaefaturaid = QStringLiteral("12");
        FaturaLinkAyarlari a = FaturaLinkAyarlari::oturumdan(*dm);
        // The longer address no longer matches the path the fake answers, so the page returns 404.
        a.sayfaAdresi += QStringLiteral("/yok");
        FaturaLinkiServisi s(*dm, a);
        // The service is called without the form. Failure comes back as an empty link with the
        // reason in hata, not as an exception.
        const FaturaLinkiServisi::Sonuc r = s.olustur(9, QStringLiteral("TICARIFATURA"), QStringLiteral("YOK"));
        EXPECT_TRUE(r.link.isEmpty());
        EXPECT_TRUE(r.hata.contains(QStringLiteral("HTTP 404"))) << r.hata.toStdString();
        EXPECT_EQ(sayac("EFaturaToken"), 42);
        EXPECT_TRUE(ftp.files().isEmpty());
        EXPECT_EQ(linkSayisi(), 0);
    }
}

// yukle() asks the web host first and acts on the status: 404 leads to a plain put, 200 to a
// delete and then a put, and 500 to an error.
TEST_F(FaturaLinkiServisiTest, AServedFileIsDeletedThenPutAgain)
{
    FaturaLinkiServisi s(*dm, FaturaLinkAyarlari::oturumdan(*dm));
    const QString yerel = company.folder() + QStringLiteral("/25JabcBG1");
    QFile f(yerel);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kPdf);
    // Closed before the upload so that all bytes are on disk when yukle() reads the file.
    f.close();
    // The host still answers 404 here. An empty text is the sign of success, otherwise the text
    // holds the error.
    EXPECT_EQ(s.yukle(yerel, QStringLiteral("25JabcBG1")), QString());
    webDurum = 200;   // the host serves it now
    EXPECT_EQ(s.yukle(yerel, QStringLiteral("25JabcBG1")), QString());
    // The delete names the file without its folder, so the session must already stand in the
    // upload folder.
    EXPECT_TRUE(ftp.commands().contains(QStringLiteral("DELE 25JabcBG1"))) << ftp.commands().join(u'|').toStdString();
    EXPECT_EQ(ftp.files().value(QStringLiteral("/public_html/efatura/25JabcBG1")), kPdf);
    // the check joins address and name with "/"
    EXPECT_EQ(web.requests().last().path, QByteArray("/efatura/25JabcBG1"));
    webDurum = 500;   // a failing check stops before the put
    EXPECT_TRUE(s.yukle(yerel, QStringLiteral("25JabcBG1")).contains(QStringLiteral("HTTP 500")));
}

// The invoice starts with a stored link, so each press goes straight to the question. The test
// covers a good send, a gateway error and the answers that cancel.
TEST_F(FaturaLinkiServisiTest, SmsCarriesEscapedValuesAndSaysWhenTheGatewayFails)
{
    fatura(10);
    exec(QStringLiteral("update om_hr_basfatura set sendlink = 'https://www.firma.com.tr/efatura/25JxBG42' where sistemno = 10"));
    auto f = form(10);
    DialogScript ds;
    ds.answerText(QStringLiteral("s"));
    ds.answer(DlgButton::Ok);   // the account's mobile number
    f->BtnMailSmsClick();
    ASSERT_EQ(sms.requests().size(), 1);
    const FakeHttp::Request r = sms.requests().first();
    EXPECT_EQ(r.path, QByteArray("/panel/smsgonder1Npost.php"));
    ASSERT_TRUE(r.body.startsWith("data="));
    // 5 is the length of "data=". This decoding leaves a plus sign alone, so the blanks in the
    // message must not be sent as plus.
    const QString xml = QUrl::fromPercentEncoding(r.body.mid(5));
    // The escaped password shows that a value cannot open or close an element of the request.
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<sms><kno>1001</kno><kulad>smsci</kulad><sifre>s&lt;m&gt;s</sifre>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<gonderen>Kat&lt;2&gt;</gonderen>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("?a=1&amp;b=2")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<numaralar>5551112233</numaralar>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("TICARIFATURA olusturulmustur. https://www.firma.com.tr/efatura/25JxBG42 ")));
    EXPECT_TRUE(xml.endsWith(QStringLiteral("<tur>Normal</tur></sms>")));
    // On success the user sees the gateway's own answer.
    EXPECT_EQ(ds.lastShown(), QStringLiteral("OK 1 mesaj"));

    // The body still says OK, so the failure message has to come from the HTTP status.
    smsDurum = 503;
    ds.answerText(QStringLiteral("S"));
    ds.answerText(QStringLiteral("5550000000"));
    f->BtnMailSmsClick();
    EXPECT_EQ(ds.lastShown(), QStringLiteral("SMS gönderilemedi: HTTP 503"));

    // other answers or an empty address send nothing and read the invoice again
    const int once = sms.requests().size();
    // Neither an unknown letter nor an empty answer leads to a question for an address, so one
    // scripted answer is enough for each press.
    for (const char* cevap : {"X", ""}) {
        ds.answerText(QString::fromLatin1(cevap));
        f->BtnMailSmsClick();
    }
    ds.answerText(QStringLiteral("M"));
    // An address of one blank counts as empty.
    ds.answerText(QStringLiteral(" "));
    f->BtnMailSmsClick();
    // The count is unchanged since the failed send, which covers all three cancelled presses.
    EXPECT_EQ(sms.requests().size(), once);
    EXPECT_TRUE(smtp.mails().isEmpty());
    EXPECT_EQ(f->EdtSistemNo->text(), QStringLiteral("10"));
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);
}

TEST_F(FaturaLinkiServisiTest, MailBodyEscapesAndAnUnknownProviderSendsNothing)
{
    FaturaLinkAyarlari a = FaturaLinkAyarlari::oturumdan(*dm);
    // The quote and bracket would close the src attribute and start an element of their own if
    // they were not escaped.
    a.firmaResim = QStringLiteral("https://x/b.png\"><script>");
    const QString h = FaturaLinkiServisi::mailGovdesi(a, QStringLiteral("E<ARSIV>"), QStringLiteral("https://l/?a=1&b=2"));
    // "moda" and "Moda & Şık A.Ş." are put in capitals before escaping, or the entity would read
    // &AMP;. The dotless ı stays small.
    EXPECT_TRUE(h.startsWith(QStringLiteral("<table><tr><td><center> MODA MODA &amp; ŞıK A.Ş.</center></td></tr>")))
        << h.toStdString();
    EXPECT_TRUE(h.contains(QStringLiteral("src=\"https://x/b.png&quot;&gt;&lt;script&gt;\"")));
    EXPECT_TRUE(h.contains(QStringLiteral("E&lt;ARSIV&gt; <a href=\"https://l/?a=1&amp;b=2\">")));
    EXPECT_TRUE(h.endsWith(QStringLiteral("</table>")));
    EXPECT_EQ(h.count(QStringLiteral("<tr>")), 4);

    // the gateway's password never goes out over plain HTTP to another machine
    a.smsAdresi = QStringLiteral("http://sms.example.com");
    QString hata;
    FaturaLinkiServisi(*dm, a).smsGonder(QStringLiteral("TICARIFATURA"), QStringLiteral("555"), QStringLiteral("l"), &hata);
    EXPECT_EQ(hata, QStringLiteral("SMS servis adresi HTTPS olmalıdır: http://sms.example.com"));
    EXPECT_TRUE(sms.requests().isEmpty());

    fatura(11);
    exec(QStringLiteral("update om_hr_basfatura set sendlink = 'https://www.firma.com.tr/efatura/25JxBG42' where sistemno = 11"));
    // SetUp() entered only gmail under Mail, so no server address is configured for this name.
    dm->glbEmailSunucu = QStringLiteral("outlook");
    auto f = form(11);
    DialogScript ds;
    ds.answerText(QStringLiteral("M"));
    ds.answerText(QStringLiteral("alici@moda.com.tr"));
    f->BtnMailSmsClick();
    EXPECT_TRUE(ds.lastShown().startsWith(QStringLiteral("Mail Gönderme Başarısız!")));
    EXPECT_TRUE(smtp.mails().isEmpty());
}

// With WebFtpTls set to 1, a server that refuses TLS must end the upload. There is no falling back
// to a plain login.
TEST_F(FaturaLinkiServisiTest, AWebHostWithoutTlsGetsNoAccountWhenTheSettingAsksForIt)
{
    fatura(9);
    const QString ini = company.folder() + QStringLiteral("/Kurulum.ini");
    IniFile(ini).writeString(QStringLiteral("Servis"), QStringLiteral("WebFtpTls"), QStringLiteral("1"));
    InstallSettings::setFileForTests(ini);
    auto f = form(9);
    DialogScript ds;
    f->BtnMailSmsClick();
    EXPECT_TRUE(ds.lastShown().startsWith(QStringLiteral("Dosya sunucuya yüklenemedi: "))) << ds.lastShown().toStdString();
    // the server refused TLS: neither the user name nor the password went out in clear
    const QStringList komutlar = ftp.commands();
    // A client may ask for TLS under either name, so one of the two is enough.
    EXPECT_TRUE(komutlar.contains(QStringLiteral("AUTH TLS")) || komutlar.contains(QStringLiteral("AUTH SSL")))
        << komutlar.join(u'|').toStdString();
    for (const QString& k : komutlar)
        EXPECT_FALSE(k.startsWith(QStringLiteral("USER")) || k.startsWith(QStringLiteral("PASS"))) << k.toStdString();
    EXPECT_EQ(linkSayisi(), 0);
    EXPECT_EQ(sendlink(9), QString());
    EXPECT_TRUE(smtp.mails().isEmpty());
}

// One upload with the server's authority in the settings and one without it. In both, the commands
// sent in clear may include the request for TLS but not the account.
TEST_F(FaturaLinkiServisiTest, OverFtpsTheAccountTravelsOnlyInsideTlsToATrustedHost)
{
    struct Durum {
        bool guvenilir;   // the host's certificate authority is in the installation's setting
        bool yuklenir;
    };
    for (const Durum d : {Durum{true, true}, Durum{false, false}}) {
        // Adds the current case to each failure message, since both cases run the same lines.
        SCOPED_TRACE(d.guvenilir);
        // A new server in each round starts with no commands, files or logins, so the counts below
        // belong to one case.
        FakeFtp ftps{"webci", "w3b-gizli", {QStringLiteral("/public_html"), QStringLiteral("/public_html/efatura")},
                     FakeFtp::Tls::Explicit};
        const QString ini = company.folder() + QStringLiteral("/Kurulum.ini");
        IniFile k(ini);
        k.writeString(QStringLiteral("Servis"), QStringLiteral("WebFtpTls"), QStringLiteral("1"));
        // The second round writes an empty value over the path left by the first, because both use
        // the same settings file.
        k.writeString(QStringLiteral("EBelge"), QStringLiteral("CaDosyasi"), d.guvenilir ? ftps.caFile() : QString());
        InstallSettings::setFileForTests(ini);
        glbOturum.glbWebHost = QStringLiteral("127.0.0.1:%1").arg(ftps.port());
        // Each round needs its own invoice: the first leaves a link on number 21, and the second
        // must find none on 22.
        const qint64 no = d.guvenilir ? 21 : 22;
        fatura(no);

        // Built only after the host and the settings file are switched, since it takes its
        // settings at this point.
        FaturaLinkiServisi s(*dm, FaturaLinkAyarlari::oturumdan(*dm));
        const FaturaLinkiServisi::Sonuc r = s.olustur(no, QStringLiteral("TICARIFATURA"), kEttn);
        const QStringList acik = ftps.clearCommands();
        EXPECT_TRUE(acik.contains(QStringLiteral("AUTH TLS")) || acik.contains(QStringLiteral("AUTH SSL")))
            << acik.join(u'|').toStdString();
        for (const QString& c : acik)
            EXPECT_FALSE(c.startsWith(QStringLiteral("USER")) || c.startsWith(QStringLiteral("PASS"))) << c.toStdString();
        if (d.yuklenir) {
            EXPECT_EQ(r.hata, QString());
            EXPECT_EQ(ftps.files().value(QStringLiteral("/public_html/efatura/") + r.dosyaAdi), kPdf);
            // PROT P asks for encryption of the data connection too. Without it only the commands
            // would be protected and the PDF would travel in clear.
            EXPECT_TRUE(ftps.commands().contains(QStringLiteral("PROT P"))) << ftps.commands().join(u'|').toStdString();
            EXPECT_EQ(ftps.logins(), 1);
            EXPECT_EQ(sendlink(no), QStringLiteral("https://www.firma.com.tr/efatura/") + r.dosyaAdi);
            // a served file is deleted over the same protected channel, then put again
            webDurum = 200;
            // The local copy that olustur() left in the data folder serves as the source for the
            // second put.
            EXPECT_EQ(s.yukle(Paths::dataFolder() + r.dosyaAdi, r.dosyaAdi), QString());
            EXPECT_TRUE(ftps.commands().contains(QStringLiteral("DELE ") + r.dosyaAdi));
            // The second put uses the same name, so there is still one file.
            EXPECT_EQ(ftps.files().size(), 1);
            // Back to the starting status, so that the next round does not find its file already
            // served.
            webDurum = 404;
        } else {
            // a certificate nobody vouches for: no account and nothing stored
            EXPECT_TRUE(r.hata.startsWith(QStringLiteral("Dosya sunucuya yüklenemedi: "))) << r.hata.toStdString();
            EXPECT_FALSE(r.hata.contains(QStringLiteral("w3b-gizli")));
            // All commands received are the ones sent in clear, so the client sent nothing more
            // once the certificate was refused.
            EXPECT_EQ(ftps.commands(), acik);
            EXPECT_TRUE(ftps.files().isEmpty());
            EXPECT_EQ(sendlink(no), QString());
        }
    }
    // The fixture's plain server stayed unused in both rounds, as glbWebHost pointed at the TLS
    // one.
    EXPECT_TRUE(ftp.commands().isEmpty());
}

} // namespace
