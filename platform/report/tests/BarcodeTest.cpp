/*
 * Drives makeBarcode and paintBarcode with EAN-13, Code 128 and QR data and checks what comes out.
 * makeBarcode turns a type and its data into a vector of bars and texts, or into an error; the
 * first two tests read that object directly, while the last one paints it on an image and counts
 * pixels. The tests share no state.
 */
#include "platform/report/Barcode.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace talvo::report;

namespace {

// Joins the texts in stored order and drops spaces, so a symbol may split its digits as it likes;
// this is why "ABC-123 xyz" is expected as "ABC-123xyz".
QString allText(const BarcodeVector& b)
{
    QString s;
    for (const auto& t : b.texts)
        s += t.text;
    return s.remove(u' ');
}

} // namespace

TEST(ReportBarcode, EncodesOrExplainsWhyNot)
{
    struct Case {
        BarcodeType type;
        const char* data;
        bool ok;
        const char* text;   // human-readable text, when checked
    };
    const Case cases[] = {
        {BarcodeType::Ean13, "869000000001", true, "8690000000012"},   // check digit added
        {BarcodeType::Ean13, "8690000000012", true, "8690000000012"},
        {BarcodeType::Ean13, "8690000000019", false, nullptr},         // wrong check digit refused
        {BarcodeType::Ean13, "86900A000001", false, nullptr},
        {BarcodeType::Ean13, "12", false, nullptr},                    // never an add-on symbol
        {BarcodeType::Code128, "ABC-123 xyz", true, "ABC-123xyz"},
        {BarcodeType::Code128, "", false, nullptr},
        {BarcodeType::Qr, "https://ornek.com.tr/ABC234", true, ""},
    };
    for (const Case& c : cases) {
        const BarcodeVector b = makeBarcode(c.type, QString::fromLatin1(c.data), true, 0, 0.5);
        EXPECT_EQ(b.ok(), c.ok) << c.data << " " << qPrintable(b.error);
        if (!c.ok) {
            EXPECT_FALSE(b.error.isEmpty()) << c.data;
            continue;
        }
        EXPECT_FALSE(b.bars.isEmpty()) << c.data;
        // The QR case expects "" rather than nullptr, so it does enter this check and shows that
        // no readable text is made.
        if (c.text) {
            EXPECT_EQ(allText(b), QString::fromLatin1(c.text)) << c.data;
        }
    }
}

TEST(ReportBarcode, LinearCodesTakeTheShapeOfTheirBoxAndTurnWithIt)
{
    const BarcodeVector flat = makeBarcode(BarcodeType::Code128, QStringLiteral("12345678"), false, 0, 0.25);
    ASSERT_TRUE(flat.ok());
    EXPECT_NEAR(flat.size.height() / flat.size.width(), 0.25, 0.03);
    // The ratio is that of the finished box: turned by 90 degrees, 4.0 asks for a symbol four
    // times as high as wide.
    const BarcodeVector turned = makeBarcode(BarcodeType::Code128, QStringLiteral("12345678"), false, 90, 4.0);
    ASSERT_TRUE(turned.ok());
    EXPECT_NEAR(turned.size.height() / turned.size.width(), 4.0, 0.5);
    const BarcodeVector qr = makeBarcode(BarcodeType::Qr, QStringLiteral("ABC"), false, 0, 0.25);
    EXPECT_DOUBLE_EQ(qr.size.width(), qr.size.height());
}

TEST(ReportBarcode, PaintsBarsOrTheErrorNeverNothing)
{
    for (const char* data : {"869000000001", "bad"}) {
        QImage img(300, 120, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        paintBarcode(p, makeBarcode(BarcodeType::Ean13, QString::fromLatin1(data), true, 0, 0.4), QRectF(0, 0, 300, 120));
        // Painting has to end before the pixels are read.
        p.end();
        int dark = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                dark += img.pixelColor(x, y) != QColor(Qt::white);
        EXPECT_GT(dark, 200) << data;
    }
}
