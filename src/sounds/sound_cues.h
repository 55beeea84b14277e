// SPDX-License-Identifier: MIT
// Which sound goes with which moment of a game: a watcher of the game that asks a sound player
// for the cue of each moment, once, as it happens.
#pragma once

#include "game/game.h"
#include "game/game_observer.h"
#include "sounds/sound_player.h"

namespace vardolin {

// Every settled piece thuds; rows cleared by it ring on top (the more rows, the richer), and so
// does a level reached, by the score or by Skip Level. A turn that happened ticks, a refused one
// is silent. Pause and resume have a sound each, and the end of a game its own.
class SoundCues : public GameObserver {
  public:
    SoundCues(const Game& game, SoundPlayer& player) : game_(game), player_(player) {}

    void PassDone(const GameState& g) override;
    void LockDone(const GameState& g) override;
    void GameOver(const GameState& g) override;
    void InputArriving(const Input& input) override;
    void InputTaken(const Input& input) override;

  private:
    const Game& game_;
    SoundPlayer& player_;
    // What the game stood at right before the lock sequence of a settled piece.
    long long rowsBeforeLock_ = 0;
    int levelBeforeLock_ = 0;
    // The shape, playing and pause states right before an input, to tell what it changed.
    int shapeBeforeInput_ = 0;
    bool playingBeforeInput_ = false;
    bool pausedBeforeInput_ = false;
    int levelBeforeInput_ = 0;
};

}  // namespace vardolin
