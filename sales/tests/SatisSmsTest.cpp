// "Sms" of a despatch: a token per click, the proposed number, the question and the call to
// the application server (a loopback fake).
#include "platform/Dialogs.h"
#include "platform/testing/HttpFake.h"
#include "sales/tests/SatisOrtami.h"
#include "shell/LoginService.h"
#include "shell/MenuServicePrefs.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QUrl>

using namespace talvo;
using talvo::satistest::SatisFormOrtami;
using talvo::testing::FakeHttp;

namespace {

class SatisSmsTest : public SatisFormOrtami {};

} // namespace

// The token is stored before the question is asked, so even a click answered with No leaves one
// row in the log.
TEST_F(SatisSmsTest, EveryClickStoresATokenAndYesSendsTheDespatchThroughTheServer)
{
    exec("update om_kr_mskart set cepno='05321234567' where kartno='0007'");
    exec("insert into sss_kr_modelkart (modelkod, unvan) values ('KZK', 'Kazak')");
    irsaliye(30);
    satir(30, 1, "S1", 2, 200);
    yukle(30);

    // The fake server gives this answer to any request. The form must take the text out of the
    // result array and show it as the last message.
    FakeHttp http([](const FakeHttp::Request&) {
        return FakeHttp::Response{200, QStringLiteral(R"({"result":["SMS gönderildi"]})").toUtf8()};
    });
    const OturumAyarlari eski = glbOturum;
    // The session settings are global, so they are put back on leaving the test, even when an
    // ASSERT ends it early.
    const auto geri = qScopeGuard([&] { glbOturum = eski; });
    glbOturum.glbDsSunucu = QStringLiteral("127.0.0.1:%1").arg(http.port());
    glbOturum.glbDsAktif = 1;
    glbOturum.glbSmsKno = QStringLiteral("K1");
    glbOturum.glbSmsKadi = QStringLiteral("kadi");
    glbOturum.glbSmsKsifre = QStringLiteral("gizli");
    glbOturum.glbSmsBaslik = QStringLiteral("FIRMA");
    userPrefs().glbWebResimYolu = QStringLiteral("https://resim");

    {
        DialogScript ds;
        ds.answer(DlgButton::No);
        form->BtnSmsClick();
        EXPECT_EQ(ds.shown(), QStringList{QStringLiteral("Sms Gönderim İşlemine Başlamak İstiyor Musunuz?")});
    }
    EXPECT_EQ(scalar("select count(*) from mesaj_log").toInt(), 1);
    EXPECT_TRUE(http.requests().isEmpty());

    DialogScript ds;
    ds.answer(DlgButton::Yes);
    // The typed number must win over the one stored for the account.
    ds.answerText(QStringLiteral("05551112233"));
    form->BtnSmsClick();
    EXPECT_EQ(ds.shown(), (QStringList{QStringLiteral("Sms Gönderim İşlemine Başlamak İstiyor Musunuz?"),
                                       QStringLiteral("Sms Giriniz"), QStringLiteral("Ds Baglantı Başarılı"),
                                       QStringLiteral("SMS gönderildi")}));
    ASSERT_EQ(http.requests().size(), 1);
    const QByteArray yol = http.requests().at(0).path;
    const QByteArray onEk = "/datasnap/rest/TServerMethods1/SmsGonder/";
    ASSERT_TRUE(yol.startsWith(onEk)) << yol.constData();
    QStringList args;
    // The path is split before it is decoded. The image address contains slashes itself, and
    // decoding first would break it into several arguments instead of the expected eight.
    for (const QByteArray& s : yol.mid(onEk.size()).split('/'))
        args << QUrl::fromPercentEncoding(s);
    ASSERT_EQ(args.size(), 8) << yol.constData();
    EXPECT_EQ(args.mid(0, 2), (QStringList{QStringLiteral("30"), QStringLiteral("05551112233")}));
    // Six characters from the digits and capital letters, without 0, 1, N and Q. The same token
    // must be in the log, because that row ties the message to the click.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[2-9A-MO-PR-Z]{6}$")).match(args.at(2)).hasMatch()) << args.at(2).toStdString();
    EXPECT_EQ(scalar("select count(*) from mesaj_log where token=:t", {{"t", args.at(2)}}).toInt(), 1);
    EXPECT_EQ(args.mid(3), (QStringList{QStringLiteral("https://resim"), QStringLiteral("K1"), QStringLiteral("kadi"),
                                        QStringLiteral("gizli"), QStringLiteral("FIRMA")}));
    // One row from the click answered with No and one from this click: a token is not used again.
    EXPECT_EQ(scalar("select count(*) from mesaj_log").toInt(), 2);
}

TEST_F(SatisSmsTest, NumberProposalGuardsAZeroQuantityAndAnUnreachableServerSendsNothing)
{
    exec("update om_kr_mskart set cepno='05321234567' where kartno='0007'");
    exec("insert into sss_kr_modelkart (modelkod, unvan) values ('KZK', 'Kazak')");
    irsaliye(31);
    // A line with quantity 0 must not stop the click before its token is stored.
    satir(31, 1, "S1", 0, 0);
    SatisService sv(*dm);
    EXPECT_EQ(sv.smsTelefonu(31), QStringLiteral("05321234567"));
    // There is no despatch 99, so the proposal is an empty string and not an error.
    EXPECT_EQ(sv.smsTelefonu(99), QString());

    yukle(31);
    const OturumAyarlari eski = glbOturum;
    const auto geri = qScopeGuard([&] { glbOturum = eski; });
    // With no server address the connection fails after the questions, so the user sees the
    // failure message and the token is already in the log.
    glbOturum.glbDsSunucu.clear();
    DialogScript ds;
    ds.answer(DlgButton::Yes);
    ds.answerText(std::nullopt);   // cancelled: the proposed number stays
    form->BtnSmsClick();
    EXPECT_EQ(ds.shown().last(), QStringLiteral("Sunucu ile Bağlantı Kurulamadı!"));
    EXPECT_EQ(scalar("select count(*) from mesaj_log").toInt(), 1);
}
