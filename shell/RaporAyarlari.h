#pragma once
// The filters of a report screen in "Rapor<user>.ini": one key per control name, by class.
// Edits keep their text, combo boxes their index, check lists ",i,j" of the ticked entries,
// check boxes "1" or "0", radio groups the chosen position. A value that does not convert
// leaves the control at its default; keys of other screens and of controls a screen no
// longer has stay in the file. Spin boxes, memos, grids and buttons are not kept.
#include <QString>
#include <QStringList>

class QWidget;

namespace talvo {

class CheckCombo;

// ",1,3" for the ticked entries of a check list.
QString isaretliIndeksler(const CheckCombo* c);
// Ticks the indexes that follow a comma and lie below the list's entry count, after clearing
// every tick; other text ticks nothing.
void indeksleriIsaretle(CheckCombo* c, const QString& s);

// `haric`: control names kept out of the settings (a screen that does not keep its radio
// groups names them here).
void raporAyarlariniYaz(const QWidget* form, const QString& bolum, const QStringList& haric = {});
void raporAyarlariniOku(QWidget* form, const QString& bolum, const QStringList& haric = {});

} // namespace talvo
