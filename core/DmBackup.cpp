// The day's database backup and its upload to the backup FTP server.
#include "core/Dm.h"
#include "core/FtpHedef.h"
#include "platform/Dialogs.h"
#include "platform/FbBackup.h"
#include "platform/Settings.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <zlib.h>

namespace talvo {

namespace {

// Makes one gzip archive of the database per day and sends it over FTP. YedekAl does the work and
// returns a text with an error flag, and YedekSonucunuGoster turns that into a dialog. Three file
// names carry the state between runs: ".part" while writing, ".gz" once complete, and
// ".gz.aktarildi" after the upload. Both YedekAl and ServerUpload send through ftpYukle, whose
// result keeps a cancel by the user apart from a failure.
const QString kAktarimTamam = QStringLiteral("Aktarım Başarıyla Tamamlandı!");
const QString kYedekHata = QStringLiteral("Yedekleme Yapılamadı!");
const QString kAktarimHata = QStringLiteral("Yedek sunucuya aktarılamadı!");

const QString kYalnizYerel = QStringLiteral("Yedek sunucusu tanımlı olmadığı için yedek bu bilgisayarda kaldı:\n");

class FtpError : public Error {
public:
    explicit FtpError(QString message) : Error(std::move(message), QStringLiteral("EFtpError")) {}
};

enum class Sonuc { Tamam, Hata, Iptal };

// The backup server of the installation settings.
FtpHedef ayarlardan()
{
    const InstallSettings& s = InstallSettings::instance();
    FtpHedef h = FtpHedef::adresten(s.ftpHost(), s.ftpPort());
    // TLS is on if either the address or the separate setting asks for it.
    h.tls = h.tls || s.ftpTls();
    h.klasor = s.ftpFolder();
    h.kullanici = s.ftpUser();
    h.parola = s.ftpPassword();
    return h;
}

// Shared by the two curl callbacks during one transfer. The pointers are borrowed from ftpYukle,
// so they must stay valid until perform returns.
struct Yukleme {
    QFile* dosya;
    const TDm::Ilerleme* ilerleme;
    bool iptal = false;
};

// Feeds curl the next piece of the file; 0 at the end of the file ends the upload. A read error is
// -1, which cast to size_t would look like a huge count, so it becomes an abort instead.
size_t oku(char* buf, size_t size, size_t count, void* user)
{
    auto* y = static_cast<Yukleme*>(user);
    const qint64 n = y->dosya->read(buf, qint64(size * count));
    return n < 0 ? CURL_READFUNC_ABORT : size_t(n);
}

// A non-zero return makes curl stop the transfer. The iptal flag is set first, because curl
// reports that stop as an error like any other.
int ilerlemeBildir(void* user, curl_off_t, curl_off_t, curl_off_t ultotal, curl_off_t ulnow)
{
    auto* y = static_cast<Yukleme*>(user);
    if (!*y->ilerleme)
        return 0;
    // With 50 of 200 bytes sent this gives 25. Until curl knows the total it is 0, and -1 then
    // stands for an unknown percentage.
    const int yuzde = ultotal > 0 ? int(ulnow * 100 / ultotal) : -1;
    if (!(*y->ilerleme)(yuzde, QStringLiteral("Yedek sunucuya aktarılıyor..."))) {
        y->iptal = true;
        return 1;
    }
    return 0;
}

// A part of the file may be on the server after a cancelled transfer.
void yarimKalaniSil(const FtpHedef& h, const QString& ad)
{
    CurlEasy c;
    c.setUrl(h.url(QString()), 5000, 10000);
    h.ayarla(c);
    // curl copies the command text into the list, so the temporary may go, but the list itself
    // must live until perform has finished.
    curl_slist* komut = curl_slist_append(nullptr, ("DELE " + ad.toUtf8()).constData());
    curl_easy_setopt(c.get(), CURLOPT_QUOTE, komut);
    // Without a body curl only logs in and sends the command, with no directory listing. The
    // result is ignored, as there may be no partial file to delete.
    curl_easy_setopt(c.get(), CURLOPT_NOBODY, 1L);
    c.perform();
    curl_slist_free_all(komut);
}

// Sends one file under its own name, without its folder. hata has a meaning for the caller only
// with Sonuc::Hata.
Sonuc ftpYukle(const QString& pDosya, const TDm::Ilerleme& ilerleme, QString& hata)
{
    const FtpHedef h = ayarlardan();
    if (h.host.isEmpty()) {
        hata = QStringLiteral("Yedek sunucusu tanımlı değil.");
        return Sonuc::Hata;
    }
    QFile f(pDosya);
    if (!f.open(QIODevice::ReadOnly)) {
        hata = QStringLiteral("%1 açılamadı: %2").arg(pDosya, f.errorString());
        return Sonuc::Hata;
    }
    const QString ad = QFileInfo(pDosya).fileName();
    Yukleme y{&f, &ilerleme};
    CurlEasy c;
    c.setUrl(h.url(ad), 10000, 0);
    h.ayarla(c);
    curl_easy_setopt(c.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c.get(), CURLOPT_READFUNCTION, &oku);
    curl_easy_setopt(c.get(), CURLOPT_READDATA, &y);
    // The size also becomes the total that ilerlemeBildir computes its percentage from.
    curl_easy_setopt(c.get(), CURLOPT_INFILESIZE_LARGE, curl_off_t(f.size()));
    // curl calls the progress function only when this option is 0.
    curl_easy_setopt(c.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c.get(), CURLOPT_XFERINFOFUNCTION, &ilerlemeBildir);
    curl_easy_setopt(c.get(), CURLOPT_XFERINFODATA, &y);
    hata = c.perform();
    // Tested before hata, since a cancelled transfer leaves an error text there too.
    if (y.iptal) {
        yarimKalaniSil(h, ad);
        return Sonuc::Iptal;
    }
    return hata.isEmpty() ? Sonuc::Tamam : Sonuc::Hata;
}

} // namespace

// Day and month are not padded: 5 March 2024 ends in "_5_3_2024.FDB". The same firm, period and
// day give the same name, which is how YedekAl finds an earlier run's files.
QString TDm::YedekAdi(const QDate& gun) const
{
    return Paths::safeFileName(glbFirmaadi.trimmed()) + u'_' + Paths::safeFileName(glbFirmadonem.trimmed()) + u'_'
           + QString::number(gun.day()) + u'_' + QString::number(gun.month()) + u'_' + QString::number(gun.year())
           + QStringLiteral(".FDB");
}

bool TDm::ServerUpload(const QString& pDosya, const Ilerleme& ilerleme)
{
    QString hata;
    switch (ftpYukle(pDosya, ilerleme, hata)) {
    case Sonuc::Tamam:
        Dialogs::showMessage(kAktarimTamam);
        return true;
    case Sonuc::Hata:
        Dialogs::showError(kAktarimHata, FtpError(hata));
        return false;
    case Sonuc::Iptal:
        break;
    }
    return false;
}

void TDm::VeritabaniYedekle(const Ilerleme& ilerleme)
{
    VeritabaniYedekle(QDate::currentDate(), ilerleme);
}

void TDm::VeritabaniYedekle(const QDate& bugun, const Ilerleme& ilerleme)
{
    YedekSonucunuGoster(YedekAl(bugun, ilerleme));
}

void TDm::YedekSonucunuGoster(const YedekSonucu& sonuc)
{
    // An empty text means there is nothing to tell: the day was already uploaded, or the user
    // cancelled.
    if (sonuc.metin.isEmpty())
        return;
    if (sonuc.hata)
        Dialogs::messageDlg(sonuc.metin, DlgType::Error, {DlgButton::Ok});
    else
        Dialogs::showMessage(sonuc.metin);
}

// Shows no dialog itself; every outcome goes into the returned YedekSonucu.
TDm::YedekSonucu TDm::YedekAl(const QDate& bugun, const Ilerleme& ilerleme)
{
    const auto yedekHatasi = [](const QString& neden) {
        return YedekSonucu{kYedekHata + u'\n' + neden, true};
    };
    const QString arsiv = Paths::dataFolder() + YedekAdi(bugun) + QStringLiteral(".gz");
    // the day's archive reached the server: nothing to do
    const QString aktarildi = arsiv + QStringLiteral(".aktarildi");
    if (QFile::exists(aktarildi))
        return {};

    bool yeni = false;
    // An archive left by an earlier run of the day is complete, so only its upload is repeated.
    if (!QFile::exists(arsiv)) {
        const ConnectionParams kaynak = connectionParams();
        // Only a local database can be looked up as a file here; a remote path belongs to the
        // other machine.
        if (kaynak.database.isEmpty() || (!kaynak.remote() && !QFileInfo(kaynak.database).isFile()))
            return yedekHatasi(QStringLiteral("Veritabanı dosyası bulunamadı: ") + kaynak.database);
        const QString yarim = arsiv + QStringLiteral(".part");
        QFile::remove(yarim);
        gzFile out = gzopen(QFile::encodeName(yarim).constData(), "wb6");
        if (!out)
            return yedekHatasi(QStringLiteral("Yedek dosyası oluşturulamadı: %1 (%2)").arg(yarim, qt_error_string(errno)));
        qint64 toplam = 0;
        // iptal and yazmaHatasi are set inside the callback and tell the code after the stream why
        // it returned false.
        bool iptal = false;
        QString yazmaHatasi;
        try {
            streamBackup(kaynak, [&](const char* data, qsizetype n) {
                if (gzwrite(out, data, unsigned(n)) != int(n)) {
                    int kod = Z_OK;
                    const char* neden = gzerror(out, &kod);
                    yazmaHatasi = kod == Z_ERRNO ? qt_error_string(errno) : QString::fromUtf8(neden);
                    return false;
                }
                toplam += n;
                // Counts bytes before compression: 1572864 bytes show as 1.5 MB.
                const QString metin =
                    QStringLiteral("Yedek alınıyor... %1 MB").arg(double(toplam) / 1048576.0, 0, 'f', 1);
                if (ilerleme && !ilerleme(-1, metin)) {
                    iptal = true;
                    return false;
                }
                return true;
            });
        } catch (const Error& e) {
            gzclose(out);
            QFile::remove(yarim);
            return {failureText(kYedekHata, e), true};
        }
        // Closing writes out the last compressed data, so a full disk may show up only here. An
        // earlier write error is kept, being closer to the cause.
        if (gzclose(out) != Z_OK && yazmaHatasi.isEmpty())
            yazmaHatasi = qt_error_string(errno);
        if (iptal) {
            QFile::remove(yarim);
            return {};
        }
        // A stream that ends without any data counts as a failure; otherwise an empty archive
        // would pass for the day's backup.
        if (yazmaHatasi.isEmpty() && toplam == 0)
            yazmaHatasi = QStringLiteral("veritabanından yedek gelmedi");
        QFile parca(yarim);
        // The final name appears only after a complete write, and the check for an existing
        // archive relies on that.
        if (yazmaHatasi.isEmpty() && !parca.rename(arsiv))
            yazmaHatasi = parca.errorString();
        if (!yazmaHatasi.isEmpty()) {
            QFile::remove(yarim);
            return yedekHatasi(QStringLiteral("Yedek dosyası yazılamadı: %1 (%2)").arg(arsiv, yazmaHatasi));
        }
        yeni = true;
    }

    // Having no server is not an error: the archive stays, and the message names its path.
    if (InstallSettings::instance().ftpHost().trimmed().isEmpty())
        return {kYalnizYerel + arsiv, false};
    QString hata;
    switch (ftpYukle(arsiv, ilerleme, hata)) {
    case Sonuc::Tamam: {
        // Only the existence of this file is tested on the next run, not the time written in it.
        QFile isaret(aktarildi);
        if (isaret.open(QIODevice::WriteOnly))
            isaret.write(QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8());
        return {kAktarimTamam + u'\n' + arsiv, false};
    }
    case Sonuc::Hata:
        // the archive stays: the next run of the day uploads it
        return {failureText(kAktarimHata, FtpError(hata)), true};
    case Sonuc::Iptal:
        // Cancelling the upload discards only an archive made in this run; one from an earlier run
        // is kept.
        if (yeni)
            QFile::remove(arsiv);
        break;
    }
    return {};
}

} // namespace talvo
