// The colour pictures of a model: a row per colour, the rows stored in one transaction, and
// every chosen file sent to the loopback FTP server under a safe name, each result reported.
#include "marketplace/StokResim.h"
#include "marketplace/StokResimService.h"
#include "marketplace/tests/PazarYeriOrtami.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/testing/FtpFake.h"
#include "shell/LoginService.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::FakeFtp;

namespace {

QString s(const char* t)
{
    return QString::fromUtf8(t);
}

// Ends in the company title that SetUp puts in dm.glbFirmaunvan2. The fake server lists its files
// with the leading slash, which StokResimService::klasor() leaves out.
const QString kKlasor = QStringLiteral("/public_html/resimler/TalvoTekstil");

// Fixture with model M7 in two colours, a fake FTP server with its folders, and one real local
// picture. The session settings and the file dialog hook outlive a test, so TearDown puts them
// back for the next one.
class StokResimTest : public pazaryeritest::PazarYeriOrtami {
protected:
    void SetUp() override
    {
        PazarYeriOrtami::SetUp();
        if (HasFatalFailure())
            return;
        for (const auto& [stok, renk] : {std::pair{"M7-SYH-S", "SIYAH"}, {"M7-SYH-M", "SIYAH"}, {"M7-BYZ-M", "BEYAZ"}})
            exec("insert into sss_kr_stokkart (stokkod, modelkod, nitelikveri1) values (:s, 'M7', :r)",
                 {{QStringLiteral("s"), QString::fromLatin1(stok)}, {QStringLiteral("r"), QString::fromLatin1(renk)}});
        exec("insert into sss_kr_renkpy (modelkod, renk, resim1) values ('M7', 'BEYAZ', '/yok/beyaz.png')");
        // ESKI is on none of M7's stock cards, so it gets no row in the form and must be gone
        // after a save.
        exec("insert into sss_kr_renkpy (modelkod, renk, resim1) values ('M7', 'ESKI', '/yok/eski.png')");
        dm.glbFirmaunvan2 = QStringLiteral("TalvoTekstil");
        eski = glbOturum;
        glbOturum.glbWebHost = QStringLiteral("127.0.0.1:%1").arg(ftp.port());
        glbOturum.glbWebUsername = QStringLiteral("webci");
        glbOturum.glbWebPassword = QStringLiteral("w3b");
        // The folder's name holds a full stop on purpose: a suffix cut from the whole path would
        // start at ".2024" instead of ".jpg".
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("foto.2024"))));
        resim = dir.filePath(QStringLiteral("foto.2024/kirmizi.jpg"));
        // f closes at the end of SetUp, which flushes the content before a test sends the file.
        QFile f(resim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("JPEGVERISI");
    }
    void TearDown() override
    {
        glbOturum = eski;
        // The hook is static and a test's lambda captures this, so it must not outlive the
        // fixture.
        TFStokResim::opd = nullptr;
        PazarYeriOrtami::TearDown();
    }

    FakeFtp ftp{"webci", "w3b", {QStringLiteral("/public_html"), QStringLiteral("/public_html/resimler"), kKlasor}};
    OturumAyarlari eski;
    QTemporaryDir dir;
    QString resim;
};

} // namespace

TEST_F(StokResimTest, AColourRowPerColourStoredThenEachFileSentUnderItsName)
{
    TFStokResim f;
    f.ModelKod = QStringLiteral("M7");
    f.show();
    ASSERT_EQ(f.mt.rowCount(), 2) << "two sizes of SIYAH are one colour";
    EXPECT_EQ(f.mt.value(0, QStringLiteral("Renk")).toString(), QStringLiteral("BEYAZ"));
    EXPECT_EQ(f.mt.value(0, QStringLiteral("Resim1")).toString(), QStringLiteral("/yok/beyaz.png"));
    EXPECT_TRUE(f.mt.value(1, QStringLiteral("Resim1")).toString().isEmpty());

    // the file dialog of SIYAH's second slot
    TFStokResim::opd = [this] { return resim; };
    f.dbgTV->setCurrentRow(1);
    f.ResimPropertiesButtonClick(2);
    TFStokResim::opd = [] { return QString(); };   // a cancelled dialog changes nothing
    f.ResimPropertiesButtonClick(3);
    EXPECT_EQ(f.mt.value(1, QStringLiteral("Resim2")).toString(), resim);
    EXPECT_TRUE(f.mt.value(1, QStringLiteral("Resim3")).toString().isEmpty());

    DialogScript script;
    f.BtnYukle->click();
    // In SQL a null joined with || makes the whole text null, hence the coalesce for the empty
    // slots.
    EXPECT_EQ(tablo("select renk || '|' || coalesce(resim1, '') || '|' || coalesce(resim2, '') from sss_kr_renkpy "
                    "where modelkod = 'M7' order by renk"),
              (QStringList{QStringLiteral("BEYAZ|/yok/beyaz.png|"), QStringLiteral("SIYAH||") + resim}))
        << "the model's rows replaced: ESKI is gone";
    // The name is model, colour, slot and suffix: M7, SIYAH, 2 and .jpg. BEYAZ's local file does
    // not exist, so nothing of it arrives.
    EXPECT_EQ(ftp.files().keys(), QStringList{kKlasor + QStringLiteral("/M7SIYAH2.jpg")});
    EXPECT_EQ(ftp.files().value(kKlasor + QStringLiteral("/M7SIYAH2.jpg")), QByteArray("JPEGVERISI"));
    ASSERT_EQ(script.shown().size(), 1);
    const QStringList rapor = script.lastShown().split(QLatin1Char('\n'));
    // One line for the save and one for each filled slot, here BEYAZ 1 and SIYAH 2, in row order.
    ASSERT_EQ(rapor.size(), 3) << qPrintable(script.lastShown());
    EXPECT_EQ(rapor[0], QStringLiteral("Resimler kaydedildi."));
    EXPECT_TRUE(rapor[1].startsWith(s("M7BEYAZ1.png: Yüklenemedi ("))) << "a missing local picture is reported";
    EXPECT_EQ(rapor[2], s("M7SIYAH2.jpg: Yüklendi"));

    // a colour edited to hold a path character: the name keeps none of it
    f.mt.setValue(1, QStringLiteral("Renk"), QStringLiteral("A/B"));
    // The picture moves from slot 2 to slot 1, so the expected name ends in 1. The table keeps
    // "A/B" as typed; the slash goes from the file name alone.
    f.mt.setValue(1, QStringLiteral("Resim1"), resim);
    f.mt.setValue(1, QStringLiteral("Resim2"), QString());
    f.BtnYukle->click();
    EXPECT_TRUE(ftp.files().contains(kKlasor + QStringLiteral("/M7AB1.jpg"))) << qPrintable(ftp.files().keys().join(u','));
    EXPECT_EQ(tablo("select count(*) from sss_kr_renkpy where modelkod = 'M7' and renk = 'A/B'"), QStringList{QStringLiteral("1")});
}

