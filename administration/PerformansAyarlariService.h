#pragma once
// The limits by which the model analysis rates a model (table model_performans).
#include "core/IleriBildirimler.h"

#include <QString>

namespace talvo {

class PerformansAyarlariService {
public:
    explicit PerformansAyarlariService(TDm& dm) : m_dm(dm) {}
    // The fields of the rows below.
    static void alanlar(MemTable& mt);
    // The rows in table order into mt (SIRA, BASLIK, NITELIK as text, VERI whole number).
    void oku(MemTable& mt);
    // One row's value in a short transaction of its own.
    void yaz(const QString& baslik, const QString& nitelik, const QVariant& veri);

private:
    TDm& m_dm;
};

} // namespace talvo
