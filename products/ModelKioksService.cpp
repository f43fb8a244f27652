/*
 * Reads and replaces the kiosk picture list of a model, and picks the one picture to show for it.
 * Reading goes through DbBaglanti, saving through DbWrite inside a transaction. The order by id
 * matters beyond display, because the first name in it is the one kartResmi fetches from a web
 * folder.
 */
#include "products/ModelKioksService.h"

#include "core/Dm.h"
#include "core/ResimServisi.h"
#include "core/Sorgu.h"
#include "platform/Errors.h"

#include <QFileInfo>

namespace talvo {

QList<KioksSatiri> ModelKioksService::satirlar(const QString& modelKod)
{
    return satirlariOku<KioksSatiri>(
        m_dm.DbBaglanti, QStringLiteral("select id, resimadi from sss_kr_modelkioks where modelkod = :model order by id"),
        {{QStringLiteral("model"), modelKod}},
        [](const SqlQuery& q) { return KioksSatiri{q.value(0).toInt(), q.value(1).toString()}; });
}

QStringList ModelKioksService::resimAdlari(const QString& modelKod)
{
    QStringList l;
    for (const KioksSatiri& s : satirlar(modelKod))
        l << s.resimadi;
    return l;
}

QString ModelKioksService::kontrol(const QString& modelKod, const QList<KioksSatiri>& satirlar)
{
    if (modelKod.trimmed().isEmpty())
        return QStringLiteral("ModelKod Alanı Boş Olamaz!");
    // A name of 50 UTF-16 units passes and one of 51 is refused; the first long name ends the
    // check. An empty list is valid.
    for (const KioksSatiri& s : satirlar)
        if (s.resimadi.size() > 50)
            return QStringLiteral("Resim adı en fazla 50 karakter olabilir: %1").arg(s.resimadi);
    return {};
}

void ModelKioksService::kaydet(const QString& modelKod, const QList<KioksSatiri>& satirlar)
{
    // Throws before the transaction starts, so a refused list leaves the stored rows as they were.
    if (const QString hata = kontrol(modelKod, satirlar); !hata.isEmpty())
        throw Error(hata);
    m_dm.writeTransaction([&] {
        // Deleting first lets kept rows be inserted again under the same ids and drops the removed
        // ones; an empty list simply clears the model.
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_modelkioks where modelkod = :model"),
                          {{QStringLiteral("model"), modelKod}});
        SqlQuery ins = m_dm.DbWrite.query(
            QStringLiteral("insert into sss_kr_modelkioks (modelkod, id, resimadi) values (:model, :id, :ad)"));
        for (const KioksSatiri& s : satirlar)
            ins.bind(QStringLiteral("model"), modelKod).bind(QStringLiteral("id"), s.id).bind(QStringLiteral("ad"), s.resimadi).exec();
    });
}

std::optional<QImage> ModelKioksService::kartResmi(const QString& modelKod, const QString& yerelAd, const QString& klasor,
                                                   const QString& programKlasoru, QSize kontrol)
{
    if (klasor.trimmed().isEmpty())
        return std::nullopt;
    // Kept as a lambda so the placeholder is read only on the paths that need it.
    const auto bos = [&] { return ResimServisi::oku(ResimServisi::bosResim(programKlasoru), kontrol); };
    try {
        if (ResimServisi::webAdresiMi(klasor)) {
            const QStringList adlar = resimAdlari(modelKod);
            if (adlar.isEmpty())
                return bos();
            const QImage img = ResimServisi::webdenOku(klasor, adlar.first(), kontrol);
            if (img.isNull())
                return std::nullopt;
            return img;
        }
        const QString dosya = ResimServisi::yol(klasor, yerelAd);
        // An empty path, a missing file and an image that reads as null all fall through to the
        // placeholder.
        if (!dosya.isEmpty() && QFileInfo(dosya).isFile()) {
            const QImage img = ResimServisi::oku(dosya, kontrol);
            if (!img.isNull())
                return img;
        }
        return bos();
    } catch (const Error&) {
        // The placeholder itself may be what failed. A second failure returns a null image inside
        // a filled optional, so callers have to test isNull() as well as has_value().
        try {
            return bos();
        } catch (const Error&) {
            return QImage();
        }
    }
}

} // namespace talvo
