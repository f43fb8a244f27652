// The daily rate import against a small HTTP server on loopback that serves generated
// central-bank and market files.
#include "core/Dm.h"
#include "core/LongWork.h"
#include "core/RateFeed.h"
#include "platform/Settings.h"
#include "platform/testing/TestDb.h"

#include <QElapsedTimer>
#include <QFile>
#include <QUrl>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

using namespace talvo;

// Readable failures: texts as text.
static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
using talvo::testing::TempCompanyDb;

namespace {

// HTTP/1.0-style server: one request per connection, answers from a path table.
class FeedServer {
public:
    // Listens on a loopback port chosen by the system, so parallel runs do not collide. Listening
    // starts before the thread does, so a request sent right after construction waits in the
    // queue.
    FeedServer()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 asks for a free port; getsockname then tells which one was given.
        a.sin_port = 0;
        if (::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(m_fd, 16) != 0)
            throw std::runtime_error("test server cannot listen");
        socklen_t len = sizeof a;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len);
        m_port = ntohs(a.sin_port);
        // Started last, once the socket is ready for loop() to use.
        m_thread = std::thread([this] { loop(); });
    }
    // The thread is joined before any socket is closed. After that nothing else touches m_stalled
    // or m_fd, so no lock is needed. loop() notices m_stop within one poll of 20 ms, or after
    // finishing the connection in hand.
    ~FeedServer()
    {
        m_stop = true;
        m_thread.join();
        for (int fd : m_stalled)
            ::close(fd);
        ::close(m_fd);
    }

    // Ends in a slash, so callers append paths without one; the keys passed to serve() do start
    // with a slash, as in the request line.
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_port); }
    // Serving a path again replaces its answer, which lets a test change a file between two runs.
    // The lock is needed because the server thread reads the same table.
    void serve(const QString& path, const QByteArray& body, int status = 200)
    {
        std::lock_guard lock(m_mutex);
        m_files[path] = {status, body};
    }
    // Answer for every path not served (404 by default).
    void otherwise(const QByteArray& body, int status)
    {
        std::lock_guard lock(m_mutex);
        m_default = {status, body};
    }
    // Accept connections and never answer.
    void stall(bool on) { m_stall = on; }
    // Returns a copy taken under the lock, in order of arrival. The list grows for the server's
    // whole life, so tests that count requests either start fresh or subtract an earlier size.
    QStringList requests() const
    {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }

private:
    // The default status makes a path nobody served answer 404.
    struct Answer {
        int status = 404;
        QByteArray body;
    };

    // Handles one connection at a time on the server thread: reads the header, logs the path,
    // chooses the answer, sends it and closes.
    void loop()
    {
        while (!m_stop) {
            pollfd p{m_fd, POLLIN, 0};
            // The short wait keeps the loop returning to m_stop even when nobody connects.
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const int c = ::accept(m_fd, nullptr, nullptr);
            if (c < 0)
                continue;
            QByteArray request;
            char buf[2048];
            // A request can arrive in several pieces, so reading goes on to the blank line that
            // ends the header. A client silent for a second or gone ends the wait, and what has
            // arrived is used.
            while (!request.contains("\r\n\r\n")) {
                pollfd r{c, POLLIN, 0};
                if (::poll(&r, 1, 1000) <= 0)
                    break;
                const ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0)
                    break;
                request.append(buf, n);
            }
            // The request line reads "GET /path HTTP/1.1", so the second word is the path. A
            // malformed line gives an empty path and falls through to the default answer.
            const QList<QByteArray> first = request.left(request.indexOf("\r\n")).split(' ');
            const QString path = first.size() > 1 ? QString::fromUtf8(first[1]) : QString();
            Answer answer;
            {
                std::lock_guard lock(m_mutex);
                // Logged before the stall check, so a request that never gets an answer is counted
                // too.
                m_requests << path;
                const auto it = m_files.find(path);
                // Copied out so that the slow sending happens without the lock.
                answer = it != m_files.end() ? it->second : m_default;
            }
            if (m_stall) {
                // The socket is kept open and unanswered. Closing it would end the client's wait
                // at once, and its transfer timeout would go untested.
                m_stalled.push_back(c);
                continue;
            }
            // "Connection: close" tells the client to open a new connection for the next request,
            // since the loop reads just one from each.
            const QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) +
                                    " X\r\nContent-Type: application/xml\r\nConnection: close\r\nContent-Length: " +
                                    QByteArray::number(answer.body.size()) + "\r\n\r\n";
            // MSG_NOSIGNAL matters when the client has already given up: the send then fails
            // instead of ending the test process with SIGPIPE.
            const QByteArray all = head + answer.body;
            ::send(c, all.constData(), size_t(all.size()), MSG_NOSIGNAL);
            ::close(c);
        }
    }

    int m_fd = -1;
    quint16 m_port = 0;
    std::thread m_thread;
    // Atomic because the test thread sets it while the server thread reads it; the same goes for
    // m_stall.
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_stall{false};
    // Guards m_files, m_default and m_requests, which both threads use; mutable so that the const
    // requests() can lock it.
    mutable std::mutex m_mutex;
    std::map<QString, Answer> m_files;
    Answer m_default;
    QStringList m_requests;
    // Filled by the server thread and read by the destructor after the join, so it needs no lock.
    std::vector<int> m_stalled;
};

