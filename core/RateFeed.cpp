// The daily exchange-rate import: HTTP through libcurl, XML through pugixml.
#include "core/RateFeed.h"

#include "core/Dm.h"
#include "core/LongWork.h"
#include "platform/Format.h"
#include "platform/Settings.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <curl/curl.h>
#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <mutex>

namespace talvo {

namespace {

QString withSlash(QString s)
{
    s = s.trimmed();
    if (!s.isEmpty() && !s.endsWith(QLatin1Char('/')))
        s += QLatin1Char('/');
    return s;
}

enum class FetchStatus { Ok, NotFound, Failed };

struct Fetch {
    FetchStatus status = FetchStatus::Failed;
    QByteArray body;
    QString error;
};

constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;

// curl calls this for each piece of the body. A return value other than n makes it abort, so the
// size limit holds even when the server announces no length; a body of exactly kMaxFileSize still
// passes.
size_t collect(char* data, size_t size, size_t count, void* user)
{
    auto* body = static_cast<QByteArray*>(user);
    const size_t n = size * count;
    if (body->size() + qint64(n) > kMaxFileSize)
        return 0;   // not a rate file; curl ends the transfer with an error
    body->append(data, qsizetype(n));
    return n;
}

// One GET with short time-outs. Only "the file is not there" (404, 410) is told apart
// from the other failures: those mean the host cannot serve us now.
Fetch httpGet(const QString& url, int connectMs, int transferMs)
{
    // curl_global_init has to run before any handle is made; call_once keeps it to a single run
    // even if two threads make the first request together.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    Fetch f;
    CURL* curl = curl_easy_init();
    if (!curl) {
        f.error = QStringLiteral("curl_easy_init");
        return f;
    }
    const QByteArray u = url.toUtf8();
    // Setting CURLOPT_NOPROXY makes curl ignore the environment's own list, so that list is read
    // here and the loopback names are added to it.
    QByteArray noProxy = qgetenv("no_proxy");
    if (noProxy.isEmpty())
        noProxy = qgetenv("NO_PROXY");
    // loopback never goes through a proxy
    noProxy += noProxy.isEmpty() ? "localhost,127.0.0.1,::1" : ",localhost,127.0.0.1,::1";
    char errbuf[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, u.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(connectMs));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(transferMs));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, noProxy.constData());
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(kMaxFileSize));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Talvo");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &f.body);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    const CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    // A 404 also comes back as CURLE_OK, as curl is not told to fail on HTTP errors, so the status
    // is judged separately. When curl leaves errbuf empty, the general text for the code is used.
    if (rc != CURLE_OK) {
        f.status = FetchStatus::Failed;
        f.error = QString::fromUtf8(errbuf[0] ? errbuf : curl_easy_strerror(rc));
    } else if (status == 404 || status == 410) {
        f.status = FetchStatus::NotFound;
    } else if (status >= 200 && status < 300) {
        f.status = FetchStatus::Ok;
    } else {
        f.status = FetchStatus::Failed;
        f.error = QStringLiteral("HTTP %1").arg(status);
    }
    if (f.status != FetchStatus::Ok)
        f.body.clear();
    return f;
}

// Accepts only digits with an optional point part, so "32.4567" passes while "32,45", "1e3" and
// "-1" throw, and so does zero. A missing element arrives from pugixml as an empty text and throws
// too, which makes parse give up the whole file.
double rateText(const char* raw, const QString& code, const char* what)
{
    static const QRegularExpression number(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    const QString text = QString::fromUtf8(raw).trimmed();
    bool ok = number.match(text).hasMatch();
    const double v = ok ? text.toDouble(&ok) : 0;
    if (!ok || !(v > 0))
        throw RateFeedError(QStringLiteral("%1 %2 geçersiz: '%3'").arg(code, QString::fromLatin1(what), text));
    return v;
}

QString tcmbCode(const QString& isim)
{
    if (isim == QStringLiteral("ABD DOLARI"))
        return QStringLiteral("USD");
    if (isim == QStringLiteral("EURO"))
        return QStringLiteral("EUR");
    if (isim == QStringLiteral("İNGİLİZ STERLİNİ"))
        return QStringLiteral("GBP");
    return {};
}

QString forexCode(const QString& symbol)
{
    if (symbol == QLatin1String("USDTRY"))
        return QStringLiteral("USD");
    if (symbol == QLatin1String("EURTRY"))
        return QStringLiteral("EUR");
    if (symbol == QLatin1String("GBPTRY"))
        return QStringLiteral("GBP");
    return {};
}

// A unique-key clash means another workstation stored the same day at the same moment:
// the day is written again, then as an update.
template <typename F>
void retryingDuplicates(F&& work)
{
    // Runs the work once and does not loop itself: a duplicate key leaves as an update conflict,
    // so that the surrounding writeTransaction can start the day over. Other errors pass
    // unchanged.
    try {
        work();
    } catch (const DbError& e) {
        if (e.kind() == DbErrorKind::DuplicateKey)
            throw DbError(e.message(), -913, DbErrorKind::UpdateConflict);
        throw;
    }
}

} // namespace

