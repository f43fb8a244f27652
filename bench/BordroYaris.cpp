/*
 * Races several worker processes over the same stored bordros and then counts what the race left
 * in the database. hazirla runs one worker process that writes the bordros, calistir starts the
 * racing workers and turns their printed counters into a Sonuc, and sorunlar reads the rows
 * afterwards. isciMain is the body of the worker process for both the preparing and the racing
 * run. Bordros are addressed by round number throughout, so hazirla must have given them the
 * numbers 1 to turlar before calistir runs.
 */
#include "bench/BordroYaris.h"

#include "bench/BordroOrtak.h"
#include "bench/SaveLoad.h"
#include "cheques/BordroKayit.h"
#include "cheques/BordroTurleri.h"
#include "core/DegisiklikDenetimi.h"
#include "core/tests/HesapPlaniOrtami.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace talvo::bordroyaris {

namespace {

const QString kMusteri = QStringLiteral("M0001");
const QString kPortfoy = QStringLiteral("101.01.00001");
// Cheques per bordro. sorunlar derives its expected counts from it: 2 ledger rows and 4 voucher
// lines.
constexpr int kCekler = 2;
// a worker saves this long after the round began: both have loaded by then
constexpr int kYuklemePayiMs = 40;

// The result of the search is dereferenced at once, so cekTurleri must hold a kind numbered 0.
const BordroTuru& alim()
{
    return *turBul(cekTurleri(), 0);
}

// The session as the screens would have it: every card within the user's rights.
void oturum(TDm& dm)
{
    dm.glbKullaniciAdi = QStringLiteral("yaris");
    dm.MusteriRoot = dm.SaticiRoot = dm.KebirRoot = dm.KasaRoot = dm.BankaRoot = dm.CekRoot = 1;
    dm.FillCariList();
}

// Cheque numbers start at ten times the round, so round 3 gets 30 and 31. They stay distinct
// between bordros as long as kCekler is at most 10.
Bordro yeniBordro(int tur)
{
    Bordro b = bench::bordroBasligi(alim().tip, kMusteri, kPortfoy);
    for (int i = 0; i < kCekler; ++i) {
        BordroSatiri l = bench::bordroSatiri(i, tur * 10);
        l.bk = QStringLiteral("B01");
        l.sk = QStringLiteral("S1");
        l.kesideci = QStringLiteral("AYŞE KAYA");
        b.satirlar << l;
    }
    return b;
}

int hazirlaIsci(TDm& dm, int turlar)
{
    dm.writeTransaction([&] {
        dm.DbWrite.exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, onmhshesapno, defaultpb) "
                                       "values ('120', '0001', 'ALICI', '120.01.00001', 'TL')"));
        talvo::testing::hesaplariAc(dm.DbWrite, {kPortfoy});
    });
    oturum(dm);
    BordroKayit motor(dm, alim());
    for (int t = 1; t <= turlar; ++t) {
        Bordro b = yeniBordro(t);
        // The race loads bordro t in round t, and sorunlar looks rows up by the same number. A
        // company that already had bordros would number these differently, so the preparation
        // stops with its own exit code.
        if (motor.kaydet(b, true) != t)
            return 4;
    }
    return 0;
}

} // namespace

void hazirla(const QString& isciProgrami, const ConnectionParams& p, int turlar)
{
    QStringList hatalar;
    const QList<saveload::WorkerOutput> c = saveload::runProcesses(
        isciProgrami,
        {p.database, p.remote() ? p.server : QStringLiteral("-"), QStringLiteral("hazirla"), QString::number(turlar)},
        p.password, 1, 120000, hatalar);
    // The list is empty when the process gave no output record; the message then has only the
    // texts in hatalar to show.
    if (c.size() != 1 || c.first().exitCode != 0)
        throw Error(QStringLiteral("Bordrolar hazırlanamadı: %1 %2")
                        .arg(hatalar.join(u' '), c.isEmpty() ? QString() : c.first().err));
}

Sonuc calistir(const QString& isciProgrami, const ConnectionParams& p, int isciler, int turlar, int araMs)
{
    Sonuc r;
    // The counts come back in the order of these names. Index 2, hata, is not copied into the
    // result; index 3 is denemeler.
    const saveload::RoundsResult n = saveload::runRounds(
        isciProgrami, p, isciler, turlar, araMs,
        {QStringLiteral("kaydedilen"), QStringLiteral("reddedilen"), QStringLiteral("hata"), QStringLiteral("denemeler")},
        QStringLiteral("hata"), r.hatalar);
    r.kaydedilen = int(n.counts.at(0));
    r.reddedilen = int(n.counts.at(1));
    r.denemeler = n.counts.at(3);
    r.duvarMs = n.wallMs;
    return r;
}

