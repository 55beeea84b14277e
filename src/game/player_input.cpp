// SPDX-License-Identifier: MIT
// The player's side of a game: the keys on the playfield, Pause and Skip Level.
#include "game/player_input.h"

#include "game/game_steps.h"
#include "rules/contact_maps.h"
#include "rules/fit_test.h"
#include "rules/speed_rules.h"

namespace vardolin {

namespace {

// The fit test for the turned shape runs at the current position first, so a turn that does not
// fit leaves the piece as it was. The contact maps are rebuilt after CurShape changes, so later
// tests use the turned shape.
void Rotate(GameState& g) {
    if (!ShapeFits(g, g.CurShape, g.PieceX, g.PieceY, FitTest::Rotation)) return;
    const PieceShape& from = g.Shapes[g.CurShape];
    g.PieceX = Store(double(g.PieceX) + from.RotateDX);
    g.PieceY = Store(double(g.PieceY) + from.RotateDY);
    g.CurShape = from.RotateTo;
    BuildContactMaps(g, g.CurShape);
}

}  // namespace

// During a game, every press clears both held arrows and KeysUp before its role acts. Left and
// Right then set their own hold again, so only the newest arrow counts as held.
void KeyDown(GameState& g, int keyCode) {
    if (!g.Playing) return;
    g.HoldRight = false;
    g.HoldLeft = false;
    g.KeysUp = false;
    switch (RoleOfKey(keyCode)) {
        case KeyRole::Up:
            Rotate(g);
            break;
        case KeyRole::Down:
            g.SpeedY = DroppedSpeedY(g.SpeedY);
            break;
        case KeyRole::Right:
            g.HoldRight = true;
            g.SpeedX = PushedSpeedX(g.SpeedX, +1);
            break;
        case KeyRole::Left:
            g.HoldLeft = true;
            g.SpeedX = PushedSpeedX(g.SpeedX, -1);
            break;
        case KeyRole::Other:
            break;
    }
}

void KeyUp(GameState& g) {
    g.KeysUp = true;
    g.HoldRight = false;
    g.HoldLeft = false;
}

// Outside a game, the pause flag and the toggle stay as they are, but the playfield still gets
// focus.
void PauseCommand(const GameState& g, bool& paused, GameControls& c) {
    if (g.Playing) {
        paused = !paused;
        c.ShowPaused(paused);
    }
    c.FocusPlayfield();
}

// The level label shows the new level, and the fall speed rises once for each skip.
void SkipLevel(GameState& g, GameControls& c) {
    if (!g.Playing) return;
    g.Level += 1;
    ShowLevel(g, c);
    g.FallSpeed = RaisedFallSpeed(g.FallSpeed);
}

}  // namespace vardolin