// The files one import has already asked for, by address. A Friday and the weekend after it share
// one archive address, so the three days cost one download.
struct RateFeed::Fetched {
    std::map<QString, Fetch> byUrl;
};

// copyDayBefore goes through this list, while tcmbCode and forexCode decide what parse accepts: a
// new currency has to be added in all three places.
QStringList RateFeed::paraBirimleri()
{
    return {QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")};
}

RateFeed::RateFeed(TDm& dm)
    : archiveBase(InstallSettings::instance().rateArchiveUrl()),
      kurYolu(dm.glbKurYolu),
      kurSirket(dm.glbKurSirket),
      today(TDm::GetSqlDate()),
      m_dm(dm)
{
}

QString RateFeed::GunAd(const QDate& d)
{
    return fmt::turkishDayName(d.dayOfWeek());
}

// Weekends take Friday's file: Saturday goes back one day, Sunday two. The comparison rests on the
// Turkish day names from fmt, so a change of spelling there would switch it off.
QDate RateFeed::sourceDay(const QDate& d)
{
    if (GunAd(d) == QStringLiteral("Cumartesi"))
        return d.addDays(-1);
    if (GunAd(d) == QStringLiteral("Pazar"))
        return d.addDays(-2);
    return d;
}

// The folder is named by year and month, the file by day, month and year, both of the source day.
// So Saturday the 1st of a month asks for a file in the previous month's folder.
QString RateFeed::archiveUrl(const QString& base, const QDate& d)
{
    const QDate s = sourceDay(d);
    const QString yyyy = TDm::SifirliYasla(QString::number(s.year()), 4, u'R');
    const QString mm = TDm::SifirliYasla(QString::number(s.month()), 2, u'R');
    const QString dd = TDm::SifirliYasla(QString::number(s.day()), 2, u'R');
    return withSlash(base) + yyyy + mm + QLatin1Char('/') + dd + mm + yyyy + QStringLiteral(".xml");
}

// Yields the known currencies in file order. A currency given twice yields two entries, and the
// later one wins in import's update or insert. A known currency with a bad rate throws.
std::vector<FeedRate> RateFeed::parse(const QByteArray& xml, RateFeedFormat format)
{
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.constData(), size_t(xml.size()));
    if (!parsed)
        throw RateFeedError(QStringLiteral("Kur dosyası okunamadı: %1").arg(QString::fromUtf8(parsed.description())));
    const bool tcmb = format == RateFeedFormat::Tcmb;
    const char* first = tcmb ? "Currency" : "Rate";
    pugi::xml_node node = doc.document_element().child(first);
    if (!node)
        throw RateFeedError(QStringLiteral("Kur dosyasında \"%1\" yok").arg(QString::fromLatin1(first)));
    std::vector<FeedRate> rates;
    // next_sibling takes any following node, not just one of the same name, so the others are
    // weeded out: non-elements here, elements without a known code below.
    for (; node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element)
            continue;
        const QString code = tcmb ? tcmbCode(QString::fromUtf8(node.child("Isim").child_value()).trimmed())
                                  : forexCode(QString::fromUtf8(node.attribute("Symbol").value()).trimmed());
        if (code.isEmpty())
            continue;
        FeedRate r;
        r.parabirimi = code;
        r.aliskur = rateText(node.child(tcmb ? "ForexBuying" : "Bid").child_value(), code, tcmb ? "ForexBuying" : "Bid");
        r.satiskur =
            rateText(node.child(tcmb ? "ForexSelling" : "Ask").child_value(), code, tcmb ? "ForexSelling" : "Ask");
        rates.push_back(r);
    }
    return rates;
}

// Finds the last day already done; import goes on with the day after it. With no rates stored this
// is yesterday, so only today is fetched. A long gap is cut: with maxDays 10 and a last rate 25
// days old, the result is today minus 10, and the days before that stay without rates.
QDate RateFeed::prepare()
{
    const QVariant last = m_dm.DbBaglanti.scalar(QStringLiteral("Select Max(tarih) From kurlar Where tarih <= :bugun"),
                                                 {{QStringLiteral("bugun"), today}});
    QDate s = last.isNull() ? QDate() : last.toDate();
    if (!s.isValid())
        s = today.addDays(-1);
    if (s < today.addDays(-maxDays))
        s = today.addDays(-maxDays);
    m_sontarih = s;
    m_prepared = true;
    return s;
}

