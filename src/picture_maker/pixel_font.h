// SPDX-License-Identifier: MIT
// The game's own 5 x 7 pixel font, so that every word in its pictures comes out the same on every
// machine, whatever fonts are installed.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>

#include <string_view>
#include <vector>

#include "picture_maker/pixel_drawing.h"

namespace vardolin {

// A glyph is 5 x 7 dots, and glyphs stand one dot apart.
constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
constexpr int kGlyphAdvance = kGlyphWidth + 1;

// A run of lettering as a grid of lit pixels; each dot of a glyph becomes a scale x scale square.
class PixelText {
  public:
    // Capital letters, space and the arrows '<', '>', '^' and 'v'; anything else is refused
    // with std::invalid_argument.
    PixelText(std::string_view text, int scale);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Lit(int x, int y) const;

    // The same lettering thickened by `by` pixels in every direction, for outlines; its top left
    // corner lies `by` pixels left of and above the original's.
    PixelText Grown(int by) const;

  private:
    PixelText(int width, int height);
    void Light(int x, int y) { lit_[static_cast<size_t>(y) * width_ + x] = 1; }

    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned char> lit_;
};

// Width in pixels that a text takes at a scale.
int PixelTextWidth(std::string_view text, int scale);

// Paints the lit pixels with their top left corner at `at`, blending from `top` on the first pixel
// row to `bottom` on the last.
void StampText(QImage& image, const PixelText& text, QPoint at, QRgb top, QRgb bottom);
inline void StampText(QImage& image, const PixelText& text, QPoint at, QRgb colour) {
    StampText(image, text, at, colour, colour);
}

// Paints the lettering as raised strokes: lit along the upper and left edges of every stroke,
// shaded along the lower and right ones, with a one-pixel outline around it all.
void StampRaisedText(QImage& image, const PixelText& text, QPoint at, const BevelTones& tones);

}  // namespace vardolin
