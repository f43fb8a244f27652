#pragma once
// "Üretim Özel Rapor": the printed special report of the production overview. Four pick
// lists filled from the overview's last result, a quantity range, the picture sheet and the
// grouping; "YAZDIR" previews, "DÜZENLE" opens the template that "YAZDIR" would use.
#include "core/IleriBildirimler.h"
#include "production/UretimOzelRaporService.h"
#include "shell/RaporDialog.h"

#include <functional>
#include <memory>

namespace talvo {

class TFRUretimOzel : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFRUretimOzel(QWidget* parent = nullptr);
    ~TFRUretimOzel() override;

    UretimOzelDevir devir;   // preset by the overview
    int sqlid() const { return devir.sqlid; }

    QCheckBox *chbIstasyon = nullptr, *chbFasoncu = nullptr, *chbModelKod = nullptr, *chbStokKod = nullptr,
              *chbMiktar = nullptr, *chbResim = nullptr;
    CheckCombo *cbIstasyon = nullptr, *cbFasoncu = nullptr, *cbModelKod = nullptr, *cbStokKod = nullptr;
    QLineEdit *edtMiktar1 = nullptr, *EdtMiktar2 = nullptr;
    QComboBox* CbGrup = nullptr;
    MemTable* AnaSorgu = nullptr;

    // Enables a list while its box is ticked and refills it from the hand-over.
    void listeTiklandi(QCheckBox* kutu);
    // The choices as typed values; nullopt after a message.
    std::optional<UretimOzelRaporSecimi> secim();
    // Fills AnaSorgu; false after a message.
    bool hazirla();
    void BtnYazdirClick();
    void BtnDuzenleClick();
    // How the preview is shown (tests read it).
    static inline std::function<void(QDialog&)> onizlemeGoster;

private:
    std::unique_ptr<MemTable> m_mt;
};

} // namespace talvo
