#pragma once
// The reads of the till: prices, customers, POS devices, salespeople, rates, pictures and the
// stock lookups. No widgets; both tills and their dialogs call it.
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace talvo {

class HizliSatisFisi;

// Where the till's prices come from (the user's preferences).
struct FiyatAyari {
    int kaynak = 0;         // 0 the stock card's columns, else price lists
    QString pesin, taksit;  // column number or list number, as the user wrote it
    static FiyatAyari kullanici();
};

struct PosCihazi {
    QString banka, kartNo;
};

struct PosHesaplari {
    QString portfoyNo, tahsilHesapNo, portfoyUnvan, tahsilHesapUnvan;
};

class HizliSatisService {
public:
    explicit HizliSatisService(TDm& dm) : m_dm(dm) {}

    // Unit price of a stock code: `pTip` "Pesin" the cash price, anything else the
    // installment price. A setting that is not a whole number naming an existing column (or a
    // list number) prices 0 without any SQL; no row prices 0; a failing query throws.
    double Fiyat(const QString& pTip, const QString& pStokKod, const FiyatAyari& ayar);
    double Fiyat(const QString& pTip, const QString& pStokKod);

    // The model's picture under the picture folder when the file exists, else the
    // placeholder "resimler/bos.jpg" of the program folder.
    QString modelResmi(const QString& modelKod);
    QString bosResim() const;

    // The walk-in customer of a new sale: the user's default customer, else the company's
    // (the store terminal's), so a store sells to a walk-in customer before anyone set it.
    QString varsayilanMusteri();
    // The cash desk of the active store whose warehouses include `depoKod`; empty without one.
    QString magazaKasasi(const QString& depoKod);
    // What the save says when the sale's customer has no pre-accounting account: what to pick.
    static QString musteriHesabiYok(const QString& cariNo);

    // CariBilgileri: the retail card `kartNo` (without "P") into the receipt; false when no
    // card has that number (nothing changes then).
    bool musteriOku(const QString& kartNo, HizliSatisFisi& fis);

    // POS devices the user holds a right on, with their bank names.
    QList<PosCihazi> posCihazlari(const QString& kullanici);
    // The device's accounts; nullopt for an empty or unknown device number.
    std::optional<PosHesaplari> posHesaplari(const QString& posNo);

    // Name of a salesperson ("Pls") or cashier ("Ksy"); nullopt when the id is not found.
    std::optional<QString> plsKsyUnvan(const QString& tip, const QString& id);

    // DTarihExit: the date's selling rates of USD, EUR and GBP; a rate the user declines to
    // define stays 0.
    void kurlariOku(HizliSatisFisi& fis);

    // "Ürün Kodu Değiştir": active stock of the warehouse's kinds with a balance above 0.
    static QString depoStokSql(const QString& depoKod);
    // The "Ürün" cell lookup: stock cards of the sellable kinds.
    QString satilabilirStokSql() const;

private:
    TDm& m_dm;
    std::optional<QString> fiyatKolonu(const QString& onEk, const QString& ayar);
};

} // namespace talvo
