// SPDX-License-Identifier: MIT
// The parts of a game that nobody watches or touches: controls whose Show Next Piece toggle is
// down and that show nothing, and a view that draws nothing. Runs without a screen, tests and
// benchmarks build on them.
#pragma once

#include <string>

#include "game/game_controls.h"
#include "game/game_view.h"

namespace vardolin {

class UnattendedControls : public GameControls {
  public:
    void ShowPaused(bool) override {}
    bool ShowNextDown() const override { return showNextDown_; }
    void SetShowNextDown(bool down) override { showNextDown_ = down; }
    void EnableToggles() override {}
    void FocusPlayfield() override {}
    void SetScoreText(const std::string&) override {}
    void SetClockText(const std::string&) override {}
    void SetLevelText(const std::string&) override {}

  private:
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

}  // namespace vardolin
