// Mail sending through SMTP (libcurl), the mail log token and the contact lookups.
#include "core/Dm.h"
#include "core/MailHesabi.h"

#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/Settings.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QUrl>
#include <curl/curl.h>

#include <cctype>
#include <memory>

namespace talvo {
namespace {

// Builds a MIME message as bytes and hands it to libcurl over SMTP, with TLS required except for a
// loopback server that the settings name with an smtp scheme. MailGonder is the top of the path:
// it stores a fresh token, composes subject, body and attachments by document type, then sends
// through the session account, whose provider word is resolved to a server first. Sending failures
// travel up as a false result with a text, which MailGonder shows. The contact and IP lookups at
// the end answer with an empty text when they find nothing.
const QString kMailBasarisiz = QStringLiteral("Mail Gönderme Başarısız!");
const QString kMailGonderildi = QStringLiteral("Mail Gönderildi!");

// The exported document of a mail: in the writable data folder, never the program folder.
QString exportedFile(const QString& veriYolu, const QString& name)
{
    // veriYolu is joined to the name directly, so it has to end with its separator. The name
    // passes through safeFileName because it is put together from caller texts.
    return (veriYolu.isEmpty() ? Paths::dataFolder() : veriYolu) + Paths::safeFileName(name);
}
const QString kKayitTamamlanamadi = QStringLiteral("Kayıt Tamamlanamadı!");
// 32 characters, so the six places of a token give 32^6, about 1.07 billion, combinations.
const QLatin1String kTokenAlphabet("23456789ABCDEFGHIJKLMOPRSTUVWXYZ");

// Gives a sending failure its own error class name for failureText; MailGonder builds one for the
// message without throwing it.
class SmtpError : public Error {
public:
    explicit SmtpError(QString message) : Error(std::move(message), QStringLiteral("ESmtpError")) {}
};

// Its constructor does the process-wide libcurl setup, so the static object in ensureCurl is what
// ties that setup to a single run.
struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};
void ensureCurl()
{
    // A function-local static is initialised once, on the first call, even when several threads
    // arrive together. Call this before curl_easy_init.
    static CurlGlobal once;
}

// Lets a unique_ptr own the handle, so each early return after curl_easy_init still frees it.
struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
// Frees the whole recipient list; libcurl does not take ownership of a list passed as an option.
struct SlistDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// Header values never carry line breaks: a subject or address cannot add headers.
QString oneLine(const QString& s)
{
    // CR and LF each become a blank, so a CRLF inside the text leaves two; those at the ends are
    // trimmed away.
    QString out = s;
    out.replace(u'\r', u' ').replace(u'\n', u' ');
    return out.trimmed();
}

// Accepts 32 to 126, so tabs and other control characters count as not plain and lead to encoding.
// An empty text passes.
bool isAscii(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() > 126 || c.unicode() < 32)
            return false;
    return true;
}

// Lines of a header stay well inside the 998 characters a mail line may have: a long or
// non-ASCII text is split into RFC 2047 encoded words of whole characters (at most 75
// characters each), one per folded line; a reader joins adjacent words without the fold.
constexpr qsizetype kHeaderLine = 78;
// Also a multiple of 3, so a full word needs no base64 padding.
constexpr qsizetype kWordBytes = 42;   // base64 of 42 bytes: 56 characters, 68 with the frame

