// Bulk SMS against a loopback gateway.
#include "AdminFixture.h"

#include "administration/TopluSms.h"
#include "administration/TopluSmsService.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "platform/testing/HttpFake.h"

#include <QListWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrlQuery>

namespace talvo::testing {
namespace {

// Checks bulk SMS on two levels: the pure functions that clean numbers, build the XML requests and
// parse reports, and the form working against a loopback gateway. In the form tests, ticked
// customers become a list of cleaned numbers, which goes out as one request. Each line of the
// answer is stored as a dated code, and such a code is later sent back to fetch a report. The
// gateway's answer and HTTP status are fixture members that a test changes between clicks, so one
// form can meet both a failing and a working service.
TEST(TopluSmsNumara, MaskedNumbers)
{
    struct Case {
        const char *cep1, *cep2, *beklenen;
    } cases[] = {
        {"+90(212)555.01.02", "", "02125550102"},
        {"", "+90(533)111.22.33", "05331112233"},
        {"+90(532)000.00.01", "+90(533)111.22.33", "05320000001"},   // both: Cep only
        {"000000000000", "+  (   )   .  .  ", ""},
        {"", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TopluSmsService::gonderimNumarasi({QString(), QString::fromUtf8(c.cep1), QString::fromUtf8(c.cep2)}),
                  QString::fromUtf8(c.beklenen))
            << c.cep1 << " / " << c.cep2;
    EXPECT_EQ(TopluSmsService::NoTemizle(QStringLiteral("+90(212)555.01.02")), QStringLiteral("02125550102"));
    // The OK in front goes, as does everything after the eight digits, including the date.
    EXPECT_EQ(TopluSmsService::OzelKodTemizle(QStringLiteral("OK12345678X - 19.12.2026")), QStringLiteral("12345678"));
    // Line breaks are matched in either case, letters before the first number are skipped, and the
    // last piece yields nothing because it holds no number. Each ten-digit number gets the
    // customer cards' mask back, which allows it to be compared with them.
    EXPECT_EQ(TopluSmsService::raporNumaralari(QStringLiteral("ABCD5551112233 1<br>5552223344 1<BR>XYZ")),
              (QStringList{QStringLiteral("+90(555)111.22.33"), QStringLiteral("+90(555)222.33.44")}));
    EXPECT_TRUE(TopluSmsService::raporNumaralari(QStringLiteral("ABC")).isEmpty());
}

TEST(TopluSmsNumara, RequestsAsData)
{
    // The password and the message contain characters that XML reserves. Unescaped, they would
    // break the request or change its structure.
    const TopluSmsService::Hesap h{QStringLiteral("K1"), QStringLiteral("ali"), QStringLiteral("p\"'w"),
                                   QStringLiteral("FIRMA"), QStringLiteral("Ali & Veli <x>")};
    EXPECT_EQ(TopluSmsService::gonderXml(h, {QStringLiteral("05551112233"), QStringLiteral("05552223344")}),
              QStringLiteral("<sms><kno>K1</kno><kulad>ali</kulad><sifre>p&quot;&apos;w</sifre><gonderen>FIRMA</gonderen>"
                             "<mesaj>Ali &amp; Veli &lt;x&gt;</mesaj><numaralar>05551112233,05552223344</numaralar>"
                             "<tur>Normal</tur></sms>"));
    EXPECT_EQ(TopluSmsService::raporXml(h, QStringLiteral("12345678")),
              QStringLiteral("<smsrapor><kulad>ali</kulad><sifre>p&quot;&apos;w</sifre><ozelkod>12345678</ozelkod></smsrapor>"));
}

class TopluSmsTest : public AdminTest {
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        dm->glbFirmaadi = QStringLiteral("DEMO");
        // Needs the port of http, which as a member is already listening. Each of the three
        // customers below covers one case: only the second phone, both phones, and no usable
        // number.
        ayarla(QStringLiteral("http://127.0.0.1:%1").arg(http.port()));
        musteri("0001", "Ali Ltd", "", "+90(533)111.22.33");
        musteri("0002", "Veli AŞ", "+90(555)111.22.33", "+90(555)999.99.99");
        musteri("0003", "Boş", "+  (   )   .  .  ", "000000000000");
    }
    void TearDown() override
    {
        InstallSettings::setFileForTests({});
        AdminTest::TearDown();
    }
    // Rewrites the gateway address and installs the ini again. SetUp calls it with the fake's
    // address, and a test may call it once more, before opening the form, to replace that with an
    // empty one.
    void ayarla(const QString& adres)
    {
        const QString ini = dir.path() + QStringLiteral("/Kurulum.ini");
        IniFile(ini).writeString(QStringLiteral("Servis"), QStringLiteral("SmsAdresi"), adres);
        InstallSettings::setFileForTests(ini);
    }
    void musteri(const char* no, const char* unvan, const char* cep, const char* tel2)
    {
        yaz(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, cep, tel2) values ('120', :k, :u, :c, :t)"),
            {{QStringLiteral("k"), QLatin1String(no)}, {QStringLiteral("u"), QString::fromUtf8(unvan)},
             {QStringLiteral("c"), QString::fromUtf8(cep)}, {QStringLiteral("t"), QString::fromUtf8(tel2)}});
    }
    // Undoes the form encoding of the posted XML. A + is turned into a space before percent
    // decoding; the other way round, a real plus sent as %2B would be lost too: a+b%2Bc must give
    // "a b+c".
    static QString xmlOf(const FakeHttp::Request& r)
    {
        EXPECT_TRUE(r.body.startsWith("data=")) << r.body.constData();
        return QUrl::fromPercentEncoding(r.body.mid(5).replace('+', ' '));
    }

