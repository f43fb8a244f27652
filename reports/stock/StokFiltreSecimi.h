#pragma once
// What the stock report screens read alike from their filter controls: a code filter while its
// box is ticked, the warehouse also while the rights hide its edit, the dates as their boxes
// show them, the check lists as their ticked codes. Each screen adds its own controls.
#include "platform/CheckCombo.h"
#include "reports/stock/StokMizanService.h"

#include <QCheckBox>
#include <QLineEdit>

namespace talvo {

// The warehouse lookup: the warehouses within the user's rights.
QString stokDepoAramaSql();

// Form: chb/Edt ModelKod, StokKod, CariNo, PartiNo, DepoKod; chbTarih, EdtTarih1, EdtTarih2;
// chbCins/cbCins, chbHareketTipi/cbHareketTip, chbOk/CbOk[5], ChbTema/CbTema, ChbSezon/CbSezon,
// Chbkategori/CbKategori. Secim: the fields of the same names (StokMizanSecimi's).
template <typename Form, typename Secim>
void stokFiltreleriniAl(const Form& f, Secim& s)
{
    const auto metin = [](const QCheckBox* k, const QLineEdit* e) {
        return k->isChecked() ? std::optional<QString>(e->text()) : std::nullopt;
    };
    const auto listesi = [](const QCheckBox* k, const CheckCombo* c) {
        return k->isChecked() ? std::optional<StokMizanListesi>({c->checkedCodes(), c->displayText()}) : std::nullopt;
    };
    s.modelKod = metin(f.chbModelKod, f.EdtModelKod);
    s.stokKod = metin(f.chbStokKod, f.EdtStokKod);
    s.cariNo = metin(f.chbCariNo, f.EdtCariNo);
    s.partiNo = metin(f.chbPartiNo, f.EdtPartiNo);
    // a warehouse fixed by the rights hides the edit and always filters
    if (f.chbDepoKod->isChecked() || f.EdtDepoKod->isHidden())
        s.depoKod = f.EdtDepoKod->text();
    s.tarih = f.chbTarih->isChecked();
    s.tarih1 = f.EdtTarih1->displayText();
    s.tarih2 = f.EdtTarih2->displayText();
    s.cins = listesi(f.chbCins, f.cbCins);
    s.hareketTipi = listesi(f.chbHareketTipi, f.cbHareketTip);
    for (int i = 0; i < 5; ++i)
        s.ok[i] = listesi(f.chbOk[i], f.CbOk[i]);
    s.tema = listesi(f.ChbTema, f.CbTema);
    s.sezon = listesi(f.ChbSezon, f.CbSezon);
    s.kategori = listesi(f.Chbkategori, f.CbKategori);
}

} // namespace talvo
