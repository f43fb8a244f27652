#pragma once
// The wholesale sales despatch "SATIS" (form number 230100): header, lines in `mtSatis`, the
// payment summary, modes, loading, navigation, deletion and the invoice buttons. The screen
// shows and collects; SatisService reads and deletes, SiparisTakip keeps the sales orders in
// step, satispara holds the money rules. Other screens fill it through its interfaces.
#include "accounts/YeniCari.h"
#include "core/IleriBildirimler.h"
#include "finance/IslemKurHedefi.h"
#include "products/DocumentLines.h"
#include "sales/SatisArayuz.h"
#include "sales/SatisBelgeFormu.h"
#include "sales/SatisBelgesi.h"
#include "sales/SatisFiyat.h"
#include "sales/SatisFiyatDiyaloglari.h"
#include "sales/SatisFoy.h"
#include "sales/SatisKayit.h"
#include "sales/SatisSatirService.h"
#include "sales/SatirKartBellegi.h"
#include "shell/BaseHareket.h"
#include "stock/movements/StokSatirAlicisi.h"

#include <QStringList>
#include <memory>

namespace talvo {

struct SayfaBasligi;

class TFrmSatis : public ServisliSatisFormu<SatisService, SatisBelgesi>, public YeniCariKodAlici, public IndirimHedefi {
    Q_OBJECT
public:
    explicit TFrmSatis(QWidget* parent = nullptr);
    ~TFrmSatis() override;

    // ---- state ----
    QString YeniCariKodu, SecilenListeNo;
    bool DurumSiparis = false;
    qint64 NakitHareketNo = 0, CekBordroNo = 0, SenetBordroNo = 0, HavaleHareketNo = 0;
    QString KKIslemNo;   // the card table keys by text; empty = none
    qint64 EkKdvHareket = 0, EkIskontoHareket = 0, Hn = 0;
    int SipVade = 0;
    double dipiskonto = 0;
    QStringList SL_OSiraNo, SL_OStokKod, SL_OMiktar;

    // ---- controls: tab "Genel Bilgiler" ----
    QTabWidget* cxPageControl1 = nullptr;
    QWidget *cxTabSheet1 = nullptr, *cxTabSheet2 = nullptr;
    QLineEdit *EdtKullanici = nullptr, *Ed_EklenecekKdv = nullptr, *EdtIskonto = nullptr, *EdtIade = nullptr,
              *EdtIadePb = nullptr;
    QCheckBox *chbSadakat = nullptr, *chkEkKdv = nullptr, *chbSevk = nullptr;
    QComboBox *cbUlke = nullptr, *cbOdemeDurum = nullptr;
    QLabel *LbIadeTutar = nullptr, *lb_NakitOdeme = nullptr;
    QLabel *lb_TL = nullptr, *lb_USD = nullptr, *lb_EUR = nullptr, *Lb_GBP = nullptr;
    QLabel *lb_KalanTL = nullptr, *lb_KalanUsd = nullptr, *lb_KalanEur = nullptr, *lb_KalanGBP = nullptr;
    QToolButton *cxButton1 = nullptr, *BtnCariDuzenle = nullptr, *BtnCariKart = nullptr, *BtnFatura = nullptr,
                *BtnIrsaliye = nullptr, *BtnCari = nullptr, *BtnTahsilat = nullptr;
    // ---- tab "Müşteri Bilgileri" ----
    QLineEdit *EdtCariNo2 = nullptr, *ed_musteri = nullptr, *ed_yetkili = nullptr, *ed_vergino = nullptr,
              *ed_vergidairesi = nullptr, *ed_telefon = nullptr, *ed_semt = nullptr, *ed_il = nullptr,
              *ed_ulke = nullptr, *ed_adres = nullptr;
    // ---- right-hand panel ----
    QWidget* pnlUyari = nullptr;
    QToolButton* btn4 = nullptr;
    QComboBox* cb_KasaPb = nullptr;
    QLineEdit *Ed_KasaNo = nullptr, *EdtFtNo = nullptr;
    QLabel *lb_KasaUnvan = nullptr, *LbiLk = nullptr;
    QCheckBox *cbTakim = nullptr, *cbKapat = nullptr;
    QToolButton *BtnSms = nullptr, *ChbMail = nullptr;   // "Mail Gönder"
    QGroupBox* cxGroupBox11 = nullptr;
    // ---- lines ----
    QLineEdit* EdtBarkod = nullptr;
    QToolButton *BtnTFG = nullptr, *BtnFiyatListesi = nullptr, *BtnIndirimYap = nullptr, *BtnUrunEkle = nullptr,
                *BtnNakil = nullptr, *BtnSatisKopyala = nullptr, *BtnExcel = nullptr;
    QToolButton *BtnNakit = nullptr, *BtnKrediKarti = nullptr, *BtnCek = nullptr, *BtnSenet = nullptr,
                *BtnHavale = nullptr;
    QMenu *pmUrunEkle = nullptr, *pmNakil = nullptr, *pmGrid = nullptr, *pmYazdir = nullptr;

