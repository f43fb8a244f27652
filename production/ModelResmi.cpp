/*
 * Chooses the picture to show for a model and falls back to a placeholder image, so callers need
 * no error handling of their own for ordinary failures. The form of klasor decides the source: a
 * web address leads to the database for a picture name and then to a download, other text is used
 * as a local folder, and blank text gives the placeholder at once.
 */
#include "production/ModelResmi.h"

#include "core/Dm.h"
#include "core/ResimServisi.h"
#include "platform/Database.h"
#include "platform/Errors.h"

namespace talvo::uretim {

QImage modelResmi(TDm& dm, const QString& modelKod, const QString& klasor)
{
    const QImage bos(ResimServisi::bosResim(dm.ExeYolu));
    if (klasor.trimmed().isEmpty())
        return bos;
    try {
        if (!ResimServisi::webAdresiMi(klasor)) {
            const QImage r = ResimServisi::klasordenGoster(klasor, dm.GetModelResimList(modelKod), dm.ExeYolu);
            return r.isNull() ? bos : r;
        }
        const QString ad = dm.DbBaglanti
                               .scalar(QStringLiteral("Select First 1 resimadi From sss_kr_modelkioks Where modelkod=:m "
                                                      "Order By id"),
                                       {{QStringLiteral("m"), modelKod}})
                               .toString()
                               .trimmed();
        if (ad.isEmpty() || !ResimServisi::webResmiMi(ad))
            return bos;
        const QImage r = ResimServisi::webdenOku(klasor, ad);
        return r.isNull() ? bos : r;
    } catch (const Abort&) {
        // Abort is passed on so that a cancellation still ends the caller's work instead of
        // turning into a placeholder picture.
        throw;
    } catch (const Error&) {
        return bos;
    }
}

} // namespace talvo::uretim
