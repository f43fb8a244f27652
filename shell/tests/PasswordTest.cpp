// Password change and password reminder, through their forms.
#include "shell/tests/LoginTestSupport.h"

#include "shell/ParolaDegistir.h"
#include "shell/ParolaHatirlatma.h"
#include "shell/PasswordService.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Opens a temporary company database with one user, "ayse", and runs the password change and
// reminder forms against it. The tests compare the message shown, the form's result and the stored
// columns, and try the password through the login service. The forms get no session argument here,
// so the global Dm is set for the length of each test.
class PasswordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The path has to be set before Acilis(), and the insert below needs the write connection
        // that is open after it.
        dm.DbYolu = company.path();
        dm.Acilis();
        Dm = &dm;
        dm.glbKullaniciAdi = QStringLiteral("ayse");
        // The user starts with a hashed password, question 0 and no answer; tests that need clear
        // text or a recorded question change the row themselves.
        dm.DbWrite.exec(QStringLiteral("insert into kullanici (kullaniciadi, parola, gsoru, gcevap) "
                                       "values ('ayse', :p, 0, null)"),
                        {{QStringLiteral("p"), PasswordHash::hash(QStringLiteral("eski1"))}});
    }
    void TearDown() override { Dm = nullptr; }

    // A column name cannot be bound as a parameter, so it is placed into the SQL text. Pass only
    // fixed column names.
    QString sutun(const char* name)
    {
        return dm.DbBaglanti
            .scalar(QStringLiteral("select %1 from kullanici where kullaniciadi='ayse'").arg(QLatin1String(name)))
            .toString();
    }
    // Asks the login service instead of comparing stored text, so it answers whether the user
    // could log in with this password at this moment.
    bool girer(const QString& parola)
    {
        LoginService s(dm);
        return s.checkPassword(QStringLiteral("ayse"), parola);
    }
    // Fills every box on each call, the question and answer included, so nothing from an earlier
    // case stays in a form that is used again.
    void degistir(TFrmParoladegistir& f, const QString& eski, const QString& yeni, const QString& tekrar, int soru = 0,
                  const QString& cevap = {})
    {
        f.EdtEskiParola->setText(eski);
        f.EdtYeniParola->setText(yeni);
        f.EdtYeniParolaTekrar->setText(tekrar);
        f.cbGuvenlik->setCurrentIndex(soru);
        f.EdtGuvenlik->setText(cevap);
        f.cxButton1->click();
    }

    // Declared before dm, so it is destroyed after it: the session is gone before the temporary
    // database goes.
    TempCompanyDb company;
    TDm dm;
};

} // namespace

TEST_F(PasswordTest, ChangeRefusesBadInputInOrderAndChangesNothing)
{
    DialogScript dlg;
    TFrmParoladegistir f;
    f.show();
    const QString onceki = sutun("parola");
    struct Case {
        const char *eski, *yeni, *tekrar, *mesaj;
    };
    // Several rows break more than one rule and so pin the order of the checks. The last one has
    // an empty old password, a mismatch and too short a password, yet only the first is reported.
    // "abc" and "abcdefghij", with 3 and 10 characters, lie just outside the limits 4 and 9. The
    // wrong current password comes with otherwise valid input, so that check is reached.
    const Case cases[] = {
        {"", "", "", "Eski Parola Alanını Kontrol Ediniz!"},
        {"eski1", "", "x", "Yeni Parola Alanını Kontrol Ediniz!"},
        {"eski1", "abcd", "", "Yeni Parola Tekrar Alanını Kontrol Ediniz!"},
        {"eski1", "abcd", "abce", "Yeni Parolalar Uyuşmuyor!"},
        {"eski1", "abc", "abc", "Parola min:4 - mak:9 karakter olmalıdır!"},
        {"eski1", "abcdefghij", "abcdefghij", "Parola min:4 - mak:9 karakter olmalıdır!"},
        {"yanlis", "abcd", "abcd", "Mevcut Parolanız Hatalı!"},
        {"", "abc", "abd", "Eski Parola Alanını Kontrol Ediniz!"},
    };
    for (const Case& c : cases) {
        // Form and script are shared by all cases; clearing leaves exactly one message to compare
        // for each.
        dlg.clearShown();
        degistir(f, QString::fromUtf8(c.eski), QString::fromUtf8(c.yeni), QString::fromUtf8(c.tekrar), 2,
                 QStringLiteral("cevap"));
        EXPECT_EQ(dlg.shown(), QStringList{QString::fromUtf8(c.mesaj)}) << c.eski << "/" << c.yeni;
        EXPECT_EQ(f.result(), 0);
    }
    EXPECT_EQ(sutun("parola"), onceki);
    // Every case passed question 2 and an answer, so a 0 here shows that a refused password change
    // does not store the question on its own either.
    EXPECT_EQ(sutun("gsoru"), QStringLiteral("0"));
    EXPECT_TRUE(sutun("gcevap").isEmpty());
    EXPECT_TRUE(girer(QStringLiteral("eski1")));
}

