// SPDX-License-Identifier: MIT
// Exact drawing primitives for the game's pictures: blends, fills, bevelled blocks and rings.
#include "picture_maker/pixel_drawing.h"

#include <algorithm>

namespace vardolin {

namespace {

int MixChannel(int from, int to, int part, int whole) {
    return from + (to - from) * part / whole;
}

// Where a pixel lies in a rect's border bands: its distance from the nearest side, and whether
// that side is the upper or left one (the lit side; ties go to it, which splits the corners
// along their diagonal).
struct BandPlace {
    int depth;
    bool lit;
};

BandPlace PlaceIn(const QRect& rect, int x, int y) {
    const int nearLit = std::min(x - rect.left(), y - rect.top());
    const int nearShaded = std::min(rect.right() - x, rect.bottom() - y);
    return {std::min(nearLit, nearShaded), nearLit <= nearShaded};
}

}  // namespace

QRgb Mix(QRgb from, QRgb to, int part, int whole) {
    return qRgb(MixChannel(qRed(from), qRed(to), part, whole),
                MixChannel(qGreen(from), qGreen(to), part, whole),
                MixChannel(qBlue(from), qBlue(to), part, whole));
}

QRgb Lighter(QRgb colour, int percent) {
    return Mix(colour, qRgb(255, 255, 255), percent, 100);
}

QRgb Darker(QRgb colour, int percent) {
    return Mix(colour, qRgb(0, 0, 0), percent, 100);
}

void Fill(QImage& image, const QRect& rect, QRgb colour) {
    const QRect area = rect & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) image.setPixel(x, y, colour);
    }
}

void FillVertical(QImage& image, const QRect& rect, QRgb top, QRgb bottom) {
    const int steps = std::max(1, rect.height() - 1);
    for (int row = 0; row < rect.height(); ++row) {
        Fill(image, QRect(rect.left(), rect.top() + row, rect.width(), 1),
             Mix(top, bottom, row, steps));
    }
}

BevelTones TonesOf(QRgb face) {
    return {Darker(face, 55), Lighter(face, 50), face, Darker(face, 35)};
}

void DrawBlock(QImage& image, const QRect& rect, const BevelTones& tones, int band) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const BandPlace place = PlaceIn(rect, x, y);
            QRgb colour = tones.face;
            if (place.depth == 0) {
                colour = tones.edge;
            } else if (place.depth <= band) {
                colour = place.lit ? tones.light : tones.dark;
            }
            image.setPixel(x, y, colour);
        }
    }
}

void DrawRing(QImage& image, const QRect& rect, int band, QRgb topLeft, QRgb bottomRight) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const BandPlace place = PlaceIn(rect, x, y);
            if (place.depth < band) image.setPixel(x, y, place.lit ? topLeft : bottomRight);
        }
    }
}

}  // namespace vardolin
