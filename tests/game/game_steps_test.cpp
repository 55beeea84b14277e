// SPDX-License-Identifier: MIT
// A game on a window without a screen: the start, pauses, the clock, the lock sequence, damping,
// the walls, the release rules and game over, all driven through the game's own door; and the
// pace of passes on a real clock.
#include <gtest/gtest.h>

#include "files/catalogue_reader.h"
#include "game/game.h"
#include "game/pass_timeline.h"
#include "game/whole_game.h"
#include "rules/contact_maps.h"
#include "support/fake_window.h"

namespace vardolin {
namespace {

using testing::DrawCall;
using testing::FakeWindow;

constexpr int kSquare = 1;  // 48 x 48, turning into itself

GameState Loaded(uint32_t seed = 3) {
    GameState g;
    LoadShapes(g.Shapes, VARDOLIN_DATA_DIR);
    g.Random.seed(seed);
    return g;
}

class GameLoop : public ::testing::Test {
  protected:
    GameLoop() { game.Watch(&w); }
    const GameState& g() const { return game.State(); }
    bool Play() { return PlayWholeGame(game, w); }
    // Starts a game and runs passes until the first piece has settled.
    void PlayToFirstLock() {
        game.Start();
        for (int i = 0; i < 100000 && game.Pass() == PassResult::Falling; ++i) w.now += 1.0 / 240;
        ASSERT_EQ(w.locks, 1);
    }
    // The piece in open space, away from every grid line and wall.
    void InOpenSpace(float x, float y) {
        game.Arrange([&](GameState& s) {
            s.PieceX = x;
            s.PieceY = y;
        });
    }
    int SolidInWell() const {
        int n = 0;
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 17; ++r) n += g().Board(c, r) == kSolid;
        return n;
    }
    FakeWindow w;
    Game game{Loaded(), w.Clock(), w, w, 240};
};

TEST_F(GameLoop, StartLaysOutAFreshGame) {
    game.Arrange([](GameState& s) { s.Score = 999; });
    w.showNextDown = false;  // the first preview is shown all the same
    game.Start();
    EXPECT_TRUE(g().Playing);
    EXPECT_EQ(g().Score, 0);
    EXPECT_EQ(g().Level, 1);
    EXPECT_EQ(g().FallSpeed, 0.2f);
    EXPECT_EQ(w.score, "0000000");
    EXPECT_EQ(w.level, "1");
    EXPECT_EQ(w.clock, "00:00");
    EXPECT_TRUE(w.togglesEnabled);
    EXPECT_EQ(w.log, (std::vector<std::string>{"clear playfield", "grid", "clear preview",
                                               "clear preview", "show next"}));
    EXPECT_EQ(g().CurShape, g().Shapes[g().CurShape].BaseShape);
    EXPECT_EQ(g().NextShape, g().Shapes[g().NextShape].BaseShape);
    EXPECT_EQ(g().PieceX, float(g().Shapes[g().CurShape].SpawnX));
    EXPECT_EQ(g().PieceY, 1.0f);
    EXPECT_EQ(g().SpeedY, g().FallSpeed);
}

TEST_F(GameLoop, StartDuringAGameDoesNothingAndReturnsAtOnce) {
    game.Handle(Input::Of(InputKind::Start));
    EXPECT_TRUE(g().Playing);
    EXPECT_TRUE(w.draws.empty());  // the driver runs the passes, not the Start command
    game.Arrange([](GameState& s) { s.Score = 300; });
    w.log.clear();
    game.Handle(Input::Of(InputKind::Start));
    EXPECT_EQ(g().Score, 300);
    EXPECT_TRUE(w.log.empty());
    EXPECT_EQ(w.pumps, 0);
}

// The passes on a real clock: a fixed pace, a capped catch-up after a stall, and a timeline that
// stops and starts anew owing nothing. Runs every pass the timeline says is due, a millisecond
// of the clock at a time.
std::vector<double> PassTimes(PassTimeline& line, double from, double to,
                              const std::function<void(double)>& at = {}) {
    std::vector<double> times;
    for (double now = from; now < to; now += 0.001) {
        if (at) at(now);
        while (line.Due(now)) {
            times.push_back(now);
            line.PassRun(now);
        }
    }
    return times;
}

TEST(PassTimeline, KeepsAFixedRate) {
    PassTimeline line(240);
    line.Start(10.0);
    const std::vector<double> times = PassTimes(line, 10.0, 12.0);
    // Two seconds hold 480 passes, each on the first millisecond after its moment.
    EXPECT_NEAR(double(times.size()), 480.0, 1.0);
    for (size_t i = 0; i < times.size(); ++i)
        ASSERT_NEAR(times[i], 10.0 + double(i) / 240, 0.0011) << i;
}

TEST(PassTimeline, AStalledMachineCatchesUpAtMostEightPasses) {
    PassTimeline line(240);
    line.Start(10.0);
    PassTimes(line, 10.0, 11.0);
    const std::vector<double> later = PassTimes(line, 14.0, 14.5);  // three seconds stalled
    int backToBack = 0;
    for (double t : later) backToBack += t == 14.0;
    EXPECT_EQ(backToBack, 9);  // the late pass and eight owed ones, the rest dropped
    EXPECT_NEAR(double(later.size()), 9 + 0.5 * 240, 2.0);  // then back on the schedule
}

TEST(PassTimeline, StoppedItOwesNothing) {
    PassTimeline line(240);
    line.Start(10.0);
    PassTimes(line, 10.0, 11.0);
    line.Stop();
    EXPECT_TRUE(PassTimes(line, 11.0, 13.0).empty());
    EXPECT_FALSE(line.Running());
    line.Start(13.0);
    const std::vector<double> resumed = PassTimes(line, 13.0, 13.5);
    ASSERT_FALSE(resumed.empty());
    EXPECT_EQ(resumed.front(), 13.0);
    EXPECT_NEAR(double(resumed.size()), 120.0, 1.0);  // no burst of owed passes
}

TEST_F(GameLoop, NothingMovesWhilePausedAndTheClockStops) {
    w.At(10.0, [this] { game.Handle(Input::Of(InputKind::Pause)); });
    w.At(13.0, [this] { game.Handle(Input::Of(InputKind::Pause)); });
    w.At(14.5, [this] { w.closing = true; });
    EXPECT_FALSE(Play());
    ASSERT_FALSE(w.passTimes.empty());
    EXPECT_NEAR(w.passTimes.front(), 13.0, 1.0 / 240 + 1e-9);  // the pump after the event
    EXPECT_EQ(w.eventWaits, 1);  // slept through the pause instead of spinning
    EXPECT_FALSE(w.pauseShown);
    EXPECT_NEAR(double(w.passTimes.size()), 360.0, 1.0);
    // The clock shows the game's own time: the passes it ran, not the three seconds paused.
    EXPECT_EQ(game.Seconds(), 1);
    EXPECT_EQ(w.clock, "00:01");
}

TEST_F(GameLoop, ClosingAndExitEndTheGameAtOnce) {
    w.At(10.5, [this] { w.closing = true; });
    EXPECT_FALSE(Play());
    EXPECT_LE(w.passTimes.back(), 10.5);
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "game over"), 0);
    EXPECT_NEAR(double(w.passTimes.size()), 120.0, 1.0);

    FakeWindow other;
    Game exited(Loaded(), other.Clock(), other, other, 240);
    exited.Watch(&other);
    other.At(10.25, [&exited] { exited.Handle(Input::Of(InputKind::Exit)); });
    EXPECT_FALSE(PlayWholeGame(exited, other));
    EXPECT_FALSE(exited.State().Playing);
    EXPECT_TRUE(exited.Exiting());
    EXPECT_NEAR(double(other.passTimes.size()), 60.0, 1.0);
}

