/*
 * Runs whole reports from template text to finished pages and checks the page items, the exported
 * files and the preview. The usual order is load, then setDataset, setVariable and the like, then
 * prepare; loading a template drops what was set before, so that order matters. Expected totals
 * are computed from the same rows that feed the report, and most layout tests use A5 pages with 10
 * mm margins, which leave 190 mm of height to fill. The fixture prepares one grouped stock report
 * for the tests on totals, outputs and preview, while the others build their own small template
 * and tables.
 */
#include "ReportTestSupport.h"

#include "platform/Database.h"
#include "platform/report/ReportPreview.h"
#include "platform/testing/TestDb.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTextStream>

using namespace talvo;
using namespace talvo::report;
using namespace talvo::report::testing;

namespace {

// Creates the missing parent folders first, since QFile does not make them. The file is closed
// when f goes out of scope, so the text is complete on disk once this returns. A failed
// ASSERT_TRUE leaves this helper only; the caller goes on.
void writeFile(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

// A template whose page holds only the given bands (A5, 10 mm margins).
QString page(const QString& bands, const QString& pageAttrs = QStringLiteral("size=\"A5\" margins=\"10\""))
{
    // Both places are filled by one arg() call, so a "%1" inside the bands is left as it is.
    return QStringLiteral("<report><page %1>%2</page></report>").arg(pageAttrs, bands);
}

// Returns pointers into the report's own pages in page and item order; fetch them again after the
// report is loaded or prepared anew. The name has to match in letter case here, and pages not laid
// out yet are not searched.
QList<const PageItem*> itemsNamed(const Report& r, const QString& name)
{
    QList<const PageItem*> out;
    for (int p = 0; p < r.pageCount(); ++p)
        for (const PageItem& it : r.page(p).items)
            if (it.name == name)
                out << &it;
    return out;
}

// A grouped stock report, loaded from a file and prepared before each test. Members are destroyed
// in reverse order, so the report goes before the rows and the folder it was fed from.
class GroupedReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        writeFile(dir.path() + QStringLiteral("/Rapor/StokListe.trp"), QString::fromUtf8(kGroupedTemplate));
        // Asked for with a backslash and the .Fr3 ending, the name leads to the
        // Rapor/StokListe.trp just written. Loading comes before setDataset because load clears
        // the datasets.
        report.load(templateFile(QStringLiteral("Rapor\\StokListe.Fr3"), dir.path()));
        fillStockRows(rows);
        report.setDataset(QStringLiteral("ds"), rows);
        report.prepare();
    }
    QString file(const char* name) const { return dir.path() + u'/' + QLatin1String(name); }

    QTemporaryDir dir;
    MemTable rows;
    Report report;
};

} // namespace

TEST(ReportFiles, ScreenNamesMapToOurTemplatesInsideRapor)
{
    struct Case {
        const char* name;
        const char* expected;
    };
    // Only the last part of the name counts, whichever slash separates it; a .fr3 ending in any
    // letter case gives way to .trp, and a colon is dropped. A name that climbs out with ".."
    // therefore still ends up in Rapor.
    const Case cases[] = {
        {"CekNakil", "/p/Rapor/CekNakil.trp"},
        {"Rapor\\KaliteKontrol.fr3", "/p/Rapor/KaliteKontrol.trp"},
        {"Rapor/UrunTakip.Fr3", "/p/Rapor/UrunTakip.trp"},
        {"..\\..\\etc\\passwd", "/p/Rapor/passwd.trp"},
        {"Stok:Liste", "/p/Rapor/StokListe.trp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(templateFile(QString::fromUtf8(c.name), QStringLiteral("/p")), QString::fromUtf8(c.expected)) << c.name;
}

TEST(ReportFiles, MissingOrFaultyTemplatesSayWhichFileAndWhere)
{
    Report r;
    try {
        r.load(QStringLiteral("/yok/Rapor/Fatura.trp"));
        ADD_FAILURE() << "loaded";
    } catch (const ReportError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Rapor şablonu bulunamadı: /yok/Rapor/Fatura.trp"));
    }
    // A failed load must not leave the report looking loaded.
    EXPECT_FALSE(r.isLoaded());

    struct Case {
        const char* xml;
        const char* needle;
    };
    // The needle is the part of the message that leads to the fault: the wrong value, the missing
    // attribute or the line. In the "satır 3" case two line breaks stand before the text element,
    // which puts the broken expression on the third line.
    const Case cases[] = {
        {"<report><page><band type=\"kenar\"/></page></report>", "kenar"},
        {"<report><page><band type=\"masterData\" height=\"5\"/></page></report>", "dataset"},
        {"<report><page>\n<band type=\"masterData\" dataset=\"d\">\n<text>[d.A +]</text></band></page></report>", "satır 3"},
        {"<report><page><band type=\"pageHeader\" height=\"beş\"/></page></report>", "beş"},
        {"<report><page><band type=\"pageHeader\"><barcode type=\"ean8\"/></band></page></report>", "ean8"},
        {"<report><page><band type=\"pageHeader\"></page></report>", "satır"},
        {"<rapor/>", "<report>"},
        {"<report/>", "sayfa yok"},
        // numbers that would make the layout loop or allocate without end
        {"<report><page><band type=\"pageHeader\" height=\"nan\"/></page></report>", "nan"},
        {"<report><page><band type=\"pageHeader\" height=\"inf\"/></page></report>", "inf"},
        {"<report><page><band type=\"pageHeader\" height=\"-8\"/></page></report>", "eksi"},
        {"<report><page><band type=\"pageHeader\"><text size=\"0\">a</text></band></page></report>", "size"},
        {"<report><page height=\"1e9\"/></report>", "mm"},
        {"<report><page columns=\"1e12\"/></report>", "sütun"},
    };
    for (const Case& c : cases) {
        try {
            // The second argument is the name that messages use for a template without a file. The
            // same report takes one faulty text after another, so a refused load must leave it fit
            // for the next.
            r.loadFromText(QString::fromUtf8(c.xml), QStringLiteral("Deneme.trp"));
            ADD_FAILURE() << c.xml << ": accepted";
        } catch (const ReportError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("Deneme.trp"))) << qPrintable(e.message());
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.needle))) << qPrintable(e.message());
        }
    }
    // a dataset the screen did not give is named when the report is prepared
    r.loadFromText(page(QStringLiteral("<band type=\"masterData\" dataset=\"frxDBDataset1\" height=\"5\"/>")));
    // Loading succeeds because datasets are given after it; a name without data can only be
    // noticed here.
    try {
        r.prepare();
        ADD_FAILURE() << "prepared without data";
    } catch (const ReportError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("frxDBDataset1"))) << qPrintable(e.message());
    }
}

