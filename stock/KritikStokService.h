#pragma once
// Critical (minimum) stock levels per stock card and warehouse, and the report that sets the
// stock on hand of a target and a source warehouse against them.
#include "core/IleriBildirimler.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace talvo {

class KritikStokService {
public:
    using Adim = std::function<bool(int konum, int toplam)>;   // false: cancelled

    explicit KritikStokService(TDm& dm) : m_dm(dm) {}

    // Active warehouses in the order the table holds them.
    QStringList aktifDepolar();
    // The levels table: CinsKod, StokKod, StokUnvan and one float column per warehouse.
    static void alanlar(MemTable& mt, const QStringList& depolar);
    // The kind's stock cards meeting the special-code filter (okler[i]: the ticked values of
    // special code i + 1, empty for none), each with its stored level per warehouse
    // (whatever kind it was stored under). False when cancelled (the table is then empty).
    bool yukle(const QString& cins, const QList<QStringList>& okler, MemTable& mt, const QStringList& depolar,
               const Adim& adim = {});
    // Stores the shown cells only: every level of a shown stock card in a shown warehouse is
    // replaced (a value of 0 or less removes it); nothing else is touched. One transaction.
    void kaydet(const QString& cins, const MemTable& mt, const QStringList& depolar);

    // ---- report ----
    struct RaporFiltre {
        QString hedef, kaynak;
        int baraj = 0;                        // threshold option 0..6
        QString stokKod, modelKod, partiNo, barkodNo, depoKod;   // empty: not filtered
        QStringList cinsler;                  // ticked kinds; empty: not filtered
        bool cinsFiltresi = false;
    };
    // The fields the template reads as "dbds".
    static void raporAlanlari(MemTable& mt);
    // Whether a row of target stock a, target level b, source stock c and source level d is
    // listed under the threshold option. kritik and uyari are the two percentages.
    static bool listelenir(int baraj, double a, double b, double c, double d, double kritik, double uyari);
    // The report rows into mt (sorted by StokKod). False when cancelled.
    bool rapor(const RaporFiltre& f, MemTable& mt, const Adim& adim = {});

private:
    TDm& m_dm;
};

} // namespace talvo
