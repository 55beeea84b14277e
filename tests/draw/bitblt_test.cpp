// SPDX-License-Identifier: MIT
// Checks the block transfer: the three raster operations, clipping on both surfaces, and copies
// within one surface that overlap themselves.
#include "draw/bitblt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vardolin {
namespace {

// Fills the drawing area with a different value in every pixel, tagged per surface (6 bits of
// tag, 9 of y and 9 of x).
void FillDistinct(Surface& s, unsigned tag) {
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
            // The pixel value is opaque alpha, then the tag in bits 18 to 23, y in bits 9 to 17
            // and x in bits 0 to 8. Pixels stay distinct while x and y are below 512. For example,
            // tag 7 at x 3, y 2 gives 0xff1c0403.
            s.Image().setPixel(x, y, 0xff000000u | (tag & 0x3f) << 18 | unsigned(y) << 9 | x);
        }
    }
}

// What a transfer must leave, worked out one pixel at a time from pictures of both surfaces
// taken before it: a pixel changes only when its destination and its source both lie inside.
QImage Reference(QImage dst, const QImage& src, int x, int y, int w, int h, int sx, int sy,
                 RasterOp op) {
    // dst is taken by value, so the caller's picture stays as it was. src is read from a picture
    // taken before the transfer, which models a source read in full before any write. When w or h
    // is 0 or less the loops never run, and the result equals dst.
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            if (!dst.valid(x + i, y + j) || !src.valid(sx + i, sy + j)) continue;
            const QRgb d = dst.pixel(x + i, y + j);
            const QRgb s = src.pixel(sx + i, sy + j);
            // SrcAnd and SrcPaint act on the whole 32-bit word. Opaque alpha ANDed or ORed with
            // opaque alpha stays opaque.
            const QRgb result = op == RasterOp::SrcCopy  ? s
                                : op == RasterOp::SrcAnd ? (d & s)
                                                         : (d | s);
            dst.setPixel(x + i, y + j, result);
        }
    }
    return dst;
}

std::string Describe(RasterOp op, int x, int y, int w, int h, int sx, int sy) {
    // The names are indexed by the enum's integer value, in the order SrcCopy, SrcAnd, SrcPaint.
    const char* names[] = {"SrcCopy", "SrcAnd", "SrcPaint"};
    return std::string(names[int(op)]) + " " + std::to_string(w) + "x" + std::to_string(h) +
           " from (" + std::to_string(sx) + "," + std::to_string(sy) + ") to (" +
           std::to_string(x) + "," + std::to_string(y) + ")";
}

TEST(BitBltTest, RasterOperationsCombineEachPixelWithItsSource) {
    struct Case {
        RasterOp op;
        QRgb expected;
    };
    const QRgb before = qRgb(0x33, 0x66, 0x99);
    const QRgb source = qRgb(0x0f, 0xf0, 0x3c);
    // Worked per channel: AND gives 0x33&0x0f=0x03, 0x66&0xf0=0x60 and 0x99&0x3c=0x18. OR gives
    // 0x3f, 0xf6 and 0xbd.
    for (const Case& c : {Case{RasterOp::SrcCopy, qRgb(0x0f, 0xf0, 0x3c)},
                          Case{RasterOp::SrcAnd, qRgb(0x03, 0x60, 0x18)},
                          Case{RasterOp::SrcPaint, qRgb(0x3f, 0xf6, 0xbd)}}) {
        Surface dst(14, 14);
        Surface src(14, 14);
        dst.Box(0, 0, 10, 10, before);
        src.Box(0, 0, 10, 10, source);
        // The 4 x 5 block covers x 2..5 and y 3..7 of the destination. It reads x 6..9 and y 1..5
        // of the source, which lie wholly inside the source's filled 10 x 10 box.
        BitBlt(dst, 2, 3, 4, 5, src, 6, 1, c.op);
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                const bool inBlock = x >= 2 && x < 6 && y >= 3 && y < 8;
                const QRgb stored = reinterpret_cast<const QRgb*>(dst.Image().constScanLine(y))[x];
                EXPECT_EQ(stored, inBlock ? c.expected : before)
                    << int(c.op) << ": " << x << "," << y;
            }
        }
    }
}

TEST(BitBltTest, SpriteMaskAndImageDrawAPieceOverItsBackground) {
    // The mask is black over the piece and white elsewhere, the image the reverse in black.
    Surface sheet(8, 5);  // 4 x 1
    Surface field(8, 5);
    const QRgb piece = qRgb(200, 40, 10);
    const QRgb ground = qRgb(64, 64, 64);
    sheet.Point(0, 0, qRgb(0, 0, 0));
    sheet.Point(1, 0, qRgb(255, 255, 255));
    sheet.Point(2, 0, piece);
    sheet.Point(3, 0, qRgb(0, 0, 0));
    field.Box(0, 0, 4, 1, ground);
    // The mask pass ANDs black into pixel 0, which clears it, and white into pixel 1, which keeps
    // the ground. The image pass then ORs the piece into the cleared pixel 0 and black into pixel
    // 1, which changes nothing.
    BitBlt(field, 0, 0, 2, 1, sheet, 0, 0, RasterOp::SrcAnd);
    BitBlt(field, 0, 0, 2, 1, sheet, 2, 0, RasterOp::SrcPaint);
    EXPECT_EQ(field.Image().pixel(0, 0), piece);
    EXPECT_EQ(field.Image().pixel(1, 0), ground);
}

