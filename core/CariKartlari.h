#pragma once
// Customer and supplier cards (M..., S...) read a set at a time, for saves with many lines.
#include "core/IleriBildirimler.h"

#include <QHash>
#include <QSet>
#include <QString>

namespace talvo {

struct CariKartBilgisi {
    QString unvan;
    QString onMhsHesapNo;   // the card's pre-accounting account
};

// The cards among `kartNolari` (numbers with their letter) that exist, by that number, in one
// read per fifty; a number that is no card's is missing from the answer.
QHash<QString, CariKartBilgisi> cariKartBilgileri(DbConnection& db, const QSet<QString>& kartNolari);

} // namespace talvo
