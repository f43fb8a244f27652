#pragma once
// The reload of a stored retail sale into the till's receipt (KayitOku): header, customer,
// payments, lines as stored, instalments and the exchange lines. Only sales of the user's
// warehouses are found.
#include <QString>

namespace talvo {

class TDm;
class HizliSatisFisi;

class HizliSatisOkuService {
public:
    enum class Sonuc { Yok, Silinmis, Okundu };
    explicit HizliSatisOkuService(TDm& dm) : m_dm(dm) {}

    // A number not in use, or of another warehouse, is Yok; a deleted sale Silinmis.
    Sonuc oku(qint64 no, HizliSatisFisi& fis);

private:
    TDm& m_dm;
};

} // namespace talvo
