#pragma once
// A report: a template from Rapor/ filled from named datasets, template queries and
// variables, prepared into pages and shown or written out (printer, PDF, PNG, HTML, xlsx,
// CSV). Every failure throws ReportError with a message for the user.
#include "platform/report/Barcode.h"
#include "platform/report/Expression.h"
#include "platform/MemTable.h"
#include "platform/report/ReportTemplate.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>

class QPainter;
class QPrinter;
class QWidget;

namespace talvo {
class DbConnection;
}

namespace talvo::report {

// "<program folder>/Rapor/<base>.trp". Takes a bare base name ("CekNakil") or the names
// screens were written with ("Rapor\\CekNakil.Fr3"): only the base name counts, and it is made
// safe (no path characters). folder empty: the program folder.
QString templateFile(const QString& name, const QString& folder = {});

// One drawn thing of a prepared page, in millimetres from the page's top-left corner.
struct PageItem {
    enum class Kind { Text, Line, Rect, Image, Barcode };
    Kind kind = Kind::Text;
    BandType band = BandType::MasterData;
    QRectF rect;
    QString name;
    // text
    QString text;
    FontSpec font;
    QColor color = Qt::black, fill;
    int align = 0;
    bool wrap = true;
    int rotation = 0;
    QVariant value;        // the number or date behind a text made of one expression
    QString numberFormat;  // its FormatFloat pattern, for spreadsheets
    // frame / line / rect
    bool frameL = false, frameT = false, frameR = false, frameB = false;
    double lineWidth = 0.2;
    QColor lineColor = Qt::black;
    QLineF line;
    // image / barcode
    QImage image;
    bool keepAspect = true;
    std::shared_ptr<const BarcodeVector> barcode;
};

struct PreparedPage {
    QSizeF size;   // mm
    QList<PageItem> items;
};

// Paints one prepared page into `target` (device units of the painter).
void paintPage(QPainter& p, const PreparedPage& page, const QRectF& target);

class Report {
public:
    Report();
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // Loads a template file. A missing file: "Rapor şablonu bulunamadı: <file>". A loaded
    // template starts without datasets, variables, parameters, texts and pictures.
    void load(const QString& file);
    void loadFromText(const QString& xml, const QString& origin = QStringLiteral("(metin)"));
    // Loads the file again after an edit, keeping the datasets, variables, parameters, texts
    // and pictures the screen set (a new template from load() starts without them).
    void reloadTemplate(const QString& file);
    bool isLoaded() const { return m_loaded; }
    QString fileName() const { return m_file; }
    QString templateText() const { return m_text; }
    // Whether the loaded template has an object or a band of this name (case-insensitive).
    bool hasObject(const QString& objectName) const;
    // Whether the loaded template declares a variable of this name (case-insensitive).
    bool hasVariable(const QString& name) const;

    // Data. The visible rows of the table are copied; set it again after changing the table.
    void setDataset(const QString& name, const MemTable& table);
    void clearDatasets();
    // For data shown before it was read whole: `rest` reads the remaining rows and sets the
    // dataset again. It runs once, before every page is laid out (an output, the end of the
    // preview reached), or at once when the first pages run out of rows; again after it threw.
    void setRemainder(std::function<void(Report&)> rest);
    const MemTable* dataset(const QString& name) const;
    // Template queries run on this connection when the report is prepared (results read
    // into memory, the query closed). Parameters by query and name.
    void setConnection(DbConnection* connection) { m_connection = connection; }
    void setParam(const QString& query, const QString& param, const QVariant& value);
    void setVariable(const QString& name, const QVariant& value);
    QVariant variable(const QString& name) const;
    // Text and picture of a named object, set by the screen (the text is shown literally).
    void setText(const QString& objectName, const QString& text);
    void setPicture(const QString& objectName, const QImage& image);
    // Shows or hides a named object or band whatever its own visibility condition says.
    void setVisible(const QString& objectName, bool visible);

    // Fills the template into pages (again, dropping earlier pages).
    void prepare();
    // Fills only the first `pages` pages where that is all that shows (a preview opening);
    // the rest waits for complete(). A template that prints the page count is laid out whole.
    void prepareFirst(int pages);
    // Lays out every page when only the first were; every output does so itself.
    void complete();
    bool isPrepared() const { return m_prepared; }
    // Every page laid out (false after prepareFirst stopped before the end).
    bool isComplete() const { return m_prepared && m_complete; }
    int pageCount() const { return int(m_pages.size()); }
    const PreparedPage& page(int i) const { return m_pages.at(i); }
    const QList<PreparedPage>& pages() const { return m_pages; }
    // Texts of a page in drawing order, one per line (search, tests).
    QString pageText(int i) const;

    // Outputs; each prepares first when needed. Files are overwritten.
    void print(QPrinter& printer);
    // With a printer name (empty: the system default); showDialog asks first (false when
    // the user cancels). An unknown printer name throws.
    bool print(const QString& printerName, bool showDialog, QWidget* parent = nullptr);
    void exportPdf(const QString& path);
    // One file per page: the path itself for a single page, else "<base>_<n>.png".
    QStringList exportPng(const QString& path, int dpi = 150);
    QImage renderPage(int i, int dpi = 150);
    void exportHtml(const QString& path);
    // The texts of the pages laid into cells (numbers stay numbers with their format);
    // page headers after the first page and page footers are left out. A name ending in
    // ".xls" is written as ".xlsx"; returns the file written.
    QString exportXlsx(const QString& path);
    void exportCsv(const QString& path, QChar separator = u';');
    // The page texts laid into rows and cells, as XML (<rapor><satir><hucre sutun="1">).
    void exportXml(const QString& path);

private:
    void ensurePrepared();
    friend class Engine;

    bool m_loaded = false;
    bool m_prepared = false;
    bool m_complete = false;
    QString m_file, m_text;
    TemplateDef m_def;
    std::map<QString, std::unique_ptr<MemTable>> m_datasets;   // lower-case names
    QMap<QString, QVariant> m_variables;  // lower-case names
    QMap<QString, QVariantMap> m_params;  // lower-case query name
    QHash<QString, QString> m_texts;      // lower-case object name
    QHash<QString, QImage> m_pictures;
    QHash<QString, bool> m_visible;       // lower-case object name
    DbConnection* m_connection = nullptr;
    std::function<void(Report&)> m_remainder;
    QList<PreparedPage> m_pages;
};

// "X.xls" -> "X.xlsx": spreadsheets are always written in the open format.
QString xlsxPath(const QString& path);

// Plain data exports of a table's visible rows: a header row of field names, then the rows.
// writeXlsx returns the file written (see xlsxPath).
QString writeXlsx(const MemTable& table, const QString& path, const QString& sheetName = QStringLiteral("Sayfa1"));
void writeCsv(const MemTable& table, const QString& path, QChar separator = u';');

} // namespace talvo::report
