// The player on a short clip the test makes, with its document beside it on disk and on a
// loopback web server; no real media device is needed (the audio goes nowhere).
#include "platform/Dialogs.h"
#include "platform/testing/HttpFake.h"
#include "video_guide/TalvoAnlatim.h"

#include <QDir>
#include <QFile>
#include <QMediaPlayer>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace talvo;

namespace {

// The clip and its PDF are made once for the suite in s_klasor, while each test gets its own
// m_calisma as current folder, because the window looks for config.ini there.
class TalvoAnlatimTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
            qputenv("QT_MEDIA_BACKEND", "gstreamer");
        s_klasor = new QTemporaryDir;
        const QString klip = s_klasor->filePath(QStringLiteral("uretimemri.wmv"));
        const QString gst = QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0"));
        // Leaving without a clip is enough: SetUp finds no file and skips each test.
        if (gst.isEmpty())
            return;
        // a second of test picture in Ogg Theora, under the name the main program writes
        QProcess p;
        // 15 buffers at 15 frames a second give one second of video. The .wmv name does not match
        // the Ogg content, so the player has to recognise the format from the data.
        p.start(gst, {QStringLiteral("-q"), QStringLiteral("videotestsrc"), QStringLiteral("num-buffers=15"),
                      QStringLiteral("!"), QStringLiteral("video/x-raw,width=160,height=120,framerate=15/1"),
                      QStringLiteral("!"), QStringLiteral("theoraenc"), QStringLiteral("!"), QStringLiteral("oggmux"),
                      QStringLiteral("!"), QStringLiteral("filesink"), QStringLiteral("location=") + klip});
        if (!p.waitForFinished(30000))
            p.kill();
        // The painter is declared after the writer and so destroyed first, which finishes the page
        // before the writer goes. The result has the single page the tests count.
        QPdfWriter w(s_klasor->filePath(QStringLiteral("uretimemri.pdf")));
        QPainter painter(&w);
        painter.drawText(QPointF(100, 100), QStringLiteral("Üretim emri"));
    }
    static void TearDownTestSuite()
    {
        delete s_klasor;
        s_klasor = nullptr;
    }
    void SetUp() override
    {
        // Skipping here leaves m_eski empty, which tells TearDown that the current folder was
        // never changed.
        if (!QFile::exists(klip()))
            GTEST_SKIP() << "gst-launch-1.0 could not make the clip";
        m_eski = QDir::currentPath();
        ASSERT_TRUE(m_calisma.isValid());
        QDir::setCurrent(m_calisma.path());
    }
    void TearDown() override
    {
        // The old folder is restored before the fixture's destructor deletes m_calisma, so the
        // process is not left standing in a removed directory.
        if (!m_eski.isEmpty())
            QDir::setCurrent(m_eski);
    }
    static QString klip() { return s_klasor ? s_klasor->filePath(QStringLiteral("uretimemri.wmv")) : QString(); }
    void config(const QString& yol)
    {
        // WriteOnly truncates, so a second call in one test replaces the first address. The QFile
        // closes on return, which puts the text on disk before the window reads it.
        QFile f(m_calisma.filePath(QStringLiteral("config.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Video]\r\nYol=" + yol.toUtf8() + "\r\n");
    }
    static bool bekle(const std::function<bool()>& kosul, int ms = 10000)
    {
        // Keeps the event loop running while waiting; window activation and the player's state
        // changes arrive through it.
        return QTest::qWaitFor(kosul, ms);
    }
    static bool oynuyor(const tlvexp::TFTalvoAnlatim& w)
    {
        // Requires both buttons to agree. This is the window's own idea of playing, which flips at
        // once, while the media backend may reach PlayingState later and is waited for separately.
        return !w.BtnOynat->isEnabled() && w.BtnDurdur->isEnabled();
    }

    static QTemporaryDir* s_klasor;
    QTemporaryDir m_calisma;
    QString m_eski;
};
QTemporaryDir* TalvoAnlatimTest::s_klasor = nullptr;

// Walks the whole toggle with real window activations: start, loss of focus, stop on return, then
// the two buttons.
TEST_F(TalvoAnlatimTest, EachActivationTogglesPlayAndStopAndTheDocumentIsShown)
{
    config(klip());
    DialogScript script;
    tlvexp::TFTalvoAnlatim w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Talvo Anlatım"));
    EXPECT_TRUE(w.BtnOynat->isEnabled());
    EXPECT_FALSE(w.BtnDurdur->isEnabled());
    EXPECT_EQ(w.BtnOynat->size(), QSize(80, 40));
    w.show();
    // The constructor asks for 908 by 588; showEvent has replaced that by the time show() returns.
    EXPECT_EQ(w.size(), QSize(1280, 1024));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(bekle([&] { return oynuyor(w); })) << "the first activation plays";
    EXPECT_EQ(w.DosyaYolu, klip());
    EXPECT_EQ(w.PdfYolu, s_klasor->filePath(QStringLiteral("uretimemri.pdf")));
    // Needs no wait: the document is loaded in the same call that flips the buttons, so it is
    // finished once oynuyor has been seen from the event loop.
    EXPECT_EQ(w.belge()->pageCount(), 1);
    EXPECT_TRUE(bekle([&] { return w.MediaPlayer1->playbackState() == QMediaPlayer::PlayingState; }));

    // deactivated and activated again: it stops
    QWidget baska;
    // A second top-level window takes the focus, which sends w an ActivationChange while it is not
    // the active window.
    baska.setWindowTitle(QStringLiteral("başka"));
    baska.show();
    baska.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&baska));
    EXPECT_TRUE(oynuyor(w)) << "losing the focus changes nothing";
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Regaining the focus ran FormActivate with Play still disabled, hence the stop branch.
    EXPECT_FALSE(oynuyor(w));
    EXPECT_EQ(w.MediaPlayer1->playbackState(), QMediaPlayer::StoppedState);
    // the play button starts it again
    w.BtnOynat->click();
    EXPECT_TRUE(oynuyor(w));
    EXPECT_TRUE(bekle([&] { return w.MediaPlayer1->playbackState() == QMediaPlayer::PlayingState; }));
    // the pause button stops it
    w.BtnDurdur->click();
    // click() does nothing on a disabled button, so this also shows that Pause had been enabled by
    // the restart.
    EXPECT_FALSE(oynuyor(w));
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(u'|').toStdString();
}

