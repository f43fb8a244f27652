/*
 * Turns a picture folder and a bare file name into pixels for a label, and does the file work
 * around that. The size-reducing readers for disk and memory share one decoder routine, which sets
 * the reduced size before any pixels are read. A download goes through curl into a byte array,
 * then to that routine or into a file. Some failures throw Error while others come back as false,
 * an empty text or a null image, so a caller must know which kind it is using. The source of the
 * model folder is kept between calls and shared by the whole process.
 */
#include "core/ResimServisi.h"

#include "core/CurlEasy.h"
#include "platform/Errors.h"
#include "platform/Settings.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QUrl>

#include <cmath>

namespace talvo {

namespace {

QString uzanti(const QString& ad)
{
    return QFileInfo(ad).suffix().toLower();
}

// An empty result means the file could not be opened, so two empty results must not be taken as
// equal content.
QByteArray ozet(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result();
}

int yuvarla(double d)
{
    // 2.5 becomes 2 and 3.5 becomes 4, where std::round would give 3 and 4.
    return int(std::nearbyint(d));   // the default rounding mode sends halves to the even neighbour
}

// Decodes with the reader's own scaling (libjpeg reduces a JPEG while decoding).
QImage okuyucudan(QImageReader& r, QSize kontrol, const QString& ad)
{
    const QSize boyut = r.size();
    // Reducing needs both sizes; a picture whose size is not known before decoding is read whole.
    // 1200 x 800 for a 300 x 300 control has factor 4 and is decoded to 300 x 200.
    if (kontrol.isValid() && boyut.isValid()) {
        const int f = ResimServisi::sigdirmaCarpani(boyut, kontrol);
        // Factor 0 comes from a picture at most half the control's side, or from a control side of
        // 0; the picture then keeps its size and nothing is divided by 0. The floor of 1 keeps
        // thin pictures valid: 4000 x 3 at factor 40 becomes 100 x 1, not 100 x 0.
        if (f > 0)
            r.setScaledSize(QSize(std::max(1, yuvarla(double(boyut.width()) / f)),
                                  std::max(1, yuvarla(double(boyut.height()) / f))));
    }
    QImage img = r.read();
    if (img.isNull())
        throw Error(QStringLiteral("Resim okunamadı: %1\n%2").arg(ad, r.errorString()), QStringLiteral("EInvalidGraphic"));
    return img;
}

size_t bellegeYaz(char* buf, size_t size, size_t count, void* user)
{
    static_cast<QByteArray*>(user)->append(buf, qsizetype(size * count));
    // curl takes a smaller count as a failed write and aborts the transfer.
    return size * count;
}

} // namespace

QString ResimServisi::dosyaAdi(const QString& yol)
{
    const qsizetype i = std::max(yol.lastIndexOf(u'\\'), yol.lastIndexOf(u'/'));
    return i < 0 ? yol : yol.mid(i + 1);
}

bool ResimServisi::resimMi(const QString& ad)
{
    static const QStringList turler{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                    QStringLiteral("bmp"), QStringLiteral("gif")};
    return turler.contains(uzanti(ad));
}

bool ResimServisi::acilabilirMi(const QString& ad)
{
    static const QStringList belgeler{QStringLiteral("pdf"), QStringLiteral("txt"), QStringLiteral("doc"),
                                      QStringLiteral("docx"), QStringLiteral("xls"), QStringLiteral("xlsx"),
                                      QStringLiteral("odt"), QStringLiteral("ods"), QStringLiteral("tif"),
                                      QStringLiteral("tiff")};
    return resimMi(ad) || belgeler.contains(uzanti(ad));
}

bool ResimServisi::jpegMi(const QString& ad)
{
    const QString u = uzanti(ad);
    return u == QLatin1String("jpg") || u == QLatin1String("jpeg");
}

bool ResimServisi::bmpMi(const QString& ad)
{
    return uzanti(ad) == QLatin1String("bmp");
}

bool ResimServisi::webAdresiMi(const QString& klasor)
{
    // Four characters cover https as well; a mixed form such as "hTTP" counts as a local folder.
    const QString bas = klasor.left(4);
    return bas == QLatin1String("http") || bas == QLatin1String("HTTP") || bas == QLatin1String("Http");
}

bool ResimServisi::webResmiMi(const QString& ad)
{
    const QString son = ad.right(4);
    return son == QLatin1String(".jpg") || son == QLatin1String(".JPG") || son == QLatin1String("JPEG")
           || son == QLatin1String("jpeg");
}

QString ResimServisi::yol(const QString& klasor, const QString& ad)
{
    const QString dosya = dosyaAdi(ad).trimmed();
    if (klasor.trimmed().isEmpty() || dosya.isEmpty())
        return {};
    return QDir(klasor).filePath(Paths::safeFileName(dosya));
}

QString ResimServisi::webAdresi(const QString& klasor, const QString& ad)
{
    QString k = klasor;
    // Leaves exactly one slash at the join: "resimler//" with "a b.jpg" gives
    // "resimler/a%20b.jpg".
    while (k.endsWith(u'/'))
        k.chop(1);
    return k + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(dosyaAdi(ad)));
}

