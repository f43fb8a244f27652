#pragma once
// The filters of a report screen in "Rapor<user>.ini": one key per control name, by class.
// Edits keep their text, combo boxes their index, check lists ",i,j" of the ticked entries,
// check boxes "1" or "0". A value that does not convert leaves the control at its default.
#include <QString>
#include <QStringList>

class QWidget;

namespace talvo {

class CheckCombo;

// ",1,3" for the ticked entries of a check list.
QString isaretliIndeksler(const CheckCombo* c);
// Ticks the listed indexes below the list's entry count, after clearing every tick.
void indeksleriIsaretle(CheckCombo* c, const QString& s);

// `haric`: control names kept out of the settings.
void raporAyarlariniYaz(const QWidget* form, const QString& bolum, const QStringList& haric = {});
void raporAyarlariniOku(QWidget* form, const QString& bolum, const QStringList& haric = {});

} // namespace talvo
