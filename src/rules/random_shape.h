// SPDX-License-Identifier: MIT
// Which shape comes next: one draw of the game's generator, spread evenly over the 19 shapes.
#pragma once

#include <cstdint>
#include <random>

namespace vardolin {

// A shape index in 1..19, uniformly.
int32_t RandomShape(std::mt19937& random);

// The shape index that one 32-bit draw of the generator gives: its top 24 bits make a value r in
// [0, 1), and the index is 1 + Int(r x 19).
int32_t ShapeFromDraw(uint32_t draw);

}  // namespace vardolin