// A central-bank file: USD at `usd`, EUR at usd + 2, GBP at usd + 4 (selling = buying + 0.5),
// between currencies the import does not keep.
QByteArray tcmbFile(double usd)
{
    // Builds one currency entry. The selling banknote rate is left empty and the buying one is a
    // fixed 1.0, so an import that read those instead of the Forex fields would fail or store
    // wrong numbers.
    const auto cur = [](const char* kod, const char* isim, double buying) {
        return QStringLiteral("  <Currency CrossOrder=\"0\" Kod=\"%1\" CurrencyCode=\"%1\">\n"
                              "    <Unit>1</Unit>\n    <Isim>%2</Isim>\n    <CurrencyName>x</CurrencyName>\n"
                              "    <ForexBuying>%3</ForexBuying>\n    <ForexSelling>%4</ForexSelling>\n"
                              "    <BanknoteBuying>1.0</BanknoteBuying>\n    <BanknoteSelling></BanknoteSelling>\n"
                              "  </Currency>\n")
            .arg(QString::fromLatin1(kod), QString::fromUtf8(isim), QString::number(buying, 'f', 4),
                 QString::number(buying + 0.5, 'f', 4))
            .toUtf8();
    };
    // Wanted currencies come in the order USD, EUR, GBP, with others in between. The parser keeps
    // file order, so its results can be checked by index.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Tarih_Date Tarih=\"01.01.2024\" Bulten_No=\"2024/1\">\n" +
           cur("USD", "ABD DOLARI", usd) + cur("AUD", "AVUSTRALYA DOLARI", 20) + cur("EUR", "EURO", usd + 2) +
           cur("CHF", "İSVİÇRE FRANGI", 35) + cur("GBP", "İNGİLİZ STERLİNİ", usd + 4) + "</Tarih_Date>\n";
}

// A market file: Bid is buying, Ask is selling.
QByteArray forexFile(double usd)
{
    // The spread is 0.25 here against 0.5 in the bank file, so a stored selling rate reveals which
    // source it came from.
    const auto rate = [](const char* symbol, double bid) {
        return QStringLiteral("  <Rate Symbol=\"%1\"><Bid>%2</Bid><Ask>%3</Ask><Last>0</Last></Rate>\n")
            .arg(QString::fromLatin1(symbol), QString::number(bid, 'f', 4), QString::number(bid + 0.25, 'f', 4))
            .toUtf8();
    };
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Rates>\n" + rate("USDTRY", usd) + rate("XAUTRY", 2000) +
           rate("EURTRY", usd + 2) + rate("GBPTRY", usd + 4) + "</Rates>\n";
}

// Takes the day whose file is read, not the day being filled. The 8th of March 2024 gives
// /kurlar/202403/08032024.xml.
QString archivePath(const QDate& source)
{
    return QStringLiteral("/kurlar/") + source.toString(QStringLiteral("yyyyMM/ddMMyyyy")) +
           QStringLiteral(".xml");
}

