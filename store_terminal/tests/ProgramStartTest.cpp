// The terminal's start-up as its user meets it, on the event loop: the connection form,
// the login, the main menu and the end of the program; and Çıkış at the first form.
#include "core/GirisBellegi.h"
#include "shell/PaylasilanFormlar.h"
#include "store_terminal/AnaMenu.h"
#include "store_terminal/Baglanti.h"
#include "store_terminal/ProgramStart.h"
#include "store_terminal/SifreGiris.h"
#include "store_terminal/tests/TerminalFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace kaspo;
using namespace kaspo::testing;
using K = TerminalKurulumu;

namespace {

QWidget* ustPencere(const QString& ad)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == ad && w->isVisible())
            return w;
    return nullptr;
}

// Steps run in order on the event loop, each once the window it waits for is there (it
// returns false until then); a step that never comes fails the test and ends the program.
class Senaryo {
public:
    explicit Senaryo(std::vector<std::function<bool()>> adimlar) : m_adimlar(std::move(adimlar))
    {
        m_saat.start();
        QObject::connect(&m_zamanlayici, &QTimer::timeout, [this] { ilerle(); });
        m_zamanlayici.start(20);
    }
    size_t biten() const { return m_adim; }

private:
    void ilerle()
    {
        if (m_adim < m_adimlar.size() && m_adimlar[m_adim]())
            ++m_adim;
        if (m_adim == m_adimlar.size()) {
            m_zamanlayici.stop();
        } else if (m_saat.elapsed() > 30000) {
            m_zamanlayici.stop();
            ADD_FAILURE() << "step " << m_adim << " never came";
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
            QCoreApplication::quit();
        }
    }
    std::vector<std::function<bool()>> m_adimlar;
    size_t m_adim = 0;
    QTimer m_zamanlayici;
    QElapsedTimer m_saat;
};

class ProgramStartTest : public ::testing::Test {
protected:
    TerminalKurulumu kurulum;
    talvo::DialogScript dialogs;
};

TEST_F(ProgramStartTest, ConnectionLoginMenuAndTheEnd)
{
    QString menuBasligi, menuTemasi;
    bool aramaHazir = false;
    Senaryo s({
        [&] {
            auto* f = qobject_cast<TFBaglanti*>(QApplication::activeModalWidget());
            if (!f)
                return false;
            EXPECT_EQ(f->windowTitle(), QStringLiteral("BAĞLANTI"));
            EXPECT_EQ(f->cbFirma->findData(K::kOrnek), 1);
            EXPECT_EQ(f->cbFirma->findData(K::kDeneme), 2);
            // by keyboard: the first company, its first period, Enter
            QTest::keyClick(f->cbFirma, Qt::Key_Down);
            QTest::keyClick(f->cbDonem, Qt::Key_Down);
            EXPECT_EQ(f->cbDonem->currentData().toString(), K::yil());
            QTest::keyClick(f->cbDonem, Qt::Key_Return);
            return true;
        },
        [&] {
            auto* g = qobject_cast<TFrmSifreGiris*>(ustPencere(QStringLiteral("FrmSifreGiris")));
            if (!g)
                return false;
            EXPECT_EQ(g->windowTitle(), QStringLiteral("kaspo.v2"));
            aramaHazir = talvo::sharedForm(QStringLiteral("TFArabulDevUnit")) != nullptr;
            QTest::keyClicks(g->EdtKullanici, QStringLiteral("ayse"));
            QTest::keyClicks(g->EdtSifre, QStringLiteral("Ayse.123"));
            // Enter in the password field logs in; the menu opens modally inside
            QTimer::singleShot(0, g, [g] { QTest::keyClick(g->EdtSifre, Qt::Key_Return); });
            return true;
        },
        [&] {
            auto* m = qobject_cast<TFrmAnaMenu*>(QApplication::activeModalWidget());
            if (!m)
                return false;
            menuBasligi = m->windowTitle();
            menuTemasi = m->property("Tema").toString();
            QTest::keyClick(m->cxButton4, Qt::Key_Space);
            return true;
        },
    });
    EXPECT_EQ(kaspoCalistir(), 0);
    EXPECT_EQ(s.biten(), 3u);
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.shown().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(aramaHazir);
    EXPECT_EQ(menuBasligi, QStringLiteral("kaspo.v2 ORNEK TEKSTIL-") + K::yil());
    EXPECT_EQ(menuTemasi, QStringLiteral("Office2007Green"));
    // everything the start-up handed the shared pieces is taken back
    EXPECT_EQ(talvo::Dm, nullptr);
    EXPECT_EQ(Dm, nullptr);
    EXPECT_EQ(talvo::sharedForm(QStringLiteral("TFArabulDevUnit")), nullptr);
}

TEST_F(ProgramStartTest, CikisOnTheConnectionFormEndsWithoutALogin)
{
    bool girisGoruldu = false;
    Senaryo s({[&] {
        auto* f = qobject_cast<TFBaglanti*>(QApplication::activeModalWidget());
        if (!f)
            return false;
        girisGoruldu = ustPencere(QStringLiteral("FrmSifreGiris")) != nullptr;
        f->cxButton2->click();
        return true;
    }});
    EXPECT_EQ(kaspoCalistir(), 0);
    EXPECT_EQ(s.biten(), 1u);
    EXPECT_FALSE(girisGoruldu);
    EXPECT_FALSE(QFile::exists(talvo::GirisBellegi::formsIni()));
}

} // namespace
