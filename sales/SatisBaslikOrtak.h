#pragma once
// The header fields the sales despatch and the sales return share: the look-up pattern, the
// account and warehouse checks. Typed codes reach SQL as parameters.
#include "core/IleriBildirimler.h"

#include <QString>

namespace talvo {

// The column searched last under "<form>.<field>" (or `anahtar`), the dialog over `sql` from
// the field's text (`filtreli`), the first result into the field; the field is focused.
// False when nothing was chosen.
bool baslikAra(QWidget* form, QLineEdit* alan, const QString& sql, const QString& sonuc, const QString& genislik,
               const QString& anahtar = {}, bool filtreli = true);
// The account's title into `unvan` when the user's account rights admit it; otherwise
// "CariNo Bulunamadı!", the account emptied and focused (false).
bool cariDenetle(QLineEdit* cari, QLineEdit* unvan);
// A typed warehouse must exist, be active and lie within the user's warehouses; otherwise
// "Girilen Kod Geçerli Değil!" and the field focused (false).
bool depoDenetle(QLineEdit* depo);

} // namespace talvo
