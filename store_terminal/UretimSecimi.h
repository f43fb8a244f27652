#pragma once
// The open production work a terminal document may take over, read once on the read
// connection: production-order lines whose stock's route starts at the station, then the open
// lines of the station before it on the route, or, for the goods receipt ("UMG"), the open
// lines of each route's last station whose kind the receipt's warehouse holds.
#include <QList>
#include <QString>

namespace kaspo {

class TDm;

struct UretimSecimGirdisi {
    QString gCins, gIstasyonNo, depokod, Tip;
};

struct UretimSecimSatiri {
    QString modelKod, istasyonNo, fasoncuKod, stokKod, unvan, kaynakHareketNo, barkodNo;
    double mevcutMiktar = 0;
    qint64 kokuENo = 0;
    int kokuESiraNo = 0;
};

class UretimSecimi {
public:
    explicit UretimSecimi(TDm& dm) : m_dm(dm) {}

    static inline const QString kMalGiris = QStringLiteral("UMG");

    // Order rows first (by order and line), then station rows (by movement and line); only
    // rows with an open quantity above 0. A route naming one station twice counts its first
    // step; the last station is the highest step that names one.
    QList<UretimSecimSatiri> liste(const UretimSecimGirdisi& g);

private:
    TDm& m_dm;
};

} // namespace kaspo
