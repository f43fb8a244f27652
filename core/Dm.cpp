#include "core/Dm.h"
#include "core/DmShared.h"
#include "core/LongWork.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <optional>
#include <typeindex>
#include <map>
#include <utility>

namespace talvo {

TDm* Dm = nullptr;

namespace {

// A save that keeps losing row conflicts to other workstations is retried for this long;
// only then does the user read kKayitBekliyor.
constexpr qint64 kRetryBoundMs = 5000;
// A save waiting in a queue of saves of the same counters that keeps moving gives up after this.
constexpr qint64 kKuyrukMs = 30000;

// The waiting transaction loses the moment the holder commits, so the first retry goes at
// once; later ones back off exponentially with full jitter so that workstations that lost
// together do not meet again.
int retryPauseMs(int retry)
{
    const int ceiling = retry <= 1 ? 2 : std::min(250, 4 << std::min(retry - 2, 6));
    return QRandomGenerator::global()->bounded(ceiling + 1);
}

} // namespace

namespace {

// The counters each kind of save drew, learnt as saves run. A kind is the type of the work
// given to writeTransaction (one for each place that saves) with the first counter its work
// draws: one engine saving several kinds of document draws each kind's own number first.
// At that first draw a save of a kind takes all of the kind's counters, in key order.
struct SayacPlanlari {
    QMutex mutex;
    std::map<std::pair<std::type_index, QString>, QStringList> planlar;   // keys in order
};

SayacPlanlari& sayacPlanlari()
{
    static SayacPlanlari p;
    return p;
}

QStringList planOf(std::type_index tur, const QString& ilk)
{
    SayacPlanlari& p = sayacPlanlari();
    const QMutexLocker lock(&p.mutex);
    const auto it = p.planlar.find({tur, ilk});
    return it == p.planlar.end() ? QStringList() : it->second;
}

void ogren(std::type_index tur, const QString& ilk, const QString& sayac)
{
    SayacPlanlari& p = sayacPlanlari();
    const QMutexLocker lock(&p.mutex);
    QStringList& plan = p.planlar[{tur, ilk}];
    const auto at = std::lower_bound(plan.begin(), plan.end(), sayac);
    if (at == plan.end() || *at != sayac)
        plan.insert(at, sayac);
}

// The save needed a counter before one it already holds: taking it then could have closed a
// circle of waits with another save, so the save starts again and takes it in order.
struct SiraDisiSayac {};

} // namespace

struct TDm::Kayit {
    explicit Kayit(std::type_index t) : tur(t) { saat.start(); }
    std::type_index tur;
    QElapsedTimer saat;
    QString ilk;            // the first counter the work drew: with tur, the kind
    QStringList tutulan;    // counters whose rows the transaction holds, in key order
    bool plan = false;      // taking the kind's counters at the first draw: no other counter held
    bool tutuyor(const QString& sayac) const
    {
        const auto at = std::lower_bound(tutulan.begin(), tutulan.end(), sayac);
        return at != tutulan.end() && *at == sayac;
    }
};

void TDm::writeTransaction(const std::function<void()>& work)
{
    const LongWork saving;   // timers wait for the save
    // a server that went away is reported as such before the save starts
    DbWrite.reattach();
    Kayit kayit{std::type_index(work.target_type())};
    const struct Geri {
        TDm* dm;
        Kayit* onceki;
        ~Geri() { dm->m_kayit = onceki; }
    } geri{this, std::exchange(m_kayit, &kayit)};
    for (;;) {
        try {
            retriedTransaction(DbWrite, [&] {
                kayit.ilk.clear();
                kayit.tutulan.clear();
                kayit.plan = false;
                work();
            });
            return;
        } catch (const SiraDisiSayac&) {
            // Rolled back; the kind's counters now include this one. A kind learns each of its
            // counters once, so this happens a few times at most, each with a bound of its own.
            kayit.saat.restart();
        }
    }
}

void TDm::retriedTransaction(DbConnection& conn, const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    for (int retry = 1;; ++retry) {
        conn.startTransaction();
        try {
            work();
            conn.commit();
            return;
        } catch (const DbError& e) {
            conn.rollback();
            if (e.kind() != DbErrorKind::UpdateConflict)
                throw;
            const qint64 left = kRetryBoundMs - clock.elapsed();
            if (left <= 0)
                throw DbError(kKayitBekliyor, e.sqlcode(), DbErrorKind::UpdateConflict, e.statement());
            ++m_writeRetries;
            QThread::msleep(std::min<qint64>(retryPauseMs(retry), left));
        } catch (...) {
            conn.rollback();
            throw;
        }
    }
}

template <typename F>
auto TDm::sayacBekle(F&& f) -> decltype(f())
{
    // A queue of saves of the same counters moves on as each ends: a wait is bounded by how
    // long the row stays with one holder (kRetryBoundMs), and the whole queue by kKuyrukMs.
    const qint64 zamanAsimiMs = qint64(DbWrite.transactionOptions().lockTimeoutSec) * 1000;
    QElapsedTimer durgun;   // since the row last changed hands
    durgun.start();
    for (;;) {
        QElapsedTimer deneme;
        deneme.start();
        try {
            return f();
        } catch (const DbError& e) {
            // The save that held the row ended, or the wait timed out. While the save takes
            // the counters of its first draw, the statement runs again in the same transaction:
            // it reads the committed row and waits behind the next holder. Otherwise the whole
            // save does.
            if (e.kind() != DbErrorKind::UpdateConflict || !m_kayit || !m_kayit->plan || !transactionOptionsInEffect() ||
                zamanAsimiMs <= 0)
                throw;
            // back before the time-out: the holder ended and another save of the queue went on
            if (deneme.elapsed() < zamanAsimiMs - 250)
                durgun.restart();
            if (durgun.elapsed() >= kRetryBoundMs || m_kayit->saat.elapsed() >= kKuyrukMs)
                throw DbError(kKayitBekliyor, e.sqlcode(), DbErrorKind::UpdateConflict, e.statement());
            ++m_counterWaits;
        }
    }
}

void TDm::sayacSirasi(const QString& pTabloAdi)
{
    Kayit& k = *m_kayit;
    if (k.tutuyor(pTabloAdi))
        return;
    QStringList al;
    if (k.ilk.isEmpty()) {
        // the first draw: every counter of the kind, in key order, holding no other yet
        k.ilk = pTabloAdi;
        ogren(k.tur, k.ilk, pTabloAdi);
        al = planOf(k.tur, k.ilk);
        k.plan = true;
    } else {
        // The next save of this kind takes it at its first draw. This one (the first of its
        // kind in the program, or one whose work drew another counter this time) takes it now
        // when it sorts after every counter held, else it starts again and takes them in order.
        ogren(k.tur, k.ilk, pTabloAdi);
        if (pTabloAdi < k.tutulan.last())
            throw SiraDisiSayac{};
        al = {pTabloAdi};
    }
    for (const QString& sayac : al) {
        const QVariantMap key{{QStringLiteral("TabloAdi"), sayac}};
        if (!m_sayacKilidi)
            m_sayacKilidi = std::make_unique<SharedInsert>(
                QStringLiteral("Update Referanslar Set Referans = Referans Where TabloAdi = :TabloAdi"));
        const int n = sayacBekle([&] {
            SqlQuery& q = m_sayacKilidi->get(DbWrite);
            q.bindAll(key).exec();
            return q.rowsAffected();
        });
        if (n == 0) {
            // a missing counter is made; the save holds the new row
            try {
                DbWrite.exec(QStringLiteral("Insert Into Referanslar (TabloAdi, Referans, Aciklama) "
                                            "Values (:TabloAdi, 0, '')"),
                             key);
            } catch (const DbError& e) {
                // another workstation made it at the same moment: the whole save runs again
                if (e.kind() == DbErrorKind::DuplicateKey)
                    throw DbError(e.message(), -913, DbErrorKind::UpdateConflict);
                throw;
            }
        }
        k.tutulan.append(sayac);
    }
    k.plan = false;
}

QString TDm::HareketNoOku(const QString& pTabloadi)
{
    const QVariant v = DbBaglanti.scalar(QStringLiteral("Select Referans From Referanslar Where TabloAdi=:TabloAdi"),
                                         {{QStringLiteral("TabloAdi"), pTabloadi}});
    return QString::number(v.toLongLong() + 1);
}

void TDm::HareketNoGuncelle(const QString& pTabloAdi, qint64 pDeger)
{
    if (m_kayit && DbWrite.inTransaction())
        sayacSirasi(pTabloAdi);
    const QVariantMap binds{{QStringLiteral("TabloAdi"), pTabloAdi}, {QStringLiteral("Referans"), pDeger}};
    // A number already passed (drawn by another workstation) leaves the counter where it is.
    const int n = DbWrite.exec(QStringLiteral("Update Referanslar Set Referans=:Referans, Aciklama='' "
                                              "Where TabloAdi=:TabloAdi and (Referans is null or Referans < :Referans)"),
                               binds);
    if (n > 0)
        return;
    const QVariant exists = DbWrite.scalar(QStringLiteral("Select 1 From Referanslar Where TabloAdi=:TabloAdi"),
                                           {{QStringLiteral("TabloAdi"), pTabloAdi}});
    if (!exists.isValid())
        DbWrite.exec(QStringLiteral("Insert Into Referanslar (TabloAdi, Referans, Aciklama) "
                                    "Values (:TabloAdi, :Referans, '')"),
                     binds);
}

qint64 TDm::HareketNoAl(const QString& pTabloAdi)
{
    const QVariantMap key{{QStringLiteral("TabloAdi"), pTabloAdi}};
    if (m_kayit && DbWrite.inTransaction())
        sayacSirasi(pTabloAdi);
    const QString sql = QStringLiteral("Update Referanslar Set Referans = Coalesce(Referans, 0) + 1, "
                                       "Aciklama='' Where TabloAdi=:TabloAdi Returning Referans");
    // a save draws several numbers: the statement is prepared once for its transaction
    std::optional<SqlQuery> tek;
    if (DbWrite.inTransaction() && !m_hareketNoAl)
        m_hareketNoAl = std::make_unique<SharedInsert>(sql);
    SqlQuery& up = DbWrite.inTransaction() ? m_hareketNoAl->get(DbWrite) : tek.emplace(DbWrite, sql);
    up.bindAll(key).exec();
    if (up.next() && !up.value(0).isNull())
        return up.value(0).toLongLong();
    try {
        DbWrite.exec(QStringLiteral("Insert Into Referanslar (TabloAdi, Referans, Aciklama) Values (:TabloAdi, 1, '')"),
                     key);
    } catch (const DbError& e) {
        // Another workstation created the row at the same moment: the whole save runs again.
        if (e.kind() == DbErrorKind::DuplicateKey)
            throw DbError(e.message(), -913, DbErrorKind::UpdateConflict);
        throw;
    }
    return 1;
}

int TDm::GetKKTaksitSayisi(const QString& pKKislemNo)
{
    return DbBaglanti
        .scalar(QStringLiteral("Select Count(*) as sayi From om_hr_detkkodeme Where IslemNo = :IslemNo "),
                {{QStringLiteral("IslemNo"), pKKislemNo}})
        .toInt();
}

} // namespace talvo
