// SPDX-License-Identifier: MIT
// The player's keys on their way to the game: a release is held back until the next pass, so that
// the desktop's own repeat of a held key (a release and a press of the same key, close together,
// whether or not the toolkit marked them as a repeat) stays one held key; and a held arrow comes
// again at the game's own pace, counted in passes.
#pragma once

#include <functional>
#include <optional>

#include "game/inputs.h"
#include "game/key_repeat.h"

namespace vardolin {

// A release waits for the first pass that starts at least this long after it. The press of a
// desktop repeat comes with its release, but a busy machine may take them apart and run a pass
// or two between; a person cannot let go of a key and press it again so soon.
constexpr double kReleaseHoldSeconds = 0.012;

class KeyInput {
  public:
    using Send = std::function<void(const Input&)>;

    KeyInput(int repeatDelay, int repeatEvery, Send send)
        : repeat_(repeatDelay, repeatEvery), send_(std::move(send)) {}

    // A press of a game key (a code of kGameKeys, or any other).
    void Pressed(int code);
    // A release of a game key, at a time of the real clock; it reaches the game at the next pass,
    // unless its press comes back first.
    void Released(int code, double now);
    // The repeat's pace, in passes: the first repeat, then each next.
    void SetRepeat(int delay, int every) { repeat_.SetPace(delay, every); }
    // The keyboard went elsewhere: a held key's repeat stops.
    void FocusLost() { repeat_.Stop(); }
    // At the start of a pass: a release held back long enough goes to the game, then the repeat
    // of a held arrow when it is due.
    void PassStarting(double now);
    // A pass has run: the repeat counts it.
    void PassRun() { repeat_.PassRun(); }
    // No pass will come for a while (a pause, a held or ended game): a release held back goes now.
    void Flush();

  private:
    struct HeldRelease {
        int code;
        double at;
    };

    KeyRepeat repeat_;
    Send send_;
    std::optional<HeldRelease> release_;
};

}  // namespace vardolin
