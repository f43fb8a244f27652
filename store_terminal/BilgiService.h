#pragma once
// What the terminal's information screens read, without widgets: a customer's address, its
// balance by month and what was sold to and returned by it; the customers the user represents
// with their limit, net quantity taken and last despatch. Nothing here writes; every value is
// bound.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kaspo {

class TDm;

struct BilgiAySatiri {
    int yil = 0, ay = 0;
    double borc = 0, alacak = 0, sonuc = 0;
};

struct BilgiSatisSatiri {
    QString tabloAdi, modelKod;
    QDate tarih;
    double miktar = 0, tutar = 0;
};

struct BilgiFiyatSatiri {
    int listeNo = 0;
    QString aciklama;
    double tl1 = 0, tl2 = 0, usd = 0, eur = 0;
};

struct BilgiMevcutSatiri {
    QString depoKod, stokKod;
    double miktar = 0;
};

struct BilgiHareketSatiri {
    QDate tarih;
    QString cariNo, cariUnvan, paraBirimi;
    double miktar = 0, fiyat = 0;
};

struct BilgiUretimSatiri {
    QString istasyon, fasoncu, stokKod, stokUnvan;
    double miktar = 0;
};

struct BilgiMtSatiri {
    QString kartNo, unvan, sonSevk;
    double limit = 0, giden = 0;
};

class BilgiService {
public:
    explicit BilgiService(TDm& dm) : m_dm(dm) {}

    static inline const QString kGecersiz = QStringLiteral("Girilen kod geçerli değil ! ");
    static inline const QString kPasif = QStringLiteral("Aktif olmayan carilerde işlem yapamazsınız");

    // "Ocak" ... "Aralık"; empty outside 1..12.
    static QString ayUnvani(int ay);

    // The customer lookup's statement: active "M" accounts within the user's "MUSTERI" cards.
    QString cariAramaSql() const;
    // Why an account cannot be shown (kGecersiz, kPasif); empty when it can.
    QString cariRed(const QString& kartNo);
    // The seven address lines of the customer card.
    QStringList adres(const QString& kartNo);
    // Live ledger rows by year and month, ordered by month, then year.
    QList<BilgiAySatiri> bakiye(const QString& kartNo);
    // "SV" rows by kind, date and model, then "SI" rows negated.
    QList<BilgiSatisSatiri> satislar(const QString& kartNo);

    // A code the product screen's barcode field shows on Enter: exactly 12 characters not
    // beginning "869" or "868", or more than 12.
    static bool barkodGosterilir(const QString& kod);
    static inline const QString kBarkodGecersiz = QStringLiteral("Barkod No geçerli değil.");
    // The stock code a barcode names by its first character (document lines "1" to "4" by
    // characters 2-8 and 9-12, serial "5", assortment "6", product "8" and "9"); nullopt for
    // a code of no kind (kBarkodGecersiz), empty when the kind names no card.
    std::optional<QString> barkodStokKodu(const QString& kod);
    // A model (`model`) or a stock code: the picture's file name, the prices of every list, the
    // stock per warehouse and stock code, the sales by day, account and currency, and what is
    // still open in production.
    QString resim(const QString& kod, bool model);
    QList<BilgiFiyatSatiri> fiyatlar(const QString& kod, bool model);
    QList<BilgiMevcutSatiri> mevcut(const QString& kod, bool model);
    QList<BilgiHareketSatiri> hareketler(const QString& kod, bool model);
    QList<BilgiUretimSatiri> uretim(const QString& kod, bool model);

    // The customers `kullanici` represents, by name.
    QList<BilgiMtSatiri> temsilciMusterileri(const QString& kullanici);
    double Limit(const QString& kartNo);
    double Giden(const QString& kartNo);
    QString SonSevk(const QString& kartNo);

private:
    TDm& m_dm;
};

} // namespace kaspo
