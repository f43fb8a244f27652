#pragma once
// The sales return without widgets, reading side: the stored return within the user's
// warehouses, navigation within the warehouses and stores, the number picker, the counter
// preview, the invoice and waybill made from it and the purchase return lines it can copy.
#include "core/IleriBildirimler.h"
#include "sales/SatisIadeKayit.h"

#include <QList>
#include <QString>
#include <optional>

namespace talvo {

struct IadeBelgesi : IadeKaydi {
    qint64 linkFatura = 0;
    int kayitForm = 0;
    bool silindi = false;
};

// One line of a purchase return as "Satın Alma İade Aktar" copies it.
struct AlisIadeSatiri {
    QString barkodNo, stokKod, unvan, modelKod, partiNo, paraBirimi;
    double miktar = 0, listeFiyat = 0, bcode = 0, birimFiyat = 0;
    qint64 siparisNo = 0;
};

class SatisIadeService {
public:
    explicit SatisIadeService(TDm& dm) : m_dm(dm) {}

    // The return when its warehouse is one of the user's (deleted ones too, marked).
    std::optional<IadeBelgesi> oku(qint64 hareketNo);
    // Live returns of the user's warehouses and stores, ascending.
    QList<qint64> numaralar();
    QString numaraSecimSql() const;
    // The next number of the counter shared with the goods receipts (shown only).
    QString sonrakiNo();
    // The stored invoice link; 0 when the number is not stored.
    qint64 faturaKayitliMi(qint64 hareketNo);
    // The live waybill made from exactly this return; empty when none.
    QString irsaliyeKayitliMi(qint64 hareketNo);
    // The lines of a purchase return in line order (empty when it has none) and the header's
    // currency (empty when the return is not there).
    QList<AlisIadeSatiri> alisIadeSatirlari(qint64 hareketNo, QString& paraBirimi);

private:
    TDm& m_dm;
};

} // namespace talvo