// Joins a feed server, a settings file and a company database whose addresses all lead to that
// server, with an opened data module on top.
class RatesFeedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(settingsDir.isValid());
        const QString ini = settingsDir.filePath(QStringLiteral("Kurulum.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Archive files are looked up below the address in this setting, which matches the prefix
        // archivePath() builds.
        f.write("[Servis]\nKurArsiv=" + (server.base() + QStringLiteral("kurlar/")).toUtf8() + "\n");
        f.close();
        // Replaces the settings file for the whole process, so it has to be undone in TearDown;
        // the temporary folder does not outlive the test.
        InstallSettings::setFileForTests(ini);
        setup = std::make_unique<DbConnection>(QStringLiteral("setup"));
        setup->open(company.params());
        // Changed before Acilis because the module takes its preferences over while opening.
        // Today's file is then requested as /today/today.xml.
        setup->exec(QStringLiteral("UPDATE sispar2 SET veri = :v WHERE nitelik = 'KURYOLU'"),
                    {{QStringLiteral("v"), server.base() + QStringLiteral("today/")}});
        dm.DbYolu = company.path();
        dm.Acilis();
        ASSERT_TRUE(dm.Acik());
    }
    void TearDown() override { InstallSettings::setFileForTests({}); }

    // Leaves the two effective-rate columns NULL, so rows() prints no "e" part for such a row.
    void store(const QDate& d, const QString& pb, double alis, double satis)
    {
        setup->exec(QStringLiteral("INSERT INTO kurlar (tarih, parabirimi, aliskur, satiskur) VALUES (:t, :pb, :a, :s)"),
                    {{QStringLiteral("t"), d}, {QStringLiteral("pb"), pb}, {QStringLiteral("a"), alis},
                     {QStringLiteral("s"), satis}});
    }
    // Uses the same offsets as tcmbFile: 30 stores USD 30/30.5, EUR 32/32.5 and GBP 34/34.5. A
    // stored day and an imported day can therefore both be compared with day().
    void storeDay(const QDate& d, double usd)
    {
        store(d, QStringLiteral("USD"), usd, usd + 0.5);
        store(d, QStringLiteral("EUR"), usd + 2, usd + 2.5);
        store(d, QStringLiteral("GBP"), usd + 4, usd + 4.5);
    }
    // "dd.MM.yyyy PB alis/satis" per row, in date and currency order.
    QStringList rows()
    {
        QStringList out;
        // Reads through the separate setup connection, so it shows what an import committed and
        // not what the module holds in its fields.
        SqlQuery q = setup->query(QStringLiteral(
            "SELECT tarih, parabirimi, aliskur, satiskur, ealiskur, esatiskur FROM kurlar ORDER BY tarih, parabirimi"));
        q.exec();
        while (q.next()) {
            QString row = q.value(0).toDate().toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') +
                          q.value(1).toString() + QLatin1Char(' ') + QString::number(q.value(2).toDouble()) +
                          QLatin1Char('/') + QString::number(q.value(3).toDouble());
            // The effective selling rate is appended only when set, as in " e31.9", which keeps
            // ordinary rows short.
            if (!q.value(5).isNull())
                row += QStringLiteral(" e") + QString::number(q.value(5).toDouble());
            out << row;
        }
        return out;
    }
    // The rows expected for one complete day, in the order EUR, GBP, USD that rows() gets from
    // sorting by currency.
    static QStringList day(const QDate& d, double usd)
    {
        const QString t = d.toString(QStringLiteral("dd.MM.yyyy"));
        const auto r = [&](const char* pb, double a, double s) {
            return t + QLatin1Char(' ') + QString::fromLatin1(pb) + QLatin1Char(' ') + QString::number(a) +
                   QLatin1Char('/') + QString::number(s);
        };
        return {r("EUR", usd + 2, usd + 2.5), r("GBP", usd + 4, usd + 4.5), r("USD", usd, usd + 0.5)};
    }
    // Fixes the current day, so weekday rules can be tested on known dates, and shortens both
    // timeouts so that a failing host costs a second at most.
    RateFeed feed(const QDate& today)
    {
        RateFeed f(dm);
        f.today = today;
        f.connectTimeoutMs = 1000;
        f.transferTimeoutMs = 1000;
        return f;
    }

    // Declared first and so destroyed last: the module and its connections are gone before the
    // server stops.
    FeedServer server;
    QTemporaryDir settingsDir;
    TempCompanyDb company;
    std::unique_ptr<DbConnection> setup;
    TDm dm;
};

} // namespace