    // ---- handlers ----
    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnSilClick() override;
    // The save (F5): checks with their questions, one write transaction, the reload.
    void BtnKaydetClick() override;
    // What the save hands to SatisKayitService; ConvertError for a date, time, return
    // number or amount that does not read.
    SatisKaydi kayitDurumu();
    void BtnCikisClick();
    void btn4Click();
    void btn1Click();
    void dxBarLargeButton1Click() { Gezin(0); }
    void dxBarLargeButton4Click() { Gezin(1); }
    void dxBarLargeButton3Click() { Gezin(2); }
    void dxBarLargeButton2Click() { Gezin(3); }
    void EdthareketnoExit();
    void EdthareketnoKeyPress();
    void EdthareketnoPropertiesButtonClick();
    void LbiLkDblClick();
    void BtnFaturaClick();
    // "Sms" in browse mode: a token stored at once, the account's mobile number proposed, the
    // message sent through the application server, its answer shown.
    void BtnSmsClick();
    // "Excel" in browse mode: the despatch sheet Satis.xlsx in the data folder, opened.
    void BtnExcelClick();
    // "Föy(Excel)": the slip sheet SatisFoy.xlsx of the stored lines, by the slip layout.
    void FyExcel1Click();
    // What both sheets take from the form; the return converts at `iadeKuru`.
    SayfaBasligi sayfaBasligi(const IslemKurlari& iadeKuru);
    // An amount field: empty is 0, anything else must read as a number (ConvertError).
    static double tutarAlani(const QLineEdit* e);
    // "Föy": with the application server configured the server prints the slip; otherwise
    // the slip of the chosen layout opens in the preview.
    void BtnYazdirClick();
    // "Föy(Stok)": the user's stock layout, without transfers.
    void FyStok1Click();
    // "Mail Gönder" in browse mode: the local slip in the preview, mailed from there.
    void chbMailClick();
    // The layout chosen stays the slip layout until the program ends.
    void CbFoyKalemleriCloseUp();
    void foyOnizle(bool stokDuzeni);
    // What the slip is filled from; `stokDuzeni` for "Föy(Stok)".
    FoyGirdisi foyGirdisi(bool stokDuzeni);
    void BtnIrsaliyeClick();
    // ---- header ----
    // The account may also be found by loyalty card.
    bool EdtcariNoExit() override;
    void EdtcariNoKeyPress();
    void EdtcariNoPropertiesButtonClick() override;
    void EdtcariNoDblClick() override;
    bool EdtCariNo2Exit();
    void EdtCariNo2PropertiesButtonClick();
    void chb_ParaBirimiPropertiesCloseUp() override;
    void cxButton1Click();
    bool Ed_KasaNoExit();
    void Ed_KasaNoPropertiesButtonClick();
    void chbSevkClick();
    void cxPageControl1Change();
    void BtnCariDuzenleClick();
    void BtnCariKartClick();
    // ---- collections and attachments ----
    void BtnNakitClick();
    void BtnHavaleClick();
    void BtnKrediKartiClick();
    void BtnCekClick();
    void BtnSenetClick();
    void BtnEvrakEkleClick();
    // The amount of the return set against the despatch, in its currency at today's rates.
    void EdtIadeExit();

    // The access-log row inside the caller's open write transaction.
    void WhoIs(const QString& tur, qint64 no, double miktar, double tutar);
    // The amounts of the two boxes from the lines, the extras and the collections.
    void Toplamlar();

    // The selling rate of the day through the rate lookup (its question where the day has
    // none); 0 when the user declines or may not define it.
    double gunKuru(const QDate& tarih, const QString& pb);
    // A lamp's picture: "ok.bmp" or "close.bmp".
    static QString lamba(const QToolButton* b);

    // ---- StokSatirAlicisi ----
    bool satirBaslat() override;
    bool satirKaydet() override;
    QVariant cagiranDegeri(const QString& ad, const QString& stokKod = {}) override;
    // ---- DocumentLines ----
    void postPendingLine() override;
    void linePosted(int row) override;
    // ---- YeniCariKodAlici ----
    void YeniCariKod(const QString& kod) override { YeniCariKodu = kod; }
    // ---- IndirimHedefi ----
    double indirimToplami() const override;
    QString indirimPb() const override { return paraBirimi(); }
    void dipiskontoYaz(double tutar) override { dipiskonto = tutar; }

