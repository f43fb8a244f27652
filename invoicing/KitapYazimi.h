#pragma once
// What the invoice workbooks share: the step callback of a long write and the replace that
// leaves an open file as it was.
#include <QString>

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

} // namespace talvo
