// SPDX-License-Identifier: MIT
// The table of the ten best games: their order, which score enters it and how two tables join.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vardolin {

// One finished game as the table keeps it.
struct ScoreEntry {
    std::string name;  // at most kMaxNameLength characters
    int64_t score = 0;
    int level = 1;
    std::string time;  // the clock label at game over, "mm:ss"
    std::string date;  // the day the game ended, "yyyy-mm-dd"
    // The file name of the game's recording in the replays folder beside the table, or empty.
    std::string replay;

    bool operator==(const ScoreEntry&) const = default;
};

// Best first. Of equal scores the one that got there first stays ahead, so a new game must beat
// a score to pass it.
using ScoreTable = std::vector<ScoreEntry>;

constexpr std::size_t kBestScoreRows = 10;

// The longest name a player may give: what the name prompt takes and what the file keeps.
constexpr int kMaxNameLength = 24;

// True when a game of this score would find a place in the table.
bool EntersTable(const ScoreTable& table, int64_t score);

// Both tables in one, best first, the first table's entries ahead of the second's equal scores,
// cut to the ten best. Each table is put in order first, whatever order it came in.
ScoreTable MergeTables(const ScoreTable& first, const ScoreTable& second);

// Adds a game to the table; its row (0 the best), or -1 when it did not enter.
int AddToTable(ScoreTable& table, const ScoreEntry& entry);

}  // namespace vardolin
