#pragma once
// The cheque documents in the screen registry, and their one opener: the form right, one
// instance per kind, the presets.
#include "cheques/BordroArayuz.h"
#include "core/IleriBildirimler.h"

#include <QString>
#include <QVariantMap>

namespace talvo {

struct BordroTuru;

// Opens the kind's form with the presets (modal); an open instance is brought forward
// instead. Without the form right: "Yetkiniz Yoktur!". False when nothing was opened.
bool cekBordrosuAc(const BordroTuru& tur, const BordroOnAyar& ayar, QWidget* parent = nullptr);

// The presets an action's arguments carry ("HareketNo", "CariNo", "PB", "DurumTip",
// "SatisHesapNo", "Bakiye", "KalanTL" ... "KalanGBP", "YenidenIsle"); opened from another screen.
BordroOnAyar bordroOnAyari(const QVariantMap& a);

// Registers the built cheque forms and the action "CekBordroAc" (args: "Sinif" or "CekTip",
// "HareketNo", "CariNo", "PB", "DurumTip", "SatisHesapNo", "Bakiye", "KalanTL" ... "KalanGBP",
// "YenidenIsle").
void registerChequeScreens();

} // namespace talvo
