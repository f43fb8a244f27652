#pragma once
// The search above the stock pickers' lists: which column ("BarkodNo", "StokKod" or
// "StokUnvan") and the text typed, and the list narrowed to the rows holding it.
#include "core/IleriBildirimler.h"

#include <QString>

class QHBoxLayout;

namespace talvo {

// The row of "cbTip" (or the form's own name for it) and "EdDeger" beside it, which takes the
// rest of the width.
QHBoxLayout* stokAramaSatiri(QWidget* parent, QComboBox*& cbTip, QLineEdit*& EdDeger, const char* tipAdi = "cbTip");
// Shows only the rows whose `alan` holds `aranan` anywhere in it; an empty cell never does.
void aramaSuz(MemTable& mt, const QString& alan, const QString& aranan, Qt::CaseSensitivity harf);
// A picker's grid layout under `bolum` of the user's layouts, and the search column the user
// chose last, under `bolum`/`anahtar` of `iniYolu` (the terminal keeps it apart).
void secimDuzeniYukle(TDm& dm, const QString& bolum, QWidget* form, GridView* grid, QComboBox* cbTip,
                      const QString& iniYolu, const QString& anahtar = QStringLiteral("cbtip"));
void secimDuzeniKaydet(TDm& dm, const QString& bolum, GridView* grid, const QComboBox* cbTip, const QString& iniYolu,
                       const QString& anahtar = QStringLiteral("cbtip"));

} // namespace talvo
