/*
 * Collects the monthly amounts and quantities of one account for a line chart and words the
 * chart's captions. The class picks the document tables and the currency position picks the amount
 * column; one local query routine then runs twice, for amount and for quantity. Each run fills its
 * own points and its own total.
 */
#include "accounts/CariGrafikService.h"

#include "core/Dm.h"
#include "platform/Errors.h"
#include "platform/Format.h"

#include <cmath>

namespace talvo {

QString AylikGrafik::tutarBasligi() const
{
    return QStringLiteral("Tutar(") + fmt::formatFloat(QStringLiteral("###,##0.00"), tutarToplam) + u')';
}

QString AylikGrafik::miktarBasligi() const
{
    return QStringLiteral("Miktar(") + fmt::formatFloat(QStringLiteral("###,##0"), miktarToplam) + u')';
}

QString AylikGrafik::baslik() const
{
    return QStringLiteral("Satış Raporları(Aylık) - ") + pb;
}

AylikGrafik CariGrafikService::aylik(const QString& kebir, const QString& hesapKodu, int pbSirasi, const QDate& bugun)
{
    // the amount column comes from this list only
    static const char* const kParaBirimleri[] = {"TL", "USD", "EUR", "GBP"};
    // This check must come before the array is indexed below.
    if (pbSirasi < 0 || pbSirasi > 3)
        throw Error(QStringLiteral("Cari kartın varsayılan para birimi seçilmemiş: grafiğin tutar sütunu yok."));
    AylikGrafik g;
    g.pb = QString::fromLatin1(kParaBirimleri[pbSirasi]);
    const bool musteri = kebir == QLatin1String("120");
    const QString bas = musteri ? QStringLiteral("sss_hr_bassevk") : QStringLiteral("sss_hr_basmalgiris");
    const QString det = musteri ? QStringLiteral("sss_hr_detsevk") : QStringLiteral("sss_hr_detmalgiris");
    // Column and table names cannot be bound as parameters, so they are put into the text; they
    // come only from literals in this method. Account and date are bound.
    const auto oku = [&](const QString& kolon, QList<AylikNokta>& noktalar, double& toplam) {
        const QString sql = QStringLiteral(
                                "select extract(year from b.tarih) as yil, extract(month from b.tarih) as ay, "
                                "sum(d.%1) as toplam from %2 b join %3 d on d.hareketno = b.hareketno "
                                "where b.silindi=0 and b.carino=:carino and b.tarih<=:tarih "
                                "group by 1, 2 order by 1, 2, 3")
                                .arg(kolon, bas, det);
        SqlQuery q = m_dm.DbBaglanti.query(sql);
        q.bind(QStringLiteral("carino"), hesapKodu).bind(QStringLiteral("tarih"), bugun).exec();
        while (q.next()) {
            const int ay = q.value(1).toInt();
            const double t = q.value(2).toDouble();
            // The point loses its sign but the total keeps it: months of 100 and -30 are drawn at
            // 100 and 30, while the total is 70.
            noktalar << AylikNokta{ay, std::abs(t), TDm::AyIsim(ay)};
            toplam += t;
        }
    };
    // The currency becomes a column name here, for example "USD" gives usd_tutar.
    oku(g.pb.toLower() + QStringLiteral("_tutar"), g.tutar, g.tutarToplam);
    oku(QStringLiteral("miktar"), g.miktar, g.miktarToplam);
    return g;
}

} // namespace talvo
