// Drawing prepared pages and writing them out: printer, PDF, PNG, HTML, xlsx, CSV.
#include "platform/report/Report.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>
#include <xlsxwriter.h>

namespace talvo::report {
namespace {

// Paints prepared pages through one routine and turns them into other formats by two further
// routes. Printer, PDF and PNG output go through paintPage, which scales millimetres to device
// units from the width of the target. HTML places each page item as its own box or line, while
// xlsx, CSV and XML first rebuild a table from the text positions with gridOf. These Report
// methods read m_pages, so the pages have to be prepared before any of them draws or exports. The
// last two functions write a MemTable directly and use no pages. A file that cannot be written
// ends in a ReportError.
constexpr double kPadX = 0.5, kPadY = 0.3;   // inner gap of text objects, mm (as in the layout)

// The size stays at 0.5 pt or more because QFont rejects point sizes of zero or below, which a
// very small zoom could otherwise produce.
QFont scaledFont(const FontSpec& f, double factor)
{
    QFont q(f.family);
    q.setPointSizeF(std::max(0.5, f.size * factor));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    return q;
}

// Expects r already in device units, while the line width is still in mm and is multiplied by
// scale here. Each side is drawn on its own, so an item can have any mix of edges.
void drawFrame(QPainter& p, const PageItem& it, const QRectF& r, double scale)
{
    if (!(it.frameL || it.frameT || it.frameR || it.frameB))
        return;
    QPen pen(it.lineColor);
    // A 0.1 mm line at 96 dpi would be about 0.38 pixels wide; the lower bound raises it to 0.5 so
    // that thin frames stay visible.
    pen.setWidthF(std::max(0.5, it.lineWidth * scale));
    p.setPen(pen);
    if (it.frameL)
        p.drawLine(r.topLeft(), r.bottomLeft());
    if (it.frameT)
        p.drawLine(r.topLeft(), r.topRight());
    if (it.frameR)
        p.drawLine(r.topRight(), r.bottomRight());
    if (it.frameB)
        p.drawLine(r.bottomLeft(), r.bottomRight());
}

// QPageSize describes the upright sheet and the orientation turns it, so a wide size is transposed
// first: 297 x 210 mm becomes a 210 x 297 sheet in landscape. A square page counts as portrait.
// The margins are zero because item positions are measured from the edge of the paper.
QPageLayout layoutFor(const QSizeF& mm)
{
    const bool landscape = mm.width() > mm.height();
    const QSizeF portrait = landscape ? mm.transposed() : mm;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Calls beforePage for each index, the first included, before drawing that page, so the callback
// can start a new sheet there. The target is the page size in dots: A4 at 600 dpi gives about 4961
// x 7016.
void paintAll(QPainter& painter, const QList<PreparedPage>& pages, double dpi,
              const std::function<void(int)>& beforePage)
{
    for (int i = 0; i < pages.size(); ++i) {
        beforePage(i);
        const QSizeF mm = pages.at(i).size;
        paintPage(painter, pages.at(i), QRectF(0, 0, mm.width() * dpi / 25.4, mm.height() * dpi / 25.4));
    }
}

QString htmlEscape(const QString& s)
{
    // Escaping has to come first; done afterwards it would turn the inserted <br> tags into
    // visible text.
    return s.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
}

QString mm(double v)
{
    // QString::number always writes a decimal point, whatever the user's locale, and CSS accepts
    // no comma here.
    return QString::number(v, 'f', 2) + QStringLiteral("mm");
}

QString pngDataUri(const QImage& img)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

// Text cells of the pages: rows by position from the top, columns by left edge.
struct Grid {
    // A cell that gridOf has filled never has empty text, because items without text are skipped.
    // Places without a cell are simply absent from the maps, so readers must allow for gaps. The
    // value is invalid where several texts were merged.
    struct Cell {
        QString text;
        QVariant value;
        QString format;
        bool bold = false;
    };
    QMap<int, QMap<int, Cell>> rows;   // row index -> column index -> cell
    QList<double> columnWidths;        // mm
};

// Works in two passes. The first collects the distinct left edges and row positions of all text
// items, the second sorts them and files each item under its index in the sorted lists. Items on
// one line therefore share a row, and the same left edge gives the same column on every page.
Grid gridOf(const QList<PreparedPage>& pages)
{
    QList<int> lefts;
    QMap<int, double> widths;
    struct Placed {
        // Orders rows over all pages: the page number in millions plus the top edge in half
        // millimetres.
        qint64 rowKey;
        int colKey;
        // Points into the caller's pages, which must stay unchanged until the grid is built.
        const PageItem* item;
    };
    QList<Placed> placed;
    for (int p = 0; p < pages.size(); ++p) {
        for (const PageItem& it : pages.at(p).items) {
            if (it.kind != PageItem::Kind::Text || it.text.isEmpty())
                continue;
            // Page footers are dropped and the page header is kept from the first page only;
            // otherwise they would be repeated in the middle of the data.
            if (it.band == BandType::PageFooter || (it.band == BandType::PageHeader && p > 0))
                continue;
            // Rounding to half millimetres joins edges that differ slightly: 10.0 and 10.2 mm both
            // give 20, while 10.3 mm gives 21 and a column of its own.
            const int colKey = qRound(it.rect.left() * 2);
            // A top edge of 20 mm on the second page gives 1000040. Pages cannot overlap as long
            // as each is shorter than 500 m.
            const qint64 rowKey = qint64(p) * 1000000 + qRound(it.rect.top() * 2);
            if (!lefts.contains(colKey))
                lefts << colKey;
            // The widest text starting at this edge sets the column width.
            widths[colKey] = std::max(widths.value(colKey), it.rect.width());
            placed.append({rowKey, colKey, &it});
        }
    }
    std::sort(lefts.begin(), lefts.end());
    QList<qint64> rowKeys;
    for (const Placed& pl : placed)
        if (!rowKeys.contains(pl.rowKey))
            rowKeys << pl.rowKey;
    std::sort(rowKeys.begin(), rowKeys.end());
    Grid g;
    for (int c : lefts)
        g.columnWidths << widths.value(c);
    for (const Placed& pl : placed) {
        // indexOf turns positions into consecutive numbers: left edges 20, 81 and 160 become
        // columns 0, 1 and 2.
        Grid::Cell& cell = g.rows[int(rowKeys.indexOf(pl.rowKey))][int(lefts.indexOf(pl.colKey))];
        if (!cell.text.isEmpty()) {   // two texts at one place: keep both, as text
            cell.text += u' ' + pl.item->text;
            // The number belonged to the first text alone, so it is cleared; otherwise the
            // workbook would show that number and lose the joined text.
            cell.value = QVariant();
            continue;
        }
        cell.text = pl.item->text;
        cell.value = pl.item->value;
        cell.format = pl.item->numberFormat;
        cell.bold = pl.item->font.bold;
    }
    return g;
}

// Quotes a field only when it holds the separator, a quote or a line break, and doubles the quotes
// inside: a"b becomes "a""b".
QString csvField(const QString& s, QChar sep)
{
    if (!s.contains(sep) && !s.contains(u'"') && !s.contains(u'\n') && !s.contains(u'\r'))
        return s;
    QString q = s;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// QSaveFile writes to a temporary file and puts it in place only on commit, so a failed write
// leaves an existing file as it was. The conditions run in order, and commit is reached only after
// every byte was accepted. The parameter what names the format in the error message.
void writeTextFile(const QString& path, const QByteArray& bytes, const char* what)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw ReportError(QStringLiteral("%1 dosyası yazılamadı: %2 (%3)").arg(QLatin1String(what), path, f.errorString()));
}

// Owns the libxlsxwriter workbook. Sheets and formats handed out belong to it and are freed when
// it is closed, so their pointers must not be used after close() or beyond the life of this
// object.
class Workbook {
public:
    explicit Workbook(const QString& path) : m_path(path), m_utf8(path.toUtf8())
    {
        m_wb = workbook_new(m_utf8.constData());
        if (!m_wb)
            throw ReportError(QStringLiteral("Excel dosyası oluşturulamadı: %1").arg(path));
    }
    ~Workbook()
    {
        // Reached with an open workbook only when close() was not called, for example after an
        // exception. The result is ignored because a destructor must not throw.
        if (m_wb)
            workbook_close(m_wb);
    }
    lxw_worksheet* sheet(const QString& name)
    {
        // Excel allows at most 31 characters in a sheet name, so longer names are cut.
        const QByteArray n = name.left(31).toUtf8();
        return workbook_add_worksheet(m_wb, n.constData());
    }
    // Returns one shared format for each combination of pattern, bold and date flag. Without the
    // cache every cell written would add another format to the workbook. The pattern "0.00" in
    // bold has the key "0.00|bn".
    lxw_format* format(const QString& numFormat, bool bold, bool date = false)
    {
        const QString key = numFormat + (bold ? QStringLiteral("|b") : QStringLiteral("|")) + (date ? u'd' : u'n');
        auto it = m_formats.constFind(key);
        if (it != m_formats.constEnd())
            return it.value();
        lxw_format* f = workbook_add_format(m_wb);
        if (!numFormat.isEmpty()) {
            const QByteArray nf = numFormat.toUtf8();
            format_set_num_format(f, nf.constData());
        }
        if (bold)
            format_set_bold(f);
        m_formats.insert(key, f);
        return f;
    }
    void close()
    {
        // This is the step that writes the file, so errors such as a full disk show up here and
        // not while cells are being filled.
        const lxw_error rc = workbook_close(m_wb);
        // workbook_close frees the workbook even when it fails. Clearing the pointer before the
        // throw keeps the destructor from closing it a second time.
        m_wb = nullptr;
        if (rc != LXW_NO_ERROR)
            throw ReportError(QStringLiteral("Excel dosyası yazılamadı: %1 (%2)").arg(m_path, QString::fromUtf8(lxw_strerror(rc))));
    }

private:
    QString m_path;
    QByteArray m_utf8;
    lxw_workbook* m_wb = nullptr;
    QHash<QString, lxw_format*> m_formats;
};

void writeString(lxw_worksheet* ws, int r, int c, const QString& s, lxw_format* f)
{
    const QByteArray u = s.toUtf8();
    worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), u.constData(), f);
}

} // namespace

