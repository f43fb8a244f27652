#pragma once
// The printed retail slip of a sale: its lines grouped by sales account, unit price and VAT
// rate, the net amounts, the VAT and the total in words, and the payment lines; shown in the
// print preview on the template "FaturaPerakende".
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "pos/HizliSatisTuru.h"

#include <QMap>
#include <QString>
#include <functional>

namespace talvo {

class TFOnizleme;
class HizliSatisFisi;

struct PerakendeFisBaskisi {
    MemTable mtFatura;              // HesapUnvan, Miktar, BirimFiyat, Tutar
    QMap<QString, QString> metinler; // named template objects
};

// One line of a retail slip: its stock code, gross unit price in TL and quantity.
struct PerakendeFisSatiri {
    QString stokKod;
    double fiyat = 0, miktar = 0;
};

// The slip's rows and totals, shared by the till and the retail exchange: every line with its
// model card's VAT rate, rows by the stock card's account `hesapKolonu`, unit price and VAT
// rate; "lb_tutar", "lb_kdvtutar", "lb_toptutar" and "lb_yaziyla". A line whose stock card has
// no such account stops with "HesapNo Olmayan Kalemler Var!" (Abort).
void perakendeFisSatirlari(TDm& dm, const QString& hesapKolonu, const QList<PerakendeFisSatiri>& satirlar,
                           PerakendeFisBaskisi& baski);
// Whether the template "FaturaPerakende" is there; says so by name when not.
bool perakendeSablonVar(TDm& dm);
// Loads the template "FaturaPerakende", fills it and shows the preview; a missing template is
// said by name.
void perakendeFisGoster(TDm& dm, const PerakendeFisBaskisi& baski, const QString& tip, const QString& cariUnvan,
                        QWidget* parent);

class HizliSatisYazdirService {
public:
    explicit HizliSatisYazdirService(TDm& dm, const HizliSatisTuru& tur = satisTuru()) : m_dm(dm), m_tur(tur) {}

    // The slip of the shown sale. A line whose stock card has no sales account stops with
    // "HesapNo Olmayan Kalemler Var!" (Abort).
    void hazirla(const HizliSatisFisi& fis, PerakendeFisBaskisi& baski);
    // Loads the template, fills it and shows the preview; a missing template is said by name.
    void yazdir(const HizliSatisFisi& fis, QWidget* parent);
    // Opens the template editor on the template.
    void sablonDuzenle(QWidget* parent);

    // How the filled preview is shown (tests look at it instead).
    static std::function<void(TFOnizleme&)>& onizleyici();

private:
    TDm& m_dm;
    const HizliSatisTuru& m_tur;
};

} // namespace talvo
