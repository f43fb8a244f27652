#pragma once
// The kinds of till document: the sale, the return and the store exchange. The return screen is the sale
// screen working on this data; only the members below differ between them.
namespace talvo {

struct HizliSatisTuru {
    const char* sinif;        // screen class
    const char* baslik;       // caption
    int formNo;
    const char* tur;          // kind handed to the dialogs: "Satis" or "Iade"
    const char* ayarBolumu;   // section of Forms<user>.ini
    const char* izgara;       // grid layout section
    const char* basTablo;     // header table
    const char* detTablo;     // line table
    const char* kasaBas;      // cash document written with it
    const char* kasaDet;
    const char* originTip;    // voucher origin kind
    const char* nakitMetni;   // cash line of the printed slip
    const char* baskiHesabi;  // stock card account the slip groups by
    const char* kurTipi;      // kind of the rate dialog and the preview
    bool iade;                // sides of both vouchers exchanged, no exchange, no default customer
    bool perakendeDegisim;    // the store exchange: its taken-back goods are a return under its own number
};

const HizliSatisTuru& satisTuru();
const HizliSatisTuru& iadeTuru();
const HizliSatisTuru& perakendeDegisimTuru();

} // namespace talvo
