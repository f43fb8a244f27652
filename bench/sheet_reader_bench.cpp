// Reading a large workbook for an import: a sheet of plain rows (two shared-string texts, a
// whole number, an amount and a date per row, as Excel writes them) read by SheetReader.
// Prints the time and the peak memory the reading adds against the file's size on disk and
// inflated; run: build/bin/bench_sheet_reader [rows = 1000000]
#include "bench/BenchOrtak.h"
#include "platform/SheetReader.h"
#include "platform/testing/PeakMemory.h"
#include "platform/testing/Workbooks.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

using namespace talvo;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 1000000;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("satirlar.xlsx"));
    qint64 inflated = 0;
    {
        // every row has its own stock code; the names repeat
        QStringList shared;
        shared.reserve(n + 1000);
        for (int i = 0; i < n; ++i)
            shared << QStringLiteral("STK%1").arg(i, 7, 10, QLatin1Char('0'));
        for (int i = 0; i < 1000; ++i)
            shared << QStringLiteral("Pamuklu tişört model %1").arg(i);
        QByteArray rows;
        rows.reserve(qsizetype(n) * 180);
        for (int i = 0; i < n; ++i) {
            const QByteArray r = QByteArray::number(i + 1);
            rows += "<row r=\"" + r + "\" spans=\"1:5\"><c r=\"A" + r + "\" t=\"s\"><v>" + QByteArray::number(i) +
                    "</v></c><c r=\"B" + r + "\" t=\"s\"><v>" + QByteArray::number(n + i % 1000) + "</v></c><c r=\"C" +
                    r + "\"><v>" + QByteArray::number(i % 250) + "</v></c><c r=\"D" + r + "\"><v>" +
                    QByteArray::number(10 + (i % 9000) / 4.0) + "</v></c><c r=\"E" + r + "\" s=\"1\"><v>" +
                    QByteArray::number(45658 + i % 365) + "</v></c></row>";
        }
        talvo::testing::writeSheetXml(path, rows, shared);
        inflated = rows.size();
        for (const char* member : {"xl/sharedStrings.xml", "xl/workbook.xml", "xl/styles.xml"})
            inflated += talvo::testing::xlsxPart(path, member).toUtf8().size();
    }
    const qint64 onDisk = QFileInfo(path).size();

    talvo::testing::PeakMemory peak;
    std::unique_ptr<SheetReader> sheet;
    const double ms = bench::timeIt([&] { sheet = SheetReader::open(path); });
    const qint64 grown = peak.growth();
    if (sheet->rowCount() != n || sheet->cell(n - 1, 0) != QStringLiteral("STK%1").arg(n - 1, 7, 10, QLatin1Char('0'))) {
        std::fprintf(stderr, "wrong sheet: %d rows\n", sheet->rowCount());
        return 1;
    }
    const double mb = 1024.0 * 1024.0;
    std::printf("%d rows: file %.1f MB, inflated %.1f MB\n", n, onDisk / mb, inflated / mb);
    std::printf("read in %.0f ms (%.0f rows/s), peak memory +%.1f MB%s = %.2f x inflated, %.2f x file\n", ms,
                n / (ms / 1000.0), grown / mb, peak.exact() ? "" : " (above the earlier peak only)",
                double(grown) / double(inflated), double(grown) / double(onDisk));
    return 0;
}
