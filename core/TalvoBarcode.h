#pragma once
// One scanned or typed barcode turned into the stock code, batch and model code of the goods
// it stands for. A 12-character line barcode names one document line: kind (1 packing, 2
// receipt from production, 3 goods receipt, 4 station movement), document number (7 digits)
// and line number (4 digits); any other text, or a line that is not there, is looked up as a
// stock card's barcode. One object per scan: set barkodno, call ReadBarcode, read the results.
// The store terminal reads in its own mode: only the cards' own barcode, no line barcodes.
#include "core/IleriBildirimler.h"

#include <QString>

namespace talvo {

class TTalvoBarcode {
public:
    enum class Kip {
        Talvo,     // line barcodes first, then the card barcode (the last card of several)
        Terminal,  // the card barcode only: exactly one card, else nothing (modelkod kept)
    };
    // Reads on the data module's read connection (the running program's when none is given).
    explicit TTalvoBarcode(TDm* dm = nullptr, Kip kip = Kip::Talvo);

    QString stokkod;    // found; empty when the code does not exist
    QString partino;    // batch of the document line found (line barcodes only)
    QString barkodno;   // the scanned text, set by the caller
    QString modelkod;
    // Carried for the documents' line layout; nothing fills them.
    double alisfiyat = 0, satisfiyat = 0, taksitfiyat = 0;
    double alisfiyat1 = 0, satisfiyat1 = 0, taksitfiyat1 = 0;
    double alisfiyat2 = 0, satisfiyat2 = 0, taksitfiyat2 = 0;
    double alisfiyat3 = 0, satisfiyat3 = 0, taksitfiyat3 = 0;
    double alisfiyat4 = 0, satisfiyat4 = 0, taksitfiyat4 = 0;
    double kdvoranalis = 0, kdvoransatis = 0, kdvorantaksit = 0;
    qint32 kdvsecimsatis = 0, kdvsecimtaksit = 0;

    // A 12-character text whose positions 2-12 are not digits throws ConvertError before any
    // lookup; database errors reach the caller.
    void ReadBarcode();

private:
    void TerminalOku();

    TDm* m_dm;
    Kip m_kip;
};

} // namespace talvo
