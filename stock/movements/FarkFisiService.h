#pragma once
// The count difference builder without widgets: compares a count slip with its warehouse's
// ledger up to the count date and writes the count surplus slip N ("G") and the shortage slip
// N + 1 ("C") that correct the stock, and the link that locks the count; or dissolves them.
#include "core/IleriBildirimler.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace talvo {

enum class FarkHassasiyet { BarkodNo = 0, PartiNo = 1, StokKodu = 2 };

struct FarkSonucu {
    qint64 fazlaNo = 0, eksikNo = 0;   // N and N + 1 (drawn even when a slip stays unwritten)
    double giren = 0, cikan = 0;       // totals of the surplus and the shortage lines
    int fazlaSatir = 0, eksikSatir = 0;
    QString link;                      // the count's link afterwards ("" when untouched)
};

struct FarkGrubu {
    QString stokKod, partiNo, barkodNo;
    QString modelKod;   // of the stock card
    double fark = 0;    // counted minus ledger
};

inline const QString kFarkZatenMesaji =
    QStringLiteral("Bu sayım fişinin fark fişi başka bir kullanıcı tarafından oluşturulmuş ya da sayım fişi "
                   "silinmiş; işlem yapılmadı.");

class FarkFisiService {
public:
    explicit FarkFisiService(TDm& dm) : m_dm(dm) {}

    // Numbers of the difference slips whose origin is the count, ascending.
    QList<qint64> farkFisleri(qint64 sayimNo);
    // The count's slip of kind "G" or "C".
    std::optional<qint64> farkFisi(qint64 sayimNo, const QString& gc);

    // The comparison's groups, in stock-code, batch, barcode order (read on `DbWrite` when
    // inside the build's transaction).
    QList<FarkGrubu> karsilastir(qint64 sayimNo, FarkHassasiyet h, bool sadeceListede, bool yazmaBaglantisi = false);
    // Builds in one transaction. `ilerleme(i, n)` is called per group; false cancels: the
    // transaction rolls back (Abort is thrown). StokRed(kFarkZatenMesaji) when the count is
    // built, being built or gone.
    FarkSonucu olustur(qint64 sayimNo, FarkHassasiyet h, bool sadeceListede,
                       const std::function<bool(int, int)>& ilerleme = {});
    // Deletes the slips of the count with their lines and empties its link; one transaction.
    void coz(qint64 sayimNo);

private:
    TDm& m_dm;
};

} // namespace talvo
