// SPDX-License-Identifier: MIT
// The one owner of a game: its state, its pause, its clock, the lock sequences and what it
// counts. Every input enters through one door and takes effect at once; the passes are run by
// whoever drives the game (the window from its event loop, the headless runner and the demo's
// games one after another), through the step API. The controls and the view are reached
// through their narrow interfaces.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/game_controls.h"
#include "game/game_observer.h"
#include "game/game_steps.h"
#include "game/game_view.h"
#include "game/inputs.h"
#include "game/pass_pacer.h"
#include "rules/game_state.h"

namespace vardolin {

// A player that acts at the start of a pass, like a person at the keyboard: asked once per
// running pass, and once more at game over to let go of its keys.
using Autoplay = std::function<void(const GameState& g, std::vector<Input>& inputs)>;

// What the current (or last) game has come to.
struct GameCounts {
    long long passes = 0;  // passes in which the piece moved
    long long pieces = 0;  // settled pieces, the one whose successor did not fit included
    long long rows = 0;    // rows cleared
};

class Game {
  public:
    // state holds the loaded shapes and the seeded generator; the clock is read for the rest
    // timer and stays the game's for its whole life.
    Game(GameState state, GameClock clock, GameControls& controls, GameView& view,
         int passRate = kDefaultPassRate);

    // The one door for every input; each takes effect at once. Start lays out a new game unless
    // one is running, and returns: the driver runs its passes.
    void Handle(const Input& input);

    // Adds an observer; every one sees every moment, in the order they were added.
    void Watch(GameObserver* observer) {
        if (observer) observers_.push_back(observer);
    }
    void SetAutoplay(Autoplay autoplay) { autoplay_ = std::move(autoplay); }

    // A game in steps: Start (or the Start input), then Pump and, unless paused, Pass in turn
    // until a pass ends the game, then End.
    void Start();
    void Pump();
    PassResult Pass();
    void End();
    // Ends a game in play at once, without its game-over: nothing is scored, shown or kept.
    void Abandon();

    const GameState& State() const { return g_; }
    const GameCounts& Counts() const { return counts_; }
    double Now() const { return clock_(); }
    // The game stands still: no pass may run until the Pause command comes again.
    bool Paused() const { return paused_; }
    // The game's own time in whole seconds: the passes it has run, at its pace. It stops with
    // the passes, so a pause, a held game or a slow machine never moves it.
    long long Seconds() const { return counts_.passes / passRate_; }
    // True once the Exit command has come in: no pass may run any more.
    bool Exiting() const { return exiting_; }
    // Seeds the generator for the games to come, so that each can be played again from its seed.
    void Seed(uint32_t seed) { g_.Random.seed(seed); }

    // Sets up a position on purpose, for tests and measurements; a game in play never needs it.
    void Arrange(const std::function<void(GameState&)>& setUp) { setUp(g_); }

  private:
    void AskAutoplay();

    GameState g_;
    GameClock clock_;
    GameControls& controls_;
    GameView& view_;
    int passRate_;
    GameCounts counts_;
    std::vector<GameObserver*> observers_;
    Autoplay autoplay_;
    std::vector<Input> autoplayInputs_;
    bool paused_ = false;
    bool exiting_ = false;
};

}  // namespace vardolin
