#pragma once
// "PERAKENDE DEGISIM": a store exchange. The given side (mtSatis, "Yeni Ürünler") and the
// taken-back side (mtDegisim, "İade Ürünler") are priced alike; the difference is settled on
// the payment tab. Loading, stepping, pricing, the total discount and the slip live here; the
// reads are PerakendeDegisimService's.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "products/DocumentLines.h"
#include "sales/PerakendeDegisimService.h"
#include "shell/BaseHareket.h"
#include "stock/movements/StokSatirAlicisi.h"

#include <array>
#include <functional>
#include <memory>

namespace talvo {

class TiklanirResim;

class TFPerakendeDegisim : public TFBaseHareket, public DocumentLines {
    Q_OBJECT
public:
    explicit TFPerakendeDegisim(QWidget* parent = nullptr);
    ~TFPerakendeDegisim() override;

    // How the form's modal dialogs (discount, pickers, price list, TFG) are shown; tests
    // answer them instead.
    static inline std::function<int(QDialog*)> modalGoster = [](QDialog* d) { return d->exec(); };

    // ---- state ----------------------------------------------------------------------
    bool AutoEdit = false, KayitTayim = false;
    int SonSiraNo = 0, DegisimSonSiraNo = 20;
    double IslemKurUsd = 0, IslemKurEur = 0, IslemKurGbp = 0;
    qint64 Link_FaturaSistemNo = 0;
    QString GuidStr, DefaultHareketNo, OnMhsHesapNo, OnMhsFisNo, OnMhsKasaNo;
    qint64 DegisiklikNo = 0;   // the change number the shown exchange was loaded with
    QString MusteriHesapNo;   // the chosen retail card's account
    QString old_IslemNo, old_IslemNo2, old_IslemNo3;

    MemTable *mtSatis = nullptr, *mtDegisim = nullptr, *mt_DetKKOdeme = nullptr;

    // ---- controls -------------------------------------------------------------------
    QTabWidget* PageControl = nullptr;
    QLineEdit *Edthareketno = nullptr, *DTarih = nullptr, *DSaat = nullptr, *EdtDepoNo = nullptr;
    QComboBox* chb_ParaBirimi = nullptr;
    QPlainTextEdit* EdtAciklama = nullptr;
    QLineEdit *EdtPlasiyer = nullptr, *EdtPlasiyerUnvan = nullptr, *EdtKasiyer = nullptr, *EdtKasiyerUnvan = nullptr;
    QLineEdit *ed_musterii = nullptr, *ed_musteri = nullptr;
    QCheckBox* ChbTaksitliSatis = nullptr;
    QLabel *lb_TL = nullptr, *lb_USD = nullptr, *lb_EUR = nullptr, *lb_NakitOdeme = nullptr, *lb_KkOdeme = nullptr;
    QLineEdit *EdtBarkodNo = nullptr, *EdtMiktar = nullptr, *EdtDegisimBarkodNo = nullptr, *EdtDegisimMiktar = nullptr;
    QPushButton *cxButton1 = nullptr, *BtnDegisimUrunEkle = nullptr;
    QMenu *pmUrunEkle = nullptr, *pmDegisimUrunEkle = nullptr;
    QToolButton *cxButton2 = nullptr, *cxButton3 = nullptr, *cxButton4 = nullptr, *cxButton5 = nullptr;
    GridView *dbgTV = nullptr, *dbgTVDegisim = nullptr, *dbgTVKK = nullptr;
    // payments
    QLineEdit* Ed_KasaNo = nullptr;
    QLabel* lb_KasaUnvan = nullptr;
    QComboBox* ed_KasaParaBirimi = nullptr;
    QLineEdit* ed_KasaTutar = nullptr;
    std::array<QLineEdit*, 3> Ed_KKIslemNo{}, Ed_PosNo{}, Ed_KKPortFoyNo{}, Ed_KKTahsilHesapNo{}, Ed_KKTutar{};
    std::array<QLabel*, 3> lb_KKPortFoyUnvan{}, lb_TahsilHesapUnvan{};
    std::array<QComboBox*, 3> ed_KKParaBirimi{};
    // customer
    QLineEdit *ed_tcno = nullptr, *ed_yetkili = nullptr, *ed_telefon = nullptr, *ed_cep = nullptr, *ed_mail = nullptr,
              *ed_vergidairesi = nullptr, *ed_vergino = nullptr, *ed_semt = nullptr, *ed_il = nullptr,
              *ed_ilce = nullptr, *ed_ulke = nullptr, *ed_adres = nullptr;
    // payment box "ÖDEME ŞEKLİ"
    QRadioButton *RbPesin = nullptr, *RbTaksit = nullptr;
    QLineEdit *EdTutar = nullptr, *EdAlinan = nullptr, *EdTaksit = nullptr, *EdKalan = nullptr, *EdToplam = nullptr;
    QLabel* img7 = nullptr;
    std::array<QLabel*, 6> img{};   // img1 .. img6