TEST_F(GroupedReport, SixtyRowsMakeTwoPagesWithGroupPageAndGrandTotals)
{
    // The checks below read page index 1, so the test stops here when there is no second page.
    ASSERT_EQ(report.pageCount(), 2);
    for (const char* g : {"A", "B", "C"})
        EXPECT_EQ(amountBeside(report, QStringLiteral("%1 Toplam").arg(QLatin1String(g))),
                  fmt::formatFloat(QStringLiteral("###,##0.00"), groupSum(rows, QLatin1String(g))))
            << g;
    EXPECT_EQ(amountBeside(report, QStringLiteral("Genel Toplam (60 satır)")),
              fmt::formatFloat(QStringLiteral("###,##0.00"), groupSum(rows, {})));

    // each page footer sums its own rows; together they give the grand total
    const auto pageSums = itemsNamed(report, QStringLiteral("SayfaToplam"));
    ASSERT_EQ(pageSums.size(), 2);
    double total = 0;
    for (const PageItem* it : pageSums) {
        // Each page must have a sum of its own. Without this check, one footer carrying the grand
        // total and another showing zero would pass the addition below.
        EXPECT_GT(fmt::parseAmount(it->text), 0);
        total += fmt::parseAmount(it->text);
    }
    EXPECT_NEAR(total, groupSum(rows, {}), 0.001);

    EXPECT_TRUE(report.pageText(0).contains(QStringLiteral("Sayfa 1 / 2")));
    EXPECT_TRUE(report.pageText(1).contains(QStringLiteral("Sayfa 2 / 2")));
    EXPECT_TRUE(report.pageText(0).contains(QStringLiteral("STOK LİSTESİ")));
    EXPECT_FALSE(report.pageText(1).contains(QStringLiteral("STOK LİSTESİ"))) << "the title is printed once";
    EXPECT_TRUE(report.pageText(1).contains(QStringLiteral("Stok Kod"))) << "the page header is on every page";
    // rows are sorted by the band's sort order and never run into the page footer
    EXPECT_TRUE(report.pageText(0).indexOf(QStringLiteral("S000")) < report.pageText(0).indexOf(QStringLiteral("S001")));
    // Outside the page footer no item may end lower than 297 - 10 - 6 = 281 mm on the 297 mm high
    // A4 page; 1e-6 allows for rounding.
    for (int p = 0; p < 2; ++p)
        for (const PageItem& it : report.page(p).items)
            if (it.band != BandType::PageFooter) {
                EXPECT_LE(it.rect.bottom(), 297 - 10 - 6 + 1e-6) << qPrintable(it.text);
            }
}

