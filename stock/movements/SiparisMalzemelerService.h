#pragma once
// What the production of one model of a sales order needs: per ordered stock code and
// material of its cost sheet, the quantity needed, what is on hand and a unit price. The
// rows are computed afresh at every opening; "Kaydet" keeps them with the order.
#include "core/IleriBildirimler.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace talvo {

struct SiparisMalzemesi {
    QString modelKod;    // the ordered stock code
    double mevcut = 0;   // its stock on hand
    QString hamMadde;    // the material of the cost sheet
    double hMevcut = 0;  // the material's stock shared out over the model's order rows
    double bf = 0;       // unit price (FLGOZELICMAL)
    double ihtiyac = 0;  // ordered quantity x quantity per unit
};

class SiparisMalzemelerService {
public:
    explicit SiparisMalzemelerService(TDm& dm) : m_dm(dm) {}

    // Rows in the order of the order rows (distinct stock code and quantity), then of the
    // cost-sheet lines; flgOzelIcMal 0 average purchase price, 1 the cost line's own, other 0.
    QList<SiparisMalzemesi> hesapla(qint64 siparisNo, const QString& modelKod, int flgOzelIcMal);
    // Stock on hand of a model code over every warehouse (incoming - outgoing).
    double hmdMevcut(const QString& modelKod);
    // Stock on hand of a stock code over every warehouse.
    double stokMevcut(const QString& stokKod);
    // TL amount / quantity over the receipt lines of live receipts; 0 without quantity.
    double hmdBf(const QString& modelKod);
    // On-hand quantities by stock code ("stokkod") or model code ("modelkod") in one pass.
    QHash<QString, double> mevcutlar(const QString& kolon, const QStringList& kodlar);
    // Average purchase prices by model code (hmdBf) in one statement.
    QHash<QString, double> ortalamaFiyatlar(const QStringList& modelKodlari);
    // Replaces every saved row of the order (of whatever model) in one transaction.
    void kaydet(qint64 siparisNo, const QList<SiparisMalzemesi>& satirlar);

private:
    TDm& m_dm;
};

} // namespace talvo
