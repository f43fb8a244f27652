#include "core/Dm.h"
#include "core/DmShared.h"
#include "core/LongWork.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <optional>

namespace talvo {

TDm* Dm = nullptr;

namespace {

// A save that keeps losing row conflicts to other workstations is retried for this long;
// only then does the user see the conflict.
constexpr qint64 kRetryBoundMs = 5000;

// The waiting transaction loses the moment the holder commits, so the first retry goes at
// once; later ones back off exponentially with full jitter so that workstations that lost
// together do not meet again.
int retryPauseMs(int retry)
{
    const int ceiling = retry <= 1 ? 2 : std::min(250, 4 << std::min(retry - 2, 6));
    return QRandomGenerator::global()->bounded(ceiling + 1);
}

} // namespace

void TDm::openSaveQueue()
{
    if (!m_kayitSirasi)
        m_kayitSirasi = std::make_unique<DbConnection>(QStringLiteral("KayitSirasi"));
    DbConnection& q = *m_kayitSirasi;
    const ConnectionParams& p = DbWrite.params();
    // beside the write connection, again when that one moved to another database
    if (!q.isLost() && (!q.isOpen() || q.params().connectString() != p.connectString() || q.params().user != p.user))
        q.open(p);
}

namespace {
// Turns held by this thread: a save started inside another save of this thread (two data
// modules of one process) cannot wait for the outer one to end; it goes without a turn and
// relies on the conflict retry.
thread_local int t_turnsHeld = 0;
} // namespace

void TDm::enterSaveQueue()
{
    if (t_turnsHeld > 0) {
        ++t_turnsHeld;
        m_turnSkipped.push_back(true);
        return;
    }
    openSaveQueue();
    DbConnection& q = *m_kayitSirasi;
    const QString gate = QStringLiteral("KayitSirasi");
    for (int attempt = 1;; ++attempt) {
        q.startTransaction();
        try {
            if (q.exec(QStringLiteral("Update Referanslar Set Aciklama = Aciklama Where TabloAdi = :TabloAdi"),
                       {{QStringLiteral("TabloAdi"), gate}})
                > 0) {
                ++t_turnsHeld;
                m_turnSkipped.push_back(false);
                return;
            }
            // the first save of a database makes the row; every later one takes it
            q.exec(QStringLiteral("Insert Into Referanslar (TabloAdi, Referans, Aciklama) Values (:TabloAdi, 0, '')"),
                   {{QStringLiteral("TabloAdi"), gate}});
            q.commit();
        } catch (const DbError& e) {
            q.rollback();
            // another workstation made the row at the same moment
            if ((e.kind() == DbErrorKind::DuplicateKey || e.kind() == DbErrorKind::UpdateConflict) && attempt < 5)
                continue;
            throw;
        }
    }
}

void TDm::leaveSaveQueue()
{
    if (m_turnSkipped.empty())
        return;
    const bool skipped = m_turnSkipped.back();
    m_turnSkipped.pop_back();
    --t_turnsHeld;
    if (!skipped && m_kayitSirasi)
        m_kayitSirasi->rollback();
}

void TDm::writeTransaction(const std::function<void()>& work)
{
    const LongWork saving;   // timers wait for the save
    // a server that went away is reported as such before the turn is taken
    DbWrite.reattach();
    enterSaveQueue();
    const struct Leave {
        TDm* dm;
        ~Leave() { dm->leaveSaveQueue(); }
    } leave{this};
    retriedTransaction(DbWrite, work);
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
            const qint64 left = kRetryBoundMs - clock.elapsed();
            if (e.kind() == DbErrorKind::UpdateConflict && left > 0) {
                ++m_writeRetries;
                QThread::msleep(std::min<qint64>(retryPauseMs(retry), left));
                continue;
            }
            throw;
        } catch (...) {
            conn.rollback();
            throw;
        }
    }
}

QString TDm::HareketNoOku(const QString& pTabloadi)
{
    const QVariant v = DbBaglanti.scalar(QStringLiteral("Select Referans From Referanslar Where TabloAdi=:TabloAdi"),
                                         {{QStringLiteral("TabloAdi"), pTabloadi}});
    return QString::number(v.toLongLong() + 1);
}

void TDm::HareketNoGuncelle(const QString& pTabloAdi, qint64 pDeger)
{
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