TEST_F(GroupedReport, PdfXlsxAndCsvCarryTheSameNumbers)
{
    const QString pdf = file("stok.pdf");
    report.exportPdf(pdf);
    int pdfPages = 0;
    // The text is read back from the written PDF, not from the report's pages, so this also covers
    // the file itself.
    const QString text = pdfText(pdf, &pdfPages);
    EXPECT_EQ(pdfPages, 2);
    EXPECT_TRUE(text.contains(QStringLiteral("1.234,50"))) << qPrintable(text.left(400));
    for (const char* g : {"A", "B", "C"})
        EXPECT_TRUE(text.contains(fmt::formatFloat(QStringLiteral("###,##0.00"), groupSum(rows, QLatin1String(g))))) << g;
    EXPECT_TRUE(text.contains(QStringLiteral("Sayfa 2 / 2")));

    // The returned path is the file really written and can differ from the name asked for, so go
    // on with the result.
    const QString xlsx = report.exportXlsx(file("stok.xls"));
    EXPECT_EQ(xlsx, file("stok.xlsx")) << "a name ending in .xls is written as .xlsx";
    const QList<QStringList> sheet = xlsxRows(xlsx);
    ASSERT_FALSE(sheet.isEmpty()) << "xlsx2csv could not read the file";
    // Empty cells are removed first because label and amount may stand several columns apart. A
    // line with fewer than two filled cells is skipped, and when a label comes twice the later
    // line wins.
    QMap<QString, double> byLabel;   // first text of a line -> its last number
    for (const QStringList& line : sheet) {
        QStringList cells = line;
        cells.removeAll(QString());
        if (cells.size() >= 2)
            byLabel.insert(cells.first(), cells.last().toDouble());
    }
    EXPECT_DOUBLE_EQ(byLabel.value(QStringLiteral("S000")), 1234.5) << "amounts stay numbers";
    for (const char* g : {"A", "B", "C"})
        EXPECT_NEAR(byLabel.value(QStringLiteral("%1 Toplam").arg(QLatin1String(g))), groupSum(rows, QLatin1String(g)), 1e-9) << g;
    EXPECT_NEAR(byLabel.value(QStringLiteral("Genel Toplam (60 satır)")), groupSum(rows, {}), 1e-9);
    // Counts the lines with a cell that is exactly "Stok Kod". Both pages print the header, so a
    // sheet built page by page without care would give 2.
    int headerLines = 0;
    for (const QStringList& line : sheet)
        headerLines += line.contains(QStringLiteral("Stok Kod"));
    EXPECT_EQ(headerLines, 1) << "the page header goes into the sheet once";

    const QString csv = file("stok.csv");
    report.exportCsv(csv);
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString csvText = QString::fromUtf8(f.readAll());
    // Fields are parted by semicolons, which leaves the decimal comma in "0,50" free to stand
    // without quotes.
    EXPECT_TRUE(csvText.contains(QStringLiteral("S000;Ürün 0;0,50;1.234,50"))) << qPrintable(csvText.left(300));
}

TEST_F(GroupedReport, PrinterPngHtmlAndPreviewShowTheSamePages)
{
    // Printing into a PDF takes the same print call as a real printer but needs no device, and the
    // result can be read back.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file("printed.pdf"));
    report.print(printer);
    int printedPages = 0;
    EXPECT_TRUE(pdfText(file("printed.pdf"), &printedPages).contains(QStringLiteral("1.234,50")));
    EXPECT_EQ(printedPages, 2);
    EXPECT_THROW(report.print(QStringLiteral("Olmayan Yazıcı 123"), false), ReportError);

    const QStringList pngs = report.exportPng(file("stok.png"), 72);
    // With several pages the page number, counted from 1, is put before the ending.
    ASSERT_EQ(pngs, (QStringList{file("stok_1.png"), file("stok_2.png")}));
    const QImage first(pngs.first());
    // The A4 width of 210 mm at 72 dots per inch: 210 * 72 / 25.4 = 595.3, so 595 pixels.
    EXPECT_EQ(first.width(), qRound(210 * 72 / 25.4));
    // Looks at every second pixel in both directions, a quarter of the page. Counting only grays
    // below 128 leaves out light shading, so it takes real text or lines to pass 500.
    int dark = 0;
    for (int y = 0; y < first.height(); y += 2)
        for (int x = 0; x < first.width(); x += 2)
            dark += qGray(first.pixel(x, y)) < 128;
    EXPECT_GT(dark, 500);

    report.exportHtml(file("stok.html"));
    QFile h(file("stok.html"));
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(h.readAll());
    EXPECT_EQ(html.count(QStringLiteral("class=\"page\"")), 2);
    EXPECT_TRUE(html.contains(QStringLiteral(">1.234,50<")));

    ReportPreview preview;
    preview.resize(800, 600);
    preview.setReport(&report);
    EXPECT_EQ(preview.pageCount(), 2);
    // The width before any zoom call is the measure: 2.0 has to double it, give or take 2 pixels
    // of rounding.
    const int width100 = preview.pageRect(0).width();
    preview.setZoom(2.0);
    EXPECT_NEAR(preview.pageRect(0).width(), 2 * width100, 2);
    // The search ignores letter case, as "sayfa 2" finds the footer "Sayfa 2 / 2". matchPage
    // counts from 0, so the second page is 1.
    EXPECT_TRUE(preview.find(QStringLiteral("sayfa 2")));
    EXPECT_EQ(preview.matchPage(), 1);
    EXPECT_TRUE(preview.find(QStringLiteral("S00")));
    const int firstHit = preview.matchItem();
    EXPECT_TRUE(preview.find(QStringLiteral("S00")));
    EXPECT_GT(preview.matchItem(), firstHit) << "searching again finds the next match";
    EXPECT_FALSE(preview.find(QStringLiteral("bulunmayan metin")));
    EXPECT_FALSE(preview.grab().isNull());
}

