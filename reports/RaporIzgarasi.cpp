/*
 * Builds the display-only grid of a report screen: the grid is bound to its table first, then
 * raporKolonlari turns a list of field, caption and footer flag into columns.
 */
#include "reports/RaporIzgarasi.h"

#include "platform/GridView.h"

namespace talvo {

GridView* raporIzgarasi(QWidget* parent, MemTable* mt, const QString& ad)
{
    auto* g = new GridView(parent, ad);
    g->setTable(mt);
    g->setEditable(false);
    g->setInsertAllowed(false);
    g->setDeleteAllowed(false);
    return g;
}

void raporKolonlari(GridView* g, std::initializer_list<RaporKolonu> kolonlar, int genislik, const QString& toplamBicimi)
{
    for (const RaporKolonu& k : kolonlar) {
        GridColumn* c = g->addColumn(QStringLiteral("dbgTV") + QLatin1String(k.alan), QLatin1String(k.alan),
                                     QString::fromUtf8(k.baslik), genislik);
        c->setReadOnly(true);
        if (!k.toplam)
            continue;
        c->setFooterSum(true);
        // An empty format leaves the column's footer format untouched, so the sum is shown in
        // whatever form the column has by default.
        if (!toplamBicimi.isEmpty())
            c->setFooterFormat(toplamBicimi);
    }
}

} // namespace talvo
