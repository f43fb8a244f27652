#pragma once
// The performance verdict of a model: profitability, sales speed, repeat count and the unsold
// share against the company's thresholds, as one line of text with its colours. The figure
// part is a pure function; the service reads the three movement sets it needs. The model
// analysis and the model sales analysis show the same verdict.
#include "core/IleriBildirimler.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace talvo {

struct PerformansEsikleri {
    double BasariliKarli = 0, BasariliHizli = 0, BasariliSatis = 0, StandartKarli = 0, BasarisizKarli = 0,
           BasarisizSatis = 0;
    // The values read at the opening of the company database.
    static PerformansEsikleri of(const TDm& dm);
};

struct TarihliMiktar {
    QDate tarih;
    double miktar = 0;
};

// The quantity-weighted mean date: offsets in days from the first day of the first row's month,
// the mean rounded half away from zero. Today for no rows, and for rows summing to 0 (they
// have no mean).
QDate ortalamaTarih(const QList<TarihliMiktar>& satirlar, const QDate& bugun);

struct PerformansGirdisi {
    double girenMiktar = 0, maliyetBF = 0, satisMiktar = 0, satisTutar = 0;
    QList<TarihliMiktar> girisler, satislar;   // in date and time order
    int uretimEmri = 0;                        // distinct production orders of the model
};

struct PerformansSonucu {
    QString metin;                  // empty: no test held
    QColor arkaPlan;                // invalid: the button face the refresh set
    std::optional<QColor> yazi;     // nothing: the label keeps its text colour
};

PerformansSonucu modelPerformans(const PerformansGirdisi& g, const PerformansEsikleri& e, const QDate& bugun);

// The three movement sets of the model (incoming UMG and MG, SV despatches, production
// orders), never filtered by depot or kind.
class ModelPerformansService {
public:
    explicit ModelPerformansService(TDm& dm) : m_dm(dm) {}
    void oku(const QString& modelKod, PerformansGirdisi& g);

private:
    TDm& m_dm;
};

} // namespace talvo