// A preview opens on its first page laid out alone; the view reaching past it, a search or
// any output lays out the rest. A template that prints the page count is laid out whole.
TEST(ReportLayout, AFirstPageShowsAloneAndTheRestFollowsWhenReached)
{
    // The page count has to go from the template, otherwise prepareFirst lays out the whole
    // report, as the last block of this test shows. The footer then reads "Sayfa 1" without a
    // total.
    const QString sayfasiz = QString::fromUtf8(kGroupedTemplate).replace(QStringLiteral(" / [TotalPages]"), QString());
    MemTable rows;
    fillStockRows(rows);
    // Laid out in full, this report is the measure for the pages that the other one makes in two
    // steps.
    Report whole;
    whole.loadFromText(sayfasiz);
    whole.setDataset(QStringLiteral("ds"), rows);
    whole.prepare();
    ASSERT_EQ(whole.pageCount(), 2);

    Report r;
    r.loadFromText(sayfasiz);
    r.setDataset(QStringLiteral("ds"), rows);
    r.prepareFirst(1);
    EXPECT_EQ(r.pageCount(), 1);
    EXPECT_FALSE(r.isComplete());
    EXPECT_EQ(r.pageText(0), whole.pageText(0)) << "the first page as the whole report has it, footer and all";
    (void)r.renderPage(0, 14);
    EXPECT_FALSE(r.isComplete()) << "drawing a laid-out page lays out nothing more";

    ReportPreview preview;
    preview.resize(800, 600);
    int completed = 0;
    // completed is read straight after goToPage with no event loop in between, so the signal has
    // to arrive during that call.
    QObject::connect(&preview, &ReportPreview::pagesCompleted, [&](int n) { completed = n; });
    preview.setReport(&r);
    EXPECT_EQ(preview.pageCount(), 1);
    // Pages count from 0, so this asks for the second page, which is not laid out yet. Going there
    // makes the report finish; setReport alone did not.
    preview.goToPage(1);
    EXPECT_TRUE(r.isComplete());
    EXPECT_EQ(preview.pageCount(), 2);
    EXPECT_EQ(completed, 2);
    for (int p = 0; p < 2; ++p)
        EXPECT_EQ(r.pageText(p), whole.pageText(p)) << p;

    // a search and the outputs cover every row
    r.prepareFirst(1);
    // prepareFirst cut the report back to one page without the preview taking part, so the preview
    // has to be told to read it again.
    preview.refresh();
    // The grand total stands at the very end of the report, so it can be found only when the
    // search has the remaining pages laid out first.
    EXPECT_TRUE(preview.find(QStringLiteral("Genel Toplam")));
    EXPECT_EQ(preview.matchPage(), 1);
    QTemporaryDir dir;
    // Back to one page once more, as the search above completed the report and the export would
    // have nothing left to prove.
    r.prepareFirst(1);
    r.exportCsv(dir.filePath(QStringLiteral("liste.csv")));
    QFile f(dir.filePath(QStringLiteral("liste.csv")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QStringLiteral("Genel Toplam (60 satır)")));
    EXPECT_TRUE(r.isComplete());

    // The first page prints the page count here, and that is known only when the last page exists.
    // Asking for one page therefore gives the complete report.
    Report sayili;
    sayili.loadFromText(QString::fromUtf8(kGroupedTemplate));
    sayili.setDataset(QStringLiteral("ds"), rows);
    sayili.prepareFirst(1);
    EXPECT_TRUE(sayili.isComplete());
    EXPECT_TRUE(sayili.pageText(0).contains(QStringLiteral("Sayfa 1 / 2")));
}

