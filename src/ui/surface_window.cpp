// The part of a game window that draws: the four surfaces and the playfield operations on them.
#include "surface_window.h"

namespace vardolin {

void SurfaceGameWindow::ClearPlayfield() {
    // Clearing alone is not shown: the Refresh after it is what reaches a picture box listening to
    // the surface, which then repaints the whole picture unless it was given a narrower hint.
    pictures_.Picture1.Clear();
    pictures_.Picture1.Refresh();
}

void SurfaceGameWindow::DrawGrid() {
    vardolin::DrawGrid(pictures_.Picture1);
}

void SurfaceGameWindow::ClearPreview() {
    pictures_.Picture2.Clear();
    pictures_.Picture2.Refresh();
}

// The last shape and position go along with the new ones, so the drawing can put back what the
// piece covered before.
void SurfaceGameWindow::DrawPiece(GameState& g, int lastShape, int shape, int x, int y, int lastX,
                                  int lastY) {
    vardolin::DrawPiece(g, pictures_, lastShape, shape, x, y, lastX, lastY);
}

// Only the preview surface is touched here.
void SurfaceGameWindow::PickNextShape(GameState& g) {
    vardolin::PickNextShape(g, pictures_.Picture2);
}

void SurfaceGameWindow::ShowNextShape(const GameState& g) {
    vardolin::ShowNextShape(g, pictures_);
}

void SurfaceGameWindow::CollapseRowImage(int row) {
    vardolin::CollapseRowImage(pictures_.Picture1, row);
}

void SurfaceGameWindow::ShowGameOver() {
    vardolin::ShowGameOver(pictures_);
}

}  // namespace vardolin
