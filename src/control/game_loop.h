// One whole game: its start, the passes of the loop at a steady rate, the lock sequence after
// each settled piece, and game over.
#pragma once

#include "control/game_window.h"
#include "model/game_state.h"

namespace vardolin {

// Passes per second: the same pace on every machine. The per-pass speeds are tuned for it.
constexpr int kDefaultPassRate = 240;
constexpr int kMinPassRate = 30;
constexpr int kMaxPassRate = 2000;
// A loop that has fallen behind runs at most this many passes back to back, then lets the rest
// go, so that a stalled machine never spirals.
constexpr int kMaxCatchUpPasses = 8;

// Keeps the passes on a fixed schedule of the game clock.
class PassPacer {
  public:
    PassPacer(int rate, double now) : period_(1.0 / rate), next_(now) {}
    // After a pass: the time the next one is due.
    double Advance(double now);
    // After a stop (a pause): the next pass is due at once and nothing is owed.
    void Restart(double now) { next_ = now; }

  private:
    double period_;
    double next_;
};

enum class PassResult { Falling, Locked, GameOver };

// Plays a game from its start to game over, or until the program ends. Does nothing when a game
// is already running.
void RunGame(GameState& g, GameWindow& w, int passRate = kDefaultPassRate);

// The parts of a game, for callers that drive passes themselves.
void StartGame(GameState& g, GameWindow& w);
PassResult RunPass(GameState& g, GameWindow& w);
void EndGame(GameState& g, GameWindow& w);

void ShowScore(const GameState& g, GameWindow& w);
void ShowLevel(const GameState& g, GameWindow& w);

}  // namespace vardolin
