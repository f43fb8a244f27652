/*
 * Reads an account's ledger rows twice over: summed per origin for the summary grid, and one by
 * one for the detail report. Both queries keep the same conditions (not deleted, state 1 or 2), so
 * the rows from detay() are the ones behind the matching line of ozet(). The caller's table
 * receives the result, with its fields defined here if needed.
 */
#include "accounts/CariOzetService.h"

#include "core/Dm.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"

#include <QDate>

namespace talvo {

namespace {
// Day 0 of the maturity sums. It must stay equal to the date literal inside the ozet() query, or
// the averages shift by the difference.
const QDate kGunSifir(1899, 12, 30);
}

// Example: a sum of 90585 over 2 dates gives 45292 by integer division, which is 1.1.2024. A count
// of 0 returns an empty text and so avoids the division.
QString CariOzetService::ortalamaVade(qint64 toplamGun, int adet)
{
    if (adet <= 0)
        return {};
    // the mean of the whole dates, its fraction of a day dropped
    const QDate d = kGunSifir.addDays(toplamGun / adet);
    return QStringLiteral("%1.%2.%3").arg(d.day()).arg(d.month()).arg(d.year());
}

void CariOzetService::ozet(const QString& cariNo, const QString& pb, MemTable& mt)
{
    static const QStringList kPb{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"),
                                 QStringLiteral("GBP")};
    // The currency becomes part of column names, which cannot be bound as parameters, so it has to
    // pass this list before it reaches the SQL text.
    if (!kPb.contains(pb))
        throw Error(QStringLiteral("Döküm para birimi TL, USD, EUR veya GBP olmalıdır: \"%1\"").arg(pb));
    // "USD" turns into dborc_usd and dalacak_usd. The sum and the count both skip rows without a
    // due date, so those rows affect the amounts but not the average.
    const QString s = pb.toLower();
    // the due dates as day numbers, summed in the database and averaged here
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select origintablo, sum(datediff(day from date '1899-12-30' to vade)), count(vade), "
                       "sum(coalesce(dborc_%1, 0)), sum(coalesce(dalacak_%1, 0)) from om_hr_carihareket "
                       "where silindi = 0 and carino = :cari and drm in ('1', '2') group by origintablo")
            .arg(s));
    q.bind(QStringLiteral("cari"), cariNo).exec();
    QList<QVariantList> satirlar;
    while (q.next()) {
        const double borc = q.value(3).toDouble(), alacak = q.value(4).toDouble();
        satirlar.append({q.value(0).toString(), ortalamaVade(q.value(1).toLongLong(), q.value(2).toInt()), borc, alacak,
                         borc - alacak});
    }
    // A table that already has fields, like the one bound to the dialog's grid, keeps them and
    // just gets new rows.
    if (mt.fieldCount() == 0) {
        mt.addField(QStringLiteral("Unvan"));
        mt.addField(QStringLiteral("Vade"));
        for (const char* a : {"Borc", "Alacak", "Bakiye"})
            mt.addField(QString::fromLatin1(a), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    }
    mt.replaceRows(satirlar);
}

void CariOzetService::detay(const QString& cariNo, const QString& origin, MemTable& mt)
{
    // The account number is a letter plus the card number: "M100" looks up card 100 under 120,
    // "S7" card 7 under 320. The left join keeps ledger rows whose card is not found.
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select ch.hareketno, ch.carino, vc.unvan, ch.tarih, ch.drm, ch.aciklama, ch.originid, ch.parabirimi, ch.kur, "
        "ch.borc, ch.alacak, ch.dparabirimi, ch.dborc_tl, ch.dborc_usd, ch.dborc_eur, ch.dalacak_tl, ch.dalacak_usd, "
        "ch.dalacak_eur, ch.kur1, ch.kur2 from om_hr_carihareket ch left join om_kr_mskart vc on vc.kebir = "
        "iif(ch.carino starting with 'M', '120', iif(ch.carino starting with 'S', '320', '')) and "
        "vc.kartno = substring(ch.carino from 2) "
        "where ch.carino = :cari and ch.origintablo = :origin and ch.silindi = 0 and ch.drm in ('1', '2') "
        "order by ch.tarih, ch.id"));
    q.bind(QStringLiteral("cari"), cariNo).bind(QStringLiteral("origin"), origin).exec();
    mt.clearAll();
    const auto metin = [&mt](const char* ad) { mt.addField(QString::fromLatin1(ad)); };
    const auto sayi = [&mt](const char* ad, const char* bicim) {
        mt.addField(QString::fromLatin1(ad), QMetaType(QMetaType::Double), QString::fromLatin1(bicim));
    };
    // The fields follow the 20 selected columns one for one, since the rows below are appended by
    // position.
    mt.addField(QStringLiteral("HareketNo"), QMetaType(QMetaType::LongLong));
    metin("CariNo");
    metin("CariUnvan");
    mt.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate), QStringLiteral("dd.mm.yyyy"));
    metin("Drm");
    metin("Aciklama");
    metin("OriginId");
    metin("ParaBirimi");
    sayi("Kur", "###,##0.0000");
    sayi("Borc", "###,##0.00");
    sayi("Alacak", "###,##0.00");
    metin("DParaBirimi");
    for (const char* a : {"DBorc_TL", "DBorc_USD", "DBorc_Eur", "DAlacak_TL", "DAlacak_USD", "DAlacak_EUR"})
        sayi(a, "###,##0.00");
    sayi("Kur1", "###,##0.0000");
    sayi("Kur2", "###,##0.0000");
    mt.beginUpdate();
    while (q.next()) {
        QVariantList r;
        for (int c = 0; c < 20; ++c) {
            const QVariant v = q.value(c);
            // Column 0 is the integer number; 8 to 10 and 12 onwards are rates and amounts, where
            // a null becomes 0. The rest, including the date in column 3, pass unchanged.
            const bool sayisal = c == 0 || c == 8 || c == 9 || c == 10 || c >= 12;
            r << (sayisal ? QVariant(c == 0 ? QVariant(v.toLongLong()) : QVariant(v.toDouble())) : v);
        }
        mt.appendRow(r);
    }
    mt.endUpdate();
}

} // namespace talvo
