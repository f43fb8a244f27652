/*
 * Redraws a monthly line chart from ready figures: it hides the third series, replaces the
 * horizontal axis and refills the other two series against the new axis. The axis has to be on the
 * chart before a series is attached to it; vertical axes are left alone.
 */
#include "accounts/AylikGrafikCizim.h"

#include "accounts/CariGrafikService.h"
#include "core/Dm.h"
#include "shell/RaporDialog.h"

#include <QCategoryAxis>

namespace talvo {

void aylikGrafikCiz(TFCizgi& f, const AylikGrafik& g)
{
    f.Series3->clear();
    f.Series3->setVisible(false);
    // x is the month's number: its name stands at that value
    QChart* c = f.cht1->chart();
    // removeAxis gives ownership back to the caller, so without the delete each redraw would leak
    // an axis.
    for (QAbstractAxis* a : c->axes(Qt::Horizontal)) {
        c->removeAxis(a);
        delete a;
    }
    auto* eksen = new QCategoryAxis(c);
    eksen->setObjectName(QStringLiteral("EksenAy"));
    eksen->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (int ay = 1; ay <= 12; ++ay)
        eksen->append(TDm::AyIsim(ay), ay);
    // Half a month of margin keeps the points at 1 and 12 off the chart's edges.
    eksen->setRange(0.5, 12.5);
    c->addAxis(eksen, Qt::AlignBottom);
    const auto doldur = [eksen](QLineSeries* s, const QList<AylikNokta>& noktalar, const QColor& renk,
                                const QString& baslik) {
        s->clear();
        QPen pen(renk);
        pen.setWidth(2);
        s->setPen(pen);
        for (const AylikNokta& n : noktalar)
            s->append(n.ay, n.deger);
        s->setPointLabelsVisible(true);
        s->setPointLabelsFormat(QStringLiteral("@yPoint"));
        s->setName(baslik);
        s->attachAxis(eksen);
    };
    doldur(f.Series1, g.tutar, Qt::red, g.tutarBasligi());
    doldur(f.Series2, g.miktar, Qt::blue, g.miktarBasligi());
    c->setTitle(g.baslik());
}

} // namespace talvo
