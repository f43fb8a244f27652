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

} // namespace talvo
