#pragma once
// "FSModel": one model's stock in a warehouse (active cards of the warehouse's kinds, above
// zero per lot); the quantities in series ("Mik.") and prices per piece ("Bf") typed in
// become the opener's lines through its line receiver on "Tamam".
#include "core/IleriBildirimler.h"
#include "stock/movements/StokSatirAlicisi.h"
#include "store_terminal/SecimFormu.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

namespace kaspo {

class TDm;

struct SModelSatiri {
    QString modelKod, stokKod, unvan, partiNo, barkodNo;
    double mevcut = 0;
};

// The model's rows; throws on a failing query.
QList<SModelSatiri> sModelSatirlari(TDm& dm, const QString& depoKod, const QString& pDepoKod, const QString& modelKod);

// One line of a row through the receiver: `Miktar` = series × pieces per series; with a price
// per piece `ListeFiyat` = `BCode` = the price and `Tutar` = `TopTutar` = `Miktar` × price,
// else all amounts 0. False when the receiver refused.
bool sModelSatiriAktar(TDm& dm, talvo::StokSatirAlicisi& alici, const SModelSatiri& s, double seri,
                       const QVariant& fiyat);

class TFSModel : public TFSecimFormu {
    Q_OBJECT
public:
    explicit TFSModel(QWidget* parent = nullptr);

    QString gDepoKod, pDepokod, gModelKod, gHT;
    talvo::StokSatirAlicisi* Alici = nullptr;   // the opener's lines

    QComboBox* cbtip = nullptr;
    QLineEdit* EdDeger = nullptr;

    void Yukle();
    void EdDegerPropertiesChange();
    void BtnTamamClick() override;

protected:
    void FormShow() override;
    void FormClose() override;
};

} // namespace kaspo
