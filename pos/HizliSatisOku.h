#pragma once
// The reload of a stored retail sale or return into the till's receipt (KayitOku): header, customer,
// payments, lines as stored, instalments and the exchange lines. Only sales of the user's
// warehouses are found.
#include "core/IleriBildirimler.h"
#include "pos/HizliSatisTuru.h"

#include <QString>

namespace talvo {

class HizliSatisFisi;

class HizliSatisOkuService {
public:
    enum class Sonuc { Yok, Silinmis, Okundu };
    explicit HizliSatisOkuService(TDm& dm, const HizliSatisTuru& tur = satisTuru()) : m_dm(dm), m_tur(tur) {}

    // A number not in use, or of another warehouse, is Yok; a deleted sale Silinmis.
    Sonuc oku(qint64 no, HizliSatisFisi& fis);

private:
    TDm& m_dm;
    const HizliSatisTuru& m_tur;
};

} // namespace talvo
