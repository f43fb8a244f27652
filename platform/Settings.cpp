/*
 * Reads the installation's settings, finds the folders the program works in, and encrypts or
 * hashes its secrets. The typed getters of InstallSettings go through value(), or through secret()
 * for passwords that may be stored encrypted. The parts depend on each other: secret() calls
 * SecretBox::decrypt with the path from keyFile(), that path defaults to a file in
 * Paths::dataFolder(), and SecretBox in turn asks the shared InstallSettings instance for it when
 * a caller names no key file. PasswordHash stands apart and uses no key. Failures of the
 * encryption and hashing steps are thrown as Error.
 */
#include "platform/Settings.h"

#include "platform/Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <sodium.h>

#include <atomic>
#include <memory>

namespace talvo {

namespace {

// Must run before any other libsodium call. The result is kept for the life of the process, so
// after a failure each later call throws again without another attempt.
void ensureSodium()
{
    static const int state = sodium_init();   // thread-safe once; 1 means "already done"
    if (state < 0)
        throw Error(QStringLiteral("Şifreleme kitaplığı başlatılamadı."));
}

QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// Holds the shared instance behind instance(), setFileForTests() and reload(). As a static inside
// a function it is built on first use, whatever the order in which other statics are initialised.
std::unique_ptr<InstallSettings>& installSlot()
{
    static std::unique_ptr<InstallSettings> slot;
    return slot;
}

QString& testSettingsFile()
{
    static QString file;
    return file;
}

} // namespace

// ---- InstallSettings -------------------------------------------------------------

InstallSettings::InstallSettings(const QString& fileName) : m_ini(fileName) {}

QString InstallSettings::defaultFileName()
{
    const QString env = qEnvironmentVariable("TALVO_SETTINGS");
    return env.isEmpty() ? Paths::exeFolder() + QStringLiteral("Kurulum.ini") : env;
}

// The file name is chosen once, when the slot is still empty. A later change of TALVO_SETTINGS is
// not noticed here, and reload() reads the same file again.
const InstallSettings& InstallSettings::instance()
{
    auto& slot = installSlot();
    if (!slot)
        slot = std::make_unique<InstallSettings>(testSettingsFile().isEmpty() ? defaultFileName()
                                                                               : testSettingsFile());
    return *slot;
}

// Both change the instance in place: references callers keep stay valid.
void InstallSettings::setFileForTests(const QString& fileName)
{
    // Remembered even when no instance exists yet, so that the first instance() call opens this
    // file.
    testSettingsFile() = fileName;
    auto& slot = installSlot();
    if (slot)
        slot->m_ini = IniFile(fileName.isEmpty() ? defaultFileName() : fileName);
}

void InstallSettings::reload()
{
    // Without an instance there is nothing to refresh: the first instance() call will read the
    // file anyway.
    if (auto& slot = installSlot())
        slot->m_ini.reload();
}

// An empty entry counts as a missing one, so a default cannot be switched off by leaving its key
// blank. FtpKlasor= still gives /firmayedekler.
QString InstallSettings::value(const QString& section, const QString& key, const QString& def) const
{
    const QString v = m_ini.readString(section, key);
    return v.isEmpty() ? def : v;
}

// A password kept in the settings file, encrypted or (as the installer left it) plain.
QString InstallSettings::secret(const QString& section, const QString& key, const QString& def) const
{
    const QString v = value(section, key, def);
    // keyFile() reads its path with value() and not with secret(), which keeps this call from
    // going round in a circle. The default passes through the same test and comes back unchanged
    // unless it has the encrypted form.
    return SecretBox::isEncrypted(v) ? SecretBox::decrypt(v, keyFile()) : v;
}

QString InstallSettings::dbUser() const
{
    return value(QStringLiteral("Veritabani"), QStringLiteral("Kullanici"), QStringLiteral("SYSDBA"));
}

QString InstallSettings::dbPassword() const
{
    // The default is what an untouched Firebird installation has, nothing of ours.
    return secret(QStringLiteral("Veritabani"), QStringLiteral("Parola"), QStringLiteral("masterkey"));
}

QString InstallSettings::administrator() const
{
    return value(QStringLiteral("Sistem"), QStringLiteral("Yonetici"), QStringLiteral("Talvo"));
}

QString InstallSettings::generalAccount() const
{
    return value(QStringLiteral("Sistem"), QStringLiteral("GenelHesap"), QString());
}

QString InstallSettings::demoPassword() const
{
    return value(QStringLiteral("Sistem"), QStringLiteral("DemoParola"), QStringLiteral("talvo"));
}

QString InstallSettings::smtpHost(const QString& providerWord) const
{
    // Each word serves both as the accepted provider name and as the key under [Mail] that can
    // replace the host beside it.
    static const QList<std::pair<QString, QString>> defaults = {
        {QStringLiteral("gmail"), QStringLiteral("smtp.gmail.com")},
        {QStringLiteral("hotmail"), QStringLiteral("smtp-mail.outlook.com")},
        {QStringLiteral("yandex"), QStringLiteral("smtp.yandex.com.tr")},
    };
    // The provider word is matched exactly; the INI key lookup alone would ignore case.
    for (const auto& [word, host] : defaults)
        if (word == providerWord)
            return value(QStringLiteral("Mail"), word, host);
    return {};
}

QString InstallSettings::ipLookupUrl() const
{
    return value(QStringLiteral("Servis"), QStringLiteral("IpAdresi"), {});
}

QString InstallSettings::mailUnsubscribeUrl() const
{
    return value(QStringLiteral("Servis"), QStringLiteral("MailIptalAdresi"), {}).trimmed();
}

QString InstallSettings::supportMailbox() const
{
    return value(QStringLiteral("Servis"), QStringLiteral("DestekMail"), {}).trimmed();
}

QString InstallSettings::rateArchiveUrl() const
{
    return value(QStringLiteral("Servis"), QStringLiteral("KurArsiv"), QStringLiteral("https://www.tcmb.gov.tr/kurlar/"));
}

QString InstallSettings::centralBankRateHost() const
{
    const QUrl url(rateArchiveUrl());
    return url.isValid() && !url.host().isEmpty() ? url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery |
                                                                 QUrl::RemoveFragment).toString()
                                                  : QStringLiteral("https://www.tcmb.gov.tr");
}

