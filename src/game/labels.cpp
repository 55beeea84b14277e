// SPDX-License-Identifier: MIT
// The texts of the score, level and clock labels.
#include "game/labels.h"

#include "rules/speed_rules.h"

namespace vardolin {

namespace {

// The last n characters of a string of zeros followed by the number's digits.
std::string LastDigits(long long number, size_t n) {
    const std::string padded = std::string(n, '0') + std::to_string(number);
    return padded.substr(padded.size() - n);
}

}  // namespace

std::string ScoreText(int score) {
    return LastDigits(score, 7);
}

std::string LevelText(int level) {
    return std::to_string(level);
}

LabelTexts StartLabelTexts() {
    return {ScoreText(0), LevelText(kStartLevel), ClockText(0)};
}

std::string ClockText(long long seconds) {
    return LastDigits(seconds / 60, 2) + ":" + LastDigits(seconds % 60, 2);
}

}  // namespace vardolin
