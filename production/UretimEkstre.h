#pragma once
// "URETIM EKSTRE": the production statement. Filters over the production movement view, the
// grouping and the order; "Yazdır" fills the statement and shows it in the print preview,
// "Düzenle" opens the template. Other screens use it without showing it (hazirla).
#include "core/IleriBildirimler.h"
#include "production/UretimEkstreService.h"
#include "production/UretimRaporFiltresi.h"
#include "shell/RaporDialog.h"

#include <functional>
#include <memory>

namespace talvo {

// The filter controls are the panel's, under the form's names (its openers set them).
class TFrmUretimEkstre : public TFrmMizanRapor, public UretimRaporKontrolleri {
    Q_OBJECT
    Q_PROPERTY(QString Tip MEMBER Tip)
public:
    explicit TFrmUretimEkstre(QWidget* parent = nullptr);
    ~TFrmUretimEkstre() override;

    QString Tip;   // the opener's grouping preset ("Model", "Stok", "Renk")
    TUretimRaporFiltresi* Filtre = nullptr;
    QComboBox *cbTip = nullptr, *cbSiralama = nullptr;
    MemTable* mt = nullptr;

    // Ticks the station entries with this description (an opener's preset).
    void istasyonIsaretle(const QString& aciklama);
    std::optional<UretimEkstreFiltresi> filtre();
    // Fills the statement without showing it; false after a message, a declined rate or a cancel.
    bool hazirla();
    void BtnYazdirClick();
    void BtnDuzenleClick();
    // The built-in layout, used while no template file is beside the program.
    static QString yerlesikSablon();
    // How the preview is shown (tests close it).
    static inline std::function<void(QDialog&)> onizlemeGoster;

protected:
    void FormShow() override;
    void FormClose() override;
};

} // namespace talvo
