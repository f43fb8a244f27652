#pragma once
// The production special report without widgets: the open work of the station lines and the
// production-order lines at line level (1) or per document and model (3), narrowed by the
// values picked from the overview's last result, ordered and templated by the grouping.
#include "core/IleriBildirimler.h"
#include "production/UretimOzelService.h"

#include <QHash>
#include <optional>

namespace talvo {

// What the overview hands over: typed values of its last refresh, never SQL text.
struct UretimOzelDevir {
    UretimOzelFiltresi filtre;                       // of the last refresh
    int sqlid = 0;                                   // 1 by line, 3 by model, 0 before any refresh
    std::optional<UretimOzelFiltresi> stokFiltresi;  // of the last refresh by line
};

struct UretimOzelRaporSecimi {
    // ticked entries of the four lists; a ticked list with nothing ticked adds nothing
    std::optional<QStringList> istasyonlar, fasoncular, modeller, stoklar;
    std::optional<QPair<double, double>> miktarAraligi;   // open ≤ first or ≥ second
    bool resimli = false;
    QString grup = QStringLiteral("Istasyon");
};

class UretimOzelRaporService {
public:
    explicit UretimOzelRaporService(TDm& dm) : m_dm(dm) {}

    static QStringList gruplar();   // the eleven groupings
    static QStringList alanlar();   // the result's fields, computed ones last
    // The template's base name and the ordering of the lines for the choice.
    static QString sablon(const UretimOzelRaporSecimi& s);
    static QStringList siralama(const UretimOzelRaporSecimi& s);

    // The values of one pick list ("istasyonno", "fasoncukod", "modelkod", "stokkod") as the
    // overview's hand-over gives them; throws before any refresh.
    QStringList liste(const UretimOzelDevir& d, const QString& kolon) const;
    // Fills `mt` (fields from alanlar()) at the level; throws for a level other than 1 or 3.
    void hazirla(int seviye, const UretimOzelRaporSecimi& s, MemTable& mt);

    // The card's picture inside the user's picture folder; "bos.jpg" there for an empty name.
    static QVariant resimYolu(const QVariant& resim, const QString& klasor);

    // The built-in layout of the choice: a group per ordering field, the model with its picture.
    static QString yerlesikSablon(const UretimOzelRaporSecimi& s);

private:
    QString parca(bool istasyon, int seviye, const UretimOzelRaporSecimi& s, QVariantMap& b) const;
    TDm& m_dm;
};

} // namespace talvo
