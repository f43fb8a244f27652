#pragma once
// What the document pricing dialogs need of an open document: its line table (`mtSatis`
// with the fields ModelKod, Miktar, ListeFiyat, BCode, BirimFiyat, Iskonto, IskTutar, Tutar,
// KdvOran, KdvTutar, TopTutar, SiraNo), its flags, account, currency and mode. The document
// forms implement it; the dialogs never reach a form any other way.
#include "core/IleriBildirimler.h"

#include <QString>

namespace talvo {

class DocumentLines {
public:
    virtual ~DocumentLines() = default;

    virtual MemTable& lines() = 0;
    // Posts a line the user is still editing.
    virtual void postPendingLine() {}
    // A line written from outside is done; the form refreshes its totals.
    virtual void linePosted(int row) { (void)row; }
    // True while lines are written from outside: the form skips its own line recalculation.
    virtual void setAutoEdit(bool on) = 0;
    // VAT on the net unit price.
    virtual bool tamKdv() const = 0;
    virtual QString cariNo() const = 0;
    virtual QString paraBirimi() const = 0;
    // The form's mode: "1" Ekle, "3" Degistir.
    virtual QString glbDurum() const = 0;
};

// The line table's fields, for the dialogs that read and write them.
namespace belgeSatiri {
inline const QString kModelKod = QStringLiteral("ModelKod");
inline const QString kMiktar = QStringLiteral("Miktar");
inline const QString kListeFiyat = QStringLiteral("ListeFiyat");
inline const QString kBCode = QStringLiteral("BCode");
inline const QString kBirimFiyat = QStringLiteral("BirimFiyat");
inline const QString kIskonto = QStringLiteral("Iskonto");
inline const QString kIskTutar = QStringLiteral("IskTutar");
inline const QString kTutar = QStringLiteral("Tutar");
inline const QString kKdvOran = QStringLiteral("KdvOran");
inline const QString kKdvTutar = QStringLiteral("KdvTutar");
inline const QString kTopTutar = QStringLiteral("TopTutar");
inline const QString kSiraNo = QStringLiteral("SiraNo");
} // namespace belgeSatiri

} // namespace talvo
