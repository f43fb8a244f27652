/*
 * Builds the invoice draft workbook from sales rows held in a MemTable and answers the price and
 * description lookups its lines need. kitap first drops the rows whose document already has an
 * invoice link, then collects the sales accounts, and only then lays out headings, lines and
 * totals per currency. A line without a price of its own gets one from StokKodFiyat, which follows
 * the preference passed to the constructor. The finished workbook is returned unsaved.
 */
#include "reports/sales/FaturaTaslak.h"

#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "platform/report/XlsxKitap.h"
#include "shell/MenuServicePrefs.h"

#include <QHash>
#include <QMap>
#include <cmath>

namespace talvo {

namespace {

const QString kSayi = QStringLiteral("#,##0.00");   // "###.##0,00"
const QString kTam = QStringLiteral("#,##0");       // "###.##0"

// The stock card's sale-price column a preference names: 1 to 5, else none.
int fiyatSutunu(const QString& ayar)
{
    // "3" gives 3, while "6", "0", blank and "abc" give 0. The result becomes part of a column
    // name in StokKodFiyat, so the range check must hold.
    bool ok = false;
    const int n = ayar.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= 5 ? n : 0;
}

double sayiDegeri(const QVariant& v)
{
    return v.isNull() ? 0 : v.toDouble();
}

} // namespace

// Copies the values, so a service built with them keeps its price source even if the preferences
// change later.
SatisFiyatTercihi SatisFiyatTercihi::kullanicinin()
{
    const UserPrefs& p = userPrefs();
    return {p.SatisFiyat, p.SatisFiyatListe, p.SatisFiyatListeUSD, p.SatisFiyatListeEUR};
}

double FaturaTaslakService::StokKodFiyat(const QString& pStokKod, const QString& pPb)
{
    // " usd " is read as USD. Other codes, "YTL" among them, match no column below and give 0.
    const QString pb = pPb.trimmed().toUpper();
    if (m_tercih.satisFiyat == 0) {
        const QString ayar = pb == QLatin1String("TL")    ? m_tercih.liste
                             : pb == QLatin1String("USD") ? m_tercih.listeUsd
                             : pb == QLatin1String("EUR") ? m_tercih.listeEur
                                                          : QString();
        const int n = fiyatSutunu(ayar);
        if (n == 0)
            return 0;
        return sayiDegeri(m_dm.DbBaglanti.scalar(
            QStringLiteral("select satisfiyat%1 from sss_kr_stokkart where stokkod = :stokkod").arg(n),
            {{QStringLiteral("stokkod"), pStokKod}}));
    }
    if (m_tercih.satisFiyat == 1) {
        // The position of the currency's price in the select below: 0 for tl1+tl2, 1 for usd, 2
        // for eur.
        const int kolon = pb == QLatin1String("TL") ? 0 : pb == QLatin1String("USD") ? 1 : pb == QLatin1String("EUR") ? 2 : -1;
        bool ok = false;
        // The list number comes from the same field for each currency; the USD and EUR fields
        // serve only the card prices above.
        const int liste = m_tercih.liste.trimmed().toInt(&ok);
        // a list that is no number names no list
        if (kolon < 0 || !ok)
            return 0;
        SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
            " Select (tl1+tl2) as tl,usd,eur from sss_pr_detfiyatliste where listeno=:listeno and kod=:stokkod "));
        q.bind(QStringLiteral("listeno"), liste).bind(QStringLiteral("stokkod"), pStokKod).exec();
        // Stays 0 when the list has no row for the code; with several rows the last one read
        // counts.
        double fiyat = 0;
        while (q.next())
            fiyat = sayiDegeri(q.value(kolon));
        return fiyat;
    }
    return 0;
}

QString FaturaTaslakService::FaturaDetAciklama(const QString& pStokKod)
{
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select alternatifbarkod as barkod from sss_kr_stokkart where stokkod = :stokkod"));
    q.bind(QStringLiteral("stokkod"), pStokKod).exec();
    // Tells a card with an empty barcode from a missing card: only the missing one goes on to the
    // invoice lines.
    bool var = false;
    QString barkod;
    while (q.next()) {
        var = true;
        barkod = q.value(0).toString();
    }
    if (var)
        return barkod;
    SqlQuery f = m_dm.DbBaglanti.query(QStringLiteral(
        "select first 1 aciklama from om_hr_detfatura where sistemno in (select sistemno from om_hr_basfatura where "
        "coalesce(silindi, 0) = 0) and stokkod = :stokkod"));
    f.bind(QStringLiteral("stokkod"), pStokKod).exec();
    return f.next() ? f.value(0).toString() : QString();
}

double FaturaTaslakService::round2(long double x)
{
    // With the default rounding mode 0.125 becomes 12.5, then 12, so 0.12, while 0.375 becomes
    // 37.5, then 38, so 0.38.
    return double(std::nearbyint(x * 100.0L) * 0.01L);
}

