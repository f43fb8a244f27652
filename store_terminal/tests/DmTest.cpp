// The terminal's data module: the preferences it reads at start, the company row, today's
// rates, the start-up loop after a failed opening, and an opening over TCP/IP.
#include "platform/testing/FirebirdServer.h"
#include "platform/Settings.h"
#include "store_terminal/tests/TerminalFixture.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

using namespace kaspo;
using namespace kaspo::testing;
using talvo::testing::FirebirdServer;

namespace {

class DmTest : public TerminalTest {
protected:
    // A stored value; a null QVariant removes the row.
    void tercih(const char* tablo, const char* nitelik, const QVariant& veri)
    {
        const QString t = QString::fromLatin1(tablo);
        if (veri.isNull())
            kurulum->calistir(QStringLiteral("delete from %1 where nitelik = :n").arg(t),
                              {{QStringLiteral("n"), QString::fromLatin1(nitelik)}});
        else
            kurulum->calistir(QStringLiteral("update or insert into %1 (nitelik, veri) values (:n, :v) matching (nitelik)").arg(t),
                              {{QStringLiteral("n"), QString::fromLatin1(nitelik)}, {QStringLiteral("v"), veri}});
    }
};

// What each stored text reads as: a whole number that is not one, or a missing row, is 0
// and the keys after it are still read; the VAT rate is read tolerantly.
TEST_F(DmTest, PreferencesReadToleratingWhatIsNotANumber)
{
    struct Durum {
        const char* tablo;
        const char* nitelik;
        QVariant veri;
        std::function<QVariant(TDm&)> alan;
        QVariant beklenen;
    };
    const Durum durumlar[] = {
        {"sispar2", "BARCODE_TYPE", "CODE128", [](TDm& d) { return QVariant(d.glbBarkodTipi); }, "CODE128"},
        {"sispar2", "VARSAYILANMUSTERI", "M0900", [](TDm& d) { return QVariant(d.varsayilanmusteri); }, "M0900"},
        {"sispar2", "VARSAYILANPB", "abc", [](TDm& d) { return QVariant(d.varsayilanpb); }, 0},
        {"sispar2", "SERIADET", "abc", [](TDm& d) { return QVariant(d.SeriAdet); }, 0.0},
        {"sispar2", "VARSAYILANULKE", "ALMANYA", [](TDm& d) { return QVariant(d.varsayilanulke); }, "ALMANYA"},
        {"sispar2", "DEPOMEVCUT", " 1 ", [](TDm& d) { return QVariant(d.DepoMevcutBilgisi); }, 1},
        {"sispar2", "SATISBIRIMFIYAT", QVariant(), [](TDm& d) { return QVariant(d.SatisBirimFiyat); }, 0},
        {"sispar2", "NAKILONAY", "", [](TDm& d) { return QVariant(d.NakilOnay); }, 0},
        {"sispar2", "DEFAULTSATISKDVORAN", "18,5", [](TDm& d) { return QVariant(d.DefaultKdvOran); }, 18.5},
        {"sispar2", "MTSEC", "1", [](TDm& d) { return QVariant(d.MtSec); }, 1},
        {"sss_pr_tercihler", "FLGSTOKEKSIDEPO", "2", [](TDm& d) { return QVariant(d.FLGSTOKEKSIDEPO); }, 2},
        {"sss_pr_tercihler", "FLGBARKODEKSIDEPO", "x", [](TDm& d) { return QVariant(d.FLGBARKODEKSIDEPO); }, 0},
        {"sss_pr_tercihler", "FLGENTEGREGUN", "7", [](TDm& d) { return QVariant(d.FlgEntegreGun); }, 7},
    };
    for (const Durum& d : durumlar)
        tercih(d.tablo, d.nitelik, d.veri);
    ac();
    for (const Durum& d : durumlar)
        EXPECT_EQ(d.alan(*dm), d.beklenen) << d.nitelik;
    // the shared core sees what the terminal read
    EXPECT_EQ(dm->core().DepoMevcut, 1);
    EXPECT_DOUBLE_EQ(dm->core().DefaultKdvOran, 18.5);
}

// Of several firma rows of the company code the last counts (an older database without the
// key); a code without a row leaves name and period empty.
TEST_F(DmTest, CompanyRowTheLastOfSeveral)
{
    kurulum->calistir(QStringLiteral("alter table firma drop constraint pk_firma"));
    kurulum->calistir(QStringLiteral("insert into firma (firmakodu, firmaadi, firmadonem) values ('00001', 'YENI UNVAN', '2031')"));
    ac();
    EXPECT_EQ(dm->glbFirmaAdi, QStringLiteral("YENI UNVAN"));
    EXPECT_EQ(dm->glbFirmaDonem, QStringLiteral("2031"));

    tercih("sispar2", "COMPANY_CODE", "99999");
    ac();
    EXPECT_TRUE(dm->glbFirmaAdi.isEmpty());
    EXPECT_TRUE(dm->glbFirmaDonem.isEmpty());
}

// A day with only an EUR row: the USD rates are 0, both EUR rates are filled.
TEST_F(DmTest, TodaysRatesPerCurrency)
{
    kurulum->calistir(QStringLiteral("delete from kurlar where parabirimi = 'USD'"));
    ac();
    EXPECT_EQ(dm->KurAlisUsd, 0);
    EXPECT_EQ(dm->KurSatisUsd, 0);
    EXPECT_DOUBLE_EQ(dm->KurAlisEur, 48.3);
    EXPECT_DOUBLE_EQ(dm->KurSatisEur, 48.4);
}

// A choice that does not open says "RO açılırken problem" and the connection form comes
// again; the first that opens ends the loop with everything loaded.
TEST_F(DmTest, StartUpAsksAgainUntilAPeriodOpens)
{
    const QList<BaglantiSecimi> secimler = {
        {QString(), QString()},                                       // a refused file name
        {kurulum->klasor + QStringLiteral("YOK_2020.FDB"), QString()},   // no such database
        {kurulum->donemYolu(TerminalKurulumu::kOrnek, TerminalKurulumu::yil()), QString()},
    };
    int n = 0;
    dm->baglantiFormu = [&]() -> std::optional<BaglantiSecimi> { return secimler.value(n++); };
    ASSERT_TRUE(dm->Baslat());
    EXPECT_EQ(n, 3);
    EXPECT_EQ(dialogs->shown(), QStringList(2, QStringLiteral("RO açılırken problem")));
    EXPECT_TRUE(dm->Acik());
    EXPECT_TRUE(dm->DbWrite.isOpen());
    EXPECT_EQ(dm->glbFirmaAdi, QStringLiteral("ORNEK TEKSTIL"));
    EXPECT_DOUBLE_EQ(dm->KurSatisUsd, 42.2);
    // the shared save path works on the terminal's write connection
    dm->writeTransaction([&] {
        EXPECT_EQ(dm->core().HareketNoAl(QStringLiteral("SevkHareketNo")), 1);
    });
}

// Over TCP/IP both connections go to the server, and DbYolu names it the way the report
// connections do: "<server>:<path>".
TEST_F(DmTest, ServerConnectionNamesTheServerInDbYolu)
{
    TALVO_REQUIRE_FIREBIRD_SERVER();
    FirebirdServer* server = FirebirdServer::shared();
    ASSERT_NE(server, nullptr) << FirebirdServer::sharedError().toStdString();
    const QString dosya = kurulum->donemYolu(TerminalKurulumu::kOrnek, TerminalKurulumu::yil());
    const talvo::ConnectionParams p = server->paramsFor(dosya);
    const QString ini = kurulum->programKlasoru + QStringLiteral("Kurulum.ini");
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Veritabani]\nKullanici=SYSDBA\nParola=" + p.password.toUtf8() + '\n');
    }
    talvo::InstallSettings::setFileForTests(ini);
    struct Geri {
        ~Geri() { talvo::InstallSettings::setFileForTests(QString()); }
    } geri;

    dm->Ac(dosya, p.server);
    EXPECT_EQ(dm->DbYolu, p.server + QLatin1Char(':') + dosya);
    EXPECT_EQ(dm->Sunucu, p.server);
    for (talvo::DbConnection* c : {&dm->DbBaglanti, &dm->DbWrite}) {
        EXPECT_EQ(c->params().server, p.server);
        EXPECT_EQ(c->params().database, dosya);
    }
    EXPECT_EQ(dm->glbFirmaAdi, QStringLiteral("ORNEK TEKSTIL"));
}

} // namespace

