#pragma once
// The model card: a model's names, kind, prices, accounts, cost sheet, stations, special
// codes, online-sale data and quality criteria on eight tabs. Choosing a kind prepares the
// card for it; saving writes the model, its cost lines and stations and carries the model
// over to all its stock cards in one transaction.
#include "core/IleriBildirimler.h"
#include "products/ModelKartService.h"
#include "shell/BaseHareket.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <array>
#include <functional>

namespace talvo {

class ModelKartResim;

class TFModelKart : public TFBaseHareket {
    Q_OBJECT
    // openers that reach the card through the screen registry name the model this way
    Q_PROPERTY(QString DefaultKartNo MEMBER DefaultKartNo)
public:
    explicit TFModelKart(QWidget* parent = nullptr);
    ~TFModelKart() override;

    // ---- form state ----------------------------------------------------------------
    QString DefaultKartNo;   // model shown when the form opens
    QString CinsKod;         // kind of the card
    bool AutoEdit = false;   // a stored card is being loaded: no proposal, quiet validations
    QString OKaynakHareketNo, UEHareket, UESiraNo;
    QString eresim2, eresim3, eresim4, epastal1, epastal2, edikim;
    int DikimTalimati = 0;
    QString OncekiHmdPb, OncekiYrdPb, OncekiAmbPb;
    double Gramaj = 0;
    bool oc = false;
    MaliyetSayfasi* maliyet;   // cost lines, stations, totals and the card's rates
    MemTable* mtKK;          // quality criteria of the chosen template
    ModelKartResim* resimler = nullptr;   // the four picture slots

    // ---- handlers ------------------------------------------------------------------
    void cbCinsKodPropertiesCloseUp();
    void cbKalitePropertiesCloseUp();
    // Loads the model; false (form unchanged but the assortments unticked) when unknown.
    bool KayitOku(const QString& Kart_no);
    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnKaydetClick() override;
    void BtnSilClick() override;
    void BtnVazgecClick();
    void BtnCikisClick();
    void BtnEvrakEkleClick();
    void edtModelKodExit();
    // The card's rates by the company's rate kind for model cards and the card's date.
    void EdtTarihExit();
    void cbHafizaTarihPropertiesCloseUp();
    // The stock-card wizard, then the card again.
    void lb_wizardClick();
    // Kod button of a cost group ("H", "Y", "A"): the material lookup.
    void KodAra(const QString& tip);
    void dbgTVIstasyonVFasonPropertiesButtonClick();
    // "..." of a raw-material line: the weight calculation sets the line's quantity.
    void GramajHesapla();
    // Unit price of the current line of the group from model PKod's cost.
    void ModelMaliyet(const QString& pTip, const QString& PKod);
    // The card as the save writes it.
    ModelKartVerisi kartVerisi() const;
    // Fills the cost sheet without the line validations, as a load does (copies).
    void sessizYukle(const std::function<void()>& yukle);

    // ---- controls (their designed names) --------------------------------------------------------
    QTabWidget* pg = nullptr;
    QComboBox *cbCinsKod = nullptr, *cbOlcuBirimi = nullptr, *CbSezon = nullptr, *CbKategori = nullptr,
              *CbTema = nullptr;
    QLineEdit *edtModelKod = nullptr, *EdtModelUnvan = nullptr, *EdtRafOmru = nullptr, *EdtSeri = nullptr,
              *EdtNumune = nullptr, *EdtTarih = nullptr, *EdtSaat = nullptr, *EdtResim = nullptr;
    QToolButton *BtnModelKodAra = nullptr, *BtnAsorti = nullptr, *BtnSezon = nullptr, *BtnKategori = nullptr,
                *BtnTema = nullptr, *BtnDikimTalimati = nullptr, *BtnBarkod = nullptr, *BtnNitelik = nullptr,
                *BtnPastal1 = nullptr, *BtnPastal2 = nullptr, *BtnDikim = nullptr, *cxImage1 = nullptr;
    QListWidget* EdtAsorti = nullptr;
    QCheckBox *cbAktif = nullptr, *chbDikim = nullptr;
    std::array<QLabel*, 5> LbOk{};
    std::array<QComboBox*, 5> CbOk{};

