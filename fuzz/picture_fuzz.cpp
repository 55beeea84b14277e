// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the picture check that runs before any picture is decoded: a refusal
// is fine; a crash, a hang, undefined behaviour, or an accepted picture whose pixels would lie
// outside the bytes, or whose size is beyond what the game affords, is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "files/bmp_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto checked = vardolin::CheckBmpBytes(bytes);
    if (const auto* picture = std::get_if<vardolin::BmpSize>(&checked)) {
        // What is accepted is decoded, when the game decodes it itself.
        if (const auto runs = vardolin::DecodeRunLengths(bytes)) {
            if (runs->pixels.size() != size_t(runs->width) * size_t(runs->height)) std::abort();
        }
        const bool sane = picture->width > 0 && picture->height > 0 &&
                          picture->width <= vardolin::kMaxPictureSide &&
                          picture->height <= vardolin::kMaxPictureSide;
        if (!sane) {
            std::fprintf(stderr, "accepted a picture of %d x %d px\n", picture->width,
                         picture->height);
            std::abort();
        }
    }
    return 0;
}
