#pragma once
// Reading marketplace order exports, despatch lists and incoming e-invoice lists into the
// imported-row table. Every layout is fixed by column position; the layouts are data, one
// reader walks them. Nothing here writes to the database.
#include "core/IleriBildirimler.h"
#include "platform/Database.h"

#include <QString>
#include <functional>
#include <optional>

namespace talvo {

class PazarYeriAktarimService {
public:
    // The screen's modes.
    inline static const QString kTrendyol = QStringLiteral("Trendyol");
    inline static const QString kTicimax = QStringLiteral("Ticimax");
    inline static const QString kFatura = QStringLiteral("Fatura");
    inline static const QString kEFatura = QStringLiteral("E-Fatura");

    // What the screen gives the import besides the file.
    struct Secenek {
        QString tip;       // the mode
        int kdvOran = 8;   // "Kdv Oran" (Trendyol)
        QString hesapNo;   // "Hesap No" at the time of the import (E-Fatura)
    };
    // Progress of a run: answers false once the user cancelled.
    using Adim = std::function<bool(int konum, int toplam)>;

    explicit PazarYeriAktarimService(TDm& dm);
    ~PazarYeriAktarimService();

    // The mode's fields in the grid's order (the table loses its old fields and rows).
    static void alanlar(const QString& tip, MemTable& mt);

    // The answer of the row-count box: nullopt (Cancel) cancels; a text that is no whole
    // number counts as 10.
    static std::optional<int> satirSayisi(const std::optional<QString>& cevap);

    // Reads rows 2..n of the first worksheet into mt, the mode's fields made anew. A file
    // that does not open throws before mt is touched. A cell that does not convert (or a
    // quantity of 0 in the marketplace modes) throws naming its sheet row and column; the
    // rows before it are in mt. A cancelled run leaves mt as it was and returns false.
    bool oku(const QString& yol, int n, const Secenek& secenek, MemTable& mt, const Adim& adim = {});

    // "129,99" -> 129.99 (house number format); throws ConvertError.
    static double TutarNoktaSil(const QString& pTutar);
    // Each of , . x / : + - becomes one blank; the length stays.
    static QString AdresNoktaSil(const QString& pTutar);
    // The stock code of a model and barcode (an empty barcode matches cards without one);
    // empty when none.
    QString KodKontrol(const QString& pKod, const QString& pBarkod);
    // The account that carries a tax number; empty when none.
    QString GetCariNo(const QString& pVNo);

private:
    TDm& m_dm;
    // prepared once per import: one look-up a row
    std::optional<SqlQuery> m_stokKod, m_stokKodBos;
    std::optional<SqlQuery> m_cariNo;
};

} // namespace talvo
