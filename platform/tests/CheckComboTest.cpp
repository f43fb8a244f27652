// The tick-box drop-down: codes stored, texts shown, codes no longer offered kept.
#include "platform/CheckCombo.h"

#include <gtest/gtest.h>

using namespace talvo;

TEST(CheckComboTest, TickedCodesJoinInEntryOrderAndUnknownCodesStayAsExtraEntries)
{
    CheckCombo c;
    c.addEntry(QStringLiteral("102.01"), QStringLiteral("GARANTI"));
    c.addEntry(QStringLiteral("102.02"), QStringLiteral("ISBANK"));
    c.addEntry(QStringLiteral("102.03"), QStringLiteral("AKBANK"));
    EXPECT_EQ(c.displayText(), QStringLiteral("Seçiniz"));
    EXPECT_EQ(c.codes(), QString());
    // Ticked in reverse, so that the results below show the order of the entries and not that of
    // the ticks.
    c.setChecked(QStringLiteral("102.03"), true);
    c.setChecked(QStringLiteral("102.01"), true);
    EXPECT_EQ(c.codes(), QStringLiteral("102.01;102.03"));
    EXPECT_EQ(c.displayText(), QStringLiteral("GARANTI;AKBANK"));
    c.setDelimiter(u',');
    EXPECT_EQ(c.displayText(), QStringLiteral("GARANTI,AKBANK"));
    EXPECT_EQ(c.codes(), QStringLiteral("102.01;102.03")) << "the codes keep theirs";

    c.uncheckAll();
    // Code 999 was not offered, so it becomes a fourth entry at index 3, after the three real
    // ones. The closing semicolon adds no empty code, or there would be a fifth.
    c.setCodes(QStringLiteral("102.02;999;"));
    EXPECT_EQ(c.codes(), QStringLiteral("102.02;999"));
    EXPECT_EQ(c.entryCount(), 4);
    EXPECT_TRUE(c.isExtra(3));
    // an exact comparison: "102.0" ticks nothing of "102.01"
    c.setCodes(QStringLiteral("102.0"));
    EXPECT_FALSE(c.isChecked(QStringLiteral("102.01")));
    // Only the three entries added at the top may remain, whatever codes were set in between.
    c.uncheckAll();
    EXPECT_EQ(c.entryCount(), 3) << "extra entries go with the ticks";
    EXPECT_EQ(c.codes(), QString());
}
