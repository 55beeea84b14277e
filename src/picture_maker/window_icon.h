// SPDX-License-Identifier: MIT
// The game's icon, drawn anew for every size the desktop asks for.
#pragma once

#include <QImage>

namespace vardolin {

// A small stack of bevelled cells on a transparent ground, size x size pixels (16, 32, 48, 64,
// 128 or 256), held as a palette image of at most 16 colours. The window uses the 16 and 32 px
// icons; the desktop's menus and software centres the larger ones. Throws
// std::invalid_argument for other sizes.
QImage DrawWindowIcon(int size);

}  // namespace vardolin
