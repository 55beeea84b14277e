// A game window that nobody watches or touches: no events, no labels, no focus, the Pause toggle
// up and Show Next Piece down. Runs without a screen build on it and add what they need.
#pragma once

#include <string>

#include "control/game_window.h"

namespace vardolin {

template <typename Base = GameWindow>
class UnattendedWindow : public Base {
  public:
    void PumpEvents() override {}
    void WaitUntil(double) override {}
    void WaitForEvent() override {}
    bool Closing() const override { return false; }
    bool PauseDown() const override { return false; }
    void SetPauseDown(bool) override {}
    bool ShowNextDown() const override { return true; }
    void EnableToggles() override {}
    void FocusPlayfield() override {}
    void SetScoreText(const std::string&) override {}
    void SetClockText(const std::string&) override {}
    void SetLevelText(const std::string&) override {}
};

}  // namespace vardolin
