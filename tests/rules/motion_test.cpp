// SPDX-License-Identifier: MIT
// The motion step with the one-cell shape on the well: blocks, the rest timer, the release rules
// and settling. Floats are compared exactly: the step must round as the game always has.
#include <gtest/gtest.h>

#include "rules/contact_maps.h"
#include "rules/motion.h"
#include "support/model_fixtures.h"

namespace vardolin {
namespace {

using testing::OneCellGame;

class MotionStep : public ::testing::Test {
  protected:
    // Puts the piece at (x, y) with speeds (vx, vy) and makes the game loop's own call.
    void Step(float x, float y, float vx, float vy) {
        g.PieceX = x;
        g.PieceY = y;
        g.SpeedX = vx;
        g.SpeedY = vy;
        Step();
    }
    void Step() { MoveStep(g, clock, g.CurShape, g.PieceX, g.PieceY, g.SpeedX, g.SpeedY); }
    void Solid(int col, int row) {
        g.Board(col, row) = kSolid;
        BuildContactMaps(g, 1);
    }
    int SolidCellsInWell() const {
        int n = 0;
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 17; ++r) n += g.Board(c, r) == kSolid;
        return n;
    }

    OneCellGame t;
    GameState& g = t.g;
    GameClock& clock = t.clock;
};

TEST_F(MotionStep, CrossingIntoABlockedRowStopsOnItsTopLine) {
    Step(48.0f, 383.9f, 0.0f, Store(0.2));
    EXPECT_EQ(g.PieceY, 384.0f);
    EXPECT_EQ(g.SpeedY, 0.0f);
    EXPECT_TRUE(g.BlockedDown);
    EXPECT_EQ(g.RestSince, 100.0);
    EXPECT_FALSE(g.Landed);
}

TEST_F(MotionStep, SettlesOnlyAfterMoreThanHalfASecondOfRest) {
    Step(48.0f, 384.0f, 0.0f, 0.0f);
    ASSERT_EQ(g.RestSince, 100.0);
    t.now = 100.5;  // exactly half a second: not yet
    Step();
    EXPECT_FALSE(g.Landed);
    EXPECT_EQ(g.Board(3, 17), kFree);
    t.now = 100.5001;
    Step();
    EXPECT_TRUE(g.Landed);
    EXPECT_EQ(g.Board(3, 17), kSolid);
    EXPECT_EQ(g.PieceX, 48.0f);
    EXPECT_EQ(g.PieceY, 384.0f);
    EXPECT_EQ(SolidCellsInWell(), 1);
}

TEST_F(MotionStep, SettlingPicksTheColumnHoldingMoreThanHalfThePiece) {
    struct Case {
        float x;
        int column;
    };
    for (const Case c : {Case{40.0f, 3}, Case{36.0f, 2}}) {
        OneCellGame fresh;
        GameState& s = fresh.g;
        s.RestSince = 1.0;  // resting for a long time already
        s.PieceX = c.x;
        s.PieceY = 384.0f;
        MoveStep(s, fresh.clock, 1, s.PieceX, s.PieceY, s.SpeedX, s.SpeedY);
        EXPECT_TRUE(s.Landed) << c.x;
        EXPECT_EQ(s.PieceX, float(24 * (c.column - 1))) << c.x;
        EXPECT_EQ(s.Board(c.column, 17), kSolid) << c.x;
    }
}

TEST_F(MotionStep, PieceHeldOnlyUnderItsRightColumnSettlesThere) {
    Solid(3, 11);  // column 2 of row 11 stays free
    g.RestSince = 1.0;
    Step(30.0f, 216.0f, 0.0f, 0.0f);
    EXPECT_TRUE(g.Landed);
    EXPECT_EQ(g.PieceX, 48.0f);
    EXPECT_EQ(g.PieceY, 216.0f);
    EXPECT_EQ(g.Board(3, 10), kSolid);
    EXPECT_EQ(g.SpeedY, g.FallSpeed);  // the first trial step found the way down free
}

TEST_F(MotionStep, SideBlocks) {
    Step(0.0f, 100.0f, -0.5f, Store(0.2));  // the left wall is held by the game loop's clamp
    EXPECT_EQ(g.PieceX, 0.0f);
    EXPECT_EQ(g.SpeedX, -0.5f);
    EXPECT_FALSE(g.BlockedLeft);

    Step(216.0f, 100.0f, 0.5f, Store(0.2));  // the right wall
    EXPECT_EQ(g.PieceX, 216.0f);
    EXPECT_EQ(g.SpeedX, 0.0f);
    EXPECT_TRUE(g.BlockedRight);
}

TEST_F(MotionStep, FastPieceIsTestedWhereItsLeftEdgeCrossesAColumn) {
    Solid(6, 5);
    const float y = 96.0f;  // the top line of row 5
    Step(95.0f, y, 2.0f, 0.0f);
    EXPECT_EQ(g.PieceX, 95.0f);
    EXPECT_FALSE(g.BlockedRight);
    Step(97.0f, y, 2.0f, 0.0f);
    EXPECT_EQ(g.PieceX, 97.0f);
    EXPECT_EQ(g.SpeedX, 2.0f);
    Step(119.0f, y, 2.0f, 0.0f);
    EXPECT_EQ(g.PieceX, 96.0f);
    EXPECT_EQ(g.SpeedX, 0.0f);
    EXPECT_TRUE(g.BlockedRight);
}

TEST_F(MotionStep, ReleaseRules) {
    const float fall = g.FallSpeed;
    const float push = Store(0.1);
    struct Case {
        const char* name;
        std::function<void(GameState&)> setUp;
        float x, y;
        float expectX, expectY, expectVX, expectVY;
        double expectRest;
    };
    const Case cases[] = {
        {"block on the right has just ended, Right held: push right, timer kept",
         [](GameState& s) {
             s.WasBlockedRight = true;
             s.HoldRight = true;
             s.RestSince = 50;
         },
         50.0f, 50.5f, 51.0f, 50.5f, push, fall, 50},
        {"block on the left has just ended, Left held: push left, timer kept",
         [](GameState& s) {
             s.WasBlockedLeft = true;
             s.HoldLeft = true;
             s.RestSince = 50;
         },
         50.0f, 50.5f, 49.0f, 50.5f, -push, fall, 50},
        {"support has just gone: one pixel down and falling; 6.4 does not run",
         [](GameState& s) {
             s.WasBlockedDown = true;
             s.HoldRight = true;
             s.Board(2, 3) = kSolid;  // a block on the left
             BuildContactMaps(s, 1);
         },
         48.0f, 50.5f, 48.0f, 51.5f, 0.0f, fall, 0},
        {"held away from a block on the left: pushed off it",
         [](GameState& s) {
             s.HoldRight = true;
             s.Board(2, 3) = kSolid;
             BuildContactMaps(s, 1);
         },
         48.0f, 50.5f, 49.0f, 50.5f, push, fall, 0},
        {"held away from a block on the right: pushed off it",
         [](GameState& s) {
             s.HoldLeft = true;
             s.Board(4, 3) = kSolid;
             BuildContactMaps(s, 1);
         },
         48.0f, 50.5f, 47.0f, 50.5f, -push, fall, 0},
        {"nothing aligned, nothing crossed: flags false and the timer cleared",
         [](GameState& s) { s.RestSince = 50; }, 50.0f, 50.5f, 50.0f, 50.5f, 0.0f, fall, 0},
    };
    for (const Case& c : cases) {
        OneCellGame fresh;
        GameState& s = fresh.g;
        c.setUp(s);
        s.PieceX = c.x;
        s.PieceY = c.y;
        s.SpeedX = 0;
        s.SpeedY = fall;
        s.BlockedDown = s.BlockedLeft = s.BlockedRight = true;  // must be rewritten
        MoveStep(s, fresh.clock, 1, s.PieceX, s.PieceY, s.SpeedX, s.SpeedY);
        EXPECT_EQ(s.PieceX, c.expectX) << c.name;
        EXPECT_EQ(s.PieceY, c.expectY) << c.name;
        EXPECT_EQ(s.SpeedX, c.expectVX) << c.name;
        EXPECT_EQ(s.SpeedY, c.expectVY) << c.name;
        EXPECT_EQ(s.RestSince, c.expectRest) << c.name;
        EXPECT_FALSE(s.BlockedDown) << c.name;
    }
}

TEST_F(MotionStep, StoppedPieceFallsAgainOnlyWhenTheWayDownIsTested) {
    Step(48.0f, 48.0f, 0.0f, 0.0f);  // aligned: the way down is tested and found free
    EXPECT_EQ(g.SpeedY, g.FallSpeed);
    Step(48.0f, 50.5f, 0.0f, 0.0f);  // no test runs
    EXPECT_EQ(g.SpeedY, 0.0f);
}

TEST_F(MotionStep, TrialStepsNeverSettleThePieceAgain) {
    double seconds = 100;
    clock = [&seconds] { return seconds += 1.0; };  // a whole second passes between readings
    Step(40.0f, 384.0f, 0.0f, 0.0f);                // starts the timer
    Step();                                         // settles; its trial steps start it again
    EXPECT_TRUE(g.Landed);
    EXPECT_EQ(SolidCellsInWell(), 1);
    EXPECT_EQ(g.Board(3, 17), kSolid);
}

TEST_F(MotionStep, PieceNeverSettlesOntoASolidCell) {
    Solid(3, 11);
    Solid(3, 10);  // the piece lies over this cell when it comes to rest
    g.PieceX = 48.0f;
    g.PieceY = 216.0f;
    SettlePiece(g, clock, 1, g.PieceX, g.PieceY);
    EXPECT_EQ(g.PieceX, 72.0f);  // the other of its two columns
    EXPECT_EQ(g.PieceY, 216.0f);
    EXPECT_EQ(g.Board(4, 10), kSolid);

    OneCellGame fresh;  // both columns taken in its row: one row up, in its own column first
    GameState& s = fresh.g;
    for (auto [c, r] : {std::pair{3, 11}, {3, 10}, {4, 10}}) s.Board(c, r) = kSolid;
    BuildContactMaps(s, 1);
    s.PieceX = 48.0f;
    s.PieceY = 216.0f;
    SettlePiece(s, fresh.clock, 1, s.PieceX, s.PieceY);
    EXPECT_EQ(s.PieceX, 48.0f);
    EXPECT_EQ(s.PieceY, 192.0f);
    EXPECT_EQ(s.Board(3, 9), kSolid);
}

TEST(SpeedLimit, ClampsToTwelvePixelsPerPass) {
    EXPECT_EQ(ClampSpeed(13.0), 12.0f);
    EXPECT_EQ(ClampSpeed(-20.0), -12.0f);
    EXPECT_EQ(ClampSpeed(0.3), Store(0.3));
    EXPECT_EQ(ClampSpeed(12.0), 12.0f);
}

TEST(Score, AdditionsStopAtTheLargestScore) {
    int32_t score = 2147483000;
    AddScore(score, 600);
    EXPECT_EQ(score, 2147483600);
    AddScore(score, 1600.0 * 1000);
    EXPECT_EQ(score, 2147483647);
    AddScore(score, 100);
    EXPECT_EQ(score, 2147483647);
}

}  // namespace
}  // namespace vardolin