// Cuts the text into words that can each be decoded alone. That is why characters are converted
// one at a time: a UTF-8 sequence split over two words would be unreadable in both.
QByteArray encodedWords(const QString& v)
{
    QList<QByteArray> words;
    QByteArray chunk;
    const auto flush = [&] {
        words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    for (qsizetype i = 0; i < v.size(); ++i) {
        // a surrogate pair is one character
        const qsizetype n = v.at(i).isHighSurrogate() && i + 1 < v.size() ? 2 : 1;
        const QByteArray bytes = v.mid(i, n).toUtf8();
        // Skips the low surrogate already taken with its partner; together with the loop's own
        // step this moves on by one whole character.
        i += n - 1;
        // The word is closed before the character that would overflow it. A character has at most
        // 4 bytes, so every word but the last holds 39 to 42 bytes.
        if (chunk.size() + bytes.size() > kWordBytes)
            flush();
        chunk += bytes;
    }
    // An empty text still yields one empty word, so the result is never an empty list.
    if (!chunk.isEmpty() || words.isEmpty())
        flush();
    // CRLF and a blank is a header fold: the next word starts a continuation line of the same
    // header.
    return words.join("\r\n ");
}

// A header's value: as it is when it is short plain ASCII, else encoded words.
QByteArray headerText(const QByteArray& field, const QString& s)
{
    const QString v = oneLine(s);
    // The 2 stands for the colon and blank after the field name. For "Subject" that is 7 + 2,
    // which leaves 69 characters for a plain value.
    if (isAscii(v) && field.size() + 2 + v.size() <= kHeaderLine)
        return v.toLatin1();
    return encodedWords(v);
}

// A file name as a MIME parameter (";" and the parameter, folded lines included). Short
// plain names stay quoted as they are; any other name goes as RFC 2231 UTF-8 in numbered
// parts, one per line, so a quote, backslash or line break in it is data, never syntax,
// and no length makes a line too long. The encoded-word form is kept beside it for older
// readers while it fits one word.
QByteArray nameParameter(const char* param, const QString& name)
{
    const QString v = oneLine(name);
    const QByteArray p(param);
    // Quotes and backslashes would need escaping inside the quoted form, so names with them take
    // the encoded path even when short.
    const bool plain = isAscii(v) && !v.contains(u'"') && !v.contains(u'\\') && v.size() <= 60;
    if (plain)
        return "; " + p + "=\"" + v.toLatin1() + "\"";
    // These characters and the ASCII letters and digits may stand unescaped in an extended
    // parameter; the others, blanks included, become %XX.
    static const QByteArray attrChars = "!#$&+-.^_`|~";
    QByteArray encoded;
    for (const char c : v.toUtf8()) {
        const auto u = static_cast<unsigned char>(c);
        // The test for u below 128 comes first because isalnum depends on the locale and might
        // accept bytes of a multi-byte character. The two bytes of "Ş" become %C5%9E.
        if ((u < 128 && std::isalnum(u)) || attrChars.contains(c))
            encoded += c;
        else
            encoded += '%' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
    }
    // Added before the split, so the character set stands at the start of part 0 and is not
    // repeated in later parts.
    encoded.prepend("UTF-8''");
    QByteArray out;
    int part = 0;
    for (qsizetype at = 0; at < encoded.size(); ++part) {
        // Parts of up to 60 characters keep each line short, with room for the parameter name and
        // part number.
        qsizetype n = std::min<qsizetype>(60, encoded.size() - at);
        // a %XX stays whole
        if (at + n < encoded.size()) {
            // If the cut falls right after a percent sign, one character moves to the next part;
            // if it falls after the first hex digit, two do. The last part needs no such test, as
            // it ends with the text.
            if (encoded.at(at + n - 1) == '%')
                n -= 1;
            else if (encoded.at(at + n - 2) == '%')
                n -= 2;
        }
        // The form is name*0*=, name*1*= and so on; the second asterisk marks the part as
        // percent-encoded. Numbers must run from 0 without gaps for a reader to join them.
        out += ";\r\n " + p + '*' + QByteArray::number(part) + "*=" + encoded.mid(at, n);
        at += n;
    }
    const QByteArray word = encodedWords(v);
    // A line break in the result means more than one word. The sum counts the leading blank, the
    // parameter, the equals sign and two quotes: for "filename" that leaves 66 characters, which a
    // word of up to 39 bytes fits.
    if (!word.contains('\n') && 1 + p.size() + 3 + word.size() <= kHeaderLine)
        out += ";\r\n " + p + "=\"" + word + '"';
    return out;
}

QByteArray base64Lines(const QByteArray& data)
{
    const QByteArray b = data.toBase64();
    QByteArray out;
    // Room for the text, a CRLF per full line and one more for a shorter last line, so the loop
    // appends without growing the buffer.
    out.reserve(b.size() + b.size() / 76 * 2 + 2);
    // 76 characters is the MIME limit for a base64 line. Empty data gives no line at all.
    for (qsizetype i = 0; i < b.size(); i += 76)
        out += b.mid(i, 76) + "\r\n";
    return out;
}

QByteArray mimeTypeOf(const QString& file)
{
    // Judged by the last suffix alone, in lower case; the file's content is not looked at.
    const QString s = QFileInfo(file).suffix().toLower();
    if (s == QLatin1String("pdf"))
        return "application/pdf";
    if (s == QLatin1String("xlsx") || s == QLatin1String("xls"))
        return "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
    if (s == QLatin1String("png"))
        return "image/png";
    if (s == QLatin1String("jpg") || s == QLatin1String("jpeg"))
        return "image/jpeg";
    if (s == QLatin1String("txt"))
        return "text/plain";
    // Unknown suffixes are sent as plain bytes, which a reader offers for saving.
    return "application/octet-stream";
}

// A bare address: no display name, no brackets, blanks or line breaks.
bool plainAddress(const QString& a)
{
    // A form check, not proof that the mailbox exists. Both addresses are later placed between
    // angle brackets, in the headers and in the envelope, so a bracket or line break would change
    // the command.
    if (a.isEmpty() || !a.contains(u'@'))
        return false;
    for (QChar c : a)
        if (c.isSpace() || c == u'<' || c == u'>' || c == u'"' || c == u',' || c.unicode() < 32)
            return false;
    return true;
}

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // Text that is not an IP literal gives a null address, so other host names count as not
    // loopback; no name is resolved here.
    const QHostAddress a(host);
    return !a.isNull() && a.isLoopback();
}

