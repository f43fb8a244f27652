/*
 * Writes workbooks into a temporary folder, opens them with SheetReader and compares rows, cell
 * kinds, numbers and the opening words of error messages with what is expected. Small tables go
 * through readAll, which turns a sheet into lists; large and odd ones are built from numberRows or
 * raw XML and probed cell by cell. A refusal arrives as a thrown Error. The reader counts rows
 * from 0 and the XML from 1, so row 200,000 is read at index 199999. The last test changes the
 * shared installation settings and must put them back.
 */
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "platform/SheetReader.h"
#include "platform/testing/PeakMemory.h"
#include "platform/testing/Workbooks.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace talvo;

namespace {

// The rows differ in length on purpose: the last one has an empty third cell and a fifth cell past
// the header. The sheet's width must therefore come from its widest row, 5, and the gap must hold
// its place so that SORTIE stays in the fourth column.
const QList<QStringList> kRows = {
    {QStringLiteral("Kelime"), QStringLiteral("TR"), QStringLiteral("ENG"), QStringLiteral("FRA")},
    {QStringLiteral("kaydet"), QStringLiteral("KAYDET"), QStringLiteral("SAVE"), QStringLiteral("ENREGISTRER")},
    {QStringLiteral("cikis"), QStringLiteral("ÇIKIŞ"), QString(), QStringLiteral("SORTIE"), QStringLiteral("fazla")},
};

// Reads every row at the sheet's full width, then cuts the empty cells off its end, since a short
// row comes back padded. With 5 columns the header reads as four texts and one empty string and is
// cut to four; an empty cell in the middle stays, and a wholly empty row becomes an empty list.
QList<QStringList> readAll(const QString& path)
{
    const auto sheet = SheetReader::open(path);
    QList<QStringList> out;
    for (int r = 0; r < sheet->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < sheet->columnCount(); ++c)
            row << sheet->cell(r, c);
        while (!row.isEmpty() && row.last().isEmpty())
            row.removeLast();
        out << row;
    }
    return out;
}

} // namespace

TEST(SheetReaderTest, XlsxAndXlsGiveTheSameRowsFromRowOne)
{
    QTemporaryDir dir;
    const QString xlsx = dir.filePath(QStringLiteral("dil.xlsx"));
    const QString xls = dir.filePath(QStringLiteral("dil.xls"));
    talvo::testing::writeXlsx(xlsx, kRows);
    talvo::testing::writeXls(xls, kRows);
    for (const QString& path : {xlsx, xls}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(readAll(path), kRows);
        const auto sheet = SheetReader::open(path);
        EXPECT_EQ(sheet->columnCount(), 5);
        // Only rows 0 to 2 exist, so this pins that a place outside the sheet gives an empty text
        // and does not throw.
        EXPECT_EQ(sheet->cell(7, 0), QString()) << "outside the sheet";
    }
    // the kind is told by the contents, not the name
    const QString renamed = dir.filePath(QStringLiteral("dil_eski.xlsx"));
    // The copy holds the old binary format under an xlsx name, so a reader that went by the
    // extension would fail on it.
    QFile::copy(xls, renamed);
    EXPECT_EQ(readAll(renamed), kRows);
}

