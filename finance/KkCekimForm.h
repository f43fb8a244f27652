#pragma once
// The credit-card collection screen "KK CEKIM": collects the document and shows it; the
// service (KkCekimService) loads, saves and deletes. A stored collection has no change
// mode: it is deleted and entered again.
#include "core/IleriBildirimler.h"
#include "finance/KasaBelgesiArayuz.h"
#include "finance/KkCekim.h"
#include "finance/Makbuz.h"
#include "shell/BaseHareket.h"

#include <memory>

namespace talvo {

class TFrmKkCekim : public TFBaseHareket, public KasaBelgesiArayuz {
    Q_OBJECT
public:
    explicit TFrmKkCekim(QWidget* parent = nullptr);
    ~TFrmKkCekim() override;

    QLineEdit *Edthareketno = nullptr, *EdtCariNo = nullptr, *EdtcariUnvan = nullptr, *EdtPosNo = nullptr,
              *EdtPortfoyNo = nullptr, *EdtPortfoyUnvan = nullptr, *EdtTahsilHesapNo = nullptr,
              *EdttahsilHesapUnvan = nullptr, *EdtAciklama = nullptr, *DTarih = nullptr, *EdtSatisNo = nullptr;
    QComboBox *CbParaBirimi = nullptr, *Cbkarsiliksiz = nullptr, *CbCariPb = nullptr, *EdtTip = nullptr,
              *cb_Drm = nullptr;
    QPushButton *BtnTaksitSihirbazi = nullptr, *BtnIslemKur = nullptr;
    QList<QLabel*> bakiyeEtiketleri;   // filled and shown by the sales despatch
    GridView* KKTaksit = nullptr;
    MemTable* mt = nullptr;

    // state (the rates IslemKurUsd, IslemKurEur, IslemKurGbp come from KasaBelgesiArayuz)
    QString GuidStr, Link_OnMhsFisNo, Link_CariHareketNolar, OncekiCariNo, OncekiCariHareket;
    qint64 DegisiklikNo = 0;   // the change number the shown collection was loaded with
    KasaOnAyar onAyar;
    void onAyarla(const KasaOnAyar& ayar) override { onAyar = ayar; }

    void BtnEkleClick() override;
    void BtnSilClick() override;
    void BtnKaydetClick() override;
    void BtnDegistirClick() override {}   // no change mode
    void BtnVazgecClick();
    bool KayitOku(qint64 no);
    void Gez(int yon);   // 0 "İlk", 1 "Önceki", 2 "Sonraki", 3 "Son"
    void EdthareketnoExit();
    void EdtCariNoExit();
    void EdtCariNoDblClick();
    void EdtPosNoExit();
    void EdtPortfoyNoExit();
    void EdtTahsilHesapNoExit();
    void EdtTipChange();
    void DTarihExit();
    void BtnTaksitSihirbaziClick();
    void BtnIslemKurClick();
    void EdthareketnoButtonClick();
    void EdtCariNoButtonClick();
    void EdtPosNoButtonClick();
    void EdtPortfoyNoButtonClick();
    void EdtTahsilHesapNoButtonClick();

    KkCekimBelgesi belge() const;
    // The slips: preprinted (browse mode only) and free-form; the design button.
    void BtnYazdirClick();
    void Matbu1Click() { BtnYazdirClick(); }
    void Serbest1Click();
    void btn1Click();
    MakbuzVerisi makbuzVerisi() const;
    QMenu* pmYazdir = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ara(QLineEdit* alan, const QString& sql, const QString& sonuc, const QString& genislik,
             const std::function<void()>& sonra);
    void modaGore();   // the buttons only add mode may use
    void bosalt();
};

void registerKkCekimScreens();

} // namespace talvo
