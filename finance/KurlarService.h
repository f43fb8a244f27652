#pragma once
// Reading and writing the daily rates table for the rates screen.
#include <QDate>
#include <QString>

namespace talvo {

class MemTable;
class TDm;

class KurlarService {
public:
    explicit KurlarService(TDm& dm) : m_dm(dm) {}

    // Every row of kurlar by date, then currency, into `mt` (fields tarih, parabirimi,
    // aliskur, satiskur, ealiskur, esatiskur).
    void load(MemTable& mt);
    // Writes one row (one per day and currency). A rate of 0 or below, a missing day or
    // an unknown currency is refused with a message naming it; nothing is written then.
    void saveRow(const QDate& tarih, const QString& parabirimi, double aliskur, double satiskur, double ealiskur,
                 double esatiskur);

private:
    TDm& m_dm;
};

} // namespace talvo
