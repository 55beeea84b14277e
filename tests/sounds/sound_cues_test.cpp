// SPDX-License-Identifier: MIT
// Which sound each moment of a game asks for: a game arranged move by move (a settle, clears of
// one to four rows, a level, game over, turns, pause and resume) with a player that only writes
// down the cues it is asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "files/catalogue_reader.h"
#include "game/game.h"
#include "rules/contact_maps.h"
#include "sounds/sound_cues.h"
#include "support/fake_window.h"

namespace vardolin {
namespace {

using Cues = std::vector<Cue>;

class CueList : public SoundPlayer {
  public:
    void Play(Cue cue) override { played.push_back(cue); }
    // What was asked for since the last look.
    Cues Take() { return std::exchange(played, {}); }
    Cues played;
};

GameState Loaded() {
    GameState g;
    LoadShapes(g.Shapes, VARDOLIN_DATA_DIR);
    g.Random.seed(3);
    return g;
}

// The upright bar, one cell wide and four high: it can fill four rows at once.
int UprightBar(const GameState& g) {
    for (int s = 1; s <= kShapeCount; ++s)
        if (g.Shapes[s].Width == kCellSize && g.Shapes[s].Height == 4 * kCellSize) return s;
    return 0;
}

constexpr int kBarColumn = 5;  // x 96
constexpr float kBarX = 96.0f;
constexpr float kBarOnFloor = 408.0f - 96.0f;

class GameSounds : public ::testing::Test {
  protected:
    GameSounds() {
        game.Watch(&cues);
        game.Start();
        bar = UprightBar(game.State());
    }
    // The upright bar rests on the floor of an empty well in the given column, long enough to
    // settle at the next pass; the rows listed are full but for that column.
    void BarOnFloorBeside(std::vector<int> fullRows, int score = 0) {
        game.Arrange([&](GameState& s) {
            s.CurShape = bar;
            for (int c = 1; c <= 10; ++c)
                for (int r = 1; r <= 17; ++r) s.Board(c, r) = kFree;
            for (int r : fullRows)
                for (int c = 1; c <= 10; ++c) s.Board(c, r) = c == kBarColumn ? kFree : kSolid;
            BuildContactMaps(s, bar);
            s.PieceX = kBarX;
            s.PieceY = kBarOnFloor;
            s.SpeedX = s.SpeedY = 0;
            s.RestSince = 1.0;
            if (score) s.Score = score;
        });
    }
    // The bar in open space, turning freely, or hemmed in on every side, turning not at all.
    void BarInTheOpen(bool hemmedIn) {
        game.Arrange([&](GameState& s) {
            s.CurShape = bar;
            for (int c = 1; c <= 10; ++c)
                for (int r = 1; r <= 17; ++r)
                    s.Board(c, r) =
                        hemmedIn && !(c == kBarColumn && r >= 8 && r <= 11) ? kSolid : kFree;
            BuildContactMaps(s, bar);
            s.PieceX = kBarX;
            s.PieceY = 7 * 24.0f;
            s.SpeedX = s.SpeedY = 0;
        });
    }

    testing::FakeWindow w;
    Game game{Loaded(), w.Clock(), w, w, 240};
    CueList player;
    SoundCues cues{game, player};
    int bar = 0;
};

TEST_F(GameSounds, TheBarIsInTheCatalogue) {
    ASSERT_NE(bar, 0);
}

TEST_F(GameSounds, APieceFallingMakesNoSoundAndOneThatSettlesThuds) {
    for (int pass = 0; pass < 50; ++pass) ASSERT_EQ(game.Pass(), PassResult::Falling);
    EXPECT_EQ(player.Take(), Cues{});
    BarOnFloorBeside({});
    ASSERT_EQ(game.Pass(), PassResult::Locked);
    EXPECT_EQ(player.Take(), Cues{Cue::Settle});
}

TEST_F(GameSounds, EachNumberOfRowsClearedHasItsOwnSoundAfterTheSettle) {
    const std::vector<int> rows[] = {{17}, {16, 17}, {15, 16, 17}, {14, 15, 16, 17}};
    const Cue expected[] = {Cue::Clear1, Cue::Clear2, Cue::Clear3, Cue::Clear4};
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n + 1);
        BarOnFloorBeside(rows[n]);
        ASSERT_EQ(game.Pass(), PassResult::Locked);
        ASSERT_EQ(game.Counts().rows, (n + 1) * (n + 2) / 2) << "the rows were not all cleared";
        EXPECT_EQ(player.Take(), (Cues{Cue::Settle, expected[n]}));
    }
}