TEST(SheetReaderTest, MissingOrDamagedFilesSayWhatFailed)
{
    QTemporaryDir dir;
    try {
        SheetReader::open(dir.filePath(QStringLiteral("yok.xlsx")));
        // FAIL leaves the test at once, so it is reached only when open returned without throwing.
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Dosya bulunamadı"))) << e.message().toStdString();
    }
    const QString text = dir.filePath(QStringLiteral("metin.xlsx"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kelime;tr\n");
    // Closed before the reader opens it, so that the buffered bytes are in the file by then.
    f.close();
    EXPECT_THROW(SheetReader::open(text), Error);
    const QString brokenZip = dir.filePath(QStringLiteral("bozuk.xlsx"));
    QFile z(brokenZip);
    ASSERT_TRUE(z.open(QIODevice::WriteOnly));
    // The first four bytes are the signature of a zip entry, so the file looks like a zip at its
    // start but holds no archive that could be read. It is a different failure from the plain text
    // above.
    z.write("PK\x03\x04 not really a zip");
    z.close();
    EXPECT_THROW(SheetReader::open(brokenZip), Error);
}


// A workbook written by another program: its own prefixes, inline strings, numbers,
// booleans, a skipped row and cells without references.
TEST(SheetReaderTest, OtherWritersWorkbooksReadTheSame)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("baska.xlsx"));
    // The first sheet points to rId3, which the relationships list second; a reader that took the
    // first relationship would return the text yanlis from the other sheet. The second shared
    // string is split into two runs that must be joined, and the phonetic text x beside them must
    // stay out.
    talvo::testing::writeZip(path,
             {{"xl/workbook.xml",
               R"(<x:workbook xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"
                   xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
                  <x:sheets><x:sheet name="Dil" sheetId="7" r:id="rId3"/><x:sheet name="Yedek" sheetId="8" r:id="rId4"/></x:sheets>
                  </x:workbook>)"},
              {"xl/_rels/workbook.xml.rels",
               R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
                  <Relationship Id="rId4" Target="worksheets/yedek.xml"/>
                  <Relationship Id="rId3" Target="worksheets/dil.xml"/></Relationships>)"},
              {"xl/sharedStrings.xml",
               R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
                  <si><t>KAYDET</t></si><si><r><t>ÇI</t></r><r><t>KIŞ</t></r><rPh><t>x</t></rPh></si></sst>)"},
              {"xl/worksheets/dil.xml",
               R"(<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><x:sheetData>
                  <x:row r="1"><x:c r="A1" t="inlineStr"><x:is><x:t>kaydet</x:t></x:is></x:c><x:c r="B1" t="s"><x:v>0</x:v></x:c>
                    <x:c r="D1"><x:v>3</x:v></x:c></x:row>
                  <x:row r="3"><x:c t="s"><x:v>1</x:v></x:c><x:c><x:v>2.5</x:v></x:c><x:c t="b"><x:v>1</x:v></x:c></x:row>
                  </x:sheetData></x:worksheet>)"},
              {"xl/worksheets/yedek.xml", "<worksheet><sheetData><row><c t=\"inlineStr\"><is><t>yanlis</t></is></c></row></sheetData></worksheet>"}});
    // B1 is index 0 of the shared strings, KAYDET; C1 is not in the file and reads empty before
    // the 3 of D1. Row 2 is absent yet keeps its place as an empty list. The cells of row 3 carry
    // no reference and so fill the columns from the left, where 2.5 gets a decimal comma and the
    // boolean reads as 1.
    const QList<QStringList> expected = {
        {QStringLiteral("kaydet"), QStringLiteral("KAYDET"), QString(), QStringLiteral("3")},
        {},
        {QStringLiteral("ÇIKIŞ"), QStringLiteral("2,5"), QStringLiteral("1")},
    };
    EXPECT_EQ(readAll(path), expected);
}

