/*
 * Pins down how values, names and lists become SQL text: quoting doubles each quote inside a
 * value, a name either comes back unchanged or throws, and a list is built from quoted values.
 */
#include "core/SqlText.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace talvo;

TEST(SqlTextTest, QuoteWrapsAndDoublesEveryQuote)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"", "''"},
        {"01", "'01'"},
        {"O'Neil", "'O''Neil'"},
        {"'", "''''"},
        {"a''b", "'a''''b'"},
        {"x' or '1'='1", "'x'' or ''1''=''1'"},
        {"Çiğdem", "'Çiğdem'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sqlQuote(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(SqlTextTest, IdentifierAdmitsOnlyPlainNames)
{
    for (const char* ok : {"depokod", "d.depokod", "_x1", "HesapNo", "a.b.c"})
        EXPECT_EQ(sqlIdentifier(QString::fromUtf8(ok)), QString::fromUtf8(ok));
    // "kod\n" fails although its visible part is a plain name, so the whole string has to match,
    // not just its start.
    for (const char* bad : {"", "1abc", ".kod", "kod or 1=1", "kod;", "kod'", "kod)", "a b", "a-b", "kartnö",
                            "kod\n", "kod/*"})
        EXPECT_THROW(sqlIdentifier(QString::fromUtf8(bad)), Error) << bad;
}

TEST(SqlTextTest, ListQuotesEveryValueInOrder)
{
    EXPECT_EQ(sqlListesi({}), QString());
    EXPECT_EQ(sqlListesi({QStringLiteral("A")}), QStringLiteral("'A'"));
    // A null QString still takes its place as '', so no position is lost.
    EXPECT_EQ(sqlListesi({QStringLiteral("B"), QStringLiteral("O'Neil"), QString()}), QStringLiteral("'B','O''Neil',''"));
    EXPECT_THROW(sqlListesi({QStringLiteral("a"), QString(QChar(u'\0'))}), Error);
}