TEST(ReportLayout, HeadersRepeatGroupsBreakPagesAndDetailsFollowTheirMaster)
{
    MemTable bas;
    bas.addField(QStringLiteral("No"), QMetaType(QMetaType::Int));
    bas.addField(QStringLiteral("Depo"));
    MemTable det;
    det.addField(QStringLiteral("No"), QMetaType(QMetaType::Int));
    det.addField(QStringLiteral("Kalem"));
    // Three slips with twelve lines each: 1 and 2 belong to warehouse D1, 3 to D2. The detail rows
    // carry the slip number that link="No=No" compares.
    for (int i = 1; i <= 3; ++i) {
        bas.appendRow(QVariantList{i, i < 3 ? QStringLiteral("D1") : QStringLiteral("D2")});
        for (int k = 1; k <= 12; ++k)
            det.appendRow(QVariantList{i, QStringLiteral("K%1-%2").arg(i).arg(k)});
    }
    Report r;
    r.loadFromText(page(QStringLiteral(
        "<band type=\"header\" height=\"6\" reprint=\"true\"><text name=\"Baslik\">BAŞLIK</text></band>"
        "<band type=\"groupHeader\" condition=\"bas.Depo\" new-page=\"true\" height=\"6\"><text>Depo [bas.Depo]</text></band>"
        "<band type=\"masterData\" dataset=\"bas\" height=\"6\"><text name=\"Fis\">Fiş [bas.No]</text></band>"
        "<band type=\"detailData\" dataset=\"det\" link=\"No=No\" height=\"10\"><text name=\"Kalem\">[Line]. [det.Kalem]</text></band>"
        "<band type=\"groupFooter\" height=\"6\"><text name=\"Adet\">[COUNT(det)] kalem</text></band>")));
    r.setDataset(QStringLiteral("bas"), bas);
    r.setDataset(QStringLiteral("det"), det);
    // Page 1 takes header 6, group header 6, slip 6 and 120 mm of lines, then the second slip and
    // four of its lines: 138 + 6 + 40 = 184 mm. A fifth line would need 194, so K2-5 opens page 2.
    // The new-page group header sends D2 to page 3, yet puts no blank page before the first group.
    r.prepare();
    // A5: 190 mm usable; the second slip runs over to page 2, the second warehouse opens page 3
    ASSERT_EQ(r.pageCount(), 3);
    QStringList firstItems;
    for (int p = 0; p < r.pageCount(); ++p) {
        const PreparedPage& pg = r.page(p);
        ASSERT_FALSE(pg.items.isEmpty());
        firstItems << pg.items.first().text;
    }
    for (const QString& t : firstItems)
        EXPECT_EQ(t, QStringLiteral("BAŞLIK")) << "the data header opens every page";
    // the second warehouse starts on a page of its own
    int depoD2Page = -1, lastFis2Page = -1;
    // Both start at -1, so when neither text is found the comparison is -1 against 0 and still
    // fails.
    for (int p = 0; p < r.pageCount(); ++p) {
        if (r.pageText(p).contains(QStringLiteral("Depo D2")))
            depoD2Page = p;
        if (r.pageText(p).contains(QStringLiteral("K2-12")))
            lastFis2Page = p;
    }
    EXPECT_EQ(depoD2Page, lastFis2Page + 1);
    // details are numbered per master row and only the master's own lines are listed
    const auto kalem = itemsNamed(r, QStringLiteral("Kalem"));
    // 3 slips by 12 lines; without the link each slip would list all lines and give 108. Index 12
    // is the first line of the second slip, where [Line] starts again at 1.
    ASSERT_EQ(kalem.size(), 36);
    EXPECT_EQ(kalem.at(12)->text, QStringLiteral("1. K2-1"));
    const auto adet = itemsNamed(r, QStringLiteral("Adet"));
    // COUNT(det) in the group footer covers the lines under all slips of the group: 2 * 12 for D1
    // and 12 for D2.
    ASSERT_EQ(adet.size(), 2);
    EXPECT_EQ(adet.at(0)->text, QStringLiteral("24 kalem"));
    EXPECT_EQ(adet.at(1)->text, QStringLiteral("12 kalem"));
}

TEST(ReportLayout, HeadersTallerThanThePageStayOnItInsteadOfBreakingForever)
{
    // page header and both repeated headers together are taller than an A5 page: every new
    // page would need another new page for its own headers
    MemTable t;
    t.addField(QStringLiteral("Grup"));
    t.addField(QStringLiteral("Ad"));
    for (int i = 0; i < 40; ++i)
        t.appendRow(QVariantList{QStringLiteral("G"), QStringLiteral("Satır %1").arg(i)});
    Report r;
    r.loadFromText(page(QStringLiteral(
        "<band type=\"pageHeader\" height=\"60\"><text>SAYFA BAŞI</text></band>"
        "<band type=\"header\" height=\"70\" reprint=\"true\"><text>BAŞLIK</text></band>"
        "<band type=\"groupHeader\" condition=\"ds.Grup\" height=\"70\" reprint=\"true\"><text>GRUP</text></band>"
        "<band type=\"masterData\" dataset=\"ds\" height=\"6\"><text name=\"Ad\">[ds.Ad]</text></band>")));
    r.setDataset(QStringLiteral("ds"), t);
    // The headers need 60 + 70 + 70 = 200 mm, but the page has 190. A row that does not fit under
    // them must be printed all the same, or no page would ever take one and the layout would not
    // end.
    ASSERT_NO_THROW(r.prepare());
    const auto rows = itemsNamed(r, QStringLiteral("Ad"));
    ASSERT_EQ(rows.size(), 40) << "every row printed once";
    // At about one row a page, 40 rows need about 40 pages; 42 leaves room for pages at the start
    // that hold headers alone.
    EXPECT_LE(r.pageCount(), 42);
    for (int p = 1; p < r.pageCount(); ++p) {
        EXPECT_TRUE(r.pageText(p).startsWith(QStringLiteral("SAYFA BAŞI\nBAŞLIK\nGRUP"))) << p;
        EXPECT_LE(r.pageText(p).count(QStringLiteral("Satır")), 1) << p;
    }
}

