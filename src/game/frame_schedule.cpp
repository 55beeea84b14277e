// SPDX-License-Identifier: MIT
// When the window shows its playfield: once per display refresh, on the passes' own timeline.
#include "game/frame_schedule.h"

#include <cmath>

namespace vardolin {

double BelievableRefreshRate(double reportedHz) {
    // Written so that NaN, which fails every comparison, falls back too.
    if (reportedHz >= kMinRefreshHz && reportedHz <= kMaxRefreshHz) return reportedHz;
    return kDefaultRefreshHz;
}

FrameSchedule::FrameSchedule(int passRate, double refreshHz)
    : passRate_(passRate),
      refreshMilliHz_(std::llround(BelievableRefreshRate(refreshHz) * 1000.0)),
      period_(1.0 / passRate),
      refreshPeriod_(1000.0 / double(refreshMilliHz_)) {}

void FrameSchedule::Restart() {
    passes_ = 0;
    frame_ = 0;
    pending_ = false;
}

bool FrameSchedule::PassRun(double nextPassDue, double now) {
    // The pacer moves the next pass on by exactly one period while the passes keep their
    // timeline; a pause, a hold or passes let go move it by far more.
    if (!started_ || std::abs(nextPassDue - (lastDue_ + period_)) > period_ / 2) Restart();
    started_ = true;
    lastDue_ = nextPassDue;
    ++passes_;
    const long long frame = passes_ * refreshMilliHz_ / (passRate_ * 1000);
    if (frame > frame_) {
        frame_ = frame;
        pending_ = true;
    }
    if (!pending_) return false;
    const bool onTime = nextPassDue > now;
    if (!onTime && shown_ && now - lastShownAt_ < refreshPeriod_ / 2) return false;
    pending_ = false;
    shown_ = true;
    lastShownAt_ = now;
    return true;
}

}  // namespace vardolin
