#pragma once
// Opens the rate dialog for a document form of this folder: the form is made the open
// screen of its class, so the dialog's "TAMAM" writes into it through IslemKurArayuzu.
#include "core/IleriBildirimler.h"

#include <QString>

namespace talvo {

class IslemKurArayuzu;

// `sinif` the form's registry class, `tip` the dialog's caller kind ("SSSFatura").
void islemKuruAc(QWidget* form, const IslemKurArayuzu& kurlar, const QString& sinif, const QString& tip);

} // namespace talvo
