// SPDX-License-Identifier: MIT
// Drawing the window's icon: a few pieces of the game stacked in a four-by-four well.
#include "picture_maker/window_icon.h"

#include <QList>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "picture_maker/pixel_drawing.h"
#include "picture_maker/sprite_sheet.h"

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

// How a cell of the icon is drawn at one size. The small sizes keep the one-pixel outline of the
// game's pieces; larger ones widen outline and bevel by hand-picked steps rather than in
// proportion, so each size stays crisp and none is a blown-up copy of a smaller one.
struct CellStyle {
    int outline;  // 0: no dark outline, only a lit and a shaded edge (the 16 px icon)
    int bevel;    // width of the lit and the shaded band inside the outline
    int glint;    // side of the bright square in the lit corner of the face, 0 for none
};

CellStyle StyleFor(int size) {
    struct Sized {
        int size;
        CellStyle style;
    };
    constexpr Sized kStyles[] = {{16, {0, 1, 0}}, {32, {1, 1, 0}},  {48, {1, 2, 0}},
                                 {64, {1, 2, 2}}, {128, {2, 3, 4}}, {256, {3, 7, 8}}};
    for (const Sized& s : kStyles)
        if (s.size == size) return s.style;
    throw std::invalid_argument("the icon comes in 16, 32, 48, 64, 128 and 256 px");
}

// The glint is one shared near-white, so that the largest icon still fits in 16 colours.
constexpr QRgb kGlint = 0xfff8f8f0;

void DrawIconCell(QImage& image, const QRect& rect, const BevelTones& tones,
                  const CellStyle& style) {
    if (style.outline == 0) {
        Fill(image, rect, tones.face);
        DrawRing(image, rect, style.bevel, tones.light, tones.dark);
        return;
    }
    // DrawBlock draws a one-pixel outline; a wider one is laid over the outer bevel rows.
    DrawBlock(image, rect, tones, style.outline - 1 + style.bevel);
    DrawRing(image, rect, style.outline, tones.edge, tones.edge);
    if (style.glint > 0) {
        const int inset = style.outline + style.bevel + style.glint / 2;
        Fill(image, QRect(rect.left() + inset, rect.top() + inset, style.glint, style.glint),
             kGlint);
    }
}

}  // namespace

QImage DrawWindowIcon(int size) {
    const CellStyle style = StyleFor(size);
    const int cell = size / kCellsAcross;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(qRgba(0, 0, 0, 0));
    for (int row = 0; row < kCellsAcross; ++row) {
        for (int col = 0; col < kCellsAcross; ++col) {
            if (kStack[row][col] >= 0) {
                DrawIconCell(image, QRect(col * cell, row * cell, cell, cell),
                             TonesOf(KindColour(kStack[row][col])), style);
            }
        }
    }
    return ToPalette(image);
}

}  // namespace vardolin
