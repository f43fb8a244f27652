#pragma once
// The pricing dialogs the despatch and the return open the same way.
#include "sales/SatisSatirService.h"

#include <QList>
#include <QString>

class QWidget;

namespace talvo {

// The price-list picker within the user's list rights, its four rates preset and read back;
// false when no list was chosen ("ÇIKIŞ").
bool fiyatListesiSor(QWidget* parent, double oranlar[4], int& listeNo, QString& listePb);
// The earlier-prices popup (full unit price BirimFiyat + BCODE); true when one was chosen
// (TDm::TFGBF).
bool eskiFiyatSor(QWidget* parent, const QList<EskiFiyat>& fiyatlar);

} // namespace talvo
