// SPDX-License-Identifier: MIT
// The controls a game reads and sets: the two toggle buttons, the keyboard focus and the score,
// clock and level labels. The game owns its pause and its clock; the controls only show them.
#pragma once

#include <string>

namespace vardolin {

class GameControls {
  public:
    virtual ~GameControls() = default;

    // Shows the game's pause on the Pause toggle ("Check2"): down while the game stands still.
    virtual void ShowPaused(bool paused) = 0;
    // The Show Next Piece toggle ("Check1") is down: the preview follows every settled piece.
    virtual bool ShowNextDown() const = 0;
    virtual void SetShowNextDown(bool down) = 0;
    // Enables the Show Next Piece toggle, then the Pause toggle.
    virtual void EnableToggles() = 0;
    // Gives the playfield the keyboard focus.
    virtual void FocusPlayfield() = 0;

    virtual void SetScoreText(const std::string& text) = 0;
    virtual void SetClockText(const std::string& text) = 0;
    virtual void SetLevelText(const std::string& text) = 0;
};

}  // namespace vardolin
