#pragma once
// The stored form of a despatch line (sss_hr_detsevk), written alike by the sale and the
// marketplace sale.
#include <QString>

namespace talvo::satispara {

// The line's columns up to tkmad, with the four currency columns of dortKolonBagla's five
// amounts in order: list price, net price, amount, VAT, total.
inline const QString kSevkSatirKolonlari = QStringLiteral(
    "id, hareketno, sirano, depokod, musteritemsilci, modelkod, barkodno, siparisno, stokkod, partino, miktar, "
    "listefiyat, iskonto, iskontotutar, birimfiyat, bcode, parabirimi, tutar, kdvoran, kdvtutar, toptutar, "
    "tl_listefiyat, usd_listefiyat, eur_listefiyat, gbp_listefiyat, tl_birimfiyat, usd_birimfiyat, eur_birimfiyat, "
    "gbp_birimfiyat, tl_tutar, usd_tutar, eur_tutar, gbp_tutar, tl_kdvtutar, usd_kdvtutar, eur_kdvtutar, "
    "gbp_kdvtutar, tl_toptutar, usd_toptutar, eur_toptutar, gbp_toptutar, tkm, tkmno, tkmkod, tkmad");
// The parameters dortKolonBagla binds for those currency columns.
inline const QString kDortKolonParametreleri = QStringLiteral(
    ":tl0, :usd0, :eur0, :gbp0, :tl1, :usd1, :eur1, :gbp1, :tl2, :usd2, :eur2, :gbp2, :tl3, :usd3, :eur3, :gbp3, "
    ":tl4, :usd4, :eur4, :gbp4");

} // namespace talvo::satispara
