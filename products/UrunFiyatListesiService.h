#pragma once
// Price entry for one product across all price lists: per model (every stock card of the
// model) or per stock code. Loads one row per list the user may see and writes only the
// rows the user changed; a model's edited cost becomes its whole TL cost.
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "products/FiyatListesiService.h"

#include <optional>

namespace talvo {

class UrunFiyatListesiService {
public:
    // Per model (the prices go to every stock card of the model) or per stock code.
    enum class Tur { Model, Stok };
    UrunFiyatListesiService(TDm& dm, Tur tur) : m_dm(dm), m_tur(tur) {}

    // The price columns of the grid and their line columns (GBP is neither shown nor written).
    static const QStringList& fiyatAlanlari();
    static const QStringList& fiyatKolonlari();
    // The fields of the grid's memory table `mt`.
    void tabloKur(MemTable& mt) const;

    // Codes of the navigation list: models or stock cards of a sellable kind, in code order.
    QStringList gezinmeListesi();
    // The stock cards of model M, in code order.
    QStringList modelStoklari(const QString& modelKod);
    // The model card's picture file name; empty without a card.
    QString modelResim(const QString& modelKod);
    // Model cost in TL: mal_toptutar_0 + _1 x USD + _2 x EUR at today's selling rates,
    // rounded to two decimals. A foreign part without today's rate asks the rate question.
    std::optional<double> modelMaliyet(const QString& modelKod);

    // One row per list the user may see: per model the average of the prices and the
    // highest rates over the model's stock cards (0 without lines); per stock code only the
    // lists holding the code.
    void yukle(MemTable& mt, const QString& kod);

    struct Kayit {
        QString kod;
        // the model's new TL cost when the user changed it
        std::optional<double> maliyet;
    };
    // Writes the rows of mt that differ from `ilk` (the grid as loaded) in one transaction:
    // per stock card an existing line gets the changed columns, a missing one a new line
    // with the row's values. Lists without a change get nothing. Every written list must be
    // one the user may see.
    void kaydet(const Kayit& k, const MemTable& mt, const MemTable& ilk);

private:
    TDm& m_dm;
    Tur m_tur;
};

} // namespace talvo
