// SPDX-License-Identifier: MIT
// The rules of one game over its state: its start, the motion of a pass, the lock sequence after
// each settled piece, and game over.
#include "game/game_steps.h"

#include "game/labels.h"
#include "rules/contact_maps.h"
#include "rules/fit_test.h"
#include "rules/motion.h"
#include "rules/random_shape.h"
#include "rules/row_clearing.h"
#include "rules/speed_rules.h"

namespace vardolin {

namespace {

void NewPieceAtStart(GameState& g) {
    g.PieceX = float(g.Shapes[g.CurShape].SpawnX);
    g.PieceY = kSpawnY;
    g.SpeedY = g.FallSpeed;
    g.SpeedX = 0;
}

}  // namespace

void PickNextShape(GameState& g) {
    g.NextShape = g.Shapes[RandomShape(g.Random)].BaseShape;
}

void ShowScore(const GameState& g, GameControls& c) {
    c.SetScoreText(ScoreText(g.Score));
}

void ShowLevel(const GameState& g, GameControls& c) {
    c.SetLevelText(LevelText(g.Level));
}

void StartGame(GameState& g, GameControls& c, GameView& v) {
    const LabelTexts start = StartLabelTexts();
    g.Score = 0;
    c.SetLevelText(start.level);
    v.ClearPlayfield();
    v.DrawGrid();
    v.ClearPreview();
    c.SetClockText(start.clock);
    c.SetScoreText(start.score);
    g.Level = kStartLevel;
    g.FallSpeed = kStartFallSpeed;
    g.Playing = true;
    c.EnableToggles();
    ResetBoard(g);
    g.PieceY = kSpawnY;
    g.CurShape = g.Shapes[RandomShape(g.Random)].BaseShape;
    g.PieceX = float(g.Shapes[g.CurShape].SpawnX);
    PickNextShape(g);
    // The preview keeps no picture of its own: it is blanked for every new shape, and at the
    // start it shows the shape whatever Show Next Piece says.
    v.ClearPreview();
    v.ShowNextShape(g);
    g.SpeedX = 0;
    g.SpeedY = g.FallSpeed;
    BuildContactMaps(g, g.CurShape);
    g.Landed = false;
}

bool MovePiece(GameState& g, const GameClock& clock, GameView& v) {
    g.SpeedX = DampedSpeedX(g.SpeedX, g.KeysUp);
    g.SpeedY = DampedSpeedY(g.SpeedY, g.FallSpeed, g.KeysUp);
    MoveStep(g, clock, g.CurShape, g.PieceX, g.PieceY, g.SpeedX, g.SpeedY);
    // A piece that has just settled is drawn exactly where the well holds it.
    if (!g.Landed) {
        g.PieceY = Store(double(g.PieceY) + g.SpeedY);
        g.PieceX = Store(double(g.PieceX) + g.SpeedX);
    }
    KeepInWell(g.PieceX, g.SpeedX, g.Shapes[g.CurShape].Width);
    v.DrawPiece(g, g.CurShape, Int(g.PieceX), Int(g.PieceY));
    g.WasBlockedDown = g.BlockedDown;
    g.WasBlockedLeft = g.BlockedLeft;
    g.WasBlockedRight = g.BlockedRight;
    return g.Landed;
}

Lock LockSequence(GameState& g, GameControls& c, GameView& v) {
    Lock lock;
    AddScore(g.Score, 100.0 * g.Level);
    v.KeepDrawnPiece();
    lock.rows = ClearFullRows(g, [&v](int row) { v.CollapseRowImage(row); });
    if (double(g.Score) > 5000.0 * g.Level * g.Level) {
        g.FallSpeed = RaisedFallSpeed(g.FallSpeed);
        g.Level += 1;
        ShowLevel(g, c);
    }
    ShowScore(g, c);
    g.CurShape = g.Shapes[g.NextShape].BaseShape;
    PickNextShape(g);
    v.ClearPreview();
    if (c.ShowNextDown()) v.ShowNextShape(g);
    g.Landed = false;
    NewPieceAtStart(g);
    lock.fits = ShapeFits(g, g.CurShape, g.PieceX, g.PieceY, FitTest::Spawn);
    if (lock.fits) BuildContactMaps(g, g.CurShape);
    return lock;
}

void EndGame(GameState& g, GameView& v) {
    v.ShowGameOver();
    g.Playing = false;
}

}  // namespace vardolin