namespace {

std::function<QString()>& modelKlasoruKaynagi()
{
    // Built on first use, so it is ready whatever the order in which static objects elsewhere are
    // constructed.
    static std::function<QString()> kaynak;
    return kaynak;
}

} // namespace

std::function<QString()> ResimServisi::setModelKlasoruKaynagi(std::function<QString()> kaynak)
{
    // After the swap the parameter holds the earlier source, which is what the caller gets back.
    std::swap(modelKlasoruKaynagi(), kaynak);
    return kaynak;
}

QString ResimServisi::modelKlasoru()
{
    const auto& kaynak = modelKlasoruKaynagi();
    return kaynak ? kaynak() : QString();
}

QString ResimServisi::bosResim(const QString& programKlasoru)
{
    return QDir(programKlasoru).filePath(QStringLiteral("resimler/bos.jpg"));
}

QString ResimServisi::kopyala(const QString& kaynak, const QString& klasor, Cakisma cakisma)
{
    const QString ham = dosyaAdi(kaynak);
    if (ham.trimmed().isEmpty())
        return {};
    const QString ad = Paths::safeFileName(ham);
    if (klasor.trimmed().isEmpty())
        return ad;
    QDir dir(klasor);
    // This branch does not create a missing folder; the copy then fails and the name is still
    // returned.
    if (cakisma == Cakisma::Koru) {
        const QString hedef = dir.filePath(ad);
        if (!QFileInfo::exists(hedef))
            QFile::copy(kaynak, hedef);
        return ad;
    }
    if (!dir.exists() && !dir.mkpath(QStringLiteral(".")))
        throw Error(QStringLiteral("Resim klasörü açılamadı: %1").arg(klasor));
    // Taken once, before the loop. For an unreadable source it is empty: the comparison below is
    // skipped, and the loop runs on to a free name, where the copy fails and throws.
    const QByteArray kaynakOzet = ozet(kaynak);
    const QFileInfo fi(ad);
    for (int n = 0;; ++n) {
        // Candidates run "a.jpg", "a_1.jpg", "a_2.jpg"; completeBaseName keeps inner dots, so
        // "a.b.jpg" becomes "a.b_1.jpg".
        const QString aday = n == 0 ? ad
                                    : fi.completeBaseName() + QStringLiteral("_%1").arg(n)
                                          + (fi.suffix().isEmpty() ? QString() : u'.' + fi.suffix());
        const QString hedef = dir.filePath(aday);
        if (QFileInfo::exists(hedef)) {
            // Equal content under a taken name is reused, so choosing the same file again, or one
            // already in the folder, adds no copy.
            if (!kaynakOzet.isEmpty() && ozet(hedef) == kaynakOzet)
                return aday;
            continue;
        }
        if (!QFile::copy(kaynak, hedef))
            throw Error(QStringLiteral("Resim kopyalanamadı: %1").arg(kaynak));
        return aday;
    }
}

int ResimServisi::sigdirmaCarpani(QSize resim, QSize kontrol)
{
    const int w = resim.width(), h = resim.height();
    // The longer side decides the factor; a square picture goes by its width.
    if (w < h)
        return kontrol.height() > 0 ? yuvarla(double(h) / kontrol.height()) : 0;
    return kontrol.width() > 0 ? yuvarla(double(w) / kontrol.width()) : 0;
}

QImage ResimServisi::oku(const QString& dosya, QSize kontrol)
{
    QByteArray bicim;
    if (jpegMi(dosya))
        bicim = "jpeg";
    else if (bmpMi(dosya))
        bicim = "bmp";
    else
        return {};
    QImageReader r(dosya, bicim);
    return okuyucudan(r, kontrol, dosya);
}

QImage ResimServisi::bellektenOku(const QByteArray& veri, QSize kontrol)
{
    QBuffer b;
    b.setData(veri);
    b.open(QIODevice::ReadOnly);
    // No format is passed, so the reader works it out from the bytes.
    QImageReader r(&b);
    return okuyucudan(r, kontrol, QStringLiteral("(indirilen)"));
}

void ResimServisi::strechImage(const QString& pRESIMKLASORU, const QString& filename, const QString&, QLabel* Image)
{
    QString dosya = filename;
    if (!QFileInfo::exists(dosya)) {
        dosya = QDir(pRESIMKLASORU).filePath(QStringLiteral("bos.jpg"));
        if (pRESIMKLASORU.isEmpty() || !QFileInfo::exists(dosya))
            return;
    }
    const QImage img = oku(dosya, Image->size());
    if (img.isNull())
        Image->clear();
    else
        Image->setPixmap(QPixmap::fromImage(img));
}

