/*
 * Writes the account statement to a workbook and marks a ledger row as deleted. excelYaz works
 * only from the rows already in memory. hareketSil wraps silindiIsaretle in a write transaction
 * and then queries the ledger to learn the outcome, while silindiIsaretle relies on a transaction
 * its caller has opened.
 */
#include "accounts/OzelCariCiktiService.h"

#include "core/Dm.h"
#include "core/MuhasebeKaydi.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"
#include "platform/report/XlsxKitap.h"

#include <QDateTime>
#include <algorithm>
#include <numeric>

namespace talvo {

QString OzelCariCiktiService::excelYaz(const MemTable& ekstre, const QString& dokumPB, const QString& yol)
{
    report::XlsxKitap k;
    const QString para = QStringLiteral("#,##0.00");
    k.ortala(0, 3);
    k.ortala(1, 1);
    k.satirYuksekligi(0, 10);
    for (int c = 0; c < 12; ++c)
        k.sutunGenisligi(c, 10);
    k.metin(0, 3, QStringLiteral("ÖZEL CARİ EKRANI"));
    k.birlestir(0, 0, 0, 11);
    k.kalin(0, 0, 0, 11);
    k.yaziBoyu(0, 0, 0, 11, 10);
    k.kalin(2, 0, 2, 11);
    static const char* const basliklar[] = {"TARIH", "SAAT", "DRM", "ACIKLAMA", "KUR",
                                            "VADE",  "PB",   "DBORC", "DALACAK", "BAKIYE"};
    for (int c = 0; c < 10; ++c)
        k.metin(2, c, QString::fromLatin1(basliklar[c]));
    // the order the statement was loaded in
    std::vector<int> sira(size_t(ekstre.rowCount()));
    // Only row indexes are sorted, so the table behind the grid keeps its order. RecIds 3, 1, 2 in
    // rows 0, 1, 2 give the index order 1, 2, 0.
    std::iota(sira.begin(), sira.end(), 0);
    std::stable_sort(sira.begin(), sira.end(), [&ekstre](int a, int b) {
        return ekstre.value(a, QStringLiteral("RecId")).toLongLong() < ekstre.value(b, QStringLiteral("RecId")).toLongLong();
    });
    double borc = 0, alacak = 0;
    // The title is in row 0 and the headings in row 2, so entries start at row 3. After the loop
    // satir is the next free row and takes the totals; with no entries that is row 3, with zeros.
    int satir = 3;
    for (int r : sira) {
        const auto v = [&](const char* a) { return ekstre.value(r, QString::fromLatin1(a)); };
        if (v("Tarih").isValid() && !v("Tarih").isNull())
            k.tarih(satir, 0, v("Tarih").toDate());
        k.metin(satir, 1, v("Saat").toTime().toString(QStringLiteral("HH:mm:ss")));
        k.metin(satir, 2, v("Drm").toString());
        k.metin(satir, 3, v("Aciklama").toString());
        k.sayi(satir, 4, v("Kur").toDouble(), QStringLiteral("#,##0.0000"));
        if (!v("Vade").isNull() && v("Vade").toDate().isValid())
            k.tarih(satir, 5, v("Vade").toDate());
        k.metin(satir, 6, dokumPB);
        k.sayi(satir, 7, v("DBorc").toDouble(), para);
        k.sayi(satir, 8, v("DAlacak").toDouble(), para);
        k.sayi(satir, 9, v("Bakiye").toDouble(), para);
        k.yaziBoyu(satir, 0, satir, 11, 8);
        borc += v("DBorc").toDouble();
        alacak += v("DAlacak").toDouble();
        ++satir;
    }
    k.metin(satir, 6, QStringLiteral("TOPLAMLAR :"));
    k.sayi(satir, 7, borc, para);
    k.sayi(satir, 8, alacak, para);
    // The closing balance comes from the two sums, not from the last Bakiye: debits of 500 and
    // credits of 200 give 300.
    k.sayi(satir, 9, borc - alacak, para);
    k.kalin(satir, 0, satir, 11);
    k.yaziBoyu(satir, 0, satir, 11, 10);
    return k.kaydet(yol);
}

void OzelCariCiktiService::silindiIsaretle(TDm& dm, const QString& cariNo, qint64 hareketNo, const QDateTime& an)
{
    defterSatirlariniSil(dm, {hareketNo}, cariNo, false, an);
}

bool OzelCariCiktiService::hareketSil(const QString& cariNo, qint64 hareketNo)
{
    if (hareketNo == 0)
        throw Error(QStringLiteral("Devir satırı bir hareket değildir; silinemez."));
    const QVariantMap k{{QStringLiteral("cari"), cariNo}, {QStringLiteral("no"), hareketNo}};
    const QDateTime simdi = QDateTime::currentDateTime();
    m_dm.writeTransaction([&] { silindiIsaretle(m_dm, cariNo, hareketNo, simdi); });
    // The result rests on what the ledger holds after the commit, so it is also true when no
    // undeleted row of that number existed to begin with.
    return m_dm.DbBaglanti
               .scalar(QStringLiteral("select count(*) from om_hr_carihareket where carino = :cari and hareketno = :no "
                                      "and silindi = 0"),
                       k)
               .toInt() == 0;
}

} // namespace talvo