TEST_F(GameLoop, InputsGoWhereTheyBelong) {
    game.Start();
    game.Handle(Input::Press(kKeyRight));
    EXPECT_TRUE(g().HoldRight);
    EXPECT_EQ(g().SpeedX, 0.100000001f);
    game.Handle(Input::Release());
    EXPECT_TRUE(g().KeysUp);
    game.Handle(Input::Of(InputKind::SkipLevel));
    EXPECT_EQ(g().Level, 2);
    EXPECT_EQ(w.level, "2");
    game.Handle(Input::ShowNext(false));
    EXPECT_FALSE(w.showNextDown);
    game.Handle(Input::Of(InputKind::Pause));
    EXPECT_TRUE(game.Paused());
    EXPECT_TRUE(w.pauseShown);
    EXPECT_EQ(w.focusMoves, 1);
}

TEST_F(GameLoop, SettledPieceIsDrawnWhereTheWellHoldsIt) {
    game.Start();
    const PieceShape& s = g().Shapes[g().CurShape];
    game.Arrange([&s](GameState& st) {
        st.PieceX = 100.5f;  // resting on the floor between two columns, for a long time already
        st.PieceY = float(408 - s.Height);
        st.SpeedY = 0;
        st.RestSince = 1.0;
        st.SpeedX = 1.5f;  // a sideways speed at the moment it settles must not move its picture
    });
    ASSERT_EQ(game.Pass(), PassResult::Locked);
    const DrawCall last = w.draws.back();
    EXPECT_EQ(last.x, 96);
    EXPECT_EQ(last.y, 408 - s.Height);
    for (int i = 1; i <= s.CellCount; ++i)
        EXPECT_EQ(g().Board(last.x / 24 + 1 + s.CellCol[i], last.y / 24 + 1 + s.CellRow[i]),
                  kSolid);
    EXPECT_EQ(SolidInWell(), s.CellCount);
    EXPECT_EQ(g().Score, 100);
    EXPECT_EQ(w.score, "0000100");
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "keep piece"), 1);
    EXPECT_EQ(game.Counts().pieces, 1);
    EXPECT_EQ(game.Counts().rows, 0);
    // The next piece comes in at its start, to be drawn in the next pass.
    EXPECT_EQ(g().PieceY, 1.0f);
    EXPECT_EQ(g().PieceX, float(g().Shapes[g().CurShape].SpawnX));
    EXPECT_EQ(g().SpeedX, 0.0f);
    EXPECT_FALSE(g().Landed);
}

