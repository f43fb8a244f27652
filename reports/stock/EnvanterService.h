#pragma once
// The inventory valuation: per model the quantity carried over into the period, the receipts
// valued at the model's unit cost, the net despatches with their net amount, the remaining
// quantity and the balancing difference. No widgets; the screen reads its controls into
// EnvanterSecimi.
#include "core/IleriBildirimler.h"
#include "core/KurEksigi.h"
#include "reports/stock/StokMizanService.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace talvo {

// The filters at the moment of a run; a filter is set only while its box is ticked.
struct EnvanterSecimi {
    bool tarih = false;
    QString tarih1, tarih2;   // as the date boxes show them
    std::optional<QString> modelKod, stokKod, partiNo, barkodNo, depoKod, cariNo;
    std::optional<QStringList> cins;   // the ticked kind codes
    std::array<std::optional<StokMizanListesi>, 5> ok;
};

// The conditions of a run, each beginning with " and ": `Filter` for the receipt and
// despatch parts, `GirFilter` (without the period and the account) for the balance, the
// carry-over and the unit cost. Both carry the user's warehouse rights.
struct EnvanterFiltresi {
    QString Filter, GirFilter;
    QString ilkGun;   // the first day as a literal, with "Tarih"
};

// A model card's cost parts: TL, USD, EUR.
struct ModelMaliyeti {
    QString unvan;
    double tl = 0, usd = 0, eur = 0;
};

// The selling rates of kurlar by day, for USD and EUR.
class GunlukKurlar {
public:
    void ekle(const QDate& gun, const QString& pb, double kur);
    // The cost in TL on a day: a part of 0 needs no rate; nothing when a needed rate is missing.
    std::optional<double> tl(const ModelMaliyeti& m, const QDate& gun) const;

private:
    QHash<QDate, double> m_usd, m_eur;
};

class EnvanterService {
public:
    explicit EnvanterService(TDm& dm) : m_dm(dm) {}

    // Fields of `mt` in table order.
    static void alanlar(MemTable& mt);
    // Throws GirdiHatasi for a ticked date that does not read, before any query.
    EnvanterFiltresi filtre(const EnvanterSecimi& s) const;
    // The four-part statement (the carry-over only with "Tarih").
    static QString anaSorgu(const EnvanterFiltresi& f, bool tarih);

    // The unit cost of every model with receipts: the average of the card's cost at the rates
    // of each receipt's day over the receipts passing GirFilter, else the cost at 1 January of
    // `bugun`'s year. Receipts and fallbacks without a needed rate are counted in `eksik`; a
    // model whose fallback lacks its rate has no cost.
    QHash<QString, std::optional<double>> birimMaliyetler(const EnvanterFiltresi& f, const QHash<QString, ModelMaliyeti>& kartlar,
                                                          const QStringList& modeller, const QDate& bugun,
                                                          KurEksigi& eksik);
    QHash<QString, ModelMaliyeti> modelKartlari();
    GunlukKurlar kurlar();

    // The whole run into `mt` (emptied first); false when `devam` answered false (mt empty).
    bool topla(const EnvanterSecimi& s, MemTable& mt, KurEksigi& eksik, const std::function<bool(int)>& devam,
               const QDate& bugun);

private:
    TDm& m_dm;
};

} // namespace talvo
