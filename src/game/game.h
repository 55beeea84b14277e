// SPDX-License-Identifier: MIT
// The one owner of a game: its state, its clock, the pace of its passes, the lock sequences and
// what it counts. Every input enters through one door; the host, the controls and the view are
// reached through their narrow interfaces, so the same game runs in the window, without a
// screen, in the demo and in tests.
#pragma once

#include <functional>
#include <vector>

#include "game/game_controls.h"
#include "game/game_host.h"
#include "game/game_observer.h"
#include "game/game_steps.h"
#include "game/game_view.h"
#include "game/inputs.h"
#include "game/pass_pacer.h"
#include "rules/game_state.h"

namespace vardolin {

// A player that acts from inside the game's event pump, like a person at the keyboard: asked
// once per running pass, and once more at game over to let go of its keys.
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
    // timer and the pace, and stays the game's for its whole life.
    Game(GameState state, GameClock clock, GameHost& host, GameControls& controls, GameView& view,
         int passRate = kDefaultPassRate);

    // The one door for every input. Start runs a whole game before it returns, unless one is
    // running already; the inputs of the game's own event pump come back in here meanwhile.
    void Handle(const Input& input);

    // Adds an observer; every one sees every moment, in the order they were added.
    void Watch(GameObserver* observer) {
        if (observer) observers_.push_back(observer);
    }
    void SetAutoplay(Autoplay autoplay) { autoplay_ = std::move(autoplay); }

    // A game in steps, for callers that keep their own pace: Start, then Pump and Pass in turn
    // until a pass ends the game, then End.
    void Start();
    void Pump();
    PassResult Pass();
    void End();

    const GameState& State() const { return g_; }
    const GameCounts& Counts() const { return counts_; }
    double Now() const { return clock_(); }
    // True once the Exit command has come in, or the host is closing: no pass may run any more.
    bool Stopping() const { return exiting_ || host_.Closing(); }

    // Sets up a position on purpose, for tests and measurements; a game in play never needs it.
    void Arrange(const std::function<void(GameState&)>& setUp) { setUp(g_); }

  private:
    void Run();
    void AskAutoplay();

    GameState g_;
    GameClock clock_;
    GameHost& host_;
    GameControls& controls_;
    GameView& view_;
    int passRate_;
    GameCounts counts_;
    std::vector<GameObserver*> observers_;
    Autoplay autoplay_;
    std::vector<Input> autoplayInputs_;
    bool exiting_ = false;
};

}  // namespace vardolin
