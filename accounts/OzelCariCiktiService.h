#pragma once
// What the account hub hands out besides the screen: its statement as a workbook and the
// administrator's delete of one ledger row.
#include "core/IleriBildirimler.h"

#include <QDateTime>
#include <QString>

namespace talvo {

class OzelCariCiktiService {
public:
    explicit OzelCariCiktiService(TDm& dm) : m_dm(dm) {}

    // OzelCariEkrani.xlsx: the statement rows in load order (RecId, whatever the grid's
    // sorting), the display currency in G on every row, then the totals row. Returns the
    // file written.
    static QString excelYaz(const MemTable& ekstre, const QString& dokumPB, const QString& yol);
    // Marks the account's ledger row of that number deleted (user, date, time) in one
    // transaction; number 0 (the computed carry-over row) throws Error. Returns false when
    // a valid row of that account and number is still there afterwards.
    bool hareketSil(const QString& cariNo, qint64 hareketNo);
    // Marks one ledger row (account and number) deleted by the user at `an`, in the caller's
    // write transaction.
    static void silindiIsaretle(TDm& dm, const QString& cariNo, qint64 hareketNo, const QDateTime& an);

private:
    TDm& m_dm;
};

} // namespace talvo
