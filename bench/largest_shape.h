// SPDX-License-Identifier: MIT
// The benchmarks' choice of piece: the one whose box holds the most pixels.
#pragma once

#include "rules/game_state.h"

namespace vardolin {

// The shape with the largest box costs the most per block transfer.
inline int LargestShape(const GameState& g) {
    int largest = 1;
    for (int i = 2; i <= kShapeCount; ++i) {
        const PieceShape& s = g.Shapes[i];
        const PieceShape& l = g.Shapes[largest];
        if (s.Width * s.Height > l.Width * l.Height) largest = i;
    }
    return largest;
}

}  // namespace vardolin