// Imports that tell a number cell from a text that looks like one: the kind and value come
// through both formats alike, and a date cell reads as its day in the house format.
TEST(SheetReaderTest, CellKindsTellNumbersFromTextsInBothFormats)
{
    QTemporaryDir dir;
    // The same characters stand once as text and once as a number. The text must keep its point,
    // 12.5, while the number is shown with a comma, 12,5. The invalid QVariant leaves its column
    // empty, and the last text looks like a formatted amount but must stay text.
    const QList<QVariantList> rows = {
        {QStringLiteral("12.5"), 12.5, QVariant(), 7, QStringLiteral("1.080,00")},
    };
    const QString xlsx = dir.filePath(QStringLiteral("tip.xlsx"));
    const QString xls = dir.filePath(QStringLiteral("tip.xls"));
    talvo::testing::writeXlsxCells(xlsx, rows);
    talvo::testing::writeXlsCells(xls, rows);
    for (const QString& path : {xlsx, xls}) {
        SCOPED_TRACE(path.toStdString());
        const auto sheet = SheetReader::open(path);
        EXPECT_EQ(sheet->kind(0, 0), SheetReader::Kind::Text);
        EXPECT_EQ(sheet->cell(0, 0), QStringLiteral("12.5"));
        EXPECT_EQ(sheet->kind(0, 1), SheetReader::Kind::Number);
        EXPECT_DOUBLE_EQ(sheet->number(0, 1), 12.5);
        EXPECT_EQ(sheet->cell(0, 1), QStringLiteral("12,5"));
        EXPECT_EQ(sheet->kind(0, 2), SheetReader::Kind::Empty);
        EXPECT_EQ(sheet->kind(0, 3), SheetReader::Kind::Number);
        EXPECT_EQ(sheet->cell(0, 3), QStringLiteral("7"));
        EXPECT_EQ(sheet->kind(0, 4), SheetReader::Kind::Text);
        // Row 5 and column 9 lie outside this sheet of one row and five columns; kind answers
        // Empty there.
        EXPECT_EQ(sheet->kind(5, 9), SheetReader::Kind::Empty);
    }
    const QString tarihli = dir.filePath(QStringLiteral("tarih.xlsx"));
    // 45818 is the day number of 10.06.2025, so both cells stand for the same value. Only the
    // first is written as a date, which shows that the kind cannot be told from the number alone.
    talvo::testing::writeXlsxCells(tarihli, {{QDate(2025, 6, 10), 45818.0}});
    const auto sheet = SheetReader::open(tarihli);
    EXPECT_EQ(sheet->kind(0, 0), SheetReader::Kind::Date);
    EXPECT_EQ(sheet->cell(0, 0), QStringLiteral("10.06.2025"));
    EXPECT_EQ(sheet->kind(0, 1), SheetReader::Kind::Number) << "a plain number is no date";
}

namespace {

// Gives one row element for each number from first to last, with a single cell in the named column
// holding the row's own number. For 4, 4 and XA that is row 4 with the value 4 in XA4. Ranges can
// be joined with a plus sign as long as the caller keeps the row numbers as wanted.
QByteArray numberRows(int first, int last, const char* column)
{
    QByteArray rows;
    for (int i = first; i <= last; ++i) {
        const QByteArray r = QByteArray::number(i);
        rows += "<row r=\"" + r + "\"><c r=\"" + column + r + "\"><v>" + r + "</v></c></row>";
    }
    return rows;
}

} // namespace

