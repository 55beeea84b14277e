// SPDX-License-Identifier: MIT
// The toolkit's rectangle for a box of the game's geometry.
#pragma once

#include <QRect>

#include "rules/geometry.h"

namespace vardolin {

constexpr QRect ToQRect(const Box& box) {
    return QRect(box.x, box.y, box.width, box.height);
}

}  // namespace vardolin