    // ---- lines ----
    // The sale price of a stock code in the document currency by the user's price source
    // (0 when none; never fails) and its VAT rate.
    double StokKodFiyat(const QString& stokKod);
    double StokKodKdv(const QString& stokKod);
    static FiyatKaynagi fiyatKaynagi();
    // The recalculation of a line (validator of Miktar, ListeFiyat, BCode, BirimFiyat, KdvOran).
    void mtSatisMiktarValidate(int row) override;
    // A typed or chosen barcode: false (the cell keeps its old value) when no card has it.
    bool mtSatisBarkodNoValidate(int row) override;
    void mtSatisModelKodValidate(int row) override;
    void EdtBarkodKeyPress();
    void YeniUrun(const QString& barkod);
    void BarkodOkuma(const QString& pBarkod);
    void AsortiBarkodOkuma(const QString& pBarkod);
    void SeriBarkodOkuma(const QString& pBarkod);
    void ResmiGster1Click() { seciliUrunResmi(); }
    // ---- pricing ----
    // "TFG": the bulk price entry over the lines (the recalculation opens it too).
    virtual void BtnTFGClick();
    void BtnFiyatListesiClick() override;
    void BtnIndirimYapClick();
    void EskiFiyatlar1Click();
    void SeiliModel1Click();
    void mrnler1Click();
    // ---- lines from other documents ----
    void StokKartndan1Click() override;
    void DepoMevcudundan1Click() override;
    void dbgTVSatisSiparisNoPropertiesButtonClick(const QString& filtre = {});
    void NakilAktar(bool fiyatli);
    void BtnSatisKopyalaClick();
    // The dialogs the pricing opens (tests answer them).
    virtual bool eskiFiyatSec(const QList<EskiFiyat>& fiyatlar);
    virtual std::optional<double> indirimSor(double toplam, const QString& pb);
    // The price-list picker with the account's four rates; false when no list was chosen.
    virtual bool fiyatListesiSec(double oranlar[4], int& listeNo, QString& listePb);
    // The account card opened for a new customer ("Yeni Cari"); it sets YeniCariKodu.
    virtual void yeniCariKartiAc();
    // The cascaded-discount dialog: true when confirmed with a first rate (TDm::Iskonto1..4).
    virtual bool iskontoSorgusu();
    // Hidden line field: the barcode last accepted, put back when a typed one is refused.
    static inline const QString kOncekiBarkod = QStringLiteral("OncekiBarkod");

protected:
    void FormShow() override;
    void FormClose() override;

    void kurlarDegisti() override { Toplamlar(); }
    void satirDegisti() override { Toplamlar(); }
    double kartKdvOrani(const QString& stokKod) override { return StokKodKdv(stokKod); }
    void goster(SatisService& sv, const SatisBelgesi& b, bool yonetim) override;
    void gosterildi() override;
    void bosMod() override;
    void modGec(const QString& durum) override;
    // a looked-up code is no longer the order's line
    void hucreSecildi(int row) override;

private:
    // The mode, the editors cleared or locked by it, the single-warehouse rule, the lines.
    void setLamba(QToolButton* b, bool acik);
    void tutarEtiketleriniSifirla();
    void henuzYok(const QString& baslik);
    QString modelResmi(const QString& modelKod);
    // Opens an invoice screen through the registry with its presets, then reads the
    // despatch again; an unbuilt screen says so.
    void faturaEkraniAc(const QString& sinif, const QString& baslik, int tag, const QVariantMap& onAyar);
    QVariantMap yeniSatir() const;
    // BeforePost and AfterPost of a line: the name check, the line number, the price memory.
    bool satirOnayla(int row);
    QString satirResmi(const QString& modelKod);
    void okumaBaslat();
    void okunanSatir(const QString& barkod, const QString& stokKod, const QString& modelKod, double miktar);
    void indirimUygula(double indirim);
    void iskontoUygulaSatir(int row, bool& limitSoylendi);
    void stokSecimAc(const char* sinif);
    // A line from a barcode as the cell validator fills it; false when the code was refused.
    bool barkodlaSatir(const QString& barkod, double miktar);
    // One order line into the despatch (priced at the order's price); false when refused.
    bool siparisSatiri(qint64 siparisNo, const SiparisSatiri& l, double miktar);
    // " Fatura" and "İrsaliye": the invoice or waybill made from the despatch, or the
    // invoicing from movements for its account.
    void faturaDugmesi(bool irsaliye);
    Tahsilatlar m_tahsilat;
    // A collection button of the family (its row in the table of members).
    void tahsilatAc(int uye);
    // Reads the despatch on screen again (after a screen it opened has closed).
    void yenidenOku();
};

inline const QString kFaturaYetkiYok = QStringLiteral("Fatura Satış Ekranına Yetkiniz Bulunmamaktadır.");

// "Rpr Dzn" of the sales slips: the user's slip template (by model or by stock code) in the
// template editor; a template not there yet opens empty under its name.
void satisFoyuDuzenle(QWidget* parent);

} // namespace talvo
