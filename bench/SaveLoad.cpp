/*
 * Loads one company with invoices from several processes at once and then checks the numbering
 * they leave behind. The parent side starts the workers, hands each the password on standard
 * input, waits for them and adds up the summary line each one prints. The worker side opens the
 * database through a temporary settings file and saves its invoices one after another, each in a
 * single write transaction. The company has to be prepared before the first save, and the number
 * check belongs after the last worker has ended. Parent and worker agree only through argument
 * order and the wording of the summary, so both ends change together.
 */
#include "bench/SaveLoad.h"

#include "core/FaturaMuhasebesi.h"

#include "platform/Settings.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <cstdio>
#include <memory>

namespace talvo::saveload {

namespace {

// Every worker invoices this one account on this one date, so concurrent saves meet on the same
// account and the same day's voucher numbers.
const QString kCari = QStringLiteral("M1001");
const QDate kTarih(2024, 5, 2);

// A null result turns into 0 here, so a query that must tell an empty table from a real 0 needs
// its own coalesce.
qint64 scalarOf(DbConnection& db, const char* sql)
{
    return db.scalar(QString::fromLatin1(sql)).toLongLong();
}

} // namespace

// Run this once per database, before any worker: the inserts don't look for existing rows.
// 120.01.00001 is the ledger account set on the customer card, and 600.01.00001 is the one
// saveInvoice puts on every invoice line.
void prepareCompany(DbConnection& db)
{
    db.exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, onmhshesapno) "
                           "values ('120', '1001', 'Müşteri', '120.01.00001')"));
    // the accounts the invoices post to
    for (const char* h : {"120.01.00001", "600.01.00001", "391.01.00018"})
        db.exec(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif) values (:h, :h, 3, 1, "
                               "1)"),
                {{QStringLiteral("h"), QLatin1String(h)}});
}

// Saves one complete invoice and returns its system number. `seq` goes only into the printed
// invoice number; workers each count from 0, so "Y-0" occurs once per worker and only `sistemno`
// tells the invoices apart.
qint64 saveInvoice(TDm& dm, int seq)
{
    qint64 no = 0;
    // Header, lines, ledger rows, vouchers and the counter draws share one transaction. The
    // invoice, the ledger entry and the link list are built inside the lambda, so a repeated run
    // starts with fresh ones instead of appending to those of the failed attempt.
    dm.writeTransaction([&] {
        no = dm.HareketNoAl(QStringLiteral("FaturaSistemNo"));
        dm.DbWrite.exec(QStringLiteral("insert into om_hr_basfatura (sistemno, tip, faturano, tarih, aciklama, carino, "
                                       "kur1, kur2, kur3, flgonmhsetkilemesin) values (:no, 'SF', :fno, :tarih, "
                                       "'Yük', :cari, 30, 33, 40, '0')"),
                        {{QStringLiteral("no"), no},
                         {QStringLiteral("fno"), QStringLiteral("Y-%1").arg(seq)},
                         {QStringLiteral("tarih"), kTarih},
                         {QStringLiteral("cari"), kCari}});
        // The in-memory copy of the header just inserted. Ledger rows and vouchers are computed
        // from this object, so number, date, account and the rates 30, 33, 40 must stay the same
        // in both places.
        MhsFatura f;
        f.sistemNo = no;
        f.tip = QStringLiteral("SF");
        f.faturaNo = QStringLiteral("Y-%1").arg(seq);
        f.tarih = kTarih;
        f.aciklama = QStringLiteral("Yük");
        f.cariNo = kCari;
        f.kur[0] = 30;
        f.kur[1] = 33;
        f.kur[2] = 40;
        // Prepared once and bound again for each line, so the loop costs one execution per line.
        SqlQuery line = dm.DbWrite.query(
            QStringLiteral("insert into om_hr_detfatura (sistemno, hesapno, parabirimi, birimfiyat, miktar, tutar, "
                           "kdvoran, kdvtutar, bcode, tcode) values (:no, '600.01.00001', 'TL', :bf, :m, :t, 18, "
                           ":kdv, :bc, :tc)"));
        for (int i = 0; i < kLines; ++i) {
            MhsFaturaSatiri l;
            l.hesapNo = QStringLiteral("600.01.00001");
            l.birimFiyat = 10 + i;
            // Quantities run 1, 2, 3, 1 and so on while the price rises by 1. Line i = 1 has price
            // 11 and quantity 2, giving an amount of 22 and a tax of 3.96.
            l.miktar = 1 + i % 3;
            l.tutar = l.birimFiyat * l.miktar;
            l.kdvOran = 18;
            l.kdvTutar = TDm::Round5(l.tutar * 0.18);
            // Only the first line carries 1.0 in both fields; the others carry 0.
            l.bcode = l.tcode = i == 0 ? 1.0 : 0.0;
            f.satirlar << l;
            line.bind(QStringLiteral("no"), no)
                .bind(QStringLiteral("bf"), l.birimFiyat)
                .bind(QStringLiteral("m"), l.miktar)
                .bind(QStringLiteral("t"), l.tutar)
                .bind(QStringLiteral("kdv"), l.kdvTutar)
                .bind(QStringLiteral("bc"), l.bcode)
                .bind(QStringLiteral("tc"), l.tcode)
                .exec();
        }
        // the account's two ledger rows and the two vouchers, from the invoice in memory
        const FaturaCariTutari t = faturaCariTutari(f, QStringLiteral("TL"));
        MuhasebeKaydi k;
        QStringList link;
        // One ledger row per pair: `ikinci` is posted with drm "2" first, then `resmi` with drm
        // "1". Each draws its own CariHareket number, and that number also goes into the link
        // list.
        for (const auto& [tutar, drm] : {std::pair{t.ikinci, "2"}, {t.resmi, "1"}}) {
            CariKayit c;
            c.cariNo = kCari;
            c.tutar = c.eslesmeTutari = tutar;
            c.pb = QStringLiteral("TL");
            c.kur = {30, 33, 40};
            c.drm = QLatin1String(drm);
            c.tarih = kTarih;
            c.sistemNo = no;
            c.hareketNo = dm.HareketNoAl(QStringLiteral("CariHareket"));
            k.defter << faturaDefterSatiri(dm, c);
            link << QString::number(c.hareketNo);
        }
        // The header was inserted before the ledger numbers were drawn, so the link is filled in
        // afterwards, as a comma-separated list such as "11,12".
        dm.DbWrite.exec(QStringLiteral("update om_hr_basfatura set link_carihareketnolar = :l where sistemno = :no"),
                        {{QStringLiteral("l"), link.join(u',')}, {QStringLiteral("no"), no}});
        // Comes last because it needs the two ledger rows collected in `k` as well as the finished
        // invoice.
        faturaMuhasebesiYaz(dm, k, f);
    });
    return no;
}

