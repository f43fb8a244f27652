#pragma once
// The promissory notes as the bordro framework's second instrument: the note tables, the
// kind column `senettip`, the note counters and the portfolio rights the notes share with
// the cheques, and one row per note entry document. The movement kinds of the notes are
// only named here (their word and places), so every reader of the note tables decodes them.
#include "cheques/BordroTurleri.h"

#include <QString>
#include <span>

namespace talvo {

const BordroAraci& senetAraci();
std::span<const BordroTuru> senetTurleri();
// The row of a kind value or a screen class (any letter case); nullptr when none.
const BordroTuru* senetTuru(int tip);
const BordroTuru* senetTuruSinif(const QString& sinif);

// What every `senettip` code means on the voucher, the ledger and the position rows.
struct SenetKodu {
    int tip;
    const char* kelime;        // kind word on voucher and ledger rows
    const char* kaynakYer;     // place of the source row ("" for a new note)
    const char* yeniYer;       // place word of the new row
    const char* kaynakKolon;   // column of the source row set to the bordro ("" none)
};
std::span<const SenetKodu> senetKodlari();
const SenetKodu* senetKodu(int tip);

} // namespace talvo
