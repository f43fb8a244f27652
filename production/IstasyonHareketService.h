#pragma once
// Station movements without widgets, shared by the priced and the unpriced station forms:
// loading, the number and its neighbours, the save and the delete with their source
// bookkeeping. Each line takes its quantity from its source line by a checked increment inside
// the save, never more than the source has left; a change gives the stored quantities back
// and takes the new ones in one transaction, so a failed or retried save counts every quantity
// once, and a line keeps at least what later documents hold of it. A screen changes and
// deletes only the movements its own kind of screen wrote.
#include "core/IleriBildirimler.h"
#include "production/UretimHatti.h"
#include "production/UretimSatiri.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

namespace talvo {

struct IstasyonSatiri : UretimSatiri {
    double bMiktar = 0, fireMiktar = 0, fasonBirimFiyat = 0;
};

struct IstasyonHareketi : UretimBasligi {
    QString istasyon, pb, basSarf;
    QDate planlananTarih;
    int fasonOnay = 0;
    QList<IstasyonSatiri> satirlar;
};

class IstasyonHareketService : public UretimHareketServisi {
public:
    // `yazanForm`: the writer mark of the screen (132500 priced, 132300 unpriced; the store
    // terminal adds 1000000). `fiyatli`: the priced form's price check.
    IstasyonHareketService(TDm& dm, int yazanForm, bool fiyatli);

    static inline const QString kSayac = QStringLiteral("IstasyonHareketNo");
    static inline const QString kLogTablo = QStringLiteral("TEK_HR_BASISTASYONHAREKET");
    static inline const QString kBitenVar = QStringLiteral("Bu Harekette Biten Miktarı Farklı Ürünler Mevcut!");

    std::optional<IstasyonHareketi> oku(qint64 no);
    // `onay` of the subcontractor's card, 0 without one.
    int fasonOnayi(const QString& fasoncu);
    // `carino` of the subcontractor's card, empty without one.
    QString fasoncuCarisi(const QString& fasoncu);
    // Stations of a kind in their order.
    QStringList istasyonlar(const QString& cinsKod);

    // The save's checks in order; throws UretimRed.
    void kontrol(IstasyonHareketi& h);
    // Checks, then one write transaction. Returns the number.
    qint64 kaydet(IstasyonHareketi& h, bool yeni);
    // Soft delete of the movement as loaded, with the guards made again inside its
    // transaction; the quantities go back.
    void sil(qint64 no, qint64 degisiklikNo);

private:
    QString baskaEkranMesaji(int kayitForm, const QString& islem) const override;
    void satirlariYaz(const IstasyonHareketi& h, bool korunan, const QHash<int, QPair<double, double>>& saklanan);
    // After a claim found the live movement failing its own conditions: their refusal.
    void kilitler(qint64 no, const QString& islem, bool silme);
};

} // namespace talvo
