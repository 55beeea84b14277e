// SPDX-License-Identifier: MIT
// One JSON object per line describing a pass, a lock or the end of a game, so that two runs can
// be compared value for value.
#pragma once

#include <string>

#include "rules/game_state.h"

namespace vardolin {

std::string PassTrace(long long pass, const GameState& g);
std::string LockTrace(long long pass, const GameState& g);
std::string GameOverTrace(long long pass, const GameState& g);

}  // namespace vardolin
