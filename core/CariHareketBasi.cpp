/*
 * Builds one account-ledger row from the values its document shares and those passed for the row
 * itself.
 */
#include "core/CariHareketBasi.h"

#include <algorithm>
#include <iterator>

namespace talvo {

TDm::CariHareketRow CariHareketBasi::satir(const TDm& dm, qint64 hareketNo, const QString& cariNo, const QString& pb,
                                           double kur, const QDate& vade, const QString& aciklama) const
{
    // Both currency fields take `pb`; the debit and credit amounts stay 0 for the caller to set.
    TDm::CariHareketRow r{.HareketNo = hareketNo, .CariNo = cariNo, .Tarih = tarih, .Saat = saat, .Tip = tip,
                          .Drm = drm, .Aciklama = aciklama, .Vade = vade, .ParaBirimi = pb, .DParaBirimi = pb,
                          .Kur = kur, .OriginTablo = originTablo, .OriginID = originId, .SysTarih = sysTarih,
                          .SysSaat = sysSaat, .SysKullanici = dm.glbKullaniciAdi};
    std::copy(std::begin(kurN), std::end(kurN), r.KurN);
    return r;
}

} // namespace talvo
