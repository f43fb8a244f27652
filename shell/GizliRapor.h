#pragma once
// Report screens run without being shown: the warnings panel's cheque-status and
// critical-stock runs and the cheque and note history calls. The screen is created, its
// filters set by control name, its print button clicked, and it is freed again.
#include "core/IleriBildirimler.h"

#include <QString>
#include <functional>

namespace talvo {

// Creates `className` hidden, lets `preset` fill it, clicks its BtnYazdir and frees it, also
// when the run fails. A screen not built yet says so under `caption` and runs nothing.
void gizliRaporCalistir(const QString& className, const QString& caption,
                        const std::function<void(QWidget*)>& preset);

// Filters of such a screen by control name; a control that is not there is left alone.
void isaretle(QWidget* form, const char* name, bool checked);
void metinYaz(QWidget* form, const char* name, const QString& text);
void secimYap(QWidget* form, const char* name, int index);

enum class TarihceTuru { Cek, Senet };
// The history report of one cheque or note document, whatever filters the user saved:
// right 174220 (cheques) or 174320 (notes), "Yetkiniz Yoktur!" when refused; an open
// history screen is only focused.
void belgeTarihcesi(TarihceTuru tur, const QString& belgeNo);

} // namespace talvo
