#pragma once
// The daily exchange-rate import: every day after the last stored one up to today gets its
// rates from the central bank's dated files (today from the configured feed), one row per
// day and currency. The rates screen, the login and the menus' rate timer run it; it shows
// nothing itself and reports its progress through a callback.
#include "core/IleriBildirimler.h"
#include "platform/Errors.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace talvo {

// A feed file that is not what the feed promises: no rate elements, a rate text that is
// empty or not a positive number, a document that does not parse.
class RateFeedError : public Error {
public:
    explicit RateFeedError(QString message) : Error(std::move(message), QStringLiteral("ERateFeedError")) {}
};

enum class RateFeedFormat {
    Tcmb,    // "Currency" elements named by "Isim", "ForexBuying" / "ForexSelling"
    Forex,   // "Rate" elements named by their "Symbol" attribute, "Bid" / "Ask"
};

struct FeedRate {
    QString parabirimi;
    double aliskur = 0;
    double satiskur = 0;
};

class RateFeed {
public:
    // Text of the loading splash the screen shows while the import runs.
    static QString yukleniyorText() { return QStringLiteral("Kurlar Yükleniyor..."); }
    // The currencies the import stores, in this order.
    static QStringList paraBirimleri();

    enum class Stop {
        None,       // reached today
        Network,    // the host did not answer, timed out or answered with an error
        BadFile,    // a file without the expected elements or with a bad rate text
        Database,   // a database error
        NoFeed,     // no address for the file (empty setting, unknown KURSIRKET for today)
        Busy,       // a write transaction is open: the import waits for the next run
    };

    struct Result {
        Stop stop = Stop::None;
        QString detail;       // the error's text, for diagnosis; never shown to the user
        int daysRead = 0;     // days stored from a feed file
        int daysCopied = 0;   // days whose file was missing and that took the day before
        int rowsWritten = 0;
        QDate sontarih;       // last day handled
        bool completed() const { return stop == Stop::None; }
    };

    // Takes KURYOLU and KURSIRKET from the session, the archive address from the
    // installation settings and today from the workstation clock; all may be changed
    // before prepare().
    explicit RateFeed(TDm& dm);

    QString archiveBase;   // ends with "/"; "<yyyyMM>/<ddMMyyyy>.xml" follows
    QString kurYolu;       // TCMB: folder of "today.xml"; FOREX: the market file itself
    QString kurSirket;     // "TCMB" or "FOREX"
    QDate today;
    int connectTimeoutMs = 5000;
    int transferTimeoutMs = 10000;
    int maxDays = 31;      // the furthest back an import reaches
    // Splash position 0..100: 0 at the start, +5 per day read from a file, 100 at the end.
    std::function<void(int)> onProgress;

    // The preparation (GoruntuYok): sontarih is the last stored day not after today; an
    // empty table starts with today, a long gap with the last maxDays days.
    QDate prepare();
    QDate sontarih() const { return m_sontarih; }

    // The import (BtnInternettenOkuClick): fills the days after sontarih up to today. A day
    // whose file does not exist copies the day before (never a rate that is not there);
    // any other failure ends the run quietly, keeping the days already stored.
    Result run();
    // The menus' rate timer: today is read again and its rows replaced, only when the feed
    // answers (a failed read keeps today's rows).
    Result refreshToday();

    // The login: when today has no rate, the missing days are imported; then today's rates
    // are loaded into the session (TDm::GunlukKurlar).
    static Result importAtLogin(TDm& dm, const QDate& today);
    // The rate timer of the menus (KURSIRKET "FOREX"): today's rates read again, reloaded
    // into the session.
    static Result refreshAtTimer(TDm& dm, const QDate& today);

    // Weekday name in Turkish ("Pazartesi" ... "Pazar").
    static QString GunAd(const QDate& d);
    // The day whose archive file serves d: Saturday and Sunday read Friday's.
    static QDate sourceDay(const QDate& d);
    // base + yyyyMM + "/" + ddMMyyyy + ".xml" of the source day of d.
    static QString archiveUrl(const QString& base, const QDate& d);
    // The three currencies of a feed file, in file order; throws RateFeedError.
    static std::vector<FeedRate> parse(const QByteArray& xml, RateFeedFormat format);

private:
    struct Fetched;
    Result import(bool replaceToday);
    // The rows of the day before for each currency that has one; returns the rows written.
    int copyDayBefore(const QDate& d);
    void progress(int position);

    TDm& m_dm;
    QDate m_sontarih;
    bool m_prepared = false;
    int m_position = 0;
};

} // namespace talvo
