#pragma once
// The product filter the price list report and the price matrix share: each check box
// enables its field; the panel turns the ticked ones into a FiyatListeFiltre and keeps its
// state in "Rapor<user>.ini".
#include "core/IleriBildirimler.h"
#include "products/FiyatListeService.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QWidget>

namespace talvo {

class FiyatListeFiltrePaneli : public QWidget {
    Q_OBJECT
public:
    // `listeNoIle`: the report's ListeNo filter and the lookups on the edits.
    FiyatListeFiltrePaneli(bool listeNoIle, QWidget* parent);

    FiyatListeFiltre filtre() const;
    // The tick lists from their tables (the kinds from the kind cache when `cinsDahil`).
    void listeleriDoldur(bool cinsDahil);
    // "Rapor<user>.ini"
    static QString raporIniYolu();
    void kaydet(const QString& bolum) const;
    void yukle(const QString& bolum);

    QCheckBox *chbCins, *chbModelKod, *chbStokKod, *chbOk[5], *ChbTema, *ChbSezon, *Chbkategori,
        *chbFiyatListe = nullptr, *chbModelBazli;
    CheckCombo *cbCins, *CbOk[5], *CbTema, *CbSezon, *CbKategori;
    QLineEdit *EdtModelKod, *EdtStokKod, *EdtListeNo = nullptr;

private:
    void arama(QLineEdit* e, const QString& sql, const QString& alan, const QString& genislik);
    QList<QCheckBox*> kutular() const;
    QList<CheckCombo*> tikListeleri() const;
};

} // namespace talvo