QString InstallSettings::supplierRateHost() const
{
    QString v = value(QStringLiteral("Servis"), QStringLiteral("KurTedarikci"), {});
    // All closing slashes go, so a path that starts with "/" can be appended without doubling it.
    while (v.endsWith(QLatin1Char('/')))
        v.chop(1);
    return v;
}

QString InstallSettings::updateTargetUser() const
{
    return value(QStringLiteral("Guncelleme"), QStringLiteral("Kullanici"), QStringLiteral("sysdba"));
}

QString InstallSettings::updateTargetPassword() const
{
    return secret(QStringLiteral("Guncelleme"), QStringLiteral("Parola"), QStringLiteral("plumbogin"));
}

QString InstallSettings::ftpHost() const
{
    return value(QStringLiteral("Yedek"), QStringLiteral("FtpSunucu"), {});
}

QString InstallSettings::ftpUser() const
{
    return value(QStringLiteral("Yedek"), QStringLiteral("FtpKullanici"), {});
}

QString InstallSettings::ftpPassword() const
{
    return secret(QStringLiteral("Yedek"), QStringLiteral("FtpParola"), {});
}

QString InstallSettings::ftpFolder() const
{
    return value(QStringLiteral("Yedek"), QStringLiteral("FtpKlasor"), QStringLiteral("/firmayedekler"));
}

int InstallSettings::ftpPort() const
{
    bool ok = false;
    const int port = value(QStringLiteral("Yedek"), QStringLiteral("FtpPort"), {}).trimmed().toInt(&ok);
    // An empty or non-numeric entry leaves ok false. Together with the range test this turns "",
    // "21a", "0" and "70000" into 21, while "2121" is taken as it is.
    return ok && port > 0 && port < 65536 ? port : 21;
}

QString InstallSettings::eDocumentPageUrl() const
{
    QString u = value(QStringLiteral("EBelge"), QStringLiteral("SayfaAdresi"), {}).trimmed();
    while (u.endsWith(u'/'))
        u.chop(1);
    if (!u.isEmpty() && !u.contains(QLatin1String("://")))
        u.prepend(QStringLiteral("http://"));
    return u;
}

