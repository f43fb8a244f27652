#pragma once
// "SATIS SIPARIS" and "Satış Sipariş Teklif": the sales order and offer, the order form of the
// one order engine on their own rows (customer accounts, "PO NO", "Sip. Vade", the product id
// of a line, the sales states), with the order's "Malzemeler".
#include "purchasing/SatinAlmaSiparis.h"
#include "sales/SatilabilirKartArama.h"
#include "sales/SatisSatirService.h"
#include "sales/SatisSiparisRezerve.h"
#include "sales/SatisSiparisService.h"

namespace talvo {

class TFrmFiyatListesiSecim;
class TFStokRezerve;

class TFSatisSiparis : public TFSatinAlmaSiparis, public SiparisRezerveKaynagi {
    Q_OBJECT
    Q_PROPERTY(bool Model MEMBER Model)
    Q_PROPERTY(QString DefaultHareketNo MEMBER DefaultHareketNo)
public:
    explicit TFSatisSiparis(QWidget* parent = nullptr);

    // Opened from the model card: a new order with a line per stock card of its model.
    bool Model = false;

    QAction* Malzemeler1 = nullptr;
    QToolButton *BtnSatinAlmaSiparis = nullptr, *BtnMailGonder = nullptr;
    // SiparisRezerveKaynagi: the lines and rates the reservation reads.
    QList<RezerveSiparisSatiri> rezerveSatirlari() const override;
    std::array<double, 3> islemKurlari() const override;

    // What "Satın Alma Sipariş" opens (the material reservation of this order, modally); tests
    // replace it.
    std::function<void(qint64 siparisNo)> satinAlmaAc;
    // What "Malzemeler" opens (the material needs, modally); tests replace it.
    std::function<void(qint64 siparisNo, const QString& modelKod)> malzemeleriAc;

    // Browse mode only: the material needs of the model under the cursor.
    void Malzemeler1Click();
    // Browse mode and an open order (state 0) only, with the purchase order's right: the
    // material reservation; the order is read again afterwards (a purchase order made there
    // moves its state).
    void BtnSatinAlmaSiparisClick();
    // "Stok Rezerve" (browse mode): the stock reservation of this order with its lines.
    QToolButton* BtnStokRezerve = nullptr;
    void BtnStokRezerveClick();
    // How the reservation is shown (modally); tests replace it.
    std::function<void(TFStokRezerve&)> stokRezerveGoster;
    // "Mail Gönder": the slip in the preview, mailed from there (browse mode only).
    void BtnMailGonderClick();
    // Double click on the account in browse mode: the account hub (right 184100).
    void EdtcariNoDblClick();
    // A new order with one line per stock card of the kind and model: its barcode, quantity 1.
    void ModelSatirlari(const QString& cinsKod, const QString& modelKod);
    // ---- pricing ----
    QToolButton* BtnFiyatListesi = nullptr;
    QAction *EskiFiyatlar1 = nullptr, *SeiliModel1 = nullptr, *mrnler1 = nullptr;
    // "Fiyat Listesi" (add, edit): every line priced from the chosen list by its currency,
    // less the account's four rates as the picker hands them back.
    void BtnFiyatListesiClick();
    // "Eski Fiyatlar": the account's latest prices of the line's stock code in its currency.
    void EskiFiyatlar1Click();
    // "İskonto": the dialog's rates on the current line or on every line (a priced current
    // line needed).
    void SeiliModel1Click();
    void mrnler1Click();
    // The dialogs of the pricing, shown modally; tests answer them.
    virtual void fiyatListesiGoster(TFrmFiyatListesiSecim& secim);
    virtual bool eskiFiyatSec(const QList<EskiFiyat>& fiyatlar);
    virtual bool iskontoSorgusu();

    // The code lookups of the grid over the sellable kinds (add and edit mode); the chosen
    // card's barcode fills the line.
    void dbgTVModelKodPropertiesButtonClick(const QString& filtre = {});
    void dbgTVStokKodPropertiesButtonClick(const QString& filtre = {});
    void dbgTVBarkodNoPropertiesButtonClick(const QString& filtre = {});

protected:
    void FormShow() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void kodAra(KodSutunu sutun, const QString& filtre);
    void barkodYaz(const QString& barkod);
    void iskontoUygula(bool tumu);
    void fiyatYaz(int row, double fiyat);
};

class TFSatisSiparisTeklif : public TFSatinAlmaSiparis {
    Q_OBJECT
public:
    explicit TFSatisSiparisTeklif(QWidget* parent = nullptr) : TFSatinAlmaSiparis(satisTeklifTuru(), parent) {}
};

} // namespace talvo