TEST_F(GameLoop, FirstPieceFallsAndSettlesOnItsOwn) {
    PlayToFirstLock();
    EXPECT_EQ(SolidInWell(), 4);
    EXPECT_EQ(g().Score, 100);
    // At 0.2 px per pass a piece takes about 8.5 s of passes at 240 per second to cross the well.
    EXPECT_GT(w.draws.size(), 1500u);
}

TEST_F(GameLoop, ClearedRowsAreCountedAndTakenOutOfThePicture) {
    game.Start();
    game.Arrange([](GameState& s) {
        s.CurShape = kSquare;
        // Rows 16 and 17 full but for the two columns the square drops into.
        for (int r : {16, 17})
            for (int c = 1; c <= 10; ++c) s.Board(c, r) = c >= 5 && c <= 6 ? kFree : kSolid;
        BuildContactMaps(s, kSquare);
        s.PieceX = 96.0f;
        s.PieceY = 360.0f;
        s.SpeedY = 0;
        s.RestSince = 1.0;
    });
    ASSERT_EQ(game.Pass(), PassResult::Locked);
    EXPECT_EQ(game.Counts().rows, 2);
    // The lower row goes first; the one above has then moved down into its place.
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "collapse 17"), 2);
    EXPECT_EQ(SolidInWell(), 0);
    EXPECT_EQ(g().Score, 100 + 400);
}

TEST_F(GameLoop, PreviewAfterALockFollowsShowNextPiece) {
    w.showNextDown = false;
    PlayToFirstLock();
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "show next"), 1);  // only the start's
    EXPECT_EQ(w.log.back(), "clear preview");
}

TEST_F(GameLoop, LevelRisesOnceTheScorePassesItsThreshold) {
    struct Case {
        int scoreBefore;  // the settled piece adds 100
        int level;
        std::string label;
    };
    for (const Case& c : {Case{4900, 1, "1"}, Case{4901, 2, "2"}, Case{50000, 2, "2"}}) {
        FakeWindow fw;
        Game fresh(Loaded(), fw.Clock(), fw, fw);
        fresh.Start();
        fresh.Arrange([&c](GameState& s) {
            s.Score = c.scoreBefore;
            s.PieceY = 384.0f - 48.0f;  // any piece rests on the floor at once
            s.SpeedY = 0;
            s.RestSince = 1.0;
        });
        for (int i = 0; i < 1000 && fresh.Pass() == PassResult::Falling; ++i) fw.now += 0.01;
        EXPECT_EQ(fresh.State().Level, c.level) << c.scoreBefore;
        EXPECT_EQ(fw.level, c.label) << c.scoreBefore;
        if (c.level == 2) {
            EXPECT_EQ(fresh.State().FallSpeed, 0.30000001192092896f);
        }
    }
}

