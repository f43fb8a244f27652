#include "core/Dm.h"
#include "core/LongWork.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

namespace talvo {

TDm* Dm = nullptr;

namespace {
// Conflicting saves are retried within this bound; only past it does the user see the failure.
constexpr qint64 kRetryBoundMs = 3000;
}

void TDm::writeTransaction(const std::function<void()>& work)
{
    const LongWork saving;   // timers wait for the save
    QElapsedTimer since;
    since.start();
    for (int attempt = 1;; ++attempt) {
        DbWrite.startTransaction();
        try {
            work();
            DbWrite.commit();
            return;
        } catch (const DbError& e) {
            DbWrite.rollback();
            if (e.kind() == DbErrorKind::UpdateConflict && since.elapsed() < kRetryBoundMs) {
                // The conflict comes the moment the other save committed: a fresh
                // transaction started now sees its row, so retry at once; later
                // attempts add a growing random pause to split a tie between busy savers.
                if (attempt > 1)
                    QThread::msleep(QRandomGenerator::global()->bounded(0, 2 * std::min(attempt, 50)));
                continue;
            }
            throw;
        } catch (...) {
            DbWrite.rollback();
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
    SqlQuery up = DbWrite.query(QStringLiteral("Update Referanslar Set Referans = Coalesce(Referans, 0) + 1, "
                                               "Aciklama='' Where TabloAdi=:TabloAdi Returning Referans"));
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
