// SPDX-License-Identifier: MIT
// The picture surface: drawing straight into the scanlines of its image.
#include "draw/surface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace vardolin {

namespace {

// The image is RGB32, whose alpha byte must always read 0xff.
QRgb Opaque(QRgb colour) {
    // Qt's qRgb already sets the alpha byte, but a colour built from raw bits may not; OR-ing in
    // 0xff000000 keeps every stored pixel opaque.
    return colour | 0xff000000u;
}

QImage BlankImage(int outerWidth, int outerHeight) {
    // The drawing area is the outer size less the border on both sides, clamped at zero: an outer
    // width of 10 with a border of 2 gives 6, and an outer width below 4 gives an empty image.
    QImage image(std::max(0, outerWidth - 2 * kSurfaceBorder),
                 std::max(0, outerHeight - 2 * kSurfaceBorder), QImage::Format_RGB32);
    image.fill(kBlack);
    return image;
}

}  // namespace

Surface::Surface(int outerWidth, int outerHeight)
    : outerWidth_(outerWidth),
      outerHeight_(outerHeight),
      image_(BlankImage(outerWidth, outerHeight)) {}

void Surface::Clear() {
    image_.fill(kBlack);
}

void Surface::Point(int x, int y, QRgb colour) {
    // Points outside the drawing area are dropped silently, so callers may draw grid crossings at
    // the edges without checking.
    if (Inside(x, y)) reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = Opaque(colour);
}

void Surface::HorizontalRun(int x1, int x2, int y, QRgb colour) {
    // x2 is exclusive: a run of (-5, 3) fills pixels 0 to 2, and one starting at or past the width
    // draws nothing.
    if (y < 0 || y >= Height()) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, Width());
    if (x1 >= x2) return;
    QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(row + x1, row + x2, Opaque(colour));
}

void Surface::VerticalRun(int x, int y1, int y2, QRgb colour) {
    if (x < 0 || x >= Width()) return;
    y1 = std::max(y1, 0);
    y2 = std::min(y2, Height());
    const QRgb opaque = Opaque(colour);
    for (int y = y1; y < y2; ++y) reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = opaque;
}

void Surface::Line(int x1, int y1, int x2, int y2, QRgb colour) {
    if (y1 == y2) {
        // Leaving out the end point means the run stops one short of x2, on whichever side.
        if (x1 <= x2) {
            HorizontalRun(x1, x2, y1, colour);
        } else {
            // Drawn leftwards, the line covers x2 + 1 to x1: for Line(10, 0, 4, 0), that is pixels
            // 5 to 10.
            HorizontalRun(x2 + 1, x1 + 1, y1, colour);
        }
    } else if (x1 == x2) {
        if (y1 <= y2) {
            // When y1 equals y2 after clamping, the loop below draws nothing.
            VerticalRun(x1, y1, y2, colour);
        } else {
            VerticalRun(x1, y2 + 1, y1 + 1, colour);
        }
    } else {
        SlantedLine(x1, y1, x2, y2, colour);
    }
}

// Bresenham's walk from the first point, stopping before the last.
void Surface::SlantedLine(int x1, int y1, int x2, int y2, QRgb colour) {
    const int dx = std::abs(x2 - x1);
    // dy is kept negative, so error starts at dx + dy; each step moves x, y or both, and the loop
    // ends on reaching (x2, y2) without plotting it.
    const int dy = -std::abs(y2 - y1);
    const int stepX = x1 < x2 ? 1 : -1;
    const int stepY = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    while (x1 != x2 || y1 != y2) {
        Point(x1, y1, colour);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x1 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y1 += stepY;
        }
    }
}

void Surface::Box(int x1, int y1, int x2, int y2, QRgb colour) {
    // Only the rows are clamped here; HorizontalRun clamps the columns.
    const int top = std::max(std::min(y1, y2), 0);
    const int bottom = std::min(std::max(y1, y2), Height());
    for (int y = top; y < bottom; ++y) {
        HorizontalRun(std::min(x1, x2), std::max(x1, x2), y, colour);
    }
}

void Surface::PutPicture(const QImage& picture) {
    // Converting first makes each copied pixel exactly four bytes, which the memcpy relies on.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QImage loaded = BlankImage(outerWidth_, outerHeight_);
    const int width = std::min(rgb.width(), loaded.width());
    const int height = std::min(rgb.height(), loaded.height());
    for (int y = 0; y < height; ++y) {
        std::memcpy(loaded.scanLine(y), rgb.constScanLine(y), size_t(width) * sizeof(QRgb));
    }
    // The copy lands in a fresh black image of the surface's own size, so the surface never
    // resizes and any part the picture does not cover stays black.
    image_ = std::move(loaded);
}

void Surface::Refresh() {
    // With no listener set, as when nothing shows the surface, a refresh does nothing.
    if (refresh_) refresh_();
}

}  // namespace vardolin
