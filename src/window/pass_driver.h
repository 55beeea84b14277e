// SPDX-License-Identifier: MIT
// The window's passes, driven from the toolkit's own event loop: a timer wakes when the next pass
// is due on the real clock, the pass runs, the frame it brings is shown, and the timer is set for
// the next. Whatever holds the game (a pause, a menu, a dialog, the end of a game) stops the
// timeline; it starts anew, owing nothing, when the game goes on.
#pragma once

#include <QTimer>
#include <functional>
#include <optional>

#include "game/frame_schedule.h"
#include "game/game.h"
#include "game/pass_timeline.h"

namespace vardolin {

class PassDriver {
  public:
    // What the driver needs of the window around each pass.
    struct Hooks {
        std::function<void()> beforePass;      // inputs that fall at the start of a pass
        std::function<double()> refreshRate;   // the screen's, read at a game's first pass
        std::function<void(bool)> holdFrames;  // changes wait for the frames while true
        std::function<void()> showFrame;       // a frame is due: show what the passes drew
        std::function<void()> wake;            // the timer's call, which runs RunDue
    };

    PassDriver(Game& game, GameClock realClock, int passRate, Hooks hooks);

    // A new game: its passes count from none.
    void NewGame() { passes_ = 0; }
    // Runs the passes while true; stops them, and the timer, while false.
    void SetRunning(bool run);
    bool Running() const { return timeline_.Running(); }
    // Runs the pass that is due now, if one is, shows the frame it brings and sets the timer for
    // the next. The timer calls it; tests that own the clock call it too.
    void RunDue();
    // Runs the passes this many times as fast (a replay watched at 2 or 4 times); the timeline
    // stops, to start anew at the new pace.
    void SetSpeed(int speed);
    // Wakes RunDue after the given time although no pass runs (a demo's pause between games).
    void WakeAfter(double seconds) { timer_.start(int(seconds * 1000)); }

    // The passes of the current game so far: the game's own clock, and where a replay delivers
    // an input. An input taken now belongs to the pass under way while one is, else to the next.
    long long Passes() const { return passes_; }
    long long PassOfInput() const { return inPass_ ? passes_ : passes_ + 1; }
    // The rest timer's clock: every reading during pass p gives the same time, as in a replay.
    double GameTime() const { return 1.0 + double(std::max(passes_, 1LL) - 1) / passRate_; }

    // The game's first pass starts the frames; its end shows the last picture at once.
    void GameStarting();
    void GameEnded();

  private:
    void RunPass();
    void ArmTimer();
    bool PreciseWake() const { return frames_ && frames_->FrameDueAfterNextPass(); }

    Game& game_;
    GameClock clock_;
    int passRate_;
    Hooks hooks_;
    int speed_ = 1;
    PassTimeline timeline_;
    QTimer timer_;
    long long passes_ = 0;
    bool inPass_ = false;
    // While a game is in play, the frames it is shown in; a frame may come due after each pass.
    std::optional<FrameSchedule> frames_;
};

}  // namespace vardolin