TEST(BitBltTest, OverlappingTransfersWithinOneSurfaceReadTheSourceFirst) {
    struct Move {
        int dx, dy;
    };
    // The moves shift the block one or five pixels along each axis, and also diagonally in all
    // four directions. Every order in which rows and columns could be walked is met by an overlap
    // it would spoil. From (10,8), a 20 x 15 block shifted by up to 5 stays inside the 44 x 34
    // surface.
    const std::vector<Move> moves = {{0, 5}, {0, -5}, {5, 0},   {-5, 0}, {1, 0},
                                     {0, 1}, {3, 4},  {-3, -4}, {4, -3}, {-4, 3}};
    for (RasterOp op : {RasterOp::SrcCopy, RasterOp::SrcAnd, RasterOp::SrcPaint}) {
        for (const Move& m : moves) {
            Surface s(44, 34);
            FillDistinct(s, 7);
            const QImage before = s.Image().copy();
            const int sx = 10, sy = 8;
            BitBlt(s, sx + m.dx, sy + m.dy, 20, 15, s, sx, sy, op);
            // Passing the before picture as both destination and source gives the result of
            // reading the whole source before writing anything.
            EXPECT_EQ(s.Image(),
                      Reference(before, before, sx + m.dx, sy + m.dy, 20, 15, sx, sy, op))
                << Describe(op, sx + m.dx, sy + m.dy, 20, 15, sx, sy);
        }
    }
}

TEST(BitBltTest, TheRowCollapseCopyMovesThePlayfieldDownOneCell) {
    Surface picture1(244, 414);
    FillDistinct(picture1, 1);
    const QImage before = picture1.Image().copy();
    // Rows 0..383 land on rows 24..407, one 24-pixel cell lower. Rows above 24 and from 408 on
    // keep their old values, which gives the expected source row in the loop below.
    BitBlt(picture1, 0, 24, 244, 384, picture1, 0, 0, RasterOp::SrcCopy);
    for (int y = 0; y < 410; ++y) {
        const int from = y >= 24 && y < 408 ? y - 24 : y;
        for (int x = 0; x < 240; x += 13) {
            ASSERT_EQ(picture1.Image().pixel(x, y), before.pixel(x, from)) << x << "," << y;
        }
    }
}

TEST(BitBltTest, ClipsAtEveryEdgeOfBothSurfacesKeepingPixelsPaired) {
    struct Case {
        const char* name;
        int x, y, w, h, sx, sy;
    };
    // The destination is 20 x 16, the source 12 x 10.
    const std::vector<Case> cases = {
        {"inside both", 3, 2, 5, 4, 1, 1},
        {"left of the destination", -3, 2, 6, 4, 1, 1},
        {"above the destination", 3, -4, 5, 7, 1, 1},
        {"right of the destination", 17, 2, 8, 4, 0, 1},
        {"below the destination", 3, 13, 5, 6, 1, 0},
        {"left of the source", 5, 2, 6, 4, -4, 1},
        {"above the source", 5, 2, 6, 6, 1, -3},
        {"right of the source", 2, 2, 8, 4, 8, 1},
        {"below the source", 2, 2, 5, 8, 1, 6},
        {"negative on both sides", -2, 3, 9, 9, 1, -2},
        {"both corners negative", -3, -2, 10, 10, -1, -4},
        {"larger than both", -5, -5, 40, 40, -7, -2},
        {"wholly outside the destination", 20, 0, 4, 4, 0, 0},
        {"wholly outside the source", 0, 0, 4, 4, -4, 0},
        {"far outside", -1000000, 0, 4, 4, 0, 0},
        {"empty", 2, 2, 0, 5, 0, 0},
        {"negative size", 2, 2, -3, 5, 0, 0},
    };
    for (RasterOp op : {RasterOp::SrcCopy, RasterOp::SrcAnd, RasterOp::SrcPaint}) {
        for (const Case& c : cases) {
            Surface dst(24, 20);
            Surface src(16, 14);
            FillDistinct(dst, 0x55);
            FillDistinct(src, 0xaa);
            // The expected image is worked out before the transfer. Because Reference clips pixel
            // by pixel, BitBlt must trim the same count from destination and source at each edge,
            // or the pixels it pairs drift apart. Blocks wholly or far outside either surface,
            // empty blocks and blocks of negative size must leave the destination unchanged.
            const QImage expected =
                Reference(dst.Image().copy(), src.Image(), c.x, c.y, c.w, c.h, c.sx, c.sy, op);
            BitBlt(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy, op);
            EXPECT_EQ(dst.Image(), expected)
                << c.name << ": " << Describe(op, c.x, c.y, c.w, c.h, c.sx, c.sy);
        }
    }
}

TEST(BitBltTest, ACopiedSurfaceDoesNotShareTheTransfer) {
    Surface original(20, 20);
    FillDistinct(original, 3);
    const QImage before = original.Image().copy();
    Surface copy = original;
    // The transfer writes into the copy while reading the original. The original must keep its
    // picture, and the copy must show rows 0..11 moved to rows 4..15 for x below 16.
    BitBlt(copy, 0, 4, 16, 12, original, 0, 0, RasterOp::SrcCopy);
    EXPECT_EQ(original.Image(), before);
    EXPECT_EQ(copy.Image(), Reference(before, before, 0, 4, 16, 12, 0, 0, RasterOp::SrcCopy));
}

}  // namespace
}  // namespace vardolin
