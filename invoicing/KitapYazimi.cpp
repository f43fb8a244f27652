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
        QFile f(yol);
        if (!QFileInfo(yol).isFile() || !f.open(QIODevice::ReadWrite))
            throw Error(acik);
    }
    const QFileInfo fi(yol);
    const QString gecici = fi.absolutePath() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral(".yeni.xlsx");
    QFile::remove(gecici);
    k.kaydet(gecici);
    if ((QFileInfo::exists(yol) && !QFile::remove(yol)) || !QFile::rename(gecici, yol)) {
        QFile::remove(gecici);
        throw Error(acik);
    }
}

} // namespace talvo
