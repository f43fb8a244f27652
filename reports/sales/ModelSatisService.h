#pragma once
// What the model sales analysis reads about one model from its buyers' side: per customer the
// despatched and returned quantities, the TL amount, the average price and the number of days
// the customer received it; and the net quantity by country, province and representative.
// Sales despatches and their returns only, with the depot and kind condition of the model
// analysis; the repeat count without it.
#include "core/IleriBildirimler.h"
#include "reports/sales/ModelAnalizService.h"

namespace talvo {

class ModelSatisService {
public:
    explicit ModelSatisService(TDm& dm) : m_dm(dm) {}

    // CariNo, CariUnvan, SatisMiktar, IadeMiktar, Bf, Tutar, Rpt.
    static void musteriAlanlari(MemTable& mt);
    void musteriler(const ModelAnalizFiltresi& f, MemTable& mt);

    enum class Dagilim { Ulke, Il, Temsilci };
    // "Ulke", "IL" or "Mt", and Miktar.
    static void dagilimAlanlari(MemTable& mt, Dagilim d);
    void dagilim(const ModelAnalizFiltresi& f, Dagilim d, MemTable& mt);

private:
    TDm& m_dm;
};

} // namespace talvo
