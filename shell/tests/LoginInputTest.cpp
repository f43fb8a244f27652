// Typed texts longer than their columns at the login: an unknown user, company or period,
// never the driver's truncation error.
#include "shell/tests/LoginTestSupport.h"

#include "shell/PasswordService.h"
#include "shell/PeriodService.h"

#include <QLineEdit>

using namespace talvo;
using namespace talvo::testing;

namespace {

class LoginInputTest : public LoginFixture {};

} // namespace

TEST_F(LoginInputTest, TextsLongerThanTheirColumnsAreUnknownNames)
{
    const QString uzun(300, QLatin1Char('a'));
    DialogScript dlg;
    TFGiris& f = ac();
    donemSec();

    yaz(uzun, demoParola());
    EXPECT_TRUE(dlg.shown().isEmpty()) << dlg.shown().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(f.EdtSifre[0]->isHidden()) << "an unknown user";
    for (QLineEdit* e : f.EdtSifre)
        e->setVisible(true);
    girisYap(uzun, demoParola());
    EXPECT_EQ(dlg.shown(), QStringList{QStringLiteral("Kullanıcı Adı Veya Şifre Hatalı!")});
    EXPECT_TRUE(f.isVisible());
    // the same user name at the password reminder
    EXPECT_EQ(PasswordService(*dm).hatirlat(uzun, 1, QStringLiteral("x"), QStringLiteral("yeni1"), QStringLiteral("yeni1")).mesaj,
              QStringLiteral("Kayıt Bulunamadı!"));

    // a company or period name longer than the column is not in the list
    LoginService& s = f.servis();
    EXPECT_TRUE(s.donemler(QString(150, QLatin1Char('F'))).isEmpty());
    try {
        s.openPeriod(QStringLiteral("DEMO"), QString(40, QLatin1Char('2')));
        ADD_FAILURE() << "a period that is not in the list opened";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().endsWith(QStringLiteral("dönemi firmalar listesinde yok."))) << e.message().toStdString();
    }
    try {
        PeriodService(s).ekle(QString(150, QLatin1Char('F')), 2030);
        ADD_FAILURE() << "a company name longer than its column was added";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Firma adı en çok 100 karakter olabilir."));
    }
}
