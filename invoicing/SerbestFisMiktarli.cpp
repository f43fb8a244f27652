/*
 * Keeps a line's quantity, unit price and amount in step through the shared screen's line hooks. A
 * changed account resets quantity and price; a typed quantity, price or amount recalculates its
 * counterpart and then has the balancing line redone.
 */
#include "invoicing/SerbestFisMiktarli.h"

#include "platform/MemTable.h"

#include <QScopedValueRollback>

namespace talvo {

namespace {

double sayi(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

} // namespace

TFrmSerbestFisMiktarli::TFrmSerbestFisMiktarli(QWidget* parent) : TFSerbestFisBase(serbestFisMiktarliTuru(), parent)
{
}

void TFrmSerbestFisMiktarli::hesapYenile(int row)
{
    // With quantity 1, an amount typed next becomes the unit price, changed only by rounding.
    mt->setValue(row, QStringLiteral("Miktar"), 1.0);
    mt->setValue(row, QStringLiteral("BirimFiyat"), 0.0);
}

void TFrmSerbestFisMiktarli::alanDegisti(int row, const QString& alan)
{
    const QScopedValueRollback a(AutoEdit, true);   // our own writes start no other coupling
    const double miktar = sayi(mt->value(row, QStringLiteral("Miktar")));
    if (alan == QLatin1String("Miktar") || alan == QLatin1String("BirimFiyat")) {
        const double tutar = SerbestFisService::kurus(miktar * sayi(mt->value(row, QStringLiteral("BirimFiyat"))));
        // the card's side: customers are debited, suppliers credited, the rest debited
        const bool alacakta = mt->value(row, QStringLiteral("HesapNo")).toString().startsWith(u'S');
        mt->setValue(row, alacakta ? QStringLiteral("Alacak") : QStringLiteral("Borc"), tutar);
    } else if (alan == QLatin1String("Borc") || alan == QLatin1String("Alacak")) {
        const double borc = sayi(mt->value(row, QStringLiteral("Borc")));
        const double alacak = sayi(mt->value(row, QStringLiteral("Alacak")));
        // A debit of 100 with quantity 3 gives price 33.33 and the amount stays as typed. With
        // quantity 0 the old price is kept, as there is nothing to divide by.
        if (miktar != 0 && (borc != 0 || alacak != 0))
            mt->setValue(row, QStringLiteral("BirimFiyat"), SerbestFisService::kurus((borc != 0 ? borc : alacak) / miktar));
    } else {
        return;
    }
    farkYenile(row);
}

// Other lines at debit 100 and credit 130 give this line debit 30, credit 0, quantity 1 and price
// 30.
void TFrmSerbestFisMiktarli::farkTutari(int row, double borc, double alacak)
{
    const bool borcta = borc <= alacak;
    const double tutar = SerbestFisService::kurus(borcta ? alacak - borc : borc - alacak);
    mt->setValue(row, QStringLiteral("Miktar"), 1.0);
    mt->setValue(row, QStringLiteral("Borc"), borcta ? tutar : 0.0);
    mt->setValue(row, QStringLiteral("Alacak"), borcta ? 0.0 : tutar);
    mt->setValue(row, QStringLiteral("BirimFiyat"), tutar);
}

} // namespace talvo
