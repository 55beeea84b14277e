// SPDX-License-Identifier: MIT
// The text of the best-scores file, and back: a small INI file that a person can read, whose
// every value is one a real game can have. Needs nothing of Qt but its core.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

#include "scores/best_scores.h"

namespace vardolin {

// What the file holds: the table and the name the player last gave.
struct ScoreData {
    ScoreTable table;
    QString lastName;
};

// A name is at most this many characters (a letter with its accents, an emoji of several code
// points: what the eye takes as one), and at most this many UTF-16 units however few they are.
constexpr int kNameCharacters = 24;
constexpr int kNameUnits = 64;
// The game's score stops at the largest 32-bit number, and so does its level.
constexpr int64_t kHighestScore = 2147483647;
constexpr int64_t kHighestLevel = 2147483647;

// The file's text, and back; nothing when the text is not a table this game wrote, or holds a
// game no game could have been.
QByteArray FormatScores(const ScoreData& data);
std::optional<ScoreData> ParseScores(const QByteArray& text);

// True when a game with these values could have been played: a score and a level the game can
// reach together, a clock of mm:ss, a day of the calendar.
bool RealEntry(const ScoreEntry& entry);

// A name as the table keeps it: no control characters, no marks that turn the direction of the
// text, no spaces around it, cut at a whole character within the limits above.
QString CleanName(const QString& name);

}  // namespace vardolin
