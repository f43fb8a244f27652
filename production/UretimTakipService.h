#pragma once
// Production tracking without widgets: the orders of a model, a stock card or one order
// (upper list), and for one of them the station movements and the receipts from production
// that took its goods (lower list, station lines first, receipts with their running total).
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace talvo {

enum class TakipModu { Model, Stok, UretimEmri };

struct TakipUst {
    qint64 hareketNo = 0;
    QDate tarih;
    int siraNo = 0;
    QString kod, unvan;
    double miktar = 0, bMiktar = 0;
    qint64 siparisNo = 0;
};

struct TakipAlt {
    qint64 hareketNo = 0;
    QDate tarih;
    QString tabloAdi, istasyon, fasoncu, kod, unvan, pb;
    int siraNo = 0;
    double miktar = 0, bMiktar = 0, bf = 0, bitenMiktar = 0;
    double tutar() const { return bf * bMiktar; }
};

class UretimTakipService {
public:
    explicit UretimTakipService(TDm& dm) : m_dm(dm) {}
    static inline const QString kForm = QStringLiteral("FUretimTakip");

    // An order number that is not whole throws ConvertError in the order mode.
    QList<TakipUst> ust(TakipModu mod, const QString& kod);
    QList<TakipAlt> alt(TakipModu mod, const TakipUst& satir, const QString& kod);

private:
    TDm& m_dm;
};

} // namespace talvo
