#pragma once
// The balance sheet and the income statement without widgets: every listed chart account
// with the voucher lines of the accounts beneath it summed (one grouped read per run, the
// prefixes summed here), in one output currency or per company currency, the rows at the sum
// level carrying the sum fields, and the workbook with its TOPLAM AKTİF / PASİF rows.
#include "core/Dm.h"
#include "core/IleriBildirimler.h"
#include "shell/RaporKitabi.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace talvo {

struct BilancoTuru {
    bool gelir;            // the income statement
    const char* sinif;     // "TFBilanco"
    const char* bolum;     // memory section, template and workbook name
    const char* baslik;    // "Bilanço"
    const char* rapor;     // "BİLANÇO": the template's and the sheet's title
    int formNo;
    const char* siniflar;  // the account classes listed: first characters
};
const BilancoTuru& bilancoTuru();
const BilancoTuru& gelirTablosuTuru();

struct BilancoFiltresi {
    bool tarihVar = false;
    QDate ilk, son;
    bool hesapVar = false;
    QString hesap;                  // "A,B" or "A arasında B"
    bool drmVar = false;
    QList<TDm::CheckItem> drm;
    bool duzeyVar = false;
    QList<int> duzeyler;            // the ticked levels; the highest is the sum level either way
    bool devirEtkilesin = false;
    QStringList filtrePB;           // ticked line currencies ("Hepsi" no value)
    QString dokumPB = QStringLiteral("TL");   // "Hepsi": a row per company currency
};

class BilancoService {
public:
    BilancoService(TDm& dm, const BilancoTuru& tur) : m_dm(dm), m_tur(tur) {}

    static void alanlar(MemTable& mt);
    // Fills mt (emptied first); false once `devam` answered false (mt empty then).
    bool topla(const BilancoFiltresi& f, MemTable& mt, const std::function<bool(int)>& devam = {}) const;
    // A–E: AP, HESAPNO, UNVAN, ONCEKI BAKIYE, SONRAKI DONEM; then "TOPLAM AKTİF" and "TOPLAM
    // PASİF" over the rows at the sum level (every row without one), per currency in "Hepsi".
    RaporKitabi kitap(const MemTable& mt, int toplamDuzeyi) const;
    static int toplamDuzeyi(const QList<int>& duzeyler);

private:
    TDm& m_dm;
    const BilancoTuru& m_tur;
};

} // namespace talvo
