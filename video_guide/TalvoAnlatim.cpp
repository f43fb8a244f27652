/*
 * Plays a tutorial video with its PDF beside it, both found from one address. Activating the
 * window or clicking either transport button ends in BtnOynatClick, whose stop or play choice
 * rests on which button is enabled. Playing starts the media first and then loads the document, so
 * a failed document never holds back the video. A web document is first downloaded to a temporary
 * file whose name the window keeps until belgeyiKapat deletes it.
 */
#include "video_guide/TalvoAnlatim.h"

#include "core/CurlEasy.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"

#include <QAudioOutput>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMediaPlayer>
#include <QPdfDocument>
#include <QPdfView>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryFile>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace tlvexp {

namespace {

constexpr int kBaglantiMs = 3000;
constexpr int kAktarimMs = 15000;

// libcurl aborts the transfer when the returned count differs from size * nmemb, so a failed or
// short disk write makes perform() report an error.
size_t dosyayaYaz(char* ptr, size_t size, size_t nmemb, void* userdata)
{
    auto* f = static_cast<QFile*>(userdata);
    const qint64 n = f->write(ptr, static_cast<qint64>(size * nmemb));
    return n < 0 ? 0 : static_cast<size_t>(n);
}

QUrl adresUrl(const QString& adres)
{
    const QUrl url(adres);
    // "C:\a.wmv" parses with the one-letter scheme "c" and "/v/a.wmv" with none, so both fall
    // through to the local branch, while "http" has four letters and is kept.
    if (url.scheme().size() > 1)
        return url;
    // a plain path (or "C:\..."): a local file
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(adres));
}

void ortala(QWidget* w)
{
    if (const QScreen* s = QGuiApplication::primaryScreen())
        w->move(s->availableGeometry().center() - w->rect().center());
}

} // namespace

QString pdfYolu(const QString& dosyaYolu)
{
    return dosyaYolu.left(dosyaYolu.size() - 3) + QStringLiteral("pdf");
}

bool izinliAdres(const QString& adres)
{
    // Going through adresUrl first gives plain paths the scheme "file", so they pass the same test
    // as web addresses.
    const QString sema = adresUrl(adres).scheme().toLower();
    return sema == QLatin1String("file") || sema == QLatin1String("http") || sema == QLatin1String("https");
}

bool indir(const QString& adres, const QString& dosya)
{
    QFile f(dosya);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    talvo::CurlEasy curl;
    curl.setUrl(adres.toUtf8(), kBaglantiMs, kAktarimMs);
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    // Without redirects a 302 stays the final status and fails the check for 200 below.
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &dosyayaYaz);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &f);
    const QString hata = curl.perform();
    f.close();
    // libcurl counts a delivered 404 page as a successful transfer, so the status is tested as
    // well as the error text.
    return hata.isEmpty() && curl.responseCode() == 200;
}

TFTalvoAnlatim::TFTalvoAnlatim(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FTalvoAnlatim"));
    setWindowTitle(QStringLiteral("Talvo Anlatım"));
    resize(908, 588);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(10, 10, 10, 10);
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("Panel1"));
    bar->setFixedHeight(50);
    auto* bl = new QHBoxLayout(bar);
    bl->setContentsMargins(0, 0, 0, 0);
    const auto dugme = [&](const QString& ad, QStyle::StandardPixmap resim) {
        auto* b = new QPushButton(bar);
        b->setObjectName(ad);
        b->setFixedSize(80, 40);
        b->setIcon(style()->standardIcon(resim));
        b->setIconSize(QSize(24, 24));
        return b;
    };
    BtnOynat = dugme(QStringLiteral("BtnOynat"), QStyle::SP_MediaPlay);
    BtnDurdur = dugme(QStringLiteral("BtnDurdur"), QStyle::SP_MediaPause);
    BtnCikis = dugme(QStringLiteral("BtnCikis"), QStyle::SP_MediaStop);
    // Play enabled with Pause disabled is the stopped state that BtnOynatClick reads; the window
    // must start in it.
    BtnDurdur->setEnabled(false);
    bl->addWidget(BtnOynat);
    bl->addWidget(BtnDurdur);
    bl->addStretch(1);
    bl->addWidget(BtnCikis);
    lay->addWidget(bar);

    auto* govde = new QHBoxLayout;
    govde->setSpacing(10);
    MediaPlayerControl1 = new QVideoWidget(this);
    MediaPlayerControl1->setObjectName(QStringLiteral("MediaPlayerControl1"));
    // The video takes the stretch and the document keeps 500 pixels: at a window width of 1280,
    // less 20 for margins and 10 for spacing, 750 remain for the video.
    govde->addWidget(MediaPlayerControl1, 1);
    WebBrowser1 = new QPdfView(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setFixedWidth(500);
    m_belge = new QPdfDocument(this);
    WebBrowser1->setDocument(m_belge);
    WebBrowser1->setPageMode(QPdfView::PageMode::MultiPage);
    WebBrowser1->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    govde->addWidget(WebBrowser1);
    lay->addLayout(govde, 1);

    MediaPlayer1 = new QMediaPlayer(this);
    MediaPlayer1->setObjectName(QStringLiteral("MediaPlayer1"));
    m_ses = new QAudioOutput(this);
    MediaPlayer1->setAudioOutput(m_ses);
    MediaPlayer1->setVideoOutput(MediaPlayerControl1);
    // the player's own error in a box; the window stays usable
    connect(MediaPlayer1, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& metin) {
        // A further error while the box is open is dropped. The same flag makes changeEvent ignore
        // activations meanwhile, so the box cannot toggle playback.
        if (m_hataGosteriliyor)
            return;
        m_hataGosteriliyor = true;
        talvo::guarded([&] { talvo::Dialogs::showMessage(metin.isEmpty() ? QStringLiteral("Video oynatılamadı.") : metin); });
        m_hataGosteriliyor = false;
    });

    talvo::connectGuarded(BtnOynat, &QPushButton::clicked, this, [this] { BtnOynatClick(); });
    // Both buttons share one handler, since the enabled flags already tell it which way to go.
    talvo::connectGuarded(BtnDurdur, &QPushButton::clicked, this, [this] { BtnOynatClick(); });
    connect(BtnCikis, &QPushButton::clicked, this, &QWidget::close);

    ortala(this);
}

