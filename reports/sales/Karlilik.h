#pragma once
// What the profitability screens share: the output currency and its amount columns of the
// stock views, the warehouse rights of a run, the card cost and the card or price-list price
// of a code at today's rates, and the last receipt price. Rates of today are asked once per
// missing currency and kept for the run; a figure lacking one is empty (never 0 or 1) and the
// screen counts it. A database error is the run's failure.
#include "core/IleriBildirimler.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace talvo {

class BugununKurlari;
class RaporKosulu;

// "TL", "USD", "EUR": the output currencies of the profitability screens, in the list's order.
inline const QStringList kKarlilikParaBirimleri{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR")};

// a × b, empty when a is (a figure without its rate); never "-0,00" for a zero price.
inline std::optional<double> carpim(const std::optional<double>& a, double b)
{
    std::optional<double> r;
    if (a)
        r = *a * b + 0.0;
    return r;
}
inline std::optional<double> bolum(const std::optional<double>& a, double b)
{
    std::optional<double> r;
    if (a)
        r = *a / b;
    return r;
}
inline std::optional<double> fark(const std::optional<double>& a, const std::optional<double>& b)
{
    std::optional<double> r;
    if (a && b)
        r = *a - *b;
    return r;
}
// The average sales price: 0 for a sale netting to nothing or less.
inline std::optional<double> satisFiyati(const std::optional<double>& tutar, double miktar)
{
    std::optional<double> r;
    if (tutar)
        r = miktar > 0 ? *tutar / miktar : 0.0;
    return r;
}
// A summed amount of the stock view, empty when `eksik` of its rows had no rate.
inline std::optional<double> gorunumTutari(const QVariant& tutar, const QVariant& eksik)
{
    std::optional<double> r;
    if (eksik.toInt() == 0)
        r = tutar.toDouble();
    return r;
}
// The cell of a figure: empty without a value.
inline QVariant hucre(const std::optional<double>& v)
{
    if (v)
        return QVariant(*v);
    return QVariant();
}

// The entry kinds of the sales profitability screen and the sales kinds of both screens.
inline const QStringList kKarlilikGirisTurleri{QStringLiteral("UMG"), QStringLiteral("MG"),  QStringLiteral("AI"),
                                               QStringLiteral("SFG"), QStringLiteral("SFC"), QStringLiteral("NG"),
                                               QStringLiteral("NC"),  QStringLiteral("MNG"), QStringLiteral("MNC")};
// " in ('A','B')" of fixed kind words.
QString turListesi(const QStringList& turler);
// The warehouse filter of a ticked box: nothing matches an empty text.
void depoFiltresi(RaporKosulu& k, bool isaretli, const QString& kolon, const QString& metin);

class KarlilikCekirdegi {
public:
    enum class Taban { Model, Stok };
    enum class FiyatTercihi { Satis, SatinAlma };
    KarlilikCekirdegi(TDm& dm, QString dokumPB, Taban taban = Taban::Model);
    ~KarlilikCekirdegi();

    const QString& dokumPB() const { return m_pb; }
    const QString& sonek() const { return m_sonek; }

    // The warehouse rights of this run on a column (read now).
    QString depoYetkisi(const QString& kolon);

    // Today's selling rate of pb (1 for TL): the stored one, else the question once per run;
    // empty when declined.
    std::optional<double> bugununKuru(const QString& pb);
    // Asks now, before the run reads anything, for the rates its card costs need.
    void kurlariHazirla();
    // An amount in pb in the output currency at today's rates; empty without a rate or for a
    // currency outside the system's.
    std::optional<double> bugunCevir(double tutar, const QString& pb);

    // The card cost mal_toptutar_0 + _1 × USD + _2 × EUR of the model (or, stock-based, the
    // stock) card in the output currency; 0 for a missing card, empty without a rate.
    std::optional<double> stokMaliyet(const QString& kod);
    // The card or price-list price of the code by the user's sales or purchase preference in
    // the output currency. A model's card price is its greatest stock code's.
    std::optional<double> stokFiyat(const QString& kod, FiyatTercihi tercih);
    // The unit price of the code's last goods-receipt line by date, else of its last priced
    // transfer line, in the output currency by the document's rates (else the day's); 0
    // without either.
    std::optional<double> enSonGiris(const QString& kod);

    // The unit costs of the profitability trial balance, by its cost choice. `stokKod`: the
    // item is a stock code (its model for the production cost and the pre-cost).
    enum class Kaynak { SatinAlma = 0, OnMaliyet = 1, Uretim = 2, Nakil = 3 };
    std::optional<double> birimMaliyet(Kaynak k, const QString& kod, bool stokKod, const QString& depo = {});
    // The goods receipts' average price over all dates; 0 without a quantity above 0.
    std::optional<double> satinAlmaOrtalamasi(const QString& kod, bool stokKod);
    // The priced transfers' average price into one depot; 0 for an empty depot or a list.
    std::optional<double> nakilOrtalamasi(const QString& kod, bool stokKod, const QString& depo);
    // The closings of the model per root order and currency: Σ converted amounts ÷ Σ average
    // quantities at today's rates; 0 unless both are above 0.
    std::optional<double> uretimMaliyeti(const QString& model);
    // The model card's pre-cost (in TL) in the output currency.
    std::optional<double> onMaliyet(const QString& model);
    // The purchase or transfer averages of every code in one statement, for a run over many
    // items; a code missing from the answer has the average 0. Empty for the other sources.
    QHash<QString, std::optional<double>> girisOrtalamalari(Kaynak k, bool stokKod, const QString& depo);

private:
    std::optional<double> girisOrtalamasi(const QString& tur, const QString& kod, bool stokKod, const QString& depo);
    std::optional<double> kartFiyati(const QString& kod, FiyatTercihi tercih);
    std::optional<double> listeFiyati(const QString& kod, FiyatTercihi tercih);

    TDm& m_dm;
    QString m_pb, m_sonek;
    Taban m_taban;
    std::unique_ptr<BugununKurlari> m_kurlar;
    QHash<QString, std::optional<double>> m_maliyetler, m_fiyatlar, m_girisler;
};

} // namespace talvo
