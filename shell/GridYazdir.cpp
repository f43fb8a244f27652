/*
 * Turns a grid into a paged report and shows it in the print preview. gridRaporu copies the texts
 * of the visible columns into an in-memory table, builds an XML template with one text object per
 * column in each band, loads both into the report and then fills in the title, captions and sums.
 * gridYazdir chooses the preview window, lets gridRaporu fill its report and runs it modally. The
 * column's position ties the parts together: column 0 is field K0 and the objects Baslik0, Hucre0
 * and, if it has a sum, Toplam0.
 */
#include "shell/GridYazdir.h"

#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "shell/Onizleme.h"
#include "shell/ProgramStart.h"

#include <memory>

namespace talvo {

namespace {

constexpr double kKenar = 12.7;     // margins
constexpr double kBaslik = 6.35;    // header and footer space
constexpr double kSatir = 5.0;
constexpr double kA4En = 210.0;
const QString kVeri = QStringLiteral("grid");

// QString::number writes a decimal point whatever the system locale, so 6.35 never becomes "6,35"
// in the template.
QString sayi(double v)
{
    return QString::number(v, 'f', 2);
}

// `ek` is pasted in as ready-made attributes and `icerik` as raw XML, so both must come from this
// code and not from user data. The six values go in by one arg call, which does not look for place
// markers inside them.
QString metinNesnesi(const QString& ad, double sol, double en, double yukseklik, const QString& ek, const QString& icerik)
{
    return QStringLiteral("      <text name=\"%1\" left=\"%2\" top=\"0\" width=\"%3\" height=\"%4\" %5>%6</text>\n")
        .arg(ad, sayi(sol), sayi(en), sayi(yukseklik), ek, icerik);
}

// Decides the alignment of a column: numbers go right, other types and fields the table does not
// have go left.
bool sayisal(const MemTable& t, const QString& alan)
{
    const int i = t.fieldIndex(alan);
    if (i < 0)
        return false;
    switch (t.field(i).type.id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return true;
    default:
        return false;
    }
}

} // namespace

void gridRaporu(const GridView& grid, const QString& baslik, report::Report& r)
{
    QList<GridColumn*> kolonlar;
    int toplamEn = 0;
    for (GridColumn* c : grid.columns())
        if (c->isVisible()) {
            kolonlar << c;
            // The same lower limit of 1 is used for the share of each column below, so the shares
            // add up to the full width.
            toplamEn += qMax(1, c->width());
        }
    const MemTable* tablo = grid.table();
    // 210 - 2 * 12.7 = 184.6 mm of usable width.
    const double sayfaEn = kA4En - 2 * kKenar;

    // the rows as the grid shows them: texts, so formats and order are the grid's own
    MemTable veri;
    // Fields are named by position, so two columns on one field stay apart and the template can
    // name them without escaping.
    for (int i = 0; i < kolonlar.size(); ++i)
        veri.addField(QStringLiteral("K%1").arg(i));
    if (tablo) {
        veri.beginUpdate();
        for (int row : grid.displayedRows()) {
            QVariantList degerler;
            for (GridColumn* c : kolonlar) {
                const int f = tablo->fieldIndex(c->fieldName());
                // A column whose field is not in the table gives an empty cell; skipping it would
                // shift the later values into the wrong K field.
                degerler << (f < 0 ? QString() : c->displayText(tablo->value(row, f)));
            }
            veri.appendRow(degerler);
        }
        veri.endUpdate();
    }

    QString bantBaslik, bantVeri, bantAlt;
    bool altVar = false;
    double sol = 0;
    for (int i = 0; i < kolonlar.size(); ++i) {
        GridColumn* c = kolonlar.at(i);
        // Widths of 100 and 300 share 184.6 mm as 46.15 and 138.45, and the second column then
        // starts at 46.15.
        const double en = sayfaEn * qMax(1, c->width()) / qMax(1, toplamEn);
        const bool sag = tablo && sayisal(*tablo, c->fieldName());
        const QString hiza = sag ? QStringLiteral("align=\"right\"") : QStringLiteral("align=\"left\"");
        bantBaslik += metinNesnesi(QStringLiteral("Baslik%1").arg(i), sol, en, kSatir,
                                   hiza + QStringLiteral(" bold=\"true\" fill=\"#D9D9D9\" frame=\"all\""), QString());
        bantVeri += metinNesnesi(QStringLiteral("Hucre%1").arg(i), sol, en, kSatir,
                                 hiza + QStringLiteral(" frame=\"b\" wrap=\"false\""), QStringLiteral("[%1.K%2]").arg(kVeri).arg(i));
        // One summed column is enough to print the footer band; columns without a sum leave their
        // place in it blank.
        if (c->hasFooterSum()) {
            altVar = true;
            bantAlt += metinNesnesi(QStringLiteral("Toplam%1").arg(i), sol, en, kSatir,
                                    QStringLiteral("align=\"right\" bold=\"true\" fill=\"#D9D9D9\" frame=\"t\""), QString());
        }
        sol += en;
    }
    const QString sablon =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report>\n"
                       "  <page size=\"A4\" orientation=\"portrait\" margins=\"%1\" font-size=\"8\">\n"
                       "    <band type=\"pageHeader\" height=\"%2\">\n%3    </band>\n"
                       "    <band type=\"header\" height=\"%4\" reprint=\"true\">\n%5    </band>\n"
                       "    <band type=\"masterData\" dataset=\"%6\" height=\"%4\">\n%7    </band>\n"
                       "%8"
                       "    <band type=\"pageFooter\" height=\"%2\">\n%9    </band>\n"
                       "  </page>\n</report>\n")
            .arg(sayi(kKenar), sayi(kBaslik),
                 metinNesnesi(QStringLiteral("GridBaslik"), 0, sayfaEn, kBaslik, QStringLiteral("bold=\"true\" size=\"10\""),
                              QString()),
                 sayi(kSatir), bantBaslik, kVeri, bantVeri,
                 altVar ? QStringLiteral("    <band type=\"footer\" height=\"%1\">\n%2    </band>\n").arg(sayi(kSatir), bantAlt)
                        : QString(),
                 metinNesnesi(QStringLiteral("Sayfa"), 0, sayfaEn, kBaslik, QStringLiteral("align=\"right\""),
                              QStringLiteral("Sayfa [Page] / [TotalPages]")));
    // The template has to be loaded first, since the setText calls below address objects by the
    // names it defines.
    r.loadFromText(sablon, baslik);
    r.setDataset(kVeri, veri);
    // captions and sums are shown literally, whatever characters they hold
    r.setText(QStringLiteral("GridBaslik"), baslik);
    for (int i = 0; i < kolonlar.size(); ++i) {
        r.setText(QStringLiteral("Baslik%1").arg(i), kolonlar.at(i)->caption());
        if (kolonlar.at(i)->hasFooterSum())
            r.setText(QStringLiteral("Toplam%1").arg(i), grid.footerText(kolonlar.at(i)));
    }
}

void gridYazdir(const GridView& grid, const QString& baslik, QWidget* parent)
{
    // the one preview of the program when it runs, else one of our own
    auto* paylasilan = qobject_cast<TFOnizleme*>(sharedForm(QStringLiteral("TFOnizleme")));
    // Owns the preview only when there is no shared one; it lives until exec has returned.
    std::unique_ptr<TFOnizleme> kendi;
    TFOnizleme* o = paylasilan;
    if (!o) {
        kendi = std::make_unique<TFOnizleme>(parent);
        o = kendi.get();
    }
    gridRaporu(grid, baslik, o->frxReport1);
    o->Tip = baslik;
    o->exec();
}

} // namespace talvo
