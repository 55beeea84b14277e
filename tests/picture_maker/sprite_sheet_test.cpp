// SPDX-License-Identifier: MIT
// The shipped sprite sheet against the shipped catalogue: every shape's image and mask is what
// the playfield's mask-then-image drawing needs, and the scratch region is left free.
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "files/catalogue_reader.h"
#include "picture_maker/sprite_sheet.h"

namespace vardolin {
namespace {

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;

class ShippedSheet : public ::testing::Test {
  protected:
    void SetUp() override {
        LoadShapes(shapes_, VARDOLIN_DATA_DIR);
        sheet_ = QImage(VARDOLIN_DATA_DIR "/pieces.bmp").convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(sheet_.size(), QSize(kSheetWidth, kSheetHeight));
    }

    // Whether the pixel (x, y) of a shape's box, counted from the box's corner, is on a cell.
    static bool OnCell(const PieceShape& shape, int x, int y) {
        for (int k = 1; k <= shape.CellCount; ++k) {
            if (x / kCellSize == shape.CellCol[k] && y / kCellSize == shape.CellRow[k]) return true;
        }
        return false;
    }

    QRgb At(int x, int y) const { return sheet_.pixel(x, y); }

    ShapeTable shapes_{};
    QImage sheet_;
};

TEST_F(ShippedSheet, EveryMaskIsBlackExactlyOnItsCellsAndWhiteElsewhere) {
    for (int s = 1; s <= kShapeCount; ++s) {
        const PieceShape& shape = shapes_[s];
        for (int y = 0; y < shape.Height; ++y) {
            for (int x = 0; x < shape.Width; ++x) {
                ASSERT_EQ(At(shape.MaskX + x, shape.MaskY + y),
                          OnCell(shape, x, y) ? kBlack : kWhite)
                    << "mask of shape " << s << " at (" << x << ", " << y << ")";
            }
        }
    }
}

TEST_F(ShippedSheet, EveryImageIsBlackOffItsCellsAndNeverBlackOnThem) {
    for (int s = 1; s <= kShapeCount; ++s) {
        const PieceShape& shape = shapes_[s];
        for (int y = 0; y < shape.Height; ++y) {
            for (int x = 0; x < shape.Width; ++x) {
                const QRgb pixel = At(shape.ImageX + x, shape.ImageY + y);
                if (OnCell(shape, x, y)) {
                    ASSERT_NE(pixel, kBlack) << "image of shape " << s << " at (" << x << ", " << y
                                             << ") would show the well through the piece";
                } else {
                    ASSERT_EQ(pixel, kBlack) << "image of shape " << s << " at (" << x << ", " << y
                                             << ") would paint over the well";
                }
            }
        }
    }
}

// Outside the images and masks the sheet is black, the scratch region included: the playfield
// saves the background under the falling piece there.
TEST_F(ShippedSheet, EverythingOutsideTheSpritesIsBlackAndTheScratchRegionIsFree) {
    std::vector<QRect> sprites;
    for (int s = 1; s <= kShapeCount; ++s) {
        const PieceShape& shape = shapes_[s];
        sprites.emplace_back(shape.ImageX, shape.ImageY, shape.Width, shape.Height);
        sprites.emplace_back(shape.MaskX, shape.MaskY, shape.Width, shape.Height);
    }
    const QRect scratch(kSaveAreaX, kSaveAreaY, kSaveAreaWidth, kSaveAreaHeight);
    for (int y = 0; y < kSheetHeight; ++y) {
        for (int x = 0; x < kSheetWidth; ++x) {
            const bool inSprite = std::any_of(sprites.begin(), sprites.end(),
                                              [&](const QRect& r) { return r.contains(x, y); });
            if (scratch.contains(x, y)) {
                ASSERT_FALSE(inSprite)
                    << "a sprite in the scratch region at (" << x << ", " << y << ")";
            }
            if (!inSprite) {
                ASSERT_EQ(At(x, y), kBlack) << "(" << x << ", " << y << ")";
            }
        }
    }
}

// All shapes of a kind share one colour, kinds differ clearly, and every cell has an outline that
// sets it off from its neighbours in the piece.
TEST_F(ShippedSheet, KindsHaveTheirOwnColoursAndCellsAreOutlined) {
    std::map<int32_t, QRgb> faceOfKind;
    for (int s = 1; s <= kShapeCount; ++s) {
        const PieceShape& shape = shapes_[s];
        for (int k = 1; k <= shape.CellCount; ++k) {
            const int left = shape.ImageX + shape.CellCol[k] * kCellSize;
            const int top = shape.ImageY + shape.CellRow[k] * kCellSize;
            const QRgb face = At(left + kCellSize / 2, top + kCellSize / 2);
            const auto [known, isNew] = faceOfKind.emplace(shape.BaseShape, face);
            EXPECT_EQ(known->second, face) << "shape " << s << ", cell " << k;
            for (const int edge : {0, kCellSize - 1}) {
                EXPECT_NE(At(left + edge, top + kCellSize / 2), face) << "shape " << s;
                EXPECT_NE(At(left + kCellSize / 2, top + edge), face) << "shape " << s;
            }
        }
    }
    ASSERT_EQ(faceOfKind.size(), 7u);
    for (auto a = faceOfKind.begin(); a != faceOfKind.end(); ++a) {
        for (auto b = std::next(a); b != faceOfKind.end(); ++b) {
            const int apart = std::max({std::abs(qRed(a->second) - qRed(b->second)),
                                        std::abs(qGreen(a->second) - qGreen(b->second)),
                                        std::abs(qBlue(a->second) - qBlue(b->second))});
            EXPECT_GE(apart, 48) << "kinds " << a->first << " and " << b->first;
        }
    }
}

TEST(SpriteSheet, RefusesACatalogueWithMoreKindsThanColours) {
    ShapeTable shapes{};
    for (int s = 1; s <= kShapeCount; ++s) {
        shapes[s].BaseShape = s;  // nineteen kinds of one orientation each
    }
    EXPECT_THROW(DrawSpriteSheet(shapes), std::invalid_argument);
}

}  // namespace
}  // namespace vardolin
