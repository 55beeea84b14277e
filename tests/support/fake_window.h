// SPDX-License-Identifier: MIT
// A window without a screen for the game's tests: it hosts a game played whole on a clock the
// test owns (one pass period on at every pump), runs the events the test schedules, holds the
// controls, and records what the game drew and wrote.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/game_controls.h"
#include "game/game_host.h"
#include "game/game_observer.h"
#include "game/game_view.h"

namespace vardolin::testing {

struct DrawCall {
    int shape, x, y;
};

class FakeWindow : public GameHost, public GameControls, public GameView, public GameObserver {
  public:
    // The game clock starts at 10 s and moves a pass period on at every pump but the first, or
    // to the next event while the game sleeps through a pause.
    double now = 10.0;
    double passPeriod = 1.0 / 240;
    GameClock Clock() {
        return [this] { return now; };
    }

    // Runs action in the first pump or wait at which the clock has reached time.
    void At(double time, std::function<void()> action) { events_.emplace(time, std::move(action)); }

    void PumpEvents() override {
        if (pumps++ > 0) now += passPeriod;
        RunDueEvents();
    }
    void WaitForEvent() override {
        ++eventWaits;
        if (events_.empty()) {
            closing = true;  // nothing would ever wake the loop: end the test's program
            return;
        }
        now = std::max(now, events_.begin()->first);
        RunDueEvents();
    }
    bool Closing() const override { return closing; }

    void ShowPaused(bool paused) override { pauseShown = paused; }
    bool ShowNextDown() const override { return showNextDown; }
    void SetShowNextDown(bool down) override { showNextDown = down; }
    void EnableToggles() override { togglesEnabled = true; }
    void FocusPlayfield() override { ++focusMoves; }

    void SetScoreText(const std::string& text) override { score = text; }
    void SetClockText(const std::string& text) override { clock = text; }
    void SetLevelText(const std::string& text) override { level = text; }

    void ClearPlayfield() override { log.push_back("clear playfield"); }
    void DrawGrid() override { log.push_back("grid"); }
    void ClearPreview() override { log.push_back("clear preview"); }
    void DrawPiece(const GameState&, int shape, int x, int y) override {
        draws.push_back({shape, x, y});
    }
    void KeepDrawnPiece() override { log.push_back("keep piece"); }
    void ShowNextShape(const GameState&) override { log.push_back("show next"); }
    void CollapseRowImage(int row) override { log.push_back("collapse " + std::to_string(row)); }
    void ShowGameOver() override { log.push_back("game over"); }

    void PassDone(const GameState&) override { passTimes.push_back(now); }
    void LockDone(const GameState&) override { ++locks; }

    bool closing = false;
    bool pauseShown = false;
    bool showNextDown = true;
    bool togglesEnabled = false;
    int focusMoves = 0;
    int pumps = 0;
    int eventWaits = 0;
    int locks = 0;
    std::string score, clock, level;
    std::vector<std::string> log;
    std::vector<DrawCall> draws;
    std::vector<double> passTimes;

  private:
    void RunDueEvents() {
        while (!events_.empty() && events_.begin()->first <= now) {
            auto action = std::move(events_.begin()->second);
            events_.erase(events_.begin());
            action();
        }
    }
    std::multimap<double, std::function<void()>> events_;
};

}  // namespace vardolin::testing
