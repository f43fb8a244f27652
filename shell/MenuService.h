#pragma once
// What the default main menu does without its window: running a chosen entry, the monthly
// control, the open-task check, the rate labels and timer, the per-user files and the
// companion programs it starts.
#include "core/CompanionHandles.h"
#include "core/IleriBildirimler.h"
#include "platform/MesajDevri.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace talvo {

struct MenuEntry;

// Values the menu hands to the screens it opens besides their own fields.
struct MenuSession {
    QString glbFaturaHareketTip;   // invoice movement kind ("AF", "SF", ...)
    QString glbKebir;              // account class: "120" customers, "320" suppliers
};
MenuSession& menuSession();

// ---- running entries ------------------------------------------------------------------

// Gives the opened form its number: the "Tag" property and the field of the base forms.
void setFormTag(QWidget* w, int tag);

// Creates a short screen, shows it modally and frees it; says so, under `caption`, when it
// is not built.
void openModalScreen(const QString& className, const QString& caption);

// The argument under which a chart command gets the window that opens it (a QObject*).
inline const QString kMenuAcan = QStringLiteral("Acan");

// Runs one chosen entry: the right asked anew, the refusal, the screen opened its way with
// its Tag and presets. A screen not built yet opens nothing and says so.
class MenuRunner {
public:
    std::function<QDate()> today;          // the workstation date unless a test sets one
    std::function<void()> afterRatesShown; // after the rates screen closed and rates reloaded
    QWidget* opener = nullptr;             // the main window the screens open in front of

    void run(const MenuEntry& e);

    // The monthly control with its period: an open one gets the focus; otherwise it is
    // created with Tag 61 and the two dates and shown modally.
    static void openMonthlyControl(const QDate& first, const QDate& last);

private:
    QDate todayOr() const;
};

// ---- monthly control --------------------------------------------------------------------

struct MonthRange {
    QDate first, last;
    bool operator==(const MonthRange&) const = default;
};
// The calendar month before the month of `today`.
MonthRange previousMonth(const QDate& today);
// The period to offer when the last run was `lastRun`: the month before today's in the
// same year when lastRun lies in an earlier month of it, December of lastRun's year when
// lastRun lies in an earlier year; nothing otherwise or without a last run.
std::optional<MonthRange> monthlyControlDue(const QDate& lastRun, const QDate& today);
// The last run of the monthly control. Without one the earliest voucher date is stored as
// the first (in its own write transaction); without vouchers nothing is stored and the
// result is invalid.
QDate lastMonthlyControl(TDm& dm);
inline const QString kAylikKontrolSorusu =
    QStringLiteral("Aylık Kontrol Zamanı Geldi. Servis Çalıştırmak İster Misiniz?");

// ---- tasks -----------------------------------------------------------------------------

// The user has an assigned task that is not done.
bool hasOpenTask(TDm& dm, const QString& user);

// ---- exchange rates -------------------------------------------------------------------

// The nine texts of the rate panel: USD, EUR, GBP each buying, selling and parity.
std::array<QString, 9> rateLabelTexts(double alisUsd, double satisUsd, double alisEur, double satisEur,
                                      double alisGbp, double satisGbp);
std::array<QString, 9> rateLabelTexts(const TDm& dm);
// Rate timer interval: hours x 3,600,000 ms for the source "FOREX" and a whole number of
// hours from 1 to 168 (the login's bound); 0 (no timer) for anything else.
int rateTimerInterval(const QString& kurSirket, const QString& kurSaat);
// Today's rows of kurlar into the session's six rate fields; a currency without a row
// keeps its values.
void reloadTodaysRates(TDm& dm, const QDate& today);

// ---- files ----------------------------------------------------------------------------

QString panelsIniPath(const QString& user);       // "<data folder><user>Panels.ini"

// Both main windows at shutdown: the messenger, the warning program and the news program
// stopped (only those this program started, CompanionPrograms).
void stopCompanionPrograms(TDm& dm);
// The question before a main window closes; true for Yes.
bool askToCloseMainWindow();

// The user is no longer active (table aktifkullanici).
void markUserInactive(TDm& dm, const QString& user);

// Fits a text into a fixed width for printed columns: empty gives blanks, a leading ","
// gets a "0", longer is cut, shorter is padded with blanks (on the left for 'R').
QString yasla(const QString& pString, int pLength, QChar pYonelim);

// ---- outside programs --------------------------------------------------------------------

// The command of an outside program: [Programlar] <key> of the installation settings, else
// `fallback` (a relative path is taken under the program folder).
QString programCommand(const QString& key, const QString& fallback);

// Companion programs this window started, kept by handle: stopping them never touches a
// process of the same name that someone else started.
// TDm::KillTask works on this list.
class CompanionPrograms : public QObject, public CompanionHandles {
public:
    explicit CompanionPrograms(QObject* parent = nullptr);
    ~CompanionPrograms() override;
    // Starts program; false (and nothing kept) when it is missing or does not start.
    bool start(const QString& program, const QStringList& args = {});
    QList<QProcess*> running() const override;
    // Makes this the list dm.KillTask works on, until the list goes.
    void attachTo(TDm& dm);
    // Asks each to end, then kills those that do not.
    void stopAll();

private:
    QList<QPointer<QProcess>> m_procs;
    TDm* m_dm = nullptr;
};

} // namespace talvo
