// What the game loop and the commands need of the window: events, controls, labels and drawing.
// The main window implements it on the screen; tests and the headless runner implement it
// without one.
#pragma once

#include <string>

#include "model/game_state.h"

namespace vardolin {

class GameWindow {
  public:
    virtual ~GameWindow() = default;

    // Runs every pending event (keys, commands, the clock, repaints), then returns.
    virtual void PumpEvents() = 0;
    // Runs events as they arrive until the game clock reaches the deadline or the program ends.
    virtual void WaitUntil(double deadline) = 0;
    // Blocks until at least one event has run, or the program ends.
    virtual void WaitForEvent() = 0;
    // True once the player has closed the window or chosen Exit: no further pass may run.
    virtual bool Closing() const = 0;

    // The Pause toggle ("Check2") is down; the Show Next Piece toggle ("Check1") is down.
    virtual bool PauseDown() const = 0;
    virtual void SetPauseDown(bool down) = 0;
    virtual bool ShowNextDown() const = 0;
    // Enables the Show Next Piece toggle, then the Pause toggle.
    virtual void EnableToggles() = 0;
    // Gives the playfield the keyboard focus.
    virtual void FocusPlayfield() = 0;

    virtual void SetScoreText(const std::string& text) = 0;
    virtual void SetClockText(const std::string& text) = 0;
    virtual void SetLevelText(const std::string& text) = 0;

    // The playfield and the preview.
    virtual void ClearPlayfield() = 0;
    virtual void DrawGrid() = 0;
    virtual void ClearPreview() = 0;
    virtual void DrawPiece(GameState& g, int lastShape, int shape, int x, int y, int lastX,
                           int lastY) = 0;
    virtual void PickNextShape(GameState& g) = 0;
    virtual void ShowNextShape(const GameState& g) = 0;
    virtual void CollapseRowImage(int row) = 0;
    virtual void ShowGameOver() = 0;

    // Moments a replay or a check may want to see; the window itself has no use for them.
    virtual void PassStarting(const GameState&) {}
    virtual void PassDone(const GameState&) {}
    virtual void LockDone(const GameState&) {}
    virtual void GameOver(const GameState&) {}
};

}  // namespace vardolin