// Only the corner and the width of target count; the height follows from the page's proportions.
// The painter's state is saved and restored around the page and around each item, so pens, clips
// and rotation do not carry over. Items are drawn in list order, later ones on top.
void paintPage(QPainter& p, const PreparedPage& page, const QRectF& target)
{
    const double scale = target.width() / page.size.width();   // device units per mm
    const double deviceDpi = p.device() ? p.device()->logicalDpiY() : 96.0;
    // Fonts are sized in points, which the device already converts by its own dpi, so only the
    // extra enlargement is applied. On a 96 dpi screen 100 % is about 3.78 pixels per mm; a scale
    // of 7.56 gives a factor of 2 and draws 10 pt text at 20 pt.
    const double fontFactor = scale / (deviceDpi / 25.4);
    p.save();
    p.translate(target.topLeft());
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const PageItem& it : page.items) {
        const QRectF r(it.rect.left() * scale, it.rect.top() * scale, it.rect.width() * scale, it.rect.height() * scale);
        p.save();
        switch (it.kind) {
        case PageItem::Kind::Text: {
            if (it.fill.isValid())
                p.fillRect(r, it.fill);
            if (!it.text.isEmpty()) {
                p.save();
                // Text that does not fit is cut at its box, with one unit of slack for smoothed
                // edges. IntersectClip keeps a clip set by the caller in force. The clip ends with
                // the restore below, so the frame is drawn in full.
                p.setClipRect(r.adjusted(-1, -1, 1, 1), Qt::IntersectClip);
                p.setFont(scaledFont(it.font, fontFactor));
                p.setPen(it.color);
                const int flags = it.align | (it.wrap ? Qt::TextWordWrap : 0);
                if (it.rotation == 0) {
                    p.drawText(r.adjusted(kPadX * scale, kPadY * scale, -kPadX * scale, -kPadY * scale), flags, it.text);
                } else {
                    // Moves the origin to the middle of the box, so the text turns about its
                    // centre and its rectangle is given around zero.
                    p.translate(r.center());
                    p.rotate(-it.rotation);   // counter-clockwise, as text is read from below
                    // For a quarter turn the sides are swapped: text in a box of 10 x 40 is laid
                    // out in 40 x 10 and fills the box once turned.
                    const bool turned = it.rotation == 90 || it.rotation == 270;
                    const QSizeF s = turned ? r.size().transposed() : r.size();
                    p.drawText(QRectF(-s.width() / 2 + kPadX * scale, -s.height() / 2 + kPadY * scale,
                                      s.width() - 2 * kPadX * scale, s.height() - 2 * kPadY * scale),
                               flags, it.text);
                }
                p.restore();
            }
            drawFrame(p, it, r, scale);
            break;
        }
        case PageItem::Kind::Line: {
            QPen pen(it.lineColor);
            pen.setWidthF(std::max(0.5, it.lineWidth * scale));
            p.setPen(pen);
            p.drawLine(QLineF(it.line.p1() * scale, it.line.p2() * scale));
            break;
        }
        case PageItem::Kind::Rect:
            if (it.fill.isValid())
                p.fillRect(r, it.fill);
            drawFrame(p, it, r, scale);
            break;
        case PageItem::Kind::Image:
            if (!it.image.isNull()) {
                QRectF dst = r;
                if (it.keepAspect) {
                    // Fits the image into the box and centres it: 400 x 200 pixels in a box of 50
                    // x 50 become 50 x 25, placed 12.5 below the top.
                    QSizeF s = QSizeF(it.image.size()).scaled(r.size(), Qt::KeepAspectRatio);
                    dst = QRectF(r.left() + (r.width() - s.width()) / 2, r.top() + (r.height() - s.height()) / 2,
                                 s.width(), s.height());
                }
                p.drawImage(dst, it.image);
            }
            drawFrame(p, it, r, scale);
            break;
        case PageItem::Kind::Barcode:
            if (it.barcode)
                paintBarcode(p, *it.barcode, r);
            break;
        }
        p.restore();
    }
    p.restore();
}

