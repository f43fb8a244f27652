// Crafted workbooks through the marketplace import: large and hostile files are read in
// bounded memory or refused with their message before the table is touched, and a cell that
// does not convert stops the import with a message in Turkish throughout.
#include "marketplace/PazarYeriAktarimService.h"
#include "platform/MemTable.h"
#include "platform/testing/PeakMemory.h"
#include "platform/testing/Workbooks.h"
#include "shell/tests/DialogTestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>

namespace talvo::testing {
namespace {

// A qint64, so 3 * 1024 * kMB is worked out in 64 bits: 3,221,225,472 bytes would not fit a 32-bit
// int.
constexpr qint64 kMB = 1 << 20;

// A Trendyol order row: order number (H), model (Q), quantity (R) and total (V) as cell XML.
QByteArray trendyol(int row, const QByteArray& adet, const QByteArray& toplam)
{
    // The quantity and total cells come in as finished XML, so a case can put a number, a word, a
    // formula or an error value there. The order number follows the row: row 2 becomes order 1002.
    const QByteArray r = QByteArray::number(row);
    return "<c r=\"H" + r + "\"><v>" + QByteArray::number(1000 + row) + "</v></c><c r=\"Q" + r +
           "\" t=\"inlineStr\"><is><t>KZ7</t></is></c>" + adet + toplam;
}

QByteArray row(int r, const QByteArray& cells)
{
    return "<row r=\"" + QByteArray::number(r) + "\">" + cells + "</row>";
}

class PazarYeriDosyaTest : public DialogFixture {
protected:
    void SetUp() override
    {
        // The one card of model KZ7 has an empty barcode; the formula case below expects the
        // import to find it from the model code alone.
        DbConnection db(QStringLiteral("setup"));
        db.open(company.params());
        db.exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, barkod, aktif) values ('KZ7-BEJ-S', 'KZ7', '', 1)"));
        openSession();
    }
    QTemporaryDir dir;
};

TEST_F(PazarYeriDosyaTest, CraftedWorkbooksImportOrSayWhyInBoundedMemory)
{
    // One case: yaz writes the workbook, n rows are asked for, and the import either ends quietly
    // or fails with mesaj. satir and sinir are checked on both outcomes.
    struct Durum {
        const char* ad;
        QString tip;
        int n;   // the rows asked for, header included
        std::function<void(const QString&)> yaz;
        QString mesaj;   // empty: the rows import
        int satir;       // rows in the table afterwards
        qint64 sinir;    // peak memory the import may add
        std::function<void(const MemTable&)> bak = {};
    };
    const QString tooBig = QStringLiteral("Dosya çok büyük veya bozuk: ");
    const QString trendyolTipi = PazarYeriAktarimService::kTrendyol;
    const QList<Durum> durumlar = {
        {"a cell at XFD on each of 200,000 rows", trendyolTipi, 3,
         [](const QString& p) {
             QByteArray rows;
             // Rows 2 and 3 alone carry an order. With n = 3 the import needs no more than those
             // two, while the other rows hold just a cell in the last column a sheet can have.
             for (int r = 1; r <= 200000; ++r) {
                 const QByteArray siparis = r == 2 || r == 3 ? trendyol(r, "<c r=\"R" + QByteArray::number(r) + "\"><v>2</v></c>",
                                                                        "<c r=\"V" + QByteArray::number(r) + "\"><v>216</v></c>")
                                                             : QByteArray();
                 rows += row(r, siparis + "<c r=\"XFD" + QByteArray::number(r) + "\"><v>1</v></c>");
             }
             writeSheetXml(p, rows);
         },
         {}, 2, 64 * kMB},
        {"a 3 GiB zip bomb", trendyolTipi, 3,
         [](const QString& p) { writeZipBomb(p, "xl/worksheets/sheet1.xml", 3 * 1024 * kMB, "<row><c><v>1</v></c></row>"); },
         tooBig, 1, 64 * kMB},
        {"a quantity written as a word", trendyolTipi, 3,
         [](const QString& p) {
             // The expected row count is 0, not 1: the blank row put in beforehand is gone by the
             // time the quantity cell fails.
             writeSheetXml(p, row(2, trendyol(2, "<c r=\"R2\" t=\"inlineStr\"><is><t>iki</t></is></c>", "<c r=\"V2\"><v>10</v></c>")));
         },
         QStringLiteral("Excel satır 2, sütun R: 'iki' geçerli bir sayı değil."), 0, 64 * kMB},
        {"formulas: a computed quantity imports, an error value stops", trendyolTipi, 4,
         [](const QString& p) {
             // Row 2 is good and row 3 fails on its total, so one row stays in the table.
             writeSheetXml(p, row(2, trendyol(2, "<c r=\"R2\"><f>1+1</f><v>2</v></c>", "<c r=\"V2\"><f>R2*108</f><v>216</v></c>")) +
                                  row(3, trendyol(3, "<c r=\"R3\"><v>1</v></c>", "<c r=\"V3\" t=\"e\"><f>1/0</f><v>#DIV/0!</v></c>")));
         },
         QStringLiteral("Excel satır 3, sütun V: '#DIV/0!' geçerli bir sayı değil."), 1, 64 * kMB,
         [](const MemTable& mt) {
             EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("Adet")).toDouble(), 2);
             // The total 216 includes VAT at 8: 216 / 1.08 = 200, and 200 / 2 pieces = 100.
             EXPECT_DOUBLE_EQ(mt.value(0, QStringLiteral("Bf")).toDouble(), 100);
             EXPECT_EQ(mt.value(0, QStringLiteral("StokKod")).toString(), QStringLiteral("KZ7-BEJ-S"));
         }},
        {"the order number's column missing", trendyolTipi, 3,
         [](const QString& p) { writeSheetXml(p, row(2, "<c r=\"A2\"><v>1</v></c><c r=\"B2\"><v>2</v></c>")); },
         QStringLiteral("Excel satır 2, sütun H: '' geçerli bir tam sayı değil."), 0, 64 * kMB},
        {"100,000 invoice rows", PazarYeriAktarimService::kFatura, 100001,
         [](const QString& p) {
             QByteArray rows;
             // Sheet rows 2 to 100,001 make 100,000 data rows, which is why n is 100,001 with the
             // header. The limit of 300 MB leaves about 3,145 bytes for a row.
             for (int r = 2; r <= 100001; ++r) {
                 const QByteArray n = QByteArray::number(r);
                 rows += row(r, "<c r=\"A" + n + "\"><v>" + n + "</v></c><c r=\"H" + n +
                                    "\" t=\"inlineStr\"><is><t>KZ7-BEJ-S</t></is></c><c r=\"L" + n + "\"><v>3</v></c><c r=\"M" +
                                    n + "\"><v>12.5</v></c>");
             }
             writeSheetXml(p, rows);
         },
         {}, 100000, 300 * kMB},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString dosya = dir.filePath(QStringLiteral("siparis.xlsx"));
        d.yaz(dosya);
        // the rows of an earlier import, which a refused file must leave alone
        MemTable mt;
        PazarYeriAktarimService::alanlar(d.tip, mt);
        mt.appendRow(QVariantMap{});
        // Taken after the workbook is written and the blank row is in, as the limit concerns the
        // import.
        PeakMemory peak;
        try {
            PazarYeriAktarimService(*dm).oku(dosya, d.n, {d.tip, 8, {}}, mt);
            EXPECT_TRUE(d.mesaj.isEmpty()) << "imported";
        } catch (const Error& e) {
            // The size message ends with the file's path, known only once the case runs, so it is
            // put together here. The other messages are compared whole.
            if (d.mesaj == tooBig)
                EXPECT_EQ(e.message(), tooBig + QDir::toNativeSeparators(dosya));
            else
                EXPECT_EQ(e.message(), d.mesaj);
        }
        EXPECT_LT(peak.growth(), d.sinir);
        // Tells the two refusals apart: the zip bomb leaves the blank row (1), a bad cell comes
        // after the table was emptied (0, or the good rows before it).
        EXPECT_EQ(mt.rowCount(), d.satir);
        // Calling an empty std::function would throw std::bad_function_call, and most cases set
        // none.
        if (d.bak)
            d.bak(mt);
        // The cases share one file name, so the next one starts without the earlier workbook.
        QFile::remove(dosya);
    }
}

} // namespace
} // namespace talvo::testing
