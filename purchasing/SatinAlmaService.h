#pragma once
// The priced purchase document without widgets: its member row of the stock-document family
// (the goods-receipt tables, counter MalGirisHareketNo, writer mark 241000), the prices a
// line takes (stock card, price list, supplier discounts, old prices), the save's checks in
// their order and the stored values of a line. Loading, saving and deleting run through
// the stock-document engine with the goods receipt's order link.
#include "core/IleriBildirimler.h"
#include "purchasing/SatinAlmaHesap.h"
#include "stock/movements/MalGirisSiparis.h"
#include "stock/movements/StokBelgesi.h"

#include <QHash>
#include <QVariant>

namespace talvo {

// The purchase document and its return differ only by this row.
struct SatinAlmaTuru {
    const StokBelgeTuru& belge;
    bool iade;                   // the return: no order link, no supplier rates, no line checks
    const char* iniBolum;        // Forms<user>.ini: DepoKod and ParaBirimi of a new document
    const char* foyBolum;        // Forms<user>.ini: Foy, the slip's grouping
    const char* istekKelimesi;   // the word of the change and delete requests
    const char* faturaTip;       // Fatura_Tip of the invoicing forms
    const char* hareketTip;      // TDm::glbFaturaHareketTip
    const char* tfgTip;          // the bulk price dialog's Tip
    const char* satisTablo;      // the sales lines "Satış Aktar" takes over
    const char* aktarBaslik;     // the title of its input box
    const char* aktarDugme;      // its caption
    const char* foySablonu;      // the slip by stock code
    const char* foyModelSablonu; // the slip by model
    const char* silmeHatasi;     // the first line of a failed delete's message
};
const SatinAlmaTuru& satinAlmaBelgesi();
const SatinAlmaTuru& satinAlmaIadesi();
const StokBelgeTuru& satinAlmaTuru();

// The order link of the goods receipt, with the purchase document's own texts and its
// rule that only what this screen wrote is changed or deleted here.
class SatinAlmaKancasi : public MalGirisSiparisKancasi {
public:
    explicit SatinAlmaKancasi(int formNo) : m_formNo(formNo) {}
    QString satirsizMesaj() const override;
    QString yazmaKosulu() const override;
    QString kilitMesaji() const override;

private:
    int m_formNo;
};

// The return: no order, the waybill number as typed, the same writer rule.
class SatinAlmaIadeKancasi : public StokBelgeKancasi {
public:
    explicit SatinAlmaIadeKancasi(int formNo) : m_formNo(formNo) {}
    QString satirsizMesaj() const override;
    QString yazmaKosulu() const override;
    QString kilitMesaji() const override;
    QString irsaliyeNo(const StokBelgesi& b, qint64) override { return b.irsaliyeNo; }

private:
    int m_formNo;
};

class SatinAlmaService {
public:
    explicit SatinAlmaService(TDm& dm, const SatinAlmaTuru& tur = satinAlmaBelgesi());

    const SatinAlmaTuru& tur() const { return m_tur; }
    StokBelgesiService& belgeler() { return m_belgeler; }
    StokBelgeKancasi& kanca();

    // The supplier's four standard rates (`om_kr_mskart`, kebir 320, the number less its
    // prefix); zeros without a card.
    satinalma::Oranlar tedarikciOranlari(const QString& cariNo);
    // The purchase price of a stock code in the document currency by the user's settings
    // (the return: the stock card's TL column, 0 from price lists).
    double StokKodFiyat(const QString& stokKod, const QString& paraBirimi);
    // The stock card's purchase column of the currency (0 for GBP or an unset column). A card
    // is read once while a document is entered: a line scanned again asks the database
    // nothing until kartFiyatlariniUnut (the form's "Ekle", "Değiştir" and every load).
    double kartFiyati(const QString& stokKod, const QString& paraBirimi);
    void kartFiyatlariniUnut() { m_kartFiyatlari.clear(); }
    // The prices of a stock code on a price list (zeros when it is not on it).
    satinalma::ListeFiyati listeFiyati(int listeNo, const QString& stokKod);
    // The day's selling rate; the missing-rate question when there is none, 0 when the
    // user declines.
    double gunKuru(const QDate& tarih, const QString& pb);

    // The save's checks in their order; throws StokRed with the message and its field.
    void kontrol(const StokBelgesi& b);
    // The stored values of every line from the entered ones: `bcode` as BCode - BirimFiyat,
    // the amounts rounded and converted, the header currency on each line.
    static void kayitDegerleri(StokBelgesi& b);
    // Checks, stored values and the one write transaction. Returns the number.
    qint64 kaydet(StokBelgesi& b, bool yeni);
    void sil(qint64 hareketNo, qint64 degisiklikNo) { m_belgeler.sil(hareketNo, degisiklikNo); }
    // A stored document with each line's net price rebuilt (`bcode` + `birimfiyat`), a stored
    // rate of 0 replaced by the day's rate where there is one.
    std::optional<StokBelgesi> oku(qint64 hareketNo);

    struct EskiFiyat {
        QDate tarih;
        double fiyat = 0;   // the net price of that receipt
        QString paraBirimi;
        double miktar = 0;
    };
    // The account's last ten receipts of the stock code in the currency, oldest first.
    QList<EskiFiyat> eskiFiyatlar(const QString& stokKod, const QString& cariNo, const QString& paraBirimi);

    // The price, VAT rate, batch and production link of an order line.
    struct SiparisKalemi {
        QString barkodNo, partiNo;
        double birimFiyat = 0, kdvOran = 0;
        qint64 tekHNo = 0;
        int tekSNo = 0;
    };
    std::optional<SiparisKalemi> siparisSatiri(qint64 siparisNo, int siraNo);

    static inline const QString kKurYok = QStringLiteral("Seçilen tarihteki kur tanımlı değil!");

private:
    TDm& m_dm;
    const SatinAlmaTuru& m_tur;
    SatinAlmaKancasi m_kanca;
    SatinAlmaIadeKancasi m_iadeKancasi;
    StokBelgesiService m_belgeler;
    QHash<QString, double> m_kartFiyatlari;   // "<column>|<stock code>"
};

} // namespace talvo
