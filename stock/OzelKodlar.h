#pragma once
// The five special codes (ok1..ok5) the stock reports filter by: the condition on the ticked
// values and the lists the screens tick them in.
#include "core/IleriBildirimler.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace talvo {

class RaporKosulu;

// "and <onek>okN in (...)" for every code with a ticked value (okler[i]: those of code i + 1),
// each value bound.
void ozelKodKosulu(RaporKosulu& k, const QString& onek, const QList<QStringList>& okler);
// The stored values of each code into its list (listeler[i]: code i + 1), nothing ticked.
void ozelKodListeleri(TDm& dm, const QList<CheckCombo*>& listeler);

} // namespace talvo
