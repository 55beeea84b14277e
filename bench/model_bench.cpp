// SPDX-License-Identifier: MIT
// Timing of the game model's work per pass and per piece: the motion step, the contact maps,
// the fit test and reading the catalogue.
#include <benchmark/benchmark.h>

#include "files/catalogue_reader.h"
#include "rules/contact_maps.h"
#include "rules/fit_test.h"
#include "rules/motion.h"

namespace vardolin {
namespace {

// Resting never ends: the step never settles the piece.
const GameClock kStillClock = [] { return 1.0; };

GameState ShippedGame(int shape) {
    GameState g;
    LoadShapes(g.Shapes, VARDOLIN_DATA_DIR);
    ResetBoard(g);
    g.CurShape = shape;
    g.FallSpeed = Store(0.2);
    BuildContactMaps(g, shape);
    return g;
}

// A well whose lower half is taken, every other cell of a row free.
void FillLowerHalf(GameState& g) {
    for (int r = 9; r <= 17; ++r)
        for (int c = 1; c <= 10; ++c)
            if ((c + r) % 2 == 0) g.Board(c, r) = kSolid;
}

// One step of the game loop's call, from a fixed starting point each time.
void StepFrom(benchmark::State& state, GameState& g, float x, float y, float vx, float vy) {
    for (auto _ : state) {
        g.PieceX = x;
        g.PieceY = y;
        g.SpeedX = vx;
        g.SpeedY = vy;
        MoveStep(g, kStillClock, g.CurShape, g.PieceX, g.PieceY, g.SpeedX, g.SpeedY);
        benchmark::DoNotOptimize(g.PieceY);
    }
}

void BM_MoveStepFreeFall(benchmark::State& state) {
    GameState g = ShippedGame(4);
    StepFrom(state, g, 100.5f, 50.5f, 0.0f, 0.2f);
}
BENCHMARK(BM_MoveStepFreeFall);

void BM_MoveStepBlockedDown(benchmark::State& state) {
    GameState g = ShippedGame(4);
    StepFrom(state, g, 96.0f, 360.0f, 0.0f, 0.2f);  // on the floor, resting
}
BENCHMARK(BM_MoveStepBlockedDown);

void BM_MoveStepSideBlock(benchmark::State& state) {
    GameState g = ShippedGame(4);
    StepFrom(state, g, 168.0f, 100.5f, 0.5f, 0.2f);  // against the right wall
}
BENCHMARK(BM_MoveStepSideBlock);

void BM_BuildContactMapsHalfFull(benchmark::State& state) {
    GameState g = ShippedGame(12);
    FillLowerHalf(g);
    for (auto _ : state) {
        BuildContactMaps(g, 12);
        benchmark::DoNotOptimize(g.BlockDown);
    }
}
BENCHMARK(BM_BuildContactMapsHalfFull);

void BM_ShapeFitsSpawn(benchmark::State& state) {
    GameState g = ShippedGame(12);
    FillLowerHalf(g);
    for (auto _ : state) benchmark::DoNotOptimize(ShapeFits(g, 12, 0, 0, FitTest::Spawn));
}
BENCHMARK(BM_ShapeFitsSpawn);

void BM_LoadShapes(benchmark::State& state) {
    ShapeTable shapes{};
    for (auto _ : state) {
        LoadShapes(shapes, VARDOLIN_DATA_DIR);
        benchmark::DoNotOptimize(shapes);
    }
}
BENCHMARK(BM_LoadShapes);

}  // namespace
}  // namespace vardolin

BENCHMARK_MAIN();
