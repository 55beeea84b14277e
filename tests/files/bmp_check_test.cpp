// SPDX-License-Identifier: MIT
// The picture check and the game's own run-length decoder on small pictures made byte by byte:
// literal runs and their padding, and pixels whose index lies past the palette.
#include <gtest/gtest.h>

#include <string_view>
#include <variant>
#include <vector>

#include "files/bmp_check.h"
#include "support/bmp_bytes.h"

namespace vardolin {
namespace {

// A run-length picture of the given depth (8 or 4 bits) whose palette holds `colours` entries,
// all black, and whose pixels are the stream given.
QByteArray RunLengthPicture(int width, int height, int bits, int colours,
                            const QByteArray& stream) {
    QByteArray b = testing::Headers(width, height, bits, bits == 8 ? 1 : 2, colours * 4);
    testing::PutLe(b, 46, uint32_t(colours), 4);
    b.append(stream);
    testing::PutLe(b, 2, uint32_t(b.size()), 4);
    return b;
}

std::string_view View(const QByteArray& b) {
    return {b.constData(), size_t(b.size())};
}

// Checks the picture as the game does before it decodes it, then decodes it: its pixels, top row
// first, or nothing when either step refuses it.
std::optional<std::vector<uint8_t>> CheckedPixels(const QByteArray& picture) {
    const auto checked = CheckBmpBytes(View(picture));
    if (!std::holds_alternative<BmpSize>(checked)) {
        ADD_FAILURE() << "refused: " << std::get<std::string>(checked);
        return std::nullopt;
    }
    const std::optional<IndexedPicture> decoded = DecodeRunLengths(View(picture));
    if (!decoded) return std::nullopt;
    return decoded->pixels;
}

// A literal run of an odd number of bytes is followed by one byte of padding, so that the next
// code starts on a 16-bit boundary; read as a code, that byte would send the rest of the row
// elsewhere.
TEST(RunLengthPicture, ALiteralRunOfOddLengthIsPaddedToAWholeWord) {
    struct Case {
        const char* what;
        int width, bits;
        QByteArray stream;
        std::vector<uint8_t> pixels;
    };
    const Case cases[] = {
        {"8 bits: three literal pixels, then a run of two",
         5,
         8,
         QByteArray("\x00\x03\x01\x02\x03\x00"
                    "\x02\x04"
                    "\x00\x00\x00\x01",
                    12),
         {1, 2, 3, 4, 4}},
        {"4 bits: five literal pixels in three bytes, then a run of two",
         7,
         4,
         QByteArray("\x00\x05\x12\x34\x50\x00"
                    "\x02\x66"
                    "\x00\x00\x00\x01",
                    12),
         {1, 2, 3, 4, 5, 6, 6}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckedPixels(RunLengthPicture(c.width, 1, c.bits, 16, c.stream)), c.pixels)
            << c.what;
}

// A pixel may name a colour the palette does not hold; it shows as the palette's first colour,
// so that whatever draws the picture never reads past the palette's end.
TEST(RunLengthPicture, AnIndexPastThePaletteShowsAsItsFirstColour) {
    const QByteArray stream("\x01\x01\x01\x02\x01\x01\x00\x00\x00\x01", 10);
    const QByteArray picture = RunLengthPicture(3, 1, 8, 2, stream);
    EXPECT_EQ(CheckedPixels(picture), (std::vector<uint8_t>{1, 0, 1}));
    EXPECT_EQ(DecodeRunLengths(View(picture))->palette.size(), 2u);
}

}  // namespace
}  // namespace vardolin
