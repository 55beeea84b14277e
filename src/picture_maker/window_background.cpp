// SPDX-License-Identifier: MIT
// Drawing the window's background around the places where the window puts its controls.
#include "picture_maker/window_background.h"

#include <array>
#include <string_view>

#include "draw/box_rect.h"
#include "picture_maker/pixel_drawing.h"
#include "picture_maker/pixel_font.h"
#include "picture_maker/sprite_sheet.h"

namespace vardolin {

namespace {

// Where the window puts its controls.
constexpr QRect kPlayfield = ToQRect(kPicture1Box);
constexpr QRect kPreview = ToQRect(kPicture2Box);
constexpr QRect kScoreLabel = ToQRect(kLabel1Box);
constexpr QRect kClockLabel = ToQRect(kLabel2Box);
constexpr QRect kLevelNumber = ToQRect(kLabel3Box);
constexpr QRect kExitButton = ToQRect(kCommand1Box);

// The playfield's raised frame is 4 px wide, with a dark rim of 1 px outside it.
constexpr int kPlayfieldFrameBand = 4;
// The title stands in the strip above the playfield's frame and rim.
constexpr int kTitleStripHeight = kPlayfield.top() - kPlayfieldFrameBand - 1;  // 47
// The box that explains the keys. It is the picture's own: it lies in open ground between the
// clock and level strip and the Exit button, where the window puts no control.
constexpr QRect kLegendBox(272, 240, 156, 110);

constexpr QRgb kGroundTop = 0xff1e2338;
constexpr QRgb kGroundBottom = 0xff0c0f1c;
constexpr QRgb kRimLight = 0xff5a6690;
constexpr QRgb kRimDark = 0xff070910;
constexpr QRgb kInk = 0xffb8c0dc;
constexpr QRgb kWellDark = 0xff080a12;

void DrawGround(QImage& image) {
    FillVertical(image, image.rect(), kGroundTop, kGroundBottom);
    // A faint diagonal weave, too soft to compete with the pieces but enough to give the ground
    // some grain.
    for (int y = 0; y < kClientHeight; ++y) {
        for (int x = 0; x < kClientWidth; ++x) {
            if ((x + y) % 6 == 0) image.setPixel(x, y, Lighter(image.pixel(x, y), 4));
        }
    }
}

// A raised frame of `band` pixels around a control that the window covers with a black box,
// with a dark rim between frame and box.
void FrameAround(QImage& image, const QRect& control, int band) {
    const QRect outer = control.adjusted(-band - 1, -band - 1, band + 1, band + 1);
    DrawRing(image, outer, 1, kRimDark, kRimDark);
    DrawRing(image, outer.adjusted(1, 1, -1, -1), band, kRimLight, Darker(kRimLight, 55));
    Fill(image, control, qRgb(0, 0, 0));
}

// A sunken well, for things that sit in a place of their own.
void SunkenWell(QImage& image, const QRect& rect, QRgb inside) {
    Fill(image, rect, inside);
    DrawRing(image, rect, 2, kRimDark, Lighter(kGroundBottom, 22));
}

// The title in raised letters, each in the colour of one kind of piece.
void DrawTitle(QImage& image) {
    constexpr std::string_view kTitle = "VARDOLIN";
    constexpr int kScale = 5;
    const int width = PixelTextWidth(kTitle, kScale);
    const QPoint at(kPlayfield.center().x() + 1 - width / 2,
                    (kTitleStripHeight - kGlyphHeight * kScale) / 2);
    StampText(image, PixelText(kTitle, kScale).Grown(1), at + QPoint(1, 1), kRimDark);
    for (size_t i = 0; i < kTitle.size(); ++i) {
        const QPoint letterAt = at + QPoint(static_cast<int>(i) * kGlyphAdvance * kScale, 0);
        const BevelTones tones = TonesOf(KindColour(static_cast<int>(i % 7)));
        StampRaisedText(image, PixelText(kTitle.substr(i, 1), kScale), letterAt, tones);
    }
}

void DrawCaption(QImage& image, std::string_view words, QPoint at) {
    const PixelText text(words, 2);
    StampText(image, text, at + QPoint(1, 1), kRimDark);
    StampText(image, text, at, kInk);
}

// The score is written in black, so it gets a light plate with a bevel and a little margin.
void DrawScorePlate(QImage& image) {
    const QRect plate = kScoreLabel.adjusted(-5, -4, 5, 4);
    DrawRing(image, plate.adjusted(-1, -1, 1, 1), 1, kRimDark, kRimDark);
    FillVertical(image, plate, qRgb(244, 238, 220), qRgb(214, 206, 184));
    DrawRing(image, plate, 1, qRgb(255, 255, 248), qRgb(160, 150, 128));
    DrawCaption(image, "SCORE", QPoint(plate.right() + 10, plate.center().y() - 6));
}

// The clock, the word "Level" and the level number are written in white on one dark strip.
void DrawClockAndLevel(QImage& image) {
    const QRect strip(QPoint(kClockLabel.left() - 4, kLevelNumber.top() - 5),
                      QPoint(kLevelNumber.right() + 8, kLevelNumber.bottom() + 5));
    SunkenWell(image, strip, kWellDark);
}

struct KeyLine {
    std::string_view keys;
    std::string_view meaning;
};

// A small keycap with an arrow on it.
void DrawKeycap(QImage& image, QPoint at, char arrow) {
    constexpr int kCap = 20;
    DrawBlock(image, QRect(at, QSize(kCap, kCap)), TonesOf(0xff7c86a8), 2);
    const PixelText glyph(std::string_view(&arrow, 1), 2);
    StampText(image, glyph, at + QPoint((kCap - glyph.Width()) / 2, (kCap - glyph.Height()) / 2),
              0xff14182a);
}

// What the arrow keys do, for a player who has not read the About box.
void DrawKeyLegend(QImage& image) {
    constexpr std::array<KeyLine, 3> kLines{{{"<>", "MOVE"}, {"^", "TURN"}, {"v", "FALL"}}};
    const QRect& box = kLegendBox;
    SunkenWell(image, box, Darker(kGroundBottom, 20));
    DrawCaption(image, "KEYS", QPoint(box.left() + 10, box.top() + 10));
    int y = box.top() + 32;
    for (const KeyLine& line : kLines) {
        int x = box.left() + 12;
        for (char key : line.keys) {
            DrawKeycap(image, QPoint(x, y), key);
            x += 24;
        }
        DrawCaption(image, line.meaning, QPoint(box.left() + 72, y + 3));
        y += 25;
    }
}

}  // namespace

QImage DrawWindowBackground() {
    QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
    DrawGround(image);
    DrawTitle(image);
    FrameAround(image, kPlayfield, kPlayfieldFrameBand);
    FrameAround(image, kPreview, 2);
    DrawCaption(image, "NEXT", QPoint(kPreview.left() - 54, kPreview.center().y() - 6));
    DrawScorePlate(image);
    DrawClockAndLevel(image);
    DrawKeyLegend(image);
    SunkenWell(image, kExitButton.adjusted(-4, -4, 4, 4), kWellDark);
    return image;
}

}  // namespace vardolin
