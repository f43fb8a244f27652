/*
 * Holds the two descriptor rows that make one order engine act as a sales order or as a sales
 * offer, and hands them out by reference. The engine takes its tables, counter, picker code and
 * line states from the row it is given, so a wrong entry here sends reads and writes to another
 * document's tables. The rows are constants shared by their callers.
 */
#include "sales/SatisSiparisService.h"

namespace talvo {

namespace {

// formNo, class, caption, header, lines, counter, picker, template, grid section, line
// states, offer lines taken over, sales columns
const SiparisTuru kSatisSiparis{false,
                                230610,
                                "TFSatisSiparis",
                                "SATIS SIPARIS",
                                "sss_hr_bassatissiparis",
                                "sss_hr_detsatissiparis",
                                "SatisSiparisNo",
                                "SS",
                                "SatisSiparisFoy",
                                "SatisSiparis",
                                {QStringLiteral("Hazırlanıyor"), QStringLiteral("Üretimde"),
                                 QStringLiteral("Sevkiyata Hazır"), QStringLiteral("Tamamlandı"),
                                 QStringLiteral("Pasif Edildi")},
                                "sss_hr_detsatisteklif",
                                "sss_hr_bassatisteklif",
                                true};
// The order row names these same two offer tables as the source of the lines it takes over, lines
// first and header second, so a renamed offer table has to change in both rows.
const SiparisTuru kSatisTeklif{true,
                               230650,
                               "TFSatisSiparisTeklif",
                               "Satış Sipariş Teklif",
                               "sss_hr_bassatisteklif",
                               "sss_hr_detsatisteklif",
                               "SatisSiparisTeklifNo",
                               "ST",
                               "SatisSiparisTeklif",
                               "SatisTeklif",
                               {QStringLiteral("Onay Bekliyor"), QStringLiteral("Reddedildi"),
                                QStringLiteral("Kabul Edildi"), QStringLiteral("Pasif Edildi")},
                               "",
                               "",
                               true};

} // namespace

const SiparisTuru& satisSiparisTuru()
{
    return kSatisSiparis;
}

const SiparisTuru& satisTeklifTuru()
{
    return kSatisTeklif;
}

} // namespace talvo
