#pragma once
// Values of one attribute of a kind (sss_kr_cinsnitelikveri) and the standard colours
// (sss_kr_renkler). Value codes are what stock cards store: they never hold the Turkish
// capitals Ç Ğ İ Ö Ş Ü.
#include "core/IleriBildirimler.h"

#include <QString>
#include <functional>

namespace talvo {

class NitelikVeriService {
public:
    explicit NitelikVeriService(TDm& dm) : m_dm(dm) {}

    // The value table's fields: VeriKod, Unvan, Numara (set once; the rows are emptied).
    static void degerTablosu(MemTable& mt);
    // mt: the attribute's values in stored order.
    void oku(const QString& cinskod, const QString& nitelikkod, MemTable& mt);
    // Appends every standard colour, numbered 1, 2, 3 ... in colour order.
    void standartRenkleriEkle(MemTable& mt);

    static bool turkceKarakterVar(const QString& kod);
    static QString turkceKarakterDuzelt(const QString& kod);
    // Typed value codes in upper case, Turkish rules (i -> İ).
    static QString buyukHarf(const QString& kod);
    // Sorts on VeriKod and replaces the Turkish capitals; a row whose corrected code equals
    // that of the row visited just before goes when `kaldir` agrees (else it stays as typed).
    static void karakterDuzenle(MemTable& mt, const std::function<bool(int row)>& kaldir);

    // First row holding a Turkish capital, -1 when none.
    static int turkceKarakterliSatir(const MemTable& mt);
    // One code twice; empty when none.
    static QString tekrarKontrol(const MemTable& mt);
    // Replaces the attribute's values with the grid's rows that have a code. Refuses (throws)
    // Turkish capitals and repeated codes before writing anything.
    void kaydet(const QString& cinskod, const QString& nitelikkod, const MemTable& mt);
    void sil(const QString& cinskod, const QString& nitelikkod, const QString& verikod, const QString& unvan);

    // mt: KOD, the standard colours ordered by name.
    void renkleriOku(MemTable& mt);
    void renkleriKaydet(const MemTable& mt);
    void renkSil(const QString& kod);

private:
    TDm& m_dm;
};

} // namespace talvo