// Prints the pages to a printer the caller has set up, and does nothing when the report has no
// pages. Layout and document name have to be set before the painter begins, because that starts
// the print job with its first sheet.
void Report::print(QPrinter& printer)
{
    ensurePrepared();
    if (m_pages.isEmpty())
        return;
    // Puts the origin at the corner of the paper instead of the printable area, matching the way
    // item positions are measured.
    printer.setFullPage(true);
    printer.setPageLayout(layoutFor(m_pages.first().size));
    if (printer.docName().isEmpty())
        printer.setDocName(QFileInfo(m_file).completeBaseName());
    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportError(QStringLiteral("Yazıcıya yazdırılamadı: %1").arg(printer.printerName()));
    const double dpi = printer.resolution();
    paintAll(painter, m_pages, dpi, [&](int i) {
        // Beginning the painter has already opened the first sheet. For later ones the layout is
        // set before newPage so that it applies to the sheet being started; pages may differ in
        // size or orientation.
        if (i > 0) {
            printer.setPageLayout(layoutFor(m_pages.at(i).size));
            printer.newPage();
        }
    });
    painter.end();
}

// Returns false only when the user cancels the dialog; errors are thrown. An empty name leaves the
// default printer selected, and an unknown one is refused before anything is printed.
bool Report::print(const QString& printerName, bool showDialog, QWidget* parent)
{
    ensurePrepared();
    QPrinter printer(QPrinter::HighResolution);
    if (!printerName.isEmpty()) {
        if (QPrinterInfo::printerInfo(printerName).isNull())
            throw ReportError(QStringLiteral("Yazıcı bulunamadı: %1").arg(printerName));
        printer.setPrinterName(printerName);
    }
    if (showDialog) {
        QPrintDialog dlg(&printer, parent);
        // The upper limit stays at 1 for a report without pages, so the range is never reversed.
        dlg.setMinMax(1, std::max(1, pageCount()));
        if (dlg.exec() != QDialog::Accepted)
            return false;
    }
    print(printer);
    return true;
}