TEST_F(StokResimTest, ARefusedLoginIsReportedPerFileAndAnEmptyTitleStopsBeforeWriting)
{
    glbOturum.glbWebPassword = QStringLiteral("yanlis");
    TFStokResim f;
    f.ModelKod = QStringLiteral("M7");
    f.show();
    f.mt.setValue(1, QStringLiteral("Resim1"), resim);
    // With BEYAZ's stored picture these make three files, so the report has four lines and slot 6
    // of SIYAH is the last.
    f.mt.setValue(1, QStringLiteral("Resim6"), resim);
    DialogScript script;
    f.BtnYukle->click();
    ASSERT_EQ(script.shown().size(), 1);
    const QStringList rapor = script.lastShown().split(QLatin1Char('\n'));
    ASSERT_EQ(rapor.size(), 4) << qPrintable(script.lastShown());
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(rapor[i].contains(s("Yüklenemedi"))) << qPrintable(rapor[i]);
    EXPECT_TRUE(rapor[3].startsWith(QStringLiteral("M7SIYAH6.jpg"))) << qPrintable(rapor[3]);
    EXPECT_TRUE(ftp.files().isEmpty());
    EXPECT_EQ(tablo("select resim6 from sss_kr_renkpy where modelkod = 'M7' and renk = 'SIYAH'"), QStringList{resim})
        << "the rows stay saved";

    dm.glbFirmaunvan2.clear();
    // Emptied so that a count of 0 proves the click wrote nothing; the form still holds its two
    // rows in memory.
    exec("delete from sss_kr_renkpy");
    script.clearShown();
    f.BtnYukle->click();
    EXPECT_EQ(script.shown(), QStringList{s("Firma Unvan Boş Olamaz!")});
    EXPECT_EQ(tablo("select count(*) from sss_kr_renkpy"), QStringList{QStringLiteral("0")});
}

TEST(StokResimAdTest, TheSuffixComesFromTheFileNamesFirstFullStop)
{
    struct Durum {
        const char* model;
        const char* renk;
        int slot;
        const char* yerel;
        const char* uzak;
    };
    // The suffix runs from the first full stop of the file name: "a.b.jpg" gives ".b.jpg", a name
    // without one gives none, and a full stop in a folder does not count. In the last case the
    // model loses "../" and the colour its backslash and colon, so neither can add a folder to the
    // remote name.
    const Durum durumlar[] = {
        {"M100", "SIYAH", 1, "D:/foto/siyah.jpg", "M100SIYAH1.jpg"},
        {"M7", "KIRMIZI", 3, "/resim/a.b.jpg", "M7KIRMIZI3.b.jpg"},
        {"M7", "SIYAH", 2, "/ev/foto.2024/kirmizi.jpg", "M7SIYAH2.jpg"},
        {"M7", "SIYAH", 4, "/ev/noktasiz", "M7SIYAH4"},
        {"../M7", "A\\B:C", 5, "/x/y.png", "M7ABC5.png"},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(StokResimService::uzakAd(QString::fromUtf8(d.model), QString::fromUtf8(d.renk), d.slot,
                                           QString::fromUtf8(d.yerel)),
                  QString::fromUtf8(d.uzak))
            << d.yerel;
    // The slashes of the title go as well, so it stays one folder under resimler.
    EXPECT_EQ(StokResimService::klasor(QStringLiteral("../Talvo/Tekstil")), QStringLiteral("public_html/resimler/TalvoTekstil"));
}
