// The invoice link's query, key, random part and file name.
#include "invoicing/FaturaLinki.h"
#include "platform/Errors.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace talvo;

namespace {

TEST(FaturaLinkiTest, QueryKeyAndFileName)
{
    const QString ettn = QStringLiteral("5f1c2a7e-0000-4000-8000-000000000001");
    const QString sorgu = faturaLinkSorgusu(QStringLiteral("1234567890"), QStringLiteral("TICARIFATURA"), ettn);
    EXPECT_EQ(sorgu, QStringLiteral("SenderIdentifier=1234567890&Entegrator=4&AppType=2&Uuid=") + ettn +
                         QStringLiteral("&Tur=PDF"));
    EXPECT_TRUE(faturaLinkSorgusu(QStringLiteral("1"), QStringLiteral("EARSIVFATURA"), ettn)
                    .contains(QStringLiteral("&AppType=3&")));
    // Seven bytes make two groups of three and one byte over, so the key ends in two padding
    // signs, which stay in it.
    EXPECT_EQ(faturaLinkAnahtari(QStringLiteral("Tur=PDF")), QStringLiteral("VHVyPVBERg=="));
    EXPECT_EQ(QByteArray::fromBase64(faturaLinkAnahtari(sorgu).toLatin1()), sorgu.toUtf8());

    // "34...": 3² + 4² = 25, 9 -> "J", 16 -> "BG"
    const QString kod = faturaLinkKodu(QStringLiteral("34ABC"), QStringLiteral("xyz"));
    // A square is spelled digit by digit with A for 0: 9 gives J, and 16 gives B for 1 and G for
    // 6. The random part stands between the two.
    EXPECT_EQ(kod, QStringLiteral("25JxyzBG"));
    EXPECT_EQ(faturaLinkDosyaAdi(kod, 42), QStringLiteral("25JxyzBG00000000000000000042"));
    EXPECT_EQ(faturaLinkKodu(QStringLiteral("00"), QString()), QStringLiteral("0AA"));
    // Both leading characters must be digits from 0 to 9. Empty or one-character input, a letter,
    // a leading space and Arabic-Indic digits all throw.
    for (const char* kotu : {"", "3", "3A4", " A1", "٣٤"})
        EXPECT_THROW(faturaLinkKodu(QString::fromUtf8(kotu), QStringLiteral("x")), Error) << kotu;
}

TEST(FaturaLinkiTest, RandomPartIsLongUrlSafeAndNewEachTime)
{
    QSet<QString> gorulen;
    for (int i = 0; i < 200; ++i) {
        const QString r = faturaLinkRastgele();
        EXPECT_GE(r.size() * 6, 128) << r.toStdString();   // 22 Base64 characters carry 128 bits
        for (QChar c : r)
            EXPECT_TRUE(c.isLetterOrNumber() || c == u'-' || c == u'_') << r.toStdString();
        gorulen.insert(r);
    }
    // A repeated value would leave the set smaller than the 200 draws.
    EXPECT_EQ(gorulen.size(), 200);
}

} // namespace
