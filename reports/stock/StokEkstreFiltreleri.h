#pragma once
// The filter boxes the two stock statements share: each filter a box that enables its value
// control, the lookups of the code edits, the lists filled at creation and at show, and the
// selection a run is made from.
#include "core/IleriBildirimler.h"
#include "reports/stock/StokEkstreService.h"
#include "reports/stock/StokFiltreKutulari.h"

namespace talvo {

class StokEkstreFiltreleri : public StokFiltreKutulari {
public:
    QCheckBox* chbBarkodNo = nullptr;
    QLineEdit* EdtBarkodNo = nullptr;
    QLabel* cxLabel1 = nullptr;   // beside the warehouse edit; always hidden
    // the priced statement's
    QCheckBox* chbDrm = nullptr;
    CheckCombo* cbDrm = nullptr;
    CheckCombo* cb_FiltrePB = nullptr;
    QComboBox* cb_DokumPB = nullptr;

    // Enables every value control from its box.
    void chbTarihClick();
    // The multi-pick list of a code edit; a confirmed choice replaces its text.
    void EdtPropertiesButtonClick(QLineEdit* edit);
    struct Arama {
        QString sql, alan, genislik;
    };
    Arama arama(const QLineEdit* edit) const;
    // The special-code, theme, season and category lists, before the filters are restored.
    void listeleriDoldur(TDm& dm);
    // The warehouse rights after the restore: a single permitted warehouse fills and hides the edit.
    void depoYetkisi(TDm& dm);
    StokEkstreSecimi secim() const;

protected:
    // Builds the boxes into `kutu`; the priced statement also gets "Drm" and the two currency
    // choices and offers twelve movement kinds.
    void filtreleriKur(QWidget* form, QWidget* kutu, bool fiyatli);

private:
    bool m_fiyatli = false;
};

} // namespace talvo
