#include "pos/HizliSatisTuru.h"

namespace talvo {

const HizliSatisTuru& satisTuru()
{
    static const HizliSatisTuru t{"TFHizliSatis", "Hızlı Satış Perakende", 261000, "Satis", "Perakende", "HizliSatis",
                                  "sss_hr_basperakende", "sss_hr_detperakende", "om_hr_baskasatahsil",
                                  "om_hr_detkasatahsil", "PERAKENDESATIS", " TL NAKİT TAHSİLATI YAPILMIŞTIR!",
                                  "SatisHesapNo", "HizliSatis", false, false};
    return t;
}

const HizliSatisTuru& iadeTuru()
{
    static const HizliSatisTuru t{"TFHizliSatisIade", "Hızlı Satış İade", 267000, "Iade", "PerakendeIade",
                                  "HizliSatisIade", "sss_hr_basperakendeiade", "sss_hr_detperakendeiade",
                                  "om_hr_baskasatediye", "om_hr_detkasatediye", "PERAKENDEIADE",
                                  " TL NAKİT ÖDEMESİ YAPILMIŞTIR!", "AlisHesapNo", "HizliSatisIade", true, false};
    return t;
}

const HizliSatisTuru& perakendeDegisimTuru()
{
    static const HizliSatisTuru t{"TFPerakendeDegisim", "PERAKENDE DEGISIM", 262000, "Satis", "PerakendeDegisim",
                                  "PerakendeDegisim", "sss_hr_basperakendedegisim", "sss_hr_detperakendedegisim",
                                  "om_hr_baskasatahsil", "om_hr_detkasatahsil", "PERAKENDEDEGISIM",
                                  " TL NAKİT TAHSİLATI YAPILMIŞTIR!", "SatisHesapNo", "PerakendeDegisim", false, true};
    return t;
}

} // namespace talvo
