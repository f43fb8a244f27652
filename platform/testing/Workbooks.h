#pragma once
// Sample workbooks for import tests: the same rows of texts as an .xlsx (libxlsxwriter)
// or as an old .xls (a minimal BIFF8 file in an OLE container, what old Excel saves).
#include <QList>
#include <QString>
#include <QStringList>

namespace talvo::testing {

void writeXlsx(const QString& path, const QList<QStringList>& rows);
void writeXls(const QString& path, const QList<QStringList>& rows);

} // namespace talvo::testing
