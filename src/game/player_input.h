// SPDX-License-Identifier: MIT
// The player's side of a game: the keys on the playfield, Pause and Skip Level.
#pragma once

#include "game/game_controls.h"
#include "game/inputs.h"
#include "rules/game_state.h"

namespace vardolin {

// A key press, auto-repeated presses included: push, rotate, or speed up the fall.
void KeyDown(GameState& g, int keyCode);
// Any key release: damping starts and no arrow counts as held.
void KeyUp(GameState& g);
// The Pause command flips the game's pause during a game, and the Pause toggle shows it; it
// always gives the playfield focus.
void PauseCommand(const GameState& g, bool& paused, GameControls& c);
// Skip Level: one level up and a faster fall, during a game only.
void SkipLevel(GameState& g, GameControls& c);

}  // namespace vardolin
