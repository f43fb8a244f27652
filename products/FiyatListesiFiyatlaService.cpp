/*
 * Works out new TL2, USD and EUR prices for the rows of a grid, starting from product costs or
 * from the lines of another price list. The two rates of the day come first, then one query fills
 * a hash keyed by code, then the row loop computes into a side array, and the grid is written
 * last. That order matters: a throw from a rate, the rights check or a cancel leaves the grid as
 * it was.
 */
#include "products/FiyatListesiFiyatlaService.h"

#include <QHash>
#include <array>

namespace talvo {

namespace {

double sayi(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

} // namespace

void FiyatListesiFiyatlaService::fiyatla(MemTable& mt, const Ayar& a, const FiyatIlerleme& ilerleme)
{
    // prices are never converted at a rate of 0: a missing rate is asked for, or the run stops
    const double rUsd = m_dm.KurBul(a.tarih, QStringLiteral("USD"));
    const double rEur = m_dm.KurBul(a.tarih, QStringLiteral("EUR"));

    QHash<QString, double> maliyet;
    QHash<QString, std::array<double, 3>> taban;
    if (a.taban == Taban::Maliyet) {
        SqlQuery q = m_dm.DbBaglanti.query(
            a.model ? QStringLiteral("select modelkod, mal_toptutar_0, mal_toptutar_1, mal_toptutar_2 from sss_kr_modelkart")
                    : QStringLiteral("select stokkod, mal_toptutar_0, mal_toptutar_1, mal_toptutar_2 from sss_kr_stokkart"));
        q.exec();
        // The cost is brought to TL: 100 TL plus 2 USD at a rate of 40 is 180.
        while (q.next())
            maliyet.insert(q.value(0).toString(), sayi(q.value(1)) + sayi(q.value(2)) * rUsd + sayi(q.value(3)) * rEur);
    } else {
        FiyatListesiService(m_dm).yetkiKontrol(a.kaynakListe, QStringLiteral("EdtFL"));
        // a model row takes its own stock cards' lines, found by the card's model code
        SqlQuery q = m_dm.DbBaglanti.query(
            a.model ? QStringLiteral("select s.modelkod, max(d.tl2), max(d.usd), max(d.eur) from sss_pr_detfiyatliste d "
                                     "join sss_kr_stokkart s on s.stokkod = d.kod where d.listeno = :listeno "
                                     "group by s.modelkod")
                    : QStringLiteral("select d.kod, d.tl2, d.usd, d.eur from sss_pr_detfiyatliste d where d.listeno = :listeno"));
        q.bind(QStringLiteral("listeno"), a.kaynakListe).exec();
        // For a model each maximum is taken by itself, so the three prices of one row may stem
        // from different cards.
        while (q.next())
            taban.insert(q.value(0).toString(), {sayi(q.value(1)), sayi(q.value(2)), sayi(q.value(3))});
    }

    const int toplam = mt.rowCount();
    std::vector<std::array<double, 3>> yeni(size_t(toplam), std::array<double, 3>{});
    for (int r = 0; r < toplam; ++r) {
        const QString kod = mt.value(r, QStringLiteral("Kod")).toString();
        std::array<double, 3>& y = yeni[size_t(r)];
        if (a.taban == Taban::Maliyet) {
            const double c = maliyet.value(kod, 0.0);
            // A cost of 180 with 10 percent gives 198 TL, and at a rate of 40 that is 4.95 USD.
            const double tl = a.secenek == Secenek::Yuzde ? c + c * a.artis / 100 : c + a.artis;
            y = {tl, tl / rUsd, tl / rEur};
        } else {
            // A code the source list lacks starts at 0: a percentage leaves it there, while an
            // amount becomes its whole price.
            const std::array<double, 3> b = taban.value(kod, std::array<double, 3>{});
            if (a.secenek == Secenek::Yuzde) {
                const double oran = a.eksi ? -a.azalis : a.artis;
                for (int i = 0; i < 3; ++i)
                    y[size_t(i)] = b[size_t(i)] + b[size_t(i)] * oran / 100;
            } else {
                const double tutar = a.eksi ? -a.azalis : a.artis;
                // The amount is in TL, so 20 TL at a rate of 40 adds 0.50 to the USD price.
                y = {b[0] + tutar, b[1] + tutar / rUsd, b[2] + tutar / rEur};
            }
        }
        if (ilerleme && !ilerleme(r + 1, toplam))
            throw Abort();
    }
    // the grid changes only once the whole run went through
    mt.beginUpdate();
    for (int r = 0; r < toplam; ++r) {
        mt.setValue(r, QStringLiteral("TL2"), yeni[size_t(r)][0]);
        mt.setValue(r, QStringLiteral("USD"), yeni[size_t(r)][1]);
        mt.setValue(r, QStringLiteral("EUR"), yeni[size_t(r)][2]);
    }
    mt.endUpdate();
}

} // namespace talvo