TEST(ReportLayout, ColumnsStretchingTextsAndScreenSetValues)
{
    MemTable t;
    t.addField(QStringLiteral("Ad"));
    t.addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double), QStringLiteral("#,##0.00"));
    // Even rows carry 1500 and odd rows 0, so the first two amounts show the display format and
    // the hidden zero. The filter then removes two of the 42 rows.
    for (int i = 0; i < 42; ++i)
        t.appendRow(QVariantList{QStringLiteral("Satır %1").arg(i), i % 2 ? 0.0 : 1500.0});
    // the screen's filter decides what is printed
    t.setFilter([](const MemTable& m, int row) { return m.value(row, 0).toString() != QStringLiteral("Satır 41")
                                                        && m.value(row, 0).toString() != QStringLiteral("Satır 40"); });
    Report r;
    r.loadFromText(page(QStringLiteral(
                            "<band type=\"reportTitle\" height=\"10\">"
                            "<text name=\"Aciklama\" width=\"40\" height=\"5\" stretch=\"true\">[Uzun]</text>"
                            "<picture name=\"Logo\" left=\"100\" width=\"20\" height=\"10\"/></band>"
                            "<band type=\"masterData\" dataset=\"t\" height=\"8\">"
                            "<text name=\"Ad\" width=\"30\">[t.Ad]</text>"
                            "<text name=\"Tutar\" left=\"30\" width=\"30\" hide-zeros=\"true\">[t.Tutar]</text></band>"),
                        QStringLiteral("size=\"A5\" margins=\"10\" columns=\"2\"")));
    r.setDataset(QStringLiteral("t"), t);
    QString longText;
    for (int i = 0; i < 30; ++i)
        longText += QStringLiteral("uzun açıklama ");
    // 30 times 14 characters make 420, far more than a text 40 mm wide and 5 mm high can hold, so
    // it has to stretch.
    r.setVariable(QStringLiteral("Uzun"), longText);
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    r.setPicture(QStringLiteral("Logo"), logo);
    // This replaces [t.Ad] in each row. The brackets are there on purpose: read as an expression,
    // "sabit" would be an unknown name.
    r.setText(QStringLiteral("Ad"), QStringLiteral("[sabit]"));
    r.prepare();

    const auto title = itemsNamed(r, QStringLiteral("Aciklama"));
    ASSERT_EQ(title.size(), 1);
    EXPECT_GT(title.first()->rect.height(), 10) << "a stretching text grows its band";
    const auto names = itemsNamed(r, QStringLiteral("Ad"));
    ASSERT_EQ(names.size(), 40);
    EXPECT_EQ(names.first()->text, QStringLiteral("[sabit]")) << "a text set by the screen is shown as it is";
    // The rows have to start below the title as it has grown, not at the 10 mm the template gives
    // its band.
    EXPECT_GE(names.first()->rect.top(), title.first()->rect.bottom() - 1e-6);
    // the second column starts at the top of the first one, shifted by one column width
    const PageItem* secondColumn = nullptr;
    // Names in the first column start at 10 mm, so the first one beyond 60 opens the second
    // column. A5 is 148 mm wide: less two margins of 10 that is 128, and two columns get 64 each.
    for (const PageItem* it : names)
        if (it->rect.left() > 60 && !secondColumn)
            secondColumn = it;
    ASSERT_NE(secondColumn, nullptr);
    EXPECT_DOUBLE_EQ(secondColumn->rect.left(), 10 + 64);
    EXPECT_DOUBLE_EQ(secondColumn->rect.top(), names.first()->rect.top());
    const auto amounts = itemsNamed(r, QStringLiteral("Tutar"));
    EXPECT_EQ(amounts.at(0)->text, QStringLiteral("1.500,00")) << "the column's display format applies";
    // The item of a hidden zero stays in the list with an empty text, so the amounts still line up
    // with their rows.
    EXPECT_EQ(amounts.at(1)->text, QString()) << "zeros are hidden";
    const auto pics = itemsNamed(r, QStringLiteral("Logo"));
    ASSERT_EQ(pics.size(), 1);
    EXPECT_EQ(pics.first()->image.pixelColor(0, 0), QColor(Qt::red));
}

