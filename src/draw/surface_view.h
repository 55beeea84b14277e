// SPDX-License-Identifier: MIT
// A game's view on the four picture surfaces: the playfield operations, and what the drawing
// remembers of the piece drawn last. The main window and the headless runner share it, so both
// draw the very same pictures.
#pragma once

#include "draw/playfield_drawing.h"
#include "game/game_view.h"

namespace vardolin {

class SurfaceView : public GameView {
  public:
    Surfaces& Pictures() { return pictures_; }
    const Surfaces& Pictures() const { return pictures_; }

    void ClearPlayfield() override;
    void DrawGrid() override;
    void ClearPreview() override;
    void DrawPiece(const GameState& g, int shape, int x, int y) override;
    void KeepDrawnPiece() override { drawn_.backSaved = false; }
    void ShowNextShape(const GameState& g) override;
    void CollapseRowImage(int row) override;
    void ShowGameOver() override;

  protected:
    Surfaces pictures_;
    DrawnPiece drawn_;
};

}  // namespace vardolin