// Common start of a worker executable: prepares the environment, then passes `work` the arguments
// without the program name and returns its exit code. Both variables are set only when empty, so a
// value given from outside wins.
int workerProgram(int argc, char** argv, const char* firebirdRoot, const std::function<int(const QStringList&)>& work)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to be set before
    // that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("TALVO_FIREBIRD_ROOT"))
        qputenv("TALVO_FIREBIRD_ROOT", firebirdRoot);
    initFirebirdEnvironment(QString());
    return work(app.arguments().mid(1));
}

// Returns the running process, or null with a line in `errors` when it doesn't start within 10
// seconds. The password goes through standard input, which keeps it out of the argument list; an
// empty one is still sent as an empty line.
std::unique_ptr<QProcess> startProcess(const QString& program, const QStringList& args, const QString& password,
                                       QStringList& errors)
{
    auto p = std::make_unique<QProcess>();
    p->start(program, args);
    if (!p->waitForStarted(10000)) {
        errors << QStringLiteral("başlamadı: ") + p->errorString();
        return nullptr;
    }
    // written out now, or the worker waits for our event loop
    p->write(password.toUtf8() + '\n');
    p->waitForBytesWritten(10000);
    // Closing the channel gives the worker end of file after the password line.
    p->closeWriteChannel();
    return p;
}

// All processes are started before the first wait, so they overlap. One that fails to start leaves
// an error and no entry, so the result can be shorter than `processes`.
QList<WorkerOutput> runProcesses(const QString& program, const QStringList& args, const QString& password,
                                 int processes, int timeoutMs, QStringList& errors)
{
    std::vector<std::unique_ptr<QProcess>> workers;
    for (int i = 0; i < processes; ++i)
        if (auto p = startProcess(program, args, password, errors))
            workers.push_back(std::move(p));
    QList<WorkerOutput> out;
    for (auto& p : workers) {
        WorkerOutput w;
        // The timeout applies to each wait in turn, not to the whole group; later workers keep
        // running while an earlier one is awaited.
        w.finished = p->waitForFinished(timeoutMs);
        if (!w.finished) {
            p->kill();
            p->waitForFinished(5000);
            errors << QStringLiteral("bitmedi");
        }
        w.exitCode = p->exitCode();
        w.out = QString::fromUtf8(p->readAllStandardOutput());
        w.err = QString::fromUtf8(p->readAllStandardError()).trimmed();
        out << w;
    }
    return out;
}

