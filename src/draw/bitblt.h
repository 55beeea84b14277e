// SPDX-License-Identifier: MIT
// The block transfer between surfaces with the three raster operations the game draws with.
#pragma once

#include "draw/surface.h"

namespace vardolin {

// SrcCopy: destination = source; SrcAnd: destination AND source; SrcPaint: destination OR
// source, per 32-bit pixel.
enum class RasterOp { SrcCopy, SrcAnd, SrcPaint };

// Combines the w x h block of src at (sx, sy) into dst at (x, y). Pixels whose source or
// destination falls outside its surface are dropped, and the remaining pixels stay paired.
// src and dst may be the same surface with overlapping blocks: the result is as if the whole
// source block had been read first.
void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
            RasterOp op);

}  // namespace vardolin
