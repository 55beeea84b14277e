// SPDX-License-Identifier: MIT
// Drawing the game-over banner: a framed plate with "GAME OVER" in thick bright letters. The
// playfield blackens every pixel at even x and even y after copying it, so every stroke is four
// pixels thick and bright against a dark plate, and keeps three of every four pixels.
#include "picture_maker/game_over_banner.h"

#include "draw/box_rect.h"
#include "picture_maker/pixel_drawing.h"
#include "picture_maker/pixel_font.h"

namespace vardolin {

namespace {

// The picture fills the banner holder's drawing area; the banner is its top-left part, the part
// the playfield copies.
constexpr QRect kBanner = ToQRect({0, 0, kBannerWidth, kBannerHeight});
constexpr int kLetterScale = 4;
constexpr char kWords[] = "GAME OVER";

}  // namespace

QImage DrawGameOverBanner() {
    QImage image(kBannerFileWidth, kBannerFileHeight, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    FillVertical(image, kBanner, qRgb(120, 16, 24), qRgb(56, 6, 12));
    DrawRing(image, kBanner, 2, qRgb(255, 214, 96), qRgb(200, 130, 30));
    DrawRing(image, kBanner.adjusted(2, 2, -2, -2), 1, qRgb(40, 0, 4), qRgb(40, 0, 4));

    const PixelText words(kWords, kLetterScale);
    const QPoint at(kBanner.left() + (kBanner.width() - words.Width()) / 2,
                    kBanner.top() + (kBanner.height() - words.Height()) / 2);
    StampText(image, words.Grown(1), at - QPoint(1, 1), qRgb(30, 0, 0));
    StampText(image, words, at + QPoint(3, 3), qRgb(30, 0, 0));
    StampText(image, words, at, qRgb(255, 250, 190), qRgb(255, 190, 40));
    return image;
}

}  // namespace vardolin
