#pragma once
// The one change check of stored documents. Every document header carries a change number
// (`degisiklikno`) that each change and delete of the document moves on; a workstation keeps
// the value it loaded with the document. A change or a delete claims the header with that
// value as the first statement of its write transaction, so a copy that another workstation
// changed or deleted meanwhile writes nothing. A stale copy is the user's to resolve (reopen
// and try again): it is refused, never retried. What the change then decides from the stored
// document (old lines, links, ledger rows, sources to give back) is read after the claim,
// inside the same transaction: the claimed row stays locked until it ends.
#include "core/IleriBildirimler.h"

#include <QString>
#include <QVariantMap>
#include <functional>

namespace talvo {

inline const QString kBelgeDegistirildi =
    QStringLiteral("Bu belge siz açtıktan sonra başka bir kullanıcı tarafından değiştirildi. "
                   "Belgeyi yeniden açıp tekrar deneyin.");
inline const QString kBelgeSilindi = QStringLiteral("Bu belge siz açtıktan sonra başka bir kullanıcı tarafından silindi. "
                                                    "Belgeyi yeniden açıp tekrar deneyin.");

// The stored header of one document.
struct SaklananBelge {
    QString tablo;          // the header table
    QString anahtar;        // the condition naming its row, e.g. "hareketno = :hareketno"
    QVariantMap degerler;   // the values of the condition
    // A live row; empty where a delete removes the header instead of marking it.
    QString canli = QStringLiteral("silindi = 0");
    // The key names one header row; false: the rows of one document, always written together
    // with one change number (the claim moves all of them).
    bool tekSatir = true;
};

// What a document's own rules add to its claim.
struct BelgeTalebi {
    // Conditions of the document's own locks (not invoiced, written by this screen, ...).
    QString kosul;
    // Columns written by the claim itself, e.g. "sysupdkullanici = :u", and their values.
    QString set;
    QVariantMap degerler;
    // Called when a live document was not claimed, before the stale-copy refusal: throws the
    // message of the own lock that holds (invoiced, approved, day lock), if any.
    std::function<void()> kilitler;
    // Without `kilitler`: the one message of a live document that fails `kosul`.
    QString kilitMesaji;
    // Throws the refusal as the engine's own refusal type; an Error when empty.
    std::function<void(const QString&)> red;
};

// Claims the document: "update <tablo> set degisiklikno = degisiklikno + 1[, <set>] where
// <anahtar> and degisiklikno = :yuklu [and <canli>] [and <kosul>]" on `db` (inside the write
// transaction). Returns the new change number. When no row matches: a document gone or marked
// deleted is refused with kBelgeSilindi; a live one goes to `kilitler`, then is refused with
// kBelgeDegistirildi.
qint64 belgeyiSahiplen(DbConnection& db, const SaklananBelge& belge, qint64 yuklu, const BelgeTalebi& talep = {});

// The change number of the stored document as `db` sees it now; -1 when it is gone or deleted.
qint64 degisiklikNo(DbConnection& db, const SaklananBelge& belge);

} // namespace talvo
