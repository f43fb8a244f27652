#pragma once
// The despatch work of an imported invoice, inside the invoice's transaction: a sales
// despatch written beside a marketplace invoice, or the billed despatch repriced by the
// invoiced lines and linked to the invoice.
#include "core/IleriBildirimler.h"
#include "finance/ParaCevrim.h"
#include "invoicing/FaturaDeposu.h"

namespace talvo {

struct PyAyar;

class PazarYeriSevk {
public:
    explicit PazarYeriSevk(TDm& dm) : m_dm(dm) {}

    // A despatch of the invoice's lines with a stock code, sharing its id and linked to it;
    // the invoice names it in `originidler`. Returns its number (0 when no line has a
    // stock code: nothing is written).
    // `kur`: the document's USD, EUR and GBP rates.
    qint64 yanina(const FaturaBaslik& fatura, const QList<FaturaSatiri>& satirlar, const PyAyar& a,
                  const IslemKurlari& kur);
    // Claims despatch `no` (there, live, not invoiced) for the invoice, then gives its lines
    // the invoiced values: lines of a stock code pair with the invoice's lines of that code in
    // line order, the lot kept; an unpaired line keeps its values. Throws when the despatch
    // cannot be claimed.
    void fiyatla(qint64 no, const FaturaBaslik& fatura, const QList<FaturaSatiri>& satirlar, const IslemKurlari& kur);

private:
    TDm& m_dm;
};

} // namespace talvo
