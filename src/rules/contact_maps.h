// SPDX-License-Identifier: MIT
// The empty well and the six contact maps that the motion step reads for the falling shape.
#pragma once

#include "rules/game_state.h"

namespace vardolin {

// Walls and floor solid, the playing area free.
void ResetBoard(GameState& g);

// Rewrites all six maps for shape s against the current board, in one pass over the grid.
void BuildContactMaps(GameState& g, int32_t s);

}  // namespace vardolin
