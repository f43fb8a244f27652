#pragma once
// "Cari Kart": the cards of customers (class "120") and suppliers ("320"), their
// sub-account in the chart of accounts, the saving user's card right, the card's reports
// and links and its customer-relations tab. The opener sets the class (glbKebir of the
// menu session), the form number and optionally DefaultCariNo and Tip.
#include "accounts/CariKartService.h"
#include "products/TanimKart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <functional>

namespace talvo {

class TFCizgi;
class TFOnizleme;

// What the sales despatch offers the card it opened with Tip "Satis": the account code of
// the card on screen when the card closes.
class YeniCariKodAlici {
public:
    virtual ~YeniCariKodAlici() = default;
    virtual void YeniCariKod(const QString& kod) = 0;
};

class TFrmYeniCari : public TFTanimKart {
    Q_OBJECT
    Q_PROPERTY(QString DefaultCariNo MEMBER DefaultCariNo)
    Q_PROPERTY(QString Tip MEMBER Tip)
public:
    explicit TFrmYeniCari(QWidget* parent = nullptr);

    // ---- state ----
    qint64 CariNo = 0;            // the number Ekle proposed
    QString DefaultCariNo;        // card to show (bare number), set by the opener
    QString Tip;                  // "Satis" when the sales despatch opened the card
    QString ResimYolu;            // file name of the picture in the account-picture folder
    QString kartyetkim;           // the user's card-rights condition, built at show
    bool OnMhsHesapNoAcalim = false;
    YeniCariKodAlici* satisFormu = nullptr;

    // ---- controls (every column's control is also found by its name) ----
    QTabWidget *cxPageControl1 = nullptr, *cxPageControl2 = nullptr;
    QWidget *tsGenelBilgiler = nullptr, *tsCrm = nullptr;
    QLineEdit *EdtKartNo = nullptr, *EdtHesapNo = nullptr, *EdtBankaKodu = nullptr, *EdtSubeKodu = nullptr;
    QLineEdit *EdtMusteriTemsilcisi = nullptr, *EdtSatisTemsilcisi = nullptr, *EdtFirmaSahib = nullptr;
    QLineEdit *EdtOrtak1 = nullptr, *EdtOrtak2 = nullptr, *EdtOrtak3 = nullptr;
    QLineEdit *EdtMagazaSayisi = nullptr, *EdtFirmaSayisi = nullptr, *EdtDistributorSayisi = nullptr;
    QPlainTextEdit *EdtUnvan = nullptr, *EdtFaturaAdres = nullptr, *EdtTeslimatAdres = nullptr;
    QComboBox *CbKartTipi = nullptr, *CbFaturaIl = nullptr, *CbTeslimatIl = nullptr, *CbFaturaUlke = nullptr,
              *CbTeslimatUlke = nullptr, *cbDefaultPB = nullptr, *CbOrtaklikYapisi = nullptr, *CbSirketYapisi = nullptr;
    QCheckBox *CbAktif = nullptr, *cbKurFarki = nullptr, *cxCheckBox1 = nullptr;
    QLabel *imgresim = nullptr, *lblBankaUnvan = nullptr, *lblSubeUnvan = nullptr;
    QPushButton* btnBtnRapor = nullptr;
    QMenu *pmRapor = nullptr, *pmTanim = nullptr, *pmResim = nullptr;
    QToolButton *BtnFirmaSahib = nullptr, *BtnOrtak1 = nullptr, *BtnOrtak2 = nullptr, *BtnOrtak3 = nullptr,
                *BtnOrtakYapi = nullptr, *BtnSirketYapi = nullptr, *BtnMagSay = nullptr, *BtnFirmaSay = nullptr,
                *BtnDistriSay = nullptr;
    QPushButton *BtnVarlik = nullptr, *BtnTeklif = nullptr, *BtnSiparis = nullptr;

