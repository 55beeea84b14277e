// SPDX-License-Identifier: MIT
// Checks the playfield drawing pixel by pixel: the grid, a moving and rotating piece over its
// saved background, the preview, the picture of a removed row and the game-over pattern.
#include "draw/playfield_drawing.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "files/catalogue_reader.h"

namespace vardolin {
namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kSettled = qRgb(20, 160, 220);

// The colour of a piece's pixel at (px, py) inside its box; it varies so that a sprite drawn one
// pixel off shows.
QRgb SpriteColour(int px, int py) {
    return qRgb(64 + px, 32 + py, 200);
}

bool Covers(const PieceShape& shape, int px, int py) {
    for (int k = 1; k <= shape.CellCount; ++k) {
        if (shape.CellCol[k] == px / kCellSize && shape.CellRow[k] == py / kCellSize) return true;
    }
    return false;
}

// Paints a shape's image and mask into the sprite sheet from its cells.
void PaintSprite(Surface& bmp, const PieceShape& shape) {
    for (int py = 0; py < shape.Height; ++py) {
        for (int px = 0; px < shape.Width; ++px) {
            const bool covered = Covers(shape, px, py);
            bmp.Point(shape.ImageX + px, shape.ImageY + py,
                      covered ? SpriteColour(px, py) : kBlack);
            bmp.Point(shape.MaskX + px, shape.MaskY + py, covered ? kBlack : kWhite);
        }
    }
}

PieceShape MakeShape(int width, int height, int imageX, int imageY, int maskX, int maskY,
                     std::initializer_list<std::pair<int, int>> cells) {
    PieceShape shape;
    shape.Width = width;
    shape.Height = height;
    shape.ImageX = imageX;
    shape.ImageY = imageY;
    shape.MaskX = maskX;
    shape.MaskY = maskY;
    for (auto [col, row] : cells) {
        ++shape.CellCount;
        shape.CellCol[shape.CellCount] = col;
        shape.CellRow[shape.CellCount] = row;
    }
    return shape;
}

// The playfield as it must look with a piece drawn at (x, y) over the given background: the
// piece's cells in its colours, everything else as it was.
QImage WithPiece(QImage background, const PieceShape& shape, int x, int y) {
    for (int py = 0; py < shape.Height; ++py) {
        for (int px = 0; px < shape.Width; ++px) {
            if (Covers(shape, px, py) && background.valid(x + px, y + py)) {
                background.setPixel(x + px, y + py, SpriteColour(px, py));
            }
        }
    }
    return background;
}

// The empty grid, worked out from the well's geometry: lines on every 24th column down to row
// 407 and on every 24th row up to 408 across x 0..239, brighter where they cross.
QImage EmptyGrid() {
    QImage grid(240, 410, QImage::Format_RGB32);
    for (int y = 0; y < 410; ++y) {
        for (int x = 0; x < 240; ++x) {
            const bool onRow = y % 24 == 0 && y <= 408;
            const bool onColumn = x % 24 == 0 && y < 408;
            grid.setPixel(x, y,
                          onRow && x % 24 == 0 ? kGridPointColour
                          : onRow || onColumn  ? kGridLineColour
                                               : kBlack);
        }
    }
    return grid;
}

class PlayfieldDrawingTest : public ::testing::Test {
  protected:
    PlayfieldDrawingTest() {
        s.Picture1.SetRefreshListener([this] { ++refreshes1; });
        s.Picture2.SetRefreshListener([this] { ++refreshes2; });
    }

    // Two hand-made shapes: a 48 x 48 corner whose top-right cell is empty, and a 72 x 24 bar.
    void UseHandMadeShapes() {
        g.Shapes[1] = MakeShape(48, 48, 0, 0, 48, 0, {{0, 0}, {0, 1}, {1, 1}});
        g.Shapes[2] = MakeShape(72, 24, 0, 48, 72, 48, {{0, 0}, {1, 0}, {2, 0}});
        PaintSprite(s.BMP, g.Shapes[1]);
        PaintSprite(s.BMP, g.Shapes[2]);
    }

    void UseShippedCatalogue() {
        LoadShapes(g.Shapes, VARDOLIN_DATA_DIR);
        for (int i = 1; i <= kShapeCount; ++i) PaintSprite(s.BMP, g.Shapes[i]);
    }

