/*
 * Turns a filled RaporKitabi into an .xlsx workbook and puts it in the place of the target file.
 * raporKitabiYaz builds the whole sheet in memory, walking down with one row counter from titles
 * to headers, data, ready-made totals and computed totals, and only then hands it to
 * kitabiYerineYaz. A cancelled run therefore never reaches the disk. kitapCercevesi serves callers
 * that fill their own sheet. Row and column numbers here are 0-based.
 */
#include "shell/RaporKitabi.h"

#include "platform/Errors.h"
#include "platform/report/Report.h"
#include "platform/report/XlsxKitap.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>

namespace talvo {

void kitabiYerineYaz(const report::XlsxKitap& k, const QString& yol)
{
    const QString acik = QStringLiteral("Excel dosyası zaten açık. Kapatıp tekrar deneyin");
    // an open file (or anything else in its place) cannot be replaced: say so before any work
    if (QFileInfo::exists(yol)) {
        // ReadWrite fails on a file locked by another program, yet does not truncate one that
        // opens. The handle must be closed at the end of this block, before the remove below,
        // because Windows does not delete a file that is still open.
        QFile f(yol);
        if (!QFileInfo(yol).isFile() || !f.open(QIODevice::ReadWrite))
            throw Error(acik);
    }
    const QFileInfo fi(yol);
    // The temporary name lies in the target's own folder, so the rename stays on one volume:
    // "mizan.xlsx" is first written as "mizan.yeni.xlsx". A leftover of that name is deleted
    // before writing.
    const QString gecici = fi.absolutePath() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral(".yeni.xlsx");
    QFile::remove(gecici);
    k.kaydet(gecici);
    // QFile::rename does not overwrite, so the old file has to go first; if it cannot be removed,
    // the rename is not tried.
    if ((QFileInfo::exists(yol) && !QFile::remove(yol)) || !QFile::rename(gecici, yol)) {
        QFile::remove(gecici);
        throw Error(acik);
    }
}

void kitapCercevesi(report::XlsxKitap& k, const QString& baslik, int baslikSutunu, int genislikSayisi, int sonSutun,
                    double yukseklik)
{
    k.ortala(0, 3);
    k.ortala(1, 1);
    k.satirYuksekligi(0, yukseklik);
    for (int c = 0; c < genislikSayisi; ++c)
        k.sutunGenisligi(c, 10);
    k.metin(0, 0, QString());
    k.metin(0, baslikSutunu, baslik);
    k.birlestir(0, 0, 0, sonSutun);
    k.kalin(0, 0, 0, sonSutun);
}

QString raporKitabiYaz(const RaporKitabi& k, const QString& yol, const KitapAdimi& adim)
{
    const int n = int(k.sutunlar.size());
    // Clamped to 0 so that the ranges stay valid without columns. With 5 columns and no ranges
    // set, every range ends at column 4 and 5 columns get widths.
    const int son = std::max(0, n - 1);
    const int baslikSon = k.baslikSonSutun >= 0 ? k.baslikSonSutun : son;
    const int satirSon = k.satirSonSutun >= 0 ? k.satirSonSutun : son;
    const int toplamSon = k.toplamSonSutun >= 0 ? k.toplamSonSutun : son;
    const int genislik = k.genislikSayisi >= 0 ? k.genislikSayisi : n;
    // A column listed in toplamSutunlari is still skipped unless its type is Sayi.
    const auto toplanir = [&k](int c) {
        return k.sutunlar[c].tur == RaporKitabi::Tur::Sayi &&
               (k.toplamSutunlari.isEmpty() || k.toplamSutunlari.contains(c));
    };
    report::XlsxKitap x;
    const auto bicim = [&k](int c) { return k.sutunlar[c].bicim.isEmpty() ? k.sayiBicimi : k.sutunlar[c].bicim; };
    const auto hucre = [&](int s, int c, const QVariant& v) {
        switch (k.sutunlar[c].tur) {
        case RaporKitabi::Tur::Sayi:
            if (v.typeId() == QMetaType::QString)
                x.metin(s, c, v.toString());   // a totals row's caption
            else if (v.isValid() && !v.isNull())
                x.sayi(s, c, v.toDouble(), bicim(c));
            break;
        case RaporKitabi::Tur::Tarih:
            if (v.toDate().isValid())
                x.tarih(s, c, v.toDate());
            break;
        case RaporKitabi::Tur::Metin:
            x.metin(s, c, v.toString());
            break;
        }
    };
    x.ortala(0, 3);
    x.ortala(1, 1);
    x.satirYuksekligi(0, 10);
    for (int c = 0; c < genislik; ++c)
        x.sutunGenisligi(c, c < k.genislikler.size() ? k.genislikler[c] : 10);
    x.metin(0, 0, QString());
    x.metin(0, k.baslikSutunu, k.baslik);
    x.birlestir(0, 0, 0, baslikSon);
    x.kalin(0, 0, 0, baslikSon);
    x.yaziBoyu(0, 0, 0, baslikSon, 10);
    // a second title line moves the headers one row down
    const int basliklar = k.altBaslik.isEmpty() ? 2 : 3;
    if (!k.altBaslik.isEmpty()) {
        x.metin(1, 0, QString());
        x.metin(1, k.baslikSutunu, k.altBaslik);
        x.birlestir(1, 0, 1, baslikSon);
        x.kalin(1, 0, 1, baslikSon);
    }
    x.kalin(basliklar, 0, basliklar, baslikSon);
    for (int c = 0; c < n; ++c)
        x.metin(basliklar, c, k.sutunlar[c].baslik);
    QMap<QString, QList<double>> toplam;   // currency ("" for one row) -> sums per column
    int s = basliklar + 1;
    for (int i = 0; i < k.satirlar.size(); ++i, ++s) {
        // Asked before each row with its 0-based index, so 3 rows give 0, 1 and 2. The empty path
        // returned tells the caller that nothing was written.
        if (adim && !adim(i, int(k.satirlar.size())))
            return {};
        const QVariantList& r = k.satirlar[i];
        x.yaziBoyu(s, 0, s, satirSon, 8);
        const QString pb = k.paraBirimiSutunu >= 0 ? r.value(k.paraBirimiSutunu).toString() : QString();
        // The first row of a currency creates its sums as zeros; for later rows the resize changes
        // nothing. Rows TRY 100, USD 20, TRY 50 end as TRY 150 and USD 20, and the map's key order
        // puts TRY first.
        QList<double>& t = toplam[pb];
        t.resize(n);
        for (int c = 0; c < n; ++c) {
            const QVariant v = r.value(c);
            hucre(s, c, v);
            if (toplanir(c) && v.isValid() && !v.isNull())
                t[c] += v.toDouble();
        }
    }
    for (const QVariantList& r : k.hazirToplamlar) {
        x.yaziBoyu(s, 0, s, toplamSon, 10);
        x.kalin(s, 0, s, toplamSon);
        for (int c = 0; c < n; ++c)
            hucre(s, c, r.value(c));
        ++s;
    }
    if (k.toplamlar) {
        // Without data rows the map is empty and no totals row would follow; one zero entry under
        // the empty key gives it.
        if (toplam.isEmpty() && !k.toplamSutunlari.isEmpty())
            toplam[QString()].resize(n);
        for (auto it = toplam.cbegin(); it != toplam.cend(); ++it, ++s) {
            x.yaziBoyu(s, 0, s, toplamSon, 10);
            x.kalin(s, 0, s, toplamSon);
            for (int c = 0; c < n; ++c)
                if (toplanir(c))
                    x.sayi(s, c, it.value().value(c), bicim(c));
            if (k.paraBirimiSutunu >= 0)
                x.metin(s, k.paraBirimiSutunu, it.key());
        }
    }
    const QString hedef = report::xlsxPath(yol);
    kitabiYerineYaz(x, hedef);
    return hedef;
}

} // namespace talvo
