#pragma once
// The mail step of the report screens, once for all of them: after a run that produced its
// output the user is asked, types the address (a proposal may stand in the box), the output is
// written into a private temporary folder of the data folder under the report's mail name,
// sent from the user's account, and the folder goes with the file whatever happened. Cancel
// or an empty address sends nothing and writes nothing (a screen may pass the empty address on).
#include "core/IleriBildirimler.h"

#include <QString>

#include <functional>

namespace talvo {

namespace report {
class Report;
}

struct RaporMaili {
    QString ad;                    // mail name: the attachment's base name and the subject ("CariMizan")
    QString uzanti = QStringLiteral("pdf");   // "pdf" or "xlsx" (an ".xls" output is written as ".xlsx")
    QString oneri;                 // the address proposed in the box
    qint64 belgeNo = 0;            // the subject's number ("# CariMizan:0 #")
    bool sor = true;               // false: the screen asked already (its own box)
    bool bosAdresGider = false;    // an empty address goes to the sending, whose refusal is shown
    bool tekAdres = false;         // only one address (one "@", no separator): refused before writing
};

// `yaz` writes the attachment to the path it gets and returns the path written. True only
// when the server accepted the mail; the outcome is shown either way.
bool raporMailiGonder(TDm& dm, const RaporMaili& m, const std::function<QString(const QString& yol)>& yaz);
// The prepared report itself as the attachment: a PDF, or a workbook when `uzanti` is "xlsx".
bool raporMailiGonder(TDm& dm, const RaporMaili& m, report::Report& r);

// One address: a single "@" with text on both sides, no blank, line break or list separator.
bool tekMailAdresi(const QString& adres);

inline const QString kMailSorusu = QStringLiteral("Mail Gönderim İşlemine Başlamak İstiyor Musunuz?");

} // namespace talvo
