#pragma once
// What a till offers its small dialogs, the customer card and the product inquiry: they
// write their results here, never into a global form variable.
#include <QDialog>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

namespace talvo {

class HizliSatisFisi;

class HizliSatisArayuz {
public:
    virtual ~HizliSatisArayuz() = default;
    // "Satis" or "Iade"
    virtual QString tur() const = 0;
    // The receipt: plan, installment count, date and rates are written into it.
    virtual HizliSatisFisi& fis() = 0;
    // Bank names of the user's POS devices, in device order.
    virtual QStringList kkBankalar() const = 0;
    // The code the product inquiry hands back, scanned at once.
    virtual void barkodSecildi(const QString& barkod) = 0;
    // The card number the customer card saved or showed.
    virtual void musteriSecildi(const QString& kartNo) = 0;
};

namespace pos {

// How the till shows its modal dialogs; tests answer them through this.
inline std::function<int(QDialog*)> modalGoster = [](QDialog* d) { return d->exec(); };

// Monitors of the workstation; tests pretend to have several.
inline std::function<int()> monitorSayisi;
int monitorlar();
// The top-left corner of monitor `i` (the primary monitor when it has no such one).
QRect monitorAlani(int i);
// Moves `w` to monitor `monitor` when there are two or more and `monitor` >= 0.
void monitoreTasi(QWidget* w, int monitor);

} // namespace pos

} // namespace talvo
