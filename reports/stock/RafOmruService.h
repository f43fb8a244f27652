#pragma once
// The shelf-life report without widgets: per model whose cards carry a shelf life and per
// chosen depot, the remaining quantity, the first and last entry and sale despatch, the
// weighted average entry and exit days and the day counts between them; the detail of one
// row by day and kind; the workbook; the user's column visibility in grid_visible.
#include "core/IleriBildirimler.h"
#include "platform/report/XlsxKitap.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace talvo {

class RafOmruService {
public:
    explicit RafOmruService(TDm& dm) : m_dm(dm) {}

    // The result fields of `mt`, made when missing.
    static void alanlar(MemTable& mt);
    // The main query for the depots typed in the box, within the user's warehouse rights, as
    // one statement (the refresh reads the same figures summed per card first).
    QString anaSorgu(const QString& depoMetni) const;
    // Empties `mt` and fills it in the main query's order. `ilerleme(done, total)` false
    // stops (cancel); the rows made so far stay. A failing query throws.
    bool yenile(const QString& depoMetni, const QDate& bugun, MemTable& mt,
                const std::function<bool(int, int)>& ilerleme = {});

    // Whole calendar days between two days, either order; nothing when one is missing.
    static std::optional<int> gunFarki(const QDate& a, const QDate& b);
    // The quantity-weighted average of days (in date order): base the first of the first
    // day's month, mean offset rounded halves away from zero; nothing without rows or with a
    // total of 0.
    static QDate agirlikliOrtalama(const QList<std::pair<QDate, double>>& gunler);

    // One row of the report by day and kind without sale despatches and their returns.
    void detay(const QString& depoKod, const QString& modelKod, MemTable& mt);
    static void detayAlanlari(MemTable& mt);

    // RafOmru.xlsx: title, headers in row 3, one row per record from row 4.
    static report::XlsxKitap kitap(const MemTable& mt);
    static const QStringList& kitapBasliklari();

    // Column visibility of `form` for `kullanici`: the stored rows (column, visible).
    QList<std::pair<QString, int>> gorunurluk(const QString& form, const QString& kullanici);
    // A first show: the rows that are missing, visible, in one transaction.
    void tohumla(const QString& form, const QStringList& sutunlar, const QString& kullanici);
    // A move: the column's row set (made when missing), one transaction.
    void tasi(const QString& form, const QString& sutun, bool gorunur, const QString& kullanici);

private:
    TDm& m_dm;
};

} // namespace talvo