QString InstallSettings::eDocumentServiceUrl() const
{
    return value(QStringLiteral("EBelge"), QStringLiteral("ServisAdresi"), {}).trimmed();
}

QString InstallSettings::eDocumentNamespace() const
{
    return value(QStringLiteral("EBelge"), QStringLiteral("Namespace"), {}).trimmed();
}

QString InstallSettings::eDocumentCaFile() const
{
    return value(QStringLiteral("EBelge"), QStringLiteral("CaDosyasi"), {}).trimmed();
}

QString InstallSettings::smsGatewayUrl() const
{
    QString u = value(QStringLiteral("Servis"), QStringLiteral("SmsAdresi"), {}).trimmed();
    while (u.endsWith(u'/'))
        u.chop(1);
    return u;
}

bool InstallSettings::webFtpTls() const
{
    return value(QStringLiteral("Servis"), QStringLiteral("WebFtpTls"), {}).trimmed() == QLatin1String("1");
}

qint64 InstallSettings::excelLimit(const QString& key, qint64 def) const
{
    bool ok = false;
    const qint64 v = value(QStringLiteral("Excel"), key, {}).trimmed().toLongLong(&ok);
    // Zero, negative numbers, text and numbers too large for 64 bits give def. There is no upper
    // bound here; SheetReader::Limits::fromSettings applies its own.
    return ok && v > 0 ? v : def;
}

bool InstallSettings::ftpTls() const
{
    return value(QStringLiteral("Yedek"), QStringLiteral("FtpTls"), {}).trimmed() == QLatin1String("1");
}

QString InstallSettings::keyFile() const
{
    // An absolute path passes through absoluteFilePath() unchanged. The default branch calls
    // dataFolder(), which creates that folder if needed.
    const QString v = value(QStringLiteral("Anahtar"), QStringLiteral("KeyFile"), {});
    if (v.isEmpty())
        return Paths::dataFolder() + QStringLiteral("talvo.key");
    // A relative path is taken from the settings file's folder, not the working directory.
    return QFileInfo(m_ini.fileName()).absoluteDir().absoluteFilePath(v);
}

// ---- MakerRegistry ---------------------------------------------------------------

namespace {
QSettings makerKey()
{
    // QSettings cannot be copied. Returning the temporary directly works because C++17 builds it
    // in the caller's place; a named local variable would not compile.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orn"), QStringLiteral("Talvo.v4"));
}
} // namespace

QString MakerRegistry::value(const QString& name)
{
    return makerKey().value(name).toString();
}

void MakerRegistry::setValue(const QString& name, const QString& value)
{
    QSettings key = makerKey();
    key.setValue(name, value);
    // Writes the value out now, so another program that reads the key next can see it.
    key.sync();
}

// ---- Paths -----------------------------------------------------------------------

QString Paths::exeFolder()
{
    // applicationDirPath() needs the application object, but settings may be asked for before it
    // exists. On Linux the link /proc/self/exe then names the program; where that is missing, the
    // working directory is used.
    if (QCoreApplication::instance())
        return withSlash(QCoreApplication::applicationDirPath());
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    if (self.exists())
        return withSlash(QFileInfo(self.symLinkTarget()).absolutePath());
    return withSlash(QDir::currentPath());
}

