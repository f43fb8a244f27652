// The connection form: where the databases are found, the company and period lists, the
// refusals of Tamam, what it hands over and what it remembers.
#include "core/GirisBellegi.h"
#include "platform/IniFile.h"
#include "store_terminal/Baglanti.h"
#include "store_terminal/tests/TerminalFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>

using namespace kaspo;
using namespace kaspo::testing;
using K = TerminalKurulumu;

namespace {

QStringList ogeler(const QComboBox* cb)
{
    QStringList out;
    for (int i = 0; i < cb->count(); ++i)
        out << cb->itemText(i);
    return out;
}

void sec(QComboBox* cb, const QString& deger)
{
    const int i = cb->findData(deger);
    ASSERT_GE(i, 0) << deger.toStdString();
    cb->setCurrentIndex(i);
    emit cb->activated(i);
}

QString baglanti(const QString& anahtar)
{
    return talvo::IniFile(talvo::GirisBellegi::formsIni()).readString(QStringLiteral("Baglanti"), anahtar);
}

class BaglantiTest : public TerminalTest {};

TEST_F(BaglantiTest, FirstStartListsEachCompanyOnceAndRefusesAnEmptyChoice)
{
    TFBaglanti f(kurulum->programKlasoru);
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("BAĞLANTI"));
    EXPECT_EQ(ogeler(f.cbFirma), QStringList({QString(), K::kOrnek, K::kDeneme}));
    // before a company is chosen the periods of all companies are offered
    EXPECT_EQ(ogeler(f.cbDonem), QStringList({QString(), K::yil(), K::gecenYil(), K::yil()}));
    EXPECT_TRUE(f.cbFirma->currentText().isEmpty());
    EXPECT_TRUE(f.cbDonem->currentText().isEmpty());

    f.cxButton1->click();
    EXPECT_EQ(dialogs->lastShown(), QStringLiteral("Firma Alanı Boş Olamaz!"));
    EXPECT_EQ(f.focusWidget(), f.cbFirma);
    sec(f.cbFirma, K::kOrnek);
    EXPECT_EQ(ogeler(f.cbDonem), QStringList({QString(), K::yil(), K::gecenYil()}));
    f.cxButton1->click();
    EXPECT_EQ(dialogs->lastShown(), QStringLiteral("Dönem Alanı Boş Olamaz"));
    EXPECT_EQ(f.focusWidget(), f.cbDonem);
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.secim());

    // Çıkış remembers nothing
    f.cxButton2->click();
    EXPECT_FALSE(f.secim());
    EXPECT_FALSE(QFile::exists(talvo::GirisBellegi::formsIni()));
}

// A DbPath in the user's scope only: db/db.ini, although it names a server and other
// places, is not read; both databases open on this machine in the DbPath folder.
TEST_F(BaglantiTest, DbPathMakesBothDatabasesLocalInItsFolder)
{
    kurulum->dbIni(QStringLiteral("/baska/donemler/"), QStringLiteral("/baska/FIRMALAR.FDB"),
                   QStringLiteral("uzak.sunucu"));
    TFBaglanti f(kurulum->programKlasoru);
    f.show();
    ASSERT_TRUE(f.servis().DbBaglanti.isOpen());
    EXPECT_TRUE(f.servis().DbBaglanti.params().server.isEmpty());
    EXPECT_EQ(f.servis().DbBaglanti.params().database, kurulum->klasor + QStringLiteral("FIRMALAR.FDB"));

    sec(f.cbFirma, K::kOrnek);
    sec(f.cbDonem, K::yil());
    f.cxButton1->click();
    ASSERT_TRUE(f.secim());
    EXPECT_EQ(f.secim()->DbYolu, kurulum->donemYolu(K::kOrnek, K::yil()));
    EXPECT_TRUE(f.secim()->Sunucu.isEmpty());
    EXPECT_EQ(baglanti(QStringLiteral("Firma")), K::kOrnek);
    EXPECT_EQ(baglanti(QStringLiteral("Donem")), K::yil());

    dm->Ac(f.secim()->DbYolu, f.secim()->Sunucu);
    for (talvo::DbConnection* c : {&dm->DbBaglanti, &dm->DbWrite}) {
        EXPECT_TRUE(c->params().server.isEmpty());
        EXPECT_EQ(c->params().database, kurulum->donemYolu(K::kOrnek, K::yil()));
    }
    EXPECT_EQ(dm->DbYolu, kurulum->donemYolu(K::kOrnek, K::yil()));
}

// Without DbPath and with Files empty the period is looked for in db/ beside the program,
// although Yol finds the companies database elsewhere.
TEST_F(BaglantiTest, WithoutDbPathOrFilesThePeriodIsBesideTheProgram)
{
    kurulum->dbPath(QSettings::UserScope, QString());
    kurulum->dbIni(QString(), kurulum->klasor + QStringLiteral("FIRMALAR.FDB"), QString());
    const QString yanda = kurulum->programKlasoru + QStringLiteral("db/") + K::veritabani(K::kOrnek, K::yil());
    ASSERT_TRUE(QFile::rename(kurulum->donemYolu(K::kOrnek, K::yil()), yanda));

    TFBaglanti f(kurulum->programKlasoru);
    f.show();
    sec(f.cbFirma, K::kOrnek);
    sec(f.cbDonem, K::yil());
    f.cxButton1->click();
    ASSERT_TRUE(f.secim());
    EXPECT_EQ(f.secim()->DbYolu, yanda);
    dm->Ac(f.secim()->DbYolu, f.secim()->Sunucu);
    EXPECT_EQ(dm->glbFirmaAdi, QStringLiteral("ORNEK TEKSTIL"));
}

