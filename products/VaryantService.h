#pragma once
// The variants of a sewing instruction and their values: up to eight variants saved together
// ("YÜKLE"), one variant's values ("TAMAM", proposed from the model's colours when it has
// none) and the removal of a variant's pieces per size ("SIFIRLA").
#include "core/IleriBildirimler.h"

#include <QList>
#include <QString>

namespace talvo {

class DikimTalimatiArayuzu;

struct VaryantAnahtari {
    QString cinsKod, modelKod;
};

class VaryantService {
public:
    explicit VaryantService(TDm& dm) : m_dm(dm) {}

    // No (integer) and the value field `degerAlani` ("Deger" or "Varyant").
    static void alanlar(MemTable& mt, const QString& degerAlani);
    // The instruction's variants at positions 1..8: position and name.
    QList<std::pair<int, QString>> varyantlar(const DikimTalimatiArayuzu& t, const VaryantAnahtari& a);
    // The values of one variant into `mt` (replacing its rows), by position.
    void degerler(const DikimTalimatiArayuzu& t, const VaryantAnahtari& a, const QString& varyant, MemTable& mt,
                  const QString& degerAlani);
    // The model's distinct colours numbered 1, 2, ... into `mt`.
    void renkler(const QString& modelKod, MemTable& mt, const QString& degerAlani);

    struct Slot {
        QString ad;
        const MemTable* degerler = nullptr;   // fields No and Deger
    };
    // One transaction: the instruction's variant rows replaced by the named slots that have
    // values (position = slot number), each one's values replaced. Two slots of one name, or
    // a value without a whole number in No, are refused before anything is written.
    void yukle(const DikimTalimatiArayuzu& t, const VaryantAnahtari& a, const QList<Slot>& slotlar);
    // One variant's values replaced in one transaction.
    void degerleriKaydet(const DikimTalimatiArayuzu& t, const VaryantAnahtari& a, const QString& varyant,
                         const MemTable& mt, const QString& degerAlani);
    // The pieces per size of every value of the variant in this instruction deleted.
    void sifirla(const DikimTalimatiArayuzu& t, const VaryantAnahtari& a, const QString& varyant);

private:
    TDm& m_dm;
};

} // namespace talvo
