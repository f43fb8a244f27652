/*
 * Exercises the picture helpers from file to screen to network, then the picture names kept by the
 * data module. Small solid-colour images are generated in temporary folders, and pixel sizes and
 * colours show what was scaled, rewritten or left alone. HTTP and FTP go to fake servers in the
 * test process, whose logs of requests, files and commands are part of the checks. Results come in
 * several forms: a null pixmap, a false return, an error text or a thrown Error, and the tests fix
 * which failure gives which.
 */
#include "core/ResimServisi.h"
#include "core/tests/DmFixture.h"
#include "platform/Errors.h"
#include "platform/testing/FtpFake.h"
#include "platform/testing/HttpFake.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvo;
using talvo::testing::FakeFtp;
using talvo::testing::FakeHttp;

namespace {

// Writes one solid-colour image. The format argument wins over the extension, so a file can be
// given contents that do not match its name. A failed ASSERT leaves this helper but not the test
// that called it.
void resim(const QString& yol, int w, int h, Qt::GlobalColor renk, const char* bicim = "JPEG")
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(renk);
    ASSERT_TRUE(img.save(yol, bicim)) << qPrintable(yol);
}

// Encodes in memory: the buffer writes straight into b, which holds the complete JPEG once save
// returns.
QByteArray jpeg(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::green);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPEG");
    return b;
}

} // namespace

