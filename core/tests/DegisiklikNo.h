#pragma once
// The stored change number of a document, as a fresh load would carry it: for tests that
// change or delete a document they did not load through its screen.
#include "platform/Database.h"

namespace talvo::testing {

inline qint64 degisiklikNo(DbConnection& db, const char* tablo, qint64 no, const char* anahtar = "hareketno")
{
    const QString sql = QStringLiteral("select degisiklikno from %1 where %2 = :n");
    return db.scalar(sql.arg(QLatin1String(tablo), QLatin1String(anahtar)), {{QStringLiteral("n"), no}}).toLongLong();
}

} // namespace talvo::testing