// The message and how far libcurl has read it. It must stay alive and unmoved until the transfer
// ends, since libcurl holds a pointer to it.
struct Upload {
    QByteArray data;
    qsizetype pos = 0;
};

// libcurl's read callback: copies the next piece and advances pos. Once all is read n is 0, which
// tells libcurl that the message is complete.
size_t readUpload(char* buffer, size_t size, size_t count, void* user)
{
    auto* u = static_cast<Upload*>(user);
    const size_t want = size * count;
    const size_t left = size_t(u->data.size() - u->pos);
    // libcurl may ask for more than is left; the smaller count keeps memcpy inside the data.
    const size_t n = std::min(want, left);
    memcpy(buffer, u->data.constData() + u->pos, n);
    u->pos += qsizetype(n);
    return n;
}

// libcurl's write callback. Returning less than it was given would make libcurl abort the
// transfer, so the full count is returned after appending.
size_t collect(char* data, size_t size, size_t count, void* user)
{
    static_cast<QByteArray*>(user)->append(data, qsizetype(size * count));
    return size * count;
}

} // namespace

// Turns a provider word into host, port and TLS mode. The table gives the port and mode, the
// installation settings the host, and the setting's text may override both table values. A default
// SmtpSunucu comes back for an unknown word, an empty setting or a bad port; the callers test it
// with tanimli().
TDm::SmtpSunucu TDm::SmtpSunucuBul(const QString& saglayici)
{
    struct Row {
        const char* word;
        int port;
        SmtpSunucu::Tls tls;
    };
    // Port 587 speaks TLS through STARTTLS; 465 from the first byte.
    static const Row table[] = {
        {"gmail", 465, SmtpSunucu::Tls::Implicit},
        {"hotmail", 587, SmtpSunucu::Tls::StartTls},
        {"yandex", 465, SmtpSunucu::Tls::Implicit},
    };
    SmtpSunucu s;
    const Row* row = nullptr;
    for (const Row& r : table)
        if (saglayici == QLatin1String(r.word))   // exact: "Gmail" is no provider
            row = &r;
    if (!row)
        return s;
    QString setting = InstallSettings::instance().smtpHost(saglayici).trimmed();
    if (setting.isEmpty())
        return s;
    s.port = row->port;
    s.tls = row->tls;
    bool schemeGiven = false;
    // The scheme decides the TLS mode and is cut off, 8 characters for smtps and 7 for smtp, so
    // that only host and port remain. The port is still the table's unless the text names one.
    if (setting.startsWith(QLatin1String("smtps://"), Qt::CaseInsensitive)) {
        s.tls = SmtpSunucu::Tls::Implicit;
        setting = setting.mid(8);
        schemeGiven = true;
    } else if (setting.startsWith(QLatin1String("smtp://"), Qt::CaseInsensitive)) {
        s.tls = SmtpSunucu::Tls::StartTls;
        setting = setting.mid(7);
        schemeGiven = true;
    }
    // "host:port" or "[v6 address]:port"; a bare IPv6 address has no port
    int colon = -1;
    // A bracketed address holds colons of its own, so only a colon directly after the closing
    // bracket starts a port. Without brackets, exactly one colon means host and port.
    if (setting.startsWith(u'[')) {
        const int close = int(setting.indexOf(u']'));
        if (close > 0 && close + 1 < setting.size() && setting.at(close + 1) == u':')
            colon = close + 1;
    } else if (setting.count(u':') == 1) {
        colon = int(setting.indexOf(u':'));
    }
    if (colon >= 0) {
        bool ok = false;
        const int port = setting.mid(colon + 1).toInt(&ok);
        // A port that is no number from 1 to 65535 rejects the whole setting rather than falling
        // back to the table's port.
        if (!ok || port <= 0 || port > 65535)
            return SmtpSunucu{};
        s.port = port;
        setting = setting.left(colon);
    }
    // The brackets are taken off here, so that the loopback test sees the bare address;
    // mailHesabindanGonder puts them back for the URL.
    if (setting.startsWith(u'[') && setting.endsWith(u']'))
        setting = setting.mid(1, setting.size() - 2);
    s.host = setting;
    // a local test or relay server may speak plain SMTP; nothing else may
    if (schemeGiven && s.tls == SmtpSunucu::Tls::StartTls && isLoopbackHost(s.host))
        s.tls = SmtpSunucu::Tls::LoopbackPlain;
    return s;
}

