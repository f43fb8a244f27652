#pragma once
// Reading and writing the daily rates table for the rates screen.
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace talvo {

class KurlarService {
public:
    explicit KurlarService(TDm& dm) : m_dm(dm) {}

    // Every row of kurlar by date, then currency, into `mt` (fields tarih, parabirimi,
    // aliskur, satiskur, ealiskur, esatiskur, and kayitli_tarih, kayitli_pb: the day and
    // currency the row is stored under, NULL for a row typed but not stored yet).
    void load(MemTable& mt);
    // Writes one row (one per day and currency). A row stored before under another day or
    // currency (kayitliTarih, kayitliPb) is moved, its old key gone in the same transaction.
    // Refused with a message naming it, nothing written: a missing day, an unknown currency,
    // a buying or selling rate missing or not above 0, a day and currency that already have
    // another row.
    void saveRow(const QDate& tarih, const QString& parabirimi, const QVariant& aliskur, const QVariant& satiskur,
                 const QVariant& ealiskur, const QVariant& esatiskur, const QDate& kayitliTarih = {},
                 const QString& kayitliPb = {});
    // The first currency without a rate on `tarih`, in the screen's order; empty when every
    // one has its rate.
    QString firstCurrencyWithoutRate(const QDate& tarih);

private:
    TDm& m_dm;
};

} // namespace talvo
