#pragma once
// Consumption per station: which material stock card each stock card of a model consumes at
// which station and how much per piece; the stored rows of a model, or a proposal from its
// cost sheet matched by colour.
#include "core/IleriBildirimler.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace talvo {

struct IstasyonSarfSatiri {
    QString stokKod, istasyon, sarfModelKod, sarfStokKod, stokUnvan, renk;
    double miktar = 0;
};

struct SarfKarti {
    QString unvan, modelKod;
};

class IstasyonSarfService {
public:
    explicit IstasyonSarfService(TDm& dm) : m_dm(dm) {}

    QStringList istasyonlar(const QString& stokCinsi);
    // The material stock card's name and model; nullopt for a code of no stock card.
    std::optional<SarfKarti> sarfKarti(const QString& stokKod);
    QList<IstasyonSarfSatiri> kayitlilar(const QString& modelKod);
    // Every stock card of the model by every material model (`kumas`, codes matched exactly;
    // empty: every model card), with the cost sheet's quantity and station, and the material's
    // only stock card or the one in the product's colour.
    QList<IstasyonSarfSatiri> oneri(const QString& modelKod, const QStringList& kumas);
    // One transaction: the model's rows replaced, quantities as given (empty as 0).
    void kaydet(const QString& modelKod, const QList<IstasyonSarfSatiri>& satirlar);
    // One transaction of its own: every row of the model.
    void temizle(const QString& modelKod);

private:
    TDm& m_dm;
};

} // namespace talvo
