/*
 * Checks how a model card's pictures travel between a chosen file, the picture folder, the form's
 * slots, the database and a web host. The fixture adds a placeholder image and a picture folder to
 * the base model card setup, and points the global preferences at them. Tests replace the file
 * chooser and file opener with lambdas, and stand in for web servers with local HTTP and FTP
 * fakes. Those hooks and settings are shared by the whole process, so they are set before the form
 * acts and reset after each test.
 */
#include "products/ModelKartResim.h"
#include "products/tests/ModelKartFixture.h"
#include "platform/testing/FtpFake.h"
#include "platform/testing/HttpFake.h"
#include "shell/DmEylemleri.h"
#include "shell/LoginService.h"
#include "shell/MenuServicePrefs.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Encodes in memory, so the same helper feeds files on disk and HTTP replies. JPEG is lossy, so
// callers give pictures different dimensions and recognise them by size rather than by pixels.
QByteArray jpeg(int w, int h, Qt::GlobalColor renk = Qt::red)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(renk);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPEG");
    return b;
}

// Returns void because ASSERT_TRUE leaves through a plain return. A failed open therefore ends
// only this helper, and the calling test carries on. The QFile destructor flushes and closes the
// data before the caller uses the file.
void yaz(const QString& yol, const QByteArray& veri)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(veri);
}

class ModelKartResimTest : public ModelKartTest {
protected:
    void SetUp() override
    {
        ModelKartTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so it has to be
        // checked here before the rest builds on a broken fixture.
        if (HasFatalFailure())
            return;
        QDir(program.path()).mkpath(QStringLiteral("resimler"));
        // The 20 x 20 size is the placeholder's mark: a slot showing a pixmap of that size has
        // fallen back to this picture.
        yaz(program.filePath(QStringLiteral("resimler/bos.jpg")), jpeg(20, 20, Qt::white));
        dm.ExeYolu = program.path() + u'/';
        userPrefs().glbResimYolu = klasor.path();
    }
    void TearDown() override
    {
        // These settings outlive the fixture, while the folders they name are deleted with it. The
        // two hooks may also hold lambdas that capture a finished test's locals by reference, so
        // leaving them set would hand the next test dangling references.
        userPrefs().glbResimYolu.clear();
        userPrefs().glbWebResimYolu.clear();
        glbOturum.glbWebHost.clear();
        glbOturum.glbWebUsername.clear();
        glbOturum.glbWebPassword.clear();
        ModelKartResim::resimSec = nullptr;
        dmDosyaAcici() = nullptr;
        ModelKartTest::TearDown();
    }
    // program holds the placeholder, klasor is the picture folder that receives the copies, and
    // disari is where the chosen files come from.
    QTemporaryDir program, klasor, disari;
};

TEST_F(ModelKartResimTest, ASecondDifferentFileOfOneNameGetsANewNameAndTheSlotsWorkOnlyInTheirModes)
{
    QTemporaryDir disari2;
    yaz(disari.filePath(QStringLiteral("a.jpg")), jpeg(600, 1200));
    yaz(disari2.filePath(QStringLiteral("a.jpg")), jpeg(100, 100, Qt::blue));
    auto f = yeniKart();
    ModelKartResim* r = f->resimler;
    // Both choices are called a.jpg but differ in content, which forces the name clash.
    ModelKartResim::resimSec = [&](int slot) {
        return (slot == 0 ? disari : disari2).filePath(QStringLiteral("a.jpg"));
    };
    // A known slot size makes the scaling predictable: 600 x 1200 fitted into 300 x 300 is reduced
    // by a factor of 4 to 150 x 300, keeping its proportions.
    r->slotlar[0]->setFixedSize(300, 300);
    f->findChild<QAction*>(QStringLiteral("MenuItem3"))->trigger();
    EXPECT_EQ(f->EdtResim->text(), QStringLiteral("a.jpg"));
    EXPECT_EQ(r->slotlar[0]->pixmap().size(), QSize(150, 300));
    f->findChild<QAction*>(QStringLiteral("MenuItem1"))->trigger();   // slot 3
    EXPECT_EQ(f->eresim3, QStringLiteral("a_1.jpg"));
    // The first copy must keep its own content, since the main picture field still refers to
    // a.jpg.
    EXPECT_EQ(QImage(klasor.filePath(QStringLiteral("a.jpg"))).size(), QSize(600, 1200));
    EXPECT_EQ(r->resimadi, QStringLiteral("a_1.jpg"));
    f->findChild<QAction*>(QStringLiteral("ResimSil2"))->trigger();
    EXPECT_TRUE(f->eresim3.isEmpty());
    EXPECT_EQ(r->slotlar[2]->pixmap().size(), QSize(20, 20));
    f->BtnKaydet->click();
    EXPECT_EQ(deger(QStringLiteral("select resim from sss_kr_modelkart where modelkod = 'GM100'")).toString(),
              QStringLiteral("a.jpg"));

    // browsing: no menu, no load; a double click opens only the stored picture
    ASSERT_EQ(f->glbDurum, TFBaseHareket::Gozat);
    QStringList acilan;
    dmDosyaAcici() = [&](const QString& yol) { acilan << yol; };
    r->ResimYukle(1);
    EXPECT_TRUE(f->eresim2.isEmpty());
    r->ResimDblClick(1);   // empty slot
    r->ResimDblClick(0);
    EXPECT_EQ(acilan, QStringList{klasor.filePath(QStringLiteral("a.jpg"))});
    // Written straight to the table and read back, so the slot holds a name that is not a picture.
    // The double click must not pass it to the opener, and the count stays at 1.
    exec(QStringLiteral("update sss_kr_modelkart set resim = 'kotu.exe' where modelkod = 'GM100'"));
    f->KayitOku(QStringLiteral("GM100"));
    r->ResimDblClick(0);
    EXPECT_EQ(acilan.size(), 1);
}

