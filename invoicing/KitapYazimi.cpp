/*
 * Replaces a workbook file by way of a temporary neighbour and lays out the frame of the invoice
 * sheets.
 */
#include "invoicing/KitapYazimi.h"

#include "platform/Errors.h"
#include "platform/report/XlsxKitap.h"

#include <QFile>
#include <QFileInfo>

namespace talvo {

void kitabiYerineYaz(const report::XlsxKitap& k, const QString& yol)
{
    const QString acik = QStringLiteral("Excel dosyası zaten açık. Kapatıp tekrar deneyin");
    // an open file (or anything else in its place) cannot be replaced: say so before any work
    if (QFileInfo::exists(yol)) {
        // Opening for read and write is the lock test; `f` closes at the end of this block, before
        // the file has to be removed.
        QFile f(yol);
        if (!QFileInfo(yol).isFile() || !f.open(QIODevice::ReadWrite))
            throw Error(acik);
    }
    const QFileInfo fi(yol);
    // For "Liste.xlsx" the neighbour is "Liste.yeni.xlsx", in the same folder.
    const QString gecici = fi.absolutePath() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral(".yeni.xlsx");
    QFile::remove(gecici);
    k.kaydet(gecici);
    // QFile::rename does not overwrite, so the old file has to go first.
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

} // namespace talvo
