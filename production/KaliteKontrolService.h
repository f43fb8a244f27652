#pragma once
// Quality-control approval without widgets: the received goods of a date range whose model
// has a quality template, the elements to measure for one item, and the control stored with a
// quality barcode that never repeats.
#include "core/IleriBildirimler.h"
#include "production/UretimHatti.h"

#include <QDate>
#include <QList>
#include <QString>

namespace talvo {

// One listed item; (kalipKod, tabloAdi, hareketNo, siparisNo, kod) identify it.
struct KaliteKalemi {
    QString kalipKod, tabloAdi, kod, cinsKod, cariNo;
    qint64 hareketNo = 0, siparisNo = 0;
    QDate tarih;
    double miktar = 0;
    bool bos() const { return kalipKod.isEmpty() && kod.isEmpty() && hareketNo == 0; }
};

struct KaliteOlcumu {
    QString unsur, birim, barkod;
    int deger = 0, varsayilan = 0, minimum = 0, maksimum = 0;
    bool zorunlu = false, gecti = false;
    qint64 id = 0;
};

struct KaliteKaydi {
    qint64 id = 0;
    QString barkod;
};

class KaliteKontrolService {
public:
    explicit KaliteKontrolService(TDm& dm) : m_dm(dm) {}

    static inline const QString kSayac = QStringLiteral("KaliteKontrol");
    static inline const QString kEanSayac = QStringLiteral("KaliteEanBarkod");
    static inline const QString kKontrolEdildi = QStringLiteral("Kontrol Edildi");

    // Bounds included.
    static bool gecti(int deger, int minimum, int maksimum) { return minimum <= deger && deger <= maksimum; }

    // The list of Tip 0 (receipts) or 1 (station movements at the model's last station) in one
    // query, the control status included; titles from the data module's caches.
    void liste(int tip, const QDate& bas, const QDate& bit, bool model, MemTable& out);
    // The item's rows read back from the list.
    static KaliteKalemi kalem(const MemTable& liste, int row);
    // The elements to measure: the stored control's lines when the item has one (`kaliteId`
    // then names it), else the model's quality values with value 0 and not passed.
    QList<KaliteOlcumu> olcumler(const KaliteKalemi& k, bool model, qint64& kaliteId);
    // Mandatory elements below 1 throw UretimRed before anything is written; then one
    // transaction: the number and the barcode drawn, the shown control replaced.
    KaliteKaydi kaydet(const KaliteKalemi& k, const QList<KaliteOlcumu>& olcumler, qint64 kaliteId);

    // The stored control for printing: header values by column name, lines into `det`.
    QVariantMap kontrol(qint64 id);
    void detay(qint64 id, MemTable& det);

private:
    QString barkodAl(const QString& cinsKod);
    TDm& m_dm;
};

} // namespace talvo
