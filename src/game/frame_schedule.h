// SPDX-License-Identifier: MIT
// When the window shows its playfield: once per display refresh, counted on the passes' own
// timeline, so that every frame holds the same number of passes.
#pragma once

namespace vardolin {

// The rate frames are paced by when the screen reports none it can be believed in.
constexpr double kDefaultRefreshHz = 60.0;
constexpr double kMinRefreshHz = 20.0;
constexpr double kMaxRefreshHz = 1000.0;

// The reported refresh rate when it is one a screen can have, otherwise the default.
double BelievableRefreshRate(double reportedHz);

// Counts the passes since the passes last started anew (the start of a game, the end of a pause
// or of a hold) and says after which of them a frame is due: frame k is due at the timeline's
// start plus k refresh periods, and pass n covers the time up to the timeline's start plus n pass
// periods, so a frame is due after pass n when floor(n * refresh / rate) grows. The count is kept
// in whole numbers (the refresh in thousandths of a hertz), so it never drifts: at 240 passes per
// second on a 60 Hz screen every frame holds exactly 4 passes, on a 144 Hz screen 2, 2, 1 in turn.
class FrameSchedule {
  public:
    FrameSchedule(int passRate, double refreshHz);

    // After a pass, given when the pacer wants the next pass and the time now (seconds of the
    // game clock): true when the window is to show the picture as it is now. A next pass that
    // is not one period after the last one means the passes have started anew, and the frames
    // start anew with them. While the passes are behind and run back to back, a due frame that
    // would come less than half a refresh after the last one waits for the pass that brings
    // them back on time, so that a burst of passes does not show as a burst of frames.
    bool PassRun(double nextPassDue, double now);

    // True when the coming pass brings a frame (or one is waiting): only that pass needs to
    // start at its very moment for the frames to come evenly.
    bool FrameDueAfterNextPass() const {
        return pending_ || (passes_ + 1) * refreshMilliHz_ / (passRate_ * 1000) > frame_;
    }

    // Passes on the current timeline, the latest included.
    long long Passes() const { return passes_; }

  private:
    void Restart();

    long long passRate_;
    long long refreshMilliHz_;
    double period_;
    double refreshPeriod_;
    bool started_ = false;
    bool shown_ = false;
    double lastShownAt_ = 0;
    double lastDue_ = 0;
    long long passes_ = 0;
    long long frame_ = 0;  // the latest frame that has come due on this timeline
    bool pending_ = false;
};

}  // namespace vardolin
