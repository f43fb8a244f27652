#pragma once
// The finance analysis: per store, the turnover of its warehouse from the stock view and the
// collections that came in through the accounts of its sales (cash, card, cheque, transfer),
// in one output currency. A figure that needs a rate the books do not have is left empty and
// counted; deleted documents never count.
#include "core/IleriBildirimler.h"
#include "core/KurEksigi.h"
#include "platform/MemTable.h"

#include <QDate>
#include <QStringList>
#include <QMap>
#include <optional>

namespace talvo {

struct FinansAnalizSecimi {
    QStringList magazalar;   // the stores to analyse, in order
    bool tarihVar = false;
    QDate ilk, son;
    QString dokumPB = QStringLiteral("TL");
    QDate bugun;             // the reference day (the current year without "Tarih")
};

class FinansAnalizService {
public:
    explicit FinansAnalizService(TDm& dm) : m_dm(dm) {}

    static void alanlar(MemTable& mt);
    // The stores assigned to the user, in the order the database gives them.
    QStringList magazalar(const QString& kullanici);
    // Fills mt (emptied first) and counts the cells left empty for want of a rate.
    void topla(const FinansAnalizSecimi& s, MemTable& mt, KurEksigi& eksik);

    enum class Tahsil { Nakit, KK, Cek, Havale };
    // One collection sum of a warehouse; nullopt when a rate it needs is missing.
    std::optional<double> tahsilat(Tahsil t, const QString& depo, const FinansAnalizSecimi& s);

private:
    // A stored selling rate, read once per day and currency for the service's life.
    double kur(const QDate& gun, const QString& pb);

    TDm& m_dm;
    QMap<std::pair<QDate, QString>, double> m_kurlar;
};

} // namespace talvo
