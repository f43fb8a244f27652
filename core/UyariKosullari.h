#pragma once
// The warnings of the main menu as data: the twelve steps that can show an icon (right,
// row, icon name, picture, the second layout's kind and text) and the one query of each that tells whether such pending work
// exists. Both main-menu layouts build their warning icons from it.
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <span>

namespace talvo {

enum class UyariSatiri { Ust, Alt };

struct UyariTanimi {
    int adim;            // step 1..16 of the warning chain
    int yetki;           // warning right (41..56)
    UyariSatiri satir;   // pnlUyariUst or pnlUyariAlt
    const char* ad;      // icon name, e.g. "pnlUyariCek"
    const char* dosya;   // picture under Images/icons/Uyari/
    const char* tip;     // the kind in the second layout's warning grid, e.g. "Cek"
    const char* metin;   // its text there; empty where the text is made from the result (step 8)
};

inline constexpr int kUyariAdimSayisi = 16;
inline constexpr int kKritikStokAdimi = 8;

// The steps that show an icon, in step order (2, 3, 9 and 10 show nothing).
std::span<const UyariTanimi> uyariTanimlari();
// The step's row of the table; nullptr for a step without a warning.
const UyariTanimi* uyariTanimi(int adim);

class UyariKosullari {
public:
    explicit UyariKosullari(DbConnection& db) : m_db(db) {}

    // Whether the step's pending work exists on `bugun` (the workstation's date). Step 8
    // reads the critical-stock warehouses of `kullanici` and puts them into *depolar.
    // A step without a warning is false. A failing query throws.
    bool var(int adim, const QDate& bugun, const QString& kullanici, QStringList* depolar = nullptr);

    // The warehouses of the user's critical-stock list (in code order) where a stock code's
    // critical quantity is above its balance; a code without movements there has no balance
    // and is never short.
    QStringList kritikDepolar(const QString& kullanici);

    // "D1,D2, Depolarında Kritik Seviyeye Düşen Stoklar Mevcut!"
    static QString kritikIpucu(const QStringList& depolar);

    // The existence query of a step other than 8, with its parameters bugun, bugun1,
    // bugun2 where it uses them; empty for steps without one.
    static QString sorgu(int adim);
    // The values of a step's query for `bugun`: step 1 the two ends of its 31 days, step 14
    // the day itself, the others none.
    static QVariantMap degerler(int adim, const QDate& bugun);
    // The per-warehouse query of step 8 (parameter depo).
    static QString kritikSorgu();

private:
    DbConnection& m_db;
};

} // namespace talvo
