/*
 * Picks between a template file on disk and the layout in the program's resources, for loading and
 * for editing.
 */
#include "accounts/RaporSablonu.h"

#include "core/Dm.h"
#include "shell/Onizleme.h"

#include <QFile>
#include <QFileInfo>

namespace talvo {

namespace {
QString dosya(const QString& ad)
{
    // Without a Dm the folder is passed as an empty string.
    return report::templateFile(ad, Dm ? Dm->ExeYolu : QString());
}
} // namespace

QString yerlesikSablon(const QString& ad)
{
    QFile f(QStringLiteral(":/accounts/Rapor/%1.trp").arg(ad));
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

void sablonYukle(report::Report& r, const QString& ad)
{
    if (const QString d = dosya(ad); QFileInfo::exists(d)) {
        try {
            r.load(d);
            return;
        } catch (const report::ReportError&) {
            // a template that cannot be read leaves the built-in layout
        }
    }
    // Reached when there is no file or its load threw ReportError; other errors go to the caller.
    r.loadFromText(yerlesikSablon(ad), ad);
}

void sablonDuzenle(const QString& ad, QWidget* parent)
{
    report::Report r;
    TFOnizleme::tasarimIcinYukle(r, dosya(ad), yerlesikSablon(ad));
    TFOnizleme::duzenleyici()(r, parent);
}

} // namespace talvo
