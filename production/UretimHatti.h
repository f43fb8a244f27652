#pragma once
// The production line: what every production document (order, station movement, waste,
// receipt from production) shares about the lines of the others. A line is named by a
// 15-character reference, kind letter, document number and line number read by position;
// a document that takes goods from another line changes that line's quantities only by
// increments inside its own save, and touches the line's header so that two saves on one
// source take turns.
#include "platform/Errors.h"

#include "platform/Database.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QTime>
#include <optional>

namespace talvo {

class TDm;

// A production save or delete refused: the exact message and the control that gets the
// focus (may be empty). Thrown before the transaction by the checks, or inside it by a
// conditional statement that found the rows changed; either way nothing stays written.
class UretimRed : public Error {
public:
    UretimRed(QString message, QString alan = {})
        : Error(std::move(message), QStringLiteral("EUretimRed")), m_alan(std::move(alan))
    {
    }
    const QString& alan() const { return m_alan; }

private:
    QString m_alan;
};

struct HatReferansi {
    QChar tur;   // 'U' production-order line, 'I' station-movement line, 'F' waste line
    qint64 belgeNo = 0;
    int satirNo = 0;
};

class UretimHatti {
public:
    explicit UretimHatti(TDm& dm) : m_dm(dm) {}

    // "U-00000012-0003". A number past 99,999,999 or a line past 9,999 is refused, never cut.
    static QString referans(QChar tur, qint64 belgeNo, int satirNo);
    // Characters 3 to 10 and 12 to 15 of a reference; nullopt for a text that is not one.
    static std::optional<HatReferansi> coz(const QString& referans);
    // The order number of a "U" reference as the station forms open it; empty otherwise.
    static QString uretimEmriNo(const QString& referans);

    // Inside the caller's write transaction (the object keeps its prepared statements and the
    // headers it touched for the transaction it runs in): adds `bmiktar` (of a "U" or "I" line) and
    // `firemiktar` (of an "I" line only) to the stored values of the source line, then
    // rewrites the source header's `aciklama` with itself. A reference that names no live
    // line throws UretimRed; nothing is computed as a total.
    void kaynakArtir(const QString& kaynak, double bmiktar, double firemiktar = 0);

    // Soft delete inside the caller's write transaction: `silindi` 1 with who and when on a
    // live header that meets `ekKosul` (its own binds as `binds`), and one row of the deletion
    // log under `logTablo`. False when no live header met the condition (nothing written).
    bool yumusakSil(const QString& basTablo, const QString& noKolonu, qint64 no, const QString& logTablo,
                    const QString& ekKosul = {});

    // The integration-day rule: `gun` > 0 and the date that many whole days or more before
    // or after today.
    static bool entegreGecti(const QDate& tarih, int gun, const QDate& bugun);

private:
    TDm& m_dm;
    std::optional<SqlQuery> m_emirSatiri, m_istasyonSatiri, m_emirBasligi, m_istasyonBasligi;
    QSet<QString> m_dokunulan;   // source headers already touched in this transaction
    quint64 m_islem = 0;         // the transaction those belong to
};

} // namespace talvo