    GridView *dbgHamMaddeDBTV = nullptr, *dbgYardimciDBTV = nullptr, *dbgAmbalajDBTV = nullptr,
             *dbgGenelGiderDBTV = nullptr, *dbgTVToplam = nullptr, *dbgTVIstasyon = nullptr;
    QPlainTextEdit* EdtAciklama = nullptr;
    QToolButton *BtnSarf = nullptr, *BtnCopy = nullptr;
    QLabel* LbModelKod = nullptr;

    std::array<QLineEdit*, 5> EdtAlisFiyat{}, EdtSatisFiyat{}, EdtTaksitFiyat{};
    std::array<QComboBox*, 5> pb{};
    QLineEdit *EdtAlisHesapNo = nullptr, *EdtAlisIskontoHesapNo = nullptr, *EdtSatisHesapNo = nullptr,
              *EdtSatisIskontoHesapNo = nullptr;
    QLabel *LbAlisHesapUnvan = nullptr, *LbAlisIskontoHesapUnvan = nullptr, *LbSatisHesapUnvan = nullptr,
           *LbSatisIskontoHesapUnvan = nullptr;

    QLineEdit *EdtUeMiktar = nullptr, *EdtKesimMiktar = nullptr, *EdtUMGMiktar = nullptr, *EdtSVMiktar = nullptr;
    QToolButton *BtnTakip = nullptr, *BtnGetir = nullptr;

    QLineEdit* EdtYikama = nullptr;
    QPlainTextEdit *mmo_HamMadde = nullptr, *mmo_HamMaddeEng = nullptr;
    QLabel* lb_simge = nullptr;

    QComboBox* cbHafizaTarih = nullptr;
    GridView* dbgHafiza = nullptr;
    MemTable* qHafiza;   // the snapshot of the chosen day

    QPlainTextEdit* MemUrunAciklamasi = nullptr;
    QComboBox *cbMarka = nullptr, *cbKdv = nullptr, *cbGarantiSuresi = nullptr, *cbCinsiyet = nullptr,
              *cbYasGrubu = nullptr, *cbTedarikci = nullptr, *CbVitrin = nullptr;
    QLineEdit *EdtDesi = nullptr, *EdtOnYazi = nullptr;
    QCheckBox* chbInternetSatis = nullptr;
    QListWidget* cbPazarYeri = nullptr;
    QToolButton *BtnYeniPazaryeri = nullptr, *BtnStokResim = nullptr, *BtnKioksResim = nullptr;

    QMenu* pmYazdir = nullptr;
    QComboBox* cbKalite = nullptr;
    GridView* dbgKK = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void sayfalariKur();
    QWidget* genelSayfasi();
    QWidget* maliyetSayfasi();
    QWidget* fiyatSayfasi();
    QWidget* hareketSayfasi();
    QWidget* yikamaSayfasi();
    QWidget* hafizaSayfasi();
    QWidget* entegrasyonSayfasi();
    QWidget* kaliteSayfasi();
    GridView* maliyetIzgarasi(const char* ad, MemTable* t, const QString& unsurBaslik, bool hm, bool genel);
    void izgaralariBagla();
    void satirDegisti(MemTable* t, int row, int field);
    void kodDegisti(MemTable* t, const QString& tip, int row);
    void pbDegisti(MemTable* t, const QString& tip, int row);
    void yardimciUnsurDegisti(int row);
    // A rate of the card that a conversion needs: asks the rate lookup when it is missing.
    void kurGerekli(const QString& pb);
    // The card's rate of pb by the company's rate kind: with `sor` a missing one is asked
    // for (define it now, or stop), without it a missing one is 0 (not known).
    double kartKuru(const QString& pb, bool sor);
    bool kaydetKontrol();
    void temizleKart();
    void secimListeleriniDoldur();
    void hesapUnvanlari();
    ModelKartService m_servis;
    QList<MaliyetSablonSatiri> m_sablon;
    bool m_icDegisim = false;   // our own writes into the cost tables
};

} // namespace talvo
