#pragma once
// A sales order's material needs without widgets: the rows of the order's lines times the
// stations' consumption with stock, reservations and purchase orders of each material, the
// production reservation of the ticked needs (what the order already holds is not reserved
// again) and the purchase order made from the ticked quantities, each in one transaction.
#include "core/IleriBildirimler.h"
#include "purchasing/AraOK.h"

#include <QList>
#include <QString>
#include <array>

namespace talvo {

// An order line as the open order hands it over.
struct RezerveSiparisSatiri {
    QString stokKod, modelKod;
    double miktar = 0;
};

// A grid row: an order line and one material it consumes.
struct RezerveSatiri {
    bool onay = false;
    QString stokKod, unvan, sarfKod, sarfUnvan;
    double mevcut = 0, rezerv = 0, stok = 0, satinAlma = 0, ihtiyac = 0, miktar = 0;
    QString pb;
    double bf = 0;
    bool kdv = false;
    double kdvOran = 0, tutar = 0;
};

class SatisSiparisRezerveService {
public:
    SatisSiparisRezerveService(TDm& dm, qint64 siparisNo) : m_dm(dm), m_siparisNo(siparisNo) {}

    // The rows of the order's lines in their order; a product without consumption gives none.
    QList<RezerveSatiri> yenile(const QList<RezerveSiparisSatiri>& satirlar);
    // Miktar × Bf, with the VAT on top when it applies.
    static double tutar(double miktar, double bf, bool kdv, double kdvOran);

    // The ticked needs less what this order already holds, as one reservation; its number,
    // or 0 when nothing was left to reserve. Throws StokRed when no row is ticked.
    qint64 rezervEt(const QList<RezerveSatiri>& satirlar);
    // The checks before the dialog and the transaction: a ticked row, each with a quantity.
    static void siparisKontrol(const QList<RezerveSatiri>& satirlar);
    // A purchase order of the ticked quantities per material with the first row's price
    // data; the sales order goes to state 2. Returns the purchase order's number.
    qint64 siparisOlustur(const QList<RezerveSatiri>& satirlar, const AraOkCevabi& cevap,
                          const std::array<double, 3>& kurlar);

    static inline const QString kSeciliYok = QStringLiteral("Seçili Satır Yok!");
    static inline const QString kZatenRezerve =
        QStringLiteral("Seçilen İhtiyaçlar Bu Sipariş İçin Zaten Rezerve Edilmiş!");

private:
    TDm& m_dm;
    qint64 m_siparisNo;
};

} // namespace talvo
