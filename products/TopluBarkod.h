#pragma once
// TFTopluBarkod "Toplu Barkod Yıkama": labels of many stock cards at once, and one model's
// label attributes kept on the model and all its stock cards.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "products/TopluBarkodService.h"
#include "shell/BaseForm.h"

#include <QMap>
#include <array>
#include <functional>

namespace talvo {

class TFTopluBarkod : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFTopluBarkod(QWidget* parent = nullptr);

    QComboBox* CbCins = nullptr;
    QLineEdit *edtModelKod = nullptr, *EdtAsorti = nullptr, *EdtYikama = nullptr, *EdtEkKarakter = nullptr;
    QToolButton *edtModelKodButton = nullptr, *EdtAsortiButton = nullptr, *EdtYikamaButton = nullptr;
    QToolButton *dbgTVAsortiKalipButton = nullptr, *dbgTVYikTalButton = nullptr;
    QLabel* lb_simge = nullptr;
    QCheckBox *chbSeri = nullptr, *chbTekleme = nullptr;
    // the filters in the service's order: Tema, Sezon, Kategori, Özel Kod 1 ... 5
    std::array<QCheckBox*, 8> filtreKutulari{};
    std::array<CheckCombo*, 8> filtreListeleri{};
    std::array<QLabel*, 4> resimler{};   // Resim, resim2, resim3, resim4
    QPushButton *BtnGoster = nullptr, *BtnGuncelle = nullptr, *BtnStokOlustur = nullptr, *BtnBarkod = nullptr,
                *BtnYikama = nullptr, *BtnDuzenle = nullptr;
    QMenu *pmDuzenle = nullptr, *pmBarkod = nullptr, *pmYikama = nullptr;
    QAction *DuzenleBarkod = nullptr, *DuzenleYikama = nullptr;
    GridView* dbgTV = nullptr;
    MemTable mtT;
    MemTable mt;   // label records, "frxDBDataset1"
    report::Report frxReport1;

    // the loaded model's values
    TopluBarkodService::Model model;
    std::array<QString, 4> resimAdlari;   // resimyolu, eresim2, eresim3, eresim4
    QString seri;

    // The file a picture slot loads (tests set it; by default a file dialog).
    std::function<QString()> resimSec;

    void CbCinsPropertiesCloseUp();
    void chbOk1Click();
    void edtModelKodExit();
    void edtModelKodAra();
    void EdtAsortiExit();
    void EdtAsortiAra();
    void EdtYikamaAra();
    void BtnGosterClick();
    void BtnGuncelleClick();
    void BtnStokOlusturClick();
    void ResimYukle(int slot);
    void ResimSil(int slot);
    void BarkodYazdir(const QString& dosya);
    void YikamaYazdir(const QString& dosya);
    void BarkodDuzenle(const QString& dosya);
    void YikamaDuzenle(const QString& dosya);

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void resimGoster(int slot);
    QMap<QString, QStringList> isaretliFiltreler() const;
};

} // namespace talvo
