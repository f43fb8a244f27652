#pragma once
// Sample workbooks for import tests: the same rows of texts as an .xlsx (libxlsxwriter)
// or as an old .xls (a minimal BIFF8 file in an OLE container, what old Excel saves).
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <utility>

namespace talvo::testing {

void writeXlsx(const QString& path, const QList<QStringList>& rows);
void writeXls(const QString& path, const QList<QStringList>& rows);

// Typed cells: a QString is a text cell, a number a number cell, a QDate a date cell
// (.xlsx only), an invalid QVariant an empty cell.
void writeXlsxCells(const QString& path, const QList<QVariantList>& rows);
void writeXlsCells(const QString& path, const QList<QVariantList>& rows);

// Members written as given (deflated) into a zip: workbooks of other writers, damaged ones.
void writeZip(const QString& path, const QList<std::pair<QByteArray, QByteArray>>& members);

// A workbook of one sheet made by hand: `rows` is the XML inside <sheetData> (any number of
// <row> elements), `shared` its shared strings; cell style 1 shows a date.
void writeSheetXml(const QString& path, const QByteArray& rows, const QStringList& shared = {});

// The workbook of writeSheetXml whose member `member` ("xl/worksheets/sheet1.xml",
// "xl/sharedStrings.xml"...) inflates to `size` bytes of `fill` repeated, while the file
// stays about a thousandth of that. The member declares `declared` bytes (its true size
// when 0), as a bomb may lie about its size.
void writeZipBomb(const QString& path, const QByteArray& member, qint64 size, const QByteArray& fill,
                  qint64 declared = 0);

// One member of a written .xlsx as text ("xl/worksheets/sheet1.xml", "xl/styles.xml"...);
// empty when the file or the member is missing. For layout checks (merges, fonts, widths).
QString xlsxPart(const QString& path, const char* member);

} // namespace talvo::testing
