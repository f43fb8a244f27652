#pragma once
// The daily activity overview without widgets: orders into production, cut pieces, receipts
// from production and sales of yesterday, today, this week and last week (weeks run from
// Sunday to Saturday), as a model count and a total, and the lines behind each figure.
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QString>

namespace talvo {

class GunlukBakimService {
public:
    enum class Donem { Dun, Bugun, Gecen, Bu };   // the order the panels are filled in
    enum class Olcu { Ue, Kesilen, Giren, Satis };
    struct Aralik {
        QDate ilk, son;
    };
    struct Rakam {
        bool bulundu = false;   // the selection gave rows
        int model = 0;
        double toplam = 0;
    };

    GunlukBakimService(TDm& dm, QDate bugun) : m_dm(dm), m_bugun(bugun) {}

    // The days of a period; the weekday number runs Sunday 1 to Saturday 7.
    static Aralik aralik(Donem d, const QDate& bugun);
    // "mm" + period + measure, e.g. "mmBugunKesilen".
    static QString panelAdi(Donem d, Olcu o);
    // "Model : <n>", an empty line and "<label><total>"; two empty lines when nothing was found.
    static QString panelMetni(Olcu o, const Rakam& r);

    Rakam rakam(Donem d, Olcu o);
    // ModelKod, StokKod, StokUnvan, Miktar, Ok1-Ok3.
    static void alanlar(MemTable& mt);
    void liste(Donem d, Olcu o, MemTable& mt);

private:
    TDm& m_dm;
    QDate m_bugun;
};

} // namespace talvo