// Runs workers that act in timed rounds and sums the counters they print. `words` are the labels
// in printed order: "a" and "b" match "a 3 b 5", and each worker's numbers are added to the
// counter at the same position.
RoundsResult runRounds(const QString& program, const ConnectionParams& p, int processes, int rounds, int roundMs,
                       const QStringList& words, const QString& errorWord, QStringList& errors)
{
    QElapsedTimer wall;
    wall.start();
    // A common start time three seconds ahead, passed to every worker, leaves room for process
    // start-up. `wallMs` includes this lead.
    const qint64 start = QDateTime::currentMSecsSinceEpoch() + 3000;
    const QList<WorkerOutput> workers = runProcesses(
        program,
        {p.database, p.remote() ? p.server : QStringLiteral("-"), QString::number(rounds), QString::number(start),
         QString::number(roundMs)},
        p.password, processes, 3000 + rounds * (roundMs + 10000) + 60000, errors);
    QStringList parts;
    for (const QString& w : words)
        parts << QRegularExpression::escape(w) + QStringLiteral(" (\\d+)");
    const QRegularExpression summary(parts.join(u' '));
    // An `errorWord` that isn't among `words` gives -1, which switches off the check on that
    // counter. Capture 0 is the whole match, hence the + 1 when captures are read.
    const int errorAt = int(words.indexOf(errorWord));
    RoundsResult r;
    r.counts = QList<qint64>(words.size(), 0);
    for (const WorkerOutput& w : workers) {
        const QRegularExpressionMatch m = summary.match(w.out);
        if (!m.hasMatch() || w.exitCode != 0 || (errorAt >= 0 && m.captured(errorAt + 1).toInt() > 0))
            errors << QStringLiteral("çıkış %1: %2 %3").arg(w.exitCode).arg(w.out.trimmed(), w.err);
        if (m.hasMatch())
            for (int i = 0; i < words.size(); ++i)
                r.counts[i] += m.captured(i + 1).toLongLong();
    }
    r.wallMs = double(wall.nsecsElapsed()) / 1e6;
    return r;
}

// Takes the password from the first line of standard input and passes the account on through a
// settings file in `dir`, which the caller owns and keeps alive. False means that the file
// couldn't be created.
bool openAsWorker(TDm& dm, const QTemporaryDir& dir, const QString& database, const QString& server)
{
    QTextStream in(stdin);
    const QString password = in.readLine();
    // the installation account of this run
    const QString ini = dir.filePath(QStringLiteral("Kurulum.ini"));
    {
        // The inner block closes the file, and so writes out its contents, before the settings are
        // pointed at it.
        QFile f(ini);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        // Narrowed to the owner before the password is written.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        f.write("[Veritabani]\nKullanici=SYSDBA\n");
        if (!password.isEmpty())
            f.write("Parola=" + password.toUtf8() + '\n');
    }
    InstallSettings::setFileForTests(ini);
    dm.DbYolu = database;
    dm.DbServerYolu = server;
    dm.Acilis();
    return true;
}

// Starts the workers and totals their summaries. `busyMs` adds up the save times of all workers,
// so with overlapping saves it can exceed `wallMs`, which is the elapsed time of the whole run.
RunResult runWorkers(const QString& workerProgram, const ConnectionParams& params, int processes, int saves,
                     int maxPauseMs)
{
    RunResult r;
    QElapsedTimer wall;
    wall.start();
    const QList<WorkerOutput> workers =
        runProcesses(workerProgram,
                     {params.database, params.remote() ? params.server : QStringLiteral("-"), QString::number(saves),
                      QString::number(maxPauseMs)},
                     params.password, processes, saves * (maxPauseMs + 10000) + 60000, r.errors);
    static const QRegularExpression summary(
        QStringLiteral("saved (\\d+) failed (\\d+) retries (\\d+) busy_ms ([0-9.]+)"));
    for (const WorkerOutput& p : workers) {
        const QRegularExpressionMatch m = summary.match(p.out);
        // standard error holds Qt's own notes too: it counts only beside a failure
        if (!m.hasMatch() || p.exitCode != 0 || m.captured(2).toInt() > 0)
            r.errors << QStringLiteral("çıkış %1: %2 %3").arg(p.exitCode).arg(p.out.trimmed(), p.err);
        // A worker that printed its summary still counts towards the totals even when it was
        // reported as an error above.
        if (m.hasMatch()) {
            r.saved += m.captured(1).toInt();
            r.failed += m.captured(2).toInt();
            r.retries += m.captured(3).toLongLong();
            r.busyMs += m.captured(4).toDouble();
        }
    }
    r.wallMs = double(wall.nsecsElapsed()) / 1e6;
    return r;
}

