// SPDX-License-Identifier: MIT
// The picture the playfield shows while a game is paused, "Paused.bmp".
#pragma once

#include <QImage>

namespace vardolin {

// The playfield's size (240 x 410): a dark well with a plate that says the game is paused. It hides
// the pieces, so that a pause gives no time to plan the next move.
QImage DrawPausedPicture();

}  // namespace vardolin
