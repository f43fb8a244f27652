#pragma once
// What the stock report screens read alike from their filter controls: a code filter while its
// box is ticked, the warehouse also while the rights hide its edit, the dates as their boxes
// show them, the check lists as their ticked codes. Each screen adds its own controls.
#include "core/IleriBildirimler.h"
#include "platform/CheckCombo.h"
#include "reports/IsaretliFiltre.h"
#include "reports/stock/StokFiltreKutulari.h"
#include "reports/stock/StokMizanService.h"
#include "shell/FiltreIzgarasi.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QList>

#include <functional>
#include <tuple>

namespace talvo {

// The warehouse lookup: the warehouses within the user's rights.
QString stokDepoAramaSql();

// The grid of a stock report's filters: the shared filter grid with the stock reports' own rows;
// every edit with a lookup runs the screen's one lookup. The screen connects the boxes (kutular)
// to its click handler.
class StokFiltreIzgarasi : public FiltreIzgarasi {
public:
    // `arama`: what the lookup button of an edit does.
    StokFiltreIzgarasi(QWidget* kutu, std::function<void(QLineEdit*)> arama);

    // An edit with its lookup button.
    QLineEdit* secici(const char* ad);
    // One row per code filter: box, its name and caption, edit and its name; each edit a lookup.
    using KodSatiri = std::tuple<QCheckBox**, const char*, const char*, QLineEdit**, const char*>;
    void kodSatirlari(std::initializer_list<KodSatiri> satirlar);
    // The special-code, theme, season and category rows.
    void ozellikSatirlari(StokOzellikKutulari& f);
    // The priced rows: "Drm" (its box left out of kutular), the filter currencies, the print currency.
    void fiyatSatirlari(QCheckBox*& chbDrm, CheckCombo*& cbDrm, QLabel*& lbFiltrePb, CheckCombo*& cb_FiltrePB,
                        QLabel*& lbDokumPb, QComboBox*& cb_DokumPB);

private:
    std::function<void(QLineEdit*)> m_arama;
};

// Secim: the fields of the controls' names (StokMizanSecimi's).
template <typename Secim>
void stokFiltreleriniAl(const StokFiltreKutulari& f, Secim& s)
{
    const auto listesi = [](const QCheckBox* k, const CheckCombo* c) {
        return k->isChecked() ? std::optional<StokMizanListesi>({c->checkedCodes(), c->displayText()}) : std::nullopt;
    };
    s.modelKod = isaretliMetin(f.chbModelKod, f.EdtModelKod);
    s.stokKod = isaretliMetin(f.chbStokKod, f.EdtStokKod);
    s.cariNo = isaretliMetin(f.chbCariNo, f.EdtCariNo);
    s.partiNo = isaretliMetin(f.chbPartiNo, f.EdtPartiNo);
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
