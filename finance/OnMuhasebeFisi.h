#pragma once
// The pre-accounting voucher of a money document: its header written with the document's
// rates, and its removal; both in the caller's write transaction.
#include "finance/ParaCevrim.h"

#include <QDate>
#include <QString>

namespace talvo {

class TDm;

struct FisBasligi {
    qint64 no = 0;
    QDate tarih;
    QString drm, originTablo, originTip, originId, ttm;
    IslemKurlari kurlar;
};

// Writes the header stamped now by the session's user: `KurUsd`..`KurGBP` and `Kur1`..`Kur3`
// the rates, `Kur4`..`Kur9` 0; `GunlukFisNo` 0 for Drm "2", else the day's highest of the
// kind plus 1 (read after the voucher counter was drawn, whose row stays locked until the
// save ends).
void onMuhasebeFisiBasligi(TDm& dm, const FisBasligi& f);
// Nothing for a number of 0 or below (a document without a voucher).
void onMuhasebeFisiSil(TDm& dm, qint64 no);

} // namespace talvo
