// SPDX-License-Identifier: MIT
// Timing of whole pieces of a game pass with the shipped files: a pass of the loop with its
// drawing, the motion step and the drawing of one pass together, and a four-row clear with its
// picture collapse.
#include <benchmark/benchmark.h>

#include "largest_shape.h"

#include <string>

#include "draw/game_files.h"
#include "draw/surface_view.h"
#include "game/game.h"
#include "game/unattended.h"
#include "rules/contact_maps.h"
#include "rules/motion.h"
#include "rules/row_clearing.h"

namespace vardolin {
namespace {

// The rest timer stands still: a piece that touches down never settles within a benchmark.
double StillClock() {
    return 1.0;
}

// The shipped catalogue and pictures, loaded as the game loads them at start-up, with a refresh
// that costs what an empty listener costs.
bool LoadShipped(benchmark::State& state, GameState& g, Surfaces& pictures) {
    QImage background;
    QString error;
    if (!LoadGameFiles(VARDOLIN_DATA_DIR, g.Shapes, pictures, background, &error)) {
        state.SkipWithError(qPrintable(error));
        return false;
    }
    DrawGrid(pictures.Picture1);
    pictures.Picture1.SetRefreshListener([] {});
    pictures.Picture2.SetRefreshListener([] {});
    return true;
}

void SetShapeLabel(benchmark::State& state, const GameState& g, int shape) {
    state.SetLabel("shape " + std::to_string(shape) + ", " + std::to_string(g.Shapes[shape].Width) +
                   "x" + std::to_string(g.Shapes[shape].Height));
}

// Once the piece has reached the floor it starts again at the top, so every pass is one of a
// piece falling through open space and none is a lock.
void BackToTop(GameState& g) {
    g.PieceY = 1.0f;
    g.SpeedY = g.FallSpeed;
    g.RestSince = 0;
}

// One pass of the game loop exactly as the game runs it: damping, motion step, clamping and
// drawing the largest piece.
void BM_WholePassWithDrawing(benchmark::State& state) {
    GameState start;
    SurfaceView view;
    if (!LoadShipped(state, start, view.Pictures())) return;
    UnattendedControls controls;
    Game game(std::move(start), StillClock, controls, view);
    game.Start();
    game.Arrange([](GameState& g) {
        g.CurShape = LargestShape(g);
        g.PieceX = float(g.Shapes[g.CurShape].SpawnX);
        BuildContactMaps(g, g.CurShape);
    });
    SetShapeLabel(state, game.State(), game.State().CurShape);
    for (auto _ : state) {
        if (game.Pass() != PassResult::Falling) {
            state.SkipWithError("the piece settled");
            return;
        }
        if (game.State().BlockedDown) game.Arrange(BackToTop);
    }
}
BENCHMARK(BM_WholePassWithDrawing);

// The two calls that make up a falling pass: the motion step and the drawing of the piece at its
// new place.
void BM_MoveStepAndDrawPiece(benchmark::State& state) {
    GameState g;
    Surfaces s;
    DrawnPiece drawn;
    const GameClock clock = StillClock;
    if (!LoadShipped(state, g, s)) return;
    ResetBoard(g);
    g.CurShape = LargestShape(g);
    g.FallSpeed = Store(0.2);
    g.PieceX = float(g.Shapes[g.CurShape].SpawnX);
    BackToTop(g);
    BuildContactMaps(g, g.CurShape);
    SetShapeLabel(state, g, g.CurShape);
    for (auto _ : state) {
        MoveStep(g, clock, g.CurShape, g.PieceX, g.PieceY, g.SpeedX, g.SpeedY);
        g.PieceY = Store(double(g.PieceY) + g.SpeedY);
        DrawPiece(g.Shapes, s, drawn, g.CurShape, Int(g.PieceX), Int(g.PieceY));
        if (g.BlockedDown) BackToTop(g);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MoveStepAndDrawPiece);

// The worst lock: four full rows at the bottom of the well leave it and the picture together.
// Each iteration also fills the forty cells again, a few nanoseconds beside the picture copies.
void BM_ClearFourFullRows(benchmark::State& state) {
    GameState g;
    SurfaceView view;
    if (!LoadShipped(state, g, view.Pictures())) return;
    ResetBoard(g);
    g.Level = 1;
    const CollapseRowFn collapse = [&view](int row) { view.CollapseRowImage(row); };
    for (auto _ : state) {
        for (int r = kWellRows - 3; r <= kWellRows; ++r)
            for (int c = 1; c <= kWellColumns; ++c) g.Board(c, r) = kSolid;
        g.Score = 0;
        if (ClearFullRows(g, collapse) != 4) {
            state.SkipWithError("not four rows");
            return;
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ClearFourFullRows);

}  // namespace
}  // namespace vardolin

BENCHMARK_MAIN();
