#pragma once
// The translation table (sys_kr_language) replaced from the rows of a sheet.
#include "core/IleriBildirimler.h"

#include <QList>
#include <QStringList>

namespace talvo {

class DilAktarimService {
public:
    explicit DilAktarimService(TDm& dm) : m_dm(dm) {}
    // Replaces every row of the table with rows (kelime, tr, eng, fra) in one write
    // transaction and reloads the running program's translations; returns the number
    // written. A failure leaves the table as it was.
    int replace(const QList<QStringList>& rows);

private:
    TDm& m_dm;
};

} // namespace talvo
