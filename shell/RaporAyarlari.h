#pragma once
// The filters of a report screen in "Rapor<user>.ini": one key per control name, by class.
// Edits keep their text, combo boxes their index, check lists ",i,j" of the ticked entries,
// check boxes "1" or "0", radio groups the chosen position. A value that does not convert
// leaves the control at its default; keys of other screens and of controls a screen no
// longer has stay in the file. Spin boxes, memos, grids and buttons are not kept.
#include "core/IleriBildirimler.h"

#include <QString>
#include <QList>
#include <QStringList>

namespace talvo {

// ",1,3" for the ticked entries of a check list.
QString isaretliIndeksler(const CheckCombo* c);
// Ticks the indexes that follow a comma and lie below the list's entry count, after clearing
// every tick; other text ticks nothing.
void indeksleriIsaretle(CheckCombo* c, const QString& s);

// `haric`: control names kept out of the settings (a screen that does not keep its radio
// groups names them here).
void raporAyarlariniYaz(const QWidget* form, const QString& bolum, const QStringList& haric = {});
void raporAyarlariniOku(QWidget* form, const QString& bolum, const QStringList& haric = {});

// How a report dialog keeps its filters beyond the plain rules above.
struct RaporHafizasi {
    QStringList haric;                        // control names kept out
    const QCheckBox* tarihKutusu = nullptr;   // writes the key "Tarih" ("1" ticked, "0" not)
    // The date edits of that box: written only while it is ticked, so an unticked closing
    // keeps the dates of the last ticked one.
    QList<const QLineEdit*> tarihAlanlari;
    bool maskeliGeriYukle = true;             // false: masked edits are stored, never restored
    bool eksikteKoru = false;                 // a key never stored leaves the control as designed
};
void raporAyarlariniYaz(const QWidget* form, const QString& bolum, const RaporHafizasi& h);
void raporAyarlariniOku(QWidget* form, const QString& bolum, const RaporHafizasi& h);

} // namespace talvo