// A weekend day reads the file of the Friday before it. Both folder and file name must come from
// that Friday: Sunday 2 June 2024 goes back two days to 31 May, so the folder is 202405. Sunday 1
// January 2023 goes back into December 2022.
TEST(RatesFeedAddress, EachDayReadsItsSourceDaysArchiveFile)
{
    struct Case {
        QDate day;
        const char* gun;
        const char* file;
    };
    const Case cases[] = {
        {QDate(2024, 3, 5), "Salı", "202403/05032024.xml"},
        {QDate(2024, 3, 8), "Cuma", "202403/08032024.xml"},
        {QDate(2024, 3, 9), "Cumartesi", "202403/08032024.xml"},
        {QDate(2024, 3, 10), "Pazar", "202403/08032024.xml"},
        {QDate(2024, 6, 2), "Pazar", "202405/31052024.xml"},       // Sunday the 2nd: May's last Friday
        {QDate(2023, 10, 1), "Pazar", "202309/29092023.xml"},      // Sunday the 1st
        {QDate(2024, 6, 1), "Cumartesi", "202405/31052024.xml"},
        {QDate(2023, 1, 1), "Pazar", "202212/30122022.xml"},       // over the year's end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RateFeed::GunAd(c.day), QString::fromUtf8(c.gun)) << c.day.toString().toStdString();
        EXPECT_EQ(RateFeed::archiveUrl(QStringLiteral("http://h/kurlar/"), c.day),
                  QStringLiteral("http://h/kurlar/") + QString::fromLatin1(c.file))
            << c.day.toString().toStdString();
    }
}

TEST(RatesFeedParse, KeepsTheThreeCurrenciesAndRefusesFilesThatAreNotRateFiles)
{
    const std::vector<FeedRate> tcmb = RateFeed::parse(tcmbFile(32.1), RateFeedFormat::Tcmb);
    // The file has five entries; the two currencies not kept are skipped without an error.
    ASSERT_EQ(tcmb.size(), 3u);
    EXPECT_EQ(tcmb[0].parabirimi, QStringLiteral("USD"));
    EXPECT_DOUBLE_EQ(tcmb[0].aliskur, 32.1);
    EXPECT_DOUBLE_EQ(tcmb[0].satiskur, 32.6);
    EXPECT_EQ(tcmb[2].parabirimi, QStringLiteral("GBP"));
    // GBP is bought at 32.1 + 4 = 36.1 and sold 0.5 higher.
    EXPECT_DOUBLE_EQ(tcmb[2].satiskur, 36.6);
    const std::vector<FeedRate> forex = RateFeed::parse(forexFile(33), RateFeedFormat::Forex);
    ASSERT_EQ(forex.size(), 3u);
    EXPECT_EQ(forex[1].parabirimi, QStringLiteral("EUR"));
    EXPECT_DOUBLE_EQ(forex[1].aliskur, 35);
    EXPECT_DOUBLE_EQ(forex[1].satiskur, 35.25);

    // names are matched exactly: another spelling is another currency
    const QByteArray lower = "<T><Currency><Isim>Abd Dolari</Isim><ForexBuying>1</ForexBuying>"
                             "<ForexSelling>2</ForexSelling></Currency></T>";
    // Unknown names give an empty list and no exception, since the file does have Currency
    // elements; a file with none at all is refused below.
    EXPECT_TRUE(RateFeed::parse(lower, RateFeedFormat::Tcmb).empty());

    // One well-formed entry with the rate texts as given, so that in the cases using it nothing
    // but the number can be at fault.
    const auto usd = [](const char* buying, const char* selling) {
        return QByteArray("<T><Currency><Isim>ABD DOLARI</Isim><ForexBuying>") + buying +
               "</ForexBuying><ForexSelling>" + selling + "</ForexSelling></Currency></T>";
    };
    struct Bad {
        const char* why;
        QByteArray xml;
        RateFeedFormat format;
    };
    // A rate must be a positive number with a decimal point, and the file must have the elements
    // its format calls for. Each of these would otherwise end as a missing or a wrong rate in the
    // table.
    const Bad bad[] = {
        {"no Currency element", "<T><Para/></T>", RateFeedFormat::Tcmb},
        {"market file read as bank file", forexFile(33), RateFeedFormat::Tcmb},
        {"bank file read as market file", tcmbFile(33), RateFeedFormat::Forex},
        {"empty rate", usd("", "32.5"), RateFeedFormat::Tcmb},
        {"decimal comma", usd("32,1", "32.5"), RateFeedFormat::Tcmb},
        {"not a number", usd("32.1", "abc"), RateFeedFormat::Tcmb},
        {"zero rate", usd("0", "32.5"), RateFeedFormat::Tcmb},
        {"does not parse", "<html><body>Bakim</body>", RateFeedFormat::Tcmb},
        {"empty body", "", RateFeedFormat::Tcmb},
    };
    for (const Bad& b : bad)
        EXPECT_THROW(RateFeed::parse(b.xml, b.format), RateFeedError) << b.why;
}

