// SPDX-License-Identifier: MIT
// Which shape comes next, from the game's generator.
#include "rules/random_shape.h"

#include "rules/game_state.h"

namespace vardolin {

int32_t ShapeFromDraw(uint32_t draw) {
    const float r = float((draw >> 8) * 0x1p-24);
    return 1 + Int(double(r) * kShapeCount);
}

int32_t RandomShape(std::mt19937& random) {
    return ShapeFromDraw(uint32_t(random()));
}

}  // namespace vardolin
