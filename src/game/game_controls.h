// SPDX-License-Identifier: MIT
// The controls a game reads and sets: the two toggle buttons, the keyboard focus and the score,
// clock and level labels.
#pragma once

#include <string>

namespace vardolin {

class GameControls {
  public:
    virtual ~GameControls() = default;

    // The Pause toggle ("Check2") is down: the game stands still. It holds the pause itself.
    virtual bool PauseDown() const = 0;
    virtual void SetPauseDown(bool down) = 0;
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
