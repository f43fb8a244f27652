#pragma once
// "SATINALMA SIPARIS": the purchase order, and on its own row the purchase offer. Header, lines
// in `mtSatis` with their rules and state colours, the offer take-over, the stock-card picker,
// load, navigation within the account rights, save, change and delete through
// SatinAlmaSiparisService.
#include "core/IleriBildirimler.h"
#include "purchasing/SatinAlmaSiparisService.h"
#include "purchasing/SatinAlmaTeklifSecim.h"
#include "shell/BaseHareket.h"
#include "stock/movements/StokSatirAlicisi.h"

#include <QImage>
#include <memory>

namespace talvo {

class TFSatinAlmaSiparis : public TFBaseHareket, public SatirSayanAlici, public TeklifSecimAlicisi {
    Q_OBJECT
    Q_PROPERTY(qint64 SSHNo MEMBER SSHNo)
    // openers that know only the widget (the order tracking) preset these by name
    Q_PROPERTY(QString DefaultHareketNo MEMBER DefaultHareketNo)
    Q_PROPERTY(bool oc MEMBER oc)
public:
    explicit TFSatinAlmaSiparis(QWidget* parent = nullptr);
    ~TFSatinAlmaSiparis() override;

    const SiparisTuru& tur() const { return m_tur; }

    // opener presets
    QString DefaultHareketNo;
    qint64 SSHNo = 0;
    bool oc = false;

    QLineEdit *Edthareketno = nullptr, *EdtTarih = nullptr, *EdtSaat = nullptr, *EdtBasTarih = nullptr,
              *EdtBitTarih = nullptr, *EdtcariNo = nullptr, *EdtcariUnvan = nullptr, *EdtYetkili = nullptr,
              *EdtTelefon = nullptr, *EdtEPosta = nullptr, *EdtAciklama = nullptr, *EdtSSHNo = nullptr;
    QLineEdit *EdtPoNo = nullptr, *EdtVade = nullptr;   // the sales order's "PO NO" and "Sip. Vade"
    QPlainTextEdit* EdtOzelSartlar = nullptr;
    QComboBox *cbSipDurum = nullptr, *cbSipDurum2 = nullptr;
    QLabel* ImgResim = nullptr;
    QToolButton *BtnUrunEkle = nullptr, *BtnExcel = nullptr;
    QMenu* pmUrunEkle = nullptr;
    QAction *TeklifModulunden1 = nullptr, *StokKartindan1 = nullptr;
    GridView* dbgTV = nullptr;
    MemTable* mtSatis = nullptr;

    QString GuidStr;
    qint64 DegisiklikNo = 0;   // the change number the shown document was loaded with
    double IslemKurUsd = 0, IslemKurEur = 0, IslemKurGbp = 0;
    qint64 hno = 0;
    int sno = 0;

    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnSilClick() override;
    void BtnKaydetClick() override;
    void BtnVazgecClick();
    void Gezin(int yon);
    bool KayitOku(qint64 no);
    bool EdtcariNoExit();
    void EdtTarihExit();
    void TeklifModulunden1Click();
    void StokKartindan1Click();
    void EdtcariNoPropertiesButtonClick();
    // The number lookup (add mode) over the documents of the accounts the user may see.
    void EdthareketnoPropertiesButtonClick();
    // The sellable model a line is bought for.
    void dbgTVSModelKodPropertiesButtonClick(const QString& filtre = {});
    // The lookups of the line's BarkodNo, ModelKod and StokKod cells over the purchasable kinds:
    // the chosen card's barcode (a chosen model's first card's) goes into BarkodNo, whose change
    // fills the line.
    void hucreAra(const QString& alan, const QString& filtre);
    // "Excel" (offer): rows 2 to N of the first sheet of SiparisExcel.xls (or .xlsx) beside the
    // program as offer lines; a failing row stops the import with the rows taken before.
    void ExcelImport();
    // The picture of the current line's model; a name with a path in it is not used.
    void dbgTVDblClick();
    void ImgResimDblClick();
    QString ModelResmi;
    // "Yazdır": the order's or offer's template with the contact memos (the sales order's
    // slip also with the first line's model picture).
    void BtnYazdirClick();
    // "Rpr Dzn": the designer on the same template, in every mode but the empty one.
    void btn1Click();
    // The model's picture by the picture folder: the local file (its path into `dosya`), the
    // web folder's first kiosk picture, else the placeholder beside the program; a null image
    // when there is none or a download failed.
    static QImage modelResmi(const QString& model, QString* dosya = nullptr);

    // The document as entered.
    Siparis belge() const;
    static QColor durumRengi(int durum);
    // A line's VAT rate as a whole number.
    static int kdvOrani(const QVariant& v);
    // The sales order's line states: 0 silver, 1 yellow, 2 sky blue, 3 money green, 4 teal.
    static QColor satisDurumRengi(int durum);

    // StokSatirAlicisi
    MemTable* satirTablosu() override { return mtSatis; }
    bool satirBaslat() override;
    void alanYaz(const QString& alan, const QVariant& deger) override;
    bool satirKaydet() override;

    // TeklifSecimAlicisi
    void teklifSecildi(qint64 h, int s) override
    {
        hno = h;
        sno = s;
    }

protected:
    TFSatinAlmaSiparis(const SiparisTuru& tur, QWidget* parent);
    void FormShow() override;
    bool eventFilter(QObject* o, QEvent* e) override;

    // The line's amounts from its quantity, price and VAT rate, unrounded.
    void satirHesapla(int row);

private:
    // A new line's currency by the user's default (0 TL, 1 USD, 2 EUR).
    static QString varsayilanPb();
    void barkodDegisti(int row);
    void modelDegisti(int row);
    bool satirKontrol(int row);
    bool satirSil(int row);
    void bosMod();
    QVariantMap yeniSatir() const;
    SatinAlmaSiparisService servis();

    const SiparisTuru& m_tur;
    std::unique_ptr<MemTable> m_mt;
};

} // namespace talvo