    QTemporaryDir dir;
    QByteArray cevap = "OK11112222\nOK33334444";
    int durum = 200;
    // The handler captures this and builds its response for every request, so new values of durum
    // and cevap take effect from the next request on.
    FakeHttp http{[this](const FakeHttp::Request&) { return FakeHttp::Response{durum, cevap, {}}; }};
};

TEST_F(TopluSmsTest, SendStoresTheAnswerLines)
{
    DialogScript script;
    TFTopluSms f;
    ASSERT_TRUE(ac(f));
    f.EdtKNo->setText(QStringLiteral("K1"));
    f.EdtKAdi->setText(QStringLiteral("ali"));
    f.EdtKSifre->setText(QStringLiteral("gizli"));
    f.EdtBaslik->setText(QStringLiteral("FIRMA"));
    f.EdtMesaj->setPlainText(QStringLiteral("Ali & Veli <x>"));
    f.BtnKaydet->click();
    // Read straight from the table, because the form would show the password already decrypted.
    const QString stored = scalar(QStringLiteral("select ksifre from toplusms where firma = 'DEMO'")).toString();
    EXPECT_NE(stored, QStringLiteral("gizli"));
    EXPECT_EQ(SecretBox::decrypt(stored), QStringLiteral("gizli"));

    f.BtnMusteriListe->click();
    ASSERT_EQ(f.mt.rowCount(), 3);
    for (int i = 0; i < 3; ++i)
        f.mt.setValue(i, 0, true);
    f.BtnYukle->click();
    // Three rows are ticked but two numbers arrive: the first customer supplies the second phone,
    // the second customer the mobile number, and the third has none.
    EXPECT_EQ(f.gonderimListesi(), (QStringList{QStringLiteral("05331112233"), QStringLiteral("05551112233")}));

    // the gateway down: nothing stored, the list kept
    durum = 500;
    f.BtnBaslat->click();
    // The count of exactly one also shows that saving, listing and loading raised no dialog.
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("SMS servisine ulaşılamadı"))) << script.lastShown().toStdString();
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from toplusmsgonderim")), 0);
    EXPECT_EQ(f.gonderimListesi().size(), 2);

    durum = 200;
    f.BtnBaslat->click();
    const auto istekler = http.requests();
    // One request from the failed click and one from this click, so the failure was not retried
    // behind the user's back.
    ASSERT_EQ(istekler.size(), 2);
    EXPECT_EQ(istekler.last().path, QByteArray("/panel/smsgonder1Npost.php"));
    EXPECT_TRUE(istekler.last().headers.contains(QByteArray("Accept: */*")));
    EXPECT_EQ(xmlOf(istekler.last()),
              QStringLiteral("<sms><kno>K1</kno><kulad>ali</kulad><sifre>gizli</sifre><gonderen>FIRMA</gonderen>"
                             "<mesaj>Ali &amp; Veli &lt;x&gt;</mesaj><numaralar>05331112233,05551112233</numaralar>"
                             "<tur>Normal</tur></sms>"));
    // The answer has two lines, OK11112222 and OK33334444, and each becomes a row dated today.
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from toplusmsgonderim where tarih = :t"),
                   {{QStringLiteral("t"), QDate::currentDate()}}),
              2);
    EXPECT_TRUE(f.gonderimListesi().isEmpty());

    // the report list: today's sends; the report of one by name
    yaz(QStringLiteral("insert into toplusmsgonderim (tarih, ozelkod) values (:t, 'OKeski')"),
        {{QStringLiteral("t"), QDate::currentDate().addDays(-1)}});
    // Gives the second customer a name and a number in cep1, which the report below must match.
    yaz(QStringLiteral("update om_kr_mskart set ad = 'Ali', soyad = 'Veli', cep1 = '+90(555)111.22.33' where kartno = '0002'"));
    f.BtnRapor->click();
    // Yesterday's code was inserted above and must be missing here, leaving the two of today.
    ASSERT_EQ(f.mt.rowCount(), 2);
    f.mt.setValue(0, 0, true);
    // The gateway's answer is switched to report text before the click that fetches it.
    cevap = "ABCD5551112233 1<br>5552223344 1<br>XYZ";
    f.BtnRaporGoster->click();
    EXPECT_EQ(http.requests().last().path, QByteArray("/panel/smstakippost.php"));
    // Only the ticked first row is asked for, and its stored OK11112222 is sent without the OK.
    EXPECT_EQ(xmlOf(http.requests().last()),
              QStringLiteral("<smsrapor><kulad>ali</kulad><sifre>gizli</sifre><ozelkod>11112222</ozelkod></smsrapor>"));
    // The first number belongs to a customer and gets the name. The second is unknown, so its name
    // parts are empty and only their two separating spaces remain.
    EXPECT_EQ(f.EdtDurum->toPlainText(), QStringLiteral("Ali Veli +90(555)111.22.33\n  +90(555)222.33.44"));
    f.close();
}

