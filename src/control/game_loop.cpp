// One whole game: its start, the passes of the loop at a steady rate, the lock sequence after
// each settled piece, and game over.
#include "game_loop.h"

#include <algorithm>
#include <cmath>

#include "control/labels.h"
#include "control/speed_rules.h"
#include "model/contact_maps.h"
#include "model/fit_test.h"
#include "model/motion.h"
#include "model/row_clearing.h"
#include "model/shape_catalogue.h"

namespace vardolin {

namespace {

constexpr float kStartY = 1.0f;

void NewPieceAtStart(GameState& g) {
    g.PieceX = float(g.Shapes[g.CurShape].SpawnX);
    g.PieceY = kStartY;
    g.SpeedY = g.FallSpeed;
    g.SpeedX = 0;
}

// Scores the settled piece, clears rows, raises the level and brings in the next piece.
// Returns false when the next piece does not fit: the game is over.
bool LockSequence(GameState& g, GameWindow& w) {
    AddScore(g.Score, 100.0 * g.Level);
    g.BackSaved = false;  // the settled piece stays in the picture
    ClearFullRows(g, [&w](int row) { w.CollapseRowImage(row); });
    if (double(g.Score) > 5000.0 * g.Level * g.Level) {
        g.FallSpeed = RaisedFallSpeed(g.FallSpeed);
        g.Level += 1;
        ShowLevel(g, w);
    }
    ShowScore(g, w);
    g.CurShape = g.Shapes[g.NextShape].BaseShape;
    w.PickNextShape(g);
    if (w.ShowNextDown()) w.ShowNextShape(g);
    g.Landed = false;
    NewPieceAtStart(g);
    const bool fits = ShapeFits(g, g.CurShape, g.PieceX, g.PieceY, FitTest::Spawn);
    if (fits) BuildContactMaps(g, g.CurShape);
    w.LockDone(g);
    return fits;
}

}  // namespace

double PassPacer::Advance(double now) {
    // Owed passes are due from (catch-up - 1) periods ago up to now: that many run back to back.
    next_ = std::max(next_ + period_, now - (kMaxCatchUpPasses - 1) * period_);
    return next_;
}

void ShowScore(const GameState& g, GameWindow& w) {
    w.SetScoreText(ScoreText(g.Score));
}

void ShowLevel(const GameState& g, GameWindow& w) {
    w.SetLevelText(LevelText(g.Level));
}

void StartGame(GameState& g, GameWindow& w) {
    g.Score = 0;
    w.SetLevelText("1");
    w.ClearPlayfield();
    w.DrawGrid();
    w.ClearPreview();
    w.SetClockText("00:00");
    w.SetScoreText("0000000");
    g.Level = 1;
    g.FallSpeed = kStartFallSpeed;
    g.Playing = true;
    w.EnableToggles();
    ResetBoard(g);
    g.PieceY = kStartY;
    g.CurShape = g.Shapes[RandomShape(g.Random)].BaseShape;
    g.PieceX = float(g.Shapes[g.CurShape].SpawnX);
    w.PickNextShape(g);
    w.ShowNextShape(g);  // at the start the preview shows whatever Show Next Piece says
    g.SpeedX = 0;
    g.SpeedY = g.FallSpeed;
    BuildContactMaps(g, g.CurShape);
    g.Landed = false;
}

PassResult RunPass(GameState& g, GameWindow& w) {
    w.PassStarting(g);
    g.SpeedX = DampedSpeedX(g.SpeedX, g.KeysUp);
    g.SpeedY = DampedSpeedY(g.SpeedY, g.FallSpeed, g.KeysUp);
    MoveStep(g, g.CurShape, g.PieceX, g.PieceY, g.SpeedX, g.SpeedY);
    // A piece that has just settled is drawn exactly where the well holds it.
    if (!g.Landed) {
        g.PieceY = Store(double(g.PieceY) + g.SpeedY);
        g.PieceX = Store(double(g.PieceX) + g.SpeedX);
    }
    KeepInWell(g.PieceX, g.SpeedX, g.Shapes[g.CurShape].Width);
    w.DrawPiece(g, g.LastShape, g.CurShape, Int(g.PieceX), Int(g.PieceY), Int(g.LastX),
                Int(g.LastY));
    g.LastShape = g.CurShape;
    g.LastX = g.PieceX;
    g.LastY = g.PieceY;
    g.WasBlockedDown = g.BlockedDown;
    g.WasBlockedLeft = g.BlockedLeft;
    g.WasBlockedRight = g.BlockedRight;
    w.PassDone(g);
    if (!g.Landed) return PassResult::Falling;
    return LockSequence(g, w) ? PassResult::Locked : PassResult::GameOver;
}

void EndGame(GameState& g, GameWindow& w) {
    w.ShowGameOver();
    g.Playing = false;
    w.GameOver(g);
}

void RunGame(GameState& g, GameWindow& w, int passRate) {
    if (g.Playing) return;
    StartGame(g, w);
    PassPacer pacer(passRate, g.Clock());
    for (;;) {
        w.PumpEvents();
        if (w.Closing()) return;
        if (w.PauseDown()) {
            // Nothing moves while paused: sleep until something happens, owe no passes after.
            w.WaitForEvent();
            pacer.Restart(g.Clock());
            continue;
        }
        if (RunPass(g, w) == PassResult::GameOver) break;
        w.WaitUntil(pacer.Advance(g.Clock()));
        if (w.Closing()) return;
    }
    EndGame(g, w);
}

}  // namespace vardolin
