#pragma once
// The stock value of one warehouse: its balances per stock card or per model, each valued at
// a unit cost (the card's cost at today's rates, or the purchase price with its cascade:
// receipt average, cost sheet plus station work) and at its sale price. No widgets.
#include "core/IleriBildirimler.h"
#include "core/KurEksigi.h"
#include "reports/stock/StokMizanService.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace talvo {

// Today's rates a run values with; nothing for a currency whose rate the user declined.
struct StokDegerKurlari {
    std::optional<double> kurlarUsd, kurlarEur;   // today's selling rates of kurlar
    std::optional<double> alisUsd, alisEur;       // the session's buying rates
    std::optional<double> satisUsd, satisEur;     // the session's selling rates
};

struct StokDegerSecimi {
    QString depoKod;
    bool alisFiyatina = false;   // "Alis Fiyatina Göre"; else "Stok Maliyetine Göre"
    QString pb = QStringLiteral("TL");
    bool modelBazli = false;
    std::array<std::optional<StokMizanListesi>, 5> ok;
    // the user's price sources: 0 the card (column number), 1 a price list (list number)
    int satinAlmaFiyat = 0, satisFiyat = 0;
    QString satinAlmaFiyatListe, satisFiyatListe;
    StokDegerKurlari kurlar;
};

struct StokDegerFiyati {
    std::optional<double> alisBF, satisBF;   // nothing: a rate the value needs was declined
};

class StokDegerService {
public:
    explicit StokDegerService(TDm& dm) : m_dm(dm) {}

    static void alanlar(MemTable& mt);
    // Today's rates: for USD and EUR, one question when kurlar or the session lacks one.
    static StokDegerKurlari bugununKurlari(TDm& dm);
    // The balances' statement: balances other than 0 in the warehouse, per card or model.
    static QString sorgu(const StokDegerSecimi& s);
    // Unit cost and sale price of a stock code (a model code with "Model Bazlı").
    StokDegerFiyati StokMaliyet(const StokDegerSecimi& s, const QString& kod);
    // The list into `mt` (emptied first); the average unit cost of the valued rows in `ortalama`.
    // False when `devam` answered false (mt empty then).
    bool topla(const StokDegerSecimi& s, MemTable& mt, double& ortalama, KurEksigi& eksik,
               const std::function<bool(int)>& devam);

    // An amount of `pb` in the chosen currency at the buying rates; nothing when a rate it
    // needs is missing, 0 for another currency.
    static std::optional<double> cevir(double a, const QString& pb, const QString& hedef, const StokDegerKurlari& k);

private:
    std::optional<double> alisFiyati(const StokDegerSecimi& s, const QString& kod);
    std::optional<double> satisFiyati(const StokDegerSecimi& s, const QString& kod);
    double listeFiyati(const StokDegerSecimi& s, const QString& liste, const QString& kod);
    std::optional<double> maliyetKarti(const StokDegerSecimi& s, const QString& kod);

    TDm& m_dm;
};

} // namespace talvo
