// SPDX-License-Identifier: MIT
// The rules of one game over its state: its start, the motion of a pass, the lock sequence after
// each settled piece, and game over. The game object (game.h) runs them at their pace.
#pragma once

#include "game/game_controls.h"
#include "game/game_view.h"
#include "rules/game_state.h"

namespace vardolin {

enum class PassResult { Falling, Locked, GameOver };

// The start of a game: score, level, fall, the empty well and picture, the first two pieces.
void StartGame(GameState& g, GameControls& c, GameView& v);

// One pass of the falling piece: the speeds die away, the motion step, the move, the walls and
// the drawing. True when the piece has settled in it: the lock sequence follows.
bool MovePiece(GameState& g, const GameClock& clock, GameView& v);

// What a lock sequence came to: the rows it cleared, and whether the next piece fits.
struct Lock {
    int rows = 0;
    bool fits = true;
};

// Scores the settled piece, clears rows, raises the level and brings in the next piece.
Lock LockSequence(GameState& g, GameControls& c, GameView& v);

// Game over: the picture darkens and the game stops.
void EndGame(GameState& g, GameView& v);

// The next shape: a random kind, in its base orientation.
void PickNextShape(GameState& g);

void ShowScore(const GameState& g, GameControls& c);
void ShowLevel(const GameState& g, GameControls& c);

}  // namespace vardolin
