#pragma once
// The per-size figures of a sewing instruction: a measurement point's value per size
// (sss_kr_dikimbeden) or a variant value's pieces per size (sss_kr_dikimbedenadet). The size
// rows come from the instruction's assortment or the kind's sizes; stored values go to the
// row of the same size name.
#include "core/IleriBildirimler.h"

#include <QString>

namespace talvo {

class DikimTalimatiArayuzu;

struct BedenGirisAnahtari {
    bool adet = false;          // false: measurements (Olcu), true: pieces (Varyant, Renk)
    QString cinsKod, modelKod;
    QString olcu;               // measurement point
    QString varyant, renk;      // variant name and value
};

class BedenGirisService {
public:
    explicit BedenGirisService(TDm& dm) : m_dm(dm) {}

    // No, Beden and Miktar (measurements) or Adet (pieces).
    static void alanlar(bool adet, MemTable& mt);
    void oku(const DikimTalimatiArayuzu& talimat, const BedenGirisAnahtari& a, MemTable& mt);
    // Replaces the rows of the instruction and key in one transaction. A number that is not
    // whole throws ConvertError before anything is written.
    void kaydet(const DikimTalimatiArayuzu& talimat, const BedenGirisAnahtari& a, const MemTable& mt);

private:
    TDm& m_dm;
};

} // namespace talvo
