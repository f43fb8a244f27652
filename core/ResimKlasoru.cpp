/*
 * Keeps a picture as a bare file name and finds it again by joining that name to the folder.
 * Storing and showing both cut the path to its last part first, and showing falls back to the
 * program's placeholder when nothing loads.
 */
#include "core/ResimKlasoru.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace talvo {

QString ResimKlasoru::dosyaAdi(const QString& yol)
{
    // lastIndexOf gives -1 for an absent separator, so a plain name starts at 0 and comes back
    // whole; "C:\a/b.jpg" gives "b.jpg".
    const qsizetype i = std::max(yol.lastIndexOf(QLatin1Char('\\')), yol.lastIndexOf(QLatin1Char('/')));
    return yol.mid(i + 1);
}

bool ResimKlasoru::resimMi(const QString& ad)
{
    static const QStringList turler{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                    QStringLiteral("bmp"), QStringLiteral("gif")};
    return turler.contains(QFileInfo(ad).suffix().toLower());
}

QString ResimKlasoru::yukle(const QString& kaynak, const QString& klasor)
{
    const QString ad = dosyaAdi(kaynak);
    if (ad.isEmpty() || ad == QLatin1String(".") || ad == QLatin1String("..") || klasor.trimmed().isEmpty())
        return ad;
    const QString hedef = QDir(klasor).filePath(ad);
    if (!QFileInfo::exists(hedef))
        QFile::copy(kaynak, hedef);   // a failed copy shows the empty picture, as any unreadable one
    return ad;
}

QString ResimKlasoru::bosResim(const QString& programKlasoru)
{
    return QDir(programKlasoru).filePath(QStringLiteral("resimler/bos.jpg"));
}

QImage ResimKlasoru::goster(const QString& klasor, const QString& ad, const QString& programKlasoru)
{
    const QString dosya = dosyaAdi(ad);
    QImage img;
    if (!klasor.trimmed().isEmpty() && !dosya.isEmpty() && dosya != QLatin1String("..") && resimMi(dosya))
        img.load(QDir(klasor).filePath(dosya));
    // Reached for a refused name as well as for a failed load, since both leave img null.
    if (img.isNull())
        img.load(bosResim(programKlasoru));
    return img;
}

} // namespace talvo
