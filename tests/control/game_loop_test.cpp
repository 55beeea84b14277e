// The game loop on a window without a screen: the start, the pace, pauses, the lock sequence,
// damping and game over.
#include <gtest/gtest.h>

#include "control/game_loop.h"
#include "control/player_input.h"
#include "fake_window.h"
#include "model/contact_maps.h"
#include "model/fit_test.h"

namespace vardolin {
namespace {

using testing::DrawCall;
using testing::FakeWindow;

class GameLoop : public ::testing::Test {
  protected:
    GameLoop() {
        LoadShapes(g.Shapes, VARDOLIN_DATA_DIR);
        g.Random.seed(3);
        g.Clock = [this] { return w.now; };
    }
    // Starts a game and runs passes until the first piece has settled.
    void PlayToFirstLock() {
        StartGame(g, w);
        for (int i = 0; i < 100000 && RunPass(g, w) == PassResult::Falling; ++i) w.now += 1.0 / 240;
        ASSERT_EQ(w.locks, 1);
    }
    int SolidInWell() const {
        int n = 0;
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 17; ++r) n += g.Board(c, r) == kSolid;
        return n;
    }
    GameState g;
    FakeWindow w;
};

TEST_F(GameLoop, StartLaysOutAFreshGame) {
    g.Score = 999;
    w.showNextDown = false;  // the first preview is shown all the same
    StartGame(g, w);
    EXPECT_TRUE(g.Playing);
    EXPECT_EQ(g.Score, 0);
    EXPECT_EQ(g.Level, 1);
    EXPECT_EQ(g.FallSpeed, Store(0.2));
    EXPECT_EQ(w.score, "0000000");
    EXPECT_EQ(w.level, "1");
    EXPECT_EQ(w.clock, "00:00");
    EXPECT_TRUE(w.togglesEnabled);
    EXPECT_EQ(w.log, (std::vector<std::string>{"clear playfield", "grid", "clear preview",
                                               "pick next", "show next"}));
    EXPECT_EQ(g.CurShape, g.Shapes[g.CurShape].BaseShape);
    EXPECT_EQ(g.PieceX, float(g.Shapes[g.CurShape].SpawnX));
    EXPECT_EQ(g.PieceY, 1.0f);
    EXPECT_EQ(g.SpeedY, g.FallSpeed);
}

TEST_F(GameLoop, StartDuringAGameDoesNothing) {
    StartGame(g, w);
    g.Score = 300;
    w.log.clear();
    RunGame(g, w);
    EXPECT_EQ(g.Score, 300);
    EXPECT_TRUE(w.log.empty());
    EXPECT_EQ(w.pumps, 0);
}

TEST_F(GameLoop, PassesKeepAFixedRate) {
    w.At(12.0, [this] { w.closing = true; });
    RunGame(g, w, 240);
    // Two seconds of the game clock hold 480 passes (the 481st falls on the closing moment).
    EXPECT_NEAR(double(w.passTimes.size()), 480.0, 1.0);
    EXPECT_NEAR(w.passTimes[240] - w.passTimes[0], 1.0, 1e-9);
}

TEST_F(GameLoop, AStalledLoopCatchesUpAtMostEightPasses) {
    w.At(11.0, [this] { w.now += 3.0; });  // the machine stalls for three seconds
    w.At(14.5, [this] { w.closing = true; });
    RunGame(g, w, 240);
    int backToBack = 0;
    for (double t : w.passTimes) backToBack += t == 14.0;
    EXPECT_EQ(backToBack, 9);  // the late pass and eight owed ones, the rest dropped
    const double afterStall = w.passTimes.back() - 14.0;
    EXPECT_NEAR(afterStall, 0.5, 2.0 / 240);  // then back on the schedule
}

TEST_F(GameLoop, NothingMovesWhilePaused) {
    w.pauseDown = true;  // a game started with Pause down starts paused
    w.At(13.0, [this] { w.pauseDown = false; });
    w.At(13.5, [this] { w.closing = true; });
    RunGame(g, w, 240);
    ASSERT_FALSE(w.passTimes.empty());
    EXPECT_EQ(w.passTimes.front(), 13.0);
    EXPECT_EQ(w.eventWaits, 1);  // slept through the pause instead of spinning
    EXPECT_NEAR(double(w.passTimes.size()), 120.0, 1.0);
}

TEST_F(GameLoop, ClosingEndsTheGameAtOnce) {
    w.At(10.5, [this] { w.closing = true; });
    RunGame(g, w, 240);
    const size_t passes = w.passTimes.size();
    EXPECT_LE(w.passTimes.back(), 10.5);
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "game over"), 0);
    EXPECT_NEAR(double(passes), 120.0, 1.0);
}

