#pragma once
// The report workbooks: the one layout routine of the report screens (title in the merged
// first row, headers in row 3, typed cells from row 4, totals one row per currency), the frame
// of the invoice sheets, and the replace that leaves an open file as it was.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace talvo {

namespace report {
class XlsxKitap;
}

// A long run's step callback: false once the user cancelled.
using KitapAdimi = std::function<bool(int konum, int toplam)>;

// Writes the workbook beside the file first, then puts it in its place: a file that cannot be
// replaced (still open in the spreadsheet program) throws Error "Excel dosyası zaten açık.
// Kapatıp tekrar deneyin" and stays as it was.
void kitabiYerineYaz(const report::XlsxKitap& k, const QString& yol);

// The frame of the invoice sheets: centred D1 and B2, the first row's height, `genislikSayisi`
// columns of width 10, the title in row 1 at `baslikSutunu`, merged and bold from A1 to
// column `sonSutun` (0-based).
void kitapCercevesi(report::XlsxKitap& k, const QString& baslik, int baslikSutunu, int genislikSayisi, int sonSutun,
                    double yukseklik);

// A report's sheet. Row values follow the columns; a number column takes doubles (an invalid
// value is an empty cell: an amount without a rate; a text is written as text, the caption of
// a totals row), a date column QDate, text the rest.
struct RaporKitabi {
    enum class Tur { Metin, Sayi, Tarih };
    struct Sutun {
        QString baslik;
        Tur tur = Tur::Metin;
        QString bicim;   // a number column's own format; empty: sayiBicimi
    };
    QString baslik;
    int baslikSutunu = 3;               // 0-based: (1,4) unless the screen names another cell
    QString altBaslik;                  // a second title line in row 2 (the headers in row 4 then)
    QList<Sutun> sutunlar;
    QList<QVariantList> satirlar;
    bool toplamlar = false;             // totals rows after the last row
    int paraBirimiSutunu = -1;          // totals per currency of this column; -1: one row
    QString sayiBicimi = QStringLiteral("#,##0.00");
    QList<double> genislikler;          // column widths from A; the rest 10
    // Totals rows the screen made itself (bold, after the rows, typed like the rows): for
    // totals the plain per-currency rule cannot give.
    QList<QVariantList> hazirToplamlar;
    // A screen's own ranges, 0-based last columns (-1: the last column): the title and header
    // rows, the data rows' and the totals rows' fonts; `genislikSayisi` columns get widths
    // (-1: every column).
    int baslikSonSutun = -1, satirSonSutun = -1, toplamSonSutun = -1, genislikSayisi = -1;
    // Only these columns are summed (empty: every number column); with them an empty sheet
    // still closes with one totals row of zeros.
    QList<int> toplamSutunlari;
};

// Lays the sheet out (row 1 height 10, columns of width 10, A1 empty, the title merged over
// A1 to the last column and bold at size 10, row 3 bold, rows at size 8, totals bold at size
// 10), replaces the file and returns the path written (".xls" becomes ".xlsx"). Totals never
// add currencies: with a currency column one totals row per currency, in alphabetical order.
QString raporKitabiYaz(const RaporKitabi& k, const QString& yol, const KitapAdimi& adim = {});

} // namespace talvo
