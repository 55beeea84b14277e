// SPDX-License-Identifier: MIT
// Row clearing: which rows go, in which order, the bonus, and how the well comes down.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "rules/contact_maps.h"
#include "rules/row_clearing.h"

namespace vardolin {
namespace {

// Fills the given rows completely and every other row with a pattern of its own, so that each
// row can be followed as it moves down.
GameState WellWithFullRows(const std::set<int>& full) {
    GameState g;
    ResetBoard(g);
    for (int r = 1; r <= 17; ++r)
        for (int c = 1; c <= 10; ++c)
            if (full.count(r) || (r > 6 && (c * 7 + r) % 5 == 0)) g.Board(c, r) = kSolid;
    return g;
}

using Rows = std::vector<std::vector<Cell>>;  // rows 1..17 of the playing area, top first

Rows PlayingArea(const GameState& g) {
    Rows rows;
    for (int r = 1; r <= 17; ++r) {
        std::vector<Cell> row;
        for (int c = 1; c <= 10; ++c) row.push_back(g.Board(c, r));
        rows.push_back(row);
    }
    return rows;
}

// The well after removing the given rows and letting everything above come down.
Rows WithoutRows(const Rows& before, const std::set<int>& removed) {
    Rows kept;
    for (int r = 1; r <= 17; ++r)
        if (!removed.count(r)) kept.push_back(before[r - 1]);
    Rows after(removed.size(), std::vector<Cell>(10, kFree));
    after.insert(after.end(), kept.begin(), kept.end());
    return after;
}

TEST(ClearFullRows, RemovesUpToFourRowsLowestFirst) {
    struct Case {
        std::set<int> full;
        std::set<int> removed;
        std::vector<int> pictureRows;  // the rows the picture is told to collapse, in order
        int level;
        int bonus;
    };
    const Case cases[] = {
        {{}, {}, {}, 1, 0},
        {{17}, {17}, {17}, 1, 200},
        {{17, 16}, {17, 16}, {17, 17}, 1, 400},
        {{17, 15}, {17, 15}, {17, 16}, 1, 400},
        {{14, 15, 16, 17}, {14, 15, 16, 17}, {17, 17, 17, 17}, 1, 1600},
        {{1}, {1}, {1}, 1, 200},
        {{10, 12}, {10, 12}, {12, 11}, 3, 1200},
        {{13, 14, 15, 16, 17}, {14, 15, 16, 17}, {17, 17, 17, 17}, 2, 3200},  // the fifth stays
    };
    for (const Case& c : cases) {
        GameState g = WellWithFullRows(c.full);
        g.Level = c.level;
        g.Score = 100;
        const Rows expected = WithoutRows(PlayingArea(g), c.removed);
        std::vector<int> pictureRows;
        const int k = ClearFullRows(g, [&](int row) { pictureRows.push_back(row); });
        EXPECT_EQ(k, int(c.removed.size()));
        EXPECT_EQ(pictureRows, c.pictureRows);
        EXPECT_EQ(g.Score, 100 + c.bonus);
        EXPECT_EQ(PlayingArea(g), expected);
        for (int r = 1; r <= 18; ++r) EXPECT_EQ(g.Board(0, r), kSolid);
        for (int r = 1; r <= 18; ++r) EXPECT_EQ(g.Board(11, r), kSolid);
        for (int col = 0; col <= 11; ++col) EXPECT_EQ(g.Board(col, 18), kSolid);
    }
}

}  // namespace
}  // namespace vardolin
