// SPDX-License-Identifier: MIT
// The pace of the passes: a fixed number per second of the game clock, the same on every machine.
#pragma once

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

}  // namespace vardolin
