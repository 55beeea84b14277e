// SPDX-License-Identifier: MIT
// Drawing the playfield: its grid, the falling piece over a saved background, the next-piece
// preview, the picture of a removed row and the game-over banner.
#pragma once

#include "draw/surface.h"
#include "rules/game_state.h"
#include "rules/geometry.h"

namespace vardolin {

// The game's four picture surfaces at their outer sizes. Picture1 is the playfield (drawing
// area 240 x 410), Picture2 the preview (106 x 60), BMP the hidden sprite sheet with its
// SaveArea (556 x 396) and Picture3 the hidden game-over banner (250 x 60).
struct Surfaces {
    Surface Picture1{kPicture1Box.width, kPicture1Box.height};
    Surface Picture2{kPicture2Box.width, kPicture2Box.height};
    Surface BMP{kBmpBox.width, kBmpBox.height};
    Surface Picture3{kPicture3Box.width, kPicture3Box.height};
};

constexpr QRgb kGridLineColour = qRgb(64, 64, 64);
constexpr QRgb kGridPointColour = qRgb(96, 96, 96);

// Draws the empty well's grid over whatever Picture1 holds.
void DrawGrid(Surface& picture1);

// What the playfield holds of the piece drawn last: its box, and whether the background under
// it is saved in SaveArea (false once the piece has settled and stays in the picture).
struct DrawnPiece {
    bool backSaved = false;
    int shape = 0;
    int x = 0;
    int y = 0;
};

// Puts back the background under the piece drawn last when it is saved, saves the background
// under shape at (x, y) in SaveArea, and draws shape there through its mask.
void DrawPiece(const ShapeTable& shapes, Surfaces& s, DrawnPiece& drawn, int shape, int x, int y);

// Blanks the preview; it keeps no picture of its own, so the blank shows at once.
void ClearPreview(Surface& picture2);

// Shows NextShape's image in the preview.
void ShowNextShape(const GameState& g, Surfaces& s);

// Takes board row `row` (1..17) out of the picture: everything above moves down one cell and
// the top row becomes an empty row of grid.
void CollapseRowImage(Surface& picture1, int row);

// Lays the banner over the middle of the playfield and darkens the whole of it.
void ShowGameOver(Surfaces& s);

}  // namespace vardolin
