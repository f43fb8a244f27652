#pragma once
// The general invoice form: an invoice or waybill of any kind written by hand, read back and
// browsed. The kind is the opener's and stays the form's; the reading and the walk through
// the stored invoices live in SerbestFaturaService, the line arithmetic here.
#include "core/IleriBildirimler.h"
#include "invoicing/FaturaTurleri.h"
#include "invoicing/SerbestFaturaKayit.h"
#include "invoicing/SerbestFaturaService.h"
#include "invoicing/EBelgeGonderimi.h"
#include "invoicing/SerbestFaturaYazdir.h"
#include "invoicing/TasiyiciAlanlari.h"
#include "shell/BaseHareket.h"
#include "shell/IslemKurArayuzu.h"
#include "shell/SerbestFaturaDurum.h"
#include "stock/movements/StokSatirAlicisi.h"

#include <QVariantMap>
#include <memory>
#include <optional>

namespace talvo {

class FaturaLinkiServisi;
using EBelgeGonderimiSonucu = EBelgeGonderimi::Sonuc;

class TFrmSerbestFatura : public TFBaseHareket,
                          public IslemKurAlanlari,
                          public SerbestFaturaDurum,
                          public SatirSayanAlici,
                          public TasiyiciAlanlari {
    Q_OBJECT
    Q_PROPERTY(QString Fatura_Tip MEMBER Fatura_Tip)
    Q_PROPERTY(QString Tip MEMBER Tip)
    Q_PROPERTY(QString DefaultSistemNo MEMBER DefaultSistemNo)
    Q_PROPERTY(QString DefaultCariNo MEMBER DefaultCariNo)
    Q_PROPERTY(QString TipHesapNo MEMBER TipHesapNo)
    Q_PROPERTY(bool irs MEMBER irs)
    Q_PROPERTY(bool oc MEMBER oc)
public:
    explicit TFrmSerbestFatura(QWidget* parent = nullptr);
    ~TFrmSerbestFatura() override;

    // The opener interface: "Fatura_Tip", "Tip", "DefaultSistemNo", "DefaultCariNo", "irs",
    // "oc", "TipHesapNo", "FormNo", "Caption"; the right on the form number, one instance.
    static bool ac(const QVariantMap& args, QWidget* parent = nullptr);
    // The form number of a kind word, waybill or not (161500 ... 161530 for waybills).
    static int formNo(const QString& faturaTip, bool irsaliye);

    // ---- presets and working fields ---------------------------------------------------------
    QString Fatura_Tip, Tip, DefaultSistemNo, DefaultCariNo, TipHesapNo;
    bool irs = false, oc = false;
    QString OriginTablo, OriginIdler, Link_OnMhsFisNo, Link_CariHareketNolar, GuidStr, OncekiCariNo;
    QString Senaryo, Ettn, MailLink, IstisnaKod, IstisnaUnvan;
    int FtTaslak = 0;
    QString BtnModelKod;

    // ---- controls ----------------------------------------------------------------------------
    QLineEdit *EdtTarih = nullptr, *DTarih = nullptr, *DSaat = nullptr;
    QLineEdit *EdtSistemNo = nullptr, *EdtFaturaNo = nullptr, *EdtCariNo = nullptr, *EdtCariUnvan = nullptr;
    QToolButton *EdtSistemNoButon = nullptr, *EdtFaturaNoButon = nullptr, *EdtCariNoButon = nullptr;
    QLineEdit* EdtAciklama = nullptr;
    QComboBox* chb_ParaBirimi = nullptr;
    QCheckBox *chb_drm3 = nullptr, *chbTevkifat = nullptr, *chbIhracat = nullptr, *chb_iskontoalanlari = nullptr,
              *chbModelKod = nullptr;
    CheckCombo* chcIhracat = nullptr;
    QLabel* LbEttn = nullptr;
    QLineEdit *ed_musteri = nullptr, *ed_yetkili = nullptr, *ed_telefon = nullptr, *ed_vergino = nullptr,
              *ed_vergidairesi = nullptr, *ed_semt = nullptr, *ed_il = nullptr, *ed_ulke = nullptr, *ed_adres = nullptr,
              *EdtEPosta = nullptr;
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;
    GridView* dbg_originTV = nullptr;
    MemTable* mtOrigin = nullptr;

    // ---- actions -------------------------------------------------------------------------------
    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnKaydetClick() override;
    void BtnSilClick() override;
    void BtnVazgecClick();
    // "Excel e Gönder" (browse mode): the offer sheet of the invoice shown, opened for the user.
    void ExceleGnder1Click();
    QMenu* pmYazdir = nullptr;
    QAction* ExceleGnder1 = nullptr;
    // The prints (browse mode): the user's invoice template ("Yazdır", "Fatura Tasarım"), the
    // free format and the voucher; each ends in the preview.
    void BtnYazdirClick();
    void MatbuTasarm1Click();
    void SerbestTasarm1Click();
    void MahsupTasarm1Click();
    QAction *MatbuTasarm1 = nullptr, *SerbestTasarm1 = nullptr, *MahsupTasarm1 = nullptr;
    // "Mail / Sms": the link of the issued invoice, made once, by mail or SMS.
    void BtnMailSmsClick();
    QPushButton* BtnMailSms = nullptr;
    // What the prints take from the form.
    FaturaBaskiGirdisi baskiGirdisi() const;
    // Toolbar: exit with its question, attachments, the template in the editor, the number
    // into the postings ("Fatura Upd"), the rates and the cash form of the kind.
    void BtnCikisClick();
    void BtnEvrakEkleClick();
    void btn1Click();
    void BtnFaturaUpdClick();
    void BtnIslemKurClick();
    void BtnKasaClick();
    QPushButton *BtnFaturaUpd = nullptr, *BtnIslemKur = nullptr, *BtnKasa = nullptr;
    // The number's first 7 characters are the user's e-archive or e-invoice prefix.
    bool eBelgeNumarali() const;
    // E-documents: "Gib e Gönder", "Önizleme" (a draft and its PDF), "Görüntüle".
    void BtnGibeGonderClick();
    void BtnFtOnizlemeClick();
    void BtnFtGoruntuleClick();
    QPushButton *BtnGibeGonder = nullptr, *BtnFtOnizleme = nullptr, *BtnFtGoruntule = nullptr;
    // What the e-document sending takes from the form.
    EBelgeFaturasi eBelgeFaturasi() const;
    // What the save takes from the form.
    SerbestFaturaGirdi kayitGirdisi() const;
    void KayitOku(qint64 sistemNo);
    void KayitOkuFatura(const QString& faturaNo);
    void EdtSistemNoExit();
    void EdtFaturaNoExit();
    // The number lookups (add mode): the stored invoices of the kind the user may see.
    void EdtSistemNoPropertiesButtonClick();
    void EdtFaturaNoPropertiesButtonClick();
    void navigasyon(Yon yon);
    void EdtCariNoExit();
    void EdtCariNoPropertiesButtonClick();
    void EdtCariNoDblClick();
    void EdtTarihExit();
    void chbIhracatClick();
    void chb_iskontoalanlariClick();
    void chb_ParaBirimiPropertiesCloseUp();
    void chcIhracatPropertiesCloseUp();
    void dbg_originTVCellDblClick(int row);

    // ---- lines -------------------------------------------------------------------------------
    // The account of a line changed: its name, or "Girilen Kod Geçerli Değil!" and the change undone.
    void mtHesapNoValidate(int row);
    // Quantity, prices or VAT rate changed: the line's amounts.
    void mtMiktarValidate(int row);
    void mtListeFiyatValidate(int row);
    bool mtBeforePost(int row);
    void mtIskontoOranValidate(int row);
    // "İskonto" -> "Tüm Satır" / "Bu Satır": the discount dialog's rates on every line or the
    // current one; iskontoUygula applies rates without the dialog.
    void mSatr1Click();
    // The grid's lookups (add and change mode): the line account among the kind's routing
    // accounts, and the customer representative.
    void dbgTVHesapNoPropertiesButtonClick(const std::optional<QString>& filtre = std::nullopt);
    void dbgTVMTPropertiesButtonClick(const std::optional<QString>& filtre = std::nullopt);
    // Model (sellable kinds) and product (the kind word's kinds; models while "ModelKod" is
    // ticked): a pick gives the line its code and the card's sales or purchase account.
    void dbgTVModelKodPropertiesButtonClick(const std::optional<QString>& filtre = std::nullopt);
    void dbgTVStokKodPropertiesButtonClick(const std::optional<QString>& filtre = std::nullopt);
    // "Eski Fiyatlar": the account's ten newest prices of the line; a pick goes to BCode.
    void EskiFiyatlat1Click();
    void Burn1Click();
    void iskontoUygula(int row, double i1, double i2, double i3, double i4);
    // "Ürün Ekle": the product picker fills lines through the form's receiver.
    void cxButton1Click();
    QPushButton* cxButton1 = nullptr;

    // StokSatirAlicisi: what the product picker may do with the lines
    MemTable* satirTablosu() override { return mt; }
    bool satirBaslat() override;
    void alanYaz(const QString& alan, const QVariant& deger) override;
    bool satirKaydet() override;

    const FaturaTuru* tur() const { return m_tur; }

    // The rights, or an approved request for the invoice read (not used up by a save).
    bool DegistirYetki(const QString& kullanici, int formNo) override;
    bool SilYetki(const QString& kullanici, int formNo) override;

    // the printed amounts follow the rates
    void islemKurlariniYaz(double usd, double eur, double gbp) override;
    // the cash document asks for status "3" while "Ön Muhasebe Hesaplarını Etkilemesin" is ticked
    bool drm3Isaretli() const override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void FormShow() override;
    void FormClose() override;

private:
    // the print menu's items and the link button, beside the other boxes
    void ciktilariKur(QLayout* kutular);
    void araclariKur(QLayout* kutular);
    void eBelgeKur(QLayout* kutular);
    // The send (taslak false) or the draft preview, then the messages and the reload.
    void eBelgeGonder(bool taslak);
    // A "being sent" mark stops the buttons; the administrator may clear it after a confirmation.
    bool eBelgeIsaretiGecildi(EBelgeGonderimi& g, qint64 sistemNo);
    void eBelgeSonucu(const EBelgeGonderimiSonucu& r, qint64 sistemNo, bool yenidenOku);
    // The change guards: prefix (silent), integration day, movement invoice.
    bool degistirilebilir();
    // The question mail or SMS, the address and the send of a made link.
    void gonder(const FaturaLinkiServisi& servis, const QString& link);
    void turuAl();
    void oku(const Fatura& f);
    void istekKontrol();
    void ihracatSutunlari(bool gorunur);
    void iskontoSutunlari(bool gorunur);
    void satiriHesapla(int row, bool tevkifatli);
    // The amounts of line `row` in the header currency at the invoice's rates (the footer's
    // sums); all lines. A rate that is missing shows the sums per currency instead.
    void dokumTutarlari(int row);
    void dokumTutarlariHepsi();
    static constexpr const char* kDovizliAlanlar[] = {"TCode", "Tutar", "KdvTutar", "TopTutar"};
    static inline const QString kDokumEki = QStringLiteral("Dpb");
    bool m_dokumAyri = false;   // the footer shows one sum per currency
    QString m_dokumPb;          // the currency the footer adds in
    void alanYaz(int row, const char* alan, const QVariant& v);
    void numaraArama(QLineEdit* alan, const char* sonuc);
    // " (CINSKOD = 'A') or (CINSKOD = 'B')" of the kinds whose flag list holds "1"; "1=0" for none.
    static QString cinsKosulu(const QStringList& bayraklar);
    bool satisHesabi() const;

    const FaturaTuru* m_tur = nullptr;
    YukluFatura m_yuklu;   // the header as read, checked again under the lock
    int m_istek = 0;   // the approved request of the invoice read: 1 change, 2 delete
    std::unique_ptr<MemTable> m_mt, m_mtOrigin;
    QVariant m_oncekiHesap;   // the account before a refused change
};

} // namespace talvo
