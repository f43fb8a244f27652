// The login form end to end on a demo installation.
#include "shell/tests/LoginTestSupport.h"

#include "platform/IniFile.h"
#include "shell/ParolaHatirlatma.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <csignal>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Runs the login form against a demo installation and checks what a user sees together with what
// is left in the database, the ini files and the session object. A typical test prepares rows or
// settings, opens the form with ac(), chooses the period with donemSec() and submits with
// girisYap(). A DialogScript collects the messages shown meanwhile, so an empty list means that
// nothing was refused. The menu class asked for is kept in menuSinifi, which stays empty while no
// login has passed. Settings must be in place before the step that reads them, and yenidenBaslat()
// stands between two program starts.
class LoginTest : public LoginFixture {};

QWidget* topLevel(const QString& name)
{
    // The menu is found by object name because the login hands out no pointer to it. Hidden
    // windows are searched too, so callers check visibility themselves.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

void deleteLaterRun()
{
    // Objects released with deleteLater() stay alive until their deferred delete event is
    // delivered, and no event loop is running in the test body at this point. A null receiver
    // delivers it for every object that is waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST_F(LoginTest, DemoAdministratorLogsInAndTheMainWindowOpens)
{
    // This has to be set before the login, which is when the menu is created.
    sahteMenu = false;   // no main menu registered: the plain window
    DialogScript dlg;
    TFGiris& f = ac();
    EXPECT_EQ(f.BtnBaglanti->text(), QStringLiteral("BAĞLANTI BAŞARILI!"));
    EXPECT_EQ(f.cbFirma->itemText(0), QString()) << "the company list starts with an empty item";
    donemSec();
    ASSERT_TRUE(dm->Acik());
    EXPECT_EQ(dm->DbYolu, demo->donemDosyasi());
    // no agenda folder in db.ini: the agenda lives beside the period
    EXPECT_EQ(QFileInfo(dm->DbAjandaYol + QStringLiteral("x")).absolutePath(), QFileInfo(demo->donemDosyasi()).absolutePath());
    // isHidden() reads the widget's own hidden flag, so the answer does not depend on whether the
    // form around it is on screen.
    EXPECT_TRUE(f.EdtSifre[0]->isHidden()) << "password boxes wait for a known user";

    girisYap(admin(), demoParola());
    EXPECT_TRUE(dlg.shown().isEmpty()) << dlg.shown().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(menuSinifi, QStringLiteral("TFrmAnaMenu")) << "an empty layout value opens the default menu";
    auto* menu = qobject_cast<QMainWindow*>(topLevel(QStringLiteral("FrmAnaMenu")));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(f.isVisible()) << "hidden once every check passed";
    const QString text = menu->findChild<QLabel*>(QStringLiteral("LblDurum"))->text();
    EXPECT_TRUE(text.contains(QStringLiteral("DEMO")) && text.contains(demo->yil) && text.contains(admin()));

    // Read back after the login, the stored value must be a hash and must differ from what was
    // typed.
    const QString parola = demo->deger(QStringLiteral("select parola from kullanici where kullaniciadi=:u"),
                                       {{QStringLiteral("u"), admin()}})
                               .toString();
    EXPECT_TRUE(PasswordHash::isHash(parola));
    EXPECT_NE(parola, demoParola());
    EXPECT_EQ(dm->glbKullaniciAdi, admin());
    EXPECT_EQ(IniFile(LoginService::userIni(admin())).readString(QStringLiteral("AnaMenu"), QStringLiteral("Version")),
              QStringLiteral("v4"));
    const QString aktif = QStringLiteral("select aktif || '@' || pcname from aktifkullanici where kullaniciadi=:u");
    EXPECT_EQ(demo->deger(aktif, {{QStringLiteral("u"), admin()}}).toString(), QStringLiteral("1@10.0.0.1"));

    // closing the main window closes the login, which marks the user inactive
    bool kapandi = false;
    QObject::connect(&f, &TFGiris::kapandi, [&] { kapandi = true; });
    menu->close();
    // Closing the menu is not enough by itself: the pending deletion has to run before the login's
    // closing signal and the cleared mark can be checked.
    deleteLaterRun();
    EXPECT_TRUE(kapandi);
    EXPECT_EQ(demo->deger(aktif, {{QStringLiteral("u"), admin()}}).toString(), QStringLiteral("0@10.0.0.1"));
}

TEST_F(LoginTest, RefusalsKeepTheFormVisibleAndUsable)
{
    DialogScript dlg;
    TFGiris& f = ac();
    donemSec();
    struct Case {
        QString user, parola, mesaj;
    };
    // An empty user name is reported before the password is looked at. An unknown user and a wrong
    // password get the same text, so the message does not tell which one was wrong. The upper-case
    // password shows that the comparison is case-sensitive.
    const Case cases[] = {
        {QString(), QStringLiteral("x"), QStringLiteral("Kullanıcı Adı Boş Olamaz!")},
        {admin(), QString(), QStringLiteral("Parola Boş Olamaz!")},
        {admin(), QStringLiteral("yanlis"), QStringLiteral("Kullanıcı Adı Veya Şifre Hatalı!")},
        {QStringLiteral("yok"), QStringLiteral("talvo"), QStringLiteral("Kullanıcı Adı Veya Şifre Hatalı!")},
        {admin(), demoParola().toUpper(), QStringLiteral("Kullanıcı Adı Veya Şifre Hatalı!")},
    };
    for (const Case& c : cases) {
        // Each case starts with no messages, so the comparison below also fails if a refusal shows
        // a second one.
        dlg.clearShown();
        // boxes stay visible once shown; an unknown user still types into them
        for (QLineEdit* e : f.EdtSifre)
            e->setVisible(true);
        girisYap(c.user, c.parola);
        EXPECT_EQ(dlg.shown(), QStringList{c.mesaj}) << c.user.toStdString() << "/" << c.parola.toStdString();
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(menuSinifi.isEmpty());
        EXPECT_TRUE(dm->glbKullaniciAdi.isEmpty());
    }
    // the last server, company and period are written before the user check
    const IniFile ini(LoginService::formsIni());
    EXPECT_EQ(ini.readString(QStringLiteral("Baglanti"), QStringLiteral("Firma")), QStringLiteral("DEMO"));
    EXPECT_EQ(ini.readString(QStringLiteral("Baglanti"), QStringLiteral("Donem")), demo->yil);

    // After five refusals the same form, without being reopened, must still accept the right
    // password.
    dlg.clearShown();
    girisYap(admin(), demoParola());
    EXPECT_TRUE(dlg.shown().isEmpty());
    EXPECT_FALSE(f.isVisible());
}

TEST_F(LoginTest, UnreachableServerSaysSoAndConnectsNothing)
{
    DialogScript dlg;
    TFGiris& f = ac();
    // The server box takes host and port separated by a slash. Nothing listens on the chosen port,
    // so the attempt fails on this machine without needing a network.
    f.EdtSunucu->setText(QStringLiteral("127.0.0.1/%1").arg(closedPort()));
    dlg.clearShown();
    f.BtnBaglanti->click();
    EXPECT_EQ(dlg.shown(), QStringList{QStringLiteral("RO açılırken problem")});
    EXPECT_FALSE(f.servis().companiesOpen());

    // no registry folder and no db.ini: the folder beside the program, which has no database
    MakerRegistry::setValue(QStringLiteral("DbPath"), QString());
    // The folder ends in a slash because the path is made by appending to it: "yok/" becomes
    // "yok/db/FIRMALAR.FDB". Neither exists, so the attempt fails after the path has been worked
    // out, and the path can still be checked.
    f.servis().exeFolder = demo->folder + QStringLiteral("yok/");
    f.EdtSunucu->clear();
    dlg.clearShown();
    f.BtnBaglanti->click();
    EXPECT_EQ(dlg.shown(), QStringList{QStringLiteral("RO açılırken problem")});
    EXPECT_EQ(f.servis().DbYolu, demo->folder + QStringLiteral("yok/db/FIRMALAR.FDB"));
}

TEST_F(LoginTest, AServerThatCannotBeReachedIsShownRefusedAndNotRemembered)
{
    DialogScript dlg;
    TFGiris& f = ac();
    ASSERT_EQ(f.BtnBaglanti->text(), QStringLiteral("BAĞLANTI BAŞARILI!"));
    // The rest of the test depends on this open period: a login after the failed connection could
    // otherwise be checked against it by mistake.
    ASSERT_TRUE(dm->Acik()) << "the local company is open before the server is changed";

    // typed since the connection: the caption no longer claims it
    f.EdtSunucu->setFocus();
    // Real key presses are sent because QLineEdit reports setText() differently from an edit by
    // the user. The .invalid ending is reserved and does not resolve to a host.
    QTest::keyClicks(f.EdtSunucu, QStringLiteral("bad.invalid"));
    EXPECT_EQ(f.BtnBaglanti->text(), QStringLiteral("BAĞLAN!"));
    f.BtnBaglanti->click();
    EXPECT_EQ(dlg.shown(), QStringList{QStringLiteral("RO açılırken problem")});
    EXPECT_EQ(f.BtnBaglanti->text(), QStringLiteral("BAĞLANTI BAŞARISIZ!"));
    EXPECT_EQ(f.cbFirma->count(), 0) << "no list of the earlier connection stays";
    EXPECT_EQ(f.cbDonem->count(), 0);

    // the local company still open in the session never takes the login
    dlg.clearShown();
    // With no connection no user can be recognised, so the password boxes are shown by hand to let
    // the login be attempted at all.
    for (QLineEdit* e : f.EdtSifre)
        e->setVisible(true);
    girisYap(admin(), demoParola());
    EXPECT_EQ(dlg.shown(), QStringList{QStringLiteral("RO açılırken problem")});
    EXPECT_EQ(f.BtnBaglanti->text(), QStringLiteral("BAĞLANTI BAŞARISIZ!"));
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(menuSinifi.isEmpty());
    EXPECT_TRUE(dm->glbKullaniciAdi.isEmpty());

    // the next start shows the server that worked, not the bad one
    f.close();
    // The empty string is the remembered server here, since the connection that worked was the
    // local one. Finding "bad.invalid" instead would make the next start fail before the user did
    // anything.
    EXPECT_EQ(IniFile(LoginService::formsIni()).readString(QStringLiteral("Baglanti"), QStringLiteral("Sunucu")),
              QString());
    yenidenBaslat();
    dlg.clearShown();
    TFGiris& g = ac();
    EXPECT_EQ(g.EdtSunucu->text(), QString());
    EXPECT_EQ(g.BtnBaglanti->text(), QStringLiteral("BAĞLANTI BAŞARILI!"));
    EXPECT_TRUE(dlg.shown().isEmpty()) << dlg.lastShown().toStdString();

    // a server typed and "Giriş" pressed at once is connected first, and refused the same way
    g.EdtSunucu->setText(QStringLiteral("bad.invalid"));
    girisYap(admin(), demoParola());
    EXPECT_EQ(dlg.shown(), QStringList{QStringLiteral("RO açılırken problem")});
    EXPECT_TRUE(menuSinifi.isEmpty());
    EXPECT_TRUE(g.isVisible());
}

TEST_F(LoginTest, KeyboardLoginAfterAWrongPassword)
{
    DialogScript dlg;
    TFGiris& f = ac();
    // focusWidget() returns a widget only while a window of the application is active, and the
    // keys below are sent to whatever it returns.
    QApplication::setActiveWindow(&f);
    // nothing remembered: the only company and this year's period are chosen and open
    EXPECT_EQ(f.cbFirma->currentText(), QStringLiteral("DEMO"));
    EXPECT_EQ(f.cbDonem->currentText(), demo->yil);
    ASSERT_TRUE(dm->Acik());

    // The focus is looked up again for each character because the password is spread over nine
    // boxes and the focus moves on while typing. Sending the whole text to one widget would leave
    // the other boxes empty.
    const auto type = [](const QString& text) {
        for (const QChar c : text)
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
    };
    f.EdtKullanici->setFocus();
    type(admin());
    QTest::keyClick(f.EdtKullanici, Qt::Key_Return);
    EXPECT_FALSE(f.EdtSifre[0]->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), f.EdtSifre[0]) << "Enter in the user name goes to the password";

    // The second round proves that the first one reset the form: leftover characters or a focus in
    // a later box would change what the next attempt submits.
    for (int kez = 0; kez < 2; ++kez) {   // a wrong password typed twice
        dlg.clearShown();
        type(QStringLiteral("yanlis"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(dlg.shown(), QStringList{QStringLiteral("Kullanıcı Adı Veya Şifre Hatalı!")});
        EXPECT_EQ(f.parola(), QString()) << "the nine boxes are emptied";
        EXPECT_EQ(QApplication::focusWidget(), f.EdtSifre[0]);
    }
    dlg.clearShown();
    type(demoParola());
    // parola() puts the boxes together again, so this shows that every character reached its own
    // box before Enter is pressed.
    EXPECT_EQ(f.parola(), demoParola());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(dlg.shown().isEmpty()) << dlg.lastShown().toStdString();
    EXPECT_EQ(menuSinifi, QStringLiteral("TFrmAnaMenu"));
    EXPECT_EQ(dm->glbKullaniciAdi, admin());
}

TEST_F(LoginTest, TwoCompaniesAreNotChosenForTheUser)
{
    {
        // The inner block ends this connection before the form reads the company list. The ACME
        // row names a database that the test does not create, which does no harm as long as
        // nothing is chosen and opened automatically.
        DbConnection c(QStringLiteral("firmalar"));
        c.open(localParams(demo->folder + QStringLiteral("FIRMALAR.FDB")));
        c.exec(QStringLiteral("insert into firmalar (firma, donem, veritabani) values ('ACME', :d, 'ACME.FDB')"),
               {{QStringLiteral("d"), demo->yil}});
    }
    DialogScript dlg;
    TFGiris& f = ac();
    // With a single company the form selects it and opens its period. With two it has to leave the
    // choice empty and the session closed, and do so without a message.
    EXPECT_EQ(f.cbFirma->currentText(), QString());
    EXPECT_FALSE(dm->Acik());
    EXPECT_TRUE(dlg.shown().isEmpty());
    // a framed form: moved, minimised and closed like any window
    EXPECT_FALSE(f.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(f.windowFlags().testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(f.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

TEST_F(LoginTest, APeriodThatDoesNotOpenNeverLetsTheLoginGoOn)
{
    // The setting gets a word in place of a usable value, so opening the period fails with a
    // message that names the setting.
    demo->calistir(QStringLiteral("update sispar2 set veri='bir' where nitelik='FinansKurTipi'"));
    DialogScript dlg;
    TFGiris& f = ac();
    sec(f.cbFirma, QStringLiteral("DEMO"));
    sec(f.cbDonem, demo->yil);
    // A fatal check, because first() on the next line must not be called on an empty list.
    ASSERT_EQ(dlg.shown().size(), 1);
    EXPECT_TRUE(dlg.shown().first().contains(QStringLiteral("FinansKurTipi")));
    EXPECT_FALSE(dm->Acik());

    dlg.clearShown();
    for (QLineEdit* e : f.EdtSifre)
        e->setVisible(true);
    // The period boxes still show a valid choice although nothing is open. The login has to try
    // the opening again and stop at its error instead of reaching the user check.
    girisYap(admin(), demoParola());
    ASSERT_EQ(dlg.shown().size(), 1) << "the opening is tried again and its reason shown";
    EXPECT_TRUE(dlg.shown().first().contains(QStringLiteral("FinansKurTipi")));
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(menuSinifi.isEmpty());
}

TEST_F(LoginTest, ClearTextPasswordLogsInOnceAndIsStoredHashed)
{
    // The row holds the password in clear, as an account whose password was never hashed. The
    // first login has to accept it and replace it.
    demo->calistir(QStringLiteral("insert into kullanici (kullaniciadi, parola) values ('ayse', 'gizli1')"));
    DialogScript dlg;
    ac();
    donemSec();
    girisYap(QStringLiteral("ayse"), QStringLiteral("gizli1"));
    EXPECT_TRUE(dlg.shown().isEmpty());
    EXPECT_FALSE(giris->isVisible());
    const QString parola =
        demo->deger(QStringLiteral("select parola from kullanici where kullaniciadi='ayse'")).toString();
    EXPECT_TRUE(PasswordHash::isHash(parola));
    // Both directions are checked: a hash that verified any text would pass the first line and
    // fail the second.
    EXPECT_TRUE(PasswordHash::verify(parola, QStringLiteral("gizli1")));
    EXPECT_FALSE(PasswordHash::verify(parola, QStringLiteral("gizli2")));

    // the next start logs in against the hash
    giris->close();
    // Only the hash is left in the table, so this login can no longer succeed through the
    // clear-text comparison. The period is not chosen again because the form brings back the last
    // one.
    ac();
    girisYap(QStringLiteral("ayse"), QStringLiteral("gizli1"));
    EXPECT_TRUE(dlg.shown().isEmpty());
    EXPECT_FALSE(giris->isVisible());
}

TEST_F(LoginTest, UserActiveOnAnotherWorkstationIsRefused)
{
    demo->calistir(QStringLiteral("insert into aktifkullanici (kullaniciadi, pcname, aktif) values (:u, '10.9.9.9', 1)"),
                   {{QStringLiteral("u"), admin()}});
    DialogScript dlg;
    ac();
    donemSec();
    girisYap(admin(), demoParola());
    EXPECT_EQ(dlg.shown(), QStringList{QStringLiteral("Giriş Yapılan Kullanıcı Aktif!")});
    EXPECT_TRUE(giris->isVisible());
    EXPECT_TRUE(menuSinifi.isEmpty());
    EXPECT_TRUE(dm->glbKullaniciAdi.isEmpty());

    // closing the refused login leaves the other workstation's session alone
    giris->close();
    const QString aktif = QStringLiteral("select aktif || '@' || pcname from aktifkullanici where kullaniciadi=:u");
    EXPECT_EQ(demo->deger(aktif, {{QStringLiteral("u"), admin()}}).toString(), QStringLiteral("1@10.9.9.9"));

    // after that workstation logged out, this one gets in and takes the row
    demo->calistir(QStringLiteral("update aktifkullanici set aktif=0 where kullaniciadi=:u"), {{QStringLiteral("u"), admin()}});
    dlg.clearShown();
    ac();
    girisYap(admin(), demoParola());
    EXPECT_TRUE(dlg.shown().isEmpty());
    // The existing row changes hands: the same user's row now carries this workstation's address
    // as well as the active mark.
    EXPECT_EQ(demo->deger(aktif, {{QStringLiteral("u"), admin()}}).toString(), QStringLiteral("1@10.0.0.1"));
}

TEST_F(LoginTest, TwoWorkstationsTakeTurnsThroughTheActiveUserRow)
{
    TDm dmB;
    // Two sessions on the same period file play the two workstations. Each needs its path set
    // before Acilis() opens it.
    for (TDm* d : {dm.get(), &dmB}) {
        d->DbYolu = demo->donemDosyasi();
        d->Acilis();
    }
    LoginService a(*dm), b(dmB);
    // Replacing the address lookup lets one machine act as two. Without it both services would
    // report the same workstation and neither would be refused.
    a.workstation = [] { return QStringLiteral("10.0.0.1"); };
    b.workstation = [] { return QStringLiteral("10.0.0.2"); };
    const QString u = admin();

    // The first claim wins: b sees the user active elsewhere and its claim fails, while a may
    // claim again because the mark carries its own address.
    EXPECT_TRUE(a.claimActive(u));
    EXPECT_TRUE(b.activeElsewhere(u));
    EXPECT_FALSE(b.claimActive(u));
    EXPECT_FALSE(b.loggedIn());
    b.logout();   // a refused workstation has nothing to release
    EXPECT_FALSE(a.activeElsewhere(u));
    EXPECT_TRUE(a.claimActive(u)) << "a second login from the same workstation";

    // The roles are swapped from here: once a releases the mark b can take it and a is refused,
    // until b logs out and a gets it back.
    a.logout();
    EXPECT_FALSE(b.activeElsewhere(u));
    EXPECT_TRUE(b.claimActive(u));
    EXPECT_FALSE(a.claimActive(u)) << "the guard still holds after the first logout";
    b.logout();
    EXPECT_TRUE(a.claimActive(u));
}

// A program killed on another workstation (kill -9, a power cut) leaves its mark behind with
// an attachment the engine no longer lists: the user's next login from here reaches the main
// menu. While that program lives, its mark still refuses the login.
TEST_F(LoginTest, AKilledSessionOnAnotherWorkstationDoesNotLockItsUserOut)
{
    QProcess baska;
    // The other session has to be a real process with its own database attachment, since the case
    // under test is that attachment disappearing. The arguments are the period file, the user and
    // the address to log in from.
    baska.start(QStringLiteral(TALVO_OTURUM_WORKER), {demo->donemDosyasi(), admin(), QStringLiteral("10.0.0.7")});
    ASSERT_TRUE(baska.waitForStarted(10000));
    QByteArray cikti;
    // Output may arrive in pieces, so it is gathered until a full line is there. The loop also
    // ends when the wait times out or the process exits, and the check below then fails and prints
    // the worker's error output.
    while (!cikti.contains('\n') && baska.waitForReadyRead(60000))
        cikti += baska.readAllStandardOutput();
    ASSERT_EQ(cikti.trimmed(), QByteArray("giris")) << baska.readAllStandardError().toStdString();
    const QString aktif = QStringLiteral("select aktif || '@' || pcname from aktifkullanici where kullaniciadi=:u");
    EXPECT_EQ(demo->deger(aktif, {{QStringLiteral("u"), admin()}}).toString(), QStringLiteral("1@10.0.0.7"));

    DialogScript dlg;
    ac();
    donemSec();
    // The worker is still running here, so its mark counts and the login is refused like that of
    // any user active elsewhere.
    girisYap(admin(), demoParola());
    EXPECT_EQ(dlg.shown(), QStringList{QStringLiteral("Giriş Yapılan Kullanıcı Aktif!")});
    EXPECT_TRUE(menuSinifi.isEmpty());
    giris->close();

    ::kill(pid_t(baska.processId()), SIGKILL);
    // The process must be gone before the next attempt, because a live attachment would still
    // refuse it. CrashExit confirms that a signal ended it and not an orderly exit that could have
    // cleared the mark.
    ASSERT_TRUE(baska.waitForFinished(10000));
    EXPECT_EQ(baska.exitStatus(), QProcess::CrashExit);

    dlg.clearShown();
    ac();
    girisYap(admin(), demoParola());
    EXPECT_TRUE(dlg.shown().isEmpty()) << dlg.shown().join(u'|').toStdString();
    EXPECT_EQ(menuSinifi, QStringLiteral("TFrmAnaMenu"));
    EXPECT_FALSE(giris->isVisible());
    EXPECT_EQ(demo->deger(aktif, {{QStringLiteral("u"), admin()}}).toString(), QStringLiteral("1@10.0.0.1"));
}

TEST_F(LoginTest, EmptyRatesAndNoNetworkDoNotHoldTheLoginUp)
{
    // The table has to start empty, otherwise the count after the login would prove nothing.
    ASSERT_EQ(demo->deger(QStringLiteral("select count(*) from kurlar")).toInt(), 0);
    DialogScript dlg;
    ac();
    donemSec();
    QElapsedTimer t;
    // Started after the period is open, so the ten-second limit covers the login alone, including
    // any attempt to fetch rates.
    t.start();
    girisYap(admin(), demoParola());
    EXPECT_LT(t.elapsed(), 10000);
    EXPECT_TRUE(dlg.shown().isEmpty());
    EXPECT_FALSE(giris->isVisible());
    EXPECT_EQ(demo->deger(QStringLiteral("select count(*) from kurlar")).toInt(), 0) << "no made-up rates";
    EXPECT_FALSE(dm->AraOk);
}

TEST_F(LoginTest, TodaysRatesPresentSkipTheFeedAndLoadIntoTheSession)
{
    QTcpServer feed;
    // Port 0 lets the system pick a free port, which is then written into the feed setting so that
    // any request for rates would arrive at this socket.
    ASSERT_TRUE(feed.listen(QHostAddress::LocalHost, 0));
    demo->calistir(QStringLiteral("update sispar2 set veri=:v where nitelik='KURYOLU'"),
                   {{QStringLiteral("v"), QStringLiteral("http://127.0.0.1:%1/").arg(feed.serverPort())}});
    demo->calistir(QStringLiteral("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, 'USD', 38.1, 38.2)"),
                   {{QStringLiteral("t"), QDate::currentDate()}});
    DialogScript dlg;
    ac();
    donemSec();
    girisYap(admin(), demoParola());
    EXPECT_FALSE(giris->isVisible());
    // A connection made during the login would still be waiting in the listening socket's queue,
    // so looking for it afterwards does not miss it. The 200 ms only allow for a late one.
    EXPECT_FALSE(feed.waitForNewConnection(200)) << "the feed is not asked when today has rates";
    // The selling rate of the inserted row is 38.2 and the buying rate 38.1, so the value also
    // shows that the right column was loaded.
    EXPECT_DOUBLE_EQ(dm->KurSatisUsd, 38.2);
}

TEST_F(LoginTest, RememberedChoicesComeBackAndThePasswordIsNeverInClear)
{
    DialogScript dlg;
    TFGiris& f = ac();
    donemSec();
    sec(f.cbDil, QStringLiteral("ENG"));
    f.CbHatirla->setChecked(true);
    girisYap(admin(), demoParola());
    ASSERT_FALSE(f.isVisible());
    // The form is closed before the file is read, so the checks see what a finished run leaves for
    // the next start.
    f.close();

    const IniFile ini(LoginService::workstationIni());
    const QString bolum = QStringLiteral("ŞifreGiriş");
    EXPECT_EQ(ini.readString(bolum, QStringLiteral("Kullanici")), admin());
    EXPECT_EQ(ini.readString(bolum, QStringLiteral("Dil")), QStringLiteral("ENG"));
    EXPECT_EQ(ini.readString(bolum, QStringLiteral("Hatirla")), QStringLiteral("1"));
    // Each of the nine boxes has its own key. Up to the length of the password the value must be
    // encrypted, and beyond it empty: five characters would give Parola1 to Parola5 encrypted and
    // Parola6 to Parola9 empty.
    for (int i = 1; i <= 9; ++i) {
        const QString v = ini.readString(bolum, QStringLiteral("Parola%1").arg(i));
        EXPECT_EQ(i <= demoParola().size() ? SecretBox::isEncrypted(v) : v.isEmpty(), true) << i;
    }

    // next start: company, period, user, language and password are back, the period open
    yenidenBaslat();
    TFGiris& g = ac();
    EXPECT_EQ(g.cbFirma->currentText(), QStringLiteral("DEMO"));
    EXPECT_EQ(g.cbDonem->currentText(), demo->yil);
    EXPECT_TRUE(dm->Acik());
    EXPECT_EQ(g.EdtKullanici->text(), admin());
    EXPECT_EQ(g.cbDil->currentText(), QStringLiteral("ENG"));
    EXPECT_EQ(dm->cbDil, QStringLiteral("ENG"));
    EXPECT_TRUE(g.CbHatirla->isChecked());
    EXPECT_FALSE(g.EdtSifre[0]->isHidden());
    EXPECT_EQ(g.parola(), demoParola());

    // unticked: the boxes stay empty on the next start
    g.CbHatirla->setChecked(false);
    // Nothing is typed: the restored user name and password must be enough to log in. The cleared
    // tick takes effect on the start after this one.
    g.ImgGiris->click();
    ASSERT_FALSE(g.isVisible());
    g.close();
    yenidenBaslat();
    TFGiris& h = ac();
    EXPECT_FALSE(h.CbHatirla->isChecked());
    EXPECT_TRUE(h.parola().isEmpty());
}

TEST_F(LoginTest, LanguageChoiceTranslatesTheForm)
{
    // The row is keyed by the Turkish word in kelime, with one column per language. It is inserted
    // before the form opens so that it is there when the table is first used.
    demo->calistir(QStringLiteral("insert into sys_kr_language (kelime, tr, eng, fra) values "
                                  "('Kullanıcı', 'Kullanıcı', 'User', 'Utilisateur')"));
    DialogScript dlg;
    TFGiris& f = ac();
    auto* label = f.findChild<QLabel*>(QStringLiteral("LbKullanici"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Kullanıcı"));
    // the only company's period of this year opened at the start: its table translates
    ASSERT_TRUE(dm->Acik());
    sec(f.cbDil, QStringLiteral("ENG"));
    EXPECT_EQ(label->text(), QStringLiteral("User"));
    // The label reads "User" by now, while the key of its row is still "Kullanıcı". Going straight
    // from English to French works only if the original word is kept for the lookup.
    sec(f.cbDil, QStringLiteral("FRA"));
    EXPECT_EQ(label->text(), QStringLiteral("Utilisateur"));
    EXPECT_EQ(dm->cbDil, QStringLiteral("FRA"));
    EXPECT_EQ(f.cbDil->itemText(1), QStringLiteral("ENG")) << "the language box is never translated";
    EXPECT_EQ(f.findChild<QToolButton*>(QStringLiteral("ImgCikis"))->text(), QStringLiteral("Quitter"));
}

TEST_F(LoginTest, SecondLayoutAndRateTimerOfTheMenu)
{
    // The layout is stored per user and read during the login, so v2 has to be written first. It
    // leads to TFrmAnaMenu1 instead of the default TFrmAnaMenu.
    IniFile(LoginService::userIni(admin())).writeString(QStringLiteral("AnaMenu"), QStringLiteral("Version"),
                                                        QStringLiteral("v2"));
    demo->calistir(QStringLiteral("update sispar2 set veri='FOREX' where nitelik='KURSIRKET'"));
    demo->calistir(QStringLiteral("update sispar2 set veri='4' where nitelik='KURSAAT'"));
    // A rate for today keeps the login from asking the feed, as the feed test above shows, so this
    // test needs no server of its own.
    demo->calistir(QStringLiteral("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, 'USD', 1, 1)"),
                   {{QStringLiteral("t"), QDate::currentDate()}});
    DialogScript dlg;
    TFGiris& f = ac();
    QTimer* timer = nullptr;
    QWidget* made = nullptr;
    // Replaces the menu factory with one that returns a bare widget holding a stopped timer named
    // tmrKur. The login has to find that timer inside the menu and start it. The lambda writes to
    // locals of this test, so it must not run after the test has ended.
    f.anaMenuYarat = [&](const QString& sinif) {
        menuSinifi = sinif;
        made = new QWidget;
        timer = new QTimer(made);
        timer->setObjectName(QStringLiteral("tmrKur"));
        return made;
    };
    donemSec();
    girisYap(admin(), demoParola());
    EXPECT_EQ(menuSinifi, QStringLiteral("TFrmAnaMenu1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    // The setting is in hours and the timer in milliseconds: 4 gives 4 * 3600000 = 14400000.
    EXPECT_EQ(timer->interval(), 4 * 3600000);
    // The menu gets the bare file name of the period, not its full path, and an empty server for a
    // local connection.
    EXPECT_EQ(made->property("veritabani").toString(), QStringLiteral("DEMO_%1.FDB").arg(demo->yil));
    EXPECT_EQ(made->property("sunucu").toString(), QString());
}

TEST_F(LoginTest, ForgottenPasswordButtonOpensTheReminderForTheTypedUser)
{
    DialogScript dlg;
    TFGiris& f = ac();
    donemSec();
    // With no user typed the button only shows a message; no reminder dialog is opened, so the
    // click returns by itself.
    f.SpeedButton1->click();
    EXPECT_EQ(dlg.shown(), QStringList{QStringLiteral("Kullanıcı Adı Giriniz!")});

    yaz(admin(), QString());
    QString pUser;
    // Queued before the click because the reminder is modal and the click does not return while it
    // is open. The timer fires inside the dialog's own event loop, notes the user and rejects it.
    // If no reminder opens, pUser stays empty and the comparison fails.
    QTimer::singleShot(0, [&] {
        if (auto* h = qobject_cast<TFParolaHatirlatma*>(QApplication::activeModalWidget())) {
            pUser = h->pUser;
            h->reject();
        }
    });
    f.SpeedButton1->click();
    EXPECT_EQ(pUser, admin());
}

TEST(LoginPlaces, RegistryThenDbIniThenTheFolderBesideTheProgram)
{
    QTemporaryDir conf, exe;
    // Both settings formats are pointed at a temporary folder before anything is read or written,
    // so the real settings of whoever runs the test are not touched.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, conf.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, conf.path());
    const QString exeFolder = exe.path() + QLatin1Char('/');
    const QString dbIni = exeFolder + QStringLiteral("db/db.ini");
    QDir().mkpath(exeFolder + QStringLiteral("db"));
    struct Case {
        const char *registry, *yol, *files;
        QString firmalar, donemler;
    };
    // Each row gives the registry folder, Yol and Files, then the expected company file and period
    // folder. A Yol naming a .FDB file is used as it is, while "/srv/ortak" gets "/FIRMALAR.FDB"
    // appended. Yol does not move the period folder, which follows Files or stays beside the
    // program. A registry folder overrides both.
    const Case cases[] = {
        {"", "", "", exeFolder + QStringLiteral("db/FIRMALAR.FDB"), exeFolder + QStringLiteral("db/")},
        {"", "/srv/ortak/FIRMALAR.FDB", "", QStringLiteral("/srv/ortak/FIRMALAR.FDB"), exeFolder + QStringLiteral("db/")},
        {"", "/srv/ortak", "/srv/donemler", QStringLiteral("/srv/ortak/FIRMALAR.FDB"), QStringLiteral("/srv/donemler/")},
        {"/data/talvo", "/srv/ortak", "/srv/donemler", QStringLiteral("/data/talvo/FIRMALAR.FDB"),
         QStringLiteral("/data/talvo/")},
    };
    TDm dm;
    for (const Case& c : cases) {
        // All three values are written in every round, empty ones included, so nothing from the
        // previous case leaks into the next. They have to be stored before locate() reads them.
        MakerRegistry::setValue(QStringLiteral("DbPath"), QString::fromLatin1(c.registry));
        IniFile ini(dbIni);
        ini.writeString(QStringLiteral("Firma"), QStringLiteral("Yol"), QString::fromLatin1(c.yol));
        ini.writeString(QStringLiteral("Firma"), QStringLiteral("Files"), QString::fromLatin1(c.files));
        LoginService s(dm);
        s.exeFolder = exeFolder;
        s.locate();
        EXPECT_EQ(s.DbYolu, c.firmalar) << c.registry << "|" << c.yol;
        EXPECT_EQ(s.periodFolder(), c.donemler) << c.registry << "|" << c.yol;
    }
    // The last case leaves a registry folder behind, and it would take precedence over the places
    // a later test in the same process sets up.
    MakerRegistry::setValue(QStringLiteral("DbPath"), QString());
}