void Report::exportPdf(const QString& path)
{
    ensurePrepared();
    {
        // The probe also creates or empties the file. Its own block closes it before QPdfWriter
        // opens the same path.
        QFile probe(path);   // QPdfWriter says nothing when it cannot write
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw ReportError(QStringLiteral("PDF dosyası yazılamadı: %1 (%2)").arg(path, probe.errorString()));
    }
    QPdfWriter writer(path);
    writer.setResolution(600);
    writer.setCreator(QStringLiteral("Talvo"));
    writer.setTitle(QFileInfo(path).completeBaseName());
    // A report without pages still gives a valid PDF: one blank A4 sheet, opened when the painter
    // begins.
    const QSizeF first = m_pages.isEmpty() ? QSizeF(210, 297) : m_pages.first().size;
    writer.setPageLayout(layoutFor(first));
    QPainter painter;
    if (!painter.begin(&writer))
        throw ReportError(QStringLiteral("PDF dosyası yazılamadı: %1").arg(path));
    paintAll(painter, m_pages, writer.resolution(), [&](int i) {
        if (i > 0) {
            writer.setPageLayout(layoutFor(m_pages.at(i).size));
            writer.newPage();
        }
    });
    if (!painter.end())
        throw ReportError(QStringLiteral("PDF dosyası yazılamadı: %1").arg(path));
}