TEST(ReportLayout, TheScreenShowsOrHidesNamedObjectsOverTheirOwnCondition)
{
    Report r;
    r.loadFromText(page(QStringLiteral("<band type=\"reportTitle\" height=\"10\">"
                                       "<text name=\"A\" width=\"20\">a</text>"
                                       "<text name=\"B\" left=\"20\" width=\"20\" visible=\"1=0\">b</text>"
                                       "<text name=\"C\" left=\"40\" width=\"20\">c</text></band>")));
    // "a" reaches the object named "A": setVisible ignores letter case. The condition 1=0 on B
    // never holds, so B can appear only through the call for it.
    r.setVisible(QStringLiteral("a"), false);
    r.setVisible(QStringLiteral("B"), true);
    r.prepare();
    EXPECT_TRUE(itemsNamed(r, QStringLiteral("A")).isEmpty());
    EXPECT_EQ(itemsNamed(r, QStringLiteral("B")).size(), 1) << "the screen's word wins over the template's condition";
    EXPECT_EQ(itemsNamed(r, QStringLiteral("C")).size(), 1);
    // a new template starts with everything as it says
    r.loadFromText(page(QStringLiteral("<band type=\"reportTitle\" height=\"10\">"
                                       "<text name=\"A\" width=\"20\">a</text></band>")));
    r.prepare();
    EXPECT_EQ(itemsNamed(r, QStringLiteral("A")).size(), 1);
}

TEST(ReportLayout, TemplateQueriesReadTheDatabaseWithTheScreensParameters)
{
    Report r;
    r.loadFromText(QStringLiteral(
        "<report><query name=\"Ref\"><sql>select tabloadi, referans from referanslar where tabloadi = :ad</sql></query>"
        "<page><band type=\"reportTitle\" height=\"6\"><text name=\"Ad\">[Ref.TabloAdi]</text></band></page></report>"));
    r.setParam(QStringLiteral("Ref"), QStringLiteral("ad"), QStringLiteral("OnMhsFis"));
    // The parameter set before this failed attempt is kept, and the prepare that follows the
    // connection uses it without setting it again.
    EXPECT_THROW(r.prepare(), ReportError) << "no connection given";

    // db is declared after company and therefore destroyed before it, so the connection is gone by
    // the time the temporary database is cleaned up.
    talvo::testing::TempCompanyDb company;
    DbConnection db(QStringLiteral("report"));
    db.open(company.params());
    r.setConnection(&db);
    r.prepare();
    ASSERT_EQ(r.pageCount(), 1);
    EXPECT_EQ(itemsNamed(r, QStringLiteral("Ad")).first()->text.trimmed(), QStringLiteral("OnMhsFis"));
    // The query text knows only :ad. Here the fault comes out as DbError, not as the ReportError
    // that a missing connection gives.
    r.setParam(QStringLiteral("Ref"), QStringLiteral("yok"), 1);
    EXPECT_THROW(r.prepare(), DbError) << "a parameter the query does not have is a fault";
}

TEST(ReportLayout, BarcodesAndQrCodesComeFromTheirData)
{
    MemTable t;
    t.addField(QStringLiteral("Barkod"));
    t.appendRow(QVariantList{QStringLiteral("869000000001")});
    t.appendRow(QVariantList{QStringLiteral("12")});
    Report r;
    // The content of a barcode is a text template like any other, so fixed text and fields mix:
    // the QR code puts the address before the code of the row.
    r.loadFromText(page(QStringLiteral("<band type=\"masterData\" dataset=\"t\" height=\"30\">"
                                       "<barcode name=\"Ean\" type=\"ean13\" width=\"50\" height=\"25\">[t.Barkod]</barcode>"
                                       "<barcode name=\"Qr\" type=\"qr\" left=\"60\" width=\"25\" height=\"25\" rotation=\"90\">"
                                       "https://ornek.com.tr/[t.Barkod]</barcode></band>")));
    r.setDataset(QStringLiteral("t"), t);
    r.prepare();
    const auto ean = itemsNamed(r, QStringLiteral("Ean"));
    // The refused "12" still gives an item, and that item carries the error to be painted in its
    // place.
    ASSERT_EQ(ean.size(), 2);
    EXPECT_TRUE(ean.at(0)->barcode->ok());
    EXPECT_FALSE(ean.at(1)->barcode->ok()) << "a wrong code shows its error instead of a blank";
    const auto qr = itemsNamed(r, QStringLiteral("Qr"));
    EXPECT_EQ(qr.at(0)->text, QStringLiteral("https://ornek.com.tr/869000000001"));
    EXPECT_TRUE(qr.at(0)->barcode->ok());
}

