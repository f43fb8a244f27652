#pragma once
// The sales slip of a marketplace document: the user's slip template (by model or by stock
// code) filled with the document's lines, totals, its totals in TL, USD and EUR, the account's
// balance before and after the sale and a sentence on the receipts collected.
#include "core/IleriBildirimler.h"
#include "finance/ParaCevrim.h"
#include "sales/SatisBelgesi.h"

#include <QDate>
#include <QString>
#include <functional>

namespace talvo {

class TFOnizleme;

struct PazarYeriFoyVerisi {
    qint64 hareketNo = 0;
    QString cariNo, cariUnvan, paraBirimi;
    QDate tarih;
    IslemKurlari kurlar;
    double tutar = 0, kdvTutar = 0, topTutar = 0;   // the lines' sums
    bool faturali = false;
    Tahsilatlar tahsilatlar;
};

// "BU SATIŞA DAİR ... TAHSİLATI YAPILMIŞTIR." of the cash, card, cheque and transfer receipts;
// empty when there are none (promissory notes are not printed).
QString pazarYeriOdemeCumlesi(const Tahsilatlar& t);
// Fills the preview: template, dataset "satis" (read here by the document number), texts and
// the balance lines. A missing template throws naming it.
void pazarYeriFoyHazirla(TDm& dm, const PazarYeriFoyVerisi& v, TFOnizleme& o);
// How the filled preview is shown (tests look at it instead).
std::function<void(TFOnizleme&)>& pazarYeriFoyGosterici();

} // namespace talvo