// Builds the complete message: headers, the HTML body as first part, then one part per attachment.
// All of it is held in memory, files included. An attachment that cannot be opened throws, so no
// partial message is returned.
QByteArray TDm::MailMetni(const MailIleti& ileti, const QString& gonderen)
{
    // The underscore is not a base64 character and both body and attachments are base64, so the
    // boundary cannot turn up inside a part.
    const QByteArray boundary = "=_talvo_" + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    QByteArray m;
    const QDateTime now = QDateTime::currentDateTime();
    // The C locale keeps day and month names English, as the mail format demands, whatever
    // language the system uses.
    m += "Date: " + QLocale::c().toString(now, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")).toLatin1();
    const int offset = now.offsetFromUtc() / 60;
    // Minutes become the hhmm form: 180 gives 100 * 3 + 0, "+0300", and -210 gives 100 * 3 + 30,
    // "-0330". The sign is written apart, so the zero padding works on a positive number.
    m += (offset < 0 ? "-" : "+") + QByteArray::number(100 * (qAbs(offset) / 60) + qAbs(offset) % 60).rightJustified(4, '0') + "\r\n";
    m += "From: <" + oneLine(gonderen).toUtf8() + ">\r\n";
    m += "To: <" + oneLine(ileti.alici).toUtf8() + ">\r\n";
    m += "Subject: " + headerText("Subject", ileti.konu) + "\r\n";
    // Random bits and the current milliseconds, both in base 36, make the identifier differ from
    // mail to mail.
    m += "Message-ID: <" + QByteArray::number(QRandomGenerator::system()->generate64(), 36) + "."
         + QByteArray::number(QDateTime::currentMSecsSinceEpoch(), 36) + "@talvo>\r\n";
    m += "MIME-Version: 1.0\r\n";
    // The blank line ends the message headers; the parts follow it.
    m += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    m += "--" + boundary + "\r\n";
    // Base64 lets the HTML carry Turkish letters and lines of any length within the mail's line
    // limit.
    m += "Content-Type: text/html; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    m += base64Lines(ileti.govdeHtml.toUtf8());
    for (const QString& path : ileti.ekler) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw Error(QStringLiteral("Ek dosya okunamadı: %1 (%2)").arg(path, f.errorString()));
        // The file name without its folder, so the sender's paths do not reach the recipient.
        const QString name = QFileInfo(path).fileName();
        m += "--" + boundary + "\r\n";
        m += "Content-Type: " + mimeTypeOf(path) + nameParameter("name", name) + "\r\n";
        m += "Content-Transfer-Encoding: base64\r\n";
        m += "Content-Disposition: attachment" + nameParameter("filename", name) + "\r\n\r\n";
        m += base64Lines(f.readAll());
    }
    // The two extra dashes mark the last boundary; without them a reader could take the message as
    // cut off.
    m += "--" + boundary + "--\r\n";
    return m;
}

