// SPDX-License-Identifier: MIT
// The pace of the passes: a fixed number per second of the game clock, with a capped catch-up.
#include "game/pass_pacer.h"

#include <algorithm>

namespace vardolin {

double PassPacer::Advance(double now) {
    // Owed passes are due from (catch-up - 1) periods ago up to now: that many run back to back.
    next_ = std::max(next_ + period_, now - (kMaxCatchUpPasses - 1) * period_);
    return next_;
}

}  // namespace vardolin