// Thursday is the last stored day, so Friday to Monday are due. Friday, Saturday and Sunday take
// Friday's file, and Monday, being today, takes today's: 4 days of 3 currencies make 12 rows.
TEST_F(RatesFeedTest, WeekendDaysReadFridaysFileAndTodayReadsTodaysFile)
{
    const QDate thursday(2024, 3, 7), friday(2024, 3, 8), monday(2024, 3, 11);
    storeDay(thursday, 30);
    server.serve(archivePath(friday), tcmbFile(31));
    server.serve(QStringLiteral("/today/today.xml"), tcmbFile(32));

    RateFeed f = feed(monday);
    QList<int> positions;
    f.onProgress = [&](int p) { positions << p; };
    // Returns the last day already stored; the import begins on the day after it.
    EXPECT_EQ(f.prepare(), thursday);
    const RateFeed::Result r = f.run();

    EXPECT_TRUE(r.completed()) << r.detail.toStdString();
    EXPECT_EQ(r.rowsWritten, 12);
    EXPECT_EQ(r.daysRead, 4);
    EXPECT_EQ(r.sontarih, monday);
    // Friday's rates are repeated under three dates, the weekend days having rows of their own.
    QStringList expected = day(thursday, 30);
    for (int i = 0; i < 3; ++i)
        expected += day(friday.addDays(i), 31);
    expected += day(monday, 32);
    EXPECT_EQ(rows(), expected);
    // Checks which files were asked for and not how often, so reading Friday's file once or three
    // times is equally accepted.
    for (const QString& req : server.requests())
        EXPECT_TRUE(req == archivePath(friday) || req == QStringLiteral("/today/today.xml")) << req.toStdString();
    // Starts at 0, moves on by 5 for each day read and jumps to 100 at the end, however many days
    // there were.
    EXPECT_EQ(positions, (QList<int>{0, 5, 10, 15, 20, 100}));
}

TEST_F(RatesFeedTest, SundayOnTheSecondReadsTheLastFridayOfThePreviousMonth)
{
    const QDate thursday(2024, 5, 30), friday(2024, 5, 31), sunday(2024, 6, 2);
    storeDay(thursday, 30);
    server.serve(archivePath(friday), tcmbFile(31));
    const RateFeed::Result r = feed(sunday.addDays(1)).run();   // today's file is missing: Monday copies Sunday
    EXPECT_TRUE(r.completed()) << r.detail.toStdString();
    const QStringList all = rows();
    for (const QString& row : day(sunday, 31))
        EXPECT_TRUE(all.contains(row)) << row.toStdString();
    EXPECT_TRUE(server.requests().contains(QStringLiteral("/kurlar/202405/31052024.xml")));
    // Sunday's own file, in June's folder, must not even be tried.
    EXPECT_FALSE(server.requests().contains(QStringLiteral("/kurlar/202406/02062024.xml")));
}

TEST_F(RatesFeedTest, MissingWeekdayCopiesTheDayBeforeAndForexReadsOnlyTodayFromTheMarket)
{
    const QDate monday(2024, 3, 4), tuesday(2024, 3, 5), wednesday(2024, 3, 6), thursday(2024, 3, 7);
    // Monday has no GBP rate: a copied Tuesday gets none either, never a rate of 0
    store(monday, QStringLiteral("USD"), 30, 30.5);
    store(monday, QStringLiteral("EUR"), 32, 32.5);
    // Nothing is served for Tuesday, so the archive answers 404 and that day is copied from
    // Monday. Wednesday is read from the bank's archive as usual.
    server.serve(archivePath(wednesday), tcmbFile(31));
    server.serve(QStringLiteral("/piyasa.xml"), forexFile(33));

    RateFeed f = feed(thursday);
    // Switches the source for today alone: Thursday comes from the market file, earlier days still
    // from the archive.
    f.kurSirket = QStringLiteral("FOREX");
    f.kurYolu = server.base() + QStringLiteral("piyasa.xml");
    QList<int> positions;
    f.onProgress = [&](int p) { positions << p; };
    const RateFeed::Result r = f.run();

    EXPECT_TRUE(r.completed()) << r.detail.toStdString();
    EXPECT_EQ(r.daysCopied, 1);
    EXPECT_EQ(r.daysRead, 2);
    const QString tue = tuesday.toString(QStringLiteral("dd.MM.yyyy"));
    const QString thu = thursday.toString(QStringLiteral("dd.MM.yyyy"));
    // Tuesday repeats Monday's two rows and gets no third one.
    QStringList expected{monday.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" EUR 32/32.5"),
                         monday.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" USD 30/30.5"),
                         tue + QStringLiteral(" EUR 32/32.5"), tue + QStringLiteral(" USD 30/30.5")};
    expected += day(wednesday, 31);
    expected += QStringList{thu + QStringLiteral(" EUR 35/35.25"), thu + QStringLiteral(" GBP 37/37.25"),
                            thu + QStringLiteral(" USD 33/33.25")};
    EXPECT_EQ(rows(), expected);
    EXPECT_FALSE(server.requests().contains(QStringLiteral("/today/today.xml")));
    EXPECT_FALSE(server.requests().contains(archivePath(thursday)));
    // Two days were read, hence 5 and 10; Tuesday's copy adds no step.
    EXPECT_EQ(positions, (QList<int>{0, 5, 10, 100})) << "a copied day does not advance the splash";
}

