#pragma once
// The production order "URETIM EMRI": header, lines in `mt`, the open-sales-order list beside
// the header and the line sources (sales-order and stock-code pickers, cutting documents,
// stock cards, the model card). Loading, saving and deleting are UretimEmriService's.
#include "core/IleriBildirimler.h"
#include "production/UretimEmriService.h"
#include "shell/BaseHareket.h"
#include "stock/movements/StokSatirAlicisi.h"

#include <functional>
#include <memory>

namespace talvo {

class TFrmUretimEmri : public TFBaseHareket, public IzgaraSatirAlicisi {
    Q_OBJECT
    Q_PROPERTY(QString DefaultHareketNo MEMBER DefaultHareketNo)
    Q_PROPERTY(bool Model MEMBER Model)
    Q_PROPERTY(int Tag MEMBER Tag)
public:
    explicit TFrmUretimEmri(QWidget* parent = nullptr);
    ~TFrmUretimEmri() override;

    static inline const QString kSinif = QStringLiteral("TFrmUretimEmri");
    static constexpr int kFormNo = 132200;

    // header
    QLineEdit *Edthareketno = nullptr, *DTarih = nullptr, *DSaat = nullptr, *DPlanlananTarih = nullptr,
              *EdtcariNo = nullptr, *EdtcariUnvan = nullptr, *EdtPoNo = nullptr, *EdtAciklama = nullptr;
    QComboBox* CbCins = nullptr;
    QToolButton* BtnUrunEkle = nullptr;
    QMenu* pmUrunEkle = nullptr;
    QAction *KesimFormundan1 = nullptr, *StokKartndan1 = nullptr, *MevcutAksesuarlar1 = nullptr;
    QToolButton *dbgTVSiparisNoButton = nullptr, *dbgTVStokKodButton = nullptr;
    QToolButton* BtnGorevTanimla = nullptr;
    // outputs (UretimEmriCiktilari.cpp)
    QToolButton *BtnBarkodYazdir = nullptr, *BtnMailGonder = nullptr;
    QMenu* pmBarkod = nullptr;
    QAction *StokBarkodYazdir1 = nullptr, *AsortiBarkodYazdir1 = nullptr, *SeriBarkodYazdir1 = nullptr,
            *StokBarkodYazdir2 = nullptr, *AsortiBarkodYazdir2 = nullptr, *SeriBarkodYazdir2 = nullptr,
            *SeriBarkodOlustur1 = nullptr;
    // lines and the open-sales-order list
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;
    GridView* dbgSiparis = nullptr;
    MemTable* mtSiparis = nullptr;

    // state
    QString DefaultHareketNo;
    bool Model = false;
    QString hno;   // the cutting document taken as line source since the last add
    QString GuidStr;

    // StokSatirAlicisi ("Uretim Emri" of the stock-card picker)
    MemTable* satirTablosu() override { return mt; }
    GridView* aliciIzgarasi() override { return dbgTV; }
    bool satirGirilir() const override;

    // handlers
    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnSilClick() override;
    void BtnKaydetClick() override;
    void BtnVazgecClick();
    void BtnCikisClick();
    void BtnEvrakEkleClick();
    // The order's tasks: one model and one sales order over all lines (UretimEmriGorev.cpp).
    void BtnGorevTanimlaClick();
    // The production information sheet in the preview: 9 size columns printed, 8 mailed.
    void BtnYazdirClick();
    void MailGonderClick();
    void btn1Click();
    // The label wizard of the first line's model (`satir` -1) or of a line's model card.
    void BarkodYazdir(const QString& tip, int satir);
    void SeriBarkodOlusturClick();
    // The guided video: config.ini [Video] Yol in the data folder, then the player.
    void BtnYardimClick();
    // How the outputs show their dialogs and start the player (tests replace them).
    static std::function<void(QDialog*)>& ciktiGosterici();
    static std::function<bool(const QString& program, const QString& klasor)>& videoBaslatici();
    // 0 first, 1 previous, 2 next, 3 last
    void Gezin(int yon);
    // Loads an order; an unknown number leaves add mode, a deleted one the empty mode.
    void KayitOku(qint64 no);
    void EdthareketnoExit();
    void EdthareketnoPropertiesButtonClick();
    bool EdtcariNoExit();
    void EdtcariNoPropertiesButtonClick();
    void dbgSiparisDblClick(int row);
    void dbgTVSiparisNoPropertiesButtonClick();
    void dbgTVStokKodPropertiesButtonClick();
    void BtnUrunEkleClick();
    void KesimFormundan1Click();
    void StokKartndan1Click();
    void MevcutAksesuarlar1Click();
    // The model-card start: one line of 1 per stock card of the model in its kind.
    void ModelBaslat(const QString& cinsKod, const QString& modelKod);
    void AcikSiparisleriYukle();

    // The order as entered.
    UretimEmri emir() const;

protected:
    void FormShow() override;

private:
    UretimEmriService servis() const;
    bool satirKontrol(int row);
    void bosMod();
    // Appends source lines one by one through the line checks; stops at the first refused.
    void satirlarEkle(const QList<UretimEmriSatiri>& satirlar);
    // An order shown as after a save: the add step without a pending line, then the load.
    void goster(qint64 no);
    void ciktilariKur();
    bool bilgiFormu(int bedenSayisi);

    std::unique_ptr<MemTable> m_mt, m_mtSiparis;
    UretimEmri m_yuklenen;   // the order as loaded (the delete's guards read it)
};

} // namespace talvo