TEST_F(TalvoAnlatimTest, WithoutAnAddressOrWithAnotherSchemeNothingPlays)
{
    DialogScript script;
    tlvexp::TFTalvoAnlatim w;
    // The window is never shown in this test, so FormActivate is called directly in place of an
    // activation.
    w.FormActivate();   // no config.ini
    EXPECT_FALSE(oynuyor(w));
    w.BtnOynat->click();
    EXPECT_FALSE(oynuyor(w));
    // An empty source shows that BtnOynatClick returned before it touched the player, not that
    // playback failed.
    EXPECT_EQ(w.MediaPlayer1->source(), QUrl());

    config(QStringLiteral("ftp://127.0.0.1/videolar/uretim/uretimemri.wmv"));
    w.FormActivate();
    EXPECT_FALSE(oynuyor(w));
    EXPECT_EQ(w.MediaPlayer1->source(), QUrl());
    EXPECT_EQ(w.belge()->pageCount(), 0);

    // a document that is not a PDF leaves the side empty, the video plays
    QDir(s_klasor->path()).mkpath(QStringLiteral("bos"));
    // A subfolder lets the broken PDF share the clip's base name without overwriting the good one
    // the other tests use.
    const QString bosKlip = s_klasor->filePath(QStringLiteral("bos/uretimemri.wmv"));
    ASSERT_TRUE(QFile::copy(klip(), bosKlip));
    QFile bozuk(s_klasor->filePath(QStringLiteral("bos/uretimemri.pdf")));
    ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
    bozuk.write("not a pdf");
    bozuk.close();
    config(bosKlip);
    w.FormActivate();
    EXPECT_TRUE(oynuyor(w));
    // load() reports an error for this file and belgeyiGoster closes the document, while the
    // buttons, already switched, stay in the playing state.
    EXPECT_EQ(w.belge()->pageCount(), 0);
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(u'|').toStdString();
}