// Index i counts from 0 and must exist once the report is fully laid out. The image size is
// rounded to whole pixels: A4 at 96 dpi gives 794 x 1123.
QImage Report::renderPage(int i, int dpi)
{
    // a page laid out already is drawn as it stands; one past them needs the rest
    if (!m_prepared || i >= pageCount())
        ensurePrepared();
    const QSizeF mmSize = m_pages.at(i).size;
    QImage img(qRound(mmSize.width() * dpi / 25.4), qRound(mmSize.height() * dpi / 25.4), QImage::Format_ARGB32_Premultiplied);
    // Gives the image its physical resolution, so paintPage finds the same dpi as the page scale
    // and its font factor comes out close to 1.
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    img.fill(Qt::white);
    QPainter p(&img);
    paintPage(p, m_pages.at(i), QRectF(0, 0, img.width(), img.height()));
    p.end();
    return img;
}

// Returns the names of the files written. A single page keeps the given path; with more,
// "rapor.png" becomes "rapor_1.png", "rapor_2.png" and so on in the same folder. A failure stops
// the export, and images saved before it remain.
QStringList Report::exportPng(const QString& path, int dpi)
{
    ensurePrepared();
    QStringList files;
    const QFileInfo fi(path);
    for (int i = 0; i < pageCount(); ++i) {
        const QString file = pageCount() == 1
                                 ? path
                                 : fi.path() + u'/' + fi.completeBaseName() + u'_' + QString::number(i + 1) + QStringLiteral(".png");
        if (!renderPage(i, dpi).save(file, "PNG"))
            throw ReportError(QStringLiteral("Resim dosyası yazılamadı: %1").arg(file));
        files << file;
    }
    return files;
}

