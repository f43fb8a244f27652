#pragma once
// Line entry of the sales slip without widgets, for both sales screens: a scanned code is
// read by its first character (assortment, serial or plain code), each reader ends in the
// one line-creation sequence (the card's default VAT rate and price by the user's price
// preference), and a line's amounts follow its quantity and price. The screen hands in its
// header texts and check boxes and opens the dialogs the readers need through the hooks.
#include "core/IleriBildirimler.h"
#include "stock/movements/StokSatirAlicisi.h"
#include "store_terminal/SatisHesap.h"

#include <QString>
#include <functional>
#include <optional>

namespace talvo {
}

namespace kaspo {

class TDm;

// The one line model mtSatis of both screens.
void satisSatirAlanlari(talvo::MemTable& mt);

// Also the slip's line receiver: the pickers ("SATIS"), TFSModel and TFUrunEkle append their
// lines through it, each line numbered after the last and priced as a typed one would be.
class SatisSatirGirisi : public talvo::SatirSayanAlici {
public:
    SatisSatirGirisi(TDm& dm, talvo::MemTable& mtSatis, SatisEkrani ekran);

    // the screen's header and check boxes, as the reader finds them
    QString DepoKod, CariNo, ParaBirimi = QStringLiteral("TL"), SipNo;
    bool ChbSeriAdet = false, ChbModel = false, cbDigerBarkod = false;
    bool TamKdv = false;
    // AutoEdit (the line receiver's): while raised, the dispatcher and the recomputation do nothing.
    // The slip is being added or changed: lines may be added only then.
    bool Duzenleniyor = false;

    // The model dialog (TFSModel) for a model code; it appends its lines to the table.
    std::function<void(const QString& modelKod)> modelAc;
    // TFS with DepoMevcutBilgisi 1: the warehouse of the line (TFDepoMevcut); nullopt when
    // it was not confirmed.
    std::function<std::optional<QString>(const QString& stokKod)> depoSor;

    // The dispatcher: nothing under AutoEdit or for an empty code. A prompt answer that is no
    // number shows the conversion message and adds nothing; a database error is shown.
    void YeniUrun(const QString& barkod);
    void BarkodOkuma(const QString& pBarkod);
    void SeriBarkodOkuma(const QString& pBarkod);
    void AsortiBarkodOkuma(const QString& pBarkod);

    // A line's quantity or price was set: its amounts again (TFS and the return also its list
    // price and discount). Nothing under AutoEdit.
    void satirDegisti(int row, bool fiyat);
    // A field of line `row` was set by hand: the quantity and prices recompute the line; on the
    // return a list price only its discount against the price.
    void alanDegisti(int row, const QString& alan);

    // ---- the return's line entry ------------------------------------------------------------
    // The quantity key on the barcode box's code: a card's own barcode gives one line of its
    // pieces per series × `miktar`; otherwise one line per card whose assortment barcode it is.
    // False after "Girilen Kod Geçerli Değil!" when neither names a card.
    bool iadeMiktarTusu(const QString& kod, double miktar);
    // A code typed or looked up into the barcode column of line `row`: "6…" and "5…" codes
    // replace the row by their reading; a card's barcode fills the row at TDm::SeriAdet pieces,
    // prices 0; otherwise the row gives way to the cards of that assortment barcode at 1 piece.
    void iadeBarkodSutunu(int row, const QString& kod);

    // The slip's currency changed: every line carries the new one, prices stay as they are,
    // and the prices no longer carry their VAT whole.
    void paraBirimiDegisti(const QString& pb);

    // The "Depo" label of a "9" (card barcode) or "6" (assortment) code: every warehouse
    // holding at least one piece as "<code>:<quantity>; "; nullopt for other codes.
    std::optional<QString> depoMevcutEtiketi(const QString& kod);

    SatisEkrani ekran() const { return m_ekran; }

    // ---- the line receiver -------------------------------------------------------------
    talvo::MemTable* satirTablosu() override { return &m_mt; }
    // A new line with the slip's currency and warehouse, unless one is pending; false while
    // the slip is not being edited.
    bool satirBaslat() override;
    // Under AutoEdit a plain write; otherwise quantity and prices recompute the line.
    void alanYaz(const QString& alan, const QVariant& deger) override;
    // TFS drops a line whose stock code names no card; a line without a number gets the next.
    bool satirKaydet() override;
    // "ParaBirimi", "DepoKod", "StokKodKdv" and "StokKodFiyat" of a stock code.
    QVariant cagiranDegeri(const QString& ad, const QString& stokKod = {}) override;

private:
    enum class Siparis { Bagla, YalnizNo };
    // The "Seri" / "Adet" answer as a number; nullopt when cancelled. Throws ConvertError.
    std::optional<double> seriSor(const QString& varsayilan);
    // The line-creation sequence; false when the read is to end (TFS: no warehouse).
    bool satirOlustur(const QString& barkodNo, const QString& stokKod, const QString& modelKod, double miktar,
                      Siparis siparis);
    void modelDali(const QString& modelKod);
    // The cards whose own assortment barcode is `kod`, one line each at their pieces per
    // series × `carpan` (1 piece without); false after the message when there is none.
    bool asortiKartlari(const QString& kod, std::optional<double> carpan);
    double seriAdedi(const QString& stokKod);
    // The reader by the code's first character; a plain code goes to `duz`.
    void oku(const QString& kod, const std::function<void(const QString&)>& duz);
    void numarala();
    int siparisNo() const;

    TDm& m_dm;
    talvo::MemTable& m_mt;
    SatisEkrani m_ekran;
    int m_bekleyen = -1;   // the line the receiver is filling
};

} // namespace kaspo