TEST_F(RatesFeedTest, UnreachableOrFailingHostEndsTheRunQuicklyWithoutWriting)
{
    // A server is started and destroyed just to learn a port on which nothing listens any more.
    int closedPort = 0;
    {
        FeedServer gone;
        closedPort = QUrl(gone.base()).port();
    }
    struct Case {
        const char* why;
        std::function<void(RateFeed&)> arrange;
    };
    const Case cases[] = {
        {"connection refused",
         [&](RateFeed& f) { f.archiveBase = QStringLiteral("http://127.0.0.1:%1/kurlar/").arg(closedPort); }},
        {"host answers nothing", [&](RateFeed& f) {
             server.stall(true);
             // Below the usual second. Ten days are missing, so waiting on each of them would take
             // 3 seconds and break the time limit below.
             f.transferTimeoutMs = 300;
         }},
        {"server error", [&](RateFeed&) { server.otherwise("busy", 503); }},
    };
    const QDate today(2024, 3, 20);
    storeDay(today.addDays(-10), 30);
    const QStringList before = rows();
    for (const Case& c : cases) {
        // The request log is shared by the cases, so each one compares with the size it started
        // from.
        const int requestsBefore = int(server.requests().size());
        RateFeed f = feed(today);
        c.arrange(f);
        QElapsedTimer t;
        t.start();
        const RateFeed::Result r = f.run();
        EXPECT_EQ(r.stop, RateFeed::Stop::Network) << c.why;
        EXPECT_LT(t.elapsed(), 3000) << c.why;
        // At most one and not exactly one, since a refused connection goes to the other port and
        // never reaches this server.
        EXPECT_LE(server.requests().size() - requestsBefore, 1) << c.why << ": a failed host is asked once";
        EXPECT_EQ(rows(), before) << c.why;
        // Restores the normal answers, because the cases share one server.
        server.stall(false);
        server.otherwise({}, 404);
    }
}

// Tuesday's file is good and Wednesday's is not. The run must keep Tuesday, stop at Wednesday and
// leave Thursday out although its file is fine, so that no gap appears and the next import can go
// on from Tuesday.
TEST_F(RatesFeedTest, BadFileStopsTheRunAndKeepsTheDaysAlreadyStored)
{
    const QDate monday(2024, 3, 4), tuesday(2024, 3, 5), wednesday(2024, 3, 6), thursday(2024, 3, 7);
    struct Case {
        const char* why;
        QByteArray wednesdayFile;
    };
    const Case cases[] = {
        {"no Currency elements", "<?xml version=\"1.0\"?><Tarih_Date><Bilgi/></Tarih_Date>"},
        {"empty rate", "<Tarih_Date><Currency><Isim>EURO</Isim><ForexBuying/><ForexSelling>3</ForexSelling>"
                       "</Currency></Tarih_Date>"},
        {"rate not a number", "<Tarih_Date><Currency><Isim>EURO</Isim><ForexBuying>yok</ForexBuying>"
                              "<ForexSelling>3</ForexSelling></Currency></Tarih_Date>"},
        {"not xml", "<html><body>Sayfa bulunamadi"},
    };
    for (const Case& c : cases) {
        // The cases share one database, so each starts again with Monday as the last stored day.
        setup->exec(QStringLiteral("DELETE FROM kurlar"));
        storeDay(monday, 30);
        server.serve(archivePath(tuesday), tcmbFile(31));
        server.serve(archivePath(wednesday), c.wednesdayFile);
        server.serve(QStringLiteral("/today/today.xml"), tcmbFile(33));
        const RateFeed::Result r = feed(thursday).run();
        EXPECT_EQ(r.stop, RateFeed::Stop::BadFile) << c.why;
        EXPECT_EQ(r.sontarih, tuesday) << c.why;
        EXPECT_EQ(rows(), day(monday, 30) + day(tuesday, 31)) << c.why;
    }
}