TEST_F(PasswordTest, ChangeStoresHashesAndTheNewPasswordLogsIn)
{
    struct Case {
        const char* yeni;
        int soru;
        const char* cevap;
    };
    // The new passwords have 4 and 9 characters, the two allowed ends. The second case sends
    // question 0 with an empty answer, so it also checks that the answer stored by the first is
    // removed.
    const Case cases[] = {{"abcd", 3, "Pamuk"}, {"123456789", 0, ""}};
    QString eski = QStringLiteral("eski1");
    for (const Case& c : cases) {
        DialogScript dlg;
        TFrmParoladegistir f;
        f.show();
        const QString yeni = QString::fromUtf8(c.yeni);
        degistir(f, eski, yeni, yeni, c.soru, QString::fromUtf8(c.cevap));
        EXPECT_EQ(dlg.shown(), QStringList{QStringLiteral("Şifreniz Başarıyla Değiştirildi")});
        EXPECT_EQ(f.result(), int(QDialog::Accepted));
        EXPECT_TRUE(PasswordHash::isHash(sutun("parola")));
        EXPECT_TRUE(girer(yeni));
        EXPECT_FALSE(girer(eski));
        EXPECT_EQ(sutun("gsoru"), QString::number(c.soru));
        // An empty literal has the terminating zero as its first character, so this tells cases
        // with an answer from those without.
        if (c.cevap[0]) {
            EXPECT_TRUE(PasswordHash::isHash(sutun("gcevap")));
            EXPECT_TRUE(PasswordHash::verify(sutun("gcevap"), QString::fromUtf8(c.cevap)));
        } else {
            EXPECT_TRUE(sutun("gcevap").isEmpty());
        }
        // The next pass must give the password just set as its current one.
        eski = yeni;
    }
}

TEST_F(PasswordTest, ChangeAcceptsAClearTextCurrentPasswordOnce)
{
    // Replaces the hash from SetUp() with clear text, the state that the form still has to accept.
    dm.DbWrite.exec(QStringLiteral("update kullanici set parola='duz1' where kullaniciadi='ayse'"));
    DialogScript dlg;
    TFrmParoladegistir f;
    f.show();
    degistir(f, QStringLiteral("duz1"), QStringLiteral("yeni1"), QStringLiteral("yeni1"));
    EXPECT_EQ(dlg.shown(), QStringList{QStringLiteral("Şifreniz Başarıyla Değiştirildi")});
    EXPECT_TRUE(PasswordHash::isHash(sutun("parola")));
    EXPECT_FALSE(girer(QStringLiteral("duz1")));
}

