#pragma once
// What the model analysis and the model sales analysis share: the left panel (model, depot and
// kind filters, picture, totals block with a what-if price), the verdict, the stock and
// movement grids and the refresh steps over them. Each screen adds its own right-hand side and
// the steps that fill it.
#include "core/IleriBildirimler.h"
#include "core/KurEksigi.h"
#include "reports/sales/ModelAnalizService.h"
#include "reports/sales/ModelToplamBlogu.h"
#include "shell/BaseForm.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QVariantMap>

#include <array>
#include <functional>
#include <memory>
#include <tuple>

namespace talvo {

class BugununKurlari;
class GridColumn;

inline constexpr int kParaHakki = 240317;

// Opens one of the single-instance analysis screens: the right 192000 unless told not to
// ("Yetkiniz Yoktur!"), an open one only raised, else a new one (not modal) with the caption
// and the preset properties (empty ones left out). The analyses stay open beside the screens
// they came from.
void analizEkraniAc(const QString& sinif, const QString& baslik, const QVariantMap& ayarlar, QWidget* acan,
                    bool hakSor = true);

// The model card of the code (form number 151400), modal; an empty code opens nothing.
void modelKartiAc(const QString& modelKod, QWidget* parent);

// A picture the viewer may open: a file directly inside the picture folder whose content is a
// JPEG, PNG or BMP picture, whatever its name says.
bool resimAcilabilir(const QString& dosya, const QString& klasor);

class TFModelAnalizTaban : public TFBaseForm {
    Q_OBJECT
    Q_PROPERTY(QString glbModelKod MEMBER glbModelKod)
public:
    // What tells the two screens apart on the shared part. The object name is the registry
    // name without its "T", the INI section without "TF".
    struct Ayar {
        QString sinif, baslik;              // registry name, caption
        QString depo, cins, model, toplamlar;   // the left panel's captions
        bool karSonucParali = true;         // "Kar", "Sonuç" and their quantities need the money right
    };
    TFModelAnalizTaban(const Ayar& ayar, QWidget* parent);

    // Opens the screen `sinif` as analizEkraniAc does, preset to the model (none when empty).
    static void ac(const QString& sinif, const QString& baslik, const QString& modelKod, QWidget* acan);
    ~TFModelAnalizTaban() override;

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
    GridView *dbgTVStokDurum = nullptr, *dbgTVHareketler = nullptr;

    // ---- screen fields ----
    QString CinsKod, myfilter, cinsFiltre, modelresim_path;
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

    // The screen's own refresh steps, after the movement history and before the totals block.
    virtual void kendiAdimlari(ModelAnalizService& s, const ModelAnalizFiltresi& f, BugununKurlari& kurlar,
                                KurEksigi& eksik) = 0;

    ModelAnalizFiltresi filtre() const;
    QString model() const;

    QVBoxLayout* sag = nullptr;   // the right-hand panel under the verdict row
    std::unique_ptr<MemTable> mtStokDurum, mtHareketler;

private:
    enum class Gezinti { Ilk, Son, Sonraki, Onceki };
    void gez(Gezinti g);
    void sifirla();
    void toplamlariYaz(const ModelToplamBlogu& b);
    void resimYukle(const QString& ad);
    QString bolum() const { return m_ayar.sinif.mid(2); }   // the INI section

    Ayar m_ayar;
    KurEksigi m_kurEksigi;
    QColor m_yaziRengi;   // the verdict label's normal text colour
};

// Shared by the analysis screens' layouts.
namespace analiz {
QLabel* etiket(QWidget* parent, const QString& ad, const QString& metin = {});
QPushButton* dugme(QWidget* parent, const QString& ad, const QString& metin);
GridView* izgara(QWidget* parent, const QString& ad, MemTable* mt);
GridColumn* sutun(GridView* g, const QString& alan, const QString& baslik, const QString& bicim = {},
                  bool toplam = false, int genislik = 80);

// SatisMiktar, IadeMiktar, Bf, Tutar (footers but under Bf) and Rpt: what a buyer took.
void satisSutunlari(GridView* g);
// Enter in the code field runs `enter` with the refresh button focused; leaving the field for
// anywhere else runs `cikis`.
void kodAlaniniBagla(QWidget* ekran, QLineEdit* alan, QPushButton* yenile, std::function<void()> enter,
                     std::function<void()> cikis);
// The four navigation buttons (first, last, next, previous) call `gez` with 0 to 3.
void gezintiyiBagla(QWidget* ekran, const std::array<QPushButton*, 4>& dugmeler, std::function<void(int)> gez);
// Every label but `haric` led by two blanks, in plain text.
void etiketleriDuzelt(QWidget* form, const QWidget* haric);
// The controls tagged with the money right shown only with it.
void paraHakkiniUygula(QWidget* form);

// A totals block "gbKarlilik": the headers "Miktar", "Fyt(TL)", "Tut(TL)" (the last two under
// the money right), then rows of a caption and value labels in a fixed font.
class ToplamKutusu {
public:
    explicit ToplamKutusu(QWidget* parent);
    QGroupBox* kutu() const { return m_kutu; }
    QLabel* satirBasi(const QString& ad, const QString& metin, int satir, bool para);
    QLabel* deger(const QString& ad, int satir, int sutunNo, bool para);
    QLineEdit* giris(const QString& ad, int satir, int sutunNo);
    // The first three rows, as both analyses have them: `ilk` (cost or received), "Satış"
    // (lb_Cikan) and "Kar" (lb_Kar2, its caption and quantity under the money right when
    // `karPara`). The labels in the order: the first row's three, lb_Cikan and its three,
    // lb_Kar2 and its three.
    using UcSatir = std::tuple<QLabel*, QLabel*, QLabel*, QLabel*, QLabel*, QLabel*, QLabel*, QLabel*, QLabel*,
                               QLabel*, QLabel*, QLabel*>;
    UcSatir ucSatir(const QString& ilk, bool karPara);
    // The block's cost, sales and profit texts into the value labels of those rows (the
    // first row's three, the sales row's three, the profit row's three).
    static void ucSatiriYaz(const std::array<QLabel*, 9>& degerler, const ModelToplamBlogu& b);

private:
    QGroupBox* m_kutu;
    QGridLayout* m_tablo;
    QFont m_sabit;
};
} // namespace analiz

} // namespace talvo
