// SPDX-License-Identifier: MIT
// What a game shows: the playfield and the preview. A view reads the game and never writes it;
// what only the drawing needs to remember (the box drawn last, the background saved under it)
// stays with the view.
#pragma once

#include "rules/game_state.h"

namespace vardolin {

class GameView {
  public:
    virtual ~GameView() = default;

    virtual void ClearPlayfield() = 0;
    virtual void DrawGrid() = 0;
    virtual void ClearPreview() = 0;
    // Puts back the background under the box drawn last and draws the falling piece's shape
    // with its top-left corner at (x, y).
    virtual void DrawPiece(const GameState& g, int shape, int x, int y) = 0;
    // The piece drawn last has settled: it stays in the picture, and nothing is put back over
    // it when the next piece is drawn.
    virtual void KeepDrawnPiece() = 0;
    // Shows the upcoming shape in the preview.
    virtual void ShowNextShape(const GameState& g) = 0;
    // Takes a removed row of the well out of the picture.
    virtual void CollapseRowImage(int row) = 0;
    virtual void ShowGameOver() = 0;
};

}  // namespace vardolin
