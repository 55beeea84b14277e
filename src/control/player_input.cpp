// The player's side of a game: the arrow keys on the playfield, Pause and Skip Level.
#include "player_input.h"

#include "control/labels.h"
#include "control/speed_rules.h"
#include "model/contact_maps.h"
#include "model/fit_test.h"

namespace vardolin {

namespace {

// The fit test runs on the current position before anything changes, so a blocked turn leaves
// shape and position untouched; from is read before CurShape switches because the offsets belong
// to the old shape, and the contact maps are rebuilt for the new one.
void Rotate(GameState& g) {
    if (!ShapeFits(g, g.CurShape, g.PieceX, g.PieceY, FitTest::Rotation)) return;
    const PieceShape& from = g.Shapes[g.CurShape];
    g.PieceX = Store(double(g.PieceX) + from.RotateDX);
    g.PieceY = Store(double(g.PieceY) + from.RotateDY);
    g.CurShape = from.RotateTo;
    BuildContactMaps(g, g.CurShape);
}

}  // namespace

// Every press during a game, even one that is not an arrow, clears both hold flags and KeysUp, so
// damping stops; at most one of the key branches below matches.
void KeyDown(GameState& g, int keyCode) {
    if (!g.Playing) return;
    g.HoldRight = false;
    g.HoldLeft = false;
    g.KeysUp = false;
    if (keyCode == kKeyUp) Rotate(g);
    if (keyCode == kKeyDown) g.SpeedY = DroppedSpeedY(g.SpeedY);
    if (keyCode == kKeyRight) {
        g.HoldRight = true;
        g.SpeedX = PushedSpeedX(g.SpeedX, +1);
    }
    if (keyCode == kKeyLeft) {
        g.HoldLeft = true;
        g.SpeedX = PushedSpeedX(g.SpeedX, -1);
    }
}

// There is no key code, so releasing any key drops both holds even if an arrow is still down; it
// also runs when no game is playing.
void KeyUp(GameState& g) {
    g.KeysUp = true;
    g.HoldRight = false;
    g.HoldLeft = false;
}

void PauseCommand(const GameState& g, GameWindow& w) {
    if (g.Playing) w.SetPauseDown(!w.PauseDown());
    w.FocusPlayfield();
}

// The label shows the new level before the fall speed is raised.
void SkipLevel(GameState& g, GameWindow& w) {
    if (!g.Playing) return;
    g.Level += 1;
    w.SetLevelText(LevelText(g.Level));
    g.FallSpeed = RaisedFallSpeed(g.FallSpeed);
}

}  // namespace vardolin
