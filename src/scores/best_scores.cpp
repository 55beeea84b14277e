// SPDX-License-Identifier: MIT
// The table of the ten best games: their order, which score enters it and how two tables join.
#include "scores/best_scores.h"

#include <algorithm>

namespace vardolin {

namespace {

void PutInOrder(ScoreTable& table) {
    // Stable: equal scores keep the order in which they came.
    std::stable_sort(table.begin(), table.end(),
                     [](const ScoreEntry& a, const ScoreEntry& b) { return a.score > b.score; });
    if (table.size() > kBestScoreRows) table.resize(kBestScoreRows);
}

}  // namespace

bool EntersTable(const ScoreTable& table, int64_t score) {
    if (table.size() < kBestScoreRows) return true;
    ScoreTable ordered = table;
    PutInOrder(ordered);
    return score > ordered.back().score;
}

ScoreTable MergeTables(const ScoreTable& first, const ScoreTable& second) {
    ScoreTable merged = first;
    PutInOrder(merged);
    ScoreTable tail = second;
    PutInOrder(tail);
    merged.insert(merged.end(), tail.begin(), tail.end());
    PutInOrder(merged);
    return merged;
}

int AddToTable(ScoreTable& table, const ScoreEntry& entry) {
    if (!EntersTable(table, entry.score)) {
        PutInOrder(table);
        return -1;
    }
    table = MergeTables(table, {entry});
    // The new game sits after every equal score that was there before it.
    for (std::size_t row = table.size(); row-- > 0;)
        if (table[row] == entry) return int(row);
    return -1;
}

}  // namespace vardolin
