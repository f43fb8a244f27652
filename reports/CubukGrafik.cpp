/*
 * Redraws a chart from a table as one QBarSeries with a QBarSet per figure, each set taking one
 * value from each table row in row order. The labels must therefore come in that same order.
 * cubukSerileri() hands the series back from the chart.
 */
#include "reports/CubukGrafik.h"

#include "platform/MemTable.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QValueAxis>

#include <cmath>

namespace talvo {

void cubukGrafikCiz(QChartView* cht, const MemTable& mt, const QList<CubukSerisi>& seriler,
                    const QStringList& etiketler, const QString& etiketBicimi)
{
    QChart* c = cht->chart();
    c->removeAllSeries();
    // Removing the series leaves the axes in place, so without this each run would add another
    // pair.
    for (QAbstractAxis* a : c->axes())
        c->removeAxis(a);
    auto* seri = new QBarSeries;
    for (const CubukSerisi& s : seriler) {
        auto* b = new QBarSet(QString::fromUtf8(s.baslik));
        b->setColor(s.renk);
        for (int r = 0; r < mt.rowCount(); ++r)
            *b << std::abs(mt.value(r, QLatin1String(s.alan)).toDouble());
        seri->append(b);
    }
    seri->setLabelsVisible(true);
    seri->setLabelsFormat(etiketBicimi);
    // The series and an axis must both belong to the chart before attachAxis() can link them.
    c->addSeries(seri);
    auto* x = new QBarCategoryAxis;
    x->append(etiketler);
    c->addAxis(x, Qt::AlignBottom);
    seri->attachAxis(x);
    auto* y = new QValueAxis;
    y->setLabelFormat(QStringLiteral("%.2f"));
    c->addAxis(y, Qt::AlignLeft);
    seri->attachAxis(y);
}

QBarSeries* cubukSerileri(const QChartView* cht)
{
    const QList<QAbstractSeries*> l = cht->chart()->series();
    return l.isEmpty() ? nullptr : qobject_cast<QBarSeries*>(l.first());
}

} // namespace talvo
