// SPDX-License-Identifier: MIT
// Moments of a game that a replay, a trace or a check may want to see; a game played on the
// screen has no use for them.
#pragma once

#include "game/inputs.h"
#include "rules/game_state.h"

namespace vardolin {

class GameObserver {
  public:
    virtual ~GameObserver() = default;

    // Every input, as it enters the game, and once it has taken effect.
    virtual void InputArriving(const Input&) {}
    virtual void InputTaken(const Input&) {}
    // Around the motion of a pass: before it, and after the piece is drawn (before the lock
    // sequence of a piece that has settled).
    virtual void PassStarting(const GameState&) {}
    virtual void PassDone(const GameState&) {}
    // After each lock sequence, and after game over.
    virtual void LockDone(const GameState&) {}
    virtual void GameOver(const GameState&) {}
};

}  // namespace vardolin
