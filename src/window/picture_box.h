// SPDX-License-Identifier: MIT
// A picture box on the window: shows a surface inside a 2-px sunken border, holds its changes for
// the window's frames while a game is in play, and hands its keys to whoever listens.
#pragma once

#include <QWidget>
#include <functional>

#include "draw/surface.h"

namespace vardolin {

class PictureBox : public QWidget {
  public:
    PictureBox(Surface& surface, QWidget* parent);

    // The surface has changed within the given rectangle (surface pixels): held for the next
    // frame while frames are held, otherwise shown at the next turn of the event loop.
    void SurfaceChanged(const QRect& dirty);
    // While a game is in play its passes draw far more often than a screen shows: the changes
    // wait for ShowFrame. Letting go shows whatever is waiting.
    void HoldForFrames(bool hold);
    // Repaints what has changed since the last frame, right now, so that the screen shows the
    // surface exactly as it is. False when nothing had changed.
    bool ShowFrame();
    // The next refresh of the surface changed only this rectangle; without this hint a refresh
    // repaints the whole picture.
    void NextRefreshCovers(const QRect& dirty) { hint_ = dirty; }

    // Shows this picture in the surface's place until called again with nothing, whatever the
    // surface holds meanwhile: the paused playfield hides its pieces.
    void ShowInstead(const QImage* picture);

    // Key presses and releases, the system's auto-repeat left out: the window repeats held keys
    // itself. And the keyboard going to another control or window.
    std::function<void(int qtKey)> onKeyPress;
    std::function<void(int qtKey)> onKeyRelease;
    std::function<void()> onFocusLost;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    Surface& surface_;
    const QImage* instead_ = nullptr;

    bool held_ = false;
    QRect dirty_;
    QRect hint_;
};

}  // namespace vardolin
