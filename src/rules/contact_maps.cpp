// SPDX-License-Identifier: MIT
// The empty well and the six contact maps of the falling shape.
#include "rules/contact_maps.h"

namespace vardolin {

void ResetBoard(GameState& g) {
    for (int r = 1; r <= kFloorRow; ++r) g.Board(kLeftWallColumn, r) = kSolid;
    for (int r = 1; r <= kFloorRow; ++r) g.Board(kRightWallColumn, r) = kSolid;
    for (int c = kLeftWallColumn; c <= kRightWallColumn; ++c) g.Board(c, kFloorRow) = kSolid;
    for (int r = 1; r <= kWellRows; ++r)
        for (int c = 1; c <= kWellColumns; ++c) g.Board(c, r) = kFree;
}

namespace {

bool InColumns(int b) {
    return b > kLeftWallColumn && b < kRightWallColumn;
}

void MarkFromBottomContacts(GameState& g, const PieceShape& s, int j, int i) {
    if (j == kLeftWallColumn || j == kRightWallColumn) return;  // the walls never hold a piece up
    for (int k = 1; k <= s.DownCount; ++k) {
        const int a = i - s.DownRow[k];
        const int b = j - s.DownCol[k];
        if (a > 0 && InColumns(b)) g.BlockDown(a, b) = kMarked;
        if (a > 0 && InColumns(b - 1)) g.BlockDownStraddle(a, b - 1) = kMarked;
    }
}

void MarkFromLeftContacts(GameState& g, const PieceShape& s, int j, int i) {
    if (i == kFloorRow) return;  // the floor never blocks sideways
    for (int k = 1; k <= s.LeftCount; ++k) {
        const int a = i - s.LeftRow[k];
        const int b = j - s.LeftCol[k];
        if (a > 0 && InColumns(b - 1)) g.BlockLeft(a, b - 1) = kMarked;
        if (a - 1 > 0 && InColumns(b - 1)) g.BlockLeftStraddle(a - 1, b - 1) = kMarked;
    }
}

void MarkFromRightContacts(GameState& g, const PieceShape& s, int j, int i) {
    if (i == kFloorRow) return;
    for (int k = 1; k <= s.RightCount; ++k) {
        const int a = i - s.RightRow[k];
        const int b = j - s.RightCol[k];
        if (a > 0 && InColumns(b)) g.BlockRight(a, b) = kMarked;
        if (a - 1 > 0 && InColumns(b)) g.BlockRightStraddle(a - 1, b) = kMarked;
    }
}

}  // namespace

// Clearing and marking share one scan: with a well-formed catalogue every mark lands on an entry
// the scan has already cleared, so the result equals "clear all, then mark".
void BuildContactMaps(GameState& g, int32_t s) {
    const PieceShape& shape = g.Shapes[s];
    for (int i = 1; i <= kFloorRow; ++i) {
        for (int j = kLeftWallColumn; j <= kRightWallColumn; ++j) {
            for (ContactMap* map : {&g.BlockDown, &g.BlockDownStraddle, &g.BlockLeft,
                                    &g.BlockLeftStraddle, &g.BlockRight, &g.BlockRightStraddle})
                (*map)(i, j) = kUnmarked;
            if (g.Board(j, i) != kSolid) continue;
            MarkFromBottomContacts(g, shape, j, i);
            MarkFromLeftContacts(g, shape, j, i);
            MarkFromRightContacts(g, shape, j, i);
        }
    }
}

}  // namespace vardolin
