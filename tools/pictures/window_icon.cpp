// SPDX-License-Identifier: MIT
// Drawing the window's icon: a few pieces of the game stacked in a four-by-four well.
#include "pictures/window_icon.h"

#include <QList>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "pictures/pixel_drawing.h"
#include "pictures/sprite_sheet.h"

namespace vardolin {

namespace {

constexpr int kCellsAcross = 4;
constexpr int kMaxColours = 16;

// The stack, top row first: the kind of piece in each cell, or -1 for an empty cell. A piece in
// the air is about to drop its stem into the gap between two that have landed. Three kinds at
// four tones each, with the clear ground, keep the icon within 16 colours.
constexpr std::array<std::array<int, kCellsAcross>, kCellsAcross> kStack{{
    {-1, 4, 4, 4},
    {-1, -1, 4, -1},
    {0, 0, -1, 3},
    {0, 0, 3, 3},
}};

// Packs an image whose colours are few into a palette image, keeping every colour exact.
QImage ToPalette(const QImage& image) {
    QList<QRgb> palette;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!palette.contains(image.pixel(x, y))) palette.append(image.pixel(x, y));
        }
    }
    if (palette.size() > kMaxColours) throw std::logic_error("the icon uses too many colours");
    std::sort(palette.begin(), palette.end());
    QImage packed(image.size(), QImage::Format_Indexed8);
    packed.setColorTable(palette);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            packed.setPixel(x, y, static_cast<uint>(palette.indexOf(image.pixel(x, y))));
        }
    }
    return packed;
}

// A cell of 8 px gets the outline and bevel of the pieces in the game; one of 4 px has room only
// for a lit and a shaded edge around its face.
void DrawIconCell(QImage& image, const QRect& rect, const BevelTones& tones) {
    if (rect.width() >= 8) {
        DrawBlock(image, rect, tones, 1);
    } else {
        Fill(image, rect, tones.face);
        DrawRing(image, rect, 1, tones.light, tones.dark);
    }
}

}  // namespace

QImage DrawWindowIcon(int size) {
    if (size != 16 && size != 32) throw std::invalid_argument("the icon comes in 16 and 32 px");
    const int cell = size / kCellsAcross;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(qRgba(0, 0, 0, 0));
    for (int row = 0; row < kCellsAcross; ++row) {
        for (int col = 0; col < kCellsAcross; ++col) {
            if (kStack[row][col] >= 0) {
                DrawIconCell(image, QRect(col * cell, row * cell, cell, cell),
                             TonesOf(KindColour(kStack[row][col])));
            }
        }
    }
    return ToPalette(image);
}

}  // namespace vardolin
