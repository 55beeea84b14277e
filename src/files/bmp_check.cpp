// SPDX-License-Identifier: MIT
// What a BMP picture's bytes must hold before the toolkit decodes them.
#include "files/bmp_check.h"

#include <cstdint>
#include <cstdlib>

namespace vardolin {

namespace {

constexpr uint32_t kPlain = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;

uint32_t Le32(std::string_view b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
           uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}

uint16_t Le16(std::string_view b, size_t at) {
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

struct Header {
    int64_t width = 0;
    int64_t height = 0;  // negative: the rows run from the top
    int bits = 0;
    uint32_t compression = kPlain;
    uint64_t offset = 0;      // where the pixels begin
    uint64_t paletteEnd = 0;  // where the palette the depth needs would end
};

const std::string kDamagedHeader = "has a damaged BMP header";
const std::string kCutOff = "is cut off before the end of its picture";

// The header of either kind: the 12-byte one of old (16-bit sizes, 3-byte palette entries) or
// the 40-byte one and its later extensions.
std::variant<Header, std::string> ReadHeader(std::string_view b) {
    if (b.size() < 2 || b[0] != 'B' || b[1] != 'M') return "is not a BMP picture";
    if (b.size() < 26) return kDamagedHeader;
    Header h;
    h.offset = Le32(b, 10);
    const uint32_t infoSize = Le32(b, 14);
    if (infoSize == 12) {
        h.width = Le16(b, 18);
        h.height = int16_t(Le16(b, 20));
        h.bits = Le16(b, 24);
        h.paletteEnd = 14 + 12 + (h.bits <= 8 ? (uint64_t(1) << h.bits) * 3 : 0);
        return h;
    }
    if (infoSize < 40 || b.size() < 54) return kDamagedHeader;
    h.width = int32_t(Le32(b, 18));
    h.height = int32_t(Le32(b, 22));
    h.bits = Le16(b, 28);
    h.compression = Le32(b, 30);
    const uint32_t used = Le32(b, 46);
    const uint64_t colours = h.bits <= 8 ? (used ? used : uint64_t(1) << h.bits) : 0;
    h.paletteEnd = 14 + uint64_t(infoSize) + colours * 4;
    return h;
}

// One pixel of a run-length stream: a whole byte in 8 bits; in 4 bits the high half of the byte
// for even pixels and the low half for odd ones.
uint8_t PixelOf(uint8_t byte, int i, bool rle4) {
    return rle4 ? uint8_t(i % 2 ? byte & 0x0f : byte >> 4) : byte;
}

// The one walk of a run-length stream, for the check and the decoder alike. It hands each pixel
// to put(x, row, index), rows counted from the first the file holds, and returns the fault that
// stops it: the stream must end with its end-of-picture mark inside the file, and never reach
// past the picture's last row. The check passes a put that draws nothing.
template <typename Put>
std::string WalkRunLengths(std::string_view b, const Header& h, Put&& put) {
    const bool rle4 = h.compression == kRle4;
    int64_t x = 0;
    int64_t row = 0;
    for (uint64_t at = h.offset;;) {
        if (at + 2 > b.size()) return kCutOff;
        const uint8_t count = uint8_t(b[at]), value = uint8_t(b[at + 1]);
        at += 2;
        if (count > 0) {  // a run of one value
            for (int i = 0; i < count; ++i) put(x++, row, PixelOf(value, i, rle4));
        } else if (value == 1) {  // the end of the picture
            return "";
        } else if (value == 0) {  // the end of a row
            x = 0;
            if (++row > std::abs(h.height)) return kDamagedHeader;
        } else if (value == 2) {  // a jump to the right and up
            if (at + 2 > b.size()) return kCutOff;
            x += uint8_t(b[at]);
            row += uint8_t(b[at + 1]);
            at += 2;
            if (row > std::abs(h.height)) return kDamagedHeader;
        } else {  // literal pixels, padded to a whole word
            for (int i = 0; i < value && at + uint64_t(rle4 ? i / 2 : i) < b.size(); ++i)
                put(x++, row, PixelOf(uint8_t(b[at + uint64_t(rle4 ? i / 2 : i)]), i, rle4));
            const uint64_t bytes = rle4 ? (value + 1) / 2 : value;
            at += (bytes + 1) / 2 * 2;
        }
    }
}

// The palette between the info header and the pixels, at most 256 entries, as 0xffRRGGBB.
std::vector<uint32_t> PaletteOf(std::string_view b, const Header& h) {
    std::vector<uint32_t> palette;
    const uint64_t paletteAt = 14 + uint64_t(Le32(b, 14));
    for (uint64_t at = paletteAt; at + 4 <= h.offset && palette.size() < 256; at += 4)
        palette.push_back(0xff000000u | uint32_t(uint8_t(b[at + 2])) << 16 |
                          uint32_t(uint8_t(b[at + 1])) << 8 | uint8_t(b[at]));
    if (palette.empty()) palette.push_back(0xff000000u);
    return palette;
}

}  // namespace

std::optional<IndexedPicture> DecodeRunLengths(std::string_view b) {
    const auto read = ReadHeader(b);
    const Header* h = std::get_if<Header>(&read);
    if (!h || (h->compression != kRle8 && h->compression != kRle4)) return std::nullopt;
    IndexedPicture picture;
    picture.width = int(h->width);
    picture.height = int(std::abs(h->height));
    picture.pixels.assign(size_t(picture.width) * size_t(picture.height), 0);
    // The file counts its rows from the bottom unless its height is negative; what falls outside
    // the picture is dropped.
    const bool topDown = h->height < 0;
    const auto put = [&picture, topDown](int64_t x, int64_t row, uint8_t index) {
        if (x >= picture.width || row >= picture.height) return;
        const int64_t y = topDown ? row : picture.height - 1 - row;
        picture.pixels[size_t(y * picture.width + x)] = index;
    };
    if (!WalkRunLengths(b, *h, put).empty()) return std::nullopt;
    picture.palette = PaletteOf(b, *h);
    // An index past the palette shows as its first colour rather than as nothing.
    for (uint8_t& index : picture.pixels)
        if (index >= picture.palette.size()) index = 0;
    return picture;
}

std::variant<BmpSize, std::string> CheckBmpBytes(std::string_view b) {
    const auto read = ReadHeader(b);
    if (const auto* fault = std::get_if<std::string>(&read)) return *fault;
    const Header& h = std::get<Header>(read);
    const bool depthKnown =
        h.bits == 1 || h.bits == 4 || h.bits == 8 || h.bits == 16 || h.bits == 24 || h.bits == 32;
    if (h.width <= 0 || h.height == 0 || !depthKnown || h.compression > kBitFields)
        return kDamagedHeader;
    if (h.width > kMaxPictureSide || std::abs(h.height) > kMaxPictureSide)
        return "is " + std::to_string(h.width) + " x " + std::to_string(std::abs(h.height)) +
               " px, more than " + std::to_string(kMaxPictureSide) + " px on a side";
    // A picture of few colours is drawn through its palette: without one there is nothing to draw.
    if (h.bits <= 8 && h.paletteEnd > h.offset) return "has no palette for its colours";
    if (h.offset >= b.size()) return kCutOff;
    if (h.compression == kRle8 || h.compression == kRle4) {
        const std::string fault = WalkRunLengths(b, h, [](int64_t, int64_t, uint8_t) {});
        if (!fault.empty()) return fault;
    } else {
        const uint64_t rowBytes = (uint64_t(h.width) * uint64_t(h.bits) + 31) / 32 * 4;
        if (h.offset + rowBytes * uint64_t(std::abs(h.height)) > b.size()) return kCutOff;
    }
    return BmpSize{int(h.width), int(std::abs(h.height))};
}

}  // namespace vardolin
