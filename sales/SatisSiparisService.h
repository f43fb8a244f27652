#pragma once
// The sales order and the sales offer on the one order engine: their rows (tables, counters,
// picker codes, states). Loading within the account rights, the checks with the order limit,
// the save with the number drawn inside it, a change that keeps what despatches wrote, the
// offer lines an order takes over (3) and gives back (2), and the guarded delete are the
// engine's (SatinAlmaSiparisService).
#include "purchasing/SatinAlmaSiparisService.h"

namespace talvo {

const SiparisTuru& satisSiparisTuru();
const SiparisTuru& satisTeklifTuru();

using SiparisService = SatinAlmaSiparisService;

} // namespace talvo
