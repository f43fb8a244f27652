#pragma once
// Installation settings, the maker's registry key, the program's folders and the
// protection of secrets (service passwords encrypted, user passwords hashed).
#include "platform/IniFile.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace talvo {

// The one INI file of the installation: "Kurulum.ini" in the program folder, or the file
// named by TALVO_SETTINGS. Missing file, keys or blank values give the defaults.
class InstallSettings {
public:
    explicit InstallSettings(const QString& fileName);

    static const InstallSettings& instance();       // loaded on first use
    static QString defaultFileName();
    static void setFileForTests(const QString& fileName);   // empty: back to the default file
    static void reload();                            // re-reads the instance's file

    QString fileName() const { return m_ini.fileName(); }

    QString dbUser() const;           // [Veritabani] Kullanici, default SYSDBA
    QString dbPassword() const;       // [Veritabani] Parola (may be encrypted), default masterkey
    QString administrator() const;    // [Sistem] Yonetici, default Talvo; matched exactly
    QString generalAccount() const;   // [Sistem] GenelHesap, default empty (no one)
    QString demoPassword() const;     // [Sistem] DemoParola, default talvo
    // [Mail] <word>: SMTP host of the provider words "gmail", "hotmail", "yandex" (exact,
    // lower case); any other word has no host (empty).
    QString smtpHost(const QString& providerWord) const;
    QString ipLookupUrl() const;      // [Servis] IpAdresi, default empty
    // [Servis] MailIptalAdresi: the page bulk mail links to for unsubscribing; empty: no link.
    QString mailUnsubscribeUrl() const;
    // [Servis] DestekMail: the support mailbox that ticket notifications go to; default empty.
    QString supportMailbox() const;
    QString rateArchiveUrl() const;   // [Servis] KurArsiv, default https://www.tcmb.gov.tr/kurlar/
    // Hosts of the two daily-rate feeds the preferences offer: the central bank (scheme and host
    // of KurArsiv) and the software supplier ([Servis] KurTedarikci, default empty).
    QString centralBankRateHost() const;
    QString supplierRateHost() const;
    // Account of the other company databases the update propagation reaches:
    // [Guncelleme] Kullanici (default sysdba) and Parola (may be encrypted, default plumbogin).
    QString updateTargetUser() const;
    QString updateTargetPassword() const;
    QString ftpHost() const;          // [Yedek] FtpSunucu
    QString ftpUser() const;          // [Yedek] FtpKullanici
    QString ftpPassword() const;      // [Yedek] FtpParola (may be encrypted)
    QString ftpFolder() const;        // [Yedek] FtpKlasor, default /firmayedekler
    int ftpPort() const;              // [Yedek] FtpPort, default 21
    bool ftpTls() const;              // [Yedek] FtpTls: "1" uploads over FTPS (TLS required)
    QString keyFile() const;          // [Anahtar] KeyFile, default <data folder>/talvo.key
    // The e-document integrator: its document page ([EBelge] SayfaAdresi; without a scheme
    // "http://" is meant), its service address ([EBelge] ServisAdresi) and the service's XML
    // namespace ([EBelge] Namespace). Empty when not set.
    QString eDocumentPageUrl() const;
    QString eDocumentServiceUrl() const;
    QString eDocumentNamespace() const;
    // [EBelge] CaDosyasi: a PEM file of the integrator's certificate authority when the
    // system's do not cover it; empty: the system's.
    QString eDocumentCaFile() const;
    // The SMS gateway's address ([Servis] SmsAdresi), empty when not set.
    QString smsGatewayUrl() const;
    // [Servis] WebFtpTls: "1" uploads to the company's web host over FTPS (TLS required).
    bool webFtpTls() const;
    // Limits of the spreadsheet imports ([Excel] AzamiSatir, AzamiSutun, AzamiBoyutMB,
    // AzamiOran): a positive whole number, else `def`.
    qint64 excelLimit(const QString& key, qint64 def) const;

private:
    QString value(const QString& section, const QString& key, const QString& def) const;
    QString secret(const QString& section, const QString& key, const QString& def) const;
    IniFile m_ini;
};

// The maker's registry key (HKCU\Software\Orn\Talvo.v4 on Windows, a config file elsewhere)
// with the values DbPath, DownloadPath and Path. Tests redirect it with QSettings::setPath.
class MakerRegistry {
public:
    static QString value(const QString& name);
    static void setValue(const QString& name, const QString& value);
};

class Paths {
public:
    // The program folder, ending with "/".
    static QString exeFolder();
    // The writable folder for per-user files, ending with "/": TALVO_DATA_DIR when set, else
    // the program folder when writable, else the per-user application data folder (created).
    static QString dataFolder();
    // The operating-system user's own folder, ending with "/", made readable by that user
    // only (0700): TALVO_USER_DIR when set, else "<user's application data>/Talvo/". Never
    // the shared program folder.
    static QString userFolder();
    // A file name built from codes, user or company names: no path separators, "..",
    // control characters or characters Windows refuses, no leading or trailing dots and
    // blanks, no device name; never empty ("_").
    static QString safeFileName(const QString& name);
};

// Service passwords encrypted under the installation key (32 random bytes in the key file
// of the installation settings, created with owner-only access when missing). Stored form:
// "enc1:" + base64(nonce + cipher).
class SecretBox {
public:
    // keyFile empty: the installation's key file. An empty text stays empty.
    static QString encrypt(const QString& plain, const QString& keyFile = {});
    // A value not in the stored form is returned as it stands; a damaged one throws talvo::Error.
    static QString decrypt(const QString& stored, const QString& keyFile = {});
    static bool isEncrypted(const QString& stored);
    // The key of a key file, created when missing.
    static QByteArray loadKey(const QString& keyFile);
};

// User passwords and security answers: salted one-way hashes (Argon2 through libsodium).
class PasswordHash {
public:
    static QString hash(const QString& plain);
    // A stored value that is not a hash (old rows) is compared as plain text.
    static bool verify(const QString& stored, const QString& plain);
    static bool isHash(const QString& stored);
    // Minimal work factors: called by the test programs' main only.
    static void setFastForTests(bool fast);
};

} // namespace talvo
