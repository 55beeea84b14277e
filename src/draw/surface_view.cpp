// SPDX-License-Identifier: MIT
// A game's view on the four picture surfaces.
#include "draw/surface_view.h"

namespace vardolin {

void SurfaceView::ClearPlayfield() {
    pictures_.Picture1.Clear();
    // Clear does not refresh by itself, so the view asks for one here.
    pictures_.Picture1.Refresh();
}

void SurfaceView::DrawGrid() {
    vardolin::DrawGrid(pictures_.Picture1);
}

void SurfaceView::ClearPreview() {
    vardolin::ClearPreview(pictures_.Picture2);
}

void SurfaceView::DrawPiece(const GameState& g, int shape, int x, int y) {
    // drawn_ lasts from call to call, so each draw puts back the background saved by the previous
    // one; once KeepDrawnPiece clears its flag, the settled piece stays in the picture.
    vardolin::DrawPiece(g.Shapes, pictures_, drawn_, shape, x, y);
}

void SurfaceView::ShowNextShape(const GameState& g) {
    vardolin::ShowNextShape(g, pictures_);
}

void SurfaceView::CollapseRowImage(int row) {
    vardolin::CollapseRowImage(pictures_.Picture1, row);
}

void SurfaceView::ShowGameOver() {
    vardolin::ShowGameOver(pictures_);
}

}  // namespace vardolin
