#pragma once
// The production trial balance without widgets: the movement view totalled by one of twelve
// dimensions, optionally broken down by model, with the quantity still in work and the unit
// cost of the finished quantity.
#include "core/IleriBildirimler.h"
#include "production/UretimRaporFiltresi.h"

#include <QString>
#include <QStringList>

namespace talvo {

struct UretimMizanSecimi {
    int grup = 0;        // index of gruplar()
    bool detay = false;  // "Detay Göster"
    bool fire = false;   // "Fire Adetlerini Göster": the waste rows only
    int siralama = 0;    // index of siralamalar()
};

class UretimMizanService {
public:
    explicit UretimMizanService(TDm& dm) : m_dm(dm) {}

    static QStringList gruplar();
    static QStringList siralamalar();
    static QStringList alanlar();
    // Whether the grouping may be broken down by model ("ModelKod" and "StokKod" may not).
    static bool kirilimVar(int grup);
    // The headings of the code and the name columns.
    static QString kodBasligi(int grup);
    static QString unvanBasligi(int grup);
    // Unit cost: the amount over the finished quantity, 0 when that is not above 0.
    static double birimFiyat(double tutar, double biten);
    // The closing line's unit cost: Σ Tutar ÷ Σ BitenMiktar.
    static double kapanisBirimFiyati(const MemTable& mt1);

    // Fills `mt1` (fields of alanlar()) and sorts it.
    void hazirla(const UretimRaporKosulu& f, const UretimMizanSecimi& s, MemTable& mt1);

private:
    TDm& m_dm;
};

} // namespace talvo
