#pragma once
// The pre-accounting voucher of a money document: its header with the document's rates, for
// the document's posting (core/MuhasebeKaydi.h), and its removal; both in the caller's write
// transaction.
#include "core/IleriBildirimler.h"
#include "core/MuhasebeKaydi.h"
#include "finance/ParaCevrim.h"

#include <QDate>
#include <QString>

namespace talvo {

struct FisBasligi {
    qint64 no = 0;
    QDate tarih;
    QString drm, originTablo, originTip, originId, ttm;
    IslemKurlari kurlar;
};

// The voucher, its header stamped now by the session's user: `KurUsd`..`KurGBP` and
// `Kur1`..`Kur3` the rates, `Kur4`..`Kur9` 0; `GunlukFisNo` 0 for Drm "2", else the day's
// highest of the kind plus 1 when the posting writes it (after the voucher counter was
// drawn, whose row stays locked until the save ends). The lines are the caller's.
MuhasebeFisi onMuhasebeFisi(TDm& dm, const FisBasligi& f);
// A line of it with `t` (the amount in `pb`, then TL, USD, EUR, GBP) on the debit side when
// `borc`, else on the credit side.
TDm::DetFisRow onMuhasebeSatiri(int sira, const QString& hesap, const QString& aciklama, const QString& pb, bool borc,
                                const DortParaTutari& t);
// Nothing for a number of 0 or below (a document without a voucher).
void onMuhasebeFisiSil(TDm& dm, qint64 no);

} // namespace talvo
