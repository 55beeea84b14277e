// SPDX-License-Identifier: MIT
// Small helpers shared by the whole model: the rest timer's clock, the speed limit, the score.
#include "rules/game_state.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace vardolin {

double SteadySeconds() {
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point epoch = Clock::now();
    // One second added so that the first reading is not 0, which would read as "not resting".
    return 1.0 + std::chrono::duration<double>(Clock::now() - epoch).count();
}

float ClampSpeed(double speed) {
    return Store(std::clamp(speed, -kSpeedLimit, kSpeedLimit));
}

void AddScore(int32_t& score, double points) {
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    const double sum = std::min(double(score) + points, kMax);
    score = RoundEven(sum);
}

}  // namespace vardolin
