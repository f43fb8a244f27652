/*
 * Stores account pictures in one folder without overwriting a different picture of the same name.
 * ekle() compares contents by hash, picks a name and copies the file; the name it returns is what
 * yol() later turns back into a full path.
 */
#include "accounts/CariResimService.h"

#include "platform/Errors.h"
#include "platform/Settings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace talvo {

namespace {

// An empty result means the file could not be opened; a file of zero length still has a digest.
QByteArray ozet(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result();
}

} // namespace

QString CariResimService::GetFileNameFromPath(const QString& pPath)
{
    const qsizetype i = std::max(pPath.lastIndexOf(u'\\'), pPath.lastIndexOf(u'/'));
    return i < 0 ? pPath : pPath.mid(i + 1);
}

QString CariResimService::yol(const QString& ad) const
{
    if (m_klasor.trimmed().isEmpty() || ad.trimmed().isEmpty())
        return {};
    return QDir(m_klasor).filePath(Paths::safeFileName(ad));
}

QString CariResimService::ekle(const QString& kaynak) const
{
    const QString ad = Paths::safeFileName(GetFileNameFromPath(kaynak));
    // Without a folder nothing is copied and the bare name is returned.
    if (m_klasor.trimmed().isEmpty() || ad.isEmpty())
        return ad;
    QDir dir(m_klasor);
    if (!dir.exists() && !dir.mkpath(QStringLiteral(".")))
        throw Error(QStringLiteral("Resim klasörü açılamadı: %1").arg(m_klasor));
    const QByteArray kaynakOzet = ozet(kaynak);
    const QFileInfo fi(ad);
    for (int n = 0;; ++n) {
        // Tries logo.jpg, logo_1.jpg, logo_2.jpg and so on, until a name is free or holds the same
        // content.
        const QString aday = n == 0 ? ad
                                    : fi.completeBaseName() + QStringLiteral("_%1").arg(n)
                                          + (fi.suffix().isEmpty() ? QString() : u'.' + fi.suffix());
        const QString hedef = dir.filePath(aday);
        if (QFileInfo::exists(hedef)) {
            // An unreadable source has an empty hash and must not match an equally unreadable
            // target; it goes on to a free name, where the copy fails and throws.
            if (!kaynakOzet.isEmpty() && ozet(hedef) == kaynakOzet)
                return aday;
            continue;
        }
        if (!QFile::copy(kaynak, hedef))
            throw Error(QStringLiteral("Resim kopyalanamadı: %1").arg(kaynak));
        return aday;
    }
}

} // namespace talvo
