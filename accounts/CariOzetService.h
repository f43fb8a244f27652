#pragma once
// The account summary by origin: per origin kind of an account's valid ledger rows of states
// 1 and 2 the debit and credit in one display currency and the average maturity; the rows
// behind one origin for its detail report.
#include "core/IleriBildirimler.h"

#include <QString>

namespace talvo {

class CariOzetService {
public:
    explicit CariOzetService(TDm& dm) : m_dm(dm) {}

    // The summary lines (Unvan, Vade, Borc, Alacak, Bakiye). A display currency outside
    // "TL", "USD", "EUR", "GBP" throws Error before any query.
    void ozet(const QString& cariNo, const QString& pb, MemTable& mt);
    // The ledger rows of one origin in date order, with the account's name.
    void detay(const QString& cariNo, const QString& origin, MemTable& mt);
    // "d.m.yyyy" of the mean of the due dates (whole days); "" without any.
    static QString ortalamaVade(qint64 toplamGun, int adet);

private:
    TDm& m_dm;
};

} // namespace talvo
