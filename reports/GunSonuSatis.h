#pragma once
// TFGunSonuSatis ("Gün Sonu"): the filters of the end-of-day report, the store pick that fills
// them from the store cards, the report with its sales summary block and mail, and "Özet",
// the summary screen over the same filters. The store pick (magazaSecildi, TextDoldur) works
// on any screen with controls of the same names.
#include "reports/FinansRaporTaban.h"
#include "reports/GunSonuService.h"

namespace talvo {

// The store pick of the report screens: on close-up every ticked store's card fills the
// filters (TextDoldur); the controls are found by name ("chtarih" or the given date box).
void magazaSecildi(QWidget* ekran, const char* tarihKutusu = "chtarih");
void TextDoldur(QWidget* ekran, const QString& pMagazaKod, const char* tarihKutusu = "chtarih");

class TFGunSonuSatis : public TFFinansRaporDialog {
    Q_OBJECT
public:
    explicit TFGunSonuSatis(QWidget* parent = nullptr);
    ~TFGunSonuSatis() override;

    QCheckBox* chtarih = nullptr;
    QLineEdit* EdtTarih1 = nullptr;
    QLineEdit* EdtTarih2 = nullptr;
    QCheckBox* ChDepoKod = nullptr;
    QLineEdit* EdtDepoKodu = nullptr;
    QCheckBox* chKasa = nullptr;
    QLineEdit* EdtKasaNo = nullptr;
    QCheckBox* chBanka = nullptr;
    QLineEdit* EdtBankaNo = nullptr;
    QCheckBox* chKrediKarti = nullptr;
    QLineEdit* EdtKkPortfoyNo = nullptr;
    QCheckBox* chCek = nullptr;
    QLineEdit* EdtCekPortfoy = nullptr;
    QCheckBox* chMagazaKod = nullptr;
    CheckCombo* chbMagazaKod = nullptr;
    QCheckBox* chbMail = nullptr;
    QComboBox* cbMail = nullptr;         // "Pdf", "Excel"
    QCheckBox* chkToplamAdet = nullptr;
    QPushButton* BtnOzet = nullptr;

    double KurUSD = 0, KurEUR = 0, KurGBP = 0;   // the selling rates when the screen was made
    QStringList STFiltre;
    GunSonuSonucu sonuc;                          // of the last print

    GunSonuFiltre filtre() const;
    void picker(GunSonuSecim s, QLineEdit* e);
    void BtnOzetClick();
    QString yerlesikSablon() const override;

protected:
    void FormShow() override;
    void FormClose() override;
    bool topla(const std::function<bool(int)>& devam) override;
    QString sablonAdi() const override { return QStringLiteral("GunSonuSatis"); }
    void raporuHazirla(report::Report& r) override;
    void onizlemedenSonra(TFOnizleme& o) override;

private:
    void magazalariDoldur();
    bool m_hazir = false;   // the last print got as far as the preview
};

} // namespace talvo