// Sends from the session's own account. The provider is checked here so that the error can name
// the word that was not recognised.
bool TDm::MailIletiGonder(const MailIleti& ileti, QString* hata)
{
    const SmtpSunucu server = SmtpSunucuBul(glbEmailSunucu);
    if (!server.tanimli()) {
        if (hata)
            *hata = QStringLiteral("Mail sağlayıcısı tanımsız: \"%1\"").arg(glbEmailSunucu);
        return false;
    }
    // The password is handed on still encrypted; mailHesabindanGonder decrypts it.
    return mailHesabindanGonder(ileti, MailHesabi{glbEmail, glbEmailSifre, server}, hata);
}

// Sends one message from the given account and waits for the result. On false, hata holds the
// reason; on true it is cleared. hata may be null. The checks and the message come first, so a bad
// address or attachment is reported before a connection is opened.
bool mailHesabindanGonder(const TDm::MailIleti& ileti, const MailHesabi& hesap, QString* hata)
{
    auto fail = [&](const QString& why) {
        if (hata)
            *hata = why;
        return false;
    };
    using SmtpSunucu = TDm::SmtpSunucu;
    const SmtpSunucu& server = hesap.sunucu;
    if (!server.tanimli())
        return fail(QStringLiteral("Mail sunucusu tanımsız."));
    // oneLine keeps a rejected address with line breaks on a single line of the message.
    if (!plainAddress(ileti.alici))
        return fail(QStringLiteral("Alıcı adresi geçersiz: \"%1\"").arg(oneLine(ileti.alici)));
    if (!plainAddress(hesap.adres))
        return fail(QStringLiteral("Gönderen adresi geçersiz: \"%1\"").arg(oneLine(hesap.adres)));

    Upload upload;
    try {
        upload.data = TDm::MailMetni(ileti, hesap.adres);
    } catch (const Error& e) {   // an unreadable attachment: nothing goes out
        return fail(e.message());
    }

    ensureCurl();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        return fail(QStringLiteral("curl_easy_init"));
    CURL* c = curl.get();
    // smtps speaks TLS from the start; smtp begins in clear and is upgraded by the CURLOPT_USE_SSL
    // setting below.
    const QString scheme = server.tls == SmtpSunucu::Tls::Implicit ? QStringLiteral("smtps") : QStringLiteral("smtp");
    // An IPv6 address needs brackets in a URL, or its colons would be read as the start of the
    // port.
    const QString hostPart = server.host.contains(u':') ? u'[' + server.host + u']' : server.host;
    const QByteArray url = QStringLiteral("%1://%2:%3").arg(scheme, hostPart).arg(server.port).toUtf8();
    // the password lives in clear text only for this call
    QByteArray password;
    try {
        password = SecretBox::decrypt(hesap.sifre).toUtf8();
    } catch (const Error& e) {
        return fail(e.message());
    }
    const QByteArray user = hesap.adres.toUtf8();
    const QByteArray from = "<" + hesap.adres.toUtf8() + ">";
    // The envelope recipient, which decides where the server delivers; the To header is only what
    // the reader sees. Unlike the string options, the list is not copied by libcurl and must
    // outlive the transfer.
    std::unique_ptr<curl_slist, SlistDeleter> rcpt(curl_slist_append(nullptr, ("<" + ileti.alici.toUtf8() + ">").constData()));
    char errbuf[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // CURLUSESSL_ALL makes the transfer fail if the server offers no TLS, before the login goes
    // out in clear. CURLUSESSL_TRY, for loopback, goes on without it. The value is cast to long
    // because curl_easy_setopt is variadic and reads a long.
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(server.tls == SmtpSunucu::Tls::LoopbackPlain ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    // With an SMTP URL, upload mode is what makes libcurl send a mail, with the read callback as
    // its source.
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 15L);
    // A limit on the whole transfer, connecting included, so a large attachment on a slow line
    // must be through within 120 seconds.
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 120L);
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
    const CURLcode rc = curl_easy_perform(c);
    // Done before the result is examined, so success and failure both pass through it.
    password.fill('\0');
    // errbuf holds the more detailed text when libcurl wrote one; it starts zeroed, so an empty
    // first character selects the general text for the code.
    if (rc != CURLE_OK)   // only the server's 250 after the message counts as sent
        return fail(QString::fromUtf8(errbuf[0] ? errbuf : curl_easy_strerror(rc)));
    if (hata)
        hata->clear();
    return true;
}

