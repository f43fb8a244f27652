#pragma once
// The end of day: the report rows over the chosen days' money movements and sales (one
// statement of six sections built from a table of parts), each sale's payments, the cash
// brought forward and remaining, the sales summary block, and the one-grid summary of the
// summary screen. Every filter code is bound; typed and stored codes are held against the
// pickers' rights conditions before anything runs.
#include "core/IleriBildirimler.h"
#include "core/KurEksigi.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace talvo {

// The pickers of the five code filters.
enum class GunSonuSecim { Depo, Kasa, Banka, KrediKarti, Cek };

struct GunSonuFiltre {
    bool tarihli = false;
    QString tarih1, tarih2;     // the date edits' texts
    bool depoVar = false, kasaVar = false, bankaVar = false, kkVar = false, cekVar = false;
    QString depo, kasa, banka, kk, cek;   // "A,B" or "A arasında B"
    QStringList magazalar;      // ticked store codes
    bool toplamAdet = false;
    double kurUSD = 0, kurEUR = 0, kurGBP = 0;   // the rates captured at creation
};

// The payment breakdown of one sale.
struct SatisOdemesi {
    QString tur, pb, tutar;
};

// The sales summary block, per currency in the order TL, USD, EUR, GBP.
struct SatisOzeti {
    double adet = 0;
    double brut[4]{}, net[4]{}, top[4]{};
    double iskonto(int i) const { return brut[i] - net[i]; }
    double kdv(int i) const { return top[i] - net[i]; }
    double oran(int i) const { return brut[i] > 0 ? iskonto(i) * 100 / brut[i] : 0; }
};

struct GunSonuSonucu {
    double devir[4]{};          // cash brought forward, TL USD EUR GBP
    double kasa[4]{};           // section 1's totals in the period
    std::optional<SatisOzeti> ozet;
};

// The summary screen's inputs (empty: not passed).
struct GunSonuOzetGirdisi {
    QString tarih1, tarih2, depokod, kasa, kk, cek, banka;
    double kurUSD = 0, kurEUR = 0, kurGBP = 0;   // today's selling rates; 0: none
};
struct GunSonuOzetSatiri {
    int id;
    QString unvan;
    double tl = 0, usd = 0, eur = 0, gbp = 0;
    std::optional<double> dtl;   // empty: a rate it needs is missing
};

class GunSonuService {
public:
    explicit GunSonuService(TDm& dm) : m_dm(dm) {}

    // The picker statement and its result column.
    QString secimSorgusu(GunSonuSecim s) const;
    static QString secimKolonu(GunSonuSecim s);
    // The codes a filter text stands for within the picker's rows: a list must lie inside
    // them (GirdiHatasi naming the first other, when `reddet`), a range becomes the picker's
    // codes in it.
    QStringList yetkiliKodlar(GunSonuSecim s, const QString& metin, bool reddet = true) const;

    static void alanlar(MemTable& mt);
    // The report's filter lines.
    static QStringList filtreSatirlari(const GunSonuFiltre& f, const QString& magazaMetni);
    // The main statement with its bound values (codes already held against the rights).
    QString anaSorgu(const GunSonuFiltre& f, QVariantMap& params) const;
    // Everything of one print, in one snapshot. False when `devam`
    // answered false (cancelled; mt is empty then).
    bool topla(const GunSonuFiltre& f, MemTable& mt, GunSonuSonucu& sonuc, KurEksigi& eksik,
               const std::function<bool(int, int)>& devam = {});
    SatisOdemesi odemeDetaylari(qint64 hareketNo) const;
    // The same for many sales at once (five statements per 500 sales); `devam` as in topla.
    QHash<qint64, SatisOdemesi> odemeDetaylari(const QList<qint64>& satislar,
                                               const std::function<bool(int, int)>& devam = {}) const;
    // Cash brought forward before `ilk` over the cash accounts, TL also taking "YTL" lines.
    void devir(const QStringList& kasalar, const QDate& ilk, double out[4]) const;
    SatisOzeti satisOzeti(const GunSonuFiltre& f) const;

    // The summary's rows (those with a total not 0), in one snapshot.
    QList<GunSonuOzetSatiri> ozet(const GunSonuOzetGirdisi& g, KurEksigi& eksik);

    // The user's stores (code, name) in code order.
    QList<std::pair<QString, QString>> magazalar() const;
    // A store card's filter columns ("Kasa" with "," for ";"), empty for a missing one; nothing
    // when the store has no card row.
    std::optional<QHash<QString, QString>> magazaKarti(const QString& magazaKod) const;

private:
    struct Kodlar {
        QStringList depo, kasa, banka, kk, cek;
    };
    Kodlar kodlar(const GunSonuFiltre& f) const;
    QString anaSorgu(const GunSonuFiltre& f, const Kodlar& k, QVariantMap& params) const;

    TDm& m_dm;
};

// "###,###.00" and "###,##0.00" of the report boxes.
QString gunSonuKasaMetni(double v);

} // namespace talvo