TEST_F(ModelKartResimTest, AWebPictureFolderShowsTheFirstFourKioskPicturesByTheirOrder)
{
    FakeHttp http([](const FakeHttp::Request& r) {
        const int n = r.path.mid(r.path.lastIndexOf('/') + 2, 1).toInt();   // "/r/k3.jpg" -> 3
        return FakeHttp::Response{200, jpeg(10 * n, 10 * n)};
    });
    userPrefs().glbResimYolu = QStringLiteral("http://127.0.0.1:%1/r").arg(http.port());
    model(QStringLiteral("K200"), QStringLiteral("GOMLEK"), {{QStringLiteral("unvan"), QStringLiteral("KAZAK")}});
    const char* adlar[] = {"k5.jpg", "k1.jpg", "k2.png", "k3.JPG", "k4.jpg"};
    // The order comes from id, not from insertion: k5 is inserted first but has id 9, so it is
    // fifth and finds no slot.
    const int idler[] = {9, 1, 2, 3, 4};
    for (int i = 0; i < 5; ++i)
        insert(QStringLiteral("sss_kr_modelkioks"), {{QStringLiteral("modelkod"), QStringLiteral("K200")},
                                                     {QStringLiteral("id"), idler[i]},
                                                     {QStringLiteral("resimadi"), QString::fromLatin1(adlar[i])}});
    auto f = ac();
    ASSERT_TRUE(f->KayitOku(QStringLiteral("K200")));
    const auto& s = f->resimler->slotlar;
    EXPECT_EQ(s[0]->pixmap().size(), QSize(10, 10));
    EXPECT_TRUE(s[1]->pixmap().isNull());   // a .png is not fetched
    // The upper-case .JPG is accepted, so the extension is compared without regard to case. Slot 1
    // stays empty for the .png instead of the later pictures moving up.
    EXPECT_EQ(s[2]->pixmap().size(), QSize(30, 30));
    EXPECT_EQ(s[3]->pixmap().size(), QSize(40, 40));
    // Requests are made for k1, k3 and k4. Neither the .png nor the fifth picture causes one.
    EXPECT_EQ(http.requests().size(), 3);
}

TEST_F(ModelKartResimTest, InternettenYukleNamesTheMainPictureAfterTheModelOrSaysItFailed)
{
    FakeHttp http([](const FakeHttp::Request& r) {
        // The path is the web folder, the model code and an upper-case .JPG; a different spelling
        // gets the 404.
        if (r.path == "/web/M-01.JPG")
            return FakeHttp::Response{200, jpeg(8, 8)};
        return FakeHttp::Response{404, {}};
    });
    userPrefs().glbWebResimYolu = QStringLiteral("http://127.0.0.1:%1/web").arg(http.port());
    auto f = yeniKart(QStringLiteral("M-01"));
    f->findChild<QAction*>(QStringLiteral("nternettenYkle1"))->trigger();
    EXPECT_EQ(f->EdtResim->text(), QStringLiteral("M-01.JPG"));
    EXPECT_EQ(QImage(klasor.filePath(QStringLiteral("M-01.JPG"))).size(), QSize(8, 8));
    // M-02 has no picture on the server, so the failed download must leave the earlier name in the
    // field.
    f->edtModelKod->setText(QStringLiteral("M-02"));
    f->findChild<QAction*>(QStringLiteral("nternettenYkle1"))->trigger();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Dosya indirilemedi!"));
    EXPECT_EQ(f->EdtResim->text(), QStringLiteral("M-01.JPG"));
}

