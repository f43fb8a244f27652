#pragma once
// The bar chart under an analysis grid: one bar set per figure, one bar per grid row, heights
// as absolute values (a negative figure stands as tall as a positive one), rebuilt per run.
#include "core/IleriBildirimler.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QBarSeries;
class QChartView;

namespace talvo {

struct CubukSerisi {
    const char* baslik;   // the set's title (UTF-8)
    const char* alan;     // the field of the table
    QColor renk;
};

// Removes the chart's series and axes, then draws the rows of `mt` with `etiketler` as the
// row labels; the value marks show in `etiketBicimi` ("@value" plain). An empty cell draws 0.
void cubukGrafikCiz(QChartView* cht, const MemTable& mt, const QList<CubukSerisi>& seriler,
                    const QStringList& etiketler, const QString& etiketBicimi = QStringLiteral("@value"));
// The chart's bar series, or none before the first run.
QBarSeries* cubukSerileri(const QChartView* cht);

} // namespace talvo
