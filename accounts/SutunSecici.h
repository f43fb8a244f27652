#pragma once
// The column chooser of the account list screens: the visible and the hidden grid columns
// in two lists, per user in grid_visible.
#include "core/IleriBildirimler.h"
#include "shell/TarihSecimi.h"

#include <QList>
#include <QString>

namespace talvo {

// Fills both lists from the grid's columns and hides the columns the user hid on `form`.
void sutunSeciciDoldur(GridView* grid, QComboBox* gorunen, QComboBox* gorunmeyen, const QString& form);
// The same over several grids with the same column names: the lists from the first, the
// hidden columns hidden in all.
void sutunSeciciDoldur(const QList<GridView*>& gridler, QComboBox* gorunen, QComboBox* gorunmeyen, const QString& form);
// ">>>" (goster false) or "<<<" (true): stores the chosen column's visibility, moves its name to
// the other list and hides or shows it. A failure shows "<hataMetni>\n<class> ... <message>"
// and changes nothing; an empty list does nothing.
void sutunTasi(GridView* grid, QComboBox* gorunen, QComboBox* gorunmeyen, const QString& form, bool goster,
               const QString& hataMetni);
void sutunTasi(const QList<GridView*>& gridler, QComboBox* gorunen, QComboBox* gorunmeyen, const QString& form,
               bool goster, const QString& hataMetni);
// The same with the failure text "Kayıt Tamamlanamadı!", where an empty source list fails like
// any other store (nothing stored).
void sutunTasiKayitli(GridView* grid, QComboBox* gorunen, QComboBox* gorunmeyen, const QString& form, bool goster);
// The update form. Loading: a user's first show stores one visible row per column (one
// transaction), then the lists follow the stored rows (a column without a row is in neither
// and keeps its design); a failed store shows "<hataMetni>\n<class> ... <message>" and the
// lists are still filled from what is stored. Moving: updates the stored row (none: nothing
// stored); an empty list does nothing; a failure shows the text and changes nothing.
void sutunSeciciTohumla(GridView* grid, QComboBox* gorunen, QComboBox* gorunmeyen, const QString& form,
                        const QString& hataMetni);
void sutunTasiGuncelle(GridView* grid, QComboBox* gorunen, QComboBox* gorunmeyen, const QString& form, bool goster,
                       const QString& hataMetni);
// The chooser's row: "GÖRÜNEN ALANLAR" cbGorunen, cxButton1 ">>>", cxButton2 "<<<",
// "GÖRÜNMEYEN ALANLAR" cbGorunmeyen, made on `parent` ("Görünen Alanlar" ... without `buyukHarf`).
QHBoxLayout* sutunSeciciSatiri(QWidget* parent, QComboBox*& gorunen, QComboBox*& gorunmeyen, QPushButton*& gizle,
                               QPushButton*& goster, bool buyukHarf = true);

// The date choice of the special screens ("TARIH", "SON" days, "SON AY"): the dates editable
// only for "TARIH", the day count only for "SON", the two dates set for the other two.
void tarihSecimiUygula(const DonemKutulari& d);
// "SON" n days written into the two dates, whichever choice is set (the day count changed).
void sonGunleriYaz(const DonemKutulari& d);

} // namespace talvo
