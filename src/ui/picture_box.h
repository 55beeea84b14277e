// SPDX-License-Identifier: MIT
// A picture box on the window: shows a surface inside a 2-px sunken border, repaints at most once
// per display frame, and hands its keys to whoever listens.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "ui/surface.h"

namespace vardolin {

class PictureBox : public QWidget {
  public:
    PictureBox(Surface& surface, QWidget* parent);

    // The surface has changed within the given rectangle (surface pixels): show it at the next
    // display frame.
    void SurfaceChanged(const QRect& dirty);
    // The next refresh of the surface changed only this rectangle; without this hint a refresh
    // repaints the whole picture.
    void NextRefreshCovers(const QRect& dirty) { hint_ = dirty; }
    // Repaints so far, for tests of the frame pace.
    int Repaints() const { return repaints_; }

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
    void Repaint();

    QTimer frame_;
    QElapsedTimer sinceRepaint_;
    QRect dirty_;
    QRect hint_;
    int repaints_ = 0;
};

}  // namespace vardolin
