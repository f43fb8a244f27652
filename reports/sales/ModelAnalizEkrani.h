#pragma once
// The model analysis screen: one model's picture, stock, movements, production, cost sheet,
// prices, totals block with a what-if price, and the performance verdict; clicks on its grids
// fill the detail grids and open the colour windows and the sales detail.
#include "core/KurEksigi.h"
#include "reports/sales/ModelAnalizService.h"
#include "reports/sales/ModelToplamBlogu.h"
#include "shell/BaseForm.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace talvo {

class CheckCombo;
class GridView;
class MemTable;

// The class name the registry and the menus know the screen by.
inline const QString kModelAnalizEkrani = QStringLiteral("TFModelAnalizEkrani");
// The registered command that opens the screen for a model: argument "ModelKod".
inline const QString kModelAnaliziAc = QStringLiteral("ModelAnaliziAc");
// Checks the right 192000 ("Yetkiniz Yoktur!"), raises an open screen, else opens a new one
// (not modal) with the model preset; an empty code presets none.
void modelAnaliziAc(const QString& modelKod, QWidget* acan = nullptr);

// A picture the viewer may open: a file directly inside the picture folder whose content is a
// JPEG, PNG or BMP picture, whatever its name says.
bool resimAcilabilir(const QString& dosya, const QString& klasor);

class TFModelAnalizEkrani : public TFBaseForm {
    Q_OBJECT
    Q_PROPERTY(QString glbModelKod MEMBER glbModelKod)
public:
    explicit TFModelAnalizEkrani(QWidget* parent = nullptr);
    ~TFModelAnalizEkrani() override;

    QString glbModelKod;

    // ---- controls (their objectNames are these names) ----
    QLabel* Image1 = nullptr;
    QComboBox* chb_DepoKod = nullptr;
    QPushButton *btnBarLargeButton1 = nullptr, *btnBarLargeButton4 = nullptr, *btnBarLargeButton3 = nullptr,
                *btnBarLargeButton2 = nullptr;
    CheckCombo* ccb_Cins = nullptr;
    QLineEdit* edtModelKod = nullptr;
    QPushButton *BtnYenile = nullptr, *BtnModelKart = nullptr;
    QLineEdit* EdtModelUnvan = nullptr;
    QCheckBox* chbKarlilik = nullptr;
    QGroupBox* gbKarlilik = nullptr;
    QLabel *lb_MaliyetMiktar = nullptr, *lb_MaliyetBF = nullptr, *lb_MaliyetTutar = nullptr;
    QLabel *lb_Cikan = nullptr, *lb_SatisMiktar = nullptr, *lb_SatisBF = nullptr, *lb_SatisTutar = nullptr;
    QLabel *lb_Kar2 = nullptr, *lb_OlusanKarMiktar = nullptr, *lb_OlusanKarBF = nullptr, *lb_OlusanKarTutar = nullptr;
    QLabel *lb_KalanMiktar = nullptr, *lb_KalanTutar = nullptr;
    QLineEdit* ed_KalanBF = nullptr;
    QLabel *lb_SonucMiktar = nullptr, *lb_SonucBF = nullptr, *lb_SonucTutar = nullptr;
    QLabel* LbPerformans = nullptr;
    QLabel* lbKurEksik = nullptr;   // the rows left without a rate
    QPushButton *BtnDetay = nullptr, *btnBtnCikis = nullptr;
    QTabWidget *pgc1 = nullptr, *ts_HammaddeDurum = nullptr;
    GridView *dbgTV = nullptr, *dbgTVStokDurum = nullptr, *dbgTVHareketler = nullptr;
    GridView *dbgTVStokDurumDetail = nullptr, *dbgTVHareketlerDetail = nullptr, *dbgTVHareketlerSub = nullptr;
    GridView *dbgTVIstasyon = nullptr, *dbgHamMaddeDBTV = nullptr, *dbgYardimciDBTV = nullptr,
             *dbgAmbalajDBTV = nullptr, *dbgGenelGiderDBTV = nullptr, *dbgIstTV = nullptr;

    // ---- screen fields ----
    QString CinsKod, myfilter, cinsFiltre, modelresim_path;
    QDate HareketlerTarih;
    QString HareketlerTabloAdi;
    double SatisTutar = 0, KalanTutar = 0, SatisMiktar = 0, KalanMiktar = 0;

    // ---- handlers ----
    void BtnYenileClick();
    void edtModelKodExit();
    void edtModelKodPropertiesButtonClick();
    void btnBarLargeButton1Click() { gez(Gezinti::Ilk); }
    void btnBarLargeButton2Click() { gez(Gezinti::Son); }
    void btnBarLargeButton3Click() { gez(Gezinti::Sonraki); }
    void btnBarLargeButton4Click() { gez(Gezinti::Onceki); }
    void chbKarlilikClick();
    void ed_KalanBFKeyPress();
    void Image1DblClick();
    void BtnModelKartClick();
    void BtnDetayClick();
    void dbgTVCellClick();
    void dbgTVStokDurumCellClick();
    void dbgTVHareketlerCellClick();
    void dbgTVHareketlerDetailCellClick();
    void dbgTVIstasyonCellDblClick();
    void dbgHamMaddeDBTVCellDblClick();
    void ModelPerformans(const QString& pModelKod, double pGirenMiktar, double pMaliyetBF, double pSatisMiktar,
                         double pSatisTutar);

    // The texts of the totals block as shown.
    ModelToplamBlogu toplamlar() const;
    // Rows left without a rate by the last refresh.
    const KurEksigi& kurEksigi() const { return m_kurEksigi; }

protected:
    void FormShow() override;
    void FormClose() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    enum class Gezinti { Ilk, Son, Sonraki, Onceki };
    void gez(Gezinti g);
    void sifirla();
    void toplamlariYaz(const ModelToplamBlogu& b);
    ModelAnalizFiltresi filtre() const;
    void resimYukle(const QString& ad);
    void parayiGoster();
    QString model() const;

    std::unique_ptr<MemTable> mtHtTip, mtStokDurum, mtHareketler, mtIstasyonUretim, mtHamMadde, mtYardimci, mtAmbalaj,
        mtGenelGider, mtIstasyon, mtDepoDetay, mtCariDetay, mtAltDetay;
    KurEksigi m_kurEksigi;
    QColor m_yaziRengi;   // the verdict label's normal text colour
};

} // namespace talvo
