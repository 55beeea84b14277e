// SPDX-License-Identifier: MIT
// The window's own repeat of a held arrow key, counted in the game's passes, so that a held arrow
// feels the same on every desktop whatever the system's keyboard repeat is.
#pragma once

namespace vardolin {

// The first repeat half a second after the press at 240 passes per second, then thirty a second.
constexpr int kRepeatDelayPasses = 120;
constexpr int kRepeatEveryPasses = 8;
constexpr int kMaxRepeatPasses = 2000;

class KeyRepeat {
  public:
    KeyRepeat(int delay = kRepeatDelayPasses, int every = kRepeatEveryPasses)
        : delay_(delay), every_(every) {}

    // The pace changes from the next press on.
    void SetPace(int delay, int every) {
        delay_ = delay;
        every_ = every;
    }
    // A real press of a key: an arrow starts repeating, any other key stops the repeat.
    void Pressed(int keyCode);
    // A release of any key, or the playfield losing the keyboard: the repeat stops.
    void Stop() { code_ = 0; }
    // A pass of the game has run; paused and held games run none, and the repeat waits.
    void PassRun() { ++passes_; }
    // The key to press again before the coming pass, or 0 when none is due.
    int Due();

  private:
    int delay_;
    int every_;
    int code_ = 0;
    long long passes_ = 0;
    long long nextAt_ = 0;
};

}  // namespace vardolin
