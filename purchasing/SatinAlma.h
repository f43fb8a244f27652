#pragma once
// "SATIN ALMA": the priced goods receipt. The stock-document form with prices: the line
// arithmetic with the supplier's discounts, the stock-card and price-list prices, the bulk
// price dialog, old prices and the discount dialog, the invoice and waybill buttons and the
// sales transfer; saved through SatinAlmaService. The purchase return is the same form on its
// own row (SatinAlmaTuru).
#include "core/IleriBildirimler.h"
#include "products/DocumentLines.h"
#include "purchasing/SatinAlmaService.h"
#include "stock/movements/StokBelgesiForm.h"

namespace talvo {

namespace report {
class Report;
}

class TFrmSatinAlma : public TFrmStokBelgesi, public DocumentLines {
    Q_OBJECT
    // openers that know only the widget (the account hub, the lists) give the presets by name
    Q_PROPERTY(QString DefaultHareketNo MEMBER DefaultHareketNo)
    Q_PROPERTY(QString DefaultCariNo MEMBER DefaultCariNo)
    Q_PROPERTY(bool oc MEMBER oc)
    Q_PROPERTY(bool YonetimGoster MEMBER YonetimGoster)
public:
    explicit TFrmSatinAlma(QWidget* parent = nullptr);
    ~TFrmSatinAlma() override;

    const SatinAlmaTuru& satinAlmaTuru() const { return m_sa; }

    // opener presets
    QString DefaultHareketNo, DefaultCariNo;
    bool oc = false, YonetimGoster = false;

    QCheckBox* chkEkKdv = nullptr;
    QComboBox* CbFoyKalemleri = nullptr;
    QToolButton *BtnFiyatListesi = nullptr, *BtnTFG = nullptr, *BtnFatura = nullptr, *BtnIrsaliye = nullptr,
                *BtnSatisAktar = nullptr;
    QLabel* imgCari = nullptr;
    QMenu *pmGrid = nullptr, *pmIskonto = nullptr;
    QAction *EskiFiyatlar1 = nullptr, *Seilirn1 = nullptr, *mrnler1 = nullptr;
    MemTable* mtSatis = nullptr;   // the line table (the base's `mt`)

    bool TamKdv = false;
    bool KayitTayim = false;

    SatinAlmaService& service();

    // The purchase price of a stock code in the header currency.
    double StokKodFiyat(const QString& pStokKod);
    // The line arithmetic of one line.
    void mtSatisMiktarValidate(int row);
    // "Fiyat Listesi": the picker, then the fill.
    void BtnFiyatListesiClick();
    // Every line priced from a list with the four rates; stops at a line whose discount
    // falls below the invoiced part. False when the fill stopped or could not run.
    bool fiyatListesiDoldur(int listeNo, const satinalma::Oranlar& oranlar);
    void BtnTFGClick();
    void EskiFiyatlar1Click();
    // "Seçili Ürün" (false) / "Tüm Ürünler" (true)
    void IskontoYap(bool tumu);
    // The discount dialog's rates applied as IskontoYap does after the dialog.
    void iskontoUygula(bool tumu, const satinalma::Oranlar& oranlar);
    // "Sip.No": an open order line of the account taken over with its price.
    void dbgTVSatisSiparisNoPropertiesButtonClick(const QString& filtre = {});
    void KayitOkuYonetim(qint64 no);
    void EdtcariNoDblClick();
    // "Fatura", "İrsaliye": the recorded invoice or waybill, or the invoicing form; then the
    // document is read again.
    void BtnFaturaClick();
    void BtnIrsaliyeClick();
    QString IrsaliyeKayitliMi();
    // "Satış Aktar" / "Satış İade Aktar": the lines of a sales document into a new document.
    void BtnSatisAktarClick();

    // The slip: the print button by the user's preference, "Föy" by CbFoyKalemleri with the
    // day's rates; "Rpr Dzn" opens the template in the editor.
    void BtnYazdirClick();
    void Fy1Click();
    void btn1Click();
    // Labels (receipt only): the label folder's templates as a menu; "Barkod" prints with
    // special codes and sale prices.
    void BtnBarkodYazdirClick();
    void BarkodMenuClick(const QString& dosya);
    void Barkod1Click();
    QToolButton* BtnBarkodYazdir = nullptr;
    QMenu *pmBarkod = nullptr, *pmYazdir = nullptr;
    QAction *Fy1 = nullptr, *Barkod1 = nullptr;
    std::unique_ptr<MemTable> mtBarkod;
    std::unique_ptr<report::Report> frxReport2;

    // DocumentLines (the bulk price dialog)
    MemTable& lines() override { return *mt; }
    void postPendingLine() override;
    void setAutoEdit(bool on) override { AutoEdit = on; }
    bool tamKdv() const override { return TamKdv; }
    QString cariNo() const override;
    QString paraBirimi() const override;
    QString glbDurum() const override;

    // StokSatirAlicisi: the pickers ask for the purchase price
    QVariant cagiranDegeri(const QString& ad, const QString& stokKod = {}) override;

    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnSilClick() override;
    bool DegistirYetki(const QString& kullanici, int formNo) override;
    bool SilYetki(const QString& kullanici, int formNo) override;

protected:
    TFrmSatinAlma(const SatinAlmaTuru& tur, QWidget* parent);
    QString silmeHataMesaji() const override { return QString::fromUtf8(m_sa.silmeHatasi); }
    void FormShow() override;
    void FormClose() override;
    StokBelgeKancasi* kanca() override;
    void yuklendi(const StokBelgesi& b) override;
    void okundu(const StokBelgesi& b) override;
    qint64 belgeKaydet(StokBelgesi& b, bool yeni) override;
    QString kayitHataMesaji() const override { return QStringLiteral("Kayıt Tamalanamadı!"); }
    void kaydedildi(const StokBelgesi& b) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    satinalma::SatirFiyat satir(int row) const;
    void satirYaz(int row, const satinalma::SatirFiyat& s);
    // A line filled by the barcode, the model or a lookup: VAT rate, currency and prices.
    void kodlaDoldurulan(int row);
    // The stock card's price put on a line whose name was filled.
    void isimFiyati(int row);
    void tarihKurlari();
    double varsayilanKdv() const;
    void faturaFormuAc(bool irsaliye, bool kayitli, const QString& sistemNo);
    void foyYazdir(bool modelle, bool gununKurlari);
    void etiketYazdir(const QString& dosya, bool fiyatli);
    void secimSonrasi();
    void faturaIkonu();
    // A change or delete may start: a browsed, writable document, not invoiced and written by
    // this screen (said otherwise).
    bool duzenlenebilir();
    QString yazanBaskaMesaj() const;

    const SatinAlmaTuru& m_sa;
    std::unique_ptr<SatinAlmaService> m_service;
    // the supplier's rates of the account last asked for: read once per account and document
    QString m_oranCari;
    satinalma::Oranlar m_oranlar{};
    satinalma::Oranlar tedarikciOranlari();
    int m_istek = 0;          // the approved request of the shown document (1 change, 2 delete)
    bool m_saltOkunur = false;   // shown through KayitOkuYonetim
};

} // namespace talvo
