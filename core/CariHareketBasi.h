#pragma once
// The columns every account-ledger row of one document takes from the document: its kind,
// date and time, state, origin, rates and the save's stamp. Each row adds only its own
// account, currency, rate, due date and text; its amounts go on through defterBorcu /
// defterAlacagi.
#include "core/Dm.h"

#include <QDate>
#include <QString>
#include <QTime>

namespace talvo {

struct CariHareketBasi {
    QString tip;   // "1" money documents, "3" invoices
    QDate tarih;
    QTime saat;
    QString drm;
    QString originTablo, originId;
    double kurN[9] = {};   // Kur1..Kur9: TL per USD, EUR, GBP, then as the document keeps them
    QDate sysTarih = TDm::GetSqlDate();
    QTime sysSaat = TDm::GetSqlTime();

    TDm::CariHareketRow satir(const TDm& dm, qint64 hareketNo, const QString& cariNo, const QString& pb, double kur,
                              const QDate& vade, const QString& aciklama) const;
};

} // namespace talvo