QString TDm::MesajTokenUret()
{
    // Each place is drawn independently from the system generator. The upper bound is exclusive,
    // so the index stays inside the alphabet. Uniqueness is left to the insert in
    // MesajTokenKaydet.
    QString t;
    QRandomGenerator* rng = QRandomGenerator::system();
    for (int i = 0; i < 6; ++i)
        t += kTokenAlphabet[int(rng->bounded(quint32(kTokenAlphabet.size())))];
    return t;
}

// Stores a new token in mesaj_log and returns it only after the write succeeded. It leaves either
// with a stored token or by an exception, never with an empty text.
QString TDm::MesajTokenKaydet()
{
    // The failure is shown, and stops silently; inside the caller's write transaction no box
    // may open, so the text travels with the error to the save's own report.
    const auto basarisiz = [this](const Error& e) {
        if (DbWrite.inTransaction())
            throw Error(failureText(kKayitTamamlanamadi, e));
        Dialogs::showMessage(failureText(kKayitTamamlanamadi, e));
        throw Abort();
    };
    // The loop has no end condition because each pass returns, throws or continues after a
    // duplicate. With attempt running from 0 to 4, that makes at most five tokens; a fifth
    // duplicate is reported as a failure.
    for (int attempt = 0;; ++attempt) {
        const QString token = MesajTokenUret();
        try {
            writeTransaction([&] {
                DbWrite.exec(QStringLiteral("insert into mesaj_log(token) values(:token)"), {{QStringLiteral("token"), token}});
            });
            return token;
        } catch (const DbError& e) {
            if (e.kind() == DbErrorKind::DuplicateKey && attempt < 4)
                continue;   // the token is taken: links must find one message
            // basarisiz throws in both of its branches, so the loop does not go round again after
            // it.
            basarisiz(e);
        } catch (const Abort&) {
            // Passed on unchanged, ahead of the general handler, so a deliberate stop does not
            // become a failed-save message.
            throw;
        } catch (const Error& e) {
            basarisiz(e);
        }
    }
}