TEST_F(RatesFeedTest, StartAndReachOfAnImport)
{
    const QDate today(2024, 3, 20);   // a Wednesday
    server.serve(QStringLiteral("/today/today.xml"), tcmbFile(40));
    // Any other path answers with valid rates based on 39. A day requested by mistake would
    // therefore be stored and show up, where a 404 might pass unnoticed.
    server.otherwise(tcmbFile(39), 200);

    // empty table: today only
    RateFeed first = feed(today);
    // With nothing stored, yesterday is taken as the last day, which leaves only today to import.
    EXPECT_EQ(first.prepare(), today.addDays(-1));
    EXPECT_TRUE(first.run().completed());
    EXPECT_EQ(rows(), day(today, 40));
    EXPECT_EQ(server.requests(), QStringList{QStringLiteral("/today/today.xml")});

    // today already stored: nothing asked, nothing written
    QList<int> positions;
    RateFeed again = feed(today);
    again.onProgress = [&](int p) { positions << p; };
    const RateFeed::Result none = again.run();
    EXPECT_TRUE(none.completed());
    EXPECT_EQ(none.rowsWritten, 0);
    // Still the single request of the first run.
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(positions, (QList<int>{0, 100}));

    // a long gap: the last 31 days
    setup->exec(QStringLiteral("DELETE FROM kurlar"));
    storeDay(today.addDays(-100), 30);
    RateFeed gap = feed(today);
    // The last stored day is 100 days back, but the start is held at 31 days before today. The
    // import covers the 30 days before today and today itself, 31 days in all.
    EXPECT_EQ(gap.prepare(), today.addDays(-31));
    const RateFeed::Result r = gap.run();
    EXPECT_TRUE(r.completed());
    EXPECT_EQ(r.daysRead, 31);
    // Three old rows plus 31 days of three currencies, 96 together.
    EXPECT_EQ(rows().size(), 3 + 31 * 3);
    // Rows 0 to 2 are the old day, so row 3 is the first imported one; its first 10 characters are
    // the date, 30 days before today.
    EXPECT_EQ(rows().value(3).left(10), today.addDays(-30).toString(QStringLiteral("dd.MM.yyyy")));
}

TEST_F(RatesFeedTest, TwoImportsOfTheSameDaysKeepOneRowPerDayAndCurrency)
{
    const QDate today(2024, 3, 20);
    storeDay(today.addDays(-3), 30);
    server.otherwise(tcmbFile(31), 200);
    RateFeed a = feed(today), b = feed(today);
    // Both imports settle their start before either writes, so b will go over the very days that a
    // has stored by then.
    a.prepare();
    b.prepare();   // both workstations saw the same last day
    EXPECT_TRUE(a.run().completed());
    // Different rates for the second run, so the result shows whose values stayed.
    server.otherwise(tcmbFile(32), 200);
    server.serve(QStringLiteral("/today/today.xml"), tcmbFile(32));
    EXPECT_TRUE(b.run().completed());
    // Each day and currency has one row with the later run's rates: b replaced the rows of a and
    // did not add to them.
    QStringList expected = day(today.addDays(-3), 30);
    for (int i = 2; i >= 0; --i)
        expected += day(today.addDays(-i), 32);
    EXPECT_EQ(rows(), expected);
}

