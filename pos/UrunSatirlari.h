#pragma once
// What the till, the exchange dialog and the product inquiry share on screen: the line grid's
// columns ("Ürün" ... "TTutar" with their sums) and the scanned product's header (barcode
// edit, search button, the labels and the picture).
#include "core/IleriBildirimler.h"

#include <QString>
#include <optional>

namespace talvo {

// The columns of a till line grid: "Ürün", "Miktar", "PFyt", "TFyt", "PTut", "TTutar".
void satirSutunlariniKur(GridView* grid);

struct UrunBasligi {
    QLineEdit* EdtBarkod = nullptr;
    QPushButton* BtnSorgula = nullptr;
    QLabel *LblBarkod = nullptr, *LblModel = nullptr, *LblUnvan = nullptr, *LblRenk = nullptr, *LblBeden = nullptr,
           *LblAdet = nullptr, *imgResim = nullptr;
    // Lays the header out on `parent`; "Adet" only when `adet`.
    QGridLayout* kur(QWidget* parent, bool adet);
};

// "Sorgula" of a product header: the store's stock lookup of `depoKod` (its search column
// remembered under "<dialog>.BtnSorgula"); the barcode picked, nullopt when none was.
std::optional<QString> depodanBarkodSec(const QWidget* dialog, const QString& depoKod);

} // namespace talvo
