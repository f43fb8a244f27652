#pragma once
// The cash and bank-transfer receipt and payment screen: one class, the member (KasaTuru)
// decides the tables, codes, texts, lists and the names of the member's own controls (the
// pointers below keep the cash names: EdtKasaIslemNo is the bank's EdtHavaleNo, EdtKasaNo
// its EdtBankaNo, EdtKAsaUnvan its EdtBankaUnvan, CbParaBirimi its EdtPb). The screen collects the document and shows it; loading,
// saving and deleting are KasaBelgesiService's.
#include "core/IleriBildirimler.h"
#include "finance/KasaBelgesi.h"
#include "finance/KasaBelgesiArayuz.h"
#include "finance/Makbuz.h"
#include "shell/BaseHareket.h"

#include <memory>

namespace talvo {

class TFrmKasaBelgesi : public TFBaseHareket, public KasaBelgesiArayuz {
    Q_OBJECT
public:
    TFrmKasaBelgesi(const KasaTuru& tur, QWidget* parent = nullptr);
    ~TFrmKasaBelgesi() override;

    const KasaTuru& tur() const { return m_tur; }

    // header
    QLineEdit *EdtKasaIslemNo = nullptr, *EdtKasaNo = nullptr, *EdtKAsaUnvan = nullptr, *EdtAciklama = nullptr,
              *Tarih = nullptr, *DSaat = nullptr, *EdtSatis = nullptr, *EdtcariNo = nullptr, *EdtcariUnvan = nullptr;
    QComboBox *CbParaBirimi = nullptr, *CbTip = nullptr, *cb_Drm = nullptr, *CbSecenek = nullptr;
    QPushButton* BtnIslemKur = nullptr;
    QCheckBox* chbTransfer = nullptr;
    QMenu* pmYazdir = nullptr;   // "Matbu" / "Serbest" of the print button
    QList<QLabel*> bakiyeEtiketleri;   // the receipt's hidden balance labels
    // lines
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;

    // state (the rates IslemKurUsd, IslemKurEur, IslemKurGbp come from KasaBelgesiArayuz)
    QString GuidStr, Link_OnMhsFisNo, OncekiCariHareket;
    qint64 TransferFis = 0, TransferCari = 0;
    int SonSiraNo = 0;
    int KayitForm = 0;
    qint64 DegisiklikNo = 0;   // the change number the shown document was loaded with
    bool AutoEdit = false;
    KasaOnAyar onAyar;

    // KasaBelgesiArayuz
    void onAyarla(const KasaOnAyar& ayar) override { onAyar = ayar; }

    // handlers
    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnSilClick() override;
    void BtnKaydetClick() override;
    void BtnVazgecClick();
    void BtnIslemKurClick();
    void BtnEvrakEkleClick();
    void btn1Click();
    void BtnCikisClick();
    // The slips: preprinted (browse mode only) and free-form.
    void BtnYazdirClick();
    void Matbu1Click();
    void Serbest1Click();
    MakbuzVerisi makbuzVerisi() const;
    // Loads a document; false when there is none the user may see (the next number is shown).
    // Every plain load ends with the change-request check.
    bool KayitOku(qint64 no, bool yonetim = false);
    // The management view: also a deleted document, no transfer, Değiştir and Sil disabled.
    bool KayitOkuYonetim(qint64 no);
    // Navigation: 0 "İlk", 1 "Önceki", 2 "Sonraki", 3 "Son".
    void Gez(int yon);
    // The number field in add mode: loads the typed number.
    void EdtNoExit();
    void TarihExit();
    // The header currency's close-up: restamps the lines' currencies.
    void ParaBirimiKapandi();
    // The lookups of the number, the desk or bank, the transfer account and the line account.
    void EdtNoButtonClick();
    void EdtKasaNoButtonClick();
    void EdtcariNoButtonClick();
    void dbgTVHesapNoPropertiesButtonClick();
    // The cash desk's right and name; false (after the message, focus back) when refused.
    bool EdtKasaNoExit();
    void chbTransferClick();
    bool EdtcariNoExit();
    void CbTipChange();

    // The document as entered.
    KasaBelgesi belge() const;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void satirHesapDegisti(int row);
    QString hesapPb(const QString& hesap) const;   // the account's default currency, "" when none
    void istekKontrol();
    void bosalt();
    void yukle(qint64 no);   // Add in silence, then the plain load
    bool modIcinde() const { return glbDurum == Ekle || glbDurum == Degistir; }
    void satirlariBosalt();
    bool satirKaydet(int row);
    QString formsIni() const;

    const KasaTuru& m_tur;
};

// Registers TFrmKasaTahsil, TFrmKasaTediye, TFrmBankaEftTahsil and TFrmBankaTediye.
void registerKasaScreens();

} // namespace talvo
