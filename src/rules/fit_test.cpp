// SPDX-License-Identifier: MIT
// The fit test walks the candidate's cells directly on the well.
#include "rules/fit_test.h"

namespace vardolin {

bool ShapeFits(const GameState& g, int32_t s, float x, float y, FitTest test) {
    const PieceShape& from = g.Shapes[s];
    int32_t t = s;
    float cx = float(from.SpawnX);
    float cy = kSpawnY;
    if (test == FitTest::Rotation) {
        t = from.RotateTo;
        cx = Store(double(x) + from.RotateDX);
        cy = Store(double(y) + from.RotateDY);
    }
    const PieceShape& cand = g.Shapes[t];
    // The vertical limit is sixteen rows: a candidate may never reach into the bottom row.
    constexpr float kLowestBottom = float((kWellRows - 1) * kCellSize);
    if (cx < 0 || Store(double(cx) + cand.Width) > float(kWellWidth)) return false;
    if (cy < 0 || Store(double(cy) + cand.Height) > kLowestBottom) return false;

    const int c = Int(double(cx) / kCellSize) + 1;
    const int r = Int(double(cy) / kCellSize) + 1;
    const int spanX = Aligned(cx) ? 0 : 1;
    const int spanY = Aligned(cy) ? 0 : 1;
    for (int i = 1; i <= cand.CellCount; ++i) {
        const int col = c + cand.CellCol[i];
        const int row = r + cand.CellRow[i];
        for (int dy = 0; dy <= spanY; ++dy)
            for (int dx = 0; dx <= spanX; ++dx)
                if (g.Board(col + dx, row + dy) == kSolid) return false;
    }
    return true;
}

}  // namespace vardolin