// Expects a database that held no invoices or vouchers before the run, with `expected` the number
// of successful saves. Returns one line per mismatch, empty when everything agrees.
QStringList numberProblems(DbConnection& db, int expected)
{
    QStringList problems;
    const auto expect = [&](const char* what, qint64 got, qint64 want) {
        if (got != want)
            problems << QStringLiteral("%1: %2, beklenen %3").arg(QString::fromLatin1(what)).arg(got).arg(want);
    };
    // invoices: 1..expected, each once, each with all its lines and its vouchers
    expect("faturalar", scalarOf(db, "select count(*) from om_hr_basfatura"), expected);
    // Count, distinct count, minimum and maximum together prove a sequence without gaps. With 3
    // expected, the numbers 1, 2, 4 pass the first three checks but fail on the maximum. A failed
    // save must therefore not use up a number.
    expect("farklı fatura numarası", scalarOf(db, "select count(distinct sistemno) from om_hr_basfatura"), expected);
    expect("en küçük fatura numarası", scalarOf(db, "select coalesce(min(sistemno), 1) from om_hr_basfatura"), 1);
    expect("en büyük fatura numarası", scalarOf(db, "select coalesce(max(sistemno), 0) from om_hr_basfatura"), expected);
    expect("fatura sayacı",
           scalarOf(db, "select referans from referanslar where tabloadi = 'FaturaSistemNo'"), expected);
    expect("fatura satırları", scalarOf(db, "select count(*) from om_hr_detfatura"), qint64(expected) * kLines);
    expect("fişsiz fatura",
           scalarOf(db, "select count(*) from om_hr_basfatura where coalesce(link_onmhsfisno, '') = ''"), 0);
    // vouchers: two per invoice, numbered 1..2*expected, daily numbers 1..n per day
    const qint64 fis = qint64(expected) * 2;
    expect("fişler", scalarOf(db, "select count(*) from om_hr_basfis"), fis);
    expect("farklı fiş numarası", scalarOf(db, "select count(distinct hareketno) from om_hr_basfis"), fis);
    expect("en büyük fiş numarası", scalarOf(db, "select coalesce(max(hareketno), 0) from om_hr_basfis"), fis);
    expect("fiş sayacı", scalarOf(db, "select referans from referanslar where tabloadi = 'OnMhsFis'"), fis);
    // All invoices carry the same date, so the daily numbers can be checked over the whole table
    // without grouping by day.
    expect("farklı günlük fiş numarası", scalarOf(db, "select count(distinct gunlukfisno) from om_hr_basfis"), fis);
    expect("en büyük günlük fiş numarası", scalarOf(db, "select coalesce(max(gunlukfisno), 0) from om_hr_basfis"),
           fis);
    expect("satırsız fiş",
           scalarOf(db, "select count(*) from om_hr_basfis b where not exists "
                        "(select 1 from om_hr_detfis d where d.hareketno = b.hareketno)"),
           0);
    return problems;
}

// Exit code 2 means too few arguments, 3 no settings file, 1 an error outside the single saves.
// Failed saves still end with 0; runWorkers finds them by the failed count in the summary.
int workerMain(const QStringList& args)
{
    if (args.size() < 4) {
        std::fprintf(stderr, "kullanım: <veritabanı> <sunucu veya -> <kayıt sayısı> <en uzun ara ms>\n");
        return 2;
    }
    const QString server = args.at(1) == QLatin1String("-") ? QString() : args.at(1);
    const int saves = args.at(2).toInt();
    const int maxPause = args.at(3).toInt();

    // Declared before `dm`, so the directory with the settings file is removed only after the data
    // module is gone.
    QTemporaryDir dir;
    TDm dm;
    int saved = 0, failed = 0;
    double busyMs = 0;
    try {
        if (!openAsWorker(dm, dir, args.at(0), server))
            return 3;
        dm.glbKullaniciAdi = QStringLiteral("yuk");
        for (int i = 0; i < saves; ++i) {
            QElapsedTimer t;
            t.start();
            // Caught per save, so one failure doesn't end the run. All failures are counted, but
            // only the first three are printed.
            try {
                saveInvoice(dm, i);
                ++saved;
            } catch (const Error& e) {
                if (++failed <= 3)
                    std::fprintf(stderr, "%s\n", qPrintable(failureText(QStringLiteral("Kayıt Tamamlanamadı!"), e)));
            }
            // Covers failed saves too, and is taken before the pause so that idle time stays out.
            busyMs += double(t.nsecsElapsed()) / 1e6;
            // The upper bound of `bounded` is exclusive, so + 1 makes `maxPause` itself possible.
            if (maxPause > 0)
                QThread::msleep(QRandomGenerator::global()->bounded(maxPause + 1));
        }
    } catch (const Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.className() + QStringLiteral(" ... ") + e.message()));
        return 1;
    }
    // runWorkers reads this line with a regular expression: words, order and single spaces must
    // match it.
    std::printf("saved %d failed %d retries %lld busy_ms %.1f\n", saved, failed, dm.writeRetries(), busyMs);
    return 0;
}

} // namespace talvo::saveload
