#pragma once
// "URETIM EKSTRE": the production statement. Filters over the production movement view, the
// grouping and the order; "Yazdır" fills the statement and shows it in the print preview,
// "Düzenle" opens the template. Other screens use it without showing it (hazirla).
#include "production/UretimEkstreService.h"
#include "shell/RaporDialog.h"

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace talvo {

class CheckCombo;
class MemTable;

class TFrmUretimEkstre : public TFrmMizanRapor {
    Q_OBJECT
    Q_PROPERTY(QString Tip MEMBER Tip)
public:
    explicit TFrmUretimEkstre(QWidget* parent = nullptr);
    ~TFrmUretimEkstre() override;

    QString Tip;   // the opener's grouping preset ("Model", "Stok", "Renk")
    QCheckBox *chtarih = nullptr, *ChCins = nullptr, *ChHareketTipi = nullptr, *ChFasoncu = nullptr,
              *ChIstasyon = nullptr, *ChModelKod = nullptr, *ChStokKod = nullptr, *ChUretimEmri = nullptr;
    QLineEdit *DTarih1 = nullptr, *Dtarih2 = nullptr, *EdtCins = nullptr, *EdtFasoncu = nullptr, *EdtModelKod = nullptr,
              *EdtStokKod = nullptr, *EdtUretimEmri = nullptr;
    CheckCombo *CHareketTipi = nullptr, *CIstasyonKod = nullptr;
    QCheckBox* chbOk[5] = {};
    CheckCombo* CbOk[5] = {};
    QCheckBox *ChbTema = nullptr, *ChbSezon = nullptr, *Chbkategori = nullptr;
    CheckCombo *CbTema = nullptr, *CbSezon = nullptr, *CbKategori = nullptr;
    QComboBox *cbTip = nullptr, *cbSiralama = nullptr;
    MemTable* mt = nullptr;

    // The station list: receipts, orders, then every station code.
    void IstasyonlariDoldur();
    // Special codes, themes, seasons and categories (filled when the screen is shown).
    void OzellikleriDoldur();
    // Enables each filter control while its box is ticked.
    void chtarihClick();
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

private:
    std::unique_ptr<MemTable> m_mt;
};

} // namespace talvo
