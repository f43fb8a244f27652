#pragma once
// The store till "Hızlı Satış Perakende": scans goods into lines priced twice (cash and
// installment), totals them by the chosen plan, shows the customer and mirrors the lines on
// the customer display. The receipt itself is a HizliSatisFisi; the reads are
// HizliSatisService's.
#include "core/IleriBildirimler.h"
#include "pos/HizliSatisArayuz.h"
#include "pos/HizliSatisBelge.h"
#include "pos/HizliSatisFisi.h"
#include "pos/HizliSatisKayit.h"
#include "pos/HizliSatisOku.h"
#include "pos/HizliSatisService.h"
#include "shell/BaseHareket.h"

#include <QStringList>

namespace talvo {

class TFHizliSatis : public TFBaseHareket, public HizliSatisArayuz {
    Q_OBJECT
public:
    explicit TFHizliSatis(QWidget* parent = nullptr);
    TFHizliSatis(const HizliSatisTuru& tur, QWidget* parent);
    ~TFHizliSatis() override;

    HizliSatisFisi satis;
    bool AutoEdit = false;
    QStringList SL_KKBanka, SL_KKPosNo;
    QString BarkodNo;   // handed back by the product inquiry

    // lines and pictures
    GridView* dbgTV = nullptr;
    QListWidget* dbgResim = nullptr;
    MemTable* mtResim = nullptr;
    // totals
    QLabel *LblDegisimTutar = nullptr, *LblMusteriIskonto = nullptr, *LblToplam = nullptr,
           *LblIndirimKarti = nullptr, *lblMiktar = nullptr, *LblNetTutar = nullptr, *LblKalanTutar = nullptr;
    // customer
    QLabel *LblMusteriKodu = nullptr, *LblVergiNo = nullptr, *LblAdres = nullptr, *lblFaturaAdres = nullptr,
           *ImgMusteriResmi = nullptr;
    // code field and keypad
    QLineEdit* EdtBarkodNo = nullptr;
    QPushButton *BtnGiris = nullptr, *BtnSilme = nullptr, *BtnOnceki = nullptr, *BtnSonraki = nullptr;
    QPushButton *BtnListeyiOnayla = nullptr, *BtnNakit = nullptr, *BtnKrediKarti = nullptr,
                *BtnIndirimKarti = nullptr, *BtnSodekso = nullptr, *BtnPlasiyer = nullptr, *BtnKasiyer = nullptr,
                *BtnMusteriBul = nullptr, *BtnMusteriEkle = nullptr, *BtnMusteriDuzenle = nullptr,
                *cxButton1 = nullptr, *cxButton2 = nullptr, *BtnUrunAra = nullptr;
    QPushButton* BtnListe[16] = {};   // BtnListe1 .. BtnListe15 by number

    // HizliSatisArayuz
    QString tur() const override { return QLatin1String(m_tur.tur); }
    const HizliSatisTuru& turu() const { return m_tur; }
    HizliSatisFisi& fis() override { return satis; }
    QStringList kkBankalar() const override { return SL_KKBanka; }
    void barkodSecildi(const QString& barkod) override { BarkodNo = barkod; }
    void musteriSecildi(const QString& kartNo) override { satis.CariNo = kartNo; }

    // receipt
    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnVazgecClick();
    void BtnCikisClick();
    // lines
    void BtnGirisClick();
    void BtnOncekiClick();
    void BtnSonrakiClick();
    void dbgTVStokKodPropertiesButtonClick();
    // Line code set by the product change or the lookup (the code validation).
    void barkodDegistir(int row, const QString& barkod);
    // Posts a line: refused without a known stock code; then totals, pictures, display.
    bool satirPost(int row);
    void TutarHesapla();
    void ResimYukle();
    void Ekran2Aktar();
    // plan, people, customer
    void BtnListeyiOnaylaClick();
    void BtnPlasiyerClick();
    void BtnKasiyerClick();
    void PlsKsyUnvan(const QString& tip);
    void CariBilgileri(const QString& kartNo);
    void BtnMusteriBulClick();
    void BtnMusteriEkleClick();
    void BtnMusteriDuzenleClick();
    void cxButton1Click();
    void cxButton2Click();
    void DTarihExit();
    // payments and save
    void BtnNakitClick();
    void BtnKrediKartiClick();
    void PosNoExit(const QString& pPos, int pId);
    void BtnKaydetClick() override;
    // Shows a stored sale in browse mode; a deleted one empties the screen ("Bos").
    void KayitOku(qint64 no);
    HizliSatisKayitService& kayitServisi() { return m_kayit; }
    // stored sales
    void BtnListe1Click();
    void gez(const QString& yon);   // "İlk", "Son", "Sonraki", "Önceki"
    void BtnSilClick() override;
    void BtnYazdirClick();
    void btn1Click();   // "Rpr Dzn"
    // list actions
    void BtnListe2Click();    // Ürün Kodu Değiştir
    void BtnListe3Click();    // Miktar Gir
    void BtnListe5Click();    // Satır Açıklaması
    void BtnListe6Click();    // Fiş Açıklaması
    void BtnListe7Click();    // Fiş Tarihi Değiştir
    void BtnListe8Click();    // Ürün Sorgula
    void BtnListe9Click();    // Fiyat Değiştir
    void BtnListe10Click();   // Fiyat İskontosu
    void BtnListe11Click();   // Satırı Sil
    void BtnListe13Click();   // Döviz Kurları

    bool eklemeVeyaDegistirme() const { return glbDurum == Ekle || glbDurum == Degistir; }
    int currentRow() const;
    // The current line once a payment plan is asked for it; -1 without a line or a plan.
    int planliSatir();
    // The labels from the receipt (totals, customer).
    void toplamlariGoster();
    void musteriGoster();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    const HizliSatisTuru& m_tur;
    HizliSatisService m_servis;
    HizliSatisKayitService m_kayit;
    HizliSatisOkuService m_oku;
    HizliSatisBelgeService m_belge;
    // The save when a payment brought what is still to pay to 0,00 or less.
    void odendiyseKaydet();
    // A return another screen wrote is shown but neither changed nor deleted here.
    bool baskaEkraninBelgesi();
    void ekraniKur();
    void satirAlaniDegisti(int row, int field);
    void acEkran(const QString& sinif, int formNo);
    void musteriKartiAc(const QString& kayitId);
    // A stock lookup whose picked barcode goes into the current line.
    void urunSec(const QString& sql, const QString& genislikler, const QString& ad, bool stokGerekli);
};

// The return screen: the till working on the return tables.
class TFHizliSatisIade : public TFHizliSatis {
    Q_OBJECT
public:
    explicit TFHizliSatisIade(QWidget* parent = nullptr) : TFHizliSatis(iadeTuru(), parent) {}
};

} // namespace talvo
