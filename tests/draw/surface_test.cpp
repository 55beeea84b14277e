// SPDX-License-Identifier: MIT
// Checks the picture surface: its drawing area, lines and boxes without their end point,
// clipping, pictures put on it and the refresh listener.
#include "draw/surface.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vardolin {
namespace {

constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kBlackPixel = qRgb(0, 0, 0);

// A black image of the surface's drawing area with the given pixels set to colour.
QImage Expected(const Surface& s, const std::vector<std::pair<int, int>>& pixels, QRgb colour) {
    QImage image(s.Width(), s.Height(), QImage::Format_RGB32);
    image.fill(kBlackPixel);
    for (auto [x, y] : pixels) image.setPixel(x, y, colour);
    return image;
}

TEST(SurfaceTest, DrawingAreaIsTheOuterSizeLessTheBorder) {
    struct Case {
        int outerWidth, outerHeight, width, height;
    };
    for (const Case& c : {Case{244, 414, 240, 410}, Case{110, 64, 106, 60},
                          Case{560, 400, 556, 396}, Case{254, 64, 250, 60}, Case{3, 4, 0, 0}}) {
        const Surface s(c.outerWidth, c.outerHeight);
        EXPECT_EQ(s.OuterWidth(), c.outerWidth);
        EXPECT_EQ(s.OuterHeight(), c.outerHeight);
        EXPECT_EQ(s.Width(), c.width);
        EXPECT_EQ(s.Height(), c.height);
        EXPECT_EQ(s.Image().width(), c.width);
        EXPECT_EQ(s.Image().height(), c.height);
        if (c.width > 0) {
            EXPECT_EQ(s.Image().format(), QImage::Format_RGB32);
            EXPECT_EQ(s.Image(), Expected(s, {}, 0));
        }
    }
}

TEST(SurfaceTest, LinesLeaveOutTheirEndPointAndDropWhatIsOutside) {
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        std::vector<std::pair<int, int>> pixels;
    };
    // The drawing area is 16 x 10.
    const std::vector<Case> cases = {
        {"rightwards", 2, 3, 6, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        {"leftwards", 6, 3, 2, 3, {{6, 3}, {5, 3}, {4, 3}, {3, 3}}},
        {"downwards", 4, 1, 4, 4, {{4, 1}, {4, 2}, {4, 3}}},
        {"upwards", 4, 4, 4, 1, {{4, 4}, {4, 3}, {4, 2}}},
        {"diagonal", 1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}}},
        {"steep", 0, 0, 2, 4, {{0, 0}, {1, 1}, {1, 2}, {2, 3}}},
        {"a single point draws nothing", 5, 5, 5, 5, {}},
        {"across the left edge", -3, 0, 2, 0, {{0, 0}, {1, 0}}},
        {"up to the right edge", 14, 9, 16, 9, {{14, 9}, {15, 9}}},
        {"beyond the right edge", 14, 9, 30, 9, {{14, 9}, {15, 9}}},
        {"down past the bottom", 15, 8, 15, 20, {{15, 8}, {15, 9}}},
        {"from above the top", 0, -5, 0, 2, {{0, 0}, {0, 1}}},
        {"wholly outside", -5, 12, 30, 12, {}},
    };
    for (const Case& c : cases) {
        Surface s(20, 14);
        s.Line(c.x1, c.y1, c.x2, c.y2, kRed);
        EXPECT_EQ(s.Image(), Expected(s, c.pixels, kRed)) << c.name;
    }
}

TEST(SurfaceTest, AWellWideLineCoversTheWholeWidthOfThePlayfield) {
    Surface s(244, 414);
    s.Line(0, 408, 240, 408, kRed);
    s.Line(240, 0, 240, 408, kRed);  // lies just outside the drawing area
    std::vector<std::pair<int, int>> pixels;
    for (int x = 0; x < 240; ++x) pixels.emplace_back(x, 408);
    EXPECT_EQ(s.Image(), Expected(s, pixels, kRed));
}

TEST(SurfaceTest, BoxesFillUpToButNotIncludingTheFarCorner) {
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        int left, top, right, bottom;  // filled: left <= x < right, top <= y < bottom
    };
    const std::vector<Case> cases = {
        {"corners in order", 2, 3, 5, 7, 2, 3, 5, 7},
        {"corners swapped", 5, 7, 2, 3, 2, 3, 5, 7},
        {"mixed corners", 5, 3, 2, 7, 2, 3, 5, 7},
        {"clipped at every edge", -4, -4, 30, 30, 0, 0, 16, 10},
        {"empty when flat", 2, 3, 2, 7, 0, 0, 0, 0},
        {"wholly outside", 17, 0, 25, 9, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Surface s(20, 14);
        s.Box(c.x1, c.y1, c.x2, c.y2, kRed);
        std::vector<std::pair<int, int>> pixels;
        for (int y = c.top; y < c.bottom; ++y) {
            for (int x = c.left; x < c.right; ++x) pixels.emplace_back(x, y);
        }
        EXPECT_EQ(s.Image(), Expected(s, pixels, kRed)) << c.name;
    }
}

TEST(SurfaceTest, PointsAreOpaqueAndOutsidePointsAreDropped) {
    Surface s(20, 14);
    s.Point(3, 4, qRgba(10, 20, 30, 0));
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {16, 0}, {0, 10}}) s.Point(x, y, kRed);
    EXPECT_EQ(s.Image(), Expected(s, {{3, 4}}, qRgb(10, 20, 30)));
    // The stored word itself, alpha included: an RGB32 image must hold 0xff there.
    EXPECT_EQ(reinterpret_cast<const QRgb*>(s.Image().constScanLine(4))[3], 0xff0a141eu);
}

TEST(SurfaceTest, ClearTurnsTheSurfaceBlack) {
    Surface s(20, 14);
    s.Box(0, 0, 16, 10, kRed);
    s.Clear();
    EXPECT_EQ(s.Image(), Expected(s, {}, 0));
}

TEST(SurfaceTest, RefreshTellsTheListener) {
    Surface s(20, 14);
    s.Refresh();  // no listener: nothing to tell
    int refreshes = 0;
    s.SetRefreshListener([&] { ++refreshes; });
    s.Refresh();
    s.Refresh();
    EXPECT_EQ(refreshes, 2);
}

// A picture of the given format, wider than a 16 x 10 drawing area and lower than it, with a
// different colour in every pixel.
QImage Picture(QImage::Format format) {
    QImage picture(30, 6, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x, y, 99));
    }
    return picture.convertToFormat(format);
}

TEST(SurfaceTest, PutPictureDrawsItAtTheTopLeftOfABlackSurfaceOfTheSameSize) {
    // The game's run-length pictures come decoded as palette indices, the others in colour.
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_Indexed8}) {
        Surface s(20, 14);
        s.Box(0, 0, 16, 10, kRed);
        s.PutPicture(Picture(format));
        ASSERT_EQ(s.Width(), 16);
        ASSERT_EQ(s.Height(), 10);
        EXPECT_EQ(s.Image().format(), QImage::Format_RGB32);
        QImage expected = Expected(s, {}, 0);
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 16; ++x) expected.setPixel(x, y, qRgb(x, y, 99));
        }
        EXPECT_EQ(s.Image(), expected) << format;
    }
}

}  // namespace
}  // namespace vardolin
