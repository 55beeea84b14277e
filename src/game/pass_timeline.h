// SPDX-License-Identifier: MIT
// The passes of a game played against a real clock: when the next one is due, at a fixed pace
// with a capped catch-up, and a timeline that stops while the game is held or paused and starts
// anew, owing nothing, when it goes on.
#pragma once

#include "game/pass_pacer.h"

namespace vardolin {

class PassTimeline {
  public:
    explicit PassTimeline(int rate) : pacer_(rate, 0.0) {}

    // The passes run from now on: the first is due at once.
    void Start(double now) {
        pacer_.Restart(now);
        next_ = now;
        running_ = true;
    }
    // No pass is due until the timeline starts again.
    void Stop() { running_ = false; }
    bool Running() const { return running_; }

    // True when a pass is due at the given time.
    bool Due(double now) const { return running_ && now >= next_; }
    // When the next pass is due; meaningless while stopped.
    double NextDue() const { return next_; }
    // A pass has run at the given time: the next one is due a period after the last, or at once
    // while the passes are behind, at most kMaxCatchUpPasses of them back to back.
    double PassRun(double now) { return next_ = pacer_.Advance(now); }

  private:
    PassPacer pacer_;
    double next_ = 0;
    bool running_ = false;
};

}  // namespace vardolin
