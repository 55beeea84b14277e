// SPDX-License-Identifier: MIT
// Removing full rows from the well and from its picture, with the row bonus.
#pragma once

#include <functional>

#include "rules/game_state.h"

namespace vardolin {

// Called once per removed row, with the row's number at that moment, before the well moves.
using CollapseRowFn = std::function<void(int row)>;

// Removes up to four full rows, lowest first; returns how many went.
int ClearFullRows(GameState& g, const CollapseRowFn& collapseRowImage);

}  // namespace vardolin
