#pragma once
// Bulk corrections of model or stock cards: listing by kinds, model codes and special codes
// or from a sheet, writing the ticked rows back, and deleting ticked cards no movement names.
#include "core/IleriBildirimler.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace talvo {

class ModelStokDuzeltmeService {
public:
    using Adim = std::function<bool(int konum, int toplam)>;   // false: cancelled

    explicit ModelStokDuzeltmeService(TDm& dm) : m_dm(dm) {}

    // Onay, Kod, Unvan, Aktif, Tema, Sezon, Kategori, Ok1..Ok5, BarkodNo, DigerBarkod, AsortiBarkod.
    static void alanlar(MemTable& mt);
    // stok: stock cards, else model cards. modelFiltre: one code, a list or a range (empty: none).
    void listele(bool stok, const QStringList& cinsler, const QString& modelFiltre, const QList<QStringList>& okler,
                 MemTable& mt);
    // Rows 2..n of the first sheet: B model, C colour, D size, E alternate barcode; the matching
    // stock cards, ticked. False when cancelled (mt then as it was).
    bool excelOku(const QString& yol, int n, MemTable& mt, const Adim& adim = {});
    // Any stock or production movement whose model or stock code begins with the code.
    bool IslemVarMi(const QString& kod);
    // Writes the ticked rows in one transaction. A barcode another card carries refuses the
    // whole write with a message naming that card (thrown before anything is written).
    void duzenle(bool stok, const MemTable& mt, const Adim& adim = {});
    // Deletes the ticked cards without movements in one transaction; the rows of the deleted
    // cards leave the table only after the commit. Returns how many were deleted.
    int sil(bool stok, MemTable& mt, const Adim& adim = {});

private:
    bool islemVar(DbConnection& db, const QString& kod);
    void kartSil(bool stok, const QString& kod);
    TDm& m_dm;
};

} // namespace talvo
