#pragma once
// What the till, the exchange dialog and the product inquiry share on screen: the line grid's
// columns ("Ürün" ... "TTutar" with their sums) and the scanned product's header (barcode
// edit, search button, the labels and the picture).
#include <QString>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace talvo {

class GridView;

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

} // namespace talvo
