/*
 * Turns a chosen menu row into an open screen, service, program or chart, and does the main
 * windows' work around it. MenuRunner::run checks the right, then branches on the row's way; its
 * screen branches build the window in createWithPresets, which registers the instance and hands
 * over the presets, and then show it. Presets travel as properties of the form or through the one
 * MenuSession the process shares. Database writes go through TDm::writeTransaction.
 */
#include "shell/MenuService.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "shell/BaseForm.h"
#include "shell/BaseHareket.h"
#include "shell/DesktopPrograms.h"
#include "shell/MenuEntries.h"
#include "shell/Screens.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>

namespace talvo {

MenuSession& menuSession()
{
    static MenuSession s;
    return s;
}

void setFormTag(QWidget* w, int tag)
{
    setTag(w, tag);
    if (auto* f = qobject_cast<TFBaseForm*>(w))
        f->Tag = tag;
    else if (auto* h = qobject_cast<TFBaseHareket*>(w))
        h->Tag = tag;
}

namespace {

// Names other than these two are dropped silently, so a new Dm. preset needs a branch here as well
// as a field in MenuSession.
void setSessionValue(const QString& name, const QString& value)
{
    if (name == QLatin1String("glbFaturaHareketTip"))
        menuSession().glbFaturaHareketTip = value;
    else if (name == QLatin1String("glbKebir"))
        menuSession().glbKebir = value;
}

void applySessionPresets(const MenuEntry& e)
{
    for (const MenuPreset& p : menuPresets(e))
        if (p.onSession)
            setSessionValue(p.name, p.value);
}

void applyFormPresets(QWidget* w, const MenuEntry& e)
{
    // Values arrive as text; Qt converts them for a declared property, and a name the form does
    // not declare becomes a dynamic property.
    for (const MenuPreset& p : menuPresets(e))
        if (!p.onSession)
            w->setProperty(p.name.toUtf8().constData(), p.value);
}

void focusOpen(QWidget* w)
{
    if (w->isMinimized())
        w->showNormal();
    w->show();
    w->raise();
    w->activateWindow();
}

// `caption`: how the user knows the screen; the message never names a class.
bool builtOrSay(const QString& cls, const QString& caption)
{
    if (Screens::has(cls))
        return true;
    Dialogs::showMessage(Screens::notAvailableText(caption));
    return false;
}

// Shows w modally; a dialog is run and freed here, another window frees itself on close.
void showModalFreed(QWidget* w)
{
    // The QPointer turns null if the dialog is destroyed while exec runs, so the guard cannot
    // delete it twice. exec holds the caller until the dialog closes, while the show path below
    // returns at once with the window still open.
    QPointer<QWidget> p(w);
    if (auto* d = qobject_cast<QDialog*>(w)) {
        const auto free = qScopeGuard([&p] { delete p.data(); });
        d->exec();
        return;
    }
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
}

void presetPeriod(QWidget* w, const MonthRange& r)
{
    w->setProperty("Tarih1", fmt::dateToStr(r.first));
    w->setProperty("Tarih2", fmt::dateToStr(r.last));
}

} // namespace

void openModalScreen(const QString& className, const QString& caption)
{
    if (!builtOrSay(className, caption))
        return;
    QWidget* w = Screens::create(className, nullptr);
    if (!w)
        return;
    Screens::setInstance(className, w);
    showModalFreed(w);
}

QDate MenuRunner::todayOr() const
{
    return today ? today() : TDm::GetSqlDate();
}

namespace {

// Creates the entry's screen as its one open instance with the entry's presets, form number
// and caption; nullptr (after saying so) when the screen is not built. The screen stays a
// window of its own, tied to the opener so that the desktop never puts it behind it.
QWidget* createWithPresets(const MenuEntry& e, const QString& cls, bool withTag, QWidget* opener)
{
    if (!builtOrSay(cls, menuEntryCaption(e)))
        return nullptr;
    // A screen that reads session values while it is being constructed needs them in place before
    // create; for the others they follow once the window exists.
    if (e.flags & MenuFlag::PresetsBeforeCreate)
        applySessionPresets(e);
    QWidget* w = Screens::create(cls, nullptr);
    if (!w)
        return nullptr;
    // setParent without flags would embed the window in the opener as a child, so its flags are
    // passed again with Qt::Window added. The call also hides the widget, so it has to come before
    // showing.
    if (opener && opener != w)
        w->setParent(opener, w->windowFlags() | Qt::Window);
    Screens::setInstance(cls, w);
    if (withTag)
        setFormTag(w, e.check);
    if (!(e.flags & MenuFlag::PresetsBeforeCreate))
        applySessionPresets(e);
    applyFormPresets(w, e);
    if (*e.formCaption)
        w->setWindowTitle(QString::fromUtf8(e.formCaption));
    return w;
}

} // namespace

void MenuRunner::run(const MenuEntry& e)
{
    if (!Dm)
        return;
    const QString cls = QString::fromUtf8(e.screen);
    const QString command = QString::fromUtf8(e.command);
    // the entry's right, or its item number when it has none; asked anew at every click
    const auto allowed = [&] {
        // Check 0 with item 250 asks for right 250; check 61 with item 250 asks for 61. Items 1
        // and 888888 pass unasked, but only while check is 0.
        const int right = e.check != 0 ? e.check : e.item;
        if (e.check == 0 && (e.item == 1 || e.item == 888888))
            return true;
        if (Dm->YetkisiVarmi(Dm->glbKullaniciAdi, right))
            return true;
        if (!(e.flags & MenuFlag::Silent))
            Dialogs::showMessage(menuRefusalText(e));
        return false;
    };

    const auto notReady = [&] { Dialogs::showMessage(Screens::notAvailableText(menuEntryCaption(e))); };

    // Handled ahead of the right check, so a sub-menu row asks for no right.
    if (e.way == MenuWay::SubMenu) {
        // a sub-menu with nothing in it yet is drawn as a plain entry
        if (isEmptySubMenu(e))
            notReady();
        return;
    }
    // The order matters: a Nothing row leaves before allowed() runs and so shows no refusal.
    if (e.way == MenuWay::Nothing || !allowed())
        return;
    switch (e.way) {
    case MenuWay::SubMenu:
    case MenuWay::Nothing:
        return;
    case MenuWay::Direct:
        if (!Screens::runAction(command))
            notReady();
        return;
    case MenuWay::Chart: {
        QVariantMap args;
        for (const MenuPreset& p : menuPresets(e))
            args.insert(p.name, p.value);
        // The opener is wrapped as a QObject*, so the receiver has to take that type out of the
        // QVariant.
        if (opener)
            args.insert(kMenuAcan, QVariant::fromValue(static_cast<QObject*>(opener)));
        if (!Screens::runAction(command, args))
            notReady();
        return;
    }
    case MenuWay::Program:
        if (!DesktopPrograms::run(command))
            notReady();
        return;
    case MenuWay::A:
    case MenuWay::O: {
        // Worked out before the search for an open instance, so the seeding happens even when the
        // click merely focuses a window, whose dates stay as they are.
        std::optional<MonthRange> period;
        if (e.flags & MenuFlag::PreviousMonth) {
            lastMonthlyControl(*Dm);   // seeds the first run
            period = previousMonth(todayOr());
        }
        if (QWidget* open = Screens::instance(cls)) {
            if (!(e.flags & MenuFlag::NothingWhenOpen))
                focusOpen(open);
            return;
        }
        QWidget* w = createWithPresets(e, cls, e.way == MenuWay::A && !(e.flags & MenuFlag::NoTag), opener);
        if (!w)
            return;
        // Comes after the row's presets, so the computed dates win over a Tarih1 or Tarih2 preset.
        if (period)
            presetPeriod(w, *period);
        if (e.flags & MenuFlag::Modeless) {
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->show();
            return;
        }
        showModalFreed(w);
        return;
    }
    case MenuWay::B:
    case MenuWay::C:
    case MenuWay::CTag: {
        // Unlike A and O, these rows stop at an open instance only when flagged; otherwise a
        // further window is created.
        if ((e.flags & MenuFlag::NothingWhenOpen) && Screens::instance(cls))
            return;
        QWidget* w = createWithPresets(e, cls, e.way == MenuWay::CTag, opener);
        if (!w)
            return;
        showModalFreed(w);
        if (e.flags & MenuFlag::ReloadRates) {
            reloadTodaysRates(*Dm, todayOr());
            if (afterRatesShown)
                afterRatesShown();
        }
        return;
    }
    }
}

void stopCompanionPrograms(TDm& dm)
{
    for (const char* program : {"talvo.mesaj.exe", "talvo.uyari.exe", "talgad.exe"})
        dm.KillTask(QString::fromLatin1(program));
}

bool askToCloseMainWindow()
{
    return Dialogs::messageDlg(QStringLiteral("Kapatmak Istiyor Musunuz?"), DlgType::Confirmation,
                               {DlgButton::Yes, DlgButton::No}, QStringLiteral("Uyarı"))
           == DlgButton::Yes;
}

void MenuRunner::openMonthlyControl(const QDate& first, const QDate& last)
{
    const QString cls = QStringLiteral("TFAylikKontrol");
    if (QWidget* open = Screens::instance(cls)) {
        focusOpen(open);
        return;
    }
    if (!builtOrSay(cls, QStringLiteral("Aylık Kontrol")))
        return;
    QWidget* w = Screens::create(cls, nullptr);
    if (!w)
        return;
    Screens::setInstance(cls, w);
    setFormTag(w, 61);
    presetPeriod(w, {first, last});
    showModalFreed(w);
}

// ---- monthly control --------------------------------------------------------------------

MonthRange previousMonth(const QDate& today)
{
    // Stepping from the first of the month avoids uneven month lengths: 31 March 2024 becomes 1
    // March, then 1 February, and the end is 1 March less one day, 29 February.
    const QDate first = QDate(today.year(), today.month(), 1).addMonths(-1);
    return {first, first.addMonths(1).addDays(-1)};
}

// Last run 10 March 2024 and today 5 June 2024 give 1 to 31 May 2024; last run 20 November 2023
// and today 5 January 2024 give December 2023. A last run in today's month or later gives nothing.
std::optional<MonthRange> monthlyControlDue(const QDate& lastRun, const QDate& today)
{
    if (!lastRun.isValid() || !today.isValid())
        return std::nullopt;
    if (lastRun.year() == today.year() && lastRun.month() < today.month())
        return previousMonth(today);
    if (lastRun.year() < today.year()) {
        const QDate first(lastRun.year(), 12, 1);
        return MonthRange{first, QDate(lastRun.year(), 12, 31)};
    }
    return std::nullopt;
}

QDate lastMonthlyControl(TDm& dm)
{
    const QString nitelik = QStringLiteral("AYLIKKONTROL");
    QDate last;
    {
        // The inner block destroys this query before the write below starts. Rows come in
        // ascending order, so the loop leaves the newest date in last.
        SqlQuery q = dm.DbBaglanti.query(
            QStringLiteral(" Select tarih From kontroller Where nitelik=:nitelik and tarih is not null order by tarih "));
        q.bind(QStringLiteral("nitelik"), nitelik).exec();
        while (q.next())
            last = q.value(0).toDate();
    }
    if (last.isValid())
        return last;
    const QVariant first = dm.DbBaglanti.scalar(
        QStringLiteral("select first 1 tarih from om_hr_basfis where tarih is not null order by tarih"));
    const QDate seed = first.toDate();
    if (!seed.isValid())
        return {};
    dm.writeTransaction([&] {
        dm.DbWrite.exec(QStringLiteral(" insert into kontroller(nitelik,tarih) values(:nitelik,:tarih) "),
                        {{QStringLiteral("nitelik"), nitelik}, {QStringLiteral("tarih"), seed}});
    });
    return seed;
}

// ---- tasks -----------------------------------------------------------------------------

bool hasOpenTask(TDm& dm, const QString& user)
{
    // The query selects a constant 1 for a matching row, so the answer lies in whether a value
    // came back, not in the value.
    return dm.DbBaglanti
        .scalar(QStringLiteral(" select first 1 1 from gorevtanimlama where kullanici=:kullanici and yetki=1 and "
                               "tamamlandi=0 "),
                {{QStringLiteral("kullanici"), user}})
        .isValid();
}

// ---- exchange rates -------------------------------------------------------------------

std::array<QString, 9> rateLabelTexts(double alisUsd, double satisUsd, double alisEur, double satisEur,
                                      double alisGbp, double satisGbp)
{
    const auto value = [](const char* prefix, double v) {
        return QLatin1String(prefix) + fmt::formatFloat(QStringLiteral("###,##0.0000"), v);
    };
    // either selling rate missing (0) for the day: no parity, never 0 nor a division by 0
    const auto parity = [&](double a, double b) {
        return a == 0 || b == 0 ? QStringLiteral(" P : -") : value(" P : ", a / b);
    };
    // Parity divides selling rates: USD 32 and EUR 35.2 give about 0.9091 for USD and 1.1 for EUR,
    // while GBP is set against USD. Callers tell the texts apart by position, so the order must
    // stay.
    return {value(" A : ", alisUsd), value(" S : ", satisUsd), parity(satisUsd, satisEur),
            value(" A : ", alisEur), value(" S : ", satisEur), parity(satisEur, satisUsd),
            value(" A : ", alisGbp), value(" S : ", satisGbp), parity(satisGbp, satisUsd)};
}

std::array<QString, 9> rateLabelTexts(const TDm& dm)
{
    return rateLabelTexts(dm.KurAlisUsd, dm.KurSatisUsd, dm.KurAlisEur, dm.KurSatisEur, dm.KurAlisGbp,
                          dm.KurSatisGbp);
}

int rateTimerInterval(const QString& kurSirket, const QString& kurSaat)
{
    if (kurSirket.trimmed().toUpper() != QLatin1String("FOREX"))
        return 0;
    bool ok = false;
    const int hours = kurSaat.trimmed().toInt(&ok);
    // a week at most, as the login arms it
    if (!ok || hours < 1 || hours > 24 * 7)
        return 0;
    // "6" gives 21,600,000 ms. The bound above also keeps the product inside int: 168 hours are
    // 604,800,000 ms.
    return hours * 3600000;
}

void reloadTodaysRates(TDm& dm, const QDate& today)
{
    SqlQuery q = dm.DbBaglanti.query(
        QStringLiteral(" Select parabirimi, aliskur, satiskur From Kurlar Where tarih = :tarih "));
    q.bind(QStringLiteral("tarih"), today).exec();
    while (q.next()) {
        // Trimming and upper-casing let padded or lower-case codes match. A null rate reads as 0,
        // which the parity text treats as missing.
        const QString pb = q.value(0).toString().trimmed().toUpper();
        const double alis = q.value(1).toDouble();
        const double satis = q.value(2).toDouble();
        if (pb == QLatin1String("USD")) {
            dm.KurAlisUsd = alis;
            dm.KurSatisUsd = satis;
        } else if (pb == QLatin1String("EUR")) {
            dm.KurAlisEur = alis;
            dm.KurSatisEur = satis;
        } else if (pb == QLatin1String("GBP")) {
            dm.KurAlisGbp = alis;
            dm.KurSatisGbp = satis;
        }
    }
}

// ---- files ----------------------------------------------------------------------------

QString panelsIniPath(const QString& user)
{
    // Nothing is put between folder and name, so the folder has to bring its own separator.
    return Paths::dataFolder() + Paths::safeFileName(user) + QStringLiteral("Panels.ini");
}

void markUserInactive(TDm& dm, const QString& user)
{
    dm.writeTransaction([&] {
        dm.DbWrite.exec(QStringLiteral("update aktifkullanici set aktif=0 where kullaniciadi=:kullaniciadi"),
                        {{QStringLiteral("kullaniciadi"), user}});
    });
}

QString yasla(const QString& pString, int pLength, QChar pYonelim)
{
    if (pLength <= 0)
        return QString();
    if (pString.isEmpty())
        return QString(pLength, u' ');
    // The zero goes in before the cut and counts toward the width: ",123" at width 3 becomes
    // "0,1". The cut drops the right end whatever the alignment; ",5" at width 6 with 'R' becomes
    // three blanks and "0,5".
    const QString text = (pString.startsWith(u',') ? QStringLiteral("0") + pString : pString).left(pLength);
    return pYonelim == u'R' ? text.rightJustified(pLength, u' ') : text.leftJustified(pLength, u' ');
}

// ---- outside programs --------------------------------------------------------------------

QString programCommand(const QString& key, const QString& fallback)
{
    QString v = IniFile(InstallSettings::instance().fileName()).readString(QStringLiteral("Programlar"), key).trimmed();
    if (v.isEmpty())
        v = fallback;
    // A relative value with a slash, such as "tools/app", is placed under the program folder,
    // while a bare "app" stays as it is so that it can be looked up on the PATH. The fallback
    // takes the same step.
    if (v.contains(u'/') && QFileInfo(v).isRelative())
        v = Paths::exeFolder() + v;
    return v;
}

CompanionPrograms::CompanionPrograms(QObject* parent) : QObject(parent) {}

CompanionPrograms::~CompanionPrograms()
{
    // Cleared only if it still points here, since another list may have attached later. The TDm
    // must outlive this object. stopAll then runs before QObject deletes the child processes,
    // which gives them the chance to end by themselves.
    if (m_dm && m_dm->Companions == this)
        m_dm->Companions = nullptr;
    stopAll();
}

void CompanionPrograms::attachTo(TDm& dm)
{
    m_dm = &dm;
    dm.Companions = this;
}

bool CompanionPrograms::start(const QString& program, const QStringList& args)
{
    const QFileInfo fi(program);
    if (!(fi.isFile() && fi.isExecutable()) && QStandardPaths::findExecutable(program).isEmpty())
        return false;
    auto* p = new QProcess(this);
    p->setProgram(program);
    p->setArguments(args);
    p->setWorkingDirectory(Paths::exeFolder());
    p->start();
    // Blocks the calling thread for up to three seconds. A process that failed to start is deleted
    // here and does not enter m_procs.
    if (!p->waitForStarted(3000)) {
        delete p;
        return false;
    }
    m_procs << p;
    return true;
}

QList<QProcess*> CompanionPrograms::running() const
{
    QList<QProcess*> out;
    for (const QPointer<QProcess>& p : m_procs)
        if (p && p->state() != QProcess::NotRunning)
            out << p.data();
    return out;
}

void CompanionPrograms::stopAll()
{
    for (const QPointer<QProcess>& p : std::as_const(m_procs)) {
        if (!p || p->state() == QProcess::NotRunning)
            continue;
        p->terminate();
        // A process that ignores the request is killed after two seconds and gets two more to go,
        // so one can hold the caller for about four. Entries remain in m_procs, and a second call
        // skips those not running.
        if (!p->waitForFinished(2000)) {
            p->kill();
            p->waitForFinished(2000);
        }
    }
}

} // namespace talvo
