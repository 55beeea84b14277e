// SPDX-License-Identifier: MIT
// The arrow keys, Pause and Skip Level.
#include <gtest/gtest.h>

#include "files/catalogue_reader.h"
#include "game/player_input.h"
#include "rules/contact_maps.h"
#include "support/fake_window.h"

namespace vardolin {
namespace {

using testing::FakeWindow;

class PlayerInput : public ::testing::Test {
  protected:
    PlayerInput() {
        LoadShapes(g.Shapes, VARDOLIN_DATA_DIR);
        ResetBoard(g);
        g.Playing = true;
        g.CurShape = 4;  // 72 x 48, turning into record 5 with a shift of (12, -12)
        g.PieceX = 96;
        g.PieceY = 240;
        g.FallSpeed = Store(0.2);
        g.Level = 1;
        BuildContactMaps(g, g.CurShape);
    }
    GameState g;
    FakeWindow w;
};

TEST_F(PlayerInput, ArrowsPushTheSpeeds) {
    struct Case {
        float speedX;
        int key;
        float expected;
    };
    // Expected speeds as single precision holds them: 0.1, -0.1, 0.4 and -0.15.
    const Case cases[] = {
        {0.0f, kKeyRight, 0.100000001f},   {0.0f, kKeyLeft, -0.100000001f},
        {-0.3f, kKeyRight, -0.100000009f},  // against the motion: 0.2 at once
        {0.05f, kKeyLeft, -0.150000006f},  {0.3f, kKeyRight, 0.400000006f},
        {11.95f, kKeyRight, 12.0f},  // never a whole cell per pass, nor half of one
        {-11.95f, kKeyLeft, -12.0f},
    };
    for (const Case& c : cases) {
        g.SpeedX = c.speedX;
        KeyDown(g, c.key);
        ASSERT_EQ(RoleOfKey(c.key) == KeyRole::Right, c.key == kKeyRight);
        EXPECT_EQ(g.SpeedX, c.expected) << c.speedX << " key " << c.key;
        EXPECT_EQ(g.HoldRight, c.key == kKeyRight);
        EXPECT_EQ(g.HoldLeft, c.key == kKeyLeft);
        EXPECT_FALSE(g.KeysUp);
    }
}

TEST_F(PlayerInput, DownSpeedsUpTheFallUpToTheLimit) {
    g.SpeedY = 0.2f;
    KeyDown(g, kKeyDown);
    EXPECT_EQ(g.SpeedY, 0.25f);
    g.SpeedY = 11.99f;
    KeyDown(g, kKeyDown);
    EXPECT_EQ(g.SpeedY, 12.0f);
}

TEST_F(PlayerInput, OtherKeysAndReleases) {
    KeyDown(g, kKeyRight);
    KeyDown(g, ' ');  // another key while Right is held
    EXPECT_FALSE(g.HoldRight);
    EXPECT_FALSE(g.KeysUp);
    KeyUp(g);
    EXPECT_TRUE(g.KeysUp);

    g.Playing = false;
    const GameState before = g;
    g.KeysUp = false;
    for (int key : {kKeyLeft, kKeyUp, kKeyRight, kKeyDown}) KeyDown(g, key);
    EXPECT_EQ(g.SpeedX, before.SpeedX);
    EXPECT_EQ(g.SpeedY, before.SpeedY);
    EXPECT_EQ(g.CurShape, before.CurShape);
    EXPECT_FALSE(g.KeysUp);
    KeyUp(g);  // a release still counts between games
    EXPECT_TRUE(g.KeysUp);
}

TEST_F(PlayerInput, UpRotatesWhenTheTurnedShapeFits) {
    KeyDown(g, kKeyUp);
    EXPECT_EQ(g.CurShape, 5);
    EXPECT_EQ(g.PieceX, 108.0f);
    EXPECT_EQ(g.PieceY, 228.0f);
    GameState rebuilt = g;
    BuildContactMaps(rebuilt, 5);
    EXPECT_EQ(g.BlockDown, rebuilt.BlockDown);
    EXPECT_EQ(g.BlockLeft, rebuilt.BlockLeft);

    // Record 5 turns back into record 4 at (96, 240), whose cells would be (6, 11), (7, 11),
    // (5, 12) and (6, 12): with one of them solid the turn is refused and nothing changes.
    g.Board(6, 12) = kSolid;
    const GameState before = g;
    KeyDown(g, kKeyUp);
    EXPECT_EQ(g.CurShape, before.CurShape);
    EXPECT_EQ(g.PieceX, before.PieceX);
    EXPECT_EQ(g.PieceY, before.PieceY);
    EXPECT_EQ(g.BlockDown, before.BlockDown);
}

TEST_F(PlayerInput, PauseFlipsOnlyDuringAGameAndTheToggleShowsIt) {
    bool paused = false;
    PauseCommand(g, paused, w);
    EXPECT_TRUE(paused);
    EXPECT_TRUE(w.pauseShown);
    PauseCommand(g, paused, w);
    EXPECT_FALSE(paused);
    EXPECT_FALSE(w.pauseShown);
    g.Playing = false;
    PauseCommand(g, paused, w);
    EXPECT_FALSE(paused);
    EXPECT_FALSE(w.pauseShown);
    EXPECT_EQ(w.focusMoves, 3);
}

TEST_F(PlayerInput, SkipLevelRaisesLevelAndFall) {
    SkipLevel(g, w);
    EXPECT_EQ(g.Level, 2);
    EXPECT_EQ(w.level, "2");
    EXPECT_EQ(g.FallSpeed, 0.30000001192092896f);
    g.FallSpeed = 11.95f;
    SkipLevel(g, w);
    EXPECT_EQ(g.FallSpeed, 12.0f);
    g.Playing = false;
    SkipLevel(g, w);
    EXPECT_EQ(g.Level, 3);
}

}  // namespace
}  // namespace vardolin
