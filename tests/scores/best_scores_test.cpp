// SPDX-License-Identifier: MIT
// The table of the ten best games: order, ties, the cut at ten, which score enters, and merging.
#include <gtest/gtest.h>

#include "scores/best_scores.h"

namespace vardolin {
namespace {

ScoreEntry Game(const char* name, int64_t score) {
    return {name, score, 1, "01:00", "2026-01-01", {}};
}

std::vector<std::string> Names(const ScoreTable& table) {
    std::vector<std::string> names;
    for (const ScoreEntry& e : table) names.push_back(e.name);
    return names;
}

// Ten games scoring 1000, 900, ..., 100, named a..j.
ScoreTable FullTable() {
    ScoreTable table;
    for (int i = 0; i < 10; ++i)
        table.push_back(Game(std::string(1, char('a' + i)).c_str(), 1000 - 100 * i));
    return table;
}

TEST(BestScores, WhichScoresEnter) {
    const ScoreTable full = FullTable();
    EXPECT_TRUE(EntersTable({}, 0));  // an empty table takes any game
    EXPECT_TRUE(EntersTable({Game("a", 500)}, 1));
    EXPECT_TRUE(EntersTable(full, 101));
    EXPECT_FALSE(EntersTable(full, 100));  // equal to the tenth is not enough
    EXPECT_FALSE(EntersTable(full, 5));
    // However the table came in, its lowest score is what must be beaten.
    ScoreTable shuffled = {full[9], full[3], full[0], full[7], full[1],
                           full[8], full[2], full[5], full[4], full[6]};
    EXPECT_FALSE(EntersTable(shuffled, 100));
    EXPECT_TRUE(EntersTable(shuffled, 150));
}

TEST(BestScores, AddKeepsTenBestFirstAndTiesBehindTheOlder) {
    struct Case {
        int64_t score;
        int row;
        const char* last;  // the tenth name afterwards
    };
    const Case cases[] = {
        {2000, 0, "i"},  {1000, 1, "i"}, {550, 5, "i"},
        {101, 9, "new"}, {100, -1, "j"}, {0, -1, "j"},
    };
    for (const Case& c : cases) {
        ScoreTable table = FullTable();
        EXPECT_EQ(AddToTable(table, Game("new", c.score)), c.row) << c.score;
        ASSERT_EQ(table.size(), 10u);
        EXPECT_EQ(table.back().name, c.last) << c.score;
        for (size_t i = 1; i < table.size(); ++i) EXPECT_GE(table[i - 1].score, table[i].score);
    }
    // The same game twice: the later one sits below the earlier.
    ScoreTable table;
    EXPECT_EQ(AddToTable(table, Game("x", 300)), 0);
    EXPECT_EQ(AddToTable(table, Game("x", 300)), 1);
    EXPECT_EQ(AddToTable(table, Game("y", 300)), 2);
    EXPECT_EQ(Names(table), (std::vector<std::string>{"x", "x", "y"}));
}

TEST(BestScores, MergingTwoTablesLosesNoneOfTheBest) {
    // What two games ending at once wrote: each table has its own new game.
    ScoreTable mine = {Game("m1", 700), Game("m2", 300)};
    ScoreTable theirs = {Game("t1", 300), Game("t2", 900), Game("t3", 50)};
    EXPECT_EQ(Names(MergeTables(mine, theirs)),
              (std::vector<std::string>{"t2", "m1", "m2", "t1", "t3"}));
    EXPECT_EQ(Names(MergeTables(theirs, mine)),
              (std::vector<std::string>{"t2", "m1", "t1", "m2", "t3"}));
    // Two full tables keep only the ten best of both.
    ScoreTable high = FullTable();
    for (ScoreEntry& e : high) e.score += 50;
    const ScoreTable merged = MergeTables(FullTable(), high);
    ASSERT_EQ(merged.size(), 10u);
    EXPECT_EQ(merged.front().score, 1050);
    EXPECT_EQ(merged.back().score, 600);  // 1050, 1000, 950, ..., 600
    EXPECT_TRUE(MergeTables({}, {}).empty());
}

}  // namespace
}  // namespace vardolin