void RateFeed::progress(int position)
{
    m_position = std::min(position, 100);
    if (onProgress)
        onProgress(m_position);
}

RateFeed::Result RateFeed::run()
{
    return import(false);
}

RateFeed::Result RateFeed::refreshToday()
{
    return import(true);
}

// Walks from the day after m_sontarih to today, oldest first, with one transaction per day. The
// order matters, since a day without a file copies the day before it. Errors met on the way end up
// in result.stop and result.detail, and the days finished before them stay stored.
RateFeed::Result RateFeed::import(bool replaceToday)
{
    Result result;
    progress(0);
    // the import writes: it waits while another save's transaction is open, and one import
    // runs at a time (events run between its days)
    static bool importing = false;
    if (m_dm.DbWrite.inTransaction() || importing) {
        result.stop = Stop::Busy;
        result.sontarih = m_sontarih;
        progress(100);
        return result;
    }
    importing = true;
    // The flag is set and its reset armed only after the busy check, so a refused call cannot
    // clear the flag of the import that is running.
    const auto done = qScopeGuard([] { importing = false; });
    const LongWork longWork;
    Fetched cache;
    const auto fetch = [&](const QString& url) -> const Fetch& {
        auto it = cache.byUrl.find(url);
        if (it == cache.byUrl.end())
            it = cache.byUrl.emplace(url, httpGet(url, connectTimeoutMs, transferTimeoutMs)).first;
        return it->second;
    };
    const QString sirket = kurSirket.trimmed().toUpper();

    try {
        if (!m_prepared)
            prepare();
        // A refresh steps back to yesterday so that the loop takes today once more even when its
        // rates are stored.
        if (replaceToday && m_sontarih >= today)
            m_sontarih = today.addDays(-1);

        while (m_sontarih < today) {
            const QDate d = m_sontarih.addDays(1);
            QString url;
            RateFeedFormat format = RateFeedFormat::Tcmb;
            // Past days come from the archive whatever kurSirket says; only today uses the
            // configured source. For TCMB kurYolu is a folder, for FOREX the full address.
            if (d != today) {
                if (!archiveBase.trimmed().isEmpty())
                    url = archiveUrl(archiveBase, d);
            } else if (sirket == QLatin1String("TCMB")) {
                if (!kurYolu.trimmed().isEmpty())
                    url = withSlash(kurYolu) + QStringLiteral("today.xml");
            } else if (sirket == QLatin1String("FOREX")) {
                url = kurYolu.trimmed();
                format = RateFeedFormat::Forex;
            }
            if (url.isEmpty()) {
                result.stop = Stop::NoFeed;
                result.detail = d == today ? QStringLiteral("KURSIRKET/KURYOLU: '%1' '%2'").arg(kurSirket, kurYolu)
                                           : QStringLiteral("Kur arşivi adresi boş");
                break;
            }

            const Fetch& f = fetch(url);
            // A failed request ends the import instead of copying older rates. m_sontarih stays on
            // the last finished day, so a later run starts again with this one.
            if (f.status == FetchStatus::Failed) {
                result.stop = Stop::Network;
                result.detail = url + QStringLiteral(": ") + f.error;
                break;
            }
            if (f.status == FetchStatus::NotFound) {
                // today's rows stay as they are when the timer finds no fresh file
                if (!(replaceToday && d == today))
                    result.rowsWritten += copyDayBefore(d);
                ++result.daysCopied;
                m_sontarih = d;
                continue;
            }

            // Parsed in full before the transaction opens, so a bad file writes nothing for its
            // day.
            const std::vector<FeedRate> rates = parse(f.body, format);
            m_dm.writeTransaction([&] {
                retryingDuplicates([&] {
                    SqlQuery q = m_dm.DbWrite.query(
                        QStringLiteral("update or insert into kurlar(tarih,parabirimi,satiskur,aliskur) "
                                       "values (:tarih,:parabirimi,:satiskur,:aliskur) matching (tarih,parabirimi)"));
                    for (const FeedRate& r : rates) {
                        q.clearBinds();
                        q.bind(QStringLiteral("tarih"), d)
                            .bind(QStringLiteral("parabirimi"), r.parabirimi)
                            .bind(QStringLiteral("satiskur"), r.satiskur)
                            .bind(QStringLiteral("aliskur"), r.aliskur)
                            .exec();
                    }
                });
            });
            // Counted after the transaction, so a repeated one is not counted twice.
            result.rowsWritten += int(rates.size());
            ++result.daysRead;
            m_sontarih = d;
            progress(m_position + 5);
        }
    } catch (const RateFeedError& e) {
        result.stop = Stop::BadFile;
        result.detail = e.message();
    } catch (const Error& e) {
        result.stop = Stop::Database;
        result.detail = e.message();
    } catch (const std::exception& e) {
        result.stop = Stop::Database;
        result.detail = QString::fromUtf8(e.what());
    }
    if (result.rowsWritten > 0)
        m_dm.KurListTemizle();   // the rate list must not keep a replaced rate
    result.sontarih = m_sontarih;
    progress(100);
    return result;
}

