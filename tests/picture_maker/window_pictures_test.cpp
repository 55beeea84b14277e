// SPDX-License-Identifier: MIT
// The banner and the window background carry what the window and the playfield rely on: sizes,
// a light plate under the black score, dark ground under the white labels, and a banner whose
// lettering survives the game-over pattern. Also the pixel font the lettering is set in.
#include <QImage>
#include <QRect>

#include <stdexcept>

#include <gtest/gtest.h>

#include "draw/box_rect.h"
#include "picture_maker/pixel_font.h"
#include "rules/geometry.h"

namespace vardolin {
namespace {

int Luma(QRgb pixel) {
    return (qRed(pixel) * 299 + qGreen(pixel) * 587 + qBlue(pixel) * 114) / 1000;
}

QImage Shipped(const char* name) {
    return QImage(QString(VARDOLIN_DATA_DIR "/") + name).convertToFormat(QImage::Format_RGB32);
}

TEST(WindowBackground, FitsTheWindowAndGivesEveryLabelTheGroundItsTextNeeds) {
    const QImage form = Shipped("form.bmp");
    ASSERT_EQ(form.size(), QSize(443, 481));
    struct Area {
        const char* label;
        QRect rect;  // the label's own box; the ground must reach 2 px beyond it
        bool light;
    };
    const Area areas[] = {
        {"score, black text", ToQRect(kLabel1Box), true},
        {"clock, white text", ToQRect(kLabel2Box), false},
        {"level number, white text", ToQRect(kLabel3Box), false},
        {"word Level, white text", ToQRect(kLabel4Box), false},
    };
    for (const Area& area : areas) {
        const QRect ground = area.rect.adjusted(-2, -2, 2, 2);
        for (int y = ground.top(); y <= ground.bottom(); ++y) {
            for (int x = ground.left(); x <= ground.right(); ++x) {
                const int luma = Luma(form.pixel(x, y));
                if (area.light) {
                    ASSERT_GE(luma, 170) << area.label << " at (" << x << ", " << y << ")";
                } else {
                    ASSERT_LE(luma, 50) << area.label << " at (" << x << ", " << y << ")";
                }
            }
        }
    }
}

// The picture boxes cover black holes in the background, each inside a raised frame: a box a
// pixel off its hole would show a black seam or hide the frame.
TEST(WindowBackground, HasABlackHoleInAFrameWhereverThePictureBoxesStand) {
    const QImage form = Shipped("form.bmp");
    for (const auto& [name, box] :
         {std::pair{"playfield", kPicture1Box}, {"preview", kPicture2Box}}) {
        const QRect hole = ToQRect(box);
        for (int y = hole.top() - 1; y <= hole.bottom() + 1; ++y) {
            for (int x = hole.left() - 1; x <= hole.right() + 1; ++x) {
                const bool inside = hole.contains(x, y);
                ASSERT_EQ(form.pixel(x, y) == qRgb(0, 0, 0), inside)
                    << name << " at (" << x << ", " << y << ")";
            }
        }
    }
}

// The playfield copies the top-left 240 x 48 and then blackens every pixel at even x and even y.
TEST(GameOverBanner, LetteringStaysBrightAndInsideTheCopiedPartThroughThePattern) {
    QImage banner = Shipped("GameOver.bmp");
    ASSERT_GE(banner.width(), 250);
    ASSERT_GE(banner.height(), 60);
    const QRect copied(0, 0, kBannerWidth, kBannerHeight);
    for (int y = 0; y < banner.height(); y += 2) {
        for (int x = 0; x < banner.width(); x += 2) banner.setPixel(x, y, qRgb(0, 0, 0));
    }
    QRect bright;
    int brightCount = 0;
    for (int y = 0; y < banner.height(); ++y) {
        for (int x = 0; x < banner.width(); ++x) {
            if (Luma(banner.pixel(x, y)) < 160) continue;
            ASSERT_TRUE(copied.contains(x, y))
                << "bright pixel outside the banner at (" << x << ", " << y << ")";
            bright |= QRect(x, y, 1, 1);
            ++brightCount;
        }
    }
    // Letters spread over most of the width and half the height, thick enough to make up a
    // good part of the banner even with a quarter of their pixels gone.
    EXPECT_GE(bright.width(), 180);
    EXPECT_GE(bright.height(), 24);
    EXPECT_GE(brightCount, copied.width() * copied.height() / 8);
    // The plate between the letters stays dark, so they stand out.
    EXPECT_LE(Luma(banner.pixel(copied.center().x(), 6)), 80);
}

TEST(PixelFont, SetsGlyphsOneDotApartAndScalesEveryDot) {
    const PixelText plain("IL", 1);
    EXPECT_EQ(plain.Width(), 11);
    EXPECT_EQ(plain.Height(), 7);
    struct Dot {
        int x, y;
        bool lit;
    };
    // 'I' is a stem with bars at top and bottom; 'L' starts one blank column later.
    const Dot dots[] = {{2, 3, true},  {0, 3, false}, {1, 0, true},  {0, 0, false},
                        {5, 0, false}, {6, 0, true},  {10, 6, true}, {10, 5, false}};
    const PixelText doubled("IL", 2);
    EXPECT_EQ(doubled.Width(), 22);
    for (const Dot& dot : dots) {
        EXPECT_EQ(plain.Lit(dot.x, dot.y), dot.lit) << dot.x << ", " << dot.y;
        for (const int dx : {0, 1}) {
            for (const int dy : {0, 1}) {
                EXPECT_EQ(doubled.Lit(2 * dot.x + dx, 2 * dot.y + dy), dot.lit)
                    << dot.x << ", " << dot.y;
            }
        }
    }
    const PixelText grown = plain.Grown(1);
    EXPECT_EQ(grown.Width(), 13);
    EXPECT_TRUE(grown.Lit(1, 0));   // just above the left end of the top bar of 'I'
    EXPECT_FALSE(grown.Lit(0, 0));  // two dots from it, across the corner
    EXPECT_THROW(PixelText("game", 1), std::invalid_argument);
}

}  // namespace
}  // namespace vardolin
