// SPDX-License-Identifier: MIT
// The score, level and clock texts.
#include <gtest/gtest.h>

#include "game/labels.h"

namespace vardolin {
namespace {

TEST(Labels, ScoreIsPaddedOrCutToSevenDigits) {
    const std::pair<int, const char*> cases[] = {
        {0, "0000000"},       {100, "0000100"},      {700, "0000700"},
        {1234567, "1234567"}, {12345678, "2345678"}, {2147483647, "7483647"},
    };
    for (auto [score, text] : cases) EXPECT_EQ(ScoreText(score), text) << score;
}

TEST(Labels, LevelIsItsPlainDigits) {
    EXPECT_EQ(LevelText(1), "1");
    EXPECT_EQ(LevelText(12), "12");
}

TEST(Labels, ClockCountsSecondsAndRollsOver) {
    const std::pair<const char*, const char*> cases[] = {
        {"00:00", "00:01"}, {"00:59", "01:00"}, {"09:59", "10:00"},
        {"42:17", "42:18"}, {"99:59", "00:00"},
    };
    for (auto [before, after] : cases) EXPECT_EQ(NextClockText(before), after) << before;
}

}  // namespace
}  // namespace vardolin
