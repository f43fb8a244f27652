#pragma once
// GL account corrections: the models of one kind, and the four posting accounts set on the
// ticked model cards and on all their stock cards at once.
#include "core/IleriBildirimler.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace talvo {

class HesapDuzeltmeService {
public:
    explicit HesapDuzeltmeService(TDm& dm) : m_dm(dm) {}

    // The models of the kind into `mt` (Onay false, ModelKod, ModelUnvan), the fields made
    // when missing.
    void modelleriYukle(const QString& cinsKod, MemTable& mt);

    // Sales, sales discount, purchase, purchase discount: the field texts as shown.
    struct Hesaplar {
        QString hesap[4];
    };
    // Refusals before anything is written: "Cins Seçiniz!", "Seçilmeyen Hesaplar Var!"
    // (a field that is not an active lowest-level account), as Error.
    void denetle(const QString& cinsKod, const Hesaplar& h);
    // Sets the four accounts on every ticked model card of the kind and all its stock cards
    // in one write transaction; nothing ticked opens none. `adim` false cancels (Abort, all
    // rolled back). Returns the number of models changed.
    int aktar(const QString& cinsKod, const QStringList& modeller, const Hesaplar& h,
              const std::function<bool(int, int)>& adim = {});

private:
    TDm& m_dm;
};

} // namespace talvo
