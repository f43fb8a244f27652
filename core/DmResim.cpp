// The data module's picture names over the picture service.
#include "core/Dm.h"
#include "core/ResimServisi.h"

namespace talvo {

// Passes picture drawing, merging and fetching on to ResimServisi, and finds the picture name
// stored for a model or stock card. The names come from pairs of lists in which the same position
// holds card and picture.
void TDm::strechImage(const QString& pRESIMKLASORU, const QString& filename, const QString& textname, QLabel* Image)
{
    ResimServisi::strechImage(pRESIMKLASORU, filename, textname, Image);
}

void TDm::strechImage2(const QString& pRESIMKLASORU, const QString& filename, const QString& textname, int en, int boy,
                       QLabel* Image)
{
    ResimServisi::strechImage2(pRESIMKLASORU, filename, textname, en, boy, Image);
}

void TDm::CombineAndSaveJPG(const QImage& Bmp1, const QImage& Bmp2, const QString& Filename)
{
    ResimServisi::CombineAndSaveJPG(Bmp1, Bmp2, Filename);
}

bool TDm::ResimGoster(const QString& pUrl, QByteArray& pMS)
{
    return ResimServisi::ResimGoster(pUrl, pMS);
}

// The list answers first, even with an empty name; only a model absent from it costs a query. The
// queried name is not added to the list.
QString TDm::GetModelResimList(const QString& pKartNo)
{
    const qsizetype i = SLModelList_KartNo.indexOf(pKartNo);
    if (i >= 0)
        return SLModelList_Resim.value(i);
    SqlQuery q = DbBaglanti.query(QStringLiteral("select resim from sss_kr_modelkart where modelkod = :kod"));
    q.bind(QStringLiteral("kod"), pKartNo);
    q.exec();
    QString resim;
    while (q.next())
        resim = q.value(0).toString();   // the last row when several
    return resim;
}

// Has no database fallback: a card outside the list gives an empty name.
QString TDm::GetStokKodResimList(const QString& pKartNo) const
{
    const qsizetype i = SLStokKodList_KartNo.indexOf(pKartNo);
    return i >= 0 ? SLStokKodList_Resim.value(i) : QString();
}

} // namespace talvo