QString Paths::dataFolder()
{
    QString folder = qEnvironmentVariable("TALVO_DATA_DIR");
    if (folder.isEmpty()) {
        folder = exeFolder();
        // Only the program folder is tested for being writable. A folder from TALVO_DATA_DIR is
        // taken as given, and in both cases mkpath() creates what is missing.
        if (!QFileInfo(folder).isWritable())
            folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    QDir().mkpath(folder);
    return withSlash(QDir(folder).absolutePath());
}

QString Paths::userFolder()
{
    QString folder = qEnvironmentVariable("TALVO_USER_DIR");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Talvo");
    QDir().mkpath(folder);
    // Set on every call, so a folder that already existed with wider permissions is narrowed too.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return withSlash(QDir(folder).absolutePath());
}

// The order of the steps matters. Dropping refused characters can bring dots together, so ".." is
// removed after that: "a.:.b" becomes "a..b" and then "ab". Trimming the ends can lay bare a
// device name, as in " CON", so that test comes last.
QString Paths::safeFileName(const QString& name)
{
    static const QString refused = QStringLiteral("<>:\"/\\|?*");
    QString out;
    out.reserve(name.size());
    for (QChar c : name)
        if (c.category() != QChar::Other_Control && !refused.contains(c))
            out += c;
    while (out.contains(QLatin1String("..")))
        out.remove(QLatin1String(".."));

    // from and to close in on the part to keep, [from, to). A name made only of blanks and dots
    // leaves them equal, and the empty result becomes "_".
    qsizetype from = 0, to = out.size();
    auto blankOrDot = [](QChar c) { return c == QLatin1Char('.') || c.isSpace(); };
    while (from < to && blankOrDot(out.at(from)))
        ++from;
    while (to > from && blankOrDot(out.at(to - 1)))
        --to;
    out = out.mid(from, to - from);
    if (out.isEmpty())
        return QStringLiteral("_");

    // Windows opens a device, not a file, for these names whatever the extension.
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    // The pattern wants the end or a dot right after the device name: "con.txt" becomes
    // "_con.txt", while "console" is left alone.
    if (device.match(out).hasMatch())
        out.prepend(QLatin1Char('_'));
    return out;
}

// ---- SecretBox -------------------------------------------------------------------

namespace {
const QLatin1String kEncPrefix("enc1:");
}

// Gives the key in the file, or makes a new one if the file does not exist. An existing file of
// the wrong size raises an error and is not replaced, since a new key could not open the values
// encrypted under the old one.
QByteArray SecretBox::loadKey(const QString& keyFile)
{
    ensureSodium();
    auto readKey = [&]() -> QByteArray {
        QFile f(keyFile);
        if (!f.open(QIODevice::ReadOnly))
            throw Error(QStringLiteral("Kurulum anahtarı okunamadı: ") + keyFile);
        const QByteArray key = f.readAll();
        if (key.size() != crypto_secretbox_KEYBYTES)
            throw Error(QStringLiteral("Kurulum anahtarı bozuk: ") + keyFile);
        return key;
    };
    if (QFileInfo::exists(keyFile))
        return readKey();

    // Written under a temporary name and renamed without replacing: when two programs
    // create the key at once, both end up with the same one.
    QDir().mkpath(QFileInfo(keyFile).absolutePath());
    QByteArray key(crypto_secretbox_KEYBYTES, '\0');
    randombytes_buf(key.data(), static_cast<size_t>(key.size()));
    // The random part, eight hex digits, keeps two programs from writing to the same temporary
    // file; NewOnly makes the open fail if the name is taken after all.
    const QString tmp = keyFile + QStringLiteral(".%1.tmp").arg(randombytes_random(), 8, 16, QLatin1Char('0'));
    {
        // The inner block closes the file before the rename below, because Windows does not rename
        // a file that is still open.
        QFile f(tmp);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)
            || f.write(key) != key.size() || !f.flush()) {
            // If the open itself failed, a file of this name is not ours and must stay.
            if (f.isOpen())
                f.remove();   // no half-written key left beside the real one
            throw Error(QStringLiteral("Kurulum anahtarı yazılamadı: ") + keyFile);
        }
    }
    // QFile::rename refuses to overwrite, so a failure normally means that another program has put
    // its key there first. Ours is dropped and theirs is read. If the rename failed for another
    // reason, no key file is there and readKey() throws.
    if (!QFile::rename(tmp, keyFile)) {
        QFile::remove(tmp);
        return readKey();
    }
    return key;
}

// Looks at the prefix alone. Whether the rest can be decoded and belongs to this key shows only in
// decrypt().
bool SecretBox::isEncrypted(const QString& stored)
{
    return stored.startsWith(kEncPrefix);
}

namespace {
// Reads the file on each call and keeps no copy of the key between calls.
QByteArray keyOf(const QString& keyFile)
{
    return SecretBox::loadKey(keyFile.isEmpty() ? InstallSettings::instance().keyFile() : keyFile);
}
} // namespace

