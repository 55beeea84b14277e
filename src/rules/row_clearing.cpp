// SPDX-License-Identifier: MIT
// Full rows leave the well and its picture together, one row at a time, lowest first.
#include "rules/row_clearing.h"

#include <array>
#include <cmath>

namespace vardolin {

namespace {

bool RowFull(const GameState& g, int n) {
    for (int c = 1; c <= kWellColumns; ++c)
        if (g.Board(c, n) == kFree) return false;
    return true;
}

void RemoveRow(GameState& g, int row) {
    for (int r = row; r >= 2; --r)
        for (int c = 1; c <= kWellColumns; ++c) g.Board(c, r) = g.Board(c, r - 1);
    for (int c = 1; c <= kWellColumns; ++c) g.Board(c, 1) = kFree;
}

}  // namespace

int ClearFullRows(GameState& g, const CollapseRowFn& collapseRowImage) {
    std::array<int, 5> rows{};
    int k = 0;
    for (int n = kWellRows; n >= 1 && k < 4; --n)
        if (RowFull(g, n)) rows[++k] = n;
    // Each removal brings the rows above down by one, so a later row found has moved by the
    // number of rows removed before it.
    rows[2] += 1;
    rows[3] += 2;
    rows[4] += 3;
    if (k == 0) return 0;

    AddScore(g.Score, 100.0 * std::pow(2.0, k) * g.Level);
    for (int j = 1; j <= k; ++j) {
        if (collapseRowImage) collapseRowImage(rows[j]);
        RemoveRow(g, rows[j]);
    }
    return k;
}

}  // namespace vardolin
