// The login brings the chosen period up to date before it reads anything: a period made
// from an older template gets the newer scripts, and no password or security answer stays
// in clear; an update that fails stops the login with its reason.
#include "shell/tests/LoginTestSupport.h"

#include "shell/PasswordService.h"

#include <QLineEdit>

using namespace talvo;
using namespace talvo::testing;

namespace {

class LoginUpdateTest : public LoginFixture {
protected:
    // The period as an older template made it: without the last script and what it made.
    void eskiSablon()
    {
        demo->donem([](DbConnection& c) {
            c.exec(QStringLiteral("DROP TABLE sss_kr_paketci"));
            c.exec(QStringLiteral("DELETE FROM sys_schema_version WHERE betik = '0008_lookups.sql'"));
        });
    }
    bool tabloVar(const char* upperName)
    {
        return demo->deger(QStringLiteral("SELECT COUNT(*) FROM rdb$relations WHERE rdb$relation_name = :n"),
                           {{QStringLiteral("n"), QString::fromLatin1(upperName)}})
                   .toInt() > 0;
    }
};

} // namespace

TEST_F(LoginUpdateTest, APeriodFromAnOlderTemplateIsUpdatedAndItsSecretsHashedBeforeTheLogin)
{
    eskiSablon();
    struct Kullanici {
        const char *ad, *parola, *cevap;
    };
    const Kullanici kullanicilar[] = {{"ayse", "gizli1", "Karabaş"}, {"mehmet", "Şifre9", "pamuk"}, {"zeynep", "abc4", ""}};
    for (const Kullanici& k : kullanicilar)
        demo->calistir(QStringLiteral("INSERT INTO kullanici (kullaniciadi, parola, gsoru, gcevap) VALUES (:a, :p, 2, :c)"),
                       {{QStringLiteral("a"), QString::fromUtf8(k.ad)},
                        {QStringLiteral("p"), QString::fromUtf8(k.parola)},
                        {QStringLiteral("c"), QString::fromUtf8(k.cevap)}});
    ASSERT_FALSE(tabloVar("SSS_KR_PAKETCI"));

    DialogScript dlg;
    ac();
    donemSec();
    ASSERT_TRUE(dm->Acik()) << dlg.shown().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(tabloVar("SSS_KR_PAKETCI"));
    EXPECT_EQ(demo->deger(QStringLiteral("SELECT COUNT(*) FROM sys_schema_version WHERE betik = '0008_lookups.sql'")).toInt(), 1);
    // nothing typed by a user is left readable, before any of them logged in
    EXPECT_EQ(demo->deger(QStringLiteral("SELECT COUNT(*) FROM kullanici WHERE parola NOT STARTING WITH '$argon2' "
                                         "OR (gcevap <> '' AND gcevap NOT STARTING WITH '$argon2')"))
                  .toInt(),
              0);
    EXPECT_EQ(demo->deger(QStringLiteral("SELECT gcevap FROM kullanici WHERE kullaniciadi = 'zeynep'")).toString(),
              QString()) << "no answer stays no answer";

    // every user logs in with the old password and answers the reminder with the old answer
    for (const Kullanici& k : kullanicilar) {
        SCOPED_TRACE(k.ad);
        EXPECT_TRUE(giris->servis().checkPassword(QString::fromUtf8(k.ad), QString::fromUtf8(k.parola)));
        EXPECT_FALSE(giris->servis().checkPassword(QString::fromUtf8(k.ad), QStringLiteral("yanlis")));
    }
    PasswordService ps(*dm);
    EXPECT_EQ(ps.hatirlat(QStringLiteral("mehmet"), 2, QStringLiteral("kedi"), QStringLiteral("yeni1"), QStringLiteral("yeni1")).mesaj,
              QStringLiteral("Güvenlik Cevabı Doğru Değil!"));
    EXPECT_TRUE(ps.hatirlat(QStringLiteral("mehmet"), 2, QStringLiteral("pamuk"), QStringLiteral("yeni1"), QStringLiteral("yeni1")).tamam());
    EXPECT_TRUE(ps.hatirlat(QStringLiteral("ayse"), 2, QStringLiteral("Karabaş"), QStringLiteral("yeni2"), QStringLiteral("yeni2")).tamam());

    girisYap(QStringLiteral("ayse"), QStringLiteral("yeni2"));
    EXPECT_TRUE(dlg.shown().isEmpty()) << dlg.shown().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(giris->isVisible());
}

TEST_F(LoginUpdateTest, AnUpdateThatFailsShowsWhyAndNoLoginFollows)
{
    // the version row lost: the script runs again and its table exists already
    demo->calistir(QStringLiteral("DELETE FROM sys_schema_version WHERE betik = '0006_mail.sql'"));
    DialogScript dlg;
    TFGiris& f = ac();
    // the only company's period is preselected and opened as the form shows: it fails there first
    ASSERT_EQ(dlg.shown().size(), 1);
    dlg.clearShown();
    donemSec();
    ASSERT_EQ(dlg.shown().size(), 1);
    EXPECT_TRUE(dlg.shown().first().startsWith(QStringLiteral("Dönem veritabanı güncellenemedi; giriş yapılamaz.\n"
                                                              "0006_mail.sql betiği, 1. komut:")))
        << dlg.shown().first().toStdString();
    EXPECT_FALSE(dlg.shown().first().contains(QStringLiteral("VARCHAR"))) << "no SQL text";
    EXPECT_FALSE(dm->Acik());

    dlg.clearShown();
    for (QLineEdit* e : f.EdtSifre)
        e->setVisible(true);
    girisYap(admin(), demoParola());
    ASSERT_EQ(dlg.shown().size(), 1) << "the update is tried again and its reason shown";
    EXPECT_TRUE(dlg.shown().first().contains(QStringLiteral("0006_mail.sql")));
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(menuSinifi.isEmpty());
    EXPECT_TRUE(dm->glbKullaniciAdi.isEmpty());
}