// Composes and sends the mail for one document. pTip chooses among the sale slip, the ticket and
// any other document, and pUz changes its role with it: a file extension for documents, the
// customer's IP text for a ticket.
bool TDm::MailGonder(const QString& pTip, const QString& pMail, const QString& pUz, int pHareket,
                     const QStringList& pTicketEkleri)
{
    // Runs for each type and before anything is composed. If the token cannot be stored the
    // exception ends the call and no mail goes out; if the sending fails later, the token stays in
    // the log.
    const QString token = MesajTokenKaydet();
    const QString br = QStringLiteral("<br>");
    MailIleti m;
    m.alici = pMail.trimmed();
    m.konu = QStringLiteral("# %1:%2 #").arg(pTip).arg(pHareket);
    if (pTip == QLatin1String("SatisFoy")) {
        // The conditions on model card and account use Exists and not joins, so several matches
        // there could not multiply the summed quantity.
        SqlQuery q = DbBaglanti.query(QStringLiteral(
            "Select ds.modelkod, Sum(ds.miktar) as miktar From sss_hr_detsevk ds "
            "Join sss_hr_bassevk bs on bs.hareketno = ds.hareketno "
            "Where ds.hareketno = :hareket "
            "and Exists (Select 1 From sss_kr_modelkart mk Where mk.modelkod = ds.modelkod) "
            "and Exists (Select 1 From v_carihesaplar vc Where vc.kartno = bs.carino) "
            "Group By ds.modelkod"));
        q.bind(QStringLiteral("hareket"), pHareket).exec();
        QString lines;
        double toplam = 0;
        while (q.next()) {
            const QString kod = q.value(0).toString().trimmed();
            const double miktar = q.value(1).toDouble();
            toplam += miktar;
            // The model code is percent-encoded as one path segment, so a slash in it does not
            // split the link: "A/1" becomes A%2F1. The token closes the link.
            const QString href = glbWebResimYolu + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(kod)) + u'/' + token;
            // Escaping for HTML comes on top of the URL encoding, as the text now stands inside an
            // attribute and a tag.
            lines += QStringLiteral("<a href=\"%1\">ModelKod : %2 Adet : %3</a>")
                         .arg(href.toHtmlEscaped(), kod.toHtmlEscaped(), fmt::formatFloat(QStringLiteral("###,##0.00"), miktar))
                     + br;
        }
        // Written after the loop because the total stands above the list of links.
        m.govdeHtml = br + br + QStringLiteral("Magazamizdan Almis Oldugunuz ")
                      + fmt::formatFloat(QStringLiteral("###,##0.00"), toplam) + QStringLiteral(" Adet - ")
                      + QStringLiteral(" Urunlerin Listesi Asagidaki Gibidir : <br><br>") + lines;
        // the slip is optional here: the mail goes out without it when it cannot be read
        const QString dosya = exportedFile(VeriYolu, pTip + u'.' + pUz);
        // The test comes beforehand because MailMetni would refuse the whole mail over an
        // unreadable file.
        if (QFileInfo(dosya).isFile() && QFileInfo(dosya).isReadable())
            m.ekler << dosya;
    } else if (pTip == QLatin1String("Ticket")) {
        m.govdeHtml = br + br + pUz.toHtmlEscaped() + QStringLiteral(" ip numarali musteriden # ") + QString::number(pHareket)
                      + QStringLiteral(" # no lu ticket acilmistir.") + br + br;
        // The caller's list is taken as it is, so each path in it must be readable or the mail
        // fails.
        m.ekler = pTicketEkleri;
    } else {
        m.govdeHtml = br + br + pTip.toHtmlEscaped() + QStringLiteral(" Ekte Bilgilerinize Sunulmuştur.") + br + br
                      + QStringLiteral("İyi calismalar");
        QString dosya = exportedFile(VeriYolu, pTip + u'.' + pUz);
        // spreadsheets named ".xls" are written as ".xlsx"
        if (!QFileInfo::exists(dosya) && pUz.compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0
            && QFileInfo::exists(dosya + u'x'))
            dosya += u'x';
        // Added without a check, unlike the sale slip: the text promises an attachment, so a
        // missing file makes the sending fail and the reason is shown.
        m.ekler << dosya;
    }

    QString why;
    const bool sent = MailIletiGonder(m, &why);
    // A failure is shown for every type, but success stays silent for a ticket.
    if (!sent)
        Dialogs::showMessage(failureText(kMailBasarisiz, SmtpError(why)));
    else if (pTip != QLatin1String("Ticket"))
        Dialogs::showMessage(kMailGonderildi);
    return sent;
}