void ResimServisi::strechImage2(const QString& pRESIMKLASORU, const QString& filename, const QString& textname, int en,
                                int boy, QLabel* Image)
{
    if (!QFileInfo::exists(filename)) {
        strechImage(pRESIMKLASORU, filename, textname, Image);
        return;
    }
    // Without a control size the picture is decoded in full, and it is wholly in memory before the
    // same file is replaced below.
    const QImage bmp1 = oku(filename);
    if (bmp1.isNull()) {
        Image->clear();
        return;
    }
    // A side of 0 would give a null image, which a painter cannot draw on.
    QImage bmp2(std::max(1, en), std::max(1, boy), QImage::Format_RGB32);
    {
        // The inner block ends the painter before bmp2 is handed on.
        QPainter p(&bmp2);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(bmp2.rect(), bmp1);
    }
    CombineAndSaveJPG(bmp1, bmp2, filename);
    Image->setPixmap(QPixmap::fromImage(jpegMi(filename) ? bmp1 : bmp2));
}

void ResimServisi::CombineAndSaveJPG(const QImage& Bmp1, const QImage& Bmp2, const QString& Filename)
{
    // the resize dialog asks for the picture fitted into its width and height
    QImage tuval(Bmp2.size(), QImage::Format_RGB32);
    tuval.fill(Qt::white);
    if (!Bmp1.isNull()) {
        // 400 x 200 into 100 x 100 gives 100 x 50, drawn at (0, 25) with white above and below.
        const QSize sig = Bmp1.size().scaled(tuval.size(), Qt::KeepAspectRatio);
        QPainter p(&tuval);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint((tuval.width() - sig.width()) / 2, (tuval.height() - sig.height()) / 2), sig), Bmp1);
    }
    // QSaveFile replaces the target only at commit, so a failed encode leaves the old picture in
    // place.
    QSaveFile f(Filename);
    if (!f.open(QIODevice::WriteOnly) || !tuval.save(&f, "JPEG") || !f.commit())
        throw Error(QStringLiteral("Resim yazılamadı: %1\n%2").arg(Filename, f.errorString()), QStringLiteral("EFCreateError"));
}

QImage ResimServisi::klasordenGoster(const QString& klasor, const QString& ad, const QString& programKlasoru)
{
    QImage img;
    const QString dosya = yol(klasor, ad);
    // QImage loads the file here, so png and gif show too, although oku gives a null image for
    // them.
    if (!dosya.isEmpty() && resimMi(dosya))
        img.load(dosya);
    if (img.isNull())
        img.load(bosResim(programKlasoru));
    return img;
}

bool ResimServisi::ResimGoster(const QString& pUrl, QByteArray& pMS)
{
    if (pUrl.trimmed().isEmpty())
        return false;
    // The callback appends, so bytes of an earlier download must go first; an empty address has
    // already returned and leaves them.
    pMS.clear();
    CurlEasy c;
    c.setUrl(QUrl(pUrl).toEncoded(), 5000, 20000);
    // curl can speak other schemes, such as file; this keeps pUrl to web addresses.
    curl_easy_setopt(c.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c.get(), CURLOPT_WRITEFUNCTION, &bellegeYaz);
    curl_easy_setopt(c.get(), CURLOPT_WRITEDATA, &pMS);
    const QString hata = c.perform();
    if (!hata.isEmpty())
        throw Error(QStringLiteral("%1 alınamadı: %2").arg(pUrl, hata), QStringLiteral("EIdHTTPProtocolException"));
    return c.responseCode() == 200;
}

QImage ResimServisi::webdenOku(const QString& klasor, const QString& ad, QSize kontrol)
{
    if (!webResmiMi(ad))
        return {};
    QByteArray veri;
    // A body that came with another status is dropped here instead of being decoded as a picture.
    if (!ResimGoster(webAdresi(klasor, ad), veri))
        return {};
    return bellektenOku(veri, kontrol);
}

bool ResimServisi::DownLoadInternetFile(const QString& Source, const QString& Dest)
{
    QByteArray veri;
    try {
        if (!ResimGoster(Source, veri))
            return false;
    } catch (const Error&) {
        return false;
    }
    // Opened only once the download has succeeded; a short write skips commit, which keeps an
    // earlier file.
    QSaveFile f(Dest);
    return f.open(QIODevice::WriteOnly) && f.write(veri) == veri.size() && f.commit();
}

QString ResimServisi::webeGonder(const FtpHedef& hesap, const QString& dosya, const QString& uzakAd)
{
    FtpHedef h = hesap;
    // Set on a copy, so the caller's account keeps its own folder.
    h.klasor = QStringLiteral("/public_html/resimler");
    return h.gonder(dosya, Paths::safeFileName(dosyaAdi(uzakAd)));
}

} // namespace talvo
