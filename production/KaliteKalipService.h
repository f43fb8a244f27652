#pragma once
// Quality templates per kind: named lists of quality elements with their default, unit,
// mandatory flag and accepted bounds. A template lives as long as it has rows.
#include "core/IleriBildirimler.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace talvo {

struct KaliteKalipSatiri {
    QString unsur, birim;
    int varsayilan = 0, minimum = 0, maksimum = 0;
    bool zorunlu = false;
};

class KaliteKalipService {
public:
    explicit KaliteKalipService(TDm& dm) : m_dm(dm) {}

    QStringList cinsler();
    QStringList kaliplar(const QString& cins);     // distinct codes, sorted
    QStringList unsurlar(const QString& cins);     // the kind's quality elements
    QList<KaliteKalipSatiri> satirlar(const QString& cins, const QString& kalip);
    // The kind's defaults for an element; 0, empty and unticked when the kind lacks it.
    KaliteKalipSatiri varsayilan(const QString& cins, const QString& unsur);
    // One transaction: the template's rows replaced by `satirlar` numbered 1, 2, … (an empty
    // list removes the template). False, writing nothing, without a kind or a code.
    bool kaydet(const QString& cins, const QString& kalip, const QList<KaliteKalipSatiri>& satirlar);

private:
    TDm& m_dm;
};

} // namespace talvo