report::XlsxKitap FaturaTaslakService::kitap(const MemTable& mt, const QList<int>& satirlar, bool paraHakki,
                                              const KitapAdimi& adim)
{
    const auto deger = [&mt](int r, const char* alan) { return mt.value(r, QLatin1String(alan)); };
    const auto metin = [&](int r, const char* alan) { return deger(r, alan).toString().trimmed(); };

    // the invoiced flags as they stand now, per kind and document
    QHash<QString, qint64> faturali;
    // Each document is queried once, however many of its lines are listed. The kind is part of the
    // key because "SI" reads another table, where the same number means another document. A null
    // link counts as not invoiced.
    const auto faturaNo = [&](int r) {
        const QString tur = metin(r, "TabloAdi");
        const qint64 no = deger(r, "HareketNo").toLongLong();
        const QString anahtar = tur + u'#' + QString::number(no);
        auto it = faturali.constFind(anahtar);
        if (it != faturali.cend())
            return *it;
        const QString tablo = tur == QLatin1String("SI") ? QStringLiteral("sss_hr_bassevkiade") : QStringLiteral("sss_hr_bassevk");
        const QVariant v = m_dm.DbBaglanti.scalar(
            QStringLiteral("select link_faturasistemno from %1 where hareketno = :n").arg(tablo), {{QStringLiteral("n"), no}});
        return *faturali.insert(anahtar, v.isNull() ? 0 : v.toLongLong());
    };
    // Filtered up front, so that sheet rows have no gaps and the progress step knows the final
    // count.
    QList<int> yazilacak;
    for (int r : satirlar)
        if (faturaNo(r) == 0)
            yazilacak << r;

    // every sales account before anything is laid out: one missing stops the command
    QHash<QString, QString> hesaplar;
    for (int r : yazilacak) {
        const QString model = metin(r, "ModelKod");
        if (!hesaplar.contains(model))
            hesaplar.insert(model, m_dm.StokHesapNo(QStringLiteral("SatisHesapNo"), model, true));
    }

    report::XlsxKitap x;
    const char* basliklar[] = {"Id",       "CariNo", "CariUnvan", "Tarih",  "Açıklama", "ModelKod",
                               "ModelUnvan", "StokKod", "HesapNo",  "DetAçıklama", "Pb", "Miktar",
                               "Bf",       "Tutar",  "K.Oran",    "K.Tutar", "Toplam"};
    // Headings, lines and totals share the columns 0 to 16, so a new column shifts the numbers in
    // all three places.
    for (int c = 0; c < 17; ++c) {
        x.sutunGenisligi(c, 10);
        x.metin(0, c, QString::fromUtf8(basliklar[c]));
    }
    x.kalin(0, 0, 0, 16);

    struct Toplam {
        double miktar = 0, tutar = 0, kdv = 0, toplam = 0;
    };
    QMap<QString, Toplam> toplamlar;   // per currency, in alphabetical order
    int s = 1;
    for (qsizetype i = 0; i < yazilacak.size(); ++i, ++s) {
        // Called before the row is written, with its index from 0 and the count. A false answer
        // discards the workbook through Abort.
        if (adim && !adim(int(i), int(yazilacak.size())))
            throw Abort();
        const int r = yazilacak[i];
        x.yaziBoyu(s, 0, s, 16, 8);
        const QString stok = metin(r, "StokKod");
        const QString pb = metin(r, "ParaBirimi");
        const double miktar = sayiDegeri(deger(r, "Miktar"));
        x.sayi(s, 0, deger(r, "HareketNo").toDouble(), QStringLiteral("0"));
        x.metin(s, 1, metin(r, "CariNo"));
        x.metin(s, 2, metin(r, "CariUnvan"));
        x.metin(s, 3, fmt::dateToStr(deger(r, "Tarih").toDate()));
        x.metin(s, 4, metin(r, "Aciklama"));
        x.metin(s, 5, metin(r, "ModelKod"));
        x.metin(s, 6, metin(r, "ModelUnvan"));
        x.metin(s, 7, stok);
        x.metin(s, 8, hesaplar.value(metin(r, "ModelKod")));
        x.metin(s, 9, FaturaDetAciklama(stok));
        x.metin(s, 10, pb);
        x.sayi(s, 11, miktar, kSayi);
        Toplam& t = toplamlar[pb];
        // Summed outside the money right, so the totals row shows quantities either way.
        t.miktar += miktar;
        if (paraHakki) {
            const double bf = sayiDegeri(deger(r, "BirimFiyat"));
            // A price of 0, null or below 0 on the line counts as none and is replaced by the
            // default one.
            const long double u = bf > 0 ? bf : StokKodFiyat(stok, pb);
            const long double oran = sayiDegeri(deger(r, "KdvOran"));
            const long double tutar = miktar * u;
            const long double kdv = tutar * oran / 100.0L;
            // Each figure is rounded from the unrounded product, so the total can differ by a cent
            // from its parts: 1 × 1.014 at 20% gives 1.01 and 0.20, but 1.2168 gives 1.22.
            const double n = round2(tutar), p = round2(kdv), q = round2(kdv + tutar);
            x.sayi(s, 12, round2(u), kSayi);
            x.sayi(s, 13, n, kSayi);
            x.sayi(s, 14, std::nearbyint(double(oran)), kTam);
            x.sayi(s, 15, p, kSayi);
            x.sayi(s, 16, q, kSayi);
            // Adds the rounded figures, so each totals row equals the sum of the cells above it in
            // its currency.
            t.tutar += n;
            t.kdv += p;
            t.toplam += q;
        }
    }
    // A draft without lines still gets one totals row, with zeros and no currency.
    if (toplamlar.isEmpty())
        toplamlar[QString()];
    // s runs on from the last line. Unit price and VAT rate (columns 12 and 14) have no meaningful
    // sum and stay empty.
    for (auto it = toplamlar.cbegin(); it != toplamlar.cend(); ++it, ++s) {
        x.yaziBoyu(s, 0, s, 16, 10);
        x.kalin(s, 0, s, 16);
        if (!it.key().isEmpty())
            x.metin(s, 10, it.key());
        x.sayi(s, 11, it->miktar, kSayi);
        if (paraHakki) {
            x.sayi(s, 13, it->tutar, kSayi);
            x.sayi(s, 15, it->kdv, kSayi);
            x.sayi(s, 16, it->toplam, kSayi);
        }
    }
    return x;
}

} // namespace talvo
