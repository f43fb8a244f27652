#pragma once
// The bordro report of every kind, driven by the print values of the kind row: the header
// as the dataset the template names, the lines as "frxDBDataset1", the two account titles
// and the total in words; shown in the preview with the kind's `Tip` and the account title
// set or cleared.
#include "cheques/BordroService.h"
#include "core/IleriBildirimler.h"

#include <functional>

namespace talvo {

class TFOnizleme;
namespace report {
class Report;
}

// The preview step (tests replace it).
using BordroOnizleyici = std::function<void(TFOnizleme&)>;
BordroOnizleyici& bordroOnizleyici();

// "Toplam " + count + the kind's wording + the total in words of the bordro's currency + the ending.
QString bordroYaziIle(const BordroTuru& tur, int adet, double toplam, const QString& paraBirimi);
// Fills `r` (its template already loaded) with the bordro.
void bordroRaporuDoldur(TDm& dm, const BordroTuru& tur, const Bordro& b, report::Report& r);
// Prints the stored bordro through the preview. A missing template or a failure says so and
// shows nothing; false then. With `mail` (the form's box, for kinds that mail) the mail step
// follows the preview: the question, the address (the account's proposed), the report just
// previewed exported as "Pdf" or "Excel" (`mailTuru`) into a private folder of the data
// folder, sent and removed.
bool bordroYazdir(TDm& dm, const BordroTuru& tur, qint64 bordroNo, QWidget* parent, bool mail = false,
                  const QString& mailTuru = QStringLiteral("Pdf"));
// The pre-printed form ("Matbu") of the kinds that have one; `kucuk` the small form where there
// is one. As bordroYazdir otherwise.
bool bordroMatbuYazdir(TDm& dm, const BordroTuru& tur, qint64 bordroNo, bool kucuk, QWidget* parent, bool mail = false,
                       const QString& mailTuru = QStringLiteral("Pdf"));
// Fills the named objects of a pre-printed form with the bordro.
void bordroMatbuDoldur(TDm& dm, const BordroTuru& tur, const Bordro& b, report::Report& r);
// "Rpr Dzn": the kind's template in the editor.
void bordroSablonDuzenle(TDm& dm, const BordroTuru& tur, QWidget* parent);

} // namespace talvo
