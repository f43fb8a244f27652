#pragma once
// The two colour windows of the model analysis without widgets: one model's station work
// and its raw-material entries by stock code, read into memory tables. A failing read
// throws and leaves the table as it was.
#include "core/IleriBildirimler.h"

#include <QString>

namespace talvo {

class OzelStokRenkService {
public:
    explicit OzelStokRenkService(TDm& dm) : m_dm(dm) {}

    // Tarih, StokKod, Miktar: per movement date and stock code of the model, the line
    // quantities less bmiktar and waste over the station's live movements for the
    // subcontractor; in date order.
    void istasyon(const QString& modelKod, const QString& istasyonKod, const QString& fasoncuKod, MemTable& mt);
    // DepoKod, StokKod, Miktar: the model's entry lines in the warehouses the user may see.
    void hamMadde(const QString& modelKod, MemTable& mt);

private:
    TDm& m_dm;
};

} // namespace talvo
