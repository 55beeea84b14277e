// SPDX-License-Identifier: MIT
// The texts of the score, level and clock labels.
#pragma once

#include <string>

namespace vardolin {

// The score zero-padded to 7 digits; of a longer score only its last 7 digits.
std::string ScoreText(int score);

// The level's plain decimal digits.
std::string LevelText(int level);

// What the labels read before the first game and again at the start of each: no points, the
// first level, no time on the clock.
struct LabelTexts {
    std::string score;
    std::string level;
    std::string clock;
};
LabelTexts StartLabelTexts();

// The clock at a game time in whole seconds: "mm:ss", seconds 00..59, minutes keeping only their
// last 2 digits.
std::string ClockText(long long seconds);

}  // namespace vardolin
