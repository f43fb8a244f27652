/*
 * Describes each invoice kind as one row of constants, so code that handles invoices can read
 * table names, column expressions and labels from the row instead of branching on the kind. The
 * rows are filled by position, so their values must follow the member order of FaturaTuru, and the
 * array takes its size from the rows. Nakil and NakilIade share the same two tables and are told
 * apart by the conditions "iade = 0" and "iade = 1". Where a kind has no column for a value, the
 * row holds a constant such as "0" or "'TL'" in its place.
 */
#include "invoicing/FaturaTurleri.h"

#include <array>

namespace talvo {

namespace {

// One row per kind; keep one row a block so rows merge easily.
constexpr std::array kTurler{
    FaturaTuru{"Sevk", "SF", "SEVK", "SatisFaturasi",
               "sss_hr_bassevk", "sss_hr_detsevk", "", "", "", true, "Stok", "SV", "satishesapno",
               "SatisHesapNo", "SF", 162200, "STOK FATURA (SEVK)", 161200, "SERBEST FATURA (SEVK)", true,
               "sa.listefiyat", "sa.bcode", "sa.birimfiyat", "sa.kdvoran", "sa.kdvtutar", "sa.parabirimi", true},
    FaturaTuru{"SevkIade", "SI", "SEVKIADE", "SatisFaturasi",
               "sss_hr_bassevkiade", "sss_hr_detsevkiade", "", "", "", true, "Stok", "SI", "satishesapno",
               "SatisHesapNo", "SI", 162400, "STOK FATURA (SEVKIADE)", 161400, "SERBEST FATURA (SEVKIADE)", false,
               "sa.listefiyat", "sa.bcode", "sa.birimfiyat", "sa.kdvoran", "sa.kdvtutar", "sa.parabirimi", false},
    FaturaTuru{"MalGiris", "AF", "MALGIRIS", "AlisFaturasi",
               "sss_hr_basmalgiris", "sss_hr_detmalgiris", "", "", "", true, "Stok", "MG", "alishesapno",
               "AlisHesapNo", "AF", 162100, "STOK FATURA (MALGIRIS)", 161100, "SERBEST FATURA (MALGIRIS)", false,
               "sa.listefiyat", "sa.bcode", "sa.birimfiyat", "sa.kdvoran", "sa.kdvtutar", "sa.parabirimi", false},
    FaturaTuru{"AlisIade", "AI", "ALISIADE", "AlisFaturasi",
               "sss_hr_basalisiade", "sss_hr_detalisiade", "", "", "", true, "Stok", "AI", "alishesapno",
               "AlisHesapNo", "AI", 162300, "STOK FATURA (ALISIADE)", 161300, "SERBEST FATURA (ALISIADESI)", true,
               "sa.listefiyat", "sa.bcode", "sa.birimfiyat", "sa.kdvoran", "sa.kdvtutar", "sa.parabirimi", false},
    FaturaTuru{"Nakil", "NS", "NAKIL", "NakilFaturasi",
               "sss_hr_basnakilfiyatli", "sss_hr_detnakilfiyatli", "", "", "iade = 0", false, "Stok", "NFG",
               "alishesapno", "SatisHesapNo", "NS", 162600, "STOK FATURA (NAKIL)", 161600, "SERBEST FATURA (NAKIL)",
               true, "sa.birimfiyat", "sa.birimfiyat", "0", "0", "0", "sa.parabirimi", false},
    FaturaTuru{"NakilIade", "NI", "NAKILIADE", "NakilFaturasi",
               "sss_hr_basnakilfiyatli", "sss_hr_detnakilfiyatli", "", "", "iade = 1", false, "Stok", "NFG",
               "alishesapno", "SatisHesapNo", "NI", 162600, "STOK FATURA (NAKILIADE)", 161600,
               "SERBEST FATURA (NAKILIADE)", false, "sa.birimfiyat", "sa.birimfiyat", "0", "0", "0", "sa.parabirimi",
               false},
    FaturaTuru{"Istasyon", "FSN", "ISTASYON", "FasonFaturasi",
               "tek_hr_basistasyonhareket", "tek_hr_detistasyonhareket", "", "", "", false, "Uretim", "IST",
               "alishesapno", "AlisHesapNo", "FSN", 162800, "STOK FATURA (ISTASYON)", 161800,
               "SERBEST FATURA (ISTASYON)", false, "sa.fasonbirimfiyat", "sa.fasonbirimfiyat", "0", "sa.kdvoran", "0",
               "sa.parabirimi", false},
    FaturaTuru{"Uretim", "USN", "URETIM", "FasonFaturasi",
               "sss_hr_basuretimdenmalgiris", "sss_hr_deturetimdenmalgiris", "tek_hr_basdefolugiris",
               "tek_hr_detdefolugiris", "", false, "Stok", "UMG", "alishesapno", "AlisHesapNo", "USN", 162900,
               "STOK FATURA (URETIM)", 161900, "SERBEST FATURA (URETIM)", false, "sa.birimfiyat", "sa.birimfiyat", "0",
               "0", "0", "'TL'", false},
    FaturaTuru{"Fire", "FRN", "FIRE", "FasonFaturasi",
               "tek_hr_basfirehareket", "tek_hr_detfirehareket", "", "", "", false, "Uretim", "FR", "alishesapno",
               "AlisHesapNo", "FRN", 162910, "STOK FATURA (FIRE)", 161910, "SERBEST FATURA (FIRE)", true,
               "sa.birimfiyat", "sa.birimfiyat", "0", "0", "0", "sa.parabirimi", false},
    FaturaTuru{"PazarYeri", "PY", "", "",
               "", "", "", "", "", false, "", "", "satishesapno", "SatisHesapNo", "PY", 162200, "STOK FATURA",
               161200, "", false, "0", "0", "0", "0", "0", "'TL'", false},
};

} // namespace

// The view covers the rows in the order they are written above, PazarYeri last. The array is
// static, so the view and pointers into it stay valid for the whole run.
std::span<const FaturaTuru> faturaTurleri()
{
    return kTurler;
}

// Returns a pointer into the static table, which the caller must not delete, or null when no row
// matches, so the result has to be checked before use.
const FaturaTuru* faturaTuruBul(const QString& faturaTip)
{
    // Blanks around the code are dropped once here, and case is ignored below, so " sf " and "SF"
    // find the same row.
    const QString t = faturaTip.trimmed();
    // The search runs from the top and the first match wins; a new row repeating an earlier
    // faturaTip would not be found here.
    for (const FaturaTuru& k : kTurler)
        if (t.compare(QLatin1String(k.faturaTip), Qt::CaseInsensitive) == 0)
            return &k;
    return nullptr;
}

bool hareketFaturaTuru(const FaturaTuru& t)
{
    // Tests the first character, so an empty text counts as no table; the member must point at a
    // text, not be null. PazarYeri, whose table names are empty, gives false.
    return *t.basTablo != 0;
}

} // namespace talvo
