// SPDX-License-Identifier: MIT
// The window's icon, in the two sizes the desktop asks for.
#pragma once

#include <QImage>

namespace vardolin {

// A small stack of bevelled cells on a transparent ground, size x size pixels (16 or 32), held
// as a palette image of at most 16 colours. Throws std::invalid_argument for other sizes.
QImage DrawWindowIcon(int size);

}  // namespace vardolin
