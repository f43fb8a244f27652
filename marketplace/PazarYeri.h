#pragma once
// The marketplace sales document: one sale another program wrote, with the buyer's invoice
// details, its lines, the receipts made for it and the amounts still due. The screen has no
// save; it browses, opens a number typed in add mode and cancels a sale with a reason.
// Reading and the cancellation are PazarYeriBelgesiService's.
#include "core/IleriBildirimler.h"
#include "marketplace/PazarYeriBelgesi.h"
#include "shell/BaseHareket.h"

#include <memory>

namespace talvo {

class PazarYeriSatirlari;

inline constexpr int kPazarYeriFormNo = 230300;

class TFrmPazarYeri : public TFBaseHareket {
    Q_OBJECT
public:
    explicit TFrmPazarYeri(QWidget* parent = nullptr);
    ~TFrmPazarYeri() override;

    QTabWidget* pcSayfalar = nullptr;
    // "Genel Bilgiler"
    QLineEdit *Edthareketno = nullptr, *EdtcariNo = nullptr, *EdtcariUnvan = nullptr, *EdtDepoNo = nullptr,
              *DTarih = nullptr, *DSaat = nullptr, *EdtAciklama = nullptr, *EdtIade = nullptr, *EdtKullanici = nullptr,
              *EdtMt = nullptr;
    QComboBox *chb_ParaBirimi = nullptr, *cbUlke = nullptr;
    QLabel *lbDepo = nullptr, *lb_NakitOdeme = nullptr;
    QPushButton *BtnFatura = nullptr, *BtnHavale = nullptr;
    QCheckBox* chbMail = nullptr;     // "Mail Gönder": the printed slip is mailed too
    QComboBox* cbMailTur = nullptr;   // "Pdf" / "Excel"
    QLabel *lb_TL = nullptr, *lb_USD = nullptr, *lb_EUR = nullptr, *lb_KalanTL = nullptr, *lb_KalanUsd = nullptr,
           *lb_KalanEur = nullptr;
    // "Müşteri Bilgileri"
    QLineEdit *ed_musteri = nullptr, *ed_yetkili = nullptr, *ed_vergino = nullptr, *ed_vergidairesi = nullptr,
              *ed_telefon = nullptr, *ed_semt = nullptr, *ed_il = nullptr, *ed_ulke = nullptr, *ed_adres = nullptr,
              *EdtCariNo2 = nullptr;
    GridView* dbgTVSatis = nullptr;
    MemTable* mtSatis = nullptr;
    // add-mode line entry
    QToolButton *cxButton1 = nullptr;   // "İşlem Kuru"
    QToolButton *dbgTVSatisModelKodButton = nullptr, *dbgTVSatisBarkodNoButton = nullptr,
                *dbgTVSatisStokKodButton = nullptr;
    QMenu* pmResim = nullptr;           // "Ürün Resmi"

    // state
    qint64 Link_FaturaSistemNo = 0, Hn = 0;
    qint64 NakitHareketNo = 0, CekBordroNo = 0, SenetBordroNo = 0, HavaleHareketNo = 0;
    QString KKIslemNo, GuidStr;
    qint64 DegisiklikNo = 0;   // the change number the shown document was loaded with
    double IslemKurUsd = 0, IslemKurEur = 0, IslemKurGbp = 0;
    int SonSiraNo = 0;
    bool AutoEdit = false, KayitTayim = false;

    void BtnEkleClick() override;
    void BtnSilClick() override;
    void BtnCikisClick();
    void BtnEvrakEkleClick();
    // Loads a document; false when none is shown (unknown or forbidden: the next number is
    // proposed; deleted: the empty mode).
    bool KayitOku(qint64 no);
    // 0 "İlk", 1 "Önceki", 2 "Sonraki", 3 "Son".
    void Gez(int yon);
    // The number field in add mode: loads the typed number.
    void EdthareketnoExit();
    void EdthareketnoButtonClick();
    // The account: its name and, in add mode, its default currency; false after a refusal.
    bool EdtcariNoExit();
    void EdtcariNoButtonClick();
    bool EdtDepoNoExit();
    void EdtDepoNoButtonClick();
    void FaturaKayitliMi();
    // " Fatura": the document's invoice in the general invoice, else the invoicing from
    // movements; "Havale": a new bank transfer for the sale or the one made. Both reload after.
    void BtnFaturaClick();
    void BtnHavaleClick();
    // "Yazdır": the sales slip of the loaded document (browse mode).
    void BtnYazdirClick();
    void chbMailClick();
    // "Rpr Dzn": the slip template in the template editor.
    void btn1Click();
    // The payment line and the two amount boxes of the loaded document.
    void TutarlariHesapla();

    // ---- add-mode lines and header rules ----
    PazarYeriSatirlari& satirlar() { return *m_satirlar; }
    // The day's rates of the typed date (add mode), through the rate lookup.
    void DTarihExit();
    // Every line takes the document currency (add mode).
    void chb_ParaBirimiPropertiesCloseUp();
    // "İşlem Kuru": the rate dialog over the document's rates, which it does not change.
    void cxButton1Click();
    // The account hub of the account shown (right 184100).
    void EdtcariNoDblClick();
    void dbgTVSatisBarkodNoPropertiesButtonClick();
    void dbgTVSatisModelKodPropertiesButtonClick();
    void dbgTVSatisStokKodPropertiesButtonClick();
    void ResmiGster1Click();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void tekDepo();
    void yenidenOku();
    void modGec(const QString& durum);
    void foyuMaille(class TFOnizleme& o);
    void tutarEtiketleriniSifirla();
    void odemeDurumu(qint64 no);
    IslemKurlari kurlar() const { return {IslemKurUsd, IslemKurEur, IslemKurGbp}; }
    void satirGirisiKur();
    void hucreAra(const char* hucre, const QString& sql, const QString& sonuc, const QString& genislik);
    std::unique_ptr<PazarYeriSatirlari> m_satirlar;

    std::unique_ptr<MemTable> m_mt;
    Tahsilatlar m_tahsilat;
};

} // namespace talvo
