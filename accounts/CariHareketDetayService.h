#pragma once
// The detailed statement's rows: a carry-over row (Id 0), the ledger rows from Id 1, each
// followed by the cheques, notes or goods behind it, a running balance that restarts for
// every account from its own carry-over, and the run's quantity and cheque/note totals.
#include "accounts/CariEkstreFiltre.h"
#include "core/IleriBildirimler.h"

#include <QHash>
#include <QMap>
#include <functional>

namespace talvo {

struct CariHareketDetayToplam {
    QMap<QString, double> miktar;                 // goods quantity per movement kind
    double netMiktar = 0;
    QMap<QString, QMap<QString, double>> cek;     // cheque kind -> currency -> sum
    QMap<QString, QMap<QString, double>> senet;   // note kind -> currency -> sum
    double bakiye = 0;                            // the running balance after the last row
};

class CariHareketDetayService {
public:
    CariHareketDetayService(TDm& dm, const CariEkstreFiltreService& filtre) : m_dm(dm), m_filtre(filtre) {}

    static void alanlar(MemTable& mt);
    // Collects a run; false (and mt emptied) when `devam` cancels it.
    bool topla(const CariEkstreFiltre& f, MemTable& mt, CariHareketDetayToplam& toplam,
               const std::function<bool(int satir)>& devam = {});
    // The unit of a goods code: the stock card of that code, else one of its model or
    // model-colour group (code followed by "-"); empty when none.
    QString OlcuBirim(const QString& pKod);

    static bool cekTuru(const QString& t);
    static bool senetTuru(const QString& t);
    static bool malTuru(const QString& t);

private:
    TDm& m_dm;
    const CariEkstreFiltreService& m_filtre;
    QHash<QString, QString> m_birimler;
};

} // namespace talvo