TEST_F(ModelKartResimTest, TheMainPictureReachesTheWebHostAfterTheSaveAndAFailureIsSaidAfterwards)
{
    FakeFtp ftp{"web", "w3b-parola", {QStringLiteral("/public_html"), QStringLiteral("/public_html/resimler")}};
    glbOturum.glbWebHost = QStringLiteral("127.0.0.1:%1").arg(ftp.port());
    glbOturum.glbWebUsername = QStringLiteral("web");
    glbOturum.glbWebPassword = QStringLiteral("w3b-parola");
    yaz(disari.filePath(QStringLiteral("K200.jpg")), jpeg(30, 30));
    ModelKartResim::resimSec = [&](int) { return disari.filePath(QStringLiteral("K200.jpg")); };
    auto f = yeniKart(QStringLiteral("K200"));
    f->resimler->ResimYukle(0);
    // The spy is attached before the save because the upload may end before the test starts to
    // wait. For the same reason the count is checked first: wait() sees only signals that arrive
    // after it is called.
    QSignalSpy bitti(f->resimler, &ModelKartResim::yuklemeBitti);
    script.answer(DlgButton::No);   // no stock cards now
    f->BtnKaydet->click();
    ASSERT_TRUE(bitti.count() == 1 || bitti.wait(10000));
    // An empty text in the signal means success; a failure carries its message.
    EXPECT_EQ(bitti.first().first().toString(), QString());
    QFile yerel(klasor.filePath(QStringLiteral("K200.jpg")));
    ASSERT_TRUE(yerel.open(QIODevice::ReadOnly));
    EXPECT_EQ(ftp.files().value(QStringLiteral("/public_html/resimler/K200.jpg")), yerel.readAll());

    // without a main picture the placeholder goes as bos.jpg
    f->BtnDegistirClick();
    f->EdtResim->clear();
    f->BtnKaydet->click();
    ASSERT_TRUE(bitti.count() == 2 || bitti.wait(10000));
    EXPECT_TRUE(ftp.files().contains(QStringLiteral("/public_html/resimler/bos.jpg")));

    // an unreachable host: the save is stored, the failure is said once the upload gives up
    glbOturum.glbWebHost = QStringLiteral("127.0.0.1:1");
    f->BtnDegistirClick();
    f->EdtModelUnvan->setText(QStringLiteral("Yeni Ad"));
    script.clearShown();
    f->BtnKaydet->click();
    // Read before waiting for the signal, which shows that the stored record does not depend on
    // how the upload ends.
    EXPECT_EQ(deger(QStringLiteral("select unvan from sss_kr_modelkart where modelkod = 'K200'")).toString(),
              QStringLiteral("Yeni Ad"));
    ASSERT_TRUE(bitti.count() == 3 || bitti.wait(10000));
    EXPECT_FALSE(bitti.last().first().toString().isEmpty());
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Model resmi web sunucusuna yüklenemedi!")))
        << qPrintable(script.lastShown());
}

} // namespace

namespace {

// K2000 begins with K200, so a delete that matched by prefix would take its pictures too.
TEST_F(ModelKartResimTest, DeletingAModelRemovesItsKioskPictures)
{
    model(QStringLiteral("K200"), QStringLiteral("GOMLEK"));
    model(QStringLiteral("K2000"), QStringLiteral("GOMLEK"));
    for (const char* m : {"K200", "K2000"})
        insert(QStringLiteral("sss_kr_modelkioks"), {{QStringLiteral("modelkod"), QString::fromLatin1(m)},
                                                     {QStringLiteral("id"), 1},
                                                     {QStringLiteral("resimadi"), QStringLiteral("a.jpg")}});
    ModelKartService s(dm);
    dm.writeTransaction([&] { s.modelSil(QStringLiteral("GOMLEK"), QStringLiteral("K200"), false); });
    // list() joins the remaining codes into one text, so a single comparison proves that K200 is
    // gone and K2000 is left.
    EXPECT_EQ(deger(QStringLiteral("select list(modelkod) from sss_kr_modelkioks")).toString(), QStringLiteral("K2000"));
}

} // namespace