// The factor is the picture's longer side over the matching side of the control, rounded. 300/200
// is 1.5 and gives 2, 500/200 is 2.5 and also gives 2, 700/200 is 3.5 and gives 4. A picture of
// 50x40 in 200x200 gives 0.25, hence 0. A control of size 0 yields 0 as well, with no division.
TEST(Pictures, TheFitFactorRoundsHalvesToEvenAndDecidesByTheLongerSide)
{
    struct Durum {
        QSize resim, kontrol;
        int carpan;
    } durumlar[] = {
        {{1000, 800}, {200, 200}, 5},  {{300, 200}, {200, 200}, 2},  {{600, 1200}, {300, 300}, 4},
        {{50, 40}, {200, 200}, 0},     {{500, 200}, {200, 100}, 2},   {{700, 200}, {200, 100}, 4},
        {{200, 500}, {100, 200}, 2},   {{10, 10}, {0, 0}, 0},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(ResimServisi::sigdirmaCarpani(d.resim, d.kontrol), d.carpan) << d.resim.width() << "x" << d.resim.height();
}

TEST(Pictures, StrechImageReducesByTheFactorAndFallsBackToThePlaceholder)
{
    QTemporaryDir klasor;
    resim(klasor.filePath(QStringLiteral("uzun.jpg")), 600, 1200, Qt::red);
    resim(klasor.filePath(QStringLiteral("kucuk.JPEG")), 50, 40, Qt::red);
    resim(klasor.filePath(QStringLiteral("eski.bmp")), 400, 200, Qt::red, "BMP");
    // PNG data under a .gif name; further down it must leave the label without a pixmap.
    resim(klasor.filePath(QStringLiteral("hareketli.gif")), 40, 40, Qt::red, "PNG");
    // One label serves the whole test, so each "unchanged" check depends on the step before it.
    QLabel l;
    l.resize(300, 300);
    ResimServisi::strechImage(klasor.path(), klasor.filePath(QStringLiteral("uzun.jpg")), {}, &l);
    // 1200/300 gives a factor of 4, so 600x1200 becomes 150x300.
    EXPECT_EQ(l.pixmap().size(), QSize(150, 300));
    l.resize(200, 200);
    ResimServisi::strechImage(klasor.path(), klasor.filePath(QStringLiteral("kucuk.JPEG")), {}, &l);
    // The factor is 0 here, which means shown at its own size and not enlarged.
    EXPECT_EQ(l.pixmap().size(), QSize(50, 40));
    ResimServisi::strechImage(klasor.path(), klasor.filePath(QStringLiteral("eski.bmp")), {}, &l);
    EXPECT_EQ(l.pixmap().size(), QSize(200, 100));
    // missing picture, missing placeholder: unchanged
    ResimServisi::strechImage(klasor.path(), klasor.filePath(QStringLiteral("yok.jpg")), {}, &l);
    EXPECT_EQ(l.pixmap().size(), QSize(200, 100));
    // The placeholder is created only now, because the step above needs it to be missing.
    resim(klasor.filePath(QStringLiteral("bos.jpg")), 20, 30, Qt::white);
    ResimServisi::strechImage(klasor.path(), klasor.filePath(QStringLiteral("yok.jpg")), {}, &l);
    EXPECT_EQ(l.pixmap().size(), QSize(20, 30));
    ResimServisi::strechImage(klasor.path(), klasor.filePath(QStringLiteral("hareketli.gif")), {}, &l);
    EXPECT_TRUE(l.pixmap().isNull());
    // a file that is not a picture at all reaches the caller; the label keeps what it had
    ResimServisi::strechImage(klasor.path(), klasor.filePath(QStringLiteral("uzun.jpg")), {}, &l);
    QFile bozuk(klasor.filePath(QStringLiteral("bozuk.jpg")));
    ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
    bozuk.write("bu bir resim değil");
    bozuk.close();
    EXPECT_THROW(ResimServisi::strechImage(klasor.path(), bozuk.fileName(), {}, &l), Error);
    // The size left by the previous picture: 1200/200 is 6, and 600x1200 divided by 6 is 100x200.
    EXPECT_EQ(l.pixmap().size(), QSize(100, 200));
}

TEST(Pictures, StrechImage2RewritesTheFileAsAJpegOfTheAskedSize)
{
    QTemporaryDir klasor;
    const QString jpg = klasor.filePath(QStringLiteral("a.jpg")), bmp = klasor.filePath(QStringLiteral("b.bmp"));
    resim(jpg, 400, 200, Qt::red);
    resim(bmp, 100, 100, Qt::blue, "BMP");
    QLabel l;
    l.resize(100, 100);
    ResimServisi::strechImage2(klasor.path(), jpg, {}, 120, 90, &l);
    // Naming the format makes the read fail unless the file really holds a JPEG.
    QImage yazilan(jpg, "JPEG");
    EXPECT_EQ(yazilan.size(), QSize(120, 90));
    // The label shows the picture at the 400x200 it was read with, not at the size just written.
    EXPECT_EQ(l.pixmap().size(), QSize(400, 200));
    // fitted and centred: red in the middle, white bands above and below
    EXPECT_GT(qRed(yazilan.pixel(60, 45)), 200);
    // The picture shrinks to 120x60 inside 120x90, which leaves bands of 15 rows; row 5 lies in
    // the upper one. White has strong blue and pure red has none. A threshold is used because JPEG
    // does not keep colours exactly.
    EXPECT_GT(qBlue(yazilan.pixel(60, 5)), 200);
    ResimServisi::strechImage2(klasor.path(), bmp, {}, 50, 60, &l);
    // The name still ends in .bmp, so the reported format has to come from the contents.
    QImageReader r(bmp);
    EXPECT_EQ(r.format(), QByteArray("jpeg"));
    EXPECT_EQ(r.size(), QSize(50, 60));
    EXPECT_EQ(l.pixmap().size(), QSize(50, 60));
}

// Both sources are called a.jpg but differ in width, 10 and 20, which tells afterwards whose
// contents ended up under which name.
TEST(Pictures, ACopyNeverReplacesADifferentFileAndNamesStaySafe)
{
    QTemporaryDir klasor, disari1, disari2;
    resim(disari1.filePath(QStringLiteral("a.jpg")), 10, 10, Qt::red);
    resim(disari2.filePath(QStringLiteral("a.jpg")), 20, 20, Qt::blue);
    using C = ResimServisi::Cakisma;
    EXPECT_EQ(ResimServisi::kopyala(disari1.filePath(QStringLiteral("a.jpg")), klasor.path(), C::YeniAd), QStringLiteral("a.jpg"));
    EXPECT_EQ(ResimServisi::kopyala(disari2.filePath(QStringLiteral("a.jpg")), klasor.path(), C::YeniAd), QStringLiteral("a_1.jpg"));
    // Copying the first file again finds identical contents under its name, so the name is reused
    // and no further copy appears.
    EXPECT_EQ(ResimServisi::kopyala(disari1.filePath(QStringLiteral("a.jpg")), klasor.path(), C::YeniAd), QStringLiteral("a.jpg"));
    EXPECT_EQ(QImage(klasor.filePath(QStringLiteral("a.jpg"))).width(), 10);
    EXPECT_EQ(QImage(klasor.filePath(QStringLiteral("a_1.jpg"))).width(), 20);
    // keeping the one there: the name is reused and the file stays
    EXPECT_EQ(ResimServisi::kopyala(disari2.filePath(QStringLiteral("a.jpg")), klasor.path(), C::Koru), QStringLiteral("a.jpg"));
    EXPECT_EQ(QImage(klasor.filePath(QStringLiteral("a.jpg"))).width(), 10);
    EXPECT_EQ(ResimServisi::dosyaAdi(QStringLiteral("D:/img/b.png")), QStringLiteral("b.png"));
    EXPECT_EQ(ResimServisi::dosyaAdi(QStringLiteral("C:\\img\\c.jpg")), QStringLiteral("c.jpg"));
    // Directory parts are dropped and the last name is joined to the given folder, so the result
    // stays inside it.
    EXPECT_EQ(ResimServisi::yol(klasor.path(), QStringLiteral("../../etc/x.jpg")), klasor.filePath(QStringLiteral("x.jpg")));
    EXPECT_TRUE(ResimServisi::yol(QString(), QStringLiteral("x.jpg")).isEmpty());
    // The space and the # must be escaped; a bare # would start the fragment and cut the name
    // short.
    EXPECT_EQ(ResimServisi::webAdresi(QStringLiteral("http://h/r/"), QStringLiteral("a b#.jpg")), QStringLiteral("http://h/r/a%20b%23.jpg"));
    // The extension decides, regardless of case; a name without one is refused.
    for (const char* ad : {"a.jpg", "a.PDF", "a.docx", "a.png"})
        EXPECT_TRUE(ResimServisi::acilabilirMi(QString::fromLatin1(ad))) << ad;
    for (const char* ad : {"a.exe", "a.bat", "a.lnk", "a.cmd", "a"})
        EXPECT_FALSE(ResimServisi::acilabilirMi(QString::fromLatin1(ad))) << ad;
}

TEST(Pictures, ResimGosterKeepsTheBodyAndTellsWhetherItWas200)
{
    FakeHttp http([](const FakeHttp::Request& r) {
        if (r.path == "/resimler/M-01.JPG")
            return FakeHttp::Response{200, jpeg(30, 20)};
        return FakeHttp::Response{404, "yok"};
    });
    const QString kok = QStringLiteral("http://127.0.0.1:%1/resimler").arg(http.port());
    QByteArray ms;
    EXPECT_FALSE(ResimServisi::ResimGoster(QString(), ms));
    // An empty address is turned down before a request is made.
    EXPECT_TRUE(http.requests().isEmpty());
    ASSERT_TRUE(ResimServisi::ResimGoster(kok + QStringLiteral("/M-01.JPG"), ms));
    EXPECT_EQ(ResimServisi::bellektenOku(ms).size(), QSize(30, 20));
    EXPECT_FALSE(ResimServisi::ResimGoster(kok + QStringLiteral("/yok.jpg"), ms));
    // The body of a 404 replaces the picture held before, so callers must look at the return value
    // and not at whether the array is filled.
    EXPECT_EQ(ms, QByteArray("yok"));
    QTemporaryDir klasor;
    const QString hedef = klasor.filePath(QStringLiteral("M-01.JPG"));
    EXPECT_TRUE(ResimServisi::DownLoadInternetFile(kok + QStringLiteral("/M-01.JPG"), hedef));
    EXPECT_EQ(QImage(hedef).size(), QSize(30, 20));
    EXPECT_FALSE(ResimServisi::DownLoadInternetFile(kok + QStringLiteral("/yok.jpg"), klasor.filePath(QStringLiteral("y.jpg"))));
    // A failed download must not leave an error page behind under a picture's name.
    EXPECT_FALSE(QFile::exists(klasor.filePath(QStringLiteral("y.jpg"))));
    // No answer at all is an exception, unlike an answer other than 200, which is a plain false.
    EXPECT_THROW(ResimServisi::ResimGoster(QStringLiteral("http://127.0.0.1:1/a.jpg"), ms), Error);
}

TEST(Pictures, TheWebHostGetsThePictureByFtpAndFailuresSayWhat)
{
    FakeFtp ftp{"web", "w3b-parola", {QStringLiteral("/public_html"), QStringLiteral("/public_html/resimler")}};
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("K200.jpg"));
    resim(dosya, 8, 8, Qt::red);
    FtpHedef h = FtpHedef::adresten(QStringLiteral("127.0.0.1:%1").arg(ftp.port()));
    h.kullanici = QStringLiteral("web");
    h.parola = QStringLiteral("w3b-parola");
    // An empty text means success; anything else is the message for the user.
    EXPECT_EQ(ResimServisi::webeGonder(h, dosya, QStringLiteral("K200.jpg")), QString());
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // No target folder is set in this test, so the path also fixes the default one. The upload is
    // compared byte for byte.
    EXPECT_EQ(ftp.files().value(QStringLiteral("/public_html/resimler/K200.jpg")), f.readAll());
    for (const QString& c : ftp.commands())
        EXPECT_FALSE(c.contains(QStringLiteral("w3b-parola")));
    h.parola = QStringLiteral("yanlis");
    EXPECT_FALSE(ResimServisi::webeGonder(h, dosya, QStringLiteral("K200.jpg")).isEmpty());
    // A target without an address must be reported as a text too, not thrown.
    EXPECT_FALSE(ResimServisi::webeGonder(FtpHedef{}, dosya, QStringLiteral("K200.jpg")).isEmpty());
    EXPECT_TRUE(FtpHedef::adresten(QStringLiteral("ftps://web.firma.com.tr/")).tls);
}

