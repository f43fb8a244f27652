// The day's database backup and its upload to the backup FTP server.
#include "core/Dm.h"
#include "core/FtpHedef.h"
#include "platform/Dialogs.h"
#include "platform/FbBackup.h"
#include "platform/Settings.h"

#include <QFile>
#include <QFileInfo>

#include <zlib.h>

namespace talvo {

namespace {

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
    h.tls = h.tls || s.ftpTls();
    h.klasor = s.ftpFolder();
    h.kullanici = s.ftpUser();
    h.parola = s.ftpPassword();
    return h;
}

struct Yukleme {
    QFile* dosya;
    const TDm::Ilerleme* ilerleme;
    bool iptal = false;
};

size_t oku(char* buf, size_t size, size_t count, void* user)
{
    auto* y = static_cast<Yukleme*>(user);
    const qint64 n = y->dosya->read(buf, qint64(size * count));
    return n < 0 ? CURL_READFUNC_ABORT : size_t(n);
}

int ilerlemeBildir(void* user, curl_off_t, curl_off_t, curl_off_t ultotal, curl_off_t ulnow)
{
    auto* y = static_cast<Yukleme*>(user);
    if (!*y->ilerleme)
        return 0;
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
    curl_slist* komut = curl_slist_append(nullptr, ("DELE " + ad.toUtf8()).constData());
    curl_easy_setopt(c.get(), CURLOPT_QUOTE, komut);
    curl_easy_setopt(c.get(), CURLOPT_NOBODY, 1L);
    c.perform();
    curl_slist_free_all(komut);
}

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
    curl_easy_setopt(c.get(), CURLOPT_INFILESIZE_LARGE, curl_off_t(f.size()));
    curl_easy_setopt(c.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c.get(), CURLOPT_XFERINFOFUNCTION, &ilerlemeBildir);
    curl_easy_setopt(c.get(), CURLOPT_XFERINFODATA, &y);
    hata = c.perform();
    if (y.iptal) {
        yarimKalaniSil(h, ad);
        return Sonuc::Iptal;
    }
    return hata.isEmpty() ? Sonuc::Tamam : Sonuc::Hata;
}

} // namespace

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
    const QString arsiv = Paths::dataFolder() + YedekAdi(bugun) + QStringLiteral(".gz");
    // the day's archive reached the server: nothing to do
    const QString aktarildi = arsiv + QStringLiteral(".aktarildi");
    if (QFile::exists(aktarildi))
        return;

    bool yeni = false;
    if (!QFile::exists(arsiv)) {
        const ConnectionParams kaynak = connectionParams();
        if (kaynak.database.isEmpty() || (!kaynak.remote() && !QFileInfo(kaynak.database).isFile())) {
            Dialogs::showMessage(kYedekHata + QStringLiteral("\nVeritabanı dosyası bulunamadı: ") + kaynak.database);
            return;
        }
        const QString yarim = arsiv + QStringLiteral(".part");
        QFile::remove(yarim);
        gzFile out = gzopen(QFile::encodeName(yarim).constData(), "wb6");
        if (!out) {
            Dialogs::showMessage(kYedekHata + QStringLiteral("\nYedek dosyası oluşturulamadı: ") + yarim);
            return;
        }
        qint64 toplam = 0;
        bool iptal = false, yazilamadi = false;
        try {
            streamBackup(kaynak, [&](const char* data, qsizetype n) {
                if (gzwrite(out, data, unsigned(n)) != int(n)) {
                    yazilamadi = true;
                    return false;
                }
                toplam += n;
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
            Dialogs::showError(kYedekHata, e);
            return;
        }
        if (gzclose(out) != Z_OK)
            yazilamadi = true;
        if (iptal || yazilamadi || toplam == 0 || !QFile::rename(yarim, arsiv)) {
            QFile::remove(yarim);
            if (!iptal)
                Dialogs::showMessage(kYedekHata + QStringLiteral("\nYedek dosyası yazılamadı: ") + arsiv);
            return;
        }
        yeni = true;
    }

    if (InstallSettings::instance().ftpHost().trimmed().isEmpty()) {
        Dialogs::showMessage(kYalnizYerel + arsiv);
        return;
    }
    QString hata;
    switch (ftpYukle(arsiv, ilerleme, hata)) {
    case Sonuc::Tamam: {
        QFile isaret(aktarildi);
        if (isaret.open(QIODevice::WriteOnly))
            isaret.write(QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8());
        Dialogs::showMessage(kAktarimTamam);
        break;
    }
    case Sonuc::Hata:
        // the archive stays: the next run of the day uploads it
        Dialogs::showError(kAktarimHata, FtpError(hata));
        break;
    case Sonuc::Iptal:
        if (yeni)
            QFile::remove(arsiv);
        break;
    }
}

} // namespace talvo
