// SPDX-License-Identifier: MIT
// Drawing the pieces' images and masks into the sprite sheet.
#include "picture_maker/sprite_sheet.h"

#include <array>
#include <iterator>
#include <set>
#include <stdexcept>

#include "files/catalogue_reader.h"
#include "picture_maker/pixel_drawing.h"

namespace vardolin {

namespace {

// Seven clearly different hues, bright enough that even their darkest bevel tone is far from
// the black that the playfield treats as empty.
constexpr std::array<QRgb, 7> kKindColours{
    0xffecc428,  // yellow
    0xff28c4e0,  // cyan
    0xff48c448,  // green
    0xffde3838,  // red
    0xffa850d8,  // purple
    0xfff08820,  // orange
    0xff4068e8,  // blue
};

// A cell's bevel: wide enough that cells next to each other in a piece read as separate blocks.
constexpr int kCellBand = 3;

// Which kind a shape belongs to: the rank of its base shape among all base shapes.
int KindOf(const std::set<int32_t>& bases, int32_t baseShape) {
    return static_cast<int>(std::distance(bases.begin(), bases.find(baseShape)));
}

QRect CellRect(int cornerX, int cornerY, int col, int row) {
    return QRect(cornerX + col * kCellSize, cornerY + row * kCellSize, kCellSize, kCellSize);
}

void DrawImage(QImage& sheet, const PieceShape& shape, QRgb colour) {
    const BevelTones tones = TonesOf(colour);
    for (int k = 1; k <= shape.CellCount; ++k) {
        DrawBlock(sheet, CellRect(shape.ImageX, shape.ImageY, shape.CellCol[k], shape.CellRow[k]),
                  tones, kCellBand);
    }
}

void DrawMask(QImage& sheet, const PieceShape& shape) {
    Fill(sheet, QRect(shape.MaskX, shape.MaskY, shape.Width, shape.Height), qRgb(255, 255, 255));
    for (int k = 1; k <= shape.CellCount; ++k) {
        Fill(sheet, CellRect(shape.MaskX, shape.MaskY, shape.CellCol[k], shape.CellRow[k]),
             qRgb(0, 0, 0));
    }
}

}  // namespace

QRgb KindColour(int kind) {
    return kKindColours.at(static_cast<size_t>(kind));
}

QImage DrawSpriteSheet(const ShapeTable& shapes) {
    std::set<int32_t> bases;
    for (int s = 1; s <= kShapeCount; ++s) bases.insert(shapes[s].BaseShape);
    if (bases.size() > kKindColours.size()) {
        throw std::invalid_argument("the catalogue has more kinds of piece than there are colours");
    }
    QImage sheet(kSheetWidth, kSheetHeight, QImage::Format_RGB32);
    sheet.fill(qRgb(0, 0, 0));
    for (int s = 1; s <= kShapeCount; ++s) {
        DrawImage(sheet, shapes[s], KindColour(KindOf(bases, shapes[s].BaseShape)));
        DrawMask(sheet, shapes[s]);
    }
    return sheet;
}

}  // namespace vardolin
