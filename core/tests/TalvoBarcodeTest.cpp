// The line-barcode reader: 12-character line barcodes find their document line and batch,
// anything else (or a line that is not there) is a stock card's barcode.
#include "core/TalvoBarcode.h"
#include "core/tests/StockFixture.h"
#include "platform/Errors.h"

using namespace talvo;
using talvo::testing::Satir;

namespace {

class TalvoBarcodeTest : public talvo::testing::StockTest {
protected:
    void SetUp() override
    {
        StockTest::SetUp();
        satir(QStringLiteral("sss_hr_detpaketleme"), QStringLiteral("paketlemeno"), 123, 45, QStringLiteral("PKT-S"), QStringLiteral("P-7"));
        satir(QStringLiteral("sss_hr_deturetimdenmalgiris"), QStringLiteral("hareketno"), 7, 1, QStringLiteral("URT-S"), QStringLiteral("U-1"));
        satir(QStringLiteral("sss_hr_detmalgiris"), QStringLiteral("hareketno"), 42, 3, QStringLiteral("MAL-S"), QStringLiteral("M-3"));
        satir(QStringLiteral("tek_hr_detistasyonhareket"), QStringLiteral("hareketno"), 9, 2, QStringLiteral("IST-S"), QStringLiteral("I-2"));
        // a packing line without a stock code
        satir(QStringLiteral("sss_hr_detpaketleme"), QStringLiteral("paketlemeno"), 5, 5, QString(), QStringLiteral("P-5"));
        kart(QStringLiteral("KART-12"), QStringLiteral("100000990001"));
        kart(QStringLiteral("KART-EAN"), QStringLiteral("8691234567890"));
        kart(QStringLiteral("KART-5"), QStringLiteral("100000050005"));
        kart(QStringLiteral("KART-9"), QStringLiteral("900000420003"));
    }
    void satir(const QString& table, const QString& noKolon, qint64 no, int sira, const QString& stok, const QString& parti)
    {
        insert(table, {{noKolon, no}, {QStringLiteral("sirano"), sira}, {QStringLiteral("stokkod"), stok},
                       {QStringLiteral("modelkod"), stok.isEmpty() ? QString() : stok + QStringLiteral("-MDL")},
                       {QStringLiteral("partino"), parti}});
    }
    void kart(const QString& stok, const QString& barkod)
    {
        insert(QStringLiteral("sss_kr_stokkart"), {{QStringLiteral("stokkod"), stok}, {QStringLiteral("barkod"), barkod},
                                                   {QStringLiteral("modelkod"), stok + QStringLiteral("-M")}});
    }
};

} // namespace

TEST_F(TalvoBarcodeTest, ReadsLinesAndCards)
{
    struct Case {
        const char* barkod;
        const char* stokkod;
        const char* modelkod;
        const char* partino;
    };
    const Case cases[] = {
        {"100001230045", "PKT-S", "PKT-S-MDL", "P-7"},
        {"200000070001", "URT-S", "URT-S-MDL", "U-1"},
        {"300000420003", "MAL-S", "MAL-S-MDL", "M-3"},
        {"400000090002", "IST-S", "IST-S-MDL", "I-2"},
        // no such line: the whole text as a card barcode
        {"100000990001", "KART-12", "KART-12-M", ""},
        // no line kind: straight to the card
        {"900000420003", "KART-9", "KART-9-M", ""},
        {"8691234567890", "KART-EAN", "KART-EAN-M", ""},
        // a line without a stock code falls through to the card but keeps its batch
        {"100000050005", "KART-5", "KART-5-M", "P-5"},
        {"123", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.barkod);
        TTalvoBarcode b(&dm);
        b.barkodno = QString::fromLatin1(c.barkod);
        b.ReadBarcode();
        EXPECT_EQ(b.stokkod, QString::fromLatin1(c.stokkod));
        EXPECT_EQ(b.modelkod, QString::fromLatin1(c.modelkod));
        EXPECT_EQ(b.partino, QString::fromLatin1(c.partino));
    }
}

TEST_F(TalvoBarcodeTest, LetterInTheNumberIsAConversionError)
{
    // a card carries this very text: the error comes before any lookup
    kart(QStringLiteral("KART-X"), QStringLiteral("30000A420003"));
    for (const char* text : {"30000A420003", "10000123004x", "1 0001230045"}) {        SCOPED_TRACE(text);
        TTalvoBarcode b(&dm);
        b.barkodno = QString::fromLatin1(text);
        b.stokkod = QStringLiteral("ONCEKI");
        EXPECT_THROW(b.ReadBarcode(), ConvertError);
        EXPECT_EQ(b.stokkod, QStringLiteral("ONCEKI"));
        EXPECT_TRUE(b.partino.isEmpty());
    }
}
