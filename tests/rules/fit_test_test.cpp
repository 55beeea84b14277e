// SPDX-License-Identifier: MIT
// The fit test: its bounds, its alignment table and the spawn test.
#include <gtest/gtest.h>

#include "rules/contact_maps.h"
#include "rules/fit_test.h"
#include "support/model_fixtures.h"

namespace vardolin {
namespace {

using testing::OneCellGame;
using testing::ShippedShapes;

// Record 4 of the shipped catalogue lies 72 x 48 and turns into record 5, 48 x 72.
constexpr int kWide = 4;
// Record 3 is the upright long piece, 24 x 96, which turns into the flat one (RotateDX -36).
constexpr int kUpright = 3;

GameState ShippedOnEmptyWell() {
    GameState g;
    g.Shapes = ShippedShapes();
    ResetBoard(g);
    return g;
}

TEST(FitTest, BoundsOfTheRotationCandidate) {
    OneCellGame t;  // a one-cell shape turns into itself with no shift
    struct Case {
        float x, y;
        bool fits;
    };
    const Case cases[] = {
        {216.0f, 100.0f, true},   // right edge exactly on 240
        {216.5f, 100.0f, false},  // 240.5
        {100.0f, 360.0f, true},   // bottom edge exactly on 384
        {100.0f, 361.0f, false},  // 385
        {100.0f, 384.0f, false},  // resting on the floor: the bottom row never fits
        {-0.5f, 100.0f, false},  {0.0f, 0.0f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShapeFits(t.g, 1, c.x, c.y, FitTest::Rotation), c.fits) << c.x << "," << c.y;
}

TEST(FitTest, RotationShiftNearTheLeftWallIsRefused) {
    const GameState g = ShippedOnEmptyWell();
    ASSERT_EQ(g.Shapes[kUpright].RotateDX, -36);
    EXPECT_FALSE(ShapeFits(g, kUpright, 24.0f, 100.0f, FitTest::Rotation));
    EXPECT_TRUE(ShapeFits(g, kUpright, 48.0f, 100.0f, FitTest::Rotation));
}

TEST(FitTest, UnalignedCandidateCoversBlocksOfFourCells) {
    GameState g = ShippedOnEmptyWell();
    ASSERT_EQ(g.Shapes[kWide].RotateDX, 12);
    ASSERT_EQ(g.Shapes[kWide].RotateDY, -12);
    // The candidate lies at (108, 228): origin cell (5, 10), straddling both ways. Its cell
    // (0, 0) overlaps (6, 10) only because it straddles; (7, 10) it does not reach.
    g.Board(7, 10) = kSolid;
    EXPECT_TRUE(ShapeFits(g, kWide, 96.0f, 240.0f, FitTest::Rotation));
    g.Board(6, 10) = kSolid;
    EXPECT_FALSE(ShapeFits(g, kWide, 96.0f, 240.0f, FitTest::Rotation));
}

TEST(FitTest, OneCellAlignmentDecidesWhichNeighboursCount) {
    OneCellGame t;
    GameState& g = t.g;
    g.Board(6, 5) = kSolid;                                            // right of the cell (5, 5)
    EXPECT_FALSE(ShapeFits(g, 1, 100.0f, 100.0f, FitTest::Rotation));  // straddles into it
    EXPECT_TRUE(ShapeFits(g, 1, 96.7f, 100.0f, FitTest::Rotation));    // aligned in x
    EXPECT_TRUE(ShapeFits(g, 1, 96.0f, 96.0f, FitTest::Rotation));
    g.Board(5, 6) = kSolid;                                           // below it
    EXPECT_FALSE(ShapeFits(g, 1, 96.0f, 100.0f, FitTest::Rotation));  // aligned in x only
}

TEST(FitTest, SpawnTest) {
    GameState g = ShippedOnEmptyWell();
    const int s = kWide;  // cells (1,0) (2,0) (0,1) (1,1); spawns at x 86: columns 4..7
    ASSERT_EQ(g.Shapes[s].SpawnX, 86);
    EXPECT_TRUE(ShapeFits(g, s, 0, 0, FitTest::Spawn));
    g.Board(4, 3) = kSolid;  // directly below the lowest cell of the shape's first column
    EXPECT_FALSE(ShapeFits(g, s, 0, 0, FitTest::Spawn));
    EXPECT_FALSE(ShapeFits(g, s, 200.0f, 300.0f, FitTest::Spawn));  // x and y play no part
    ResetBoard(g);
    g.Board(8, 3) = kSolid;  // beyond the columns the piece covers
    EXPECT_TRUE(ShapeFits(g, s, 0, 0, FitTest::Spawn));
    g.Board(7, 1) = kSolid;  // row 1, within them
    EXPECT_FALSE(ShapeFits(g, s, 0, 0, FitTest::Spawn));
}

}  // namespace
}  // namespace vardolin
