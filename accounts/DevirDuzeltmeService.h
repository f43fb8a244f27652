#pragma once
// Opening-balance corrections: the period's carry-over rows of the ledger ("<period> DEVRİ")
// with their amounts and rates; saving converts the amounts into the four currencies and
// brings the matching rows along, deleting marks the rows deleted and drops their matchings.
#include "core/IleriBildirimler.h"

#include <QString>
#include <QStringList>
#include <array>

namespace talvo {

class DevirDuzeltmeService {
public:
    explicit DevirDuzeltmeService(TDm& dm) : m_dm(dm) {}

    // Onay, Tarih, HareketNo, CariNo, CariUnvan, ParaBirimi, Borc, Alacak, KurUsd, KurEur, KurGbp.
    static void alanlar(MemTable& mt);
    // cariNo/aciklama empty: every account's carry-over rows of the open period; else that
    // account's rows of that description. The user's card rights apply.
    void oku(const QString& cariNo, const QString& aciklama, MemTable& mt);
    // The amount `a` of currency `pb` in TL, USD, EUR and GBP at the rates (TL per unit),
    // sign kept. A rate of 0 or a currency outside the four throws Error.
    static std::array<double, 4> cevir(const QString& pb, double a, double usd, double eur, double gbp);
    // Writes the ticked rows in one transaction; every row is checked before anything is
    // written. Returns the rows written (0: none ticked, nothing written).
    int kaydet(const MemTable& mt);
    // Marks the ticked rows deleted and removes their matchings in one transaction; returns
    // the rows deleted. `hala` gets the ticked rows still valid afterwards.
    int sil(const MemTable& mt, QStringList* hala = nullptr);

private:
    void yetkiDenetle(const QString& cariNo);
    TDm& m_dm;
};

} // namespace talvo
