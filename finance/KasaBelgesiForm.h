#pragma once
// The cash receipt and cash payment screen: one class, the member (KasaTuru) decides the
// tables, codes, texts and lists. The screen collects the document and shows it; loading,
// saving and deleting are KasaBelgesiService's.
#include "finance/KasaBelgesi.h"
#include "finance/KasaBelgesiArayuz.h"
#include "shell/BaseHareket.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace talvo {

class GridView;
class MemTable;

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
    QList<QLabel*> bakiyeEtiketleri;   // the receipt's hidden balance labels
    // lines
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;

    // state (the rates IslemKurUsd, IslemKurEur, IslemKurGbp come from KasaBelgesiArayuz)
    QString GuidStr, Link_OnMhsFisNo, OncekiCariHareket;
    qint64 TransferFis = 0, TransferCari = 0;
    int SonSiraNo = 0;
    int KayitForm = 0;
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
    // Loads a document; false when there is none the user may see (the next number is shown).
    bool KayitOku(qint64 no, bool yonetim = false);
    // The cash desk's right and name; false (after the message, focus back) when refused.
    bool EdtKasaNoExit();
    void chbTransferClick();
    void EdtcariNoExit();
    void CbTipChange();

    // The document as entered.
    KasaBelgesi belge() const;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void satirHesapDegisti(int row);
    void satirlariBosalt();
    bool satirKaydet(int row);
    void odakla(const QString& alan);
    QString formsIni() const;

    const KasaTuru& m_tur;
    std::unique_ptr<MemTable> m_mt;
};

// Registers TFrmKasaTahsil and TFrmKasaTediye.
void registerKasaScreens();

} // namespace talvo
