// What the terminal shares with the main program on one workstation: the company and period
// last chosen in either, and one embedded company database open in both at once.
#include "core/GirisBellegi.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "shell/Giris.h"
#include "store_terminal/Baglanti.h"
#include "store_terminal/ProgramStart.h"
#include "store_terminal/tests/TerminalFixture.h"

#include <QComboBox>
#include <QProcess>
#include <QPushButton>

using namespace kaspo;
using namespace kaspo::testing;
using K = TerminalKurulumu;

namespace {

// The main program's login on the fixture's folder (its own maker key), with its own data
// module and the main program's form behaviour.
class AnaProgram {
public:
    explicit AnaProgram(const TerminalKurulumu& k)
    {
        talvo::MakerRegistry::setValue(QStringLiteral("DbPath"), k.klasor);
        talvo::Dm = &dm;
        giris = std::make_unique<talvo::TFGiris>(dm);
        giris->servis().workstation = [] { return QStringLiteral("10.0.0.7"); };
        giris->anaMenuYarat = [](const QString&) -> QWidget* { return nullptr; };
        giris->show();
    }
    ~AnaProgram()
    {
        giris.reset();
        talvo::Dm = nullptr;
        talvo::MakerRegistry::setValue(QStringLiteral("DbPath"), QString());
    }
    talvo::TDm dm;
    std::unique_ptr<talvo::TFGiris> giris;
};

class PaylasimTest : public ::testing::Test {
protected:
    TerminalKurulumu kurulum;
    talvo::DialogScript dialogs;
};

TEST_F(PaylasimTest, TheLastCompanyAndPeriodOfEitherProgramIsPreselected)
{
    kurulum.donemHazirla(K::kOrnek, K::gecenYil());
    kurulum.donemHazirla(K::kDeneme, K::yil());
    // the terminal's choice comes first at the main program's login
    {
        TFBaglanti f(kurulum.programKlasoru);
        f.show();
        for (auto [cb, deger] : {std::pair{f.cbFirma, K::kDeneme}, std::pair{f.cbDonem, K::yil()}}) {
            cb->setCurrentIndex(cb->findData(deger));
            emit cb->activated(cb->currentIndex());
        }
        f.cxButton1->click();
        ASSERT_TRUE(f.secim());
    }
    {
        AnaProgram ana(kurulum);
        EXPECT_EQ(ana.giris->cbFirma->currentText(), K::kDeneme);
        EXPECT_EQ(ana.giris->cbDonem->currentText(), K::yil());
        // and the main program's choice at the terminal's next start
        ana.giris->cbFirma->setCurrentText(K::kOrnek);
        ana.giris->cbFirmaPropertiesCloseUp();
        ana.giris->cbDonem->setCurrentText(K::gecenYil());
        ana.giris->cbDonemPropertiesCloseUp();
        ASSERT_EQ(ana.giris->cbDonem->currentText(), K::gecenYil());
        ana.giris->close();
    }
    TFBaglanti f(kurulum.programKlasoru);
    f.show();
    EXPECT_EQ(f.cbFirma->currentData().toString(), K::kOrnek);
    EXPECT_EQ(f.cbDonem->currentData().toString(), K::gecenYil());
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.shown().join(QLatin1Char('|')).toStdString();
}

// The terminal's data module in a process of its own writes and reads while the main
// program's data module has the same embedded database open.
TEST_F(PaylasimTest, BothProgramsOpenOneEmbeddedDatabaseAtOnce)
{
    const QString dosya = kurulum.donemYolu(K::kOrnek, K::yil());
    talvo::TDm ana;
    ana.DbYolu = dosya;
    ana.Acilis();
    ASSERT_TRUE(ana.Acik());

    const auto terminal = [&](const QStringList& args) {
        QProcess p;
        p.start(QStringLiteral(KASPO_DB_WORKER), QStringList{dosya} + args);
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    };
    terminal({QStringLiteral("yaz"), QStringLiteral("terminalden")});
    const QString sql = QStringLiteral("select aciklama from referanslar where tabloadi = 'ProgramlarArasi'");
    EXPECT_EQ(ana.DbBaglanti.scalar(sql).toString(), QStringLiteral("terminalden"));

    ana.writeTransaction([&] {
        ana.DbWrite.exec(QStringLiteral("update referanslar set aciklama = 'ana programdan' where tabloadi = 'ProgramlarArasi'"));
    });
    EXPECT_EQ(terminal({QStringLiteral("oku")}), QStringLiteral("ana programdan"));
}

} // namespace