TEST_F(RatesFeedTest, TimerReplacesTodaysRatesOnlyWhenTheMarketAnswers)
{
    const QDate today = QDate::currentDate();
    // refreshAtTimer builds its own feed from these module fields, so the source is set on dm and
    // not on a RateFeed.
    dm.glbKurSirket = QStringLiteral("FOREX");
    dm.glbKurYolu = server.base() + QStringLiteral("piyasa.xml");
    storeDay(today.addDays(-1), 30);
    storeDay(today, 31);
    // Sets an effective selling rate on today's USD row, a column that the feed files do not
    // supply.
    setup->exec(QStringLiteral("UPDATE kurlar SET esatiskur = 31.9 WHERE tarih = :t AND parabirimi = 'USD'"),
                {{QStringLiteral("t"), today}});

    // no fresh file: today's rows stay, not replaced by yesterday's
    RateFeed::Result r = RateFeed::refreshAtTimer(dm, today);
    EXPECT_TRUE(r.completed());
    // The market file is not served yet, so the answer is 404. That counts as completed with
    // nothing written, not as a failure.
    EXPECT_EQ(r.rowsWritten, 0);
    // The module's field follows the stored row, 31 + 0.5.
    EXPECT_DOUBLE_EQ(dm.KurSatisUsd, 31.5);

    server.serve(QStringLiteral("/piyasa.xml"), forexFile(33));
    r = RateFeed::refreshAtTimer(dm, today);
    EXPECT_TRUE(r.completed()) << r.detail.toStdString();
    const QString t = today.toString(QStringLiteral("dd.MM.yyyy"));
    // The new rates replace buying and selling, while " e31.9" shows that the row was updated and
    // not deleted and inserted again without that value.
    const QStringList fresh{t + QStringLiteral(" EUR 35/35.25"), t + QStringLiteral(" GBP 37/37.25"),
                            t + QStringLiteral(" USD 33/33.25 e31.9")};
    EXPECT_EQ(rows(), day(today.addDays(-1), 30) + fresh) << "the hand-entered effective rate stays";
    EXPECT_DOUBLE_EQ(dm.KurAlisUsd, 33);
    // The module's own fields are refreshed along with the table: 33 + 2 + 0.25.
    EXPECT_DOUBLE_EQ(dm.KurSatisEur, 35.25);
}

TEST_F(RatesFeedTest, LoginImportsOnlyWhenTodayHasNoRate)
{
    const QDate today = QDate::currentDate();
    storeDay(today.addDays(-1), 30);
    server.serve(QStringLiteral("/today/today.xml"), tcmbFile(34));
    RateFeed::Result r = RateFeed::importAtLogin(dm, today);
    EXPECT_TRUE(r.completed()) << r.detail.toStdString();
    // The imported rates are in the module's fields when the call returns, so no reopening is
    // needed: 34 + 0.5 here, 34 + 4 for GBP.
    EXPECT_DOUBLE_EQ(dm.KurSatisUsd, 34.5);
    EXPECT_DOUBLE_EQ(dm.KurAlisGbp, 38);
    EXPECT_EQ(server.requests().size(), 1);
    r = RateFeed::importAtLogin(dm, today);
    EXPECT_EQ(server.requests().size(), 1) << "today is there: the feed is not asked";
}

TEST_F(RatesFeedTest, ImportWaitsWhileAWriteTransactionIsOpen)
{
    const QDate today(2024, 3, 20);
    server.otherwise(tcmbFile(31), 200);
    // Any open write transaction on the module blocks the import, even one that has written
    // nothing yet.
    dm.DbWrite.startTransaction();
    const RateFeed::Result r = feed(today).run();
    dm.DbWrite.rollback();
    EXPECT_EQ(r.stop, RateFeed::Stop::Busy);
    // Busy is decided before the network is used, so no time goes into files that could not be
    // stored.
    EXPECT_TRUE(server.requests().isEmpty());
}

// Events run between the days of an import (the splash repaints): a timer that fires then
// must not start a second import of the same days.
TEST_F(RatesFeedTest, OneImportAtATimeAndTimersSeeItRunning)
{
    const QDate today(2024, 3, 20);
    storeDay(today.addDays(-3), 30);
    server.otherwise(tcmbFile(31), 200);
    RateFeed f = feed(today);
    QList<RateFeed::Stop> nested;
    bool sawLongWork = true;
    // Called from inside run(), which makes it the place to act as a timer firing in the middle of
    // an import. The first call, at 0, is left out of both checks, and the last, at 100, out of
    // the nested attempt.
    f.onProgress = [&](int p) {
        if (p > 0)
            sawLongWork = sawLongWork && LongWork::running();
        if (p > 0 && p < 100)
            nested << RateFeed::refreshAtTimer(dm, today).stop;
    };
    const int before = server.requests().size();
    const RateFeed::Result r = f.run();
    EXPECT_TRUE(r.completed()) << r.detail.toStdString();
    EXPECT_EQ(r.daysRead, 3);
    EXPECT_TRUE(sawLongWork);
    // The mark must be released at the end of the run, or later imports would find it still set.
    EXPECT_FALSE(LongWork::running());
    // Without this the loop below would pass even if no nested attempt had been made.
    ASSERT_FALSE(nested.isEmpty());
    for (RateFeed::Stop s : nested)
        EXPECT_EQ(s, RateFeed::Stop::Busy);
    // Three days, three files: the 18th and 19th from the archive and today's own. A nested import
    // that got through would have added requests.
    EXPECT_EQ(server.requests().size() - before, 3) << "only the running import asked the feed";
}
