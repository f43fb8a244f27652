#pragma once
// Serial barcodes: one barcode per stock card of a model and series (an assortment
// template), numbered from the kind's serial counter.
#include "core/IleriBildirimler.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace talvo {

class SeriBarkodService {
public:
    explicit SeriBarkodService(TDm& dm) : m_dm(dm) {}

    QStringList stokKodlari(const QString& cinsKod, const QString& modelKod);
    // Every template code: series belong to no kind or model.
    QStringList seriler();
    // "<stock code>-<series>" of the model's rows.
    QStringList tanimlilar(const QString& cinsKod, const QString& modelKod);
    bool StoktaVar(const QString& pStok, const QString& pSeri);

    // Called after each row written with the rows done and the rows to make; false cancels.
    using Ilerleme = std::function<bool(int yapilan, int toplam)>;
    // Makes the rows of the ticked pairs that have none yet, stock codes outer, series inner,
    // in one transaction; returns how many were made. Nothing to make leaves the counter.
    // A cancel rolls everything back and throws Abort.
    int olustur(const QString& cinsKod, const QString& modelKod, const QStringList& stoklar,
                const QStringList& seriler, const Ilerleme& ilerleme = {});

private:
    TDm& m_dm;
};

} // namespace talvo