TEST_F(GameLoop, SpeedsDieAwayAfterARelease) {
    game.Start();
    InOpenSpace(100.5f, 50.5f);
    game.Arrange([](GameState& s) {
        s.SpeedX = 0.1f;
        s.SpeedY = 0.25f;
    });
    game.Handle(Input::Release());
    int passesX = 0, passesY = 0;
    for (int pass = 1; pass <= 40; ++pass) {
        game.Pass();
        if (g().SpeedX == 0 && passesX == 0) passesX = pass;
        if (g().SpeedY == g().FallSpeed && passesY == 0) passesY = pass;
    }
    EXPECT_EQ(passesX, 30);
    EXPECT_EQ(passesY, 5);
}

TEST_F(GameLoop, PieceStaysBetweenTheWalls) {
    game.Start();
    InOpenSpace(0.2f, 50.5f);
    game.Arrange([](GameState& s) {
        s.SpeedX = -0.5f;
        s.KeysUp = false;
    });
    game.Pass();
    EXPECT_EQ(g().PieceX, 0.0f);
    EXPECT_EQ(g().SpeedX, 0.0f);

    game.Arrange([](GameState& s) {
        s.CurShape = 4;  // 72 wide
        BuildContactMaps(s, 4);
        s.PieceX = 168.0f;
        s.SpeedX = 0.5f;
    });
    game.Pass();
    EXPECT_EQ(g().PieceX, 168.0f);
    EXPECT_EQ(g().SpeedX, 0.0f);
    EXPECT_EQ(w.draws.back().x, 168);
}

// A piece pushed left along a settled cell slips one pixel off it, at the push's speed, in the
// pass in which the cell no longer holds it: the pass must remember that it was held.
TEST_F(GameLoop, APieceHeldAlongABlockSlipsOffWhenTheBlockEnds) {
    game.Start();
    game.Arrange([](GameState& s) {
        s.CurShape = kSquare;
        s.Board(4, 6) = kSolid;  // beside the square's lower row as it falls past
        BuildContactMaps(s, kSquare);
        s.PieceX = 96.0f;  // columns 5 and 6
        s.PieceY = 100.5f;
        s.SpeedX = 0;
        s.SpeedY = 0.5f;
    });
    game.Handle(Input::Press(kKeyLeft));
    bool held = false;
    for (int pass = 0; pass < 200; ++pass) {
        game.Pass();
        if (g().BlockedLeft) held = true;
        if (held && !g().BlockedLeft) break;
    }
    ASSERT_TRUE(held) << "the cell never held the piece";
    EXPECT_FALSE(g().BlockedLeft);
    EXPECT_EQ(g().PieceX, 94.9000015f);  // 96, one pixel off, and one pass at -0.1
    EXPECT_EQ(g().SpeedX, -0.100000001f);
}

TEST_F(GameLoop, GameEndsWhenTheNextPieceDoesNotFit) {
    size_t drawsAtLock = 0;
    w.At(10.0, [this] {
        game.Arrange([](GameState& s) {
            for (int c = 1; c <= 10; ++c) s.Board(c, 2) = kSolid;  // no piece can come in any more
            s.Board(1, 2) = kFree;                                 // and the row is not full
            BuildContactMaps(s, s.CurShape);
        });
    });
    struct AtLock : GameObserver {
        FakeWindow& w;
        size_t& draws;
        AtLock(FakeWindow& window, size_t& count) : w(window), draws(count) {}
        void LockDone(const GameState&) override { draws = w.draws.size(); }
    } atLock(w, drawsAtLock);
    game.Watch(&atLock);
    EXPECT_TRUE(Play());
    EXPECT_FALSE(g().Playing);
    EXPECT_EQ(game.Counts().pieces, 1);
    EXPECT_EQ(w.log.back(), "game over");
    EXPECT_EQ(w.draws.size(), drawsAtLock);  // the piece that did not fit is never drawn
    const float x = g().SpeedX;
    game.Handle(Input::Press(kKeyRight));  // keys change nothing after game over
    EXPECT_EQ(g().SpeedX, x);
}

}  // namespace
}  // namespace vardolin
