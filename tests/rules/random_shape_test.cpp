// SPDX-License-Identifier: MIT
// The draw of the next shape from the game's generator.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "rules/random_shape.h"

namespace vardolin {
namespace {

TEST(RandomShape, DrawsEveryIndexAndNothingElse) {
    EXPECT_EQ(ShapeFromDraw(0), 1);
    EXPECT_EQ(ShapeFromDraw(0xFFFFFFFFu), 19);  // the largest r below 1
    EXPECT_EQ(ShapeFromDraw(0x000000FFu), 1);   // the low bits play no part
    std::mt19937 random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(RandomShape(random));
    EXPECT_EQ(seen.size(), 19u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 19);
}

}  // namespace
}  // namespace vardolin