// Hostile and large workbooks: each reads or gives its message, and the reading never holds
// much more than the cells it keeps (the reader once grew to gigabytes on the first two).
TEST(SheetReaderTest, HostileAndLargeWorkbooksReadInBoundedMemoryOrSayWhy)
{
    // Kept in 64 bits because 3 * 1024 * kMB is 3,221,225,472, more than a 32-bit int can hold.
    constexpr qint64 kMB = 1 << 20;
    QTemporaryDir dir;
    // One workbook and its expected fate: make writes the file, limits go to open, and then either
    // refusal or check applies.
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        SheetReader::Limits limits;
        QString refusal;   // the message's start; empty: the sheet reads
        // May be left empty, as for refused files; the loop tests it before calling.
        std::function<void(const SheetReader&)> check;
    };
    const QString tooBig = QStringLiteral("Dosya çok büyük veya bozuk: ");
    // The row number of twenty nines does not fit into 64 bits, so it must be refused and not wrap
    // round to a small row. In the column case the filled columns are A, XA, B and C, four against
    // a limit of 3; the count is of columns in use, not of the sheet's width.
    const Case cases[] = {
        {"a cell at XFD on each of 200,000 rows",
         [](const QString& p) { talvo::testing::writeSheetXml(p, numberRows(1, 200000, "XFD")); }, {}, {},
         [](const SheetReader& s) {
             EXPECT_EQ(s.rowCount(), 200000);
             // XFD is 24 * 676 + 6 * 26 + 4 = 16,384. That is far wider than the default limit of
             // 1,000 columns, yet the sheet reads, as one column alone is filled. A full table of
             // this size would need over three thousand million cells.
             EXPECT_EQ(s.columnCount(), 16384);
             EXPECT_EQ(s.cell(199999, 16383), QStringLiteral("200000"));
             EXPECT_EQ(s.kind(199999, 16382), SheetReader::Kind::Empty);
         }},
        {"100,000 rows of five cells",
         [](const QString& p) {
             // Row i points to shared text i % 2, so row 100,000 takes index 0, Tişört.
             QStringList shared{QStringLiteral("Tişört"), QStringLiteral("Gömlek")};
             QByteArray rows;
             for (int i = 1; i <= 100000; ++i) {
                 const QByteArray r = QByteArray::number(i);
                 rows += "<row r=\"" + r + "\"><c r=\"A" + r + "\" t=\"s\"><v>" + QByteArray::number(i % 2) +
                         "</v></c><c r=\"B" + r + "\"><v>" + r + "</v></c><c r=\"C" + r + "\"><v>12.5</v></c><c r=\"D" +
                         r + "\" s=\"1\"><v>45818</v></c><c r=\"E" + r + "\" t=\"inlineStr\"><is><t>S" + r +
                         "</t></is></c></row>";
             }
             talvo::testing::writeSheetXml(p, rows, shared);
         },
         {}, {},
         [](const SheetReader& s) {
             EXPECT_EQ(s.rowCount(), 100000);
             EXPECT_EQ(s.columnCount(), 5);
             EXPECT_EQ(s.cell(99999, 0), QStringLiteral("Tişört"));
             EXPECT_EQ(s.cell(99998, 1), QStringLiteral("99999"));
             EXPECT_EQ(s.cell(5, 2), QStringLiteral("12,5"));
             EXPECT_EQ(s.cell(7, 3), QStringLiteral("10.06.2025"));
             EXPECT_EQ(s.cell(99999, 4), QStringLiteral("S100000"));
         }},
        {"a 3 GiB zip bomb",
         [](const QString& p) {
             talvo::testing::writeZipBomb(p, "xl/worksheets/sheet1.xml", 3 * 1024 * kMB, "<row><c><v>1</v></c></row>");
         },
         {}, tooBig, {}},
        {"a bomb that declares 4 KB",
         [](const QString& p) { talvo::testing::writeZipBomb(p, "xl/sharedStrings.xml", 512 * kMB, "<si><t>a</t></si>", 4096); },
         {}, tooBig, {}},
        {"entities that would multiply",
         [](const QString& p) {
             // Expanded, b would be five times ten letters, only 50 characters, so the refusal is
             // not a matter of size: the part counts as damaged.
             talvo::testing::writeZip(
                 p, {{"xl/workbook.xml", "<workbook><sheets><sheet/></sheets></workbook>"},
                     {"xl/sharedStrings.xml", "<!DOCTYPE sst [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>"
                                              "<sst><si><t>&b;</t></si></sst>"},
                     {"xl/worksheets/sheet1.xml", "<worksheet><sheetData/></worksheet>"}});
         },
         {}, QStringLiteral("Çalışma kitabının xl/sharedStrings.xml parçası bozuk."), {}},
        {"a row number past any sheet",
         [](const QString& p) { talvo::testing::writeSheetXml(p, "<row r=\"99999999999999999999\"><c><v>1</v></c></row>"); },
         {}, QStringLiteral("Çalışma sayfası çok büyük: en çok 1.048.576 satır okunabilir: "), {}},
        {"rows past a limit the installation set",
         [](const QString& p) { talvo::testing::writeSheetXml(p, numberRows(1, 1001, "A")); },
         {1000, 1000, 1LL << 30, 250}, QStringLiteral("Çalışma sayfası çok büyük: en çok 1.000 satır okunabilir: "), {}},
        {"columns past a limit the installation set",
         [](const QString& p) { talvo::testing::writeSheetXml(p, numberRows(1, 3, "A") + numberRows(4, 4, "XA") + numberRows(5, 5, "B") + numberRows(6, 6, "C")); },
         {1048576, 3, 1LL << 30, 250}, QStringLiteral("Çalışma sayfası çok geniş: en çok 3 sütun dolu olabilir: "), {}},
        {"cells out of order, one twice, markup in comments and CDATA",
         [](const QString& p) {
             // Row 2 comes before row 1, and B2 before A2, so places must come from the
             // references. The commented row 9 must not lengthen the sheet, and the row end inside
             // CDATA is text. B2 returns later with a formula whose stored result, son, replaces
             // the earlier 1.
             talvo::testing::writeSheetXml(
                 p,
                 "<row r=\"2\"><c r=\"B2\"><v>1</v></c><c r=\"A2\"><v>2</v></c></row><!-- <row r=\"9\"> -->"
                 "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t><![CDATA[a</row><b]]></t></is></c></row>"
                 "<row r=\"2\"><c r=\"B2\" t=\"str\"><f>A1&amp;\"x\"</f><v>son</v></c></row>");
         },
         {}, {},
         [](const SheetReader& s) {
             EXPECT_EQ(s.rowCount(), 2);
             EXPECT_EQ(s.cell(0, 0), QStringLiteral("a</row><b"));
             EXPECT_EQ(s.cell(1, 0), QStringLiteral("2"));
             EXPECT_EQ(s.cell(1, 1), QStringLiteral("son")) << "the last cell put at a place holds it";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("kitap.xlsx"));
        c.make(path);
        // Created after the file has been written, so that building the workbook is not charged to
        // the reader.
        talvo::testing::PeakMemory peak;
        // Without an exact measure the memory bound below would prove nothing, so the test stops
        // here.
        ASSERT_TRUE(peak.exact());
        try {
            const auto sheet = SheetReader::open(path, c.limits);
            EXPECT_TRUE(c.refusal.isEmpty()) << "read instead of refused";
            if (c.check)
                c.check(*sheet);
        } catch (const Error& e) {
            EXPECT_FALSE(c.refusal.isEmpty()) << e.message().toStdString();
            EXPECT_TRUE(e.message().startsWith(c.refusal)) << e.message().toStdString();
        }
        // the cells themselves take 16 bytes each: 3.2 MB for the largest sheet here
        EXPECT_LT(peak.growth(), 64 * kMB);
        // The next case writes under the same name and must not find this workbook.
        QFile::remove(path);
    }
}

