#pragma once
// Sample workbooks for import tests: the same rows of texts as an .xlsx (libxlsxwriter)
// or as an old .xls (a minimal BIFF8 file in an OLE container, what old Excel saves).
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace talvo::testing {

void writeXlsx(const QString& path, const QList<QStringList>& rows);
void writeXls(const QString& path, const QList<QStringList>& rows);

// Typed cells: a QString is a text cell, a number a number cell, a QDate a date cell
// (.xlsx only), an invalid QVariant an empty cell.
void writeXlsxCells(const QString& path, const QList<QVariantList>& rows);
void writeXlsCells(const QString& path, const QList<QVariantList>& rows);

// One member of a written .xlsx as text ("xl/worksheets/sheet1.xml", "xl/styles.xml"...);
// empty when the file or the member is missing. For layout checks (merges, fonts, widths).
QString xlsxPart(const QString& path, const char* member);

} // namespace talvo::testing
