#pragma once
// The terminal's look: one application style for fields and labels (the focused field light
// green with black bold text, disabled text red) under the user's skin, and the terminal's
// behaviour of the shared plain forms (the theme on show; no window place, no translation).
#include "core/IleriBildirimler.h"

#include <QString>

namespace kaspo {

// The skin the shared styles carry until the login applies a user's theme.
inline const QString kIlkTema = QStringLiteral("Office2010Blue");

// The style of the input fields and labels (EditStil, LabelStil).
QString uygulamaStili();
// The skin `tema` (a name without a look of its own, or empty: the default look) with the
// application style, on w and everything in it.
void temaUygula(QWidget* w, const QString& tema);
// [AnaMenu] Tema of the user's Forms<user>.ini (Forms.ini for an empty name).
QString kullaniciTemasi(const QString& kullanici);
// Hands the terminal's form behaviour to the shared base form: every plain form and shared
// dialog shown takes the logged-in user's theme, read again at each show into Dm->cbTema.
void formDavranisiniKur();

} // namespace kaspo
