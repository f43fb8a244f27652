// The terminal settings screen: what it shows from [Sistem] and the data module, what "OK"
// writes and applies (the application server opened on the named host without a word when
// it does not answer) and that "ÇIKIŞ" writes nothing.
#include "core/DsTransport.h"
#include "core/GirisBellegi.h"
#include "platform/IniFile.h"
#include "platform/testing/HttpFake.h"
#include "store_terminal/AnaMenu.h"
#include "store_terminal/YaziciSecimi.h"
#include "store_terminal/tests/TerminalFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>

using namespace kaspo;
using namespace kaspo::testing;

namespace {

const QString kSistem = QStringLiteral("Sistem");

class YaziciSecimiTest : public TerminalTest {
protected:
    void SetUp() override
    {
        TerminalTest::SetUp();
        ac();
        dm->glbKullaniciAdi = QStringLiteral("ayse");
    }
    talvo::IniFile ini() const { return talvo::IniFile(talvo::GirisBellegi::userIni(QStringLiteral("ayse"))); }
    QString kayitli(const char* anahtar) const { return ini().readString(kSistem, QLatin1String(anahtar)); }
    void kaydet(const QList<QPair<QString, QString>>& degerler) const { ini().writeStrings(kSistem, degerler); }
    // A port on this machine where nothing listens.
    static int bosPort()
    {
        QTcpServer s;
        s.listen(QHostAddress::LocalHost);
        return s.serverPort();
    }
};

} // namespace

// The file's keys in their fields, a printer that is not installed kept as typed, the host
// in use from the data module, the data module's DataSnap after the box; maximised.
TEST_F(YaziciSecimiTest, TheShowFillsTheScreenFromTheFile)
{
    kaydet({{QStringLiteral("YaziciSecim"), QStringLiteral("Kasa Yazıcısı 2")},
            {QStringLiteral("DosyaYolu"), QStringLiteral("/fisler")},
            {QStringLiteral("YazdirmaAdedi"), QStringLiteral("3")},
            {QStringLiteral("DataSnap"), QStringLiteral("1")},
            {QStringLiteral("DataSnapSunucu"), QStringLiteral("dosyadaki")},
            {QStringLiteral("YeniSatis"), QStringLiteral("1")}});
    dm->glbDataSnapSunucu = QStringLiteral("kullanilan");
    dm->glbDataSnap = QString();
    TFYaziciSecimi f;
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Yazıcı Seçimi"));
    EXPECT_EQ(f.cbYazicilar->currentText(), QStringLiteral("Kasa Yazıcısı 2"));
    EXPECT_EQ(f.EdtDosyaYolu->text(), QStringLiteral("/fisler"));
    EXPECT_EQ(f.EdtYazdirmaAdedi->text(), QStringLiteral("3"));
    EXPECT_TRUE(f.chbDataSnap->isChecked());
    EXPECT_EQ(f.EdtSunucu->text(), QStringLiteral("kullanilan"));
    EXPECT_TRUE(f.chbYeniSatis->isChecked());
    EXPECT_EQ(dm->glbDataSnap, QStringLiteral("1"));
    EXPECT_TRUE(f.windowState().testFlag(Qt::WindowMaximized));

    // ÇIKIŞ: nothing written, nothing else applied
    f.EdtYazdirmaAdedi->setText(QStringLiteral("9"));
    f.chbYeniSatis->setChecked(false);
    f.BtnCikis->click();
    EXPECT_EQ(kayitli("YazdirmaAdedi"), QStringLiteral("3"));
    EXPECT_EQ(kayitli("YeniSatis"), QStringLiteral("1"));
    EXPECT_TRUE(dm->YazdirmaAdedi.isEmpty());
}

