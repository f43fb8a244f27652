#pragma once
// The two sales screens, TFSatis (tabs "Ürünler", "Bilgiler" and the number tab) and TFS
// (one page, the header above the grid), and the sales return TFSatisIade (TFS's page without
// country, order, added VAT and discount, with a quantity key): thin views on the slip
// (SatisFisi), its line entry (SatisSatirGirisi) and its save (SatisKaydi) on the terminal's
// document base. What differs between them is the one table of SatisEkraniAyari and the
// slip kind's row of SatisKayitTuru; everything else is the one form TFSatisFormu.
#include "core/IleriBildirimler.h"
#include "store_terminal/BaseHareket.h"
#include "store_terminal/DepoMevcut.h"
#include "store_terminal/SatisFisi.h"
#include "store_terminal/SatisSatirGirisi.h"

#include <functional>
#include <memory>

namespace talvo {
}

namespace kaspo {

// What the two screens do differently.
struct SatisEkraniAyari {
    SatisEkrani ekran;
    const char* sinif;               // "kaspo::TFSatis"
    bool sekmeli;                    // tabs; otherwise the base's header box above the grid
    bool siparisBasligi;             // EdtSipNo in the header
    bool depoKutulari;               // chbDepo, cbDigerBarkod, LblDepo and their [Satis] keys
    bool seciciler;                  // "UE" pop-up with the pickers, "Eski Fiyatlar"
    bool birlestir;                  // "Birleştir"
    bool numaraYazilir;              // a typed slip number loads
    bool gezinmedeDepoKontrolu;      // a move checks the settings' warehouse too
    bool satirlarAzalan;             // lines shown by number descending after a load or a change
    bool yuklenemeyendeCariOdak;     // a missing number focuses the account, else the barcode box
    bool paraBirimindeSessiz;        // the currency pass holds the fill guard
    const char* cariGenislik;        // account lookup columns
    const char* depoMevcutTipi;      // TFDepoMevcut's Tip
    const char* tfgTipi;             // the bulk price entry's kind
    const char* baslik;              // the window's caption
    int formNo;                      // Tag and rights number
    const char* bolum;               // the section of Forms<user>.ini
    const char* gridBolumu;          // the layout's section of Grid.ini
    const char* alici;               // the pickers' caller code
    bool satisAlanlari;              // country, added VAT, slip discount, "Model" and "Seri"
    // The return's line entry: a complete code moves to the quantity, the Down key reads it,
    // a code in the grid's barcode column is read there, a line without a card is refused.
    bool miktarTusu;
};
const SatisEkraniAyari& satisEkraniAyari(SatisEkrani ekran);

class TFSatisFormu;

class TFSatisFormu : public TFBaseHareket, public DepoMevcutAlicisi {
    Q_OBJECT
public:
    TFSatisFormu(SatisEkrani ekran, QWidget* parent = nullptr);
    ~TFSatisFormu() override;

    const SatisEkraniAyari& ayar() const { return m_ayar; }
    SatisFisi& fis() { return *m_fis; }
    SatisSatirGirisi& giris() { return *m_giris; }

    // header
    QLineEdit *EdtHareketNo = nullptr, *EdtTarih = nullptr, *EdtSaat = nullptr, *EdtAciklama = nullptr,
              *EdtDepoKod = nullptr, *EdtCariNo = nullptr, *EdtCariUnvan = nullptr, *EdtSipNo = nullptr, *EdtMT = nullptr,
              *Ed_EklenecekKdv = nullptr, *EdtIskonto = nullptr;
    QComboBox *CbParaBirimi = nullptr, *cbUlke = nullptr;
    // line entry
    QLineEdit *EdtBarkodNo = nullptr, *EdtMiktar = nullptr;
    QCheckBox *ChbModel = nullptr, *chbDepo = nullptr, *ChbSeriAdet = nullptr, *cbDigerBarkod = nullptr;
    QLabel *LblDepo = nullptr, *lbMiktar = nullptr, *lbTutar = nullptr, *lbKdvTutar = nullptr, *lbTopTutar = nullptr;
    QToolButton *BtnUrunEkle = nullptr, *TopluFiyatGirisi = nullptr, *cxButton1 = nullptr, *BtnBirlestir = nullptr,
                *BtnEskiFiyat = nullptr;
    QMenu *pmUrunEkle = nullptr, *pmResim = nullptr;
    QAction *StokKartndan1 = nullptr, *DepoMevcutundan1 = nullptr, *ResmiGster1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr;
    talvo::GridView* dbgTVSatis = nullptr;
    talvo::MemTable* mtSatis = nullptr;

    // state
    qint64 Link_FaturaSistemNo = 0, EkKdvHareket = 0, EkIskontoHareket = 0;
    QString GuidStr;
    QString SecilenListeNo;   // the price list the last "FytList" pass applied
    double IslemKurUsd = 0, IslemKurEur = 0;
    int FoyKalemleri = 0;
    SatisToplami Toplam;   // GenelMiktar, GenelTutar, GenelKdvTutar, GenelTopTutar
    bool DepoMevcutOK = false;
    QString DepoKod;       // the warehouse-stock dialog's answer

