// SPDX-License-Identifier: MIT
// The rules a game in progress must never break, checked after every pass of a checked run.
#pragma once

#include <string>

#include "rules/game_state.h"

namespace vardolin {

// An empty string when the state keeps every rule; otherwise the first rule broken.
std::string BrokenInvariant(const GameState& g);

// After a pass in which a piece settled: the cells it took must have been free in the well as it
// stood before the pass.
std::string BrokenSettling(const GameState& g, const BoardGrid& before);

}  // namespace vardolin
