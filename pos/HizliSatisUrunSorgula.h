#pragma once
// The product inquiry of the tills: what a scanned item is, what it costs in every price
// list and how much of it and of its colours and sizes is in this store and elsewhere. A
// double-click on a colour row hands its barcode back to the till that opened it.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "pos/HizliSatisPenceresi.h"
#include "pos/UrunSatirlari.h"

#include <QString>

namespace talvo {

class HizliSatisArayuz;

class HizliSatisUrunSorgulaService {
public:
    explicit HizliSatisUrunSorgulaService(TDm& dm) : m_dm(dm) {}
    struct Urun {
        QString barkod, modelKod, modelUnvan, stokKod, renk, beden, aciklama, resim;
        double adet = 0;
    };
    // The card of the barcode with its balance in `depo`; nullopt without a card or without
    // a movement in that warehouse.
    std::optional<Urun> urun(const QString& barkod, const QString& depo);
    // ListeNo, Aciklama, FytTL, FytUsd, FytEur, FytGbp; a currency whose rate is 0 stays empty.
    void fiyatlar(const QString& stokKod, double usd, double eur, double gbp, MemTable& t);
    // Renk, Beden, Adet, Barkod of the model's cards with movements in `depo`.
    void renkler(const QString& modelKod, const QString& depo, MemTable& t);
    // Magaza, Renk, Beden, Adet of the model in every other warehouse.
    void depolar(const QString& modelKod, const QString& depo, MemTable& t);

private:
    TDm& m_dm;
};

class TFHizliSatisUrunSorgula : public HizliSatisPenceresi, public UrunBasligi {
    Q_OBJECT
public:
    TFHizliSatisUrunSorgula(HizliSatisArayuz* hedef, QWidget* parent = nullptr);

    QString Tip, DepoKod, BarkodNo, ModelKod, StokKod, Aciklama;
    double IslemKurUsd = 0, IslemKurEur = 0, IslemKurGbp = 0;
    MemTable mtFiyat, mtRenkler, mtDepo;
    // the product header (UrunBasligi) with "Adet"
    QPushButton *BtnFiyat = nullptr, *BtnRenk = nullptr, *BtnDepo = nullptr, *BtnNot = nullptr;
    QTabWidget* Sayfalar = nullptr;
    GridView *dbgFiyat = nullptr, *dbgRenkler = nullptr, *dbgDepo = nullptr;
    QPlainTextEdit* mmNotlar = nullptr;

    void FormShow();
    // The inquiry of `BarkodNo`, else of the edit's text.
    void EdtBarkodExit();
    void EdtBarkodPropertiesChange();
    void BtnSorgulaClick();
    void dbgRenklerTVCellDblClick(int row);

protected:
    void gosterildi() override;

private:
    HizliSatisUrunSorgulaService m_servis;
};

} // namespace talvo
