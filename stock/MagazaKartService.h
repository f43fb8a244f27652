#pragma once
// Reading and writing store cards. A new store draws its three-digit code from the counter
// "MagazaHareketNo" inside the save's own transaction (the code shown before is only a
// proposal); past 999 nothing is written. The five lists are codes joined by ";".
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

namespace talvo {

struct MagazaKaydi {
    QString magazakod, unvan;
    QDate tarih;
    QTime saat;
    bool aktif = true;
    QString depokod, kasa, banka, kredikarti, cek;   // "A;B", empty when none
};

struct HesapSecenegi {
    QString hesapno, unvan;
};

class MagazaKartService {
public:
    explicit MagazaKartService(TDm& dm) : m_dm(dm) {}

    static const QString kSayac;   // "MagazaHareketNo"
    static constexpr qint64 kEnBuyukNo = 999;

    // Creation date and time, then code.
    QStringList anahtarlar();
    std::optional<MagazaKaydi> oku(const QString& magazakod);
    // The code "Ekle" shows: the counter's next value in three digits (nothing reserved).
    QString oneri();

    // Leaf, active ledger accounts under the comma-separated root prefixes.
    QList<HesapSecenegi> hesaplar(const QString& kokler);

    // One write transaction; returns the stored code.
    QString kaydet(const MagazaKaydi& k, bool yeni);
    // The card and its user list.
    void sil(const QString& magazakod);

private:
    TDm& m_dm;
};

} // namespace talvo