    // ---- handlers -------------------------------------------------------------------
    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnSilClick() override;
    void BtnKaydetClick() override;
    void BtnVazgecClick();
    // The receipt the save writes, from the form's fields and lines.
    void fisDoldur(HizliSatisFisi& fis);
    void BtnCikisClick();
    void gez(const QString& yon);   // "İlk", "Önceki", "Sonraki", "Son"
    void KayitOku(qint64 Kart_no);
    void EdthareketnoExit();
    void EdthareketnoButtonClick();
    void EdtDepoNoButtonClick();
    void EdtPlasiyerExit();
    void EdtKasiyerExit();
    void ed_musteriiExit();
    void Ed_KasaNoExit();
    void Ed_KasaNoButtonClick();
    void DTarihExit();
    void Ed_PosNoExit(int slot);   // 0..2
    void chb_ParaBirimiCloseUp();
    void cxButton5Click();          // "Fatura"
    // line entry (the given side 0, the taken-back side 1)
    void barkodDegisti(int taraf);
    void barkodCikis(int taraf);
    void miktarEnter(int taraf);
    void UrunEkleClick(int taraf, int kaynak);   // kaynak 0 "Stok Kartından", 1 "Depo Mevcudundan"
    void cxButton1Click();
    void hucreAra(int taraf, const QString& alan);
    void cxButton2Click();          // "Fiyat Listesi"
    void cxButton4Click();          // "TFG"
    void BtnIndirimYapClick();      // "İndirim Yap"
    double Fiyat(const QString& pTip, const QString& pStokKod);
    // the payment box
    void RbPesinClick();
    void img7Click();
    void imgClick(int resim);   // 0..5, the device of picture img1..img6

    MemTable& taraf(int t) { return t == 0 ? *mtSatis : *mtDegisim; }
    bool duzenleniyor() const { return TFBaseHareket::glbDurum == Ekle || TFBaseHareket::glbDurum == Degistir; }
    // The pickers' receiver of a side ("PD" 0, "PDI" 1).
    StokSatirAlicisi* alici(int taraf);
    // "Fiyat Listesi" after the list was chosen: list `listeNo` with its four rates.
    void fiyatListesiUygula(int listeNo, const std::array<double, 4>& oranlar);

    // DocumentLines (the bulk price dialog, kind "PD")
    MemTable& lines() override { return *mtSatis; }
    void postPendingLine() override;
    void linePosted(int row) override;
    void setAutoEdit(bool on) override { AutoEdit = on; }
    bool tamKdv() const override { return false; }
    QString cariNo() const override;
    QString paraBirimi() const override;
    QString glbDurum() const override { return QString::number(TFBaseHareket::glbDurum); }

protected:
    void FormShow() override;
    void FormClose() override;

private:
    class Taraf;
    void satirOlaylari();
    void odemeOlaylari();
    void kurlariKopyala();
    void musteriYaz(const DegisimMusterisi& m, bool tc);
    int yeniSatir(int taraf);
    void satirDegisti(int taraf, int row, int field);
    void barkodCoz(int taraf, int row);
    void modeldenDoldur(int taraf, int row);
    void stokKartFiyati(int taraf, int row);
    void satirFiyatla(int taraf, int row, const QString& stokKod, const QString& modelKod, const QString& barkod);
    bool satirKaydet(int taraf, int row);
    void toplamlariGoster();
    void cihazResimleri();
    void ara(QLineEdit* e, const QString& sql, const QString& alan, const QString& genislik);

    PerakendeDegisimService m_servis;
    std::array<std::shared_ptr<Taraf>, 2> m_taraf;   // shared: Taraf is complete only in the line entry file
};

} // namespace talvo
