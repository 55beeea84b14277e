// SPDX-License-Identifier: MIT
// The frame schedule driven by a hand clock: which passes the frames show at even and uneven
// ratios of pass rate to refresh rate, and how the frames follow a pause and a stall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "game/frame_schedule.h"

namespace vardolin {
namespace {

// Runs passes on time (each a fifth of a period after its start, the next one due a period after
// it) from a timeline that starts at `start`; the passes, counted from 1, after which frames came.
class HandClock {
  public:
    HandClock(FrameSchedule& frames, int rate, double start)
        : frames_(frames), period_(1.0 / rate), due_(start) {}
    std::vector<long long> Run(int passes) {
        std::vector<long long> shown;
        for (int i = 0; i < passes; ++i) {
            const double now = due_ + period_ / 5;
            due_ += period_;
            ++pass_;
            if (frames_.FrameDueAfterNextPass()) foreseen_.push_back(pass_);
            if (frames_.PassRun(due_, now)) shown.push_back(pass_);
        }
        return shown;
    }
    // The passes before which the schedule said a frame would follow.
    const std::vector<long long>& Foreseen() const { return foreseen_; }
    // The passes stop (a pause) and start anew `seconds` later.
    void Stop(double seconds) { due_ += seconds; }
    // The next pass is due at once: the passes have fallen behind by `passes` periods.
    bool LatePass(int passes) {
        const double now = due_ + passes * period_;
        due_ += period_;
        ++pass_;
        return frames_.PassRun(due_, now);
    }

  private:
    FrameSchedule& frames_;
    double period_;
    double due_;
    long long pass_ = 0;
    std::vector<long long> foreseen_;
};

// The number of passes each frame holds, the first frame's counted from the timeline's start.
std::vector<long long> PassesPerFrame(const std::vector<long long>& shown) {
    std::vector<long long> counts;
    long long last = 0;
    for (long long pass : shown) {
        counts.push_back(pass - last);
        last = pass;
    }
    return counts;
}

TEST(FrameSchedule, EveryFrameHoldsTheEvenestShareOfPasses) {
    struct Case {
        int rate;
        double refresh;
        std::vector<long long> pattern;  // passes per frame, repeating
    };
    const Case cases[] = {
        {240, 60.0, {4}},
        {240, 144.0, {2, 2, 1}},
        {2000, 60.0, {34, 33, 33}},
        {30, 144.0, {1}},  // fewer passes than refreshes: a frame after every pass, never two
    };
    for (const Case& c : cases) {
        FrameSchedule frames(c.rate, c.refresh);
        HandClock clock(frames, c.rate, 1000.25);
        const std::vector<long long> shown = clock.Run(3 * c.rate);
        // The window wakes precisely for exactly the passes that bring a frame.
        EXPECT_EQ(clock.Foreseen(), shown) << c.rate << "/" << c.refresh;
        const std::vector<long long> counts = PassesPerFrame(shown);
        // Three seconds of passes: as many frames as the screen shows in three seconds.
        EXPECT_EQ(counts.size(), size_t(3 * std::min<double>(c.refresh, c.rate)))
            << c.rate << "/" << c.refresh;
        for (size_t i = 0; i < counts.size(); ++i)
            ASSERT_EQ(counts[i], c.pattern[i % c.pattern.size()])
                << c.rate << "/" << c.refresh << " frame " << i;
    }
}

TEST(FrameSchedule, AScreenThatReportsNoRateIsPacedAtSixtyHertz) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double reported : {0.0, -60.0, 1e6, nan, std::numeric_limits<double>::infinity()})
        EXPECT_EQ(BelievableRefreshRate(reported), 60.0) << reported;
    EXPECT_EQ(BelievableRefreshRate(59.94), 59.94);
    // A rate a little off the whole number still gives frames of 4 passes but for one of 5 in about
    // 250.
    FrameSchedule frames(240, 59.94);
    HandClock clock(frames, 240, 5.0);
    const std::vector<long long> counts = PassesPerFrame(clock.Run(240 * 100));
    EXPECT_EQ(counts.size(), 5994u);
    EXPECT_EQ(
        std::count(counts.begin(), counts.end(), 4) + std::count(counts.begin(), counts.end(), 5),
        5994);
}

TEST(FrameSchedule, FramesStartAnewWithThePassesAfterAPause) {
    FrameSchedule frames(240, 60.0);
    HandClock clock(frames, 240, 3.0);
    EXPECT_EQ(clock.Run(10), (std::vector<long long>{4, 8}));
    clock.Stop(0.5);
    // The pass after the pause is the first of a new timeline: frames after its 4th and 8th.
    EXPECT_EQ(clock.Run(8), (std::vector<long long>{14, 18}));
    EXPECT_EQ(frames.Passes(), 8);
}

TEST(FrameSchedule, PassesCatchingUpShowNoBurstOfFrames) {
    FrameSchedule frames(240, 60.0);
    HandClock clock(frames, 240, 7.0);
    EXPECT_EQ(clock.Run(6), (std::vector<long long>{4}));
    // Passes 7 to 13 run back to back, late: the frame due after pass 8 shows at once (a whole
    // frame has passed since the last), the one due after pass 12 waits for pass 14, the first
    // on time again, and the next comes on the timeline.
    std::vector<long long> shown;
    for (int late = 7, pass = 7; late >= 1; --late, ++pass)
        if (clock.LatePass(late)) shown.push_back(pass);
    EXPECT_EQ(shown, (std::vector<long long>{8}));
    EXPECT_EQ(clock.Run(7), (std::vector<long long>{14, 16, 20}));
    // The window wakes on time for the pass that brings the waiting frame, too.
    EXPECT_EQ(clock.Foreseen(), (std::vector<long long>{4, 14, 16, 20}));
}

TEST(FrameSchedule, ALateFrameWaitsNoMoreThanHalfARefreshAfterTheLast) {
    FrameSchedule frames(240, 60.0);
    HandClock clock(frames, 240, 7.0);
    EXPECT_EQ(clock.Run(3), (std::vector<long long>{}));
    EXPECT_TRUE(clock.LatePass(3));  // the first frame, shown three periods late
    // Passes 5 to 8 keep two periods behind: the frame due after pass 8 comes three periods
    // (three quarters of a refresh) after the last one was shown, and shows at once.
    std::vector<long long> shown;
    for (int pass = 5; pass <= 8; ++pass)
        if (clock.LatePass(2)) shown.push_back(pass);
    EXPECT_EQ(shown, (std::vector<long long>{8}));
}

}  // namespace
}  // namespace vardolin