// OK with the box unticked and a host named: DataSnap "0" written, the connection opened on
// the loopback fake, nothing shown; an empty YazdirmaAdedi stays empty for this run and is
// "1" again at the next start of the menu.
TEST_F(YaziciSecimiTest, OkWritesAppliesAndConnectsWithoutAWord)
{
    talvo::testing::FakeHttp sunucu([](const talvo::testing::FakeHttp::Request&) {
        return talvo::testing::FakeHttp::Response{200, "{\"result\":[]}", {}};
    });
    TFYaziciSecimi f;
    f.show();
    f.cbYazicilar->setCurrentText(QStringLiteral("Fiş Yazıcısı"));
    f.EdtDosyaYolu->setText(QStringLiteral("/pdf"));
    f.EdtYazdirmaAdedi->clear();
    f.chbDataSnap->setChecked(false);
    f.EdtSunucu->setText(QStringLiteral("127.0.0.1:%1").arg(sunucu.port()));
    f.chbYeniSatis->setChecked(false);
    f.BtnOk->click();

    EXPECT_EQ(kayitli("YaziciSecim"), QStringLiteral("Fiş Yazıcısı"));
    EXPECT_EQ(kayitli("DosyaYolu"), QStringLiteral("/pdf"));
    EXPECT_EQ(kayitli("YazdirmaAdedi"), QString());
    EXPECT_EQ(kayitli("DataSnap"), QStringLiteral("0"));
    EXPECT_EQ(kayitli("DataSnapSunucu"), QStringLiteral("127.0.0.1:%1").arg(sunucu.port()));
    EXPECT_EQ(kayitli("YeniSatis"), QStringLiteral("0"));
    EXPECT_EQ(dm->DefaultPrinter, QStringLiteral("Fiş Yazıcısı"));
    EXPECT_EQ(dm->DosyaYolu, QStringLiteral("/pdf"));
    EXPECT_TRUE(dm->YazdirmaAdedi.isEmpty());
    EXPECT_EQ(dm->glbDataSnap, QStringLiteral("0"));
    EXPECT_EQ(dm->glbYeniSatis, QStringLiteral("0"));
    EXPECT_TRUE(dm->SQLConnection1().connected());
    EXPECT_TRUE(dialogs->shown().isEmpty());
    EXPECT_FALSE(f.isVisible());

    TFrmAnaMenu menu;
    menu.show();
    EXPECT_EQ(dm->YazdirmaAdedi, QStringLiteral("1"));
}

// When OK opens the application server: only with the box ticked or a host named; a host
// that does not answer is not reported and leaves the connection closed.
TEST_F(YaziciSecimiTest, OkOpensTheServerOnlyWhenAskedAndQuietly)
{
    auto sahte = std::make_shared<talvo::DsFakeTransport>();
    dm->core().m_sqlConnection1 = sahte;
    struct Durum {
        bool kutu;
        const char* sunucu;
        bool ulasilir;
        int acilis;
        bool acik;
    };
    const Durum durumlar[] = {
        {false, "", true, 0, false},
        {true, "", true, 1, true},
        {false, "srv", true, 1, true},
        {true, "srv", false, 1, false},
    };
    for (const Durum& d : durumlar) {
        sahte->opens = 0;
        sahte->close();
        sahte->reachable = d.ulasilir;
        TFYaziciSecimi f;
        f.show();
        f.chbDataSnap->setChecked(d.kutu);
        f.EdtSunucu->setText(QLatin1String(d.sunucu));
        f.BtnOk->click();
        EXPECT_EQ(sahte->opens, d.acilis) << d.kutu << ' ' << d.sunucu;
        EXPECT_EQ(sahte->connected(), d.acik) << d.kutu << ' ' << d.sunucu;
        if (d.acilis) {
            EXPECT_EQ(sahte->address, QLatin1String(d.sunucu));
        }
        EXPECT_EQ(kayitli("DataSnap"), d.kutu ? QStringLiteral("1") : QStringLiteral("0"));
    }
    EXPECT_TRUE(dialogs->shown().isEmpty());

    // a real host that does not answer: quiet as well
    dm->core().m_sqlConnection1.reset();
    TFYaziciSecimi f;
    f.show();
    f.EdtSunucu->setText(QStringLiteral("127.0.0.1:%1").arg(bosPort()));
    f.BtnOk->click();
    EXPECT_FALSE(dm->SQLConnection1().connected());
    EXPECT_TRUE(dialogs->shown().isEmpty());
    EXPECT_EQ(kayitli("DataSnapSunucu"), f.EdtSunucu->text()) << "the setting is saved all the same";
}
