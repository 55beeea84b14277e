// SPDX-License-Identifier: MIT
// A picture box on the window: shows a surface inside a 2-px sunken border, holds its changes for
// the window's frames while a game is in play, and hands its keys to whoever listens.
#include "window/picture_box.h"

#include <QKeyEvent>
#include <QPainter>

namespace vardolin {

namespace {

// The 2-px sunken border, drawn as rectangles of whole device pixels: on a scaled screen a line
// one logical pixel wide falls between device pixels and leaves dark seams beside it. Each
// band takes half of the device pixels up to where the picture starts, the inner one any odd
// pixel, so the border meets the picture exactly.
void SunkenBorder(QPainter& p, const QWidget& box) {
    const double scale = box.devicePixelRatioF();
    const int w = qRound(box.width() * scale);
    const int h = qRound(box.height() * scale);
    const int b = qRound(kSurfaceBorder * scale);  // the whole border
    const int o = b / 2;                           // its outer band
    const int i = b - o;                           // its inner band
    p.save();
    p.setWorldTransform(QTransform::fromScale(1.0 / scale, 1.0 / scale));
    const QColor outerShadow(128, 128, 128), outerLight(255, 255, 255);
    const QColor innerShadow(64, 64, 64), innerLight(212, 208, 200);
    // Later bands overlap earlier ones at the corners, as the classic bevel does.
    p.fillRect(QRect(0, 0, w - o, o), outerShadow);
    p.fillRect(QRect(0, 0, o, h - o), outerShadow);
    p.fillRect(QRect(0, h - o, w, o), outerLight);
    p.fillRect(QRect(w - o, 0, o, h), outerLight);
    p.fillRect(QRect(o, o, w - o - b, i), innerShadow);
    p.fillRect(QRect(o, o, i, h - o - b), innerShadow);
    p.fillRect(QRect(o, h - b, w - 2 * o, i), innerLight);
    p.fillRect(QRect(w - b, o, i, h - 2 * o), innerLight);
    p.restore();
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

void PictureBox::ShowInstead(const QImage* picture) {
    instead_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    SunkenBorder(p, *this);
    // Whole pixels only: on a scaled screen the picture grows without being smoothed.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QImage& image = instead_ ? *instead_ : surface_.Image();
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