// Carries the rates of the day before over to a day without a file and returns the rows added, 0
// to 3. Each currency is handled by itself: one without a sale rate above 0 on the day before gets
// no row.
int RateFeed::copyDayBefore(const QDate& d)
{
    int written = 0;
    m_dm.writeTransaction([&] {
        // The block may run again after a clash, so the count starts afresh each time.
        written = 0;
        retryingDuplicates([&] {
            SqlQuery prev = m_dm.DbWrite.query(
                QStringLiteral("select aliskur,satiskur from kurlar where tarih=:Tarih and parabirimi=:parabirimi"));
            SqlQuery has = m_dm.DbWrite.query(
                QStringLiteral("select 1 from kurlar where tarih=:Tarih and parabirimi=:parabirimi"));
            SqlQuery ins = m_dm.DbWrite.query(QStringLiteral(
                "insert into kurlar(tarih,parabirimi,satiskur,aliskur) values (:tarih,:parabirimi,:satiskur,:aliskur)"));
            for (const QString& pb : paraBirimleri()) {
                prev.clearBinds();
                prev.bind(QStringLiteral("Tarih"), d.addDays(-1)).bind(QStringLiteral("parabirimi"), pb).exec();
                if (!prev.next())
                    continue;   // no earlier rate: no row rather than a rate of 0
                const QVariant alis = prev.value(0);
                const QVariant satis = prev.value(1);
                if (satis.isNull() || !(satis.toDouble() > 0))
                    continue;
                // a rate stored meanwhile (another workstation, a hand entry) stays
                has.clearBinds();
                has.bind(QStringLiteral("Tarih"), d).bind(QStringLiteral("parabirimi"), pb).exec();
                if (has.next())
                    continue;
                ins.clearBinds();
                // A missing or zero purchase rate does not stop the copy: a sale rate of 32.5 with
                // a purchase rate of 0 is stored as 32.5 and NULL.
                ins.bind(QStringLiteral("tarih"), d)
                    .bind(QStringLiteral("parabirimi"), pb)
                    .bind(QStringLiteral("satiskur"), satis.toDouble())
                    .bind(QStringLiteral("aliskur"), alis.isNull() || !(alis.toDouble() > 0)
                                                         ? QVariant(QMetaType(QMetaType::Double))
                                                         : QVariant(alis.toDouble()))
                    .exec();
                ++written;
            }
        });
    });
    return written;
}

// Imports only if today has no row at all; one currency already stored is enough to skip it, and
// sontarih then reads today. GunlukKurlar runs also after an import that stopped early, since run
// reports such errors in its result instead of throwing.
RateFeed::Result RateFeed::importAtLogin(TDm& dm, const QDate& today)
{
    Result result;
    result.sontarih = today;
    try {
        const QVariant n = dm.DbBaglanti.scalar(QStringLiteral("select count(*) from kurlar where tarih=:bugun"),
                                                {{QStringLiteral("bugun"), today}});
        if (n.toLongLong() == 0) {
            RateFeed feed(dm);
            feed.today = today;
            result = feed.run();
        }
        dm.GunlukKurlar();
    } catch (const Error& e) {
        result.stop = Stop::Database;
        result.detail = e.message();
    }
    return result;
}

// Unlike the login import it does not look for today's rows first, since it means to replace them.
// GunlukKurlar runs even when the import was refused as Busy.
RateFeed::Result RateFeed::refreshAtTimer(TDm& dm, const QDate& today)
{
    Result result;
    try {
        RateFeed feed(dm);
        feed.today = today;
        result = feed.refreshToday();
        dm.GunlukKurlar();
    } catch (const Error& e) {
        result.stop = Stop::Database;
        result.detail = e.message();
    }
    return result;
}

} // namespace talvo
