/*
 * Keeps one constant row of settings for each kind of till document and hands the rows out by
 * reference, so shared code can read data instead of branching on the kind. The rows are filled by
 * position, so their values must follow the member order of HizliSatisTuru.
 */
#include "pos/HizliSatisTuru.h"

namespace talvo {

namespace {

// The sale, the return and the store exchange, in that order.
const HizliSatisTuru kTurler[] = {
    {"TFHizliSatis", "Hızlı Satış Perakende", 261000, "Satis", "Perakende", "HizliSatis", "sss_hr_basperakende",
     "sss_hr_detperakende", "om_hr_baskasatahsil", "om_hr_detkasatahsil", "PERAKENDESATIS",
     " TL NAKİT TAHSİLATI YAPILMIŞTIR!", "SatisHesapNo", "HizliSatis", false, false},
    {"TFHizliSatisIade", "Hızlı Satış İade", 267000, "Iade", "PerakendeIade", "HizliSatisIade",
     "sss_hr_basperakendeiade", "sss_hr_detperakendeiade", "om_hr_baskasatediye", "om_hr_detkasatediye",
     "PERAKENDEIADE", " TL NAKİT ÖDEMESİ YAPILMIŞTIR!", "AlisHesapNo", "HizliSatisIade", true, false},
    {"TFPerakendeDegisim", "PERAKENDE DEGISIM", 262000, "Satis", "PerakendeDegisim", "PerakendeDegisim",
     "sss_hr_basperakendedegisim", "sss_hr_detperakendedegisim", "om_hr_baskasatahsil", "om_hr_detkasatahsil",
     "PERAKENDEDEGISIM", " TL NAKİT TAHSİLATI YAPILMIŞTIR!", "SatisHesapNo", "PerakendeDegisim", false, true},
};

} // namespace

const HizliSatisTuru& satisTuru()
{
    return kTurler[0];
}

const HizliSatisTuru& iadeTuru()
{
    return kTurler[1];
}

const HizliSatisTuru& perakendeDegisimTuru()
{
    // Shares the sale's cash tables, slip account and cash line, but has its own header and line
    // tables.
    return kTurler[2];
}

} // namespace talvo
