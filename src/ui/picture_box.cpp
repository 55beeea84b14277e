// SPDX-License-Identifier: MIT
// A picture box on the window: shows a surface inside a 2-px sunken border, holds its changes for
// the window's frames while a game is in play, and hands its keys to whoever listens.
#include "picture_box.h"

#include <QKeyEvent>
#include <QPainter>

namespace vardolin {

namespace {

void SunkenBorder(QPainter& p, int w, int h) {
    p.setPen(QColor(128, 128, 128));  // outer shadow, top and left
    p.drawLine(0, 0, w - 2, 0);
    p.drawLine(0, 0, 0, h - 2);
    p.setPen(QColor(255, 255, 255));  // outer light, bottom and right
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.drawLine(w - 1, 0, w - 1, h - 1);
    p.setPen(QColor(64, 64, 64));  // inner shadow
    p.drawLine(1, 1, w - 3, 1);
    p.drawLine(1, 1, 1, h - 3);
    p.setPen(QColor(212, 208, 200));  // inner light
    p.drawLine(1, h - 2, w - 2, h - 2);
    p.drawLine(w - 2, 1, w - 2, h - 2);
}

}  // namespace

PictureBox::PictureBox(Surface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.SetRefreshListener([this] {
        SurfaceChanged(hint_.isNull() ? surface_.Image().rect() : hint_);
        hint_ = QRect();
    });
}

void PictureBox::SurfaceChanged(const QRect& dirty) {
    dirty_ |= dirty;
    if (held_) return;
    update(dirty_.translated(kSurfaceBorder, kSurfaceBorder));
    dirty_ = QRect();
}

void PictureBox::HoldForFrames(bool hold) {
    held_ = hold;
    if (!held_ && !dirty_.isNull()) SurfaceChanged(QRect());
}

// Only what changed goes to the screen: a moving piece is a small part of the playfield.
bool PictureBox::ShowFrame() {
    if (dirty_.isNull()) return false;
    repaint(dirty_.translated(kSurfaceBorder, kSurfaceBorder));
    dirty_ = QRect();
    return true;
}

void PictureBox::paintEvent(QPaintEvent*) {
    ++repaints_;
    QPainter p(this);
    SunkenBorder(p, width(), height());
    // Whole pixels only: on a scaled screen the picture grows without being smoothed.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QImage& image = surface_.Image();
    p.drawImage(QRect(kSurfaceBorder, kSurfaceBorder, image.width(), image.height()), image);
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
    // The system's repeat of a held key differs from desktop to desktop; the window has its own.
    if (event->isAutoRepeat() && onKeyPress) {
        event->accept();
        return;
    }
    if (onKeyPress) {
        onKeyPress(event->key());
        event->accept();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void PictureBox::keyReleaseEvent(QKeyEvent* event) {
    // Under X11 a held key sends a release before each repeated press; that is no release.
    if (event->isAutoRepeat()) return;
    if (onKeyRelease) {
        onKeyRelease(event->key());
        event->accept();
    } else {
        QWidget::keyReleaseEvent(event);
    }
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
    if (onFocusLost) onFocusLost();
    QWidget::focusOutEvent(event);
}

}  // namespace vardolin
