// SPDX-License-Identifier: MIT
// Timing of the drawing that every game pass and every removed row costs.
#include <benchmark/benchmark.h>

#include "largest_shape.h"

#include "draw/bitblt.h"
#include "draw/playfield_drawing.h"
#include "files/catalogue_reader.h"

namespace vardolin {
namespace {

// One game pass of drawing: the largest piece moves between two corners, so every call puts
// back, saves, masks, paints and refreshes.
void BM_DrawPieceLargestShape(benchmark::State& state) {
    GameState g;
    LoadShapes(g.Shapes, VARDOLIN_DATA_DIR);
    Surfaces s;
    s.BMP.Box(0, 0, kSaveAreaX, kSaveAreaY, qRgb(90, 140, 200));
    DrawGrid(s.Picture1);
    s.Picture1.SetRefreshListener([] {});
    const int shape = LargestShape(g);
    state.SetLabel(std::to_string(g.Shapes[shape].Width) + "x" +
                   std::to_string(g.Shapes[shape].Height));
    int x = 96, y = 200;
    DrawnPiece drawn;
    for (auto _ : state) {
        DrawPiece(g.Shapes, s, drawn, shape, x, y);
        x = x == 96 ? 101 : 96;
        y = y == 200 ? 207 : 200;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawPieceLargestShape);

// The copy that moves the picture above a removed bottom row down one cell.
void BM_RowCollapseCopy(benchmark::State& state) {
    Surfaces s;
    DrawGrid(s.Picture1);
    for (auto _ : state) {
        BitBlt(s.Picture1, 0, 24, 244, 384, s.Picture1, 0, 0, RasterOp::SrcCopy);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RowCollapseCopy);

// A whole removed row: the copy and the top row's grid.
void BM_CollapseRowImage(benchmark::State& state) {
    Surfaces s;
    DrawGrid(s.Picture1);
    s.Picture1.SetRefreshListener([] {});
    for (auto _ : state) {
        CollapseRowImage(s.Picture1, kWellRows);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CollapseRowImage);

}  // namespace
}  // namespace vardolin

BENCHMARK_MAIN();
