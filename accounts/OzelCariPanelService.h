#pragma once
// The account hub's panels: the unfunded balance, the cheques not yet due and the open
// orders in the display currency, the unbilled movements and open orders lists, the
// average maturity of both sides, and the monthly balances.
#include "accounts/OzelCariService.h"
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace talvo {

class OzelCariPanelService {
public:
    explicit OzelCariPanelService(TDm& dm) : m_dm(dm) {}
    using Filtre = OzelCariService::Filtre;

    // Today's selling rate of "USD", "EUR" or "GBP": the session's rate, else the rate list
    // with its missing-rate question (Abort when the user declines). "TL" is 1.
    double bugunKur(const QString& pb);
    // a in currency pb converted into the display currency; nullopt for a currency outside
    // the four. Abort when a needed rate is missing and the user declines.
    std::optional<double> cevir(double a, const QString& pb, const QString& dokumPB);

    // Debit minus credit of the account's unfunded rows in the display currency.
    double karBakiye(const Filtre& f);
    // Cheques of the account maturing after `bugun`, converted; Abort as cevir.
    double vadeCek(const Filtre& f, const QDate& bugun);
    // Open-order amount: the purchase total replaces the sales total when both are positive.
    double acikSiparis(const Filtre& f);
    // The nine kinds of unbilled movements / the open orders (fields Tip, Tarih, HareketNo,
    // ParaBirimi, Tutar).
    void faturaListesi(const QString& cariNo, MemTable& out);
    void siparisListesi(const QString& cariNo, MemTable& out);

    // Average maturity of one side: rows (maturity, amount) in any order. Empty with fewer
    // than two rows or amounts summing to 0.
    struct VadeSatir {
        QDate vade;
        double tutar = 0;
    };
    static std::optional<QDate> ortalamaVade(const std::vector<VadeSatir>& satirlar);
    struct OrtVadeSonuc {
        std::optional<QDate> borc, alacak;
        std::optional<int> farkGun;
    };
    OrtVadeSonuc ortVade(const Filtre& f);

    // One line per month of the account's rows in the display currency (Yil, Ay, AyUnvan,
    // Borc, Alacak, Sonuc), ordered by year and month.
    void aylikBakiye(const QString& cariNo, const QString& pb, MemTable& out);

private:
    TDm& m_dm;
};

} // namespace talvo
