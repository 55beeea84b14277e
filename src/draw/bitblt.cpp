// SPDX-License-Identifier: MIT
// The block transfer as a plain loop over 32-bit scanlines: exact for every raster operation and
// for overlapping copies within one surface, and cheap enough to run four times per game pass.
#include "draw/bitblt.h"

#include <QtGlobal>
#include <algorithm>
#include <cstring>

namespace vardolin {

namespace {

// One axis of the block after clipping: where it starts on each surface and how long it is.
struct Span {
    int dst = 0;
    int src = 0;
    int length = 0;
};

// Drops what lies before 0 or beyond the end on either surface, moving both starts together.
// Worked in 64 bits so that no coordinate the caller passes can overflow.
Span Clip(int dst, int src, int length, int dstSize, int srcSize) {
    const long long skip = std::max({0LL, -(long long)dst, -(long long)src});
    const long long d = dst + skip;
    const long long s = src + skip;
    const long long n = std::min({length - skip, dstSize - d, srcSize - s});
    return {int(std::min(d, (long long)dstSize)), int(std::min(s, (long long)srcSize)),
            int(std::max(n, 0LL))};
}

// The rows of a transfer, in the order that keeps an overlapping source intact: a block that
// moves down is walked from its bottom row up.
struct Rows {
    quint32* dst;
    const quint32* src;
    qsizetype dstStride;  // in pixels
    qsizetype srcStride;
    int width;
    int height;
    bool bottomUp;
    bool rightToLeft;  // same row of the same image, moving right

    template <typename Combine>
    void ForEach(Combine combine) const {
        for (int i = 0; i < height; ++i) {
            const int row = bottomUp ? height - 1 - i : i;
            combine(dst + row * dstStride, src + row * srcStride);
        }
    }
};

template <typename Op>
void CombineRows(const Rows& rows, Op op) {
    const int width = rows.width;
    if (rows.rightToLeft) {
        rows.ForEach([width, op](quint32* d, const quint32* s) {
            for (int i = width - 1; i >= 0; --i) d[i] = op(d[i], s[i]);
        });
    } else {
        rows.ForEach([width, op](quint32* d, const quint32* s) {
            for (int i = 0; i < width; ++i) d[i] = op(d[i], s[i]);
        });
    }
}

}  // namespace

void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
            RasterOp op) {
    const Span across = Clip(x, sx, w, dst.Width(), src.Width());
    const Span down = Clip(y, sy, h, dst.Height(), src.Height());
    if (across.length == 0 || down.length == 0) return;

    // The destination is detached first, so a source that only shares its data reads the
    // untouched original, and the very same surface reads the buffer being written.
    QImage& dstImage = dst.Image();
    quint32* dstBits = reinterpret_cast<quint32*>(dstImage.bits());
    const QImage& srcImage = src.Image();
    const quint32* srcBits = reinterpret_cast<const quint32*>(srcImage.constBits());
    const bool sameImage = dstBits == srcBits;

    const qsizetype dstStride = dstImage.bytesPerLine() / qsizetype(sizeof(quint32));
    const qsizetype srcStride = srcImage.bytesPerLine() / qsizetype(sizeof(quint32));
    const Rows rows{dstBits + down.dst * dstStride + across.dst,
                    srcBits + down.src * srcStride + across.src,
                    dstStride,
                    srcStride,
                    across.length,
                    down.length,
                    sameImage && down.dst > down.src,
                    sameImage && down.dst == down.src && across.dst > across.src};

    switch (op) {
        case RasterOp::SrcCopy: {
            const size_t bytes = size_t(across.length) * sizeof(quint32);
            rows.ForEach([bytes](quint32* d, const quint32* s) { std::memmove(d, s, bytes); });
            break;
        }
        case RasterOp::SrcAnd:
            CombineRows(rows, [](quint32 d, quint32 s) { return d & s; });
            break;
        case RasterOp::SrcPaint:
            CombineRows(rows, [](quint32 d, quint32 s) { return d | s; });
            break;
    }
}

}  // namespace vardolin
