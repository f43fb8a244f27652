#pragma once
// The stock-module preferences: the 16 keys of sss_pr_tercihler, the stock routing and the
// ordering rules of the six negative-stock warning levels.
#include "administration/TercihOrtak.h"

#include <QList>
#include <QPair>
#include <array>
#include <functional>

namespace talvo {

// The six warning lists: rows STOKKOD, PARTİNO, BARKODNO by columns GENEL, DEPO.
enum UyariListesi { StokGenel, StokDepo, PartiGenel, PartiDepo, BarkodGenel, BarkodDepo };
using UyariDuzeyleri = std::array<int, 6>;   // 0 "UYARMASIN" < 1 "UYARSIN AMA İZİN VERSİN" < 2 "İZİN VERMESİN"

struct UyariKuralSonucu {
    UyariDuzeyleri duzey;
    QStringList mesajlar;   // in the order they are shown
};

// The rules after the user changed list `degisen` to the level now in `duzey`: stock code not
// below batch, batch not below barcode in each column, a row's general level not below its
// warehouse level. A level a rule sets is a change of its own list, so its rules run in turn.
UyariKuralSonucu uyariKurallari(UyariDuzeyleri duzey, UyariListesi degisen);

class SistemTercihleriStokService {
public:
    explicit SistemTercihleriStokService(TDm& dm) : m_dm(dm) {}

    static const std::vector<TercihAnahtari>& anahtarTablosu();
    // The message of a missing key, and whether the screen must stay closed then.
    static QString eksikAnahtarMesaji(const QString& anahtar);
    static bool eksikseAcilmaz(const QString& anahtar);

    // One transaction: the routing rows the user changed, then the keys in their saving order.
    // `dogrula` runs inside it before the keys are written (a bad number rolls all back).
    void kaydet(const MemTable& rooter, const QList<QPair<const TercihAnahtari*, QString>>& degerler,
                const std::function<void()>& dogrula);

private:
    TDm& m_dm;
};

} // namespace talvo
