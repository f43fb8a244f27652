#pragma once
// Special codes of a kind: the count in use with the headings (ozel_kod) and the values of
// each code (sss_pr_ozelkod).
#include "core/IleriBildirimler.h"

#include <QString>
#include <array>

namespace talvo {

class OzelKodService {
public:
    explicit OzelKodService(TDm& dm) : m_dm(dm) {}

    struct Basliklar {
        int oksayisi = 0;                  // 0 without a row or with an empty count
        std::array<QString, 5> ok;         // headings 1..5, stale ones included
    };
    Basliklar oku(const QString& cinskod);
    // Replaces the kind's row: the count and all five headings as given.
    void kaydet(const QString& cinskod, int oksayisi, const std::array<QString, 5>& basliklar);

    // mt: Deger, the values of special code `okno` of the kind in stored order.
    void degerleriOku(const QString& cinskod, int okno, MemTable& mt);
    // Replaces them with the grid's non-empty values in grid order; one value twice is refused.
    QString degerKontrol(const MemTable& mt);
    void degerleriKaydet(const QString& cinskod, int okno, const MemTable& mt);

private:
    TDm& m_dm;
};

} // namespace talvo
