// SPDX-License-Identifier: MIT
// A game played whole, pass after pass with no clock of its own, for a host that has no event
// loop: the headless runner and tests.
#pragma once

#include "game/game.h"
#include "game/game_host.h"

namespace vardolin {

// Starts a game (unless one is running) and runs its passes, the host's events before each, to
// game over. False when the host closed or the Exit command came first: the game is left where
// it stood, still in play.
bool PlayWholeGame(Game& game, GameHost& host);

}  // namespace vardolin
