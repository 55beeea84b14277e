// The player's side of a game: the arrow keys on the playfield, Pause and Skip Level.
#pragma once

#include "control/game_window.h"
#include "model/game_state.h"

namespace vardolin {

// Key codes as the playfield reports them.
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;

// A key press, auto-repeated presses included: push, rotate, or speed up the fall.
void KeyDown(GameState& g, int keyCode);
// Any key release: damping starts and no arrow counts as held.
void KeyUp(GameState& g);
// The Pause command flips the Pause toggle during a game; it always gives the playfield focus.
void PauseCommand(const GameState& g, GameWindow& w);
// Skip Level: one level up and a faster fall, during a game only.
void SkipLevel(GameState& g, GameWindow& w);

}  // namespace vardolin
