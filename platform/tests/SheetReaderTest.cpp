#include "platform/Errors.h"
#include "platform/SheetReader.h"
#include "platform/testing/Workbooks.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
