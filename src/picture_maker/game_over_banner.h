// SPDX-License-Identifier: MIT
// The game-over banner "GameOver.bmp".
#pragma once

#include <QImage>

namespace vardolin {

// 250 x 60; the banner itself fills the top-left 240 x 48, the part the playfield copies.
QImage DrawGameOverBanner();

}  // namespace vardolin