    // The grid with settled cells in it, some filled only inside their grid lines.
    void DrawWell() {
        s.Picture1.Clear();
        DrawGrid(s.Picture1);
        s.Picture1.Box(73, 49, 96, 72, kSettled);  // row 3, column 4: the corner's empty cell
        s.Picture1.Box(0, 384, 48, 408, kSettled);
        s.Picture1.Box(120, 240, 144, 264, kSettled);
        refreshes1 = 0;
    }

    QImage Playfield() const { return s.Picture1.Image().copy(); }

    QImage SaveArea(int width, int height) const {
        return s.BMP.Image().copy(kSaveAreaX, kSaveAreaY, width, height);
    }

    GameState g;
    DrawnPiece drawn;
    Surfaces s;
    int refreshes1 = 0;
    int refreshes2 = 0;
};

TEST_F(PlayfieldDrawingTest, SurfacesHaveTheGameSizes) {
    // The playfield draws exactly the well, with the grid's bottom line below it.
    EXPECT_EQ(std::pair(s.Picture1.Width(), s.Picture1.Height()), std::pair(240, 410));
    EXPECT_EQ(std::pair(s.Picture2.Width(), s.Picture2.Height()),
              std::pair(kPreviewWidth, kPreviewHeight));
    EXPECT_EQ(std::pair(s.BMP.Width(), s.BMP.Height()), std::pair(kSheetWidth, kSheetHeight));
    EXPECT_EQ(std::pair(s.Picture3.Width(), s.Picture3.Height()),
              std::pair(kBannerFileWidth, kBannerFileHeight));
}

TEST_F(PlayfieldDrawingTest, DrawGridDrawsLinesThenRefreshesThenDrawsTheCrossings) {
    s.Picture1.Box(0, 0, 240, 410, kWhite);  // the grid draws over whatever is there
    s.Picture1.Clear();
    QRgb cornerAtRefresh = 0;
    s.Picture1.SetRefreshListener([&] {
        ++refreshes1;
        cornerAtRefresh = s.Picture1.Image().pixel(0, 0);
    });
    DrawGrid(s.Picture1);
    EXPECT_EQ(Playfield(), EmptyGrid());
    EXPECT_EQ(refreshes1, 1);
    EXPECT_EQ(cornerAtRefresh, kGridLineColour);

    struct Spot {
        int x, y;
        QRgb colour;
    };
    for (const Spot& p :
         {Spot{0, 0, kGridPointColour}, Spot{216, 408, kGridPointColour},
          Spot{239, 0, kGridLineColour}, Spot{239, 408, kGridLineColour}, Spot{239, 5, kBlack},
          Spot{216, 407, kGridLineColour}, Spot{216, 409, kBlack}, Spot{5, 409, kBlack}}) {
        EXPECT_EQ(s.Picture1.Image().pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
    }
}

TEST_F(PlayfieldDrawingTest, FirstDrawPieceOfAPiecePutsNothingBack) {
    UseHandMadeShapes();
    DrawWell();
    s.BMP.Box(kSaveAreaX, kSaveAreaY, kSaveAreaX + 72, kSaveAreaY + 72, kWhite);  // stale
    const QImage well = Playfield();
    drawn = {};
    DrawPiece(g.Shapes, s, drawn, 1, 48, 144);
    EXPECT_TRUE(drawn.backSaved);
    EXPECT_EQ(Playfield(), WithPiece(well, g.Shapes[1], 48, 144));
    EXPECT_EQ(SaveArea(48, 48), well.copy(48, 144, 48, 48));
    EXPECT_EQ(refreshes1, 1);
}

TEST_F(PlayfieldDrawingTest, APieceThatMovesLeavesNoTrace) {
    UseHandMadeShapes();
    struct Path {
        const char* name;
        int shape;
        std::vector<std::pair<int, int>> corners;
    };
    const std::vector<Path> paths = {
        {"down by less than a cell", 1, {{48, 30}, {48, 31}, {48, 40}, {48, 63}}},
        {"sideways and down", 1, {{40, 40}, {45, 41}, {60, 52}, {58, 75}, {49, 76}}},
        {"over settled cells", 2, {{100, 220}, {103, 226}, {110, 231}}},
        {"across the right edge", 2, {{160, 100}, {190, 104}, {200, 110}, {170, 120}}},
        {"into the bottom", 1, {{0, 350}, {2, 380}, {4, 400}, {6, 404}}},
    };
    for (const Path& p : paths) {
        DrawWell();
        const QImage well = Playfield();
        drawn = {};
        std::pair<int, int> last = p.corners.front();
        for (auto [x, y] : p.corners) {
            DrawPiece(g.Shapes, s, drawn, p.shape, x, y);
            last = {x, y};
        }
        const PieceShape& shape = g.Shapes[p.shape];
        EXPECT_EQ(Playfield(), WithPiece(well, shape, last.first, last.second)) << p.name;
        // The saved block holds only background (its overhang stays as the sheet had it).
        const QImage saved = SaveArea(shape.Width, shape.Height);
        for (int py = 0; py < shape.Height; ++py) {
            for (int px = 0; px < shape.Width; ++px) {
                if (!well.valid(last.first + px, last.second + py)) continue;
                ASSERT_EQ(saved.pixel(px, py), well.pixel(last.first + px, last.second + py))
                    << p.name << ": " << px << "," << py;
            }
        }
        EXPECT_EQ(refreshes1, int(p.corners.size())) << p.name;
    }
}

TEST_F(PlayfieldDrawingTest, GridAndSettledCellsShowThroughTheEmptyCornerOfTheBox) {
    UseHandMadeShapes();
    DrawWell();
    drawn = {};
    DrawPiece(g.Shapes, s, drawn, 1, 48, 48);  // the empty top-right cell lies on the settled cell
    struct Spot {
        int x, y;
        QRgb colour;
    };
    for (const Spot& p :
         {Spot{80, 60, kSettled}, Spot{72, 60, kGridLineColour}, Spot{72, 48, kGridPointColour},
          Spot{90, 48, kGridLineColour}, Spot{48, 48, SpriteColour(0, 0)},
          Spot{95, 95, SpriteColour(47, 47)}, Spot{72, 72, SpriteColour(24, 24)}}) {
        EXPECT_EQ(s.Picture1.Image().pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
    }
}

TEST_F(PlayfieldDrawingTest, ARotationPutsBackTheOldBoxInTheOldShapesSize) {
    UseHandMadeShapes();
    DrawWell();
    const QImage well = Playfield();
    drawn = {};
    DrawPiece(g.Shapes, s, drawn, 1, 48, 48);
    // The 72 x 24 bar lies inside the rows of the 48 x 48 corner: put back in the bar's size,
    // the corner's bottom rows would stay.
    DrawPiece(g.Shapes, s, drawn, 2, 36, 60);
    EXPECT_EQ(Playfield(), WithPiece(well, g.Shapes[2], 36, 60));
    EXPECT_EQ(SaveArea(72, 24), well.copy(36, 60, 72, 24));
    // And back again.
    DrawPiece(g.Shapes, s, drawn, 1, 48, 48);
    EXPECT_EQ(Playfield(), WithPiece(well, g.Shapes[1], 48, 48));
}

TEST_F(PlayfieldDrawingTest, EveryShippedShapeMovesAndRotatesCleanly) {
    UseShippedCatalogue();
    for (int shape = 1; shape <= kShapeCount; ++shape) {
        DrawWell();
        const QImage well = Playfield();
        const PieceShape& from = g.Shapes[shape];
        drawn = {};
        DrawPiece(g.Shapes, s, drawn, shape, 96, 100);
        DrawPiece(g.Shapes, s, drawn, shape, 97, 105);
        const int x = 97 + from.RotateDX;
        const int y = 105 + from.RotateDY;
        DrawPiece(g.Shapes, s, drawn, from.RotateTo, x, y);
        DrawPiece(g.Shapes, s, drawn, from.RotateTo, x, y + 3);
        EXPECT_EQ(Playfield(), WithPiece(well, g.Shapes[from.RotateTo], x, y + 3))
            << "shape " << shape;
    }
}

TEST_F(PlayfieldDrawingTest, ClearPreviewBlanksThePreviewAtOnce) {
    s.Picture2.Box(0, 0, 106, 60, kWhite);
    ClearPreview(s.Picture2);
    EXPECT_EQ(s.Picture2.Image().pixel(0, 0), kBlack);
    EXPECT_EQ(s.Picture2.Image().pixel(105, 59), kBlack);
    EXPECT_EQ(refreshes2, 1);
}

TEST_F(PlayfieldDrawingTest, ShowNextShapeCopiesTheImageIntoThePreviewCutAtItsEdges) {
    UseShippedCatalogue();
    // Every sheet pixel distinct, so that any shift of the copy shows.
    for (int y = 0; y < kSheetHeight; ++y) {
        for (int x = 0; x < kSheetWidth; ++x)
            s.BMP.Image().setPixel(x, y, qRgb(x / 3, y / 2, x % 3 * 80 + y % 2));
    }
    int tallShapes = 0;
    for (int shape = 1; shape <= kShapeCount; ++shape) {
        const PieceShape& next = g.Shapes[shape];
        tallShapes += next.Height == 96;
        if (next.Height == 96) {
            ASSERT_EQ(next.PreviewY, -16);
        }
        s.Picture2.Clear();
        refreshes2 = 0;
        g.NextShape = shape;
        ShowNextShape(g, s);
        EXPECT_EQ(refreshes2, 1);
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 106; ++x) {
                const int u = x - next.PreviewX;
                const int v = y - next.PreviewY;
                const bool inImage = u >= 0 && u < next.Width && v >= 0 && v < next.Height;
                const QRgb expected =
                    inImage ? s.BMP.Image().pixel(next.ImageX + u, next.ImageY + v) : kBlack;
                ASSERT_EQ(s.Picture2.Image().pixel(x, y), expected)
                    << "shape " << shape << " at " << x << "," << y;
            }
        }
    }
    EXPECT_GT(tallShapes, 0) << "the shipped catalogue has no shape 96 px high";
}

TEST_F(PlayfieldDrawingTest, CollapseRowImageMovesTheRowsAboveDownAndEmptiesTheTopRow) {
    for (int row : {17, 9, 2, 1}) {
        DrawWell();
        // A whole cell of its own colour in every row, reaching the row's top grid line, plus
        // something in the two pixel rows below the well.
        for (int r = 1; r <= kWellRows; ++r) {
            const int c = r % kWellColumns;
            s.Picture1.Box(24 * c, 24 * r - 24, 24 * c + 24, 24 * r, qRgb(10 * r, 5, 250 - r));
        }
        s.Picture1.Box(30, 408, 60, 410, kWhite);
        const QImage before = Playfield();
        refreshes1 = 0;

        CollapseRowImage(s.Picture1, row);

        const QImage grid = EmptyGrid();
        for (int y = 0; y < 410; ++y) {
            for (int x = 0; x < 240; ++x) {
                const QRgb expected = y <= 24        ? grid.pixel(x, y)
                                      : y < 24 * row ? before.pixel(x, y - 24)
                                                     : before.pixel(x, y);
                ASSERT_EQ(s.Picture1.Image().pixel(x, y), expected)
                    << "row " << row << " at " << x << "," << y;
            }
        }
        EXPECT_EQ(refreshes1, 1) << "row " << row;
    }
}

TEST_F(PlayfieldDrawingTest, ShowGameOverLaysTheBannerAndDarkensEveryEvenPixel) {
    UseHandMadeShapes();
    DrawWell();
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 250; ++x) s.Picture3.Image().setPixel(x, y, qRgb(x, y, 77));
    }
    const QImage before = Playfield();
    QImage atFirstRefresh;
    s.Picture1.SetRefreshListener([&] {
        if (++refreshes1 == 1) atFirstRefresh = Playfield();
    });

    ShowGameOver(s);

    EXPECT_EQ(refreshes1, 2);
    for (int y = 0; y < 410; ++y) {
        for (int x = 0; x < 240; ++x) {
            const bool inBanner = y >= 156 && y < 204;
            const QRgb shown = inBanner ? qRgb(x, y - 156, 77) : before.pixel(x, y);
            ASSERT_EQ(atFirstRefresh.pixel(x, y), shown) << x << "," << y;
            const QRgb darkened = x % 2 == 0 && y % 2 == 0 ? kBlack : shown;
            ASSERT_EQ(s.Picture1.Image().pixel(x, y), darkened) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace vardolin