TEST_F(GameLoop, SettledPieceIsDrawnWhereTheWellHoldsIt) {
    StartGame(g, w);
    const PieceShape& s = g.Shapes[g.CurShape];
    g.PieceX = 100.5f;  // resting on the floor between two columns, for a long time already
    g.PieceY = float(408 - s.Height);
    g.SpeedY = 0;
    g.RestSince = 1.0;
    g.SpeedX = 1.5f;  // a sideways speed at the moment it settles must not move its picture
    ASSERT_EQ(RunPass(g, w), PassResult::Locked);
    const DrawCall last = w.draws.back();
    EXPECT_EQ(last.x, 96);
    EXPECT_EQ(last.y, 408 - s.Height);
    for (int i = 1; i <= s.CellCount; ++i)
        EXPECT_EQ(g.Board(last.x / 24 + 1 + s.CellCol[i], last.y / 24 + 1 + s.CellRow[i]), kSolid);
    EXPECT_EQ(SolidInWell(), s.CellCount);
    EXPECT_EQ(g.Score, 100);
    EXPECT_EQ(w.score, "0000100");
    EXPECT_FALSE(g.BackSaved);
    // The next piece comes in at its start, to be drawn in the next pass.
    EXPECT_EQ(g.PieceY, 1.0f);
    EXPECT_EQ(g.PieceX, float(g.Shapes[g.CurShape].SpawnX));
    EXPECT_EQ(g.SpeedX, 0.0f);
    EXPECT_FALSE(g.Landed);
}

TEST_F(GameLoop, FirstPieceFallsAndSettlesOnItsOwn) {
    PlayToFirstLock();
    EXPECT_EQ(SolidInWell(), 4);
    EXPECT_EQ(g.Score, 100);
    // At 0.2 px per pass a piece takes about 8.5 s of passes at 240 per second to cross the well.
    EXPECT_GT(w.draws.size(), 1500u);
}

TEST_F(GameLoop, PreviewAfterALockFollowsShowNextPiece) {
    w.showNextDown = false;
    PlayToFirstLock();
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "show next"), 1);  // only the start's
    EXPECT_EQ(w.log.back(), "pick next");
}

TEST_F(GameLoop, LevelRisesOnceTheScorePassesItsThreshold) {
    struct Case {
        int scoreBefore;  // the settled piece adds 100
        int level;
        std::string label;
    };
    for (const Case& c : {Case{4900, 1, "1"}, Case{4901, 2, "2"}, Case{50000, 2, "2"}}) {
        GameState fresh = g;
        FakeWindow fw;
        fresh.Clock = [&fw] { return fw.now; };
        StartGame(fresh, fw);
        fresh.Score = c.scoreBefore;
        fresh.PieceY = 384.0f - 48.0f;  // any piece rests on the floor at once
        fresh.SpeedY = 0;
        fresh.RestSince = 1.0;
        for (int i = 0; i < 1000 && RunPass(fresh, fw) == PassResult::Falling; ++i) fw.now += 0.01;
        EXPECT_EQ(fresh.Level, c.level) << c.scoreBefore;
        EXPECT_EQ(fw.level, c.label) << c.scoreBefore;
        if (c.level == 2) {
            EXPECT_EQ(fresh.FallSpeed, 0.30000001192092896f);
        }
    }
}

TEST_F(GameLoop, SpeedsDieAwayAfterARelease) {
    StartGame(g, w);
    g.PieceY = 50.5f;  // in free fall, away from every grid line
    g.PieceX = 100.5f;
    g.SpeedX = Store(0.1);
    g.SpeedY = Store(0.25);
    KeyUp(g);
    int passesX = 0, passesY = 0;
    for (int pass = 1; pass <= 40; ++pass) {
        RunPass(g, w);
        if (g.SpeedX == 0 && passesX == 0) passesX = pass;
        if (g.SpeedY == g.FallSpeed && passesY == 0) passesY = pass;
    }
    EXPECT_EQ(passesX, 30);
    EXPECT_EQ(passesY, 5);
}

TEST_F(GameLoop, PieceStaysBetweenTheWalls) {
    StartGame(g, w);
    g.PieceY = 50.5f;
    g.PieceX = 0.2f;
    g.SpeedX = -0.5f;
    g.KeysUp = false;
    RunPass(g, w);
    EXPECT_EQ(g.PieceX, 0.0f);
    EXPECT_EQ(g.SpeedX, 0.0f);

    g.CurShape = 4;  // 72 wide
    BuildContactMaps(g, 4);
    g.PieceX = 168.0f;
    g.SpeedX = 0.5f;
    RunPass(g, w);
    EXPECT_EQ(g.PieceX, 168.0f);
    EXPECT_EQ(g.SpeedX, 0.0f);
    EXPECT_EQ(w.draws.back().x, 168);
}

TEST_F(GameLoop, GameEndsWhenTheNextPieceDoesNotFit) {
    w.At(10.0, [this] {
        for (int c = 1; c <= 10; ++c) g.Board(c, 2) = kSolid;  // no piece can come in any more
        g.Board(1, 2) = kFree;                                 // and the row is not full
        BuildContactMaps(g, g.CurShape);
    });
    RunGame(g, w, 240);
    EXPECT_FALSE(g.Playing);
    EXPECT_EQ(w.locks, 1);
    EXPECT_EQ(w.log.back(), "game over");
    EXPECT_FALSE(ShapeFits(g, g.CurShape, 0, 0, FitTest::Spawn));
    const size_t draws = w.draws.size();
    const float x = g.SpeedX;
    KeyDown(g, kKeyRight);  // keys change nothing after game over
    EXPECT_EQ(g.SpeedX, x);
    EXPECT_EQ(w.draws.size(), draws);
}

}  // namespace
}  // namespace vardolin