// Where each way of installing leads: the system scope before the user's, DbPath before
// db/db.ini, Files before the program folder; the companies database from Yol (the file, or
// its folder as the main program's login takes it).
TEST_F(BaglantiTest, LocationTable)
{
    struct Durum {
        const char* ad;
        QString sistem, kullanici;      // DbPath of each scope
        bool ini;                       // db/db.ini with Files, Yol and Sunucu srv
        QString iniFiles, iniYol;
        QString firmalar, sunucu, donem;
    };
    const QString prog = kurulum->programKlasoru;
    const QString fdb = QStringLiteral("/srv/FIRMALAR.FDB");
    const Durum durumlar[] = {
        {"system scope first", "/sis/", "/kul/", true, "/donemler", fdb, "/sis/FIRMALAR.FDB", "", "/sis/X.FDB"},
        {"user scope, db.ini ignored", "", "/kul", true, "/donemler", fdb, "/kul/FIRMALAR.FDB", "", "/kul/X.FDB"},
        {"db.ini with Files", "", "", true, "/donemler", fdb, fdb, "srv", "/donemler/X.FDB"},
        {"db.ini without Files", "", "", true, "", fdb, fdb, "srv", prog + "db/X.FDB"},
        {"db.ini naming the folder", "", "", true, "", "/srv/veri", "/srv/veri/FIRMALAR.FDB", "srv", prog + "db/X.FDB"},
        {"nothing", "", "", false, "", "", "", "", prog + "db/X.FDB"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        kurulum->dbPath(QSettings::SystemScope, d.sistem);
        kurulum->dbPath(QSettings::UserScope, d.kullanici);
        QFile::remove(prog + QStringLiteral("db/db.ini"));
        if (d.ini)
            kurulum->dbIni(d.iniFiles, d.iniYol, QStringLiteral("srv"));
        BaglantiService s(prog);
        s.bul();
        EXPECT_EQ(s.DbYolu, d.firmalar);
        EXPECT_EQ(s.Sunucu, d.sunucu);
        EXPECT_EQ(s.donemYolu(QStringLiteral("X.FDB")), d.donem);
    }
}

// veritabani is a plain file name inside the folder; anything else names no database.
TEST_F(BaglantiTest, OnlyAPlainFileNameBecomesThePeriod)
{
    BaglantiService s(kurulum->programKlasoru);
    s.bul();
    EXPECT_EQ(s.donemYolu(QStringLiteral("ORNEK_2025.FDB")), kurulum->klasor + QStringLiteral("ORNEK_2025.FDB"));
    for (const char* ad : {"", "..\\x.fdb", "../x.fdb", "..", "/var/x.fdb", "\\\\srv\\x.fdb", "C:\\x.fdb", "C:x.fdb",
                           "alt/x.fdb", "alt\\x.fdb"})
        EXPECT_TRUE(s.donemYolu(QString::fromLatin1(ad)).isEmpty()) << ad;
}

// A period whose name leaves the folder is refused like one that does not open: the
// message, then the connection form again; Çıkış there ends the start without a period.
TEST_F(BaglantiTest, ARefusedPeriodBringsTheFormAgain)
{
    talvo::DbConnection firmalar(QStringLiteral("firmalar"));
    firmalar.open(talvo::testing::localParams(kurulum->klasor + QStringLiteral("FIRMALAR.FDB")));
    firmalar.exec(QStringLiteral("update firmalar set veritabani = :v where firma = 'ORNEK'"),
                  {{QStringLiteral("v"), QStringLiteral("..\\") + K::veritabani(K::kOrnek, K::yil())}});
    int formlar = 0;
    dm->baglantiFormu = [&]() -> std::optional<BaglantiSecimi> {
        ++formlar;
        TFBaglanti f(kurulum->programKlasoru);
        f.show();
        if (formlar > 1) {
            f.cxButton2->click();
            return f.secim();
        }
        sec(f.cbFirma, K::kOrnek);
        sec(f.cbDonem, K::yil());
        f.cxButton1->click();
        return f.secim();
    };
    EXPECT_FALSE(dm->Baslat());
    EXPECT_EQ(formlar, 2);
    EXPECT_EQ(dialogs->shown(), QStringList({QStringLiteral("RO açılırken problem")}));
    EXPECT_FALSE(dm->Acik());
    EXPECT_FALSE(dm->DbBaglanti.isOpen());
}

// Neither DbPath nor db/db.ini: the companies database cannot be found; the form says so
// and offers nothing but Çıkış.
TEST_F(BaglantiTest, NoCompaniesDatabaseShowsTheMessageAndEmptyLists)
{
    kurulum->dbPath(QSettings::UserScope, QString());
    TFBaglanti f(kurulum->programKlasoru);
    EXPECT_EQ(dialogs->shown(), QStringList({QStringLiteral("RO açılırken problem")}));
    f.show();
    EXPECT_EQ(ogeler(f.cbFirma), QStringList({QString()}));
    f.cxButton1->click();
    EXPECT_EQ(dialogs->lastShown(), QStringLiteral("Firma Alanı Boş Olamaz!"));
}

} // namespace
