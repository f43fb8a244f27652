#pragma once
// The model card's further actions: the stock-card wizard with the production-order and
// sales-order questions, the sewing tables ("GÜNCELLE"), the counts ("Getir"), production
// tracking, the four account editors' lookups, the screen openers, record navigation with
// the template design button, and the cutting-plan and sewing-sheet attachments. One object
// the card makes, so the card itself holds only the line that makes it.
#include "core/IleriBildirimler.h"
#include "products/ModelKartIslemService.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>

namespace talvo {

class TFModelKart;

class ModelKartIslemler : public QObject {
    Q_OBJECT
public:
    explicit ModelKartIslemler(TFModelKart* kart);
    static ModelKartIslemler* of(const TFModelKart* kart);

    QMenu* pmDikim = nullptr;
    QAction *GNCELLE1 = nullptr, *DikimTalimat1 = nullptr;

    // ---- wizard and what follows it ----------------------------------------------------
    void lb_wizardClick();
    void GNCELLE1Click();
    void BtnGetirClick();
    void BtnTakipClick();

    // ---- account editors ----------------------------------------------------------------
    void hesapAra(QLineEdit* e);   // the editor's lookup button

    // ---- screen openers -----------------------------------------------------------------
    void BtnKategoriClick() { tanimAc(QStringLiteral("TFKategoriTanim"), QStringLiteral("Kategori"), QStringLiteral("sss_pr_kategori")); }
    void BtnSezonClick() { tanimAc(QStringLiteral("TFSezonTanim"), QStringLiteral("Sezon"), QStringLiteral("sss_pr_sezon")); }
    void BtnTemaClick() { tanimAc(QStringLiteral("TFTemaTanim"), QStringLiteral("Tema"), QStringLiteral("sss_pr_tema")); }
    void BtnNitelikClick();
    void BtnYeniPazaryeriClick();
    void BtnPazarYerleriClick();
    QToolButton* BtnPazarYerleri = nullptr;   // hidden
    void BtnStokResimClick();
    void BtnKioksResimClick();

    // ---- navigation and design ----------------------------------------------------------
    void dxBarLargeButton1Click() { ucaGit(true); }     // İlk
    void dxBarLargeButton2Click() { ucaGit(false); }    // Son
    void dxBarLargeButton3Click() { komsuyaGit(1); }    // Sonraki
    void dxBarLargeButton4Click() { komsuyaGit(-1); }   // Önceki
    void btn1Click();

    // ---- cutting plans and sewing sheet ----------------------------------------------------
    void BtnPastal1Click() { ekle(0); }
    void BtnPastal2Click() { ekle(1); }
    void BtnDikimClick() { ekle(2); }
    // The model's sewing instruction with the card's pictures, stations and materials.
    void DikimTalimat1Click();
    // The washing-template picker (adding or changing).
    void EdtYikamaPropertiesButtonClick();

    // The file dialog of the attachments (tests replace it).
    static inline std::function<QString()> dosyaSec;

private:
    // Creates the screen with its presets and shows it modally; false (and the registry's
    // plain message) when it is not there.
    bool ac(const QString& sinif, const QString& baslik, const QVariantMap& ayarlar = {},
            const std::function<void(QWidget*)>& kapaninca = {});
    // Focuses an open one, else opens it with Tag and Model.
    void tekAc(const QString& sinif, const QString& baslik, int tag, const QVariantMap& ayarlar);
    void tanimAc(const QString& sinif, const QString& baslik, const QString& tablo);
    void ucaGit(bool ilk);
    void komsuyaGit(int yon);
    void bosalt();
    void ekle(int hangi);
    bool sor(const QString& soru) const;
    TFModelKart* m_kart;
    ModelKartIslemService m_servis;
};

} // namespace talvo
