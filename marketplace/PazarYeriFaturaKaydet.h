#pragma once
// The document writers the marketplace import screen calls by name.
#include "marketplace/PazarYeriFaturaService.h"

namespace talvo {

class TFPazarYeriEntegre;

// What the screen says about the documents (rates and store are asked by the action).
PyAyar pazarYeriAyari(TFPazarYeriEntegre& f);
void pazarYeriFaturaKaydet(TFPazarYeriEntegre& f);
void pazarYeriIrsaliyeKaydet(TFPazarYeriEntegre& f);
// Registers "PazarYeriFaturaKaydet" and "PazarYeriIrsaliyeKaydet".
void registerPazarYeriFaturaKaydet();

} // namespace talvo