// The installation sets the limits; a value that is no positive number keeps the default.
TEST(SheetReaderTest, TheInstallationSetsTheLimits)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Kurulum.ini"));
    IniFile kurulum(ini);
    // Two values are usable and two are not: 10 rows and 2 MB are taken, the latter as 2,097,152
    // bytes, while x and -5 leave the defaults of 1000 columns and a ratio of 250.
    for (const auto& [key, value] : {std::pair{"AzamiSatir", "10"}, std::pair{"AzamiSutun", "x"},
                                     std::pair{"AzamiBoyutMB", "2"}, std::pair{"AzamiOran", "-5"}})
        kurulum.writeString(QStringLiteral("Excel"), QLatin1String(key), QLatin1String(value));
    InstallSettings::setFileForTests(ini);
    const SheetReader::Limits l = SheetReader::Limits::fromSettings();
    EXPECT_EQ(l.rows, 10);
    EXPECT_EQ(l.columns, 1000);
    EXPECT_EQ(l.memberBytes, 2 << 20);
    EXPECT_EQ(l.ratio, 250);
    const QString path = dir.filePath(QStringLiteral("on.xlsx"));
    talvo::testing::writeSheetXml(path, numberRows(1, 11, "A"));
    try {
        // No limits are passed, so eleven rows fail only if open itself takes the installation's
        // limit of 10.
        SheetReader::open(path);
        // ADD_FAILURE, unlike FAIL, does not leave the test, so the settings are still put back
        // below.
        ADD_FAILURE() << "read";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Çalışma sayfası çok büyük: en çok 10 satır okunabilir: ")))
            << e.message().toStdString();
    }
    InstallSettings::setFileForTests({});
}
