// SPDX-License-Identifier: MIT
// The window's passes on the toolkit's event loop: a timer per pass, the frames after them.
#include "window/pass_driver.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace vardolin {

PassDriver::PassDriver(Game& game, GameClock realClock, int passRate, Hooks hooks)
    : game_(game),
      clock_(std::move(realClock)),
      passRate_(passRate),
      hooks_(std::move(hooks)),
      timeline_(passRate) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { hooks_.wake(); });
}

void PassDriver::SetRunning(bool run) {
    if (run == timeline_.Running()) return;
    if (!run) {
        timeline_.Stop();
        timer_.stop();
        return;
    }
    timeline_.Start(clock_());
    timer_.start(0);
}

void PassDriver::RunDue() {
    if (!timeline_.Running()) return;
    const double early = timeline_.NextDue() - clock_();
    if (early > 0) {
        // Timers keep whole milliseconds. Before a pass that brings a frame the timer wakes short
        // of its moment and the last fraction is slept out, so that every frame comes at its own
        // moment; the other passes wake on the millisecond after theirs.
        if (!PreciseWake() || early >= 0.001) return ArmTimer();
        std::this_thread::sleep_for(std::chrono::duration<double>(early));
    }
    // Every pass that is due runs now: one on time, or a burst that catches up (at most the
    // pacer's catch-up and the one late pass), as does a replay watched at a faster pace.
    for (int run = 0; run <= kMaxCatchUpPasses && timeline_.Due(clock_()); ++run) RunPass();
}

void PassDriver::RunPass() {
    ++passes_;
    inPass_ = true;
    // A held arrow comes again before the pass in which its repeat falls; then the demo acts.
    hooks_.beforePass();
    game_.Pump();
    inPass_ = false;
    if (!timeline_.Running()) return;  // an input of the pump paused or ended the game
    if (game_.Paused()) {
        // A replay goes on through the pauses it holds, pass by pass, as the game did.
        timeline_.PassRun(clock_());
        return ArmTimer();
    }
    if (game_.Pass() == PassResult::GameOver) {
        SetRunning(false);
        game_.End();
        return;
    }
    // Right after the pass and before the next: a frame that is due shows exactly this pass.
    const double nextDue = timeline_.PassRun(clock_());
    if (frames_ && frames_->PassRun(nextDue, clock_())) hooks_.showFrame();
    ArmTimer();
}

void PassDriver::ArmTimer() {
    if (!timeline_.Running()) return;
    const double ms = (timeline_.NextDue() - clock_()) * 1000.0;
    timer_.start(std::max(0, int(PreciseWake() ? std::floor(ms) : std::ceil(ms))));
}

void PassDriver::SetSpeed(int speed) {
    speed_ = speed;
    timeline_ = PassTimeline(passRate_ * speed_);
    if (frames_) frames_.emplace(passRate_ * speed_, hooks_.refreshRate());
    SetRunning(false);
}

void PassDriver::GameStarting() {
    if (frames_) return;
    frames_.emplace(passRate_ * speed_, hooks_.refreshRate());
    hooks_.holdFrames(true);
}

void PassDriver::GameEnded() {
    frames_.reset();
    hooks_.holdFrames(false);
}

}  // namespace vardolin
