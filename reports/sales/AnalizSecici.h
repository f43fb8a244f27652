#pragma once
// The column chooser of the sales analysis grids: the visible and the hidden columns of the
// grid in two lists, the user's choice kept per form in grid_visible, one row per column. The
// member row (form name, failure text) comes from the report frame's table.
#include "core/IleriBildirimler.h"

#include <QString>
#include <QStringList>

namespace talvo {

struct RaporCercevesi;

// Stores the user's choice for one column with one UPDATE OR INSERT in one write
// transaction (retried on a conflict). An empty column name is refused.
void sutunSecimiYaz(TDm& dm, const QString& form, const QString& sutun, bool gorunur, const QString& kullanici);

// The show's part: every column in the grid's order into the visible list (those in
// `listeDisi` left out); the columns in `paraSutunlari` first shown or hidden by the money
// right 240317, listed only when it shows them; then the stored rows with visible 0 hide
// their columns, matched only among columns visible now, so a column the right hid never
// enters the hidden list; rows of columns the grid has not are passed over. Both lists
// select their first entry.
void analizSeciciDoldur(GridView* grid, QComboBox* gorunen, QComboBox* gorunmeyen, const RaporCercevesi& uye,
                        const QStringList& paraSutunlari = {}, const QStringList& listeDisi = {});
// ">>>" (goster false) or "<<<" (true): stores the picked column's choice, moves its name to
// the end of the other list and hides or shows it. Any failure (an empty list too) shows
// "<failure text>\n<class> ... <message>" after the rollback and changes nothing.
void analizSutunTasi(GridView* grid, QComboBox* gorunen, QComboBox* gorunmeyen, const RaporCercevesi& uye,
                     bool goster);
// The chooser's row: "Görünen Alanlar" cbGorunen, cxButton1 ">>>", cxButton2 "<<<",
// "Görünmeyen Alanlar" cbGorunmeyen, made on `parent`.
QHBoxLayout* analizSeciciSatiri(QWidget* parent, QComboBox*& gorunen, QComboBox*& gorunmeyen, QPushButton*& gizle,
                                QPushButton*& goster);
// A button of the analyses' top row, named `ad`, added to `satir`: "BtnGoster" carries the
// refresh icon, the others their text.
QPushButton* analizDugmesi(QWidget* parent, QBoxLayout* satir, const char* ad, const QString& yazi = {});
// The analyses' "Cins" box (cbCins) with its label, added to `lay`; filled at show from the
// data module's kinds, code and name in the cache's order.
CheckCombo* cinsKutusu(QWidget* parent, QBoxLayout* lay);
void cinsKutusunuDoldur(CheckCombo* cbCins);
void analizSeciciBagla(QWidget* ekran, GridView* grid, QComboBox* gorunen, QComboBox* gorunmeyen, QPushButton* gizle,
                       QPushButton* goster, const RaporCercevesi& uye);

} // namespace talvo
