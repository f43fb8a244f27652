#pragma once
// Model and stock cards from a spreadsheet: rows 4..N of the first sheet, fixed columns,
// read into a table the user may correct; saved as one model card per model code and one
// stock card per row, in reading order, after the codes were checked.
#include "core/IleriBildirimler.h"

#include <QString>
#include <functional>

namespace talvo {

class ModelStokAktarimService {
public:
    explicit ModelStokAktarimService(TDm& dm) : m_dm(dm) {}

    using Adim = std::function<bool(int konum, int toplam)>;

    // CinsKod, ModelKod, ModelUnvan, StokKod, StokUnvan, Renk, Beden, Barkod, Ok1..Ok5, the
    // four accounts, AlternatifBarkod, AsortiBarkod, Tema, Sezon, Kategori, and Sira (the
    // reading order, which the save follows whatever order the grid shows).
    static void alanlar(MemTable& mt);
    // Appends the sheet's rows 4..n (not past its last row) with the kind; the table is
    // left as it was when the workbook cannot be read (Error) or the run is cancelled (Abort).
    void oku(const QString& yol, int n, const QString& cinsKod, MemTable& mt, const Adim& adim = {});
    // KartReddi for a stock code or barcode already here or repeated, before any write;
    // any other error rolls the whole save back.
    void kaydet(const MemTable& mt, const Adim& adim = {});

private:
    TDm& m_dm;
};

} // namespace talvo
