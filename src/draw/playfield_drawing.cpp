// SPDX-License-Identifier: MIT
// The playfield is a persistent picture: only the falling piece is redrawn each pass, over the
// background it saved, and a removed row is taken out by moving the picture above it down.
#include "draw/playfield_drawing.h"

#include "draw/bitblt.h"

namespace vardolin {

namespace {

// The grid's bottom line runs along the foot of the well.
constexpr int kGridBottom = kWellHeight;
// The collapse blanks and redraws rows across the playfield's outer width; the surface drops
// what lies beyond its drawing area.
constexpr int kPlayfieldOuterWidth = kPicture1Box.width;

}  // namespace

void DrawGrid(Surface& picture1) {
    for (int y = kGridBottom; y >= 0; y -= kCellSize) {
        picture1.Line(0, y, kWellWidth, y, kGridLineColour);
    }
    for (int x = kWellWidth; x >= 0; x -= kCellSize) {
        picture1.Line(x, 0, x, kGridBottom, kGridLineColour);
    }
    picture1.Refresh();
    // The crossings are drawn after the refresh; they show at the next repaint.
    for (int y = kGridBottom; y >= 0; y -= kCellSize) {
        for (int x = kWellWidth; x >= 0; x -= kCellSize) picture1.Point(x, y, kGridPointColour);
    }
}

void DrawPiece(const ShapeTable& shapes, Surfaces& s, DrawnPiece& drawn, int shape, int x, int y) {
    const PieceShape& last = shapes[drawn.shape];
    const PieceShape& now = shapes[shape];
    // The old background goes back before the new one is saved, so the saved block never holds
    // any part of the piece, however the two boxes overlap.
    if (drawn.backSaved) {
        BitBlt(s.Picture1, drawn.x, drawn.y, last.Width, last.Height, s.BMP, kSaveAreaX, kSaveAreaY,
               RasterOp::SrcCopy);
    }
    BitBlt(s.BMP, kSaveAreaX, kSaveAreaY, now.Width, now.Height, s.Picture1, x, y,
           RasterOp::SrcCopy);
    drawn = {true, shape, x, y};
    // The mask blacks out the piece's cells only; the image then fills them, so the grid and
    // settled pieces show through the empty corners of the box.
    BitBlt(s.Picture1, x, y, now.Width, now.Height, s.BMP, now.MaskX, now.MaskY, RasterOp::SrcAnd);
    BitBlt(s.Picture1, x, y, now.Width, now.Height, s.BMP, now.ImageX, now.ImageY,
           RasterOp::SrcPaint);
    s.Picture1.Refresh();
}

void ClearPreview(Surface& picture2) {
    picture2.Clear();
    picture2.Refresh();
}

void ShowNextShape(const GameState& g, Surfaces& s) {
    // The preview is black, so the image needs no mask; a shape taller than the preview is cut
    // at its top and bottom edges.
    const PieceShape& next = g.Shapes[g.NextShape];
    BitBlt(s.Picture2, next.PreviewX, next.PreviewY, next.Width, next.Height, s.BMP, next.ImageX,
           next.ImageY, RasterOp::SrcCopy);
    s.Picture2.Refresh();
}

void CollapseRowImage(Surface& picture1, int row) {
    const int top = kCellSize * row - kCellSize;
    picture1.Box(0, top, kPlayfieldOuterWidth, kCellSize * row - 1, kBlack);
    // Rows 1 to row - 1 move down one cell over the removed row; the copy overlaps itself.
    BitBlt(picture1, 0, kCellSize, picture1.OuterWidth(), top, picture1, 0, 0, RasterOp::SrcCopy);
    // The top row becomes the empty grid; its bottom line also runs over the top pixel row of
    // whatever moved into row 2.
    picture1.Box(0, 0, kPlayfieldOuterWidth, kCellSize + 1, kBlack);
    picture1.Line(0, 0, kPlayfieldOuterWidth, 0, kGridLineColour);
    picture1.Line(0, kCellSize, kPlayfieldOuterWidth, kCellSize, kGridLineColour);
    for (int x = kWellWidth; x >= 0; x -= kCellSize) {
        picture1.Line(x, 0, x, kCellSize, kGridLineColour);
    }
    for (int x = kWellWidth; x >= 0; x -= kCellSize) {
        picture1.Point(x, 0, kGridPointColour);
        picture1.Point(x, kCellSize, kGridPointColour);
    }
    picture1.Refresh();
}

// The banner is the top-left kBannerWidth x kBannerHeight of the game-over picture.
void ShowGameOver(Surfaces& s) {
    BitBlt(s.Picture1, 0, kBannerY, kBannerWidth, kBannerHeight, s.Picture3, 0, 0,
           RasterOp::SrcCopy);
    s.Picture1.Refresh();
    for (int x = 0; x <= kWellWidth; x += 2) {
        for (int y = 0; y <= kGridBottom; y += 2) s.Picture1.Point(x, y, kBlack);
    }
    s.Picture1.Refresh();
}

}  // namespace vardolin