QString SecretBox::encrypt(const QString& plain, const QString& keyFile)
{
    if (plain.isEmpty())   // "no password" stays recognisable
        return {};
    // Fetching the key comes first also because loadKey() initialises libsodium, which the random
    // nonce below relies on.
    const QByteArray key = keyOf(keyFile);
    const QByteArray message = plain.toUtf8();
    // One buffer holds nonce (24 bytes), authentication tag (16) and ciphertext in that order. A
    // password of 5 bytes gives 45 bytes, which is 60 base64 characters, or 65 with the prefix.
    QByteArray out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(out.data());
    // A nonce must not repeat under the same key, or the encryption no longer hides the texts.
    // Drawing a new one each time also means that the same password is stored differently on every
    // call, so stored values cannot be compared with each other.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(message.constData()),
                          static_cast<unsigned long long>(message.size()), nonce,
                          reinterpret_cast<const unsigned char*>(key.constData()));
    return kEncPrefix + QString::fromLatin1(out.toBase64());
}

QString SecretBox::decrypt(const QString& stored, const QString& keyFile)
{
    if (!isEncrypted(stored))
        return stored;
    const Error damaged(QStringLiteral("Şifrelenmiş değer çözülemedi (değer bozuk ya da başka bir kurulumun anahtarıyla "
                                       "şifrelenmiş)."));
    const auto decoded = QByteArray::fromBase64Encoding(stored.mid(kEncPrefix.size()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray& data = decoded.decoded;
    // A valid value has at least 24 + 16 = 40 bytes; without this check the length of plain below
    // could turn negative. It comes before keyOf(), so a malformed value is turned down without
    // reading or creating a key file.
    if (!decoded || data.size() < qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        throw damaged;
    const QByteArray key = keyOf(keyFile);
    const auto* nonce = reinterpret_cast<const unsigned char*>(data.constData());
    const auto* cipher = nonce + crypto_secretbox_NONCEBYTES;
    const qsizetype cipherLen = data.size() - qsizetype(crypto_secretbox_NONCEBYTES);
    QByteArray plain(cipherLen - qsizetype(crypto_secretbox_MACBYTES), '\0');
    // The tag is checked as part of decryption. A changed byte or a different key gives a nonzero
    // result, and no partly decrypted text gets out.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), cipher,
                                   static_cast<unsigned long long>(cipherLen), nonce,
                                   reinterpret_cast<const unsigned char*>(key.constData()))
        != 0)
        throw damaged;
    return QString::fromUtf8(plain);
}

// ---- PasswordHash ----------------------------------------------------------------

namespace {
// Set only by the test programs' main; nothing the program reads (no environment variable,
// no setting) can weaken the hashes it stores.
std::atomic<bool> g_fastHash{false};
} // namespace

void PasswordHash::setFastForTests(bool fast)
{
    g_fastHash = fast;
}

bool PasswordHash::isHash(const QString& stored)
{
    return stored.startsWith(QLatin1String("$argon2"));
}

// The resulting text contains the algorithm, its cost limits and a random salt. That is why
// verify() needs no other data, and why hashes made with the fast setting and the normal one can
// both be checked at any time.
QString PasswordHash::hash(const QString& plain)
{
    ensureSodium();
    const QByteArray pw = plain.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const bool fast = g_fastHash;
    if (crypto_pwhash_str(out, pw.constData(), static_cast<unsigned long long>(pw.size()),
                          fast ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          fast ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw Error(QStringLiteral("Parola özeti hesaplanamadı (bellek yetersiz)."));
    return QString::fromLatin1(out);
}

bool PasswordHash::verify(const QString& stored, const QString& plain)
{
    if (!isHash(stored))
        return stored == plain;
    ensureSodium();
    const QByteArray hash = stored.toLatin1();
    // crypto_pwhash_STRBYTES counts the closing zero, so hash() cannot have produced a text this
    // long.
    if (hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    const QByteArray pw = plain.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), pw.constData(), static_cast<unsigned long long>(pw.size())) == 0;
}

} // namespace talvo
