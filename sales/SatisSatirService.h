#pragma once
// What the lines of a despatch read: the sale price and VAT rate of a stock code by the
// user's price source, the price lists' discount rate of a stock code, the assortment and
// serial barcodes, the sellable kinds, a model's first stock card and the earlier prices of
// a stock for an account. Every typed code reaches SQL as a parameter; the price column
// comes from a whitelist.
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace talvo {

// The user's price source (personal preferences).
struct FiyatKaynagi {
    int satisFiyat = 0;   // 0 stock card, 1 price list
    QString liste, listeUsd, listeEur;
};

struct AsortiSatiri {
    QString modelKod, stokKod, barkod, renk, beden, asortiKod;
};

struct SeriSatiri {
    QString stokKod, modelKod, barkod, seri;
};

struct EskiFiyat {
    QDate tarih;
    double birimFiyat = 0, bcode = 0, miktar = 0;
    QString paraBirimi;
};

struct KopyaSatiri {
    QString barkodNo, stokKod, modelKod, partiNo, paraBirimi;
    double miktar = 0, birimFiyat = 0, bcode = 0;
};

struct SiparisSatiri {
    int siraNo = 0;
    QString barkodNo;
    double miktar = 0, birimFiyat = 0, kdvOran = 0;
    qint64 tekHNo = 0;
    int tekSNo = 0;
};

class SatisSatirService {
public:
    explicit SatisSatirService(TDm& dm) : m_dm(dm) {}

    // The sale price in document currency `pb`; 0 when the source has none. Never fails.
    double stokKodFiyat(const QString& stokKod, const QString& pb, const FiyatKaynagi& k);
    // The stock card's title and its own sales price in column "SatisFiyat" + `sonek` (the
    // company's price column) in one read; the price is 0 when that names no column of the stock
    // card, and `var` is false when there is no card.
    struct KartOzeti {
        bool var = false;
        QString unvan;
        double fiyat = 0;
    };
    KartOzeti kartOzeti(const QString& stokKod, const QString& sonek);
    // The VAT rate; 0 for an unknown source. Never fails.
    double stokKodKdv(const QString& stokKod, const FiyatKaynagi& k);
    // The last distinct non-zero iskontooran of the stock code over all price lists.
    std::optional<double> listeIskontosu(const QString& stokKod);
    // "(CINSKOD = 'A') or (CINSKOD = 'B')" over the kinds marked sellable; "1=0" when none.
    QString satilabilirKosul() const;
    // The grid's three look-ups over sellable kinds: every stock card by barcode; the active
    // ones (of the line's model when it has one) by stock code; the active models.
    QString barkodAramaSql() const;
    QString stokAramaSql(const QString& modelKod) const;
    QString modelAramaSql() const;
    // The stock cards of an assortment barcode's model in its colour, with their sizes.
    QList<AsortiSatiri> asortiSatirlari(const QString& asortiBarkod);
    // The pieces of a size in a template (the last row); nullopt when the size has no row.
    std::optional<int> kalipAdedi(const QString& kalip, const QString& beden);
    std::optional<SeriSatiri> seriSatiri(const QString& seriBarkod);
    int seriToplami(const QString& seri);
    // The first stock card of a model: barcode, stock code, name (empty when none).
    QStringList modelinIlkKarti(const QString& modelKod);
    // The ten newest earlier prices of the stock for the account in the currency.
    QList<EskiFiyat> eskiFiyatlar(const QString& stokKod, const QString& cariNo, const QString& pb);

    // A transfer's lines (barcode, quantity) in stored order; nullopt when the transfer is not
    // there or lies outside the user's warehouses.
    std::optional<QList<std::pair<QString, double>>> nakilSatirlari(qint64 no, bool fiyatli);
    // A despatch's stored lines for "Kopya"; nullopt when it is not there or outside the
    // user's warehouses.
    std::optional<QList<KopyaSatiri>> kopyaSatirlari(qint64 no);

    // The order lines ready for despatch (state 2) of the account's orders in the currency,
    // with what went out against each (despatched less returned) and what is left.
    static QString siparisAramaSql(const QString& cariNo, const QString& pb);
    // The state-2 lines of an order by stock code; with a barcode only those of that stock
    // card's colour.
    QList<SiparisSatiri> siparisSatirlari(qint64 siparisNo, const QString& renkBarkodu = {});
    double siparisSatirMiktari(qint64 siparisNo, int siraNo);

    // The account's four cascaded discount rates (0 for a card that is not there).
    QList<double> cariIskontolari(const QString& cariNo);
    // The price-list line of a stock code in a list; nullopt when the list does not hold it.
    std::optional<QList<double>> listeSatiri(int listeNo, const QString& stokKod);

private:
    // "SATISFIYAT" + `sonek` when the stock card has that column; empty otherwise.
    QString kartFiyatKolonu(const QString& sonek);

    TDm& m_dm;
};

} // namespace talvo
