#pragma once
// The one form of the terminal's stock documents: header, scan row, lines, the bar's
// handlers, moves, lookups and the slip, a thin view on the document controller
// (TerminalBelgesi) and its line entry (SatirGirisi). The member's row (TerminalBelgeTuru)
// decides tables, counter, texts and switches; each member is a class of its own name.
#include "core/IleriBildirimler.h"
#include "stock/movements/StokBelgesi.h"
#include "stock/movements/StokSatirAlicisi.h"
#include "store_terminal/BaseHareket.h"
#include "store_terminal/DepoMevcut.h"

#include <memory>

namespace talvo {
class DocumentLines;
}

namespace kaspo {

class SatirGirisi;
class TerminalBelgesi;
struct TerminalBelgeTuru;

class TFTerminalBelgesi : public TFSatirliHareket, public DepoMevcutAlicisi {
    Q_OBJECT
public:
    TFTerminalBelgesi(const TerminalBelgeTuru& tur, QWidget* parent = nullptr);
    ~TFTerminalBelgesi() override;

    TerminalBelgesi& belge() { return *m_belge; }
    SatirGirisi& satirGirisi() { return *m_giris; }

    // header
    QLabel *lblCari = nullptr, *lblMT = nullptr;
    QLineEdit *EdtHareketNo = nullptr, *EdtTarih = nullptr, *EdtSaat = nullptr, *EdtDepoKod = nullptr,
              *EdtAciklama = nullptr, *EdtCariNo = nullptr, *EdtCariUnvan = nullptr, *EdtMT = nullptr;
    QComboBox* CbParaBirimi = nullptr;
    // a transfer: EdtDepoKod is its source under this name, and its destination
    QLineEdit *EdtGeldigiDepoKod = nullptr, *EdtGittigiDepoKod = nullptr;
    // scan row
    QLineEdit *EdtBarkodNo = nullptr, *EdtMiktar = nullptr;
    QLabel* lbMiktar = nullptr;
    QToolButton* BtnUrunEkle = nullptr;
    QMenu* pmUrunEkle = nullptr;
    QAction *StokKartndan1 = nullptr, *DepoMevcutundan1 = nullptr;
    // the priced transfer's price list and bulk prices
    QToolButton *BtnFytLst = nullptr, *BtnTfg = nullptr;
    // the priced purchase's price list, bulk prices and old prices; its three amount totals
    QToolButton *cxButton1 = nullptr, *TopluFiyatGirisi = nullptr, *BtnEskiFiyat = nullptr;
    QLabel *lbTutar = nullptr, *lbKdvTutar = nullptr, *lbTopTutar = nullptr;
    // a transfer's picture menu on a line's double click
    QMenu* pmResim = nullptr;
    QAction* ResmiGster1 = nullptr;
    // lines

    // state
    QString GuidStr;
    double GenelMiktar = 0;
    qint64 Link_FaturaSistemNo = 0;
    bool DepoMevcutOK = false;   // the answer of the last "DEPO MEVCUT" shown
    // the priced purchase: the document's USD and EUR rates, VAT on the whole net price, totals
    double IslemKurUsd = 0, IslemKurEur = 0;
    bool TamKdv = false;
    double GenelTutar = 0, GenelKdvTutar = 0, GenelTopTutar = 0;

    // handlers
    void BtnEkleClick();
    void BtnDegistirClick();
    void BtnKaydetClick();
    void BtnYazdirClick();
    void Gezin(int yon);   // 0 first, 1 prior, 2 next, 3 last
    void KayitOku(qint64 no);
    void EdtHareketNoExit();
    void EdtHareketNoPropertiesButtonClick();
    bool EdtCariNoExit();
    void EdtCariNoPropertiesButtonClick();
    bool EdtDepoKodExit();
    void EdtDepoKodPropertiesButtonClick();
    bool EdtGittigiDepoKodExit();
    void EdtGittigiDepoKodPropertiesButtonClick();
    void EdtMTPropertiesButtonClick();
    void EdtBarkodNoPropertiesChange();
    void EdtBarkodNoExit();
    // The Down arrow in the quantity field (Alt held: nothing).
    void EdtMiktarKeyDown(int key, Qt::KeyboardModifiers mods);
    void dbgTVSatisBarkodNoPropertiesButtonClick(const QString& filtre = {});
    void dbgTVSatisStokKodPropertiesButtonClick(const QString& filtre = {});
    void StokKartndan1Click();
    void DepoMevcutundan1Click();
    void MiktarlariGuncelle();
    void dbgTVSatisCellDblClick();
    void BtnFytLstClick();
    void BtnTfgClick();                  // the transfer's "TFG"
    void cxButton1Click();               // the purchase's "FytList"
    void TopluFiyatGirisiClick();        // the purchase's "TFG"
    void BtnEskiFiyatClick();            // the purchase's "Eski Fiyatlar" on the current line
    void CbParaBirimiPropertiesCloseUp();   // the purchase's lines take the chosen currency
    void ResmiGster1Click();
    // DepoMevcutAlicisi
    void setDepoMevcutOK(bool ok) override { DepoMevcutOK = ok; }

    // the document as entered
    talvo::StokBelgesi girilen() const;

    // StokSatirAlicisi: the stock pickers' lines ("SEVK")
    bool satirKaydet() override;

protected:
    void FormShow() override;
    void FormClose() override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // What a member adds: its line columns from a row, its header values, what a new
    // document clears and what a loaded one sets.
    virtual void satirEkleri(int /*row*/, talvo::StokSatiri& /*s*/) const {}
    virtual void basEkleri(talvo::StokBelgesi& /*b*/) const {}
    virtual void yeniBelge() {}
    virtual void yuklendi(const talvo::StokBelgesi& /*b*/) {}

private:
    void durum(const QString& kelime);   // DurumDegistir, Temizle and the fields that stay locked
    void bosalt();
    int bekleyenSatir(bool* yeni = nullptr) const;
    void kartAra(const QString& kontrol, const QString& kolonlar, const QString& genislik, const QString& filtre);
    void secimAc(const QString& sinif);
    // the purchase: a filled line priced, an edited one worked out again
    void alisSatiriDoldu(int row, int dolum);
    void alisSatiriDegisti(int row, int field);
    double fiyatOner(const QString& stokKod);

    const TerminalBelgeTuru& m_tur;
    std::unique_ptr<TerminalBelgesi> m_belge;
    std::unique_ptr<talvo::MemTable> m_mt;
    std::unique_ptr<SatirGirisi> m_giris;
    std::optional<talvo::StokBelgesi> m_yuklu;   // the stored document shown
    std::unique_ptr<talvo::DocumentLines> m_satirlar;   // the lines as the bulk price entry sees them
    bool m_fiyatHatasi = false;   // a failing price query is shown once per document
};

} // namespace kaspo