class PictureCacheTest : public talvo::testing::DmTest {};

TEST_F(PictureCacheTest, ModelPicturesFallBackToTheDatabaseStockPicturesOnlyToTheCache)
{
    exec(QStringLiteral("insert into sss_kr_modelkart (modelkod, cinskod, resim) values ('M1', 'K', 'm1.jpg')"));
    // The cache is filled while M1 is the only model added by the test; M2 comes after it and can
    // be found in the database alone.
    dm.FillModelKodList();
    exec(QStringLiteral("insert into sss_kr_modelkart (modelkod, cinskod, resim) values ('M2', 'K', 'm2.jpg')"));
    exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, resim) values ('M1-STD', 'M1', 's.jpg')"));
    EXPECT_EQ(dm.GetModelResimList(QStringLiteral("M1")), QStringLiteral("m1.jpg"));
    EXPECT_EQ(dm.GetModelResimList(QStringLiteral("M2")), QStringLiteral("m2.jpg"));
    // The database lookup answers the caller without adding M2 to the cached list.
    EXPECT_FALSE(dm.SLModelList_KartNo.contains(QStringLiteral("M2")));
    EXPECT_EQ(dm.GetModelResimList(QStringLiteral("YOK")), QString());
    // The card exists in the table, but stock pictures are looked up in a cache that was not
    // filled here, so the answer is empty.
    EXPECT_EQ(dm.GetStokKodResimList(QStringLiteral("M1-STD")), QString());
}