// Returns the address or the mobile number of an account, as pTur says, without regard to its
// letter case. Another pTur gives an empty text without a query.
QString TDm::CariMail(const QString& pCariNo, const QString& pTur)
{
    const bool mail = pTur.compare(QLatin1String("Mail"), Qt::CaseInsensitive) == 0;
    const bool sms = pTur.compare(QLatin1String("Sms"), Qt::CaseInsensitive) == 0;
    if (!mail && !sms)
        return {};
    const QVariant v = DbBaglanti.scalar(mail ? QStringLiteral("Select email From v_carihesaplar Where kartno = :k")
                                              : QStringLiteral("Select cepno From v_carihesaplar Where kartno = :k"),
                                         {{QStringLiteral("k"), pCariNo}});
    // An account that is not found or has no entry gives an empty text, so callers can test for
    // emptiness alone.
    return v.toString().trimmed();
}

// Here pCariNo is matched against the account's name, not its number.
QString TDm::CariUnvanMail(const QString& pCariNo, const QString& pTur)
{
    const bool mail = pTur.compare(QLatin1String("Mail"), Qt::CaseInsensitive) == 0;
    const bool sms = pTur.compare(QLatin1String("Sms"), Qt::CaseInsensitive) == 0;
    if (!mail && !sms)
        return {};
    SqlQuery q = DbBaglanti.query(mail ? QStringLiteral("Select email From v_carihesaplar Where unvan = :u")
                                       : QStringLiteral("Select cepno From v_carihesaplar Where unvan = :u"));
    q.bind(QStringLiteral("u"), pCariNo).exec();
    QString last;
    // Names need not be unique: with several matches the last row read decides, even if its entry
    // is empty.
    while (q.next())
        last = q.value(0).toString().trimmed();
    return last;
}

// Asks the configured service for the public address. An unset URL, a failed transfer or an
// unexpected answer all give an empty text, and no message is shown.
QString TDm::GetIP()
{
    const QByteArray url = InstallSettings::instance().ipLookupUrl().trimmed().toUtf8();
    if (url.isEmpty())
        return {};
    ensureCurl();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        return {};
    QByteArray body;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed, but at most three, so a loop of them ends in an error.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 5L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 10L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Turns HTTP answers of 400 and above into a failed transfer, so an error page is not parsed
    // as a result.
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
    if (curl_easy_perform(c) != CURLE_OK)
        return {};
    // The answer must be a JSON object with a text member "ip". Invalid JSON gives a null
    // document, which isObject() rejects.
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (!doc.isObject())
        return {};
    return doc.object().value(QStringLiteral("ip")).toString();
}

QString TDm::LocalIP()
{
    QString last;
    // Looks at interfaces that are up, running and not loopback. The result is overwritten on each
    // match, so with several networks the last IPv4 address in the system's order is returned, and
    // with none an empty text.
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const auto flags = i.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning)
            || (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& e : i.addressEntries())
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol && !e.ip().isLoopback())
                last = e.ip().toString();
    }
    return last;
}

} // namespace talvo