TEST_F(PasswordTest, ReminderRefusalsInOrder)
{
    // Question 2 is recorded with a hashed answer. The password is the plain text "x", which makes
    // the final check for an untouched row a simple comparison.
    dm.DbWrite.exec(QStringLiteral("insert into kullanici (kullaniciadi, parola, gsoru, gcevap) values "
                                   "('mehmet', 'x', 2, :c)"),
                    {{QStringLiteral("c"), PasswordHash::hash(QStringLiteral("Ayşe Hoca"))}});
    struct Case {
        const char* user;
        int soru;
        const char *cevap, *yeni, *tekrar, *mesaj;
        const char* bosalanKutu;   // box that is emptied, or ""
    };
    // The rows follow the order of the checks: user, question, answer, then the new password. For
    // "ayse" the chosen 0 equals the stored 0 and is still refused, so equality alone is not
    // enough. "ayşe hoca" against "Ayşe Hoca" shows that upper and lower case count in the answer.
    const Case cases[] = {
        {"yok", 2, "Ayşe Hoca", "abcd", "abcd", "Kayıt Bulunamadı!", ""},
        {"ayse", 0, "", "abcd", "abcd", "Güvenlik Sorusu Doğru Değil!", ""},   // no question recorded
        {"mehmet", 1, "Ayşe Hoca", "abcd", "abcd", "Güvenlik Sorusu Doğru Değil!", ""},
        {"mehmet", 2, "ayşe hoca", "abcd", "abcd", "Güvenlik Cevabı Doğru Değil!", "EdtGuvenlik"},
        {"mehmet", 2, "", "abcd", "abcd", "Güvenlik Cevabı Doğru Değil!", "EdtGuvenlik"},
        {"mehmet", 2, "Ayşe Hoca", "", "abcd", "Yeni Parola Alanını Kontrol Ediniz!", ""},
        {"mehmet", 2, "Ayşe Hoca", "abcd", "", "Yeni Parola Tekrar Alanını Kontrol Ediniz!", ""},
        {"mehmet", 2, "Ayşe Hoca", "abcd", "abcx", "Yeni Parolalar Uyuşmuyor!", ""},
        {"mehmet", 2, "Ayşe Hoca", "abc", "abc", "Parola min:4 - mak:9 karakter olmalıdır!", ""},
    };
    for (const Case& c : cases) {
        // Unlike the change test, each case gets a new form, because some refusals alter its
        // boxes: one resets the question, another empties the answer.
        DialogScript dlg;
        TFParolaHatirlatma f;
        f.pUser = QString::fromUtf8(c.user);
        f.show();
        f.cbGuvenlik->setCurrentIndex(c.soru);
        f.EdtGuvenlik->setText(QString::fromUtf8(c.cevap));
        f.EdtYeniParola->setText(QString::fromUtf8(c.yeni));
        f.EdtYeniParolaTekrar->setText(QString::fromUtf8(c.tekrar));
        f.BtnTamam->click();
        EXPECT_EQ(dlg.shown(), QStringList{QString::fromUtf8(c.mesaj)}) << c.user << "/" << c.mesaj;
        EXPECT_NE(f.result(), int(QDialog::Accepted));
        // A refused question sets the choice back to 0. This shows for "mehmet", who chose 1; for
        // "ayse" it was 0 already.
        if (QString::fromUtf8(c.mesaj) == QStringLiteral("Güvenlik Sorusu Doğru Değil!")) {
            EXPECT_EQ(f.cbGuvenlik->currentIndex(), 0);
        }
        if (c.bosalanKutu[0]) {
            EXPECT_TRUE(f.EdtGuvenlik->text().isEmpty());
        } else {
            EXPECT_EQ(f.EdtYeniParola->text(), QString::fromUtf8(c.yeni)) << "input is kept";
        }
    }
    EXPECT_EQ(dm.DbBaglanti.scalar(QStringLiteral("select parola from kullanici where kullaniciadi='mehmet'")).toString(),
              QStringLiteral("x"));
}

TEST_F(PasswordTest, AfterTheReminderTheNewPasswordLogsInAndTheOldOneDoesNot)
{
    // an answer still in clear text is accepted and stored hashed
    dm.DbWrite.exec(QStringLiteral("update kullanici set gsoru=4, gcevap='Mantı' where kullaniciadi='ayse'"));
    DialogScript dlg;
    TFParolaHatirlatma f;
    f.pUser = QStringLiteral("ayse");
    f.show();
    f.cbGuvenlik->setCurrentIndex(4);
    f.EdtYeniParola->setText(QStringLiteral("yeni99"));
    f.EdtYeniParolaTekrar->setText(QStringLiteral("yeni99"));
    f.EdtGuvenlik->setText(QStringLiteral("Mantı"));
    // The signal is emitted directly and BtnTamam is not clicked, so acceptance proves that Enter
    // alone submits the form. All boxes must be filled before this.
    emit f.EdtGuvenlik->returnPressed();   // Enter in the answer box
    EXPECT_EQ(dlg.shown(), QStringList{QStringLiteral("Şifreniz Başarıyla Değiştirildi")});
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    EXPECT_TRUE(girer(QStringLiteral("yeni99")));
    EXPECT_FALSE(girer(QStringLiteral("eski1")));
    // The column held clear text before, so a hash that verifies against the same answer shows it
    // was converted and not just kept.
    EXPECT_TRUE(PasswordHash::isHash(sutun("gcevap")));
    EXPECT_TRUE(PasswordHash::verify(sutun("gcevap"), QStringLiteral("Mantı")));
}
