#include "platform/Errors.h"
#include "platform/SheetReader.h"
#include "platform/testing/Workbooks.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

using namespace talvo;

namespace {

const QList<QStringList> kRows = {
    {QStringLiteral("Kelime"), QStringLiteral("TR"), QStringLiteral("ENG"), QStringLiteral("FRA")},
    {QStringLiteral("kaydet"), QStringLiteral("KAYDET"), QStringLiteral("SAVE"), QStringLiteral("ENREGISTRER")},
    {QStringLiteral("cikis"), QStringLiteral("ÇIKIŞ"), QString(), QStringLiteral("SORTIE"), QStringLiteral("fazla")},
};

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
        EXPECT_EQ(sheet->cell(7, 0), QString()) << "outside the sheet";
    }
    // the kind is told by the contents, not the name
    const QString renamed = dir.filePath(QStringLiteral("dil_eski.xlsx"));
    QFile::copy(xls, renamed);
    EXPECT_EQ(readAll(renamed), kRows);
}

TEST(SheetReaderTest, MissingOrDamagedFilesSayWhatFailed)
{
    QTemporaryDir dir;
    try {
        SheetReader::open(dir.filePath(QStringLiteral("yok.xlsx")));
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Dosya bulunamadı"))) << e.message().toStdString();
    }
    const QString text = dir.filePath(QStringLiteral("metin.xlsx"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kelime;tr\n");
    f.close();
    EXPECT_THROW(SheetReader::open(text), Error);
    const QString brokenZip = dir.filePath(QStringLiteral("bozuk.xlsx"));
    QFile z(brokenZip);
    ASSERT_TRUE(z.open(QIODevice::WriteOnly));
    z.write("PK\x03\x04 not really a zip");
    z.close();
    EXPECT_THROW(SheetReader::open(brokenZip), Error);
}

namespace {

// A workbook written by another program: its own prefixes, inline strings, numbers,
// booleans, a skipped row and cells without references.
void writeZip(const QString& path, const QList<std::pair<const char*, QByteArray>>& parts)
{
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    std::vector<QByteArray> keep;
    for (const auto& [name, data] : parts) {
        keep.push_back(data);
        zip_source_t* src = zip_source_buffer(z, keep.back().constData(), zip_uint64_t(keep.back().size()), 0);
        ASSERT_GE(zip_file_add(z, name, src, ZIP_FL_OVERWRITE), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

} // namespace

TEST(SheetReaderTest, OtherWritersWorkbooksReadTheSame)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("baska.xlsx"));
    writeZip(path,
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
        EXPECT_EQ(sheet->kind(5, 9), SheetReader::Kind::Empty);
    }
    const QString tarihli = dir.filePath(QStringLiteral("tarih.xlsx"));
    talvo::testing::writeXlsxCells(tarihli, {{QDate(2025, 6, 10), 45818.0}});
    const auto sheet = SheetReader::open(tarihli);
    EXPECT_EQ(sheet->kind(0, 0), SheetReader::Kind::Date);
    EXPECT_EQ(sheet->cell(0, 0), QStringLiteral("10.06.2025"));
    EXPECT_EQ(sheet->kind(0, 1), SheetReader::Kind::Number) << "a plain number is no date";
}