TEST_F(GameSounds, ALevelReachedByTheScoreOrBySkipLevelChimesOnce) {
    BarOnFloorBeside({17}, 4900);  // the settle and the row take the score past 5000
    ASSERT_EQ(game.Pass(), PassResult::Locked);
    ASSERT_EQ(game.State().Level, 2);
    EXPECT_EQ(player.Take(), (Cues{Cue::Settle, Cue::Clear1, Cue::Level}));
    game.Handle(Input::Of(InputKind::SkipLevel));
    EXPECT_EQ(player.Take(), Cues{Cue::Level});
    // The next lock, still at level 3, adds no chime.
    BarOnFloorBeside({});
    ASSERT_EQ(game.Pass(), PassResult::Locked);
    EXPECT_EQ(player.Take(), Cues{Cue::Settle});
}

TEST_F(GameSounds, TheLastPieceSettlesThenTheGameEndsWithItsOwnSound) {
    // The bar settles at the top of the well between blocks that leave the next piece no room.
    BarOnFloorBeside({});
    game.Arrange([this](GameState& s) {
        for (int c = 3; c <= 8; ++c)
            for (int r = 1; r <= 5; ++r) s.Board(c, r) = c == kBarColumn && r < 5 ? kFree : kSolid;
        BuildContactMaps(s, bar);
        s.PieceY = 0;
    });
    PassResult result = PassResult::Falling;
    for (int pass = 0; pass < 10000 && result == PassResult::Falling; ++pass) {
        result = game.Pass();
        w.now += 1.0 / 240;
    }
    ASSERT_EQ(result, PassResult::GameOver);
    game.End();
    EXPECT_EQ(player.Take(), (Cues{Cue::Settle, Cue::GameOver}));
    // With the game over, the inputs that would sound in play are silent.
    for (InputKind kind : {InputKind::Pause, InputKind::SkipLevel}) game.Handle(Input::Of(kind));
    game.Handle(Input::Press(kKeyUp));
    EXPECT_EQ(player.Take(), Cues{});
}

TEST_F(GameSounds, ATurnTicksOnlyWhenThePieceTurned) {
    BarInTheOpen(false);
    game.Handle(Input::Press(kKeyUp));
    EXPECT_NE(game.State().CurShape, bar);
    EXPECT_EQ(player.Take(), Cues{Cue::Turn});
    // Other keys move the piece but do not turn it.
    for (int key : {kKeyLeft, kKeyRight, kKeyDown, kKeySpace}) game.Handle(Input::Press(key));
    game.Handle(Input::Release());
    EXPECT_EQ(player.Take(), Cues{});
    BarInTheOpen(true);
    game.Handle(Input::Press(kKeyUp));
    ASSERT_EQ(game.State().CurShape, bar) << "the hemmed-in bar turned";
    EXPECT_EQ(player.Take(), Cues{});
}

TEST_F(GameSounds, PauseAndResumeEachHaveTheirSound) {
    game.Handle(Input::Of(InputKind::Pause));
    EXPECT_EQ(player.Take(), Cues{Cue::Pause});
    game.Handle(Input::Of(InputKind::Pause));
    EXPECT_EQ(player.Take(), Cues{Cue::Resume});
    // Show Next Piece and a second Start are no moments of the game.
    game.Handle(Input::ShowNext(false));
    game.Handle(Input::Of(InputKind::Start));
    EXPECT_EQ(player.Take(), Cues{});
}

TEST(GameSoundsWhole, AWholeGameAsksForASettleAtEveryPieceAndOneGameOver) {
    testing::FakeWindow w;
    Game game(Loaded(), w.Clock(), w, w, 240);
    CueList player;
    SoundCues cues(game, player);
    game.Watch(&cues);
    game.Start();
    PassResult result = PassResult::Falling;
    for (long long pass = 0; pass < 2000000 && result != PassResult::GameOver; ++pass) {
        result = game.Pass();
        w.now += 1.0 / 240;
    }
    ASSERT_EQ(result, PassResult::GameOver);
    game.End();
    const auto count = [&player](Cue cue) {
        return std::count(player.played.begin(), player.played.end(), cue);
    };
    EXPECT_EQ(count(Cue::Settle), game.Counts().pieces);
    EXPECT_EQ(count(Cue::GameOver), 1);
    EXPECT_EQ(player.played.back(), Cue::GameOver);
}

}  // namespace
}  // namespace vardolin
