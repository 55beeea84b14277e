// SPDX-License-Identifier: MIT
// The empty well and the six contact maps, checked against what each map entry means.
#include <gtest/gtest.h>

#include <random>

#include "rules/contact_maps.h"
#include "support/model_fixtures.h"

namespace vardolin {
namespace {

using testing::OneCellGame;
using testing::OneCellShape;
using testing::ShippedShapes;

// True only for a solid cell inside columns 0..11 and rows 1..18; a coordinate outside that range
// gives false without reading the board, so the formulas below can probe past the well's edge
// safely within the test.
bool SolidAt(const GameState& g, int col, int row) {
    return col >= 0 && col <= 11 && row >= 1 && row <= 18 && g.Board(col, row) == kSolid;
}

// The six maps worked out from their meaning, entry by entry, independently of the one-pass scan.
struct Maps {
    ContactMap down, downStraddle, left, leftStraddle, right, rightStraddle;
};

// An entry (r, c) is marked when any one of the shape's contacts meets a solid cell, so entries
// are only ever set and a shape with no contacts leaves every map unmarked. Each straddle variant
// probes one column further right (down maps) or one row lower (side maps), for a piece lying
// across two cells.
Maps MapsByMeaning(const GameState& g, const PieceShape& s) {
    Maps m;
    const auto mark = [](ContactMap& map, int r, int c, bool set) {
        if (set) map(r, c) = kMarked;
    };
    for (int r = 1; r <= 18; ++r) {
        for (int c = 1; c <= 10; ++c) {
            for (int k = 1; k <= s.DownCount; ++k) {
                const int row = r + s.DownRow[k];
                const int col = c + s.DownCol[k];
                // Down contacts count only in the playing columns 1..10, so a wall cell never
                // marks a down map.
                mark(m.down, r, c, col >= 1 && col <= 10 && SolidAt(g, col, row));
                mark(m.downStraddle, r, c,
                     col + 1 <= 10 && col + 1 >= 1 && SolidAt(g, col + 1, row));
            }
            // The left maps are indexed by the column the piece's origin moves into, c - 1.
            for (int k = 1; k <= s.LeftCount; ++k) {
                const int col = c + 1 + s.LeftCol[k];
                const int row = r + s.LeftRow[k];
                // Side contacts stop at row 17, so the floor row never marks a side map.
                mark(m.left, r, c, row <= 17 && SolidAt(g, col, row));
                mark(m.leftStraddle, r, c, row + 1 <= 17 && SolidAt(g, col, row + 1));
            }
            for (int k = 1; k <= s.RightCount; ++k) {
                const int col = c + s.RightCol[k];
                const int row = r + s.RightRow[k];
                mark(m.right, r, c, row <= 17 && SolidAt(g, col, row));
                mark(m.rightStraddle, r, c, row + 1 <= 17 && SolidAt(g, col, row + 1));
            }
        }
    }
    return m;
}

// Requires BuildContactMaps(g, s) to have run on the same board; the shape number goes into every
// failure message.
void ExpectMapsMatchMeaning(const GameState& g, int s) {
    const Maps m = MapsByMeaning(g, g.Shapes[s]);
    EXPECT_EQ(g.BlockDown, m.down) << "shape " << s;
    EXPECT_EQ(g.BlockDownStraddle, m.downStraddle) << "shape " << s;
    EXPECT_EQ(g.BlockLeft, m.left) << "shape " << s;
    EXPECT_EQ(g.BlockLeftStraddle, m.leftStraddle) << "shape " << s;
    EXPECT_EQ(g.BlockRight, m.right) << "shape " << s;
    EXPECT_EQ(g.BlockRightStraddle, m.rightStraddle) << "shape " << s;
}

TEST(ResetBoard, LaysOutWallsFloorAndAFreeWell) {
    GameState g;
    // Every cell starts solid, so any cell ResetBoard fails to rewrite shows up as wrong.
    for (auto& column : g.Board.cells) column.fill(kSolid);  // the well of an earlier game
    ResetBoard(g);
    for (int c = 0; c <= 11; ++c)
        for (int r = 1; r <= 18; ++r) {
            const bool wall = c == 0 || c == 11 || r == 18;
            EXPECT_EQ(g.Board(c, r), wall ? kSolid : kFree) << c << "," << r;
        }
}

TEST(ContactMaps, OneCellShapeOnAnEmptyWell) {
    OneCellGame t;
    const GameState& g = t.g;
    // On an empty well only the floor under row 17 and the right wall at column 11 mark anything;
    // each straddle variant loses its last column or row because the straddled neighbour must
    // still lie at column 10 or row 17 at most. The left maps stay empty.
    for (int r = 1; r <= 18; ++r)
        for (int c = 0; c <= 11; ++c) {
            const bool inWell = c >= 1 && c <= 10;
            EXPECT_EQ(g.BlockDown(r, c), r == 17 && inWell ? kMarked : kUnmarked) << r << "," << c;
            EXPECT_EQ(g.BlockDownStraddle(r, c), r == 17 && c >= 1 && c <= 9 ? kMarked : kUnmarked);
            EXPECT_EQ(g.BlockRight(r, c), c == 10 && r <= 17 ? kMarked : kUnmarked);
            EXPECT_EQ(g.BlockRightStraddle(r, c), c == 10 && r <= 16 ? kMarked : kUnmarked);
            EXPECT_EQ(g.BlockLeft(r, c), kUnmarked);
            EXPECT_EQ(g.BlockLeftStraddle(r, c), kUnmarked);
        }
}

TEST(ContactMaps, OneSolidCellMarksEachMapOnce) {
    OneCellGame t;
    GameState& g = t.g;
    // Copied before the cell is set, so each expected map is the empty-well map plus one mark.
    const GameState before = g;
    g.Board(5, 10) = kSolid;
    BuildContactMaps(g, 1);
    struct Entry {
        ContactMap GameState::*map;
        ContactMap GameState::*was;
        int r, c;
    };
    // Each map must gain exactly the listed entry for the cell (5, 10) and nothing else; both
    // member pointers name the same map, one read from the saved state and one from the rebuilt
    // one.
    const Entry added[] = {
        {&GameState::BlockDown, &GameState::BlockDown, 9, 5},
        {&GameState::BlockDownStraddle, &GameState::BlockDownStraddle, 9, 4},
        {&GameState::BlockLeft, &GameState::BlockLeft, 10, 5},
        {&GameState::BlockLeftStraddle, &GameState::BlockLeftStraddle, 9, 5},
        {&GameState::BlockRight, &GameState::BlockRight, 10, 4},
        {&GameState::BlockRightStraddle, &GameState::BlockRightStraddle, 9, 4},
    };
    for (const Entry& e : added) {
        ContactMap expected = before.*(e.was);
        expected(e.r, e.c) = kMarked;
        EXPECT_EQ(g.*(e.map), expected) << "entry (" << e.r << ", " << e.c << ")";
    }
}

TEST(ContactMaps, EveryShippedShapeOnRandomWellsMatchesTheMeaning) {
    GameState g;
    g.Shapes = ShippedShapes();
    // A fixed seed keeps the forty random wells the same on every run; about a third of the
    // playing cells are set solid in each.
    std::mt19937 random(11);
    for (int trial = 0; trial < 40; ++trial) {
        ResetBoard(g);
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 17; ++r)
                if (random() % 3 == 0) g.Board(c, r) = kSolid;
        // Shapes are numbered from 1 to kShapeCount, and every one is rebuilt and checked on each
        // well.
        for (int s = 1; s <= kShapeCount; ++s) {
            BuildContactMaps(g, s);
            ExpectMapsMatchMeaning(g, s);
        }
    }
}

TEST(ContactMaps, RebuildingLeavesNoMarkOfTheShapeBefore) {
    GameState g;
    g.Shapes = ShippedShapes();
    ResetBoard(g);
    g.Board(4, 12) = kSolid;
    g.Board(7, 3) = kSolid;
    // Building for another shape in between must leave no marks behind: equal maps afterwards show
    // that a rebuild clears each map before marking.
    BuildContactMaps(g, 2);
    const GameState first = g;
    BuildContactMaps(g, 13);
    BuildContactMaps(g, 2);
    EXPECT_EQ(g.BlockDown, first.BlockDown);
    EXPECT_EQ(g.BlockDownStraddle, first.BlockDownStraddle);
    EXPECT_EQ(g.BlockLeft, first.BlockLeft);
    EXPECT_EQ(g.BlockLeftStraddle, first.BlockLeftStraddle);
    EXPECT_EQ(g.BlockRight, first.BlockRight);
    EXPECT_EQ(g.BlockRightStraddle, first.BlockRightStraddle);
}

TEST(ContactMaps, ShapeWithoutContactsGetsEmptyMaps) {
    OneCellGame t;
    GameState& g = t.g;
    g.Shapes[2] = OneCellShape();
    // A zero count and a negative one both leave the contact loops empty, so the solid cell, which
    // marks every map for a normal one-cell shape, must mark nothing here.
    g.Shapes[2].LeftCount = 0;
    g.Shapes[2].RightCount = -1;
    g.Shapes[2].DownCount = 0;
    g.Board(5, 10) = kSolid;
    BuildContactMaps(g, 2);
    for (const ContactMap* map : {&g.BlockDown, &g.BlockDownStraddle, &g.BlockLeft,
                                  &g.BlockLeftStraddle, &g.BlockRight, &g.BlockRightStraddle})
        EXPECT_EQ(*map, ContactMap{});
}

}  // namespace
}  // namespace vardolin