// Each page becomes a positioned block with its items placed inside it in mm. Images and barcodes
// are embedded as data URIs, so the result is a single file that needs nothing beside it.
void Report::exportHtml(const QString& path)
{
    ensurePrepared();
    QString h;
    h += QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title>\n"
                        "<style>body{background:#888;margin:0;padding:8mm 0}"
                        ".page{position:relative;background:#fff;margin:0 auto 8mm;overflow:hidden}"
                        ".page>div,.page>img{position:absolute;box-sizing:border-box;overflow:hidden;white-space:pre-wrap}"
                        "</style></head><body>\n")
             .arg(QFileInfo(path).completeBaseName().toHtmlEscaped());
    for (const PreparedPage& page : m_pages) {
        h += QStringLiteral("<div class=\"page\" style=\"width:%1;height:%2\">\n").arg(mm(page.size.width()), mm(page.size.height()));
        // Lines are gathered here and added after the other items of the page, so they lie on top
        // of them.
        QString svg;
        for (const PageItem& it : page.items) {
            const QString box = QStringLiteral("left:%1;top:%2;width:%3;height:%4;")
                                    .arg(mm(it.rect.left()), mm(it.rect.top()), mm(it.rect.width()), mm(it.rect.height()));
            QString border;
            const QString edge = QStringLiteral("%1 solid %2;").arg(mm(it.lineWidth), it.lineColor.name());
            if (it.frameL)
                border += QStringLiteral("border-left:") + edge;
            if (it.frameT)
                border += QStringLiteral("border-top:") + edge;
            if (it.frameR)
                border += QStringLiteral("border-right:") + edge;
            if (it.frameB)
                border += QStringLiteral("border-bottom:") + edge;
            const QString fill = it.fill.isValid() ? QStringLiteral("background:%1;").arg(it.fill.name()) : QString();
            switch (it.kind) {
            case PageItem::Kind::Text: {
                const int a = it.align;
                const QString textAlign = a & Qt::AlignHCenter ? QStringLiteral("center")
                                          : a & Qt::AlignRight ? QStringLiteral("right")
                                          : a & Qt::AlignJustify ? QStringLiteral("justify") : QStringLiteral("left");
                // Text with neither a top nor a bottom flag is centred vertically.
                const QString vAlign = a & Qt::AlignTop ? QStringLiteral("flex-start")
                                       : a & Qt::AlignBottom ? QStringLiteral("flex-end") : QStringLiteral("center");
                // The arguments go in over several calls, each filling the lowest numbers still
                // open. The item's text belongs in the last call, because a later one would treat
                // something like "%1" inside it as another placeholder.
                h += QStringLiteral("<div style=\"%1%2%3display:flex;align-items:%4;justify-content:%5;text-align:%6;"
                                    "padding:%7 %8;font-family:'%9';font-size:%10pt;%11%12color:%13\">%14</div>\n")
                         .arg(box, border, fill, vAlign,
                              textAlign == QLatin1String("center") ? QStringLiteral("center")
                              : textAlign == QLatin1String("right") ? QStringLiteral("flex-end") : QStringLiteral("flex-start"),
                              textAlign, mm(kPadY), mm(kPadX), it.font.family.toHtmlEscaped())
                         .arg(it.font.size)
                         .arg(it.font.bold ? QStringLiteral("font-weight:bold;") : QString(),
                              it.font.italic ? QStringLiteral("font-style:italic;") : QString(), it.color.name(),
                              htmlEscape(it.text));
                break;
            }
            case PageItem::Kind::Line:
                svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" stroke-width=\"%6\"/>")
                           .arg(it.line.x1())
                           .arg(it.line.y1())
                           .arg(it.line.x2())
                           .arg(it.line.y2())
                           .arg(it.lineColor.name())
                           .arg(it.lineWidth);
                break;
            case PageItem::Kind::Rect:
                h += QStringLiteral("<div style=\"%1%2%3\"></div>\n").arg(box, border, fill);
                break;
            case PageItem::Kind::Image:
                if (!it.image.isNull())
                    h += QStringLiteral("<img style=\"%1%2object-fit:%3\" src=\"%4\">\n")
                             .arg(box, border, it.keepAspect ? QStringLiteral("contain") : QStringLiteral("fill"), pngDataUri(it.image));
                break;
            case PageItem::Kind::Barcode: {
                // Barcodes are drawn at 300 dpi and shown at their size in mm, so a 40 mm code has
                // 472 pixels across and stays sharp in print. Without barcode data the box remains
                // white.
                QImage img(qRound(it.rect.width() * 300 / 25.4), qRound(it.rect.height() * 300 / 25.4), QImage::Format_ARGB32);
                img.fill(Qt::white);
                QPainter p(&img);
                if (it.barcode)
                    paintBarcode(p, *it.barcode, QRectF(0, 0, img.width(), img.height()));
                p.end();
                h += QStringLiteral("<img style=\"%1\" src=\"%2\">\n").arg(box, pngDataUri(img));
                break;
            }
            }
        }
        // The viewBox is given in mm, so line coordinates and widths can be used without
        // conversion.
        if (!svg.isEmpty())
            h += QStringLiteral("<svg style=\"position:absolute;left:0;top:0\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %3 %4\">%5</svg>\n")
                     .arg(mm(page.size.width()), mm(page.size.height()))
                     .arg(page.size.width())
                     .arg(page.size.height())
                     .arg(svg);
        h += QStringLiteral("</div>\n");
    }
    h += QStringLiteral("</body></html>\n");
    writeTextFile(path, h.toUtf8(), "HTML");
}

