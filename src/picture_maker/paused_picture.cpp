// SPDX-License-Identifier: MIT
// Drawing the paused playfield: the well in shadow and a plate with "PAUSED" in the game-over
// banner's lettering. It names no key: the player may have given Pause another one.
#include "picture_maker/paused_picture.h"

#include "draw/box_rect.h"
#include "picture_maker/pixel_drawing.h"
#include "picture_maker/pixel_font.h"

namespace vardolin {

namespace {

constexpr QRect kPlate = ToQRect({0, kBannerY, kBannerWidth, kBannerHeight});

// Draws words centred in a box, with a dark shadow below and to the right.
void Centred(QImage& image, const PixelText& words, const QRect& box, QRgb top, QRgb bottom) {
    const QPoint at(box.left() + (box.width() - words.Width()) / 2,
                    box.top() + (box.height() - words.Height()) / 2);
    StampText(image, words.Grown(1), at - QPoint(1, 1), qRgb(6, 10, 30));
    StampText(image, words, at + QPoint(2, 2), qRgb(6, 10, 30));
    StampText(image, words, at, top, bottom);
}

}  // namespace

QImage DrawPausedPicture() {
    QImage image(kPlayfieldWidth, kPlayfieldHeight, QImage::Format_RGB32);
    FillVertical(image, image.rect(), qRgb(14, 18, 40), qRgb(4, 6, 14));
    FillVertical(image, kPlate, qRgb(24, 48, 120), qRgb(10, 20, 60));
    DrawRing(image, kPlate, 2, qRgb(150, 200, 255), qRgb(60, 100, 180));
    DrawRing(image, kPlate.adjusted(2, 2, -2, -2), 1, qRgb(4, 8, 30), qRgb(4, 8, 30));
    Centred(image, PixelText("PAUSED", 4), kPlate, qRgb(235, 245, 255), qRgb(140, 190, 255));
    return image;
}

}  // namespace vardolin