TEST_F(TalvoAnlatimTest, AnUndecodableClipShowsTheMediaErrorAndTheWindowStaysUsable)
{
    const QString bozuk = m_calisma.filePath(QStringLiteral("bozuk.wmv"));
    QFile f(bozuk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 4096 equal bytes form no media container, so the error must come from the player itself; the
    // address passes izinliAdres as a local path.
    f.write(QByteArray(4096, 'z'));
    f.close();
    config(bozuk);
    DialogScript script;
    tlvexp::TFTalvoAnlatim w;
    w.FormActivate();
    ASSERT_TRUE(bekle([&] { return !script.shown().isEmpty(); })) << "the player's error in a box";
    EXPECT_EQ(script.shown().size(), 1);
    // the buttons still work
    w.BtnDurdur->click();
    // The error left the buttons in the playing state, so Pause was enabled and its click takes
    // the stop branch.
    EXPECT_FALSE(oynuyor(w));
}

TEST_F(TalvoAnlatimTest, AWebAddressFetchesTheDocumentBesideTheVideo)
{
    QFile k(klip());
    ASSERT_TRUE(k.open(QIODevice::ReadOnly));
    const QByteArray video = k.readAll();
    QFile d(s_klasor->filePath(QStringLiteral("uretimemri.pdf")));
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    const QByteArray pdf = d.readAll();
    // Captured by reference below, so the test can make the document vanish from the running
    // server later on.
    bool pdfVar = true;
    talvo::testing::FakeHttp http([&](const talvo::testing::FakeHttp::Request& r) {
        talvo::testing::FakeHttp::Response res;
        if (r.path == "/videolar/uretim/uretimemri.pdf" && pdfVar) {
            res.body = pdf;
            res.headers << "Content-Type: application/pdf";
        } else if (r.path == "/videolar/uretim/uretimemri.wmv") {
            // the player reads the clip in ranges
            qsizetype from = 0;
            for (const QByteArray& h : r.headers)
                if (h.toLower().startsWith("range: bytes="))
                    from = h.mid(13).split('-').value(0).toLongLong();
            res.body = video.mid(from);
            res.headers << "Content-Type: video/ogg" << "Accept-Ranges: bytes";
            // The last byte is numbered size - 1: from 1000 in a clip of 5000 bytes the header
            // reads "bytes 1000-4999/5000". A request from the start keeps the response's default
            // status.
            if (from > 0) {
                res.status = 206;
                res.headers << "Content-Range: bytes " + QByteArray::number(from) + "-"
                                   + QByteArray::number(video.size() - 1) + "/" + QByteArray::number(video.size());
            }
        } else {
            res.status = 404;
        }
        return res;
    });
    const QString adres = QStringLiteral("http://127.0.0.1:%1/videolar/uretim/uretimemri.wmv").arg(http.port());
    config(adres);
    DialogScript script;
    {
        // The inner block destroys the window before the temporary folder is searched, since its
        // destructor removes the last fetched copy.
        tlvexp::TFTalvoAnlatim w;
        w.FormActivate();
        EXPECT_TRUE(oynuyor(w));
        EXPECT_EQ(w.PdfYolu, QStringLiteral("http://127.0.0.1:%1/videolar/uretim/uretimemri.pdf").arg(http.port()));
        EXPECT_EQ(w.belge()->pageCount(), 1);
        // The page count alone does not tell where the document came from; the server's request
        // list proves that it was fetched.
        bool istendi = false;
        for (const auto& r : http.requests())
            istendi = istendi || r.path == "/videolar/uretim/uretimemri.pdf";
        EXPECT_TRUE(istendi);

        // stopped, then a 404 for the document: the side stays empty, no message
        w.FormActivate();
        // Playback is stopped at this point, so the next FormActivate starts again and requests
        // the document anew. The 404 makes indir return false, and belgeyiKapat deletes the file
        // holding the error page.
        pdfVar = false;
        w.FormActivate();
        EXPECT_TRUE(oynuyor(w));
        EXPECT_EQ(w.belge()->pageCount(), 0);
        // Gives a late error box time to appear and be recorded before playback stops.
        QTest::qWait(300);
        w.BtnDurdur->click();
    }
    EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(u'|').toStdString();
    // the fetched copies are gone with the window
    const QStringList kalan = QDir(QDir::tempPath()).entryList({QStringLiteral("tlvexp-*.pdf")});
    EXPECT_TRUE(kalan.isEmpty()) << kalan.join(u' ').toStdString();
}

TEST(TalvoAnlatimAdres, TheDocumentIsTheVideoWithPdfInPlaceOfItsLastThreeCharacters)
{
    EXPECT_EQ(tlvexp::pdfYolu(QStringLiteral("http://h/videolar/uretim/uretimemri.wmv")),
              QStringLiteral("http://h/videolar/uretim/uretimemri.pdf"));
    // Eight characters less three leave "/v/a.", to which "pdf" is added; the dot comes from the
    // video's own name.
    EXPECT_EQ(tlvexp::pdfYolu(QStringLiteral("/v/a.mp4")), QStringLiteral("/v/a.pdf"));
    EXPECT_TRUE(tlvexp::izinliAdres(QStringLiteral("/v/a.wmv")));
    EXPECT_TRUE(tlvexp::izinliAdres(QStringLiteral("file:///v/a.wmv")));
    // The scheme is compared in lower case, so capitals in the address do not matter.
    EXPECT_TRUE(tlvexp::izinliAdres(QStringLiteral("HTTPS://h/a.wmv")));
    EXPECT_FALSE(tlvexp::izinliAdres(QStringLiteral("ftp://h/a.wmv")));
    EXPECT_FALSE(tlvexp::izinliAdres(QStringLiteral("rtsp://h/a.wmv")));
}

} // namespace
