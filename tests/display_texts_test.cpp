// SPDX-License-Identifier: MIT
#include "display_texts.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

namespace ovinta {
namespace {

// Minutes are not carried into hours, and each part has at least two digits. 4000 seconds are 66 *
// 60 + 40, hence "66:40"; 7200 give "120:00".
TEST(DisplayTexts, DurationsBecomeMinutesAndSecondsAndPlainSeconds) {
    struct Row {
        std::int16_t seconds;
        const char* minSec;
        const char* plain;
    };
    // The last two rows are the edges of the type: 32767 is the largest int16_t, 546 * 60 + 7, and
    // a negative duration counts as zero.
    const Row rows[] = {
        {0, "00:00", "00"},         {1, "00:01", "01"},       {9, "00:09", "09"},
        {10, "00:10", "10"},        {59, "00:59", "59"},      {60, "01:00", "60"},
        {61, "01:01", "61"},        {599, "09:59", "599"},    {600, "10:00", "600"},
        {3599, "59:59", "3599"},    {3600, "60:00", "3600"},  {4000, "66:40", "4000"},
        {4799, "79:59", "4799"},    {4800, "80:00", "4800"},  {5999, "99:59", "5999"},
        {6000, "100:00", "6000"},   {7199, "119:59", "7199"}, {7200, "120:00", "7200"},
        {32767, "546:07", "32767"}, {-1, "00:00", "00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.seconds);
        EXPECT_EQ(FormatMinSec(row.seconds), row.minSec);
        EXPECT_EQ(FormatSeconds(row.seconds), row.plain);
    }
}

TEST(DisplayTexts, BitratesGetTheirUnitWithoutPaddingOrFraction) {
    struct Row {
        double kbps;
        const char* text;
    };
    // The fraction is cut, not rounded: 1561.9 shows 1561. Negative rates show 0, and 1e12 stops
    // at the largest 32-bit integer, so the limit has to be applied before any conversion to int,
    // which is undefined for values out of range.
    const Row rows[] = {
        {179, "179 KBit/S"},   {999, "999 KBit/S"},         {1000, "1000 KBit/S"}, {1561, "1561 KBit/S"},
        {2088, "2088 KBit/S"}, {2600, "2600 KBit/S"},       {5, "5 KBit/S"},       {1561.9, "1561 KBit/S"},
        {-3, "0 KBit/S"},      {1e12, "2147483647 KBit/S"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kbps);
        EXPECT_EQ(FormatBitrate(row.kbps), row.text);
    }
}

// Groups thousands with '.' as German settings do.
struct GermanStyleNumbers : std::numpunct<char> {
    char do_thousands_sep() const override { return '.'; }
    // The character with the value 3, not the digit: groups of three, repeated to the left, so
    // that a stream using this locale writes 7200 as 7.200.
    std::string do_grouping() const override { return "\3"; }
    char do_decimal_point() const override { return ','; }
};

TEST(DisplayTexts, IgnoreAGlobalLocaleThatGroupsThousands) {
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new GermanStyleNumbers));
    // Also try the C library's own settings, where the machine has them.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    // Needed as well as the C++ locale, because a locale built from a single facet has no name and
    // leaves the C library's settings alone. Where the machine lacks this one, the call changes
    // nothing.
    std::setlocale(LC_ALL, "de_DE.UTF-8");

    // EXPECT rather than ASSERT in these checks: a failed ASSERT would return before the locales
    // are put back and disturb later tests.
    EXPECT_EQ(FormatSeconds(7200), "7200");
    EXPECT_EQ(FormatMinSec(7200), "120:00");
    EXPECT_EQ(FormatBitrate(2600), "2600 KBit/S");

    // previousC has to be a copy, since a later setlocale call may overwrite the text the earlier
    // one returned.
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);
}

}  // namespace
}  // namespace ovinta
