// SPDX-License-Identifier: MIT
// The parts of a game that nobody watches or touches: controls whose Pause toggle is up and
// whose Show Next Piece toggle is down, and that show nothing; a view that draws nothing; and a
// host with no events of its own. Runs without a screen, tests and benchmarks build on them.
#pragma once

#include <string>

#include "game/game_controls.h"
#include "game/game_host.h"
#include "game/game_view.h"

namespace vardolin {

class UnattendedControls : public GameControls {
  public:
    bool PauseDown() const override { return pauseDown_; }
    void SetPauseDown(bool down) override { pauseDown_ = down; }
    bool ShowNextDown() const override { return showNextDown_; }
    void SetShowNextDown(bool down) override { showNextDown_ = down; }
    void EnableToggles() override {}
    void FocusPlayfield() override {}
    void SetScoreText(const std::string&) override {}
    void SetClockText(const std::string&) override {}
    void SetLevelText(const std::string&) override {}

  private:
    bool pauseDown_ = false;
    bool showNextDown_ = true;
};

class BlankView : public GameView {
  public:
    void ClearPlayfield() override {}
    void DrawGrid() override {}
    void ClearPreview() override {}
    void DrawPiece(const GameState&, int, int, int) override {}
    void KeepDrawnPiece() override {}
    void ShowNextShape(const GameState&) override {}
    void CollapseRowImage(int) override {}
    void ShowGameOver() override {}
};

class QuietHost : public GameHost {
  public:
    void PumpEvents() override {}
    void WaitUntil(double) override {}
    void WaitForEvent() override {}
    bool Closing() const override { return false; }
};

}  // namespace vardolin