QStringList sorunlar(DbConnection& db, int turlar)
{
    QStringList out;
    for (int t = 1; t <= turlar; ++t) {
        // Ledger rows are found by the kind's originTip, the vouchers below by originTablo. Only
        // live rows count, so a row marked silindi by a change is not taken for a double.
        const int defter =
            db.scalar(QStringLiteral("select count(*) from om_hr_carihareket where silindi = 0 and origintablo = :tip "
                                     "and originid = :no"),
                      {{QStringLiteral("tip"), QLatin1String(alim().originTip)}, {QStringLiteral("no"), QString::number(t)}})
                .toInt();
        const int fis = db.scalar(QStringLiteral("select count(*) from om_hr_basfis where origintablo = :t and "
                                                 "originid = :no"),
                                  {{QStringLiteral("t"), QLatin1String(araciOf(alim()).originTablo)},
                                   {QStringLiteral("no"), QString::number(t)}})
                            .toInt();
        // Lines are reached through their header, so a second voucher for the bordro would raise
        // this count as well as the one above.
        const int fisSatiri =
            db.scalar(QStringLiteral("select count(*) from om_hr_detfis d join om_hr_basfis f on f.hareketno = "
                                     "d.hareketno where f.origintablo = :t and f.originid = :no"),
                      {{QStringLiteral("t"), QLatin1String(araciOf(alim()).originTablo)},
                       {QStringLiteral("no"), QString::number(t)}})
                .toInt();
        if (defter != kCekler)
            out << QStringLiteral("bordro %1: %2 canlı cari satırı, beklenen %3").arg(t).arg(defter).arg(kCekler);
        if (fis != 1)
            out << QStringLiteral("bordro %1: %2 fiş, beklenen 1").arg(t).arg(fis);
        if (fisSatiri != 2 * kCekler)
            out << QStringLiteral("bordro %1: %2 fiş satırı, beklenen %3").arg(t).arg(fisSatiri).arg(2 * kCekler);
    }
    return out;
}

// Exit codes: 1 for an error outside a single save, 2 for bad arguments, 3 when the company does
// not open, 4 when a prepared bordro gets an unexpected number. Failed saves still end in 0 and
// show only in the printed counters.
int isciMain(const QStringList& args)
{
    if (args.size() < 4) {
        std::fprintf(stderr, "kullanım: <veritabanı> <sunucu veya -> <tur sayısı> <başlangıç ms> <tur ms>\n");
        return 2;
    }
    const QString sunucu = args.at(1) == QLatin1String("-") ? QString() : args.at(1);
    QTemporaryDir dir;
    TDm dm;
    int kaydedilen = 0, reddedilen = 0, hata = 0;
    try {
        if (!saveload::openAsWorker(dm, dir, args.at(0), sunucu))
            return 3;
        // The mode word stands where the number of rounds stands otherwise, so it is tested before
        // that argument is read as a number.
        if (args.at(2) == QLatin1String("hazirla"))
            return hazirlaIsci(dm, args.at(3).toInt());
        if (args.size() < 5)
            return 2;
        const int turlar = args.at(2).toInt();
        const qint64 baslangic = args.at(3).toLongLong();
        const int ara = args.at(4).toInt();
        oturum(dm);
        // each worker writes its own amount, so the winner shows in the stored bordro
        const double pay = double(QCoreApplication::applicationPid() % 97) / 100.0;
        for (int t = 1; t <= turlar; ++t) {
            // Counted from the common start and not from the end of the last round, so a slow
            // round does not shift the later ones. With 200 ms rounds, round 3 begins 400 ms after
            // the start.
            const qint64 an = baslangic + qint64(t - 1) * ara;
            if (const qint64 bekle = an - QDateTime::currentMSecsSinceEpoch(); bekle > 0)
                QThread::msleep(bekle);
            // Loaded afresh in each round: this copy is the one that the other worker's save can
            // make stale.
            std::optional<Bordro> b = BordroService(dm, alim()).oku(t);
            if (!b) {
                ++hata;
                continue;
            }
            // The share lies between 0.00 and 0.96; process id 1000 gives 1000 % 97 = 30 and so an
            // amount of 100.30.
            b->satirlar[0].tutar = 100 + pay;
            // Measured from the start of the round, not from the end of the load. A worker whose
            // load took longer than the margin saves at once.
            if (const qint64 bekle = an + kYuklemePayiMs - QDateTime::currentMSecsSinceEpoch(); bekle > 0)
                QThread::msleep(bekle);
            try {
                BordroKayit(dm, alim()).kaydet(*b, false);
                ++kaydedilen;
            } catch (const BordroRed& e) {
                // the one refusal a loser may get: its copy is stale
                if (e.message() == kBelgeDegistirildi) {
                    // The stale copy is recognised by its message text alone; a refusal with
                    // another text is counted as an error below.
                    ++reddedilen;
                    continue;
                }
                // Only the first three errors are printed, but all are counted. A bordro that
                // could not be loaded uses up one of the three without printing.
                if (++hata <= 3)
                    std::fprintf(stderr, "%s\n", qPrintable(e.message()));
            } catch (const Error& e) {
                if (++hata <= 3)
                    std::fprintf(stderr, "%s\n", qPrintable(failureText(QStringLiteral("Kayıt Tamamlanamadı!"), e)));
            }
        }
    } catch (const Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.className() + QStringLiteral(" ... ") + e.message()));
        return 1;
    }
    // The names here must stay the same as the list that calistir hands to runRounds.
    std::printf("kaydedilen %d reddedilen %d hata %d denemeler %lld\n", kaydedilen, reddedilen, hata,
                dm.writeRetries());
    return 0;
}

} // namespace talvo::bordroyaris
