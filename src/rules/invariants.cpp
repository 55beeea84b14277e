// SPDX-License-Identifier: MIT
// The rules a game in progress must never break, checked after every pass of a checked run.
#include "rules/invariants.h"

#include <cmath>

namespace vardolin {

namespace {

std::string CellName(int c, int r) {
    return "(" + std::to_string(c) + ", " + std::to_string(r) + ")";
}

// Walks columns 0..11 and rows 1..18 column by column and reports the first breach: a value other
// than free or solid, or a wall or floor cell that is free.
std::string BrokenWell(const GameState& g) {
    for (int c = kLeftWallColumn; c <= kRightWallColumn; ++c)
        for (int r = 1; r <= kFloorRow; ++r) {
            const Cell v = g.Board(c, r);
            if (v != kFree && v != kSolid)
                return "cell " + CellName(c, r) + " holds " + std::to_string(v);
            const bool wall = c == kLeftWallColumn || c == kRightWallColumn || r == kFloorRow;
            if (wall && v != kSolid) return "wall or floor cell " + CellName(c, r) + " is free";
        }
    return "";
}

// The shape number is checked before it indexes the catalogue. The box may reach the well's bottom
// edge at y 408, and each speed must lie within ±12 px per pass, with the fall speed above zero.
std::string BrokenPiece(const GameState& g) {
    if (g.CurShape < 1 || g.CurShape > kShapeCount)
        return "the falling shape " + std::to_string(g.CurShape) + " is not in the catalogue";
    const PieceShape& s = g.Shapes[g.CurShape];
    if (g.PieceX < 0 || g.PieceX + float(s.Width) > kWellWidth || g.PieceY < 0 ||
        g.PieceY + float(s.Height) > kCellSize * kWellRows)
        return "the falling piece at (" + std::to_string(g.PieceX) + ", " +
               std::to_string(g.PieceY) + ") leaves the well";
    const auto within = [](float v) { return std::fabs(v) <= kSpeedLimit; };
    if (!within(g.SpeedX) || !within(g.SpeedY) || !within(g.FallSpeed) || g.FallSpeed <= 0)
        return "a speed is beyond the limit: " + std::to_string(g.SpeedX) + ", " +
               std::to_string(g.SpeedY) + ", fall " + std::to_string(g.FallSpeed);
    return "";
}

}  // namespace

// The piece is checked only once the well is whole, so at most one message comes back.
std::string BrokenInvariant(const GameState& g) {
    const std::string well = BrokenWell(g);
    return well.empty() ? BrokenPiece(g) : well;
}

// Cells come from the piece's corner just as SettlePiece places them: PieceX 48 gives column 48 /
// 24 + 1 = 3.
std::string BrokenSettling(const GameState& g, const BoardGrid& before) {
    const PieceShape& s = g.Shapes[g.CurShape];
    const int column = Int(double(g.PieceX) / kCellSize) + 1;
    const int row = Int(double(g.PieceY) / kCellSize) + 1;
    for (int i = 1; i <= s.CellCount; ++i) {
        const int c = column + s.CellCol[i];
        const int r = row + s.CellRow[i];
        if (c < 1 || c > kWellColumns || r < 1 || r > kWellRows)
            return "a piece settled outside the well, at " + CellName(c, r);
        // The well from before the pass is read because after settling these cells are solid.
        if (before(c, r) != kFree) return "a piece settled onto the solid cell " + CellName(c, r);
    }
    return "";
}

}  // namespace vardolin
