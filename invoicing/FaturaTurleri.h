#pragma once
// The invoice kinds as one table of data: what every invoice writer and both invoice forms
// read of a kind (stored codes, counters, the movements it invoices, the line values of its
// movements, form numbers and captions, the account side). A kind word is found without
// regard to letter case.
#include <QString>
#include <QStringList>
#include <span>

namespace talvo {

struct FaturaTuru {
    const char* faturaTip;        // kind word of the openers ("Sevk")
    const char* tip;              // stored kind code (om_hr_basfatura.tip)
    const char* originTablo;      // stored origin kind
    const char* sayac;            // the invoice-number counter, "" for none
    // movements invoiced: header and line table; "Uretim" has a second pair
    const char* basTablo;
    const char* detTablo;
    const char* basTablo2;
    const char* detTablo2;
    const char* ekKosul;          // extra condition on the header ("iade = 0"), "" for none
    bool depoYetki;               // the movement list follows the warehouse rights
    const char* gorunum;          // "Stok" (sss_v_stokekstre) or "Uretim" (tek_v_uretimekstre)
    const char* gorunumKod;       // tabloadi of the view ("SV")
    const char* satirHesapKolonu; // card column giving a line's ledger account
    const char* tipHesapNo;       // card column the print takes ("SatisHesapNo")
    const char* hareketTip;       // TDm::glbFaturaHareketTip of the menus
    int sssFormNo;                // invoice from movements
    const char* sssBaslik;
    int serbestFormNo;            // general invoice
    const char* serbestBaslik;
    bool cariBorc;                // the account is debited
    // the line values of the kind's movement lines (expressions over alias sa)
    const char* listeFiyat;
    const char* bcode;
    const char* birimFiyat;
    const char* kdvOran;
    const char* kdvTutar;
    const char* pb;
    bool temsilci;                // the sales representative is a line value and a grouping key

    QString faturaTipi() const { return QString::fromLatin1(faturaTip); }
    QString tipKodu() const { return QString::fromLatin1(tip); }
    bool uretim() const { return *basTablo2 != 0; }
};

// The nine kinds that invoice movements, then "PazarYeri" (no movement source).
std::span<const FaturaTuru> faturaTurleri();
// The kind of a word ("sevk" finds "Sevk"); nullptr for no kind.
const FaturaTuru* faturaTuruBul(const QString& faturaTip);
// The nine kinds that invoice movements (not "PazarYeri").
bool hareketFaturaTuru(const FaturaTuru& t);

// The waybill's stored codes.
inline constexpr const char* kIrsaliyeTip = "IRS";
inline constexpr const char* kIrsaliyeOrigin = "IRSALIYE";

} // namespace talvo
