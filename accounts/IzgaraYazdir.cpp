/*
 * Prints a grid by building a report template from its visible columns and showing it in the
 * preview form. The displayed rows are first copied as text into a table of their own, which the
 * template reads under the dataset name "satir". Column positions, cell fields and totals all
 * follow the order of the visible columns.
 */
#include "accounts/IzgaraYazdir.h"

#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "shell/Onizleme.h"
#include "shell/ProgramStart.h"

#include <memory>

namespace talvo {

// When set, it receives the prepared preview in place of the modal exec.
std::function<void(TFOnizleme&)> izgaraOnizlemeGoster;

namespace {

// The width of A4 less both margins, 184.6 mm; the 12.7 must agree with the margins written in the
// template.
constexpr double kSayfaGenislik = 210 - 2 * 12.7;

// QString::number writes a decimal point whatever the locale, which keeps the numbers in the
// template uniform.
QString mm(double v)
{
    return QString::number(v, 'f', 2);
}

} // namespace

void izgaraYazdir(GridView& grid, const QString& baslik, QWidget* parent)
{
    QList<GridColumn*> kolonlar;
    int toplamGenislik = 0;
    for (GridColumn* c : grid.columns())
        if (c->isVisible()) {
            kolonlar << c;
            // A column of width 0 counts as 1, so the total is above zero when it is used as a
            // divisor below.
            toplamGenislik += qMax(1, c->width());
        }
    if (kolonlar.isEmpty())
        return;

    // The rows as the grid shows them, as text.
    MemTable satirlar;
    // Fields are named by position, so the template's [satir.c0], [satir.c1] need not know the
    // grid's own field names.
    for (int i = 0; i < kolonlar.size(); ++i)
        satirlar.addField(QStringLiteral("c%1").arg(i));
    if (MemTable* t = grid.table())
        for (int row : grid.displayedRows()) {
            QVariantList v;
            for (GridColumn* c : kolonlar) {
                const int f = t->fieldIndex(c->fieldName());
                // A column without a field in the table still adds an empty text, so the later
                // values stay under their columns.
                v << (f < 0 ? QString() : c->displayText(t->value(row, f)));
            }
            satirlar.appendRow(v);
        }

    QString baslikBand, veriBand, toplamBand;
    bool toplamVar = false;
    double x = 0;
    for (int i = 0; i < kolonlar.size(); ++i) {
        GridColumn* c = kolonlar.at(i);
        // Page width is shared in proportion to the grid widths: columns of 100 and 300 get 46.15
        // and 138.45 mm, the second starting at 46.15.
        const double w = kSayfaGenislik * qMax(1, c->width()) / toplamGenislik;
        const QString konum = QStringLiteral("left=\"%1\" width=\"%2\"").arg(mm(x), mm(w));
        baslikBand += QStringLiteral("      <text %1 top=\"0\" height=\"6\" bold=\"true\" fill=\"#D9D9D9\" frame=\"all\">%2</text>\n")
                          .arg(konum, c->caption().toHtmlEscaped());
        veriBand += QStringLiteral("      <text %1 top=\"0\" height=\"5\" frame=\"all\">[satir.c%2]</text>\n").arg(konum).arg(i);
        const QString alt = c->hasFooterSum() ? grid.footerText(c) : QString();
        // One non-empty total is enough for the footer band; the columns without one get an empty
        // cell, so the frame runs across the page.
        toplamVar = toplamVar || !alt.isEmpty();
        toplamBand += QStringLiteral("      <text %1 top=\"0\" height=\"6\" bold=\"true\" fill=\"#D9D9D9\" frame=\"all\">%2</text>\n")
                          .arg(konum, alt.toHtmlEscaped());
        x += w;
    }
    // The texts go in through one arg call, which replaces all places in a single pass, so a "%1"
    // inside a title or caption is not taken for a place to fill.
    const QString sablon =
        QStringLiteral("<report>\n  <page size=\"A4\" margins=\"12.7\">\n"
                       "    <band type=\"pageHeader\" height=\"16.35\">\n"
                       "      <text left=\"0\" top=\"0\" width=\"%1\" height=\"8\" size=\"12\" bold=\"true\">%2</text>\n"
                       "    </band>\n"
                       "    <band type=\"header\" height=\"6\">\n%3    </band>\n"
                       "    <band type=\"masterData\" dataset=\"satir\" height=\"5\">\n%4    </band>\n"
                       "%5"
                       "  </page>\n</report>\n")
            .arg(mm(kSayfaGenislik), baslik.toHtmlEscaped(), baslikBand, veriBand,
                 toplamVar ? QStringLiteral("    <band type=\"footer\" height=\"6\">\n%1    </band>\n").arg(toplamBand)
                           : QString());

    auto* paylasilan = qobject_cast<TFOnizleme*>(sharedForm(QStringLiteral("TFOnizleme")));
    std::unique_ptr<TFOnizleme> kendi;
    TFOnizleme* onizleme = paylasilan;
    // Without a shared preview form a private one is made, which lives until this function
    // returns, after exec has finished.
    if (!onizleme) {
        kendi = std::make_unique<TFOnizleme>(parent);
        onizleme = kendi.get();
    }
    onizleme->frxReport1.loadFromText(sablon, QStringLiteral("Izgara"));
    onizleme->frxReport1.setDataset(QStringLiteral("satir"), satirlar);
    onizleme->Tip = baslik;
    if (izgaraOnizlemeGoster)
        izgaraOnizlemeGoster(*onizleme);
    else
        onizleme->exec();
}

} // namespace talvo