TEST(ReportData, TablesGoToXlsxAndCsvWithTheirVisibleRows)
{
    QTemporaryDir dir;
    MemTable t;
    t.addField(QStringLiteral("Kod"));
    t.addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    t.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate));
    t.appendRow(QVariantList{QStringLiteral("A;1"), 1234.5, QDate(2024, 3, 5)});
    t.appendRow(QVariantList{QStringLiteral("GİZLİ"), 1.0, QDate(2024, 3, 6)});
    t.appendRow(QVariantList{QStringLiteral("\"B\""), QVariant(), QVariant()});
    // The filter hides the second row, and both writers have to leave it out.
    t.setFilter([](const MemTable& m, int row) { return m.value(row, 0).toString() != QStringLiteral("GİZLİ"); });

    const QString xlsx = writeXlsx(t, dir.path() + QStringLiteral("/liste.xls"));
    EXPECT_TRUE(xlsx.endsWith(QStringLiteral("/liste.xlsx")));
    const QList<QStringList> rows = xlsxRows(xlsx);
    // One line of field names and the two visible rows.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(0), (QStringList{QStringLiteral("Kod"), QStringLiteral("Tutar"), QStringLiteral("Tarih")}));
    EXPECT_EQ(rows.at(1).value(1).toDouble(), 1234.5);
    EXPECT_EQ(rows.at(1).value(0), QStringLiteral("A;1"));

    const QString csv = dir.path() + QStringLiteral("/liste.csv");
    // The bytes are compared whole, so quoting and line ends count too. "A;1" is quoted because it
    // contains the separator; the quotes in the third row's code are doubled and the field is
    // quoted again, which gives """B""". NULL leaves a field empty, and each line ends in CR LF.
    writeCsv(t, csv);
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // a byte-order mark first, so spreadsheet programs read UTF-8
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF") + QStringLiteral("Kod;Tutar;Tarih\r\n\"A;1\";1.234,50;05.03.2024\r\n"
                                                                       "\"\"\"B\"\"\";;\r\n").toUtf8());
}

TEST(ReportLayout, AGroupHeaderNeverStaysAloneAtThePageEnd)
{
    MemTable t;
    t.addField(QStringLiteral("Grup"));
    t.addField(QStringLiteral("Ad"));
    for (int i = 0; i < 35; ++i)   // 29 rows of A fill the page up to where only B's header would fit
        t.appendRow(QVariantList{i < 29 ? QStringLiteral("A") : QStringLiteral("B"), QStringLiteral("r%1").arg(i)});
    Report r;
    r.loadFromText(page(QStringLiteral("<band type=\"groupHeader\" condition=\"t.Grup\" height=\"6\"><text name=\"G\">Grup [t.Grup]</text></band>"
                                       "<band type=\"masterData\" dataset=\"t\" height=\"6\"><text name=\"R\">[t.Ad]</text></band>")));
    r.setDataset(QStringLiteral("t"), t);
    // A's header and 29 rows take 30 * 6 = 180 of 190 mm. B's header would still fit and end at
    // 186, but its first row would end at 192, so the header has to move to page 2 together with
    // r29.
    r.prepare();
    ASSERT_EQ(r.pageCount(), 2);
    EXPECT_FALSE(r.pageText(0).contains(QStringLiteral("Grup B")));
    EXPECT_TRUE(r.pageText(1).startsWith(QStringLiteral("Grup B\nr29")));
}

// The print preview's report is shared by every screen: one screen's data never prints on the next.
TEST(ReportLayout, ALoadedTemplateStartsCleanAndAnEditedOneKeepsTheScreensData)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/Rapor/Fis.trp");
    const QString xml = page(QStringLiteral("<band type=\"reportTitle\" height=\"6\"><text name=\"B\">[Baslik]</text></band>"));
    // The file holds the same template as xml, so any difference after reloadTemplate or load
    // comes from how they treat the screen's data.
    writeFile(file, xml);
    MemTable rows;
    rows.addField(QStringLiteral("A"));
    rows.appendRow(QVariantList{1});

    Report r;
    r.loadFromText(xml);
    r.setDataset(QStringLiteral("ds"), rows);
    r.setVariable(QStringLiteral("Baslik"), QStringLiteral("Önceki Ekran"));
    r.setParam(QStringLiteral("Ref"), QStringLiteral("ad"), 1);
    r.setText(QStringLiteral("B"), QStringLiteral("elle"));

    // reloadTemplate reads the template again but keeps datasets and variables, where load clears
    // them.
    r.reloadTemplate(file);   // after "Düzenle": the same screen's data
    EXPECT_NE(r.dataset(QStringLiteral("ds")), nullptr);
    EXPECT_EQ(r.variable(QStringLiteral("Baslik")).toString(), QStringLiteral("Önceki Ekran"));

    r.load(file);             // the next screen
    EXPECT_EQ(r.dataset(QStringLiteral("ds")), nullptr);
    EXPECT_FALSE(r.variable(QStringLiteral("Baslik")).isValid());
    // [Baslik] is still in the template but no longer has a value, and an unknown name stops
    // prepare instead of printing blank.
    EXPECT_THROW(r.prepare(), ReportError) << "the old title variable is gone";
    r.setVariable(QStringLiteral("Baslik"), QStringLiteral("Yeni"));
    r.prepare();
    // "Yeni" also shows that load dropped the text "elle" set on B, which would otherwise have
    // replaced the expression.
    EXPECT_EQ(itemsNamed(r, QStringLiteral("B")).first()->text, QStringLiteral("Yeni"));
}
