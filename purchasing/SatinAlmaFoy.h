#pragma once
// The slip of a purchase document or return: the template by model or by stock code, the
// lines (`satis`) and the company (`firma`) supplied by the program, the totals, the account's
// balance before and after the document and the total in TL, USD and EUR.
#include "core/IleriBildirimler.h"
#include "purchasing/SatinAlmaService.h"

#include <QDate>
#include <functional>
#include <optional>

namespace talvo {

class TFOnizleme;
namespace report {
class Report;
}

struct FoyBilgisi {
    qint64 hareketNo = 0;
    QString cariNo, cariUnvan, paraBirimi;
    QDate tarih;
    bool faturali = false;
    double tutar = 0, kdvTutar = 0, topTutar = 0;
    double usd = 0, eur = 0, gbp = 0;   // the rates of the currency memos
};

class SatinAlmaFoy {
public:
    SatinAlmaFoy(TDm& dm, const SatinAlmaTuru& tur) : m_dm(dm), m_tur(tur) {}

    // The template's base name by the layout (by model when `modelle`).
    QString sablon(bool modelle) const;
    // The balances before and after the document from the account's balance B and total T.
    static std::pair<double, double> bakiyeler(bool iade, bool faturali, double b, double t);
    // The total in TL, USD and EUR; a memo whose rate is 0 (or a currency outside the four)
    // keeps the template's text.
    static std::array<std::optional<double>, 3> dovizler(const QString& pb, double t, double u, double e, double g);
    // Balances are not shown for the closed, door and retail accounts.
    static bool bakiyeGizli(const QString& cariNo, const QString& unvan);
    // The lines of the document, grouped by model or one per line.
    void satisVerisi(qint64 hareketNo, bool modelle, MemTable& out);
    void firmaVerisi(MemTable& out);
    // Loads the template and fills it; throws with the cause (template, object, query).
    void hazirla(report::Report& r, const FoyBilgisi& f, bool modelle);

    // The modal preview; tests put a stand-in here.
    static std::function<void(TFOnizleme&)>& onizleyici();

private:
    TDm& m_dm;
    const SatinAlmaTuru& m_tur;
};

} // namespace talvo
