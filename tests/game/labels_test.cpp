// SPDX-License-Identifier: MIT
// The score, level and clock texts.
#include <gtest/gtest.h>

#include "game/labels.h"

namespace vardolin {
namespace {

// Scores over seven digits keep their last seven: 12345678 gives "2345678".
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

// Minutes are shown modulo 100: 6000 s is 100 minutes, shown "00:00", and 6061 s is 101 minutes
// and 1 second, shown "01:01".
TEST(Labels, ClockCountsSecondsAndRollsOver) {
    const std::pair<long long, const char*> cases[] = {
        {0, "00:00"},   {1, "00:01"},    {59, "00:59"},   {60, "01:00"},   {599, "09:59"},
        {600, "10:00"}, {2537, "42:17"}, {5999, "99:59"}, {6000, "00:00"}, {6061, "01:01"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(ClockText(seconds), text) << seconds;
}

}  // namespace
}  // namespace vardolin
