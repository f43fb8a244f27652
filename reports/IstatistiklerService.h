#pragma once
// The statistics dashboard: the sales of a short period ending today (baskets, turnover, best
// sellers, received but unsold models), the period's collections per kind and currency in TL,
// and two watch lists of newly received models that sell fast or slowly.
#include "core/IleriBildirimler.h"
#include "core/KurEksigi.h"
#include "platform/MemTable.h"

#include <QDate>
#include <QMap>

namespace talvo {

struct IstatistikAraligi {
    QDate ilk, son;   // both ends count
};

class IstatistiklerService {
public:
    // The entries of the period selector: "Bugün", "1 Hafta", "15 Gün", "30 Gün".
    static const QStringList& secenekler();
    // The period of a selector entry, ending on `bugun`; an unknown index gives today alone.
    static IstatistikAraligi aralik(int secenek, const QDate& bugun);

    // The fields of the six grids (rows emptied).
    static void sepetAlanlari(MemTable& mt);
    static void modelAlanlari(MemTable& mt);
    static void finansAlanlari(MemTable& mt);

    explicit IstatistiklerService(TDm& dm) : m_dm(dm) {}

    // "Müşteri Sayısı", "Ciro", "Sepet Adedi" (at least 1), "Sepet Ort", "Ürün Adedi" of the
    // live sales despatches.
    void sepet(const IstatistikAraligi& a, MemTable& mt);
    // Models sold in the period, by quantity, highest first.
    void satilanlar(const IstatistikAraligi& a, MemTable& mt);
    // Saleable models received in the period and not sold in it.
    void satilmayanlar(const IstatistikAraligi& a, MemTable& mt);
    // Saleable models received in the last three days with at most 30 left in stock.
    void hizliSatilanlar(const QDate& bugun, MemTable& mt);
    // Saleable models received in the last five days that sold at most 20 in those days.
    void yavasSatilanlar(const QDate& bugun, MemTable& mt);
    // Cash, card, transfer and cheque collections per currency, with their TL value at the
    // period's end; a group that needs a missing rate leaves DTutar empty and is counted.
    void finans(const IstatistikAraligi& a, MemTable& mt, KurEksigi& eksik);

private:
    void modeller(const QString& sql, const QVariantMap& p, MemTable& mt);
    // Per saleable model received in the days: the sum of `deger` over its movements that
    // meet `kosul`; a model without such a movement is left out.
    QMap<QString, double> modelToplamlari(const QDate& ilk, const QDate& son, const QString& deger, const QString& kosul,
                                          const QVariantMap& kosulParametreleri);
    // The models whose sum is at most `sinir`, highest first.
    static void enCokOnce(const QMap<QString, double>& toplam, double sinir, MemTable& mt);

    TDm& m_dm;
};

} // namespace talvo