// The workbook is always in xlsx format, so "rapor.xls" becomes "rapor.xlsx". Other names stay as
// they are, including those without an extension.
QString xlsxPath(const QString& path)
{
    return path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive) ? path + u'x' : path;
}

// Returns the path really written, which differs from the one given when it ended in .xls.
QString Report::exportXlsx(const QString& path)
{
    ensurePrepared();
    const Grid g = gridOf(m_pages);
    const QString file = xlsxPath(path);
    Workbook wb(file);
    lxw_worksheet* ws = wb.sheet(QStringLiteral("Sayfa1"));
    // Excel measures columns in characters, taken here as 2 mm each: 50 mm gives a width of 25,
    // and 6 mm is raised to the minimum of 4.
    for (int c = 0; c < g.columnWidths.size(); ++c)
        worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), std::max(4.0, g.columnWidths.at(c) / 2.0), nullptr);
    for (auto r = g.rows.constBegin(); r != g.rows.constEnd(); ++r) {
        for (auto c = r.value().constBegin(); c != r.value().constEnd(); ++c) {
            const Grid::Cell& cell = c.value();
            // Numbers are stored as numbers with their format, so the sheet can calculate with
            // them; everything else goes in as the text shown on the page.
            if (isNumber(cell.value))
                worksheet_write_number(ws, lxw_row_t(r.key()), lxw_col_t(c.key()), cell.value.toDouble(),
                                       wb.format(cell.format, cell.bold));
            else
                writeString(ws, r.key(), c.key(), cell.text, cell.bold ? wb.format({}, true) : nullptr);
        }
    }
    // Closing explicitly reports a failed write; left to the destructor, the error would be lost.
    wb.close();
    return file;
}

void Report::exportCsv(const QString& path, QChar separator)
{
    ensurePrepared();
    const Grid g = gridOf(m_pages);
    QString out;
    const int cols = int(g.columnWidths.size());
    for (auto r = g.rows.constBegin(); r != g.rows.constEnd(); ++r) {
        QStringList fields;
        for (int c = 0; c < cols; ++c)
            fields << csvField(r.value().value(c).text, separator);
        out += fields.join(separator) + QStringLiteral("\r\n");
    }
    // The leading bytes are the UTF-8 byte order mark, by which Excel recognises the encoding and
    // shows Turkish letters correctly.
    writeTextFile(path, QByteArray("\xEF\xBB\xBF") + out.toUtf8(), "CSV");
}