TEST_F(TopluSmsTest, StoredSettingsAndMissingGateway)
{
    // a clear password stored earlier is read as it stands
    yaz(QStringLiteral("insert into toplusms (firma, kno, kadi, ksifre, baslik, mesaj) values ('DEMO', '1', 'a', 'acik', 'B', 'M')"));
    DialogScript script;
    // Replaces the address set in SetUp with an empty one, so the send must end in a message.
    ayarla(QString());
    TFTopluSms f;
    ASSERT_TRUE(ac(f));
    EXPECT_EQ(f.EdtKSifre->text(), QStringLiteral("acik"));
    EXPECT_EQ(f.EdtKSifre->echoMode(), QLineEdit::Password);
    f.LbListe->addItem(QStringLiteral("05551112233"));
    f.BtnBaslat->click();
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral("SMS servis adresi tanımlı değil."))) << script.lastShown().toStdString();
    // The unsent number stays in the list, so it can be sent once an address is set.
    EXPECT_EQ(f.gonderimListesi().size(), 1);
    // Clearing blanks title and message and empties the list, but the account row stays.
    f.BtnTemizle->click();
    EXPECT_EQ(scalar(QStringLiteral("select coalesce(baslik, '') || '/' || coalesce(mesaj, '') from toplusms")).toString(), QStringLiteral("/"));
    // The password was stored in clear at the start; writing the row again leaves it encrypted.
    EXPECT_TRUE(SecretBox::isEncrypted(scalar(QStringLiteral("select ksifre from toplusms")).toString()));
    EXPECT_TRUE(f.gonderimListesi().isEmpty());
    f.close();
}

} // namespace
} // namespace talvo::testing
