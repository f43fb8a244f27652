#pragma once
// The station movement forms "ISTASYON" and "ISTASYON FIYATLI": one implementation, the
// differences of the priced member (prices, its texts and marks) in a row of their own. Goods
// of production-order or station lines are taken through the station selection dialog; each
// line passes its quantity on to its source. Loading, saving and deleting are
// IstasyonHareketService's.
#include "core/IleriBildirimler.h"
#include "production/IstasyonHareketService.h"
#include "production/UretimHareketFormu.h"

#include <memory>

namespace talvo {

namespace report {
class Report;
}

// What the members do differently.
struct IstasyonTuru : UretimHareketTuru {
    const char* evrakTip;   // attachments
    // "Ürün Ekle" refusals: station, kind, subcontractor
    const char *istasyonYok, *cinsYok, *fasoncuYok;
    bool kayitSoruDurumu;   // the change save's own success text
};
const IstasyonTuru& istasyonTuru();
const IstasyonTuru& istasyonFiyatliTuru();

class TFrmIstasyonTaban : public TFUretimHareketFormu {
    Q_OBJECT
    Q_PROPERTY(bool oc MEMBER oc)
public:
    TFrmIstasyonTaban(const IstasyonTuru& tur, QWidget* parent = nullptr);
    ~TFrmIstasyonTaban() override;

    const IstasyonTuru& tur() const { return m_tur; }

    QLineEdit* DPlanlananTarih = nullptr;
    QComboBox *EdtIstasyon = nullptr, *chb_ParaBirimi = nullptr;
    QCheckBox* ChbNakil = nullptr;
    QToolButton* BtnOnay = nullptr;

    bool oc = false;
    QString BasSarf;
    QString ileri;   // the movement "İleri Git" returns to
    QAction *GeriGit1 = nullptr, *IleriGit1 = nullptr;

    void BtnEkleClick() override;
    void BtnSilClick() override;
    void BtnKaydetClick() override;
    void KayitOku(qint64 no) override;
    void CbCinsPropertiesCloseUp();
    void EdtIstasyonPropertiesCloseUp();
    bool EdtFasoncuExit();
    void EdtFasoncuPropertiesButtonClick();
    bool EdtCariExit();
    void EdtCariPropertiesButtonClick();
    void chb_ParaBirimiPropertiesCloseUp();
    void BtnUrunEkleClick();
    // The source of the current line: its station movement here, or its production order.
    void GeriGit1Click();
    void IleriGit1Click();
    void BtnEvrakEkleClick();

    // ---- outputs (IstasyonHareketCiktilari.cpp) ----
    QToolButton *BtnBarkodYazdir = nullptr, *BtnYikama = nullptr, *BtnOtoSarf = nullptr;
    QAction *BarkodYazdr1 = nullptr, *BarkodDzenle1 = nullptr, *YkamaYazdr1 = nullptr, *YikamaDzenle1 = nullptr;
    QMenu* pmSablon = nullptr;   // the template menu of a label folder
    std::unique_ptr<MemTable> mtBarkod;
    std::unique_ptr<report::Report> frxReport2;   // the label report
    // The slip of the movement ("Yazdır") and its template in the editor ("Rpr Dzn").
    void BtnYazdirClick();
    void btn1Click();
    // Template menus; each item runs the handler below with its file.
    void BtnBarkodYazdirClick();
    void BarkodYazdr1Click();
    void BtnYikamaClick();
    void YkamaYazdr1Click();
    void BarkodDzenle1Click();
    void YikamaDzenle1Click();
    // Labels of every line (grid: the current line) with the template `dosya` of the folder.
    void BarkodMenuClick(const QString& dosya);
    void GridBarkodMenuClick(const QString& dosya);
    void YikamaMenuClick(const QString& dosya);
    void GridYikamaMenuClick(const QString& dosya);
    void BarkodDuzenleClick(const QString& dosya);
    void YikamaDuzenleClick(const QString& dosya);
    // The consumption slip of the movement: new while it has none, else the one it names.
    void BtnOtoSarfClick();

    IstasyonHareketi hareket() const;

protected:
    void FormShow() override;

    std::unique_ptr<UretimHareketServisi> hareketServisi() const override;
    void yeniSatir(int row) override;

private:
    void ciktilariKur();
    void barkodYazdir(const QString& dosya, int satir);
    void yikamaYazdir(const QString& dosya, int satir);
    IstasyonHareketService servis() const;
    void durumResimleri(bool onayli, bool faturali);
    // What a loaded movement shows beyond the shared header: its station, dates, currency, marks.
    void istasyonBasligi(const IstasyonHareketi& h);
    const IstasyonTuru& m_tur;
};

class TFrmIstasyonFiyatli : public TFrmIstasyonTaban {
    Q_OBJECT
public:
    explicit TFrmIstasyonFiyatli(QWidget* parent = nullptr) : TFrmIstasyonTaban(istasyonFiyatliTuru(), parent) {}
    static inline const QString kSinif = QStringLiteral("TFrmIstasyonFiyatli");
    static constexpr int kFormNo = 132500;
};

class TFrmIstasyon : public TFrmIstasyonTaban {
    Q_OBJECT
public:
    explicit TFrmIstasyon(QWidget* parent = nullptr) : TFrmIstasyonTaban(istasyonTuru(), parent) {}
    static inline const QString kSinif = QStringLiteral("TFrmIstasyon");
    static constexpr int kFormNo = 132300;
};

} // namespace talvo
