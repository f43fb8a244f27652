// A laid-out workbook: right-aligned cells and range formats kept as laid out, and a picture
// embedded in the file with its place and size in the cell.
#include "platform/SheetReader.h"
#include "platform/report/XlsxKitap.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvo;
using talvo::report::XlsxKitap;

TEST(XlsxKitapTest, AlignmentRangeFormatsAndAnEmbeddedPicture)
{
    XlsxKitap k;
    k.metin(4, 1, QStringLiteral("Toplam"));
    k.sagaYasla(4, 1);
    k.sayi(3, 2, 1250.5);
    k.sayiBicimi(3, 2, 4, 3, QStringLiteral("#,##0.00"));
    k.sayi(4, 2, 7, QStringLiteral("General"));
    k.satirYuksekligi(3, 100);
    QImage img(60, 30, QImage::Format_RGB32);
    img.fill(Qt::red);
    k.resim(3, 10, img, 2, 2, 96);

    const auto* t = k.hucreBilgisi(4, 1);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->sag);
    EXPECT_EQ(k.hucreBilgisi(3, 3)->bicim, QStringLiteral("#,##0.00")) << "a range format reaches empty cells";
    EXPECT_FALSE(k.hucreBilgisi(3, 3)->deger.isValid());
    EXPECT_EQ(k.hucreBilgisi(4, 2)->bicim, QStringLiteral("General"));
    EXPECT_EQ(k.hucreBilgisi(0, 0), nullptr);
    ASSERT_EQ(k.resimler().size(), 1);
    EXPECT_EQ(k.resimler().first().sutun, 10);
    EXPECT_DOUBLE_EQ(k.resimler().first().yukseklik, 96);

    QTemporaryDir d;
    const QString yol = k.kaydet(d.filePath(QStringLiteral("Kitap.xls")));
    EXPECT_TRUE(yol.endsWith(QStringLiteral("Kitap.xlsx")));
    const auto s = SheetReader::open(yol);
    EXPECT_EQ(s->cell(4, 1), QStringLiteral("Toplam"));
    EXPECT_DOUBLE_EQ(s->number(3, 2), 1250.5);
    EXPECT_EQ(s->kind(3, 3), SheetReader::Kind::Empty);
    // the picture travels inside the file (a zip names its members in the clear)
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray zip = f.readAll();
    EXPECT_TRUE(zip.contains("xl/media/image1.jpeg"));
    EXPECT_TRUE(zip.contains("xl/drawings/drawing1.xml"));
}
