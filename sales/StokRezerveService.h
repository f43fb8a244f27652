#pragma once
// A sales order's stock reservation between a product and a reserve warehouse, without
// widgets: load and list within the user's warehouses, the save's checks in their order, the
// save in one transaction with its number drawn from the transfers' counter, the change that
// keeps id and number, and the delete that marks the header.
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

namespace talvo {

struct StokRezerveSatiri {
    int siraNo = 0;
    QString modelKod, stokKod, stokUnvan, barkodNo;
    double miktar = 0;
};

struct StokRezerveBelgesi {
    qint64 hareketNo = 0;
    QString id, depoKod, rezervDepoKod, aciklama;
    QDate tarih;
    QTime saat;
    qint64 siparisNo = 0;
    bool silindi = false;
    qint64 degisiklikNo = 0;   // the change number loaded with it (core/DegisiklikDenetimi.h)
    QList<StokRezerveSatiri> satirlar;
};

class StokRezerveService {
public:
    explicit StokRezerveService(TDm& dm) : m_dm(dm) {}

    // The reservation when its product warehouse is one of the user's (deleted ones too).
    std::optional<StokRezerveBelgesi> oku(qint64 hareketNo);
    // Live reservations of the user's product warehouses, ascending.
    QList<qint64> numaralar();
    // The number lookup's query over the same reservations.
    QString aramaSql() const;
    QString sonrakiNo();
    // A warehouse that exists and is one of the user's.
    bool depoGecerli(const QString& depoKod);
    // The lines of a sales order as reservation lines numbered 1, 2, 3 ...
    QList<StokRezerveSatiri> siparisSatirlari(qint64 siparisNo);

    // The checks in order; throws StokRed with the control to focus.
    void kontrol(const StokRezerveBelgesi& b);
    // Checks, then one transaction; a new reservation gets its GUID and number now, a
    // change first claims the header with its loaded change number.
    qint64 kaydet(StokRezerveBelgesi& b, bool yeni);
    // Marks the header deleted when it is as loaded; the lines stay.
    void sil(qint64 hareketNo, qint64 degisiklikNo);

    static inline const QString kMiktarMesaji = QStringLiteral("Miktar Alanı 0 dan Büyük Olmalı!");

private:
    QString depoKosulu() const;
    // The claim of a change, or with `silme` (user, date, time) of a delete.
    void sahiplen(qint64 hareketNo, qint64 degisiklikNo, const QVariantMap& silme);
    TDm& m_dm;
};

} // namespace talvo