    // ---- the card ----
    bool KayitOku(const QString& Kart_No) override;
    QString GetCariKartFiltre(const QString& pKartName) const;
    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnKaydetClick() override;
    void BtnSilClick() override;
    void BtnVazgecClick() override;
    void EdtKartNoExit();
    void EdtKartNoPropertiesButtonClick();
    void EdtHesapNoPropertiesButtonClick();
    void EdtBankaKoduPropertiesButtonClick();
    void EdtSubeKoduPropertiesButtonClick();
    void EdtMusteriTemsilcisiPropertiesButtonClick();
    void EdtSatisTemsilcisiPropertiesButtonClick();
    void cxCheckBox1Click();
    // The card types of the class (their own screen and right), then the type list again.
    void BtnKartTipiClick();
    // The class the opener chose ("120" or "320").
    QString kebir() const { return m_kebir; }
    // The account code of the card on screen.
    QString hesapKodu() const;

    // ---- reports and links ----
    void btnBtnRaporClick();
    void zelCariEkran1Click();
    void zet1Click();
    void Ekstre1Click();
    void EkstreDetay1Click();
    void SatRaporlarAylk1Click();
    void CariAnalizEkran1Click();
    void BtnYazdirClick();
    void btn1Click();
    void Dzenle1Click();
    void L1Click();
    void lkeEkle1Click();
    void BtnEvrakEkleClick();
    void imgresimClick();
    void ResimYkle1Click();
    void dxBarLargeButton1Click();   // İlk
    void dxBarLargeButton4Click();   // Önceki
    void dxBarLargeButton3Click();   // Sonraki
    void dxBarLargeButton2Click();   // Son
    static QString GetFileNameFromPath(const QString& pPath);
    // The picture file shown now (the stored picture or the placeholder).
    QString gosterilenResim() const { return m_resim; }

    // ---- customer relations ----
    void BtnFirmaSahibClick();
    void BtnOrtak1Click();
    void BtnOrtak2Click();
    void BtnOrtak3Click();
    void BtnOrtakYapiClick();
    void BtnSirketYapiClick();
    void BtnMagSayClick();
    void BtnFirmaSayClick();
    void BtnDistriSayClick();
    void BtnVarlikClick();
    void BtnTeklifClick();
    void BtnSiparisClick();

    // ---- openers (each checks its right and shows its refusal) ----
    // A card by account code ("M..." customer, "S..." supplier); nothing for other codes.
    static void CariKodIleAc(const QString& hesapKodu, QWidget* parent = nullptr);
    // The purchase document's new-account button (right 301100): an empty supplier card.
    static void SatinAlmadanAc(QWidget* parent = nullptr);
    // The sales despatch's "Yeni Cari": a customer card, the despatch's account shown.
    static void SatistanAc(const QString& hesapKodu, YeniCariKodAlici* satis, QWidget* parent = nullptr);

    // How modal windows of the card are shown (tests look at them instead).
    static inline std::function<void(QDialog& d)> modalGoster;
    // The open-file dialog of "Resim Yükle"; empty when cancelled.
    static inline std::function<QString()> resimSec;

protected:
    void FormShow() override;
    void FormClose() override;
    QStringList anahtarListesi() override;
    QString aramaSql() const override;
    void anahtarCikisAdimi() override;
    void gecisSonrasi(Durum d) override;
    // Enter moves to the next control; a memo keeps its own line breaks.
    void keyPressEvent(QKeyEvent* e) override;

private:
    CariKartService servis() const;
    void kur();   // builds the controls from the column table
    void listeleriDoldur();
    void ilListeleriDoldur();
    void ulkeListeleriDoldur();
    void yapiListesiDoldur(QComboBox* cb, const QString& tablo);
    QVariantMap degerler() const;
    void degerleriGoster(const QVariantMap& kart);
    void resimGoster(const QString& ad);
    void sayilariOku();
    bool crmModu(bool ekleDe = false);
    void crmAc(QDialog* d);
    void kisiAc(const QString& tip, const QString& ad);
    void modal(QDialog& d);
    // Opens another folder's screen through the registry with its presets; a screen that
    // is not built says so under `baslik`.
    void kayitliEkranAc(const QString& sinif, const QString& baslik, const QVariantMap& ayarlar, int tag = 0,
                        bool tekAcik = false);

    QString m_kebir;
    QString m_oneri, m_oneriHesap;   // the number Ekle proposed and its sub-account
    void sinirlariKur();
    bool m_sinirli = false;
    QString m_resim;
};

// Registers the account card, its customer-relations screens and the card's openers
// ("CariKartAc" with "kod", "CariKartSatinAlma").
void registerAccountsScreens();

} // namespace talvo
