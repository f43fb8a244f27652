#pragma once
// The save steps the despatch and the return show alike: a refusal of the checks with its
// field and line, and the write with its refusal and failure texts.
#include "core/IleriBildirimler.h"
#include "sales/SatisKayit.h"

#include <QList>
#include <QString>
#include <functional>
#include <utility>

namespace talvo {

// The refusal's message, then its line made current and its field (one of `alanlar`; the
// grid for a line) focused.
using SatisOdakAlanlari = QList<std::pair<SatisOdak, QWidget*>>;
void satisReddiGoster(const SatisRet& red, GridView& grid, const SatisOdakAlanlari& alanlar);

// Runs the save's write. A refusal found inside shows its message; a write error its failure
// text (`hata` + class + message) with the lines back in line order. True when written.
bool satisYaz(const std::function<void()>& yaz, MemTable& mt, const QString& hata);

} // namespace talvo
