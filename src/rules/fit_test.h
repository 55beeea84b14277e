// SPDX-License-Identifier: MIT
// Whether a new piece at its start, or a piece turned into its next orientation, fits the well.
#pragma once

#include "rules/game_state.h"

namespace vardolin {

enum class FitTest { Spawn, Rotation };

// Spawn: shape s at its start corner (SpawnX, kSpawnY); x and y are not looked at.
// Rotation: the shape s turns into, at (x + RotateDX, y + RotateDY) of s.
bool ShapeFits(const GameState& g, int32_t s, float x, float y, FitTest test);

}  // namespace vardolin
