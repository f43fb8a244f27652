#pragma once
// The columns of an account card (om_kr_mskart) with the control that holds each one, its
// kind and where the card shows it. The card reads and writes through this one table.
#include <QList>

namespace talvo {

struct CariKartAlani {
    enum class Alan { Metin, Memo, Yazi, Secim, Ondalik, Tamsayi, Onay, Tarih };
    enum class Bolum { Genel, Iletisim, Adres, Diger, Odeme, Sosyal, Crm };
    const char* kolon;     // column of om_kr_mskart (lower case)
    const char* kontrol;   // object name of the control
    Alan tur;
    Bolum bolum;
    const char* etiket;    // the label the user sees ("" for the second field of a row)
};

// In the order of the card's insert (without the class, the picture and the save stamps).
const QList<CariKartAlani>& cariKartAlanlari();

} // namespace talvo
