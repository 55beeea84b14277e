// SPDX-License-Identifier: MIT
// What a BMP picture's bytes must hold before the toolkit decodes them: a header that holds
// together, a size the game can afford, a palette where one is needed, and pixel data (plain or
// run-length compressed) that lies wholly inside the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vardolin {

// No picture the game reads is anywhere near this on a side; a larger one is refused before a
// pixel of it is decoded.
constexpr int kMaxPictureSide = 4096;
// The most bytes a BMP file of that size can hold (32 bits a pixel, a full header and palette).
constexpr std::size_t kMaxPictureBytes = std::size_t(kMaxPictureSide) * kMaxPictureSide * 4 + 65536;

struct BmpSize {
    int width = 0;
    int height = 0;
};

// The picture's size, or the fault in words ("is cut off before the end of its picture", ...).
std::variant<BmpSize, std::string> CheckBmpBytes(std::string_view bytes);

// A run-length picture decoded by the game itself, top row first: every pixel starts as palette
// entry 0, so pixels the stream skips (a row ended early, a jump) are never left unset.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;    // palette indices, width x height
    std::vector<uint32_t> palette;  // 0xffRRGGBB
};

// Decodes a picture that CheckBmpBytes has accepted, when it is run-length compressed; empty for
// any other picture.
std::optional<IndexedPicture> DecodeRunLengths(std::string_view bytes);

}  // namespace vardolin
