// SPDX-License-Identifier: MIT
// The sprite sheet "pieces.bmp": an image and a mask for every shape of the catalogue.
#pragma once

#include <QImage>
#include <QRgb>

#include "rules/game_state.h"

namespace vardolin {

// The face colour of each kind of piece, in the order of the kinds' base shapes.
QRgb KindColour(int kind);

// The whole sheet, 556 x 396, black except for each shape's image (its cells as bevelled blocks
// in the colour of its kind) and its mask (black on the cells, white elsewhere in its box). The
// scratch region where the playfield keeps the background under the falling piece stays black.
// Throws std::invalid_argument when the catalogue has more kinds than there are colours.
QImage DrawSpriteSheet(const ShapeTable& shapes);

}  // namespace vardolin
