#pragma once
// The one numbering of every barcode the system makes (stock, assortment, serial and quality):
// CODE128 or EAN-13 by the company's settings, numbered from the kind's counters. Counters
// are drawn inside the caller's write transaction, so two workstations never share a number.
#include "core/IleriBildirimler.h"
#include "platform/Errors.h"

#include <QChar>
#include <QString>
#include <functional>

namespace talvo {

// A barcode that cannot be made (unknown type, numbers used up, already stored): the screen
// shows the message as it is once the transaction is rolled back.
class BarkodHatasi : public Error {
public:
    explicit BarkodHatasi(QString message) : Error(std::move(message), QStringLiteral("EBarkod")) {}
};

namespace barkod {

// Runs `is`; a BarkodHatasi is shown as its plain message (after the transaction has been
// rolled back) and gives false. Other errors go on to the handler's guard.
bool calistir(const std::function<void()>& is);

enum class Tur { Stok, Asorti, Seri, Kalite };

// The kind digit, the company fitted to 3, the separator to 2, the number to 6: 12 characters.
QString Code128BarkodOlustur(QChar tur, const QString& firma, int ayrac, qint64 numara);
// The prefix fitted to 3, the company to 5, the number to 4, then the check digit: 13 digits.
QString Ean13BarkodOlustur(const QString& onEk, const QString& firma, qint64 numara);
// GS1 check digit of 12 digits; anything but a digit throws ConvertError.
int EanKontrolHanesi(const QString& govde);

} // namespace barkod

class BarkodNumaralama {
public:
    explicit BarkodNumaralama(TDm& dm) : m_dm(dm) {}

    // Refuses a barcode type other than "CODE128" and "EAN13" (compared exactly).
    void tipKontrol() const;
    // The barcode of number `no` by the company's settings; a number past the form's range
    // (999999 for CODE128, 9999 for EAN-13) is refused, never cut.
    QString olustur(barkod::Tur tur, int ayrac, qint64 no) const;

    // Inside the write transaction: takes `adet` consecutive numbers of the kind's counter and
    // returns the first; `ayrac` gets the kind's separator. The stock and quality counters
    // keep the last number used, the assortment and serial counters one more than that.
    qint64 numaraAyir(barkod::Tur tur, const QString& cinsKod, int adet, int* ayrac = nullptr);
    // Inside the write transaction: true when a stock card, an assortment row or a serial row
    // already carries the barcode.
    bool kullaniliyor(const QString& barkod);
    // Inside the write transaction: `adet` new barcodes of the kind, each checked against the
    // stored ones.
    QStringList yeniBarkodlar(barkod::Tur tur, const QString& cinsKod, int adet);
    // Inside the write transaction: the next stock barcode of the kind.
    QString yeniStokBarkodu(const QString& cinsKod);

private:
    TDm& m_dm;
};

} // namespace talvo
