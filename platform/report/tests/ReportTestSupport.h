/*
 * Builds one known report input and reads its results back in three ways. The template binds to a
 * dataset called ds by field name, and fillStockRows supplies those fields, while groupSum works
 * out the expected totals from the same table without the report engine. amountBeside looks in the
 * laid-out pages, pdfText in an exported PDF and xlsxRows in an exported workbook. The readers
 * rely on fixed column indexes and on a position in millimetres, so the template, the table and
 * the readers have to change together.
 */
#pragma once
// Shared by the report tests: a grouped stock list of 60 rows and ways to read outputs back.
#include "platform/Format.h"
#include "platform/report/Report.h"

#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace talvo::report::testing {

// The sort on Grup, StokKod is what brings each group's rows together, because fillStockRows adds
// them in the opposite order. The columns fill 190 mm, an A4 width of 210 less two margins of 10.
inline const char* kGroupedTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<report>
  <variable name="Baslik">STOK LİSTESİ</variable>
  <page size="A4" margins="10">
    <band type="reportTitle" height="20">
      <text name="Baslik" left="0" top="2" width="190" height="10" size="14" bold="true" align="center">[Baslik]</text>
    </band>
    <band type="pageHeader" height="8">
      <text left="0" width="30" frame="b">Stok Kod</text>
      <text left="30" width="100" frame="b">Açıklama</text>
      <text left="130" width="30" frame="b" align="right">Miktar</text>
      <text left="160" width="30" frame="b" align="right">Tutar</text>
    </band>
    <band type="groupHeader" name="GrupBas" condition="ds.Grup" height="7">
      <text left="0" width="190" bold="true">Grup: [ds.Grup]</text>
    </band>
    <band type="masterData" dataset="ds" height="6" sort="Grup, StokKod">
      <text left="0" width="30">[ds.StokKod]</text>
      <text left="30" width="100">[ds.Aciklama]</text>
      <text left="130" width="30" align="right" format="%2.2n">[ds.Miktar]</text>
      <text left="160" width="30" align="right" format="###,##0.00">[ds.Tutar]</text>
    </band>
    <band type="groupFooter" height="7">
      <text left="30" width="100">[ds.Grup] Toplam</text>
      <text left="160" width="30" align="right" format="###,##0.00" frame="t">[SUM(ds.Tutar)]</text>
    </band>
    <band type="reportSummary" height="8">
      <text left="30" width="100">Genel Toplam ([COUNT()] satır)</text>
      <text left="160" width="30" align="right" format="###,##0.00">[SUM(ds.Tutar)]</text>
    </band>
    <band type="pageFooter" height="6">
      <text left="0" width="100">Sayfa [Page] / [TotalPages]</text>
      <text name="SayfaToplam" left="160" width="30" align="right" format="###,##0.00">[SUM(ds.Tutar)]</text>
    </band>
  </page>
</report>
)";

// 60 rows in three groups of 20, given unsorted; the first amount is 1234.5.
inline void fillStockRows(MemTable& t)
{
    t.addField(QStringLiteral("Grup"));
    t.addField(QStringLiteral("StokKod"));
    t.addField(QStringLiteral("Aciklama"));
    t.addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double));
    t.addField(QStringLiteral("Tutar"), QMetaType(QMetaType::Double));
    // Counting down puts group C first and A last, so a report that ignored the sort would show
    // it.
    for (int k = 59; k >= 0; --k) {
        const QString grup = k < 20 ? QStringLiteral("A") : (k < 40 ? QStringLiteral("B") : QStringLiteral("C"));
        // For k = 14 this is 518 % 500 + 3.5 = 21.5. All amounts are multiples of a quarter, which
        // a double holds exactly, so the sums don't depend on the order of adding.
        const double tutar = k == 0 ? 1234.5 : (k * 37 % 500) + 0.25 * k;
        t.appendRow(QVariantList{grup, QStringLiteral("S%1").arg(k, 3, 10, QLatin1Char('0')),
                                 QStringLiteral("Ürün %1").arg(k), k % 7 + 0.5, tutar});
    }
}

// An empty group sums the whole table. Columns 0 and 4 are Grup and Tutar in the order
// fillStockRows adds them.
inline double groupSum(const MemTable& t, const QString& grup)
{
    double s = 0;
    for (int r = 0; r < t.rowCount(); ++r)
        if (grup.isEmpty() || t.value(r, 0).toString() == grup)
            s += t.value(r, 4).toDouble();
    return s;
}

// The text on the same line as `label`, in the amount column (left edge at 170 mm).
inline QString amountBeside(const Report& r, const QString& label)
{
    for (int p = 0; p < r.pageCount(); ++p) {
        for (const PageItem& it : r.page(p).items) {
            if (it.text != label)
                continue;
            // The 170 is the page margin of 10 plus the column's left of 160. A label without an
            // amount on its line doesn't end the search; later matches are still tried.
            for (const PageItem& other : r.page(p).items)
                if (qAbs(other.rect.top() - it.rect.top()) < 0.01 && qAbs(other.rect.left() - 170) < 0.01)
                    return other.text;
        }
    }
    return QStringLiteral("<no line \"%1\">").arg(label);
}

// On a failed load the page count is left untouched.
inline QString pdfText(const QString& path, int* pages = nullptr)
{
    QPdfDocument doc;
    if (doc.load(path) != QPdfDocument::Error::None)
        return QStringLiteral("<unreadable pdf>");
    if (pages)
        *pages = doc.pageCount();
    QString all;
    for (int i = 0; i < doc.pageCount(); ++i)
        all += doc.getAllText(i).text() + u'\n';
    return all;
}

// Cell values of the first sheet through xlsx2csv (numbers as stored).
inline QList<QStringList> xlsxRows(const QString& path)
{
    QProcess p;
    // A bar as separator keeps commas inside a value from splitting its cell. If the program can't
    // be started, the output and so the list are empty.
    p.start(QStringLiteral("xlsx2csv"), {QStringLiteral("-d"), QStringLiteral("|"), path});
    p.waitForFinished(30000);
    QList<QStringList> rows;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        rows << line.trimmed().split(u'|');
    return rows;
}

} // namespace talvo::report::testing
