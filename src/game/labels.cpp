// SPDX-License-Identifier: MIT
// The texts of the score, level and clock labels.
#include "game/labels.h"

#include <cctype>

#include "rules/speed_rules.h"

namespace vardolin {

namespace {

// The last n characters of a string of zeros followed by the number's digits.
std::string LastDigits(long long number, size_t n) {
    const std::string padded = std::string(n, '0') + std::to_string(number);
    return padded.substr(padded.size() - n);
}

// The number written in a two-character field; anything that is not a digit counts as 0.
int FieldValue(const std::string& field) {
    int value = 0;
    for (char ch : field)
        value = value * 10 + (std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0' : 0);
    return value;
}

}  // namespace

std::string ScoreText(int score) {
    return LastDigits(score, 7);
}

std::string LevelText(int level) {
    return std::to_string(level);
}

LabelTexts StartLabelTexts() {
    return {ScoreText(0), LevelText(kStartLevel), "00:00"};
}

std::string NextClockText(const std::string& clock) {
    // The label's text is the clock's whole state: minutes in front, seconds at the back.
    int minutes = FieldValue(clock.substr(0, 2));
    int seconds = FieldValue(clock.size() >= 2 ? clock.substr(clock.size() - 2) : clock);
    if (++seconds == 60) {
        ++minutes;
        seconds = 0;
    }
    return LastDigits(minutes, 2) + ":" + LastDigits(seconds, 2);
}

}  // namespace vardolin