TFTalvoAnlatim::~TFTalvoAnlatim()
{
    // The child objects still exist here; QWidget's destructor deletes them afterwards. Closing
    // the document also removes a downloaded copy.
    MediaPlayer1->stop();
    belgeyiKapat();
}

void TFTalvoAnlatim::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The new size moves the centre, so the window is placed again after the constructor's
    // placement at 908 by 588.
    resize(1280, 1024);
    ortala(this);
}

void TFTalvoAnlatim::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // ActivationChange arrives for losing the focus as well as gaining it; isActiveWindow() keeps
    // only the gain.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !m_hataGosteriliyor)
        talvo::guarded([this] { FormActivate(); });
}

void TFTalvoAnlatim::FormActivate()
{
    // The file is read anew at each activation, so a changed address takes effect at the next
    // start, even though an activation during playback only stops.
    const talvo::IniFile ini(QDir::currentPath() + QStringLiteral("/config.ini"));
    DosyaYolu = ini.readString(QStringLiteral("Video"), QStringLiteral("Yol"), {});
    BtnOynatClick();
}

void TFTalvoAnlatim::BtnOynatClick()
{
    // A disabled Play button means playing. The player's own state is not consulted, so after a
    // media error the next call still takes this stop branch.
    if (!BtnOynat->isEnabled()) {
        BtnDurdur->setEnabled(false);
        BtnOynat->setEnabled(true);
        MediaPlayer1->stop();
        return;
    }
    if (DosyaYolu.isEmpty() || !izinliAdres(DosyaYolu))
        return;
    MediaPlayer1->setSource(adresUrl(DosyaYolu));
    MediaPlayer1->play();
    BtnDurdur->setEnabled(true);
    BtnOynat->setEnabled(false);
    PdfYolu = pdfYolu(DosyaYolu);
    // the video plays without its document when that cannot be had
    try {
        belgeyiGoster();
    } catch (...) {
        // Clears a partly loaded document and deletes any temporary file made before the
        // exception.
        belgeyiKapat();
    }
}

void TFTalvoAnlatim::belgeyiGoster()
{
    // m_geciciBelge holds one name only, so the previous copy must be deleted before a new name
    // overwrites it.
    belgeyiKapat();
    const QUrl url = adresUrl(PdfYolu);
    QString dosya;
    if (url.isLocalFile()) {
        dosya = url.toLocalFile();
    } else {
        QTemporaryFile gecici(QDir::tempPath() + QStringLiteral("/tlvexp-XXXXXX.pdf"));
        // The QTemporaryFile object ends with this block, but the file has to survive for load()
        // and for as long as it is shown.
        gecici.setAutoRemove(false);
        if (!gecici.open())
            return;
        // Recorded before the download, so that belgeyiKapat can delete the file when indir fails.
        m_geciciBelge = gecici.fileName();
        gecici.close();
        if (!indir(PdfYolu, m_geciciBelge)) {
            belgeyiKapat();
            return;
        }
        dosya = m_geciciBelge;
    }
    if (m_belge->load(dosya) != QPdfDocument::Error::None)
        belgeyiKapat();
}

void TFTalvoAnlatim::belgeyiKapat()
{
    // The document lets go of the file before it is deleted. Only downloaded copies are named in
    // m_geciciBelge, so a local PDF is never removed, and calling this repeatedly is harmless.
    m_belge->close();
    if (!m_geciciBelge.isEmpty()) {
        QFile::remove(m_geciciBelge);
        m_geciciBelge.clear();
    }
}

} // namespace tlvexp
