// SPDX-License-Identifier: MIT
// The glyphs of the game's pixel font and the setting of text in it.
#include "picture_maker/pixel_font.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace vardolin {

namespace {

// Each row string holds five characters, '#' for a lit dot and '.' for a dark one, and the seven
// rows run from top to bottom.
struct Glyph {
    char letter;
    std::array<const char*, kGlyphHeight> rows;
};

// Drawn dot by dot for this game: square, one dot thick, so they survive being scaled up.
constexpr std::array<Glyph, 31> kGlyphs{{
    {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'<', {".....", "..#..", ".#...", "#####", ".#...", "..#..", "....."}},
    {'>', {".....", "..#..", "...#.", "#####", "...#.", "..#..", "....."}},
    {'^', {".....", "..#..", ".###.", "#.#.#", "..#..", "..#..", "....."}},
    {'v', {".....", "..#..", "..#..", "#.#.#", ".###.", "..#..", "....."}},
}};

// Searches the 31 glyphs in order. Any other character throws, so a lowercase letter is refused,
// except 'v', which is the down arrow.
const Glyph& GlyphOf(char letter) {
    for (const Glyph& glyph : kGlyphs) {
        if (glyph.letter == letter) return glyph;
    }
    throw std::invalid_argument(std::string("the pixel font has no glyph for '") + letter + "'");
}

}  // namespace

// Each glyph takes an advance of six dots, and the gap after the last one is dropped. For example,
// "GAME OVER" at scale 4 is (9 * 6 - 1) * 4 = 212 pixels. Empty text gives 0 rather than -scale.
int PixelTextWidth(std::string_view text, int scale) {
    return text.empty() ? 0 : (static_cast<int>(text.size()) * kGlyphAdvance - 1) * scale;
}

// Every pixel starts dark. lit_ is stored row by row, width * height bytes, and the size is
// computed in size_t.
PixelText::PixelText(int width, int height)
    : width_(width), height_(height), lit_(static_cast<size_t>(width) * height, 0) {}

// Dividing x and y by scale maps each pixel back to its glyph dot, so every dot becomes a scale x
// scale square. Glyph i starts at i * 6 * scale, which leaves one blank dot of scale pixels
// between glyphs. An unknown character throws partway through construction.
PixelText::PixelText(std::string_view text, int scale)
    : PixelText(PixelTextWidth(text, scale), kGlyphHeight * scale) {
    for (size_t i = 0; i < text.size(); ++i) {
        const Glyph& glyph = GlyphOf(text[i]);
        const int left = static_cast<int>(i) * kGlyphAdvance * scale;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < kGlyphWidth * scale; ++x) {
                if (glyph.rows[y / scale][x / scale] == '#') Light(left + x, y);
            }
        }
    }
}

// A position outside the grid reads as unlit. Grown and StampRaisedText rely on this when they
// probe neighbours beyond the edges.
bool PixelText::Lit(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    return lit_[static_cast<size_t>(y) * width_ + x] != 0;
}

// Each lit pixel lights a (2 * by + 1) square starting at its own coordinates in the larger grid.
// Because the new origin is shifted by by, the square covers the original pixel plus or minus by.
// For example, with by = 1, pixel (0,0) lights grown (0..2, 0..2).
PixelText PixelText::Grown(int by) const {
    PixelText grown(width_ + 2 * by, height_ + 2 * by);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (!Lit(x, y)) continue;
            for (int dy = 0; dy <= 2 * by; ++dy) {
                for (int dx = 0; dx <= 2 * by; ++dx) grown.Light(x + dx, y + dy);
            }
        }
    }
    return grown;
}

// Dividing by Height() - 1 gives the first row exactly top and the last row exactly bottom. The
// max(1, …) avoids a division by zero for one-row text. Pixels outside the image are skipped, so
// text may hang over its edges.
void StampText(QImage& image, const PixelText& text, QPoint at, QRgb top, QRgb bottom) {
    const int steps = std::max(1, text.Height() - 1);
    for (int y = 0; y < text.Height(); ++y) {
        const QRgb colour = Mix(top, bottom, y, steps);
        for (int x = 0; x < text.Width(); ++x) {
            if (text.Lit(x, y) && image.valid(at.x() + x, at.y() + y)) {
                image.setPixel(at.x() + x, at.y() + y, colour);
            }
        }
    }
}

// The outline is drawn first and the strokes over it, so the outline shows only in the one-pixel
// margin. The light test comes first: a pixel open both on its left and on its right takes light.
// At scale 5, a five-pixel stroke gets a light left column, a dark right column and face between
// them.
void StampRaisedText(QImage& image, const PixelText& text, QPoint at, const BevelTones& tones) {
    StampText(image, text.Grown(1), at - QPoint(1, 1), tones.edge);
    for (int y = 0; y < text.Height(); ++y) {
        for (int x = 0; x < text.Width(); ++x) {
            if (!text.Lit(x, y) || !image.valid(at.x() + x, at.y() + y)) continue;
            QRgb colour = tones.face;
            if (!text.Lit(x - 1, y) || !text.Lit(x, y - 1)) {
                colour = tones.light;
            } else if (!text.Lit(x + 1, y) || !text.Lit(x, y + 1)) {
                colour = tones.dark;
            }
            image.setPixel(at.x() + x, at.y() + y, colour);
        }
    }
}

}  // namespace vardolin
