#pragma once
// The stored form of the default sales term (DEFAULTSATISVADESI): the days with "A" in front
// for the month-excluded method and "Z" behind for a mandatory term.
#include <QString>

namespace talvo {

struct SatisVadesi {
    // 0 "GÜN USÜLÜ (ZORUNLU)", 1 "GÜN USÜLÜ (SERBEST)", 2 "AY HARİÇ USÜLÜ (ZORUNLU)",
    // 3 "AY HARİÇ USÜLÜ (SERBEST)"
    int usul = 1;
    QString gun;   // the days as stored, not converted
};

// "A30Z" → 2 and "30", "A15" → 3 and "15", "7Z" → 0 and "7", "45" → 1 and "45". An empty
// text is a free term of no days.
SatisVadesi satisVadesiCoz(const QString& stored);
// The stored text of a method and days; no method chosen (-1) stores the days alone.
QString satisVadesiYaz(int usul, const QString& gun);

} // namespace talvo