void Report::exportXml(const QString& path)
{
    ensurePrepared();
    const Grid g = gridOf(m_pages);
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.setAutoFormatting(true);
    x.writeStartDocument();
    x.writeStartElement(QStringLiteral("rapor"));
    x.writeAttribute(QStringLiteral("ad"), QFileInfo(path).completeBaseName());
    const int cols = int(g.columnWidths.size());
    for (auto r = g.rows.constBegin(); r != g.rows.constEnd(); ++r) {
        x.writeStartElement(QStringLiteral("satir"));
        // Cells missing from the grid are written as empty elements, and the column numbers start
        // at 1.
        for (int c = 0; c < cols; ++c) {
            const auto cell = r.value().value(c);
            x.writeStartElement(QStringLiteral("hucre"));
            x.writeAttribute(QStringLiteral("sutun"), QString::number(c + 1));
            x.writeCharacters(cell.text);
            x.writeEndElement();
        }
        x.writeEndElement();
    }
    x.writeEndElement();
    x.writeEndDocument();
    writeTextFile(path, out, "XML");
}

// Writes field names in bold to the first row and the visible records below it, so record r lands
// in sheet row r + 1. Returns the path really written.
QString writeXlsx(const MemTable& table, const QString& path, const QString& sheetName)
{
    const QString file = xlsxPath(path);
    Workbook wb(file);
    lxw_worksheet* ws = wb.sheet(sheetName);
    for (int c = 0; c < table.fieldCount(); ++c)
        writeString(ws, 0, c, table.field(c).name, wb.format({}, true));
    for (int r = 0; r < table.visibleCount(); ++r) {
        for (int c = 0; c < table.fieldCount(); ++c) {
            // visibleRow translates a position among the visible records into the table's own row
            // number.
            const QVariant v = table.value(table.visibleRow(r), c);
            if (!v.isValid() || v.isNull())
                continue;
            const QString fmtText = table.field(c).displayFormat;
            const int t = v.typeId();
            if (isNumber(v)) {
                worksheet_write_number(ws, lxw_row_t(r + 1), lxw_col_t(c), v.toDouble(),
                                       fmtText.isEmpty() ? nullptr : wb.format(numberPattern(fmtText), false));
            } else if (t == QMetaType::QDate || t == QMetaType::QDateTime) {
                const QDateTime dt = t == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
                // Milliseconds go into the fractional seconds: 5 s and 250 ms become 5.25.
                lxw_datetime d{dt.date().year(), dt.date().month(), dt.date().day(), dt.time().hour(), dt.time().minute(),
                               dt.time().second() + dt.time().msec() / 1000.0};
                // A date with time at exactly midnight is shown without the time, like a plain
                // date.
                const QString f = t == QMetaType::QDate || dt.time() == QTime(0, 0) ? QStringLiteral("dd.mm.yyyy")
                                                                                    : QStringLiteral("dd.mm.yyyy hh:mm:ss");
                worksheet_write_datetime(ws, lxw_row_t(r + 1), lxw_col_t(c), &d, wb.format(f, false, true));
            } else {
                writeString(ws, r + 1, c, displayText(v, {}), nullptr);
            }
        }
    }
    wb.close();
    return file;
}

void writeCsv(const MemTable& table, const QString& path, QChar separator)
{
    QString out;
    QStringList head;
    for (int c = 0; c < table.fieldCount(); ++c)
        head << csvField(table.field(c).name, separator);
    out += head.join(separator) + QStringLiteral("\r\n");
    for (int r = 0; r < table.visibleCount(); ++r) {
        QStringList fields;
        for (int c = 0; c < table.fieldCount(); ++c)
            fields << csvField(displayText(table.value(table.visibleRow(r), c), table.field(c).displayFormat), separator);
        out += fields.join(separator) + QStringLiteral("\r\n");
    }
    writeTextFile(path, QByteArray("\xEF\xBB\xBF") + out.toUtf8(), "CSV");
}

} // namespace talvo::report
