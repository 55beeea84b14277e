// SPDX-License-Identifier: MIT
// BMP pictures made byte by byte for the tests of the picture checks: run-length compressed ones,
// 16-bit and top-down ones, the old 12-byte header, and damaged variants no toolkit would write.
#pragma once

#include <QByteArray>
#include <cstdint>

namespace vardolin::testing {

inline void PutLe(QByteArray& b, int at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) b[at + i] = char((value >> (8 * i)) & 0xff);
}

inline uint32_t GetLe(const QByteArray& b, int at, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | uint8_t(b[at + i]);
    return value;
}

// The file and 40-byte info headers followed by `extra` zero bytes (palette or masks), the pixels
// starting right after them; the file's size is set by whoever appends the pixels.
inline QByteArray Headers(int width, int height, int bits, uint32_t compression, int extra) {
    QByteArray b(54 + extra, '\0');
    b[0] = 'B';
    b[1] = 'M';
    PutLe(b, 10, uint32_t(54 + extra), 4);
    PutLe(b, 14, 40, 4);
    PutLe(b, 18, uint32_t(width), 4);
    PutLe(b, 22, uint32_t(height), 4);
    PutLe(b, 26, 1, 2);
    PutLe(b, 28, uint32_t(bits), 2);
    PutLe(b, 30, compression, 4);
    return b;
}

// Every row as runs of `value` over its first `drawn` pixels (at most `longest` a run), each row
// ended, then the picture's end mark and its size in the file header.
inline void AppendRuns(QByteArray& b, int height, int drawn, int longest, char value) {
    for (int row = 0; row < height; ++row) {
        for (int left = drawn; left > 0; left -= longest) {
            b.append(char(std::min(left, longest)));
            b.append(value);
        }
        b.append(char(0));
        b.append(char(0));
    }
    b.append(char(0));
    b.append(char(1));
    PutLe(b, 2, uint32_t(b.size()), 4);
}

// An 8-bit run-length picture of one colour (palette entry 1 = red), complete: every row written
// in runs, ended, and the picture closed by its end mark. With `drawn` less than the width, each
// row ends after its first `drawn` pixels and the rest of the row is skipped.
inline QByteArray Rle8Picture(int width, int height, int drawn = -1) {
    QByteArray b = Headers(width, height, 8, 1, 256 * 4);  // run-length, 8 bits
    PutLe(b, 54 + 4, 0x00c02020, 4);                       // entry 1: red 192, green 32, blue 32
    AppendRuns(b, height, drawn < 0 ? width : drawn, 255, 1);
    return b;
}

// A 4-bit run-length picture whose every row alternates palette entries 1 (red) and 2 (green),
// starting with red.
inline QByteArray Rle4Picture(int width, int height) {
    QByteArray b = Rle8Picture(width, height, 0).left(54 + 256 * 4);
    PutLe(b, 28, 4, 2);
    PutLe(b, 30, 2, 4);               // run-length, 4 bits
    PutLe(b, 54 + 8, 0x0020c020, 4);  // entry 2: red 32, green 192, blue 32
    AppendRuns(b, height, width, 254, 0x12);
    return b;
}

// A 16-bit picture of one colour, its channels given by masks (5 bits red, 6 green, 5 blue).
inline QByteArray SixteenBitPicture(int width, int height, uint16_t colour) {
    const int row = (width * 2 + 3) / 4 * 4;
    QByteArray b = Headers(width, height, 16, 3, 12);  // bit fields
    PutLe(b, 54, 0xf800, 4);
    PutLe(b, 58, 0x07e0, 4);
    PutLe(b, 62, 0x001f, 4);
    for (int y = 0; y < height; ++y) {
        QByteArray line(row, '\0');
        for (int x = 0; x < width; ++x) PutLe(line, 2 * x, colour, 2);
        b.append(line);
    }
    PutLe(b, 2, uint32_t(b.size()), 4);
    return b;
}

// An uncompressed picture (as a toolkit writes one) stored top row first.
inline QByteArray TopDown(const QByteArray& picture) {
    const int offset = int(GetLe(picture, 10, 4)), width = int(GetLe(picture, 18, 4));
    const int height = int(GetLe(picture, 22, 4)), bits = int(GetLe(picture, 28, 2));
    const int row = (width * bits + 31) / 32 * 4;
    QByteArray b = picture.left(offset);
    PutLe(b, 22, uint32_t(-height), 4);
    for (int y = height - 1; y >= 0; --y) b.append(picture.mid(offset + y * row, row));
    return b;
}

// The same picture saying its pixels start past the end of the file.
inline QByteArray WithPixelsPastTheEnd(QByteArray b) {
    PutLe(b, 10, uint32_t(b.size() + 100), 4);
    return b;
}

// An 8-bit uncompressed picture whose pixels follow the header at once: it has no palette.
inline QByteArray EightBitsWithoutPalette(int width, int height) {
    const int row = (width + 3) / 4 * 4;
    QByteArray b = Headers(width, height, 8, 0, 0);
    b.append(QByteArray(row * height, '\1'));
    PutLe(b, 2, uint32_t(b.size()), 4);
    return b;
}

// A 24-bit uncompressed picture (as a toolkit writes one) turned into the old 12-byte header.
inline QByteArray WithOldHeader(const QByteArray& picture) {
    const uint32_t offset = GetLe(picture, 10, 4);
    QByteArray b = picture.left(26);
    PutLe(b, 14, 12, 4);
    PutLe(b, 18, GetLe(picture, 18, 2), 2);
    PutLe(b, 20, GetLe(picture, 22, 2), 2);
    PutLe(b, 22, 1, 2);
    PutLe(b, 24, 24, 2);
    PutLe(b, 10, 26, 4);
    b.append(picture.mid(int(offset)));
    PutLe(b, 2, uint32_t(b.size()), 4);
    return b;
}

}  // namespace vardolin::testing
