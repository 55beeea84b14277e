// The part of a game window that draws: the four surfaces and the playfield operations on them.
// The main window and the headless runner share it, so both draw the very same pictures.
#pragma once

#include "control/game_window.h"
#include "ui/playfield_drawing.h"

namespace vardolin {

class SurfaceGameWindow : public GameWindow {
  public:
    Surfaces& Pictures() { return pictures_; }
    const Surfaces& Pictures() const { return pictures_; }

    void ClearPlayfield() override;
    void DrawGrid() override;
    void ClearPreview() override;
    void DrawPiece(GameState& g, int lastShape, int shape, int x, int y, int lastX,
                   int lastY) override;
    void PickNextShape(GameState& g) override;
    void ShowNextShape(const GameState& g) override;
    void CollapseRowImage(int row) override;
    void ShowGameOver() override;

  protected:
    Surfaces pictures_;
};

}  // namespace vardolin