    // handlers
    void BtnEkleClick();
    void BtnDegistirClick();
    // The save: the checks with their messages, the one write transaction, then the settings,
    // browse mode and the over-delivery messages.
    void BtnKaydetClick();
    void Gezin(Yon yon);
    void KayitOku(qint64 no);
    bool EdtCariNoExit();
    void EdtCariNoPropertiesButtonClick();
    bool EdtDepoKodExit();
    void EdtDepoKodPropertiesButtonClick();
    void EdtMTPropertiesButtonClick();
    void EdtHareketNoPropertiesButtonClick();
    void EdtHareketNoExit();
    // TFSatis: the order the scanned products are matched to, into EdtSipNo (every mode).
    void EdtSipNoPropertiesButtonClick();
    // TFS: an order line for the line being entered, or, answered Yes, the whole order in
    // place of the lines.
    void dbgTVSatisSiparisNoPropertiesButtonClick();
    // TFS: other slips of the account, warehouse and currency merged into the one browsed.
    void BtnBirlestirClick();
    // The merge dialog's run (tests answer it themselves): the dialog shown modally.
    std::function<void(class TFFisBirlestir&)> birlestirmeGoster;
    void CbParaBirimiPropertiesCloseUp();
    void EdtBarkodNoKeyPress();          // Enter in the barcode box
    void EdtBarkodNoPropertiesButtonClick();   // the sellable stock lookup
    void BtnUrunEkleClick();
    void StokKartndan1Click();
    void DepoMevcutundan1Click();
    void ResmiGster1Click();
    // "FytList", "TFG" and "Eski Fiyatlar": the pricing passes, in modes 1 and 3 only.
    void cxButton1Click();
    void TopluFiyatGirisiClick();
    void BtnEskiFiyatClick();
    // The slip of the shown slip (SatisFoyYazici); errors are shown.
    void BtnYazdirClick();
    // The totals from the lines and the four labels with the slip's discount and added VAT.
    void MiktarlariGuncelle();
    // One code into the lines, the header and check boxes as they stand.
    void YeniUrun(const QString& barkod);
    // The return's barcode box: a complete code moves on to the quantity ("1").
    void EdtBarkodNoPropertiesChange();
    // The return's quantity key (Down): the code in the box at the typed quantity.
    void EdtMiktarKeyDown();

    // DepoMevcutAlicisi
    void setDepoMevcutOK(bool ok) override { DepoMevcutOK = ok; }
    void setDepoKod(const QString& kod) override { DepoKod = kod; }

protected:
    void FormShow() override;
    void FormClose() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void durum(const QString& kelime);
    bool yeniFisAc();   // false when the new slip stopped
    void girisiEsitle();
    void numaraSekmesi();
    void satirlariSirala();
    void bekleyeniKaydet();
    bool bosSatir(int row) const;   // neither a stock code nor a barcode
    void basligiGoster(const SatisBasligi& b);
    // The header values the form keeps in fields of its own, as pairs (the form's, the
    // header's): the load copies them one way, the save the other.
    template <class Baslik, class Kopya>
    void kendiAlanlari(Baslik& b, Kopya kopya)
    {
        kopya(GuidStr, b.GuidStr);
        kopya(IslemKurUsd, b.IslemKurUsd);
        kopya(IslemKurEur, b.IslemKurEur);
        kopya(EkKdvHareket, b.EkKdvHareket);
        kopya(EkIskontoHareket, b.EkIskontoHareket);
    }
    void paraBirimiSec(const QString& pb);
    void seciciAc(bool depoMevcudu);
    void siparisSatiriEkle(qint64 siparisNo, const SatisFisi::SiparisSatiri& s);
    double tutarAlani(const QLineEdit* e) const;
    void kurGrid();
    // The return's lookups of the barcode and stock columns: the chosen card's barcode into
    // the current line, read there.
    void barkodSutunuAra(bool barkodOnce);

    const SatisEkraniAyari& m_ayar;
    std::unique_ptr<talvo::MemTable> m_mt;
    std::unique_ptr<SatisFisi> m_fis;
    std::unique_ptr<SatisSatirGirisi> m_giris;
    bool m_gezinme = false;   // a move runs the new slip
    bool m_toplamSessiz = false;
};

class TFSatis : public TFSatisFormu {
    Q_OBJECT
public:
    explicit TFSatis(QWidget* parent = nullptr);
};

class TFS : public TFSatisFormu {
    Q_OBJECT
public:
    explicit TFS(QWidget* parent = nullptr);
};

class TFSatisIade : public TFSatisFormu {
    Q_OBJECT
public:
    explicit TFSatisIade(QWidget* parent = nullptr);
};

// Registers the sales screens and the return.
void satisEkranlariniKaydet();

} // namespace kaspo
