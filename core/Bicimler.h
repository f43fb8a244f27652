#pragma once
// The display patterns the screens and printouts show dates, times and numbers in, named once
// rather than again in each file.
#include <QString>

namespace talvo::bicim {

inline const QString kTarih = QStringLiteral("dd.MM.yyyy");
inline const QString kSaat = QStringLiteral("HH:mm:ss");
inline const QString kTam = QStringLiteral("###,##0");
inline const QString kBirHane = QStringLiteral("###,##0.0");
inline const QString kIkiHane = QStringLiteral("###,##0.00");
inline const QString kUcHane = QStringLiteral("###,##0.000");
inline const QString kDortHane = QStringLiteral("###,##0.0000");

} // namespace talvo::bicim