namespace {

// The terminal's rights policy reaches the shared rights code: the configured administrator
// of the main program holds no right without a row, the same name as any other user.
TEST_F(DmTest, NoUserNameHoldsRightsOfItsOwn)
{
    ac();
    const QString yonetici = talvo::InstallSettings::instance().administrator();
    EXPECT_FALSE(dm->core().IsAdmin(yonetici));
    EXPECT_FALSE(dm->core().YetkisiVarmi(yonetici, 230100));
    kurulum->calistir(QStringLiteral("insert into yetkiler (kullaniciadi, formno, yetki) values (:u, 230100, '1')"),
                      {{QStringLiteral("u"), yonetici}});
    EXPECT_TRUE(dm->core().YetkisiVarmi(yonetici, 230100));
    // the main program keeps its rule
    talvo::TDm ana;
    EXPECT_TRUE(ana.IsAdmin(yonetici));
}

} // namespace

namespace {

// The missing-rate question of the shared rate lookup opens the rates screen linked into the
// terminal, with the logged-in user's theme; the rate defined there is the one taken.
TEST_F(DmTest, AMissingRateOpensTheRatesScreenInTheTerminal)
{
    ac();
    dm->glbKullaniciAdi = QStringLiteral("ayse");
    kurulum->calistir(QStringLiteral("insert into yetkiler (kullaniciadi, formno, yetki) values ('ayse', 173100, '1')"));
    const QDate gun(2024, 3, 5);
    dialogs->answer(talvo::DlgButton::Yes);
    QString ekran, tema;
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        ekran = QString::fromLatin1(w->metaObject()->className());
        tema = w->property("Tema").toString();
        kurulum->calistir(QStringLiteral("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, 'USD', 31.5, 31.75)"),
                          {{QStringLiteral("t"), gun}});
        w->close();
    });
    EXPECT_DOUBLE_EQ(dm->core().KurBul(gun, QStringLiteral("USD")), 31.75);
    EXPECT_EQ(ekran, QStringLiteral("talvo::TFrmKurlar"));
    EXPECT_EQ(tema, QStringLiteral("Office2007Green"));
    EXPECT_EQ(dialogs->shown(), QStringList({QStringLiteral("05.03.2024 Tarihli USD Kuru Tanımlı Değil. Tanımlamak İstermisiniz?")}));
}

} // namespace
