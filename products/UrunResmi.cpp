/*
 * Shows one picture in a small modal window, and opens that window only if resimHazirla reports
 * something to show. The picture comes from a given file, from the local model folder or through
 * ModelKioksService, in that order of choice. The static functions set the fields and then call
 * exec, which prepares the picture before the window appears; m_hazir tells FormShow that this has
 * been done.
 */
#include "products/UrunResmi.h"

#include "core/Dm.h"
#include "core/ResimServisi.h"
#include "platform/Errors.h"
#include "products/ModelKioksService.h"

#include <QImageReader>
#include <QPixmap>
#include <QVBoxLayout>

namespace talvo {

TFUrunResmi::TFUrunResmi(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FUrunResmi"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString());
    auto* l = new QVBoxLayout(cxGroupBox1);
    l->setContentsMargins(0, 0, 0, 0);
    resim = new QLabel(cxGroupBox1);
    resim->setObjectName(QStringLiteral("resim"));
    resim->setFixedSize(320, 400);
    resim->setAlignment(Qt::AlignCenter);
    l->addWidget(resim);
}

void TFUrunResmi::goster(const QString& modelKod, QWidget* parent)
{
    if (modelKod.trimmed().isEmpty())
        return;
    TFUrunResmi f(parent);
    f.ModelKod = modelKod.trimmed();
    f.exec();
}

void TFUrunResmi::dosyaGoster(const QString& dosya, const QString& modelKod, QWidget* parent)
{
    if (dosya.isEmpty())
        return;
    TFUrunResmi f(parent);
    f.Dosya = dosya;
    f.ModelKod = modelKod.trimmed();
    f.exec();
}

// An explicit file is enough without a model code; the code then only serves the title. Rejected
// is returned without entering the modal loop.
int TFUrunResmi::exec()
{
    // a model without a picture (nor the placeholder) opens no empty window
    ModelKod = ModelKod.trimmed();
    if ((ModelKod.isEmpty() && Dosya.isEmpty()) || !resimHazirla())
        return Rejected;
    setWindowTitle(QStringLiteral("Ürün Resmi - ") + ModelKod);
    return TFBaseForm::exec();
}

void TFUrunResmi::FormShow()
{
    TFBaseForm::FormShow();
    // Covers a window shown without exec; after exec the picture is not loaded a second time.
    if (!m_hazir)
        resimHazirla();
}

// Returns whether the window may open, which is not always the same as having a picture: the local
// folder branch accepts an empty label.
bool TFUrunResmi::resimHazirla()
{
    if (!Dosya.isEmpty()) {
        // the caller checked the type by content; a file that cannot be decoded opens nothing
        QImageReader r(Dosya);
        r.setDecideFormatFromContent(true);
        const QImage img = r.read();
        if (img.isNull())
            return false;
        m_hazir = true;
        // Scaling keeps the proportions inside the 320 x 400 label: a 640 x 400 picture becomes
        // 320 x 200.
        resim->setPixmap(QPixmap::fromImage(img.scaled(resim->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        return true;
    }
    // Stays empty when the lookup throws, and the branches below still run with it.
    QString yerel;
    try {
        yerel = Dm->GetModelResimList(ModelKod);
    } catch (const Error&) {
        // a database error shows the placeholder like any picture that cannot be read
    }
    if (m_yerel) {
        const QString klasor = ResimServisi::modelKlasoru();
        if (klasor.isEmpty())
            return false;
        m_hazir = true;
        const QImage img = ResimServisi::klasordenGoster(klasor, yerel, Dm->ExeYolu);
        if (img.isNull())
            resim->clear();
        else
            resim->setPixmap(QPixmap::fromImage(img.scaled(resim->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        return true;
    }
    // No value and a null image both keep the window closed; the null image also clears whatever
    // the label held.
    const std::optional<QImage> img =
        ModelKioksService(*Dm).kartResmi(ModelKod, yerel, ResimServisi::modelKlasoru(), Dm->ExeYolu, resim->size());
    if (!img)
        return false;
    m_hazir = true;
    if (img->isNull()) {
        resim->clear();
        return false;
    }
    resim->setPixmap(QPixmap::fromImage(*img));
    return true;
}

} // namespace talvo
