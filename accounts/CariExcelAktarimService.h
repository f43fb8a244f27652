#pragma once
// Account import from the workbook CariExcel beside the program: rows 2..N of the first
// sheet become a list of new cards numbered after the class's most recent card, then each
// card is written with its pre-accounting account in one transaction, never over an
// existing card or account.
#include "core/IleriBildirimler.h"

#include <QString>
#include <functional>
#include <optional>

namespace talvo {

class CariExcelAktarimService {
public:
    explicit CariExcelAktarimService(TDm& dm) : m_dm(dm) {}

    using Adim = std::function<bool(int konum, int toplam)>;

    // The row count typed in the dialog: 10 when it is not a number or the dialog was cancelled.
    static int satirSayisi(const std::optional<QString>& giris);
    // CariExcel.xlsx in the program folder, else CariExcel.xls; the .xlsx name when neither is there.
    QString calismaKitabi() const;
    // The list fields (KartNo, Unvan, ... Yetkili), made when missing.
    static void alanlar(MemTable& mt);
    // The number of the class's most recently created card (0 for none), the highest number
    // among cards of the same date and time; a number that is not an integer throws
    // ConvertError.
    qint64 numaraTabani(const QString& kebir);
    // Reads rows 2..n of the workbook's first sheet into a new list that replaces `mt` only
    // when the whole reading worked. Throws Error for a missing or unreadable workbook,
    // Abort on a cancel.
    void oku(const QString& yol, int n, const QString& kebir, MemTable& mt, const Adim& adim = {});
    // Writes every list row as a card of the class with its pre-accounting account, in one
    // write transaction. A card number or account that already exists refuses the whole
    // list with an Error naming the row, before anything is written.
    void kaydet(const QString& kebir, const MemTable& mt, const Adim& adim = {});
    // The refusal text naming the first list row whose card number or account exists; empty
    // when there is none.
    static QString cakisma(DbConnection& db, const QString& kebir, const MemTable& mt);

private:
    TDm& m_dm;
};

} // namespace talvo
