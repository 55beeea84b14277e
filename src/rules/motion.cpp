// SPDX-License-Identifier: MIT
// The motion step: collisions on the contact maps, the rest timer, the release rules, and the
// settling of a piece that has rested long enough.
#include "rules/motion.h"

namespace vardolin {

namespace {

bool Set(Cell entry) {
    return entry == kMarked;
}

// Reads the clock; true once the piece has rested for more than half a second.
bool RestedLongEnough(const GameState& g, const GameClock& clock) {
    return g.RestSince > 0 && (clock() - g.RestSince) > kRestSeconds;
}

void StartRestTimer(GameState& g, const GameClock& clock) {
    if (g.RestSince == 0) g.RestSince = clock();
}

// The way down, blocked: the piece goes onto the top line of row r and its fall stops. Returns
// true when the piece has settled and the step must end.
bool BlockDownward(GameState& g, const GameClock& clock, int32_t shape, const float& x,
                   const float& y, const float& vy, StepKind kind) {
    g.PieceY = Store(kCellSize * Int((double(y) + vy) / kCellSize));
    g.SpeedY = 0;
    g.BlockedDown = true;
    const bool mayRest = kind == StepKind::Pass;
    // The clock is read in a different order on and off a column line; both orders are kept
    // because they decide in which pass a piece settles.
    if (Aligned(x)) {
        StartRestTimer(g, clock);
        if (mayRest && RestedLongEnough(g, clock)) {
            SettlePiece(g, clock, shape, x, y);
            return true;
        }
    } else {
        if (mayRest && RestedLongEnough(g, clock)) {
            SettlePiece(g, clock, shape, x, y);
            return true;
        }
        StartRestTimer(g, clock);
    }
    return false;
}

// The release rules give a piece a one-pixel push when a block has just ended, or when the
// player holds an arrow away from a block.
void ApplyReleaseRules(GameState& g) {
    if (g.WasBlockedRight && !g.BlockedRight && g.HoldRight) {
        ReleasePush(g.PieceX, g.SpeedX, +1);
        return;
    }
    if (g.WasBlockedLeft && !g.BlockedLeft && g.HoldLeft) {
        ReleasePush(g.PieceX, g.SpeedX, -1);
        return;
    }
    if (!g.BlockedDown) g.RestSince = 0;
    if (g.WasBlockedDown && !g.BlockedDown) {
        g.PieceY = Store(double(g.PieceY) + kReleasePush);
        g.SpeedY = g.FallSpeed;
        return;
    }
    if (g.HoldRight && g.BlockedLeft && !g.BlockedRight) ReleasePush(g.PieceX, g.SpeedX, +1);
    if (g.HoldLeft && g.BlockedRight && !g.BlockedLeft) ReleasePush(g.PieceX, g.SpeedX, -1);
}

}  // namespace

void MoveStep(GameState& g, const GameClock& clock, int32_t shape, const float& x, const float& y,
              const float& vx, const float& vy, StepKind kind) {
    // The column of the left edge before the move and the row of the top edge after it.
    const int c = Int(double(x) / kCellSize) + 1;
    const int r = Int((double(y) + vy) / kCellSize) + 1;
    g.BlockedDown = false;
    g.BlockedRight = false;
    g.BlockedLeft = false;

    if (Int((double(y) + vy) / kCellSize) > Int(double(y) / kCellSize) || Aligned(y)) {
        const bool blocked =
            Set(g.BlockDown(r, c)) || (!Aligned(x) && Set(g.BlockDownStraddle(r, c)));
        if (blocked && BlockDownward(g, clock, shape, x, y, vy, kind)) return;
        if (!g.BlockedDown && g.SpeedY == 0) g.SpeedY = g.FallSpeed;
    }

    if (Int((double(x) + vx) / kCellSize) < Int(double(x) / kCellSize) || Aligned(x)) {
        const bool blocked =
            Set(g.BlockLeft(r, c - 1)) || (!Aligned(y) && Set(g.BlockLeftStraddle(r, c - 1)));
        if (blocked) {
            g.PieceX = Store(kCellSize * Int(double(x) / kCellSize));
            g.SpeedX = 0;
            g.BlockedLeft = true;
        }
    }

    if (Int((double(x) + vx) / kCellSize) > Int(double(x) / kCellSize) || Aligned(x)) {
        const bool blocked =
            Set(g.BlockRight(r, c)) || (!Aligned(g.PieceY) && Set(g.BlockRightStraddle(r, c)));
        if (blocked) {
            g.PieceX = Store(kCellSize * Int(double(x) / kCellSize));
            g.SpeedX = 0;
            g.BlockedRight = true;
        }
    }

    ApplyReleaseRules(g);
}

namespace {

// True when every cell of the shape with its origin at (column, row) lies in the playing area
// and is free.
bool PlacementFree(const GameState& g, const PieceShape& s, int column, int row) {
    for (int i = 1; i <= s.CellCount; ++i) {
        const int col = column + s.CellCol[i];
        const int r = row + s.CellRow[i];
        if (col < 1 || col > kWellColumns || r < 1 || r > kWellRows) return false;
        if (g.Board(col, r) == kSolid) return false;
    }
    return true;
}

bool OverlapsSolid(const GameState& g, const PieceShape& s, int column, int row) {
    for (int i = 1; i <= s.CellCount; ++i) {
        const int col = column + s.CellCol[i];
        const int r = row + s.CellRow[i];
        if (col < kLeftWallColumn || col > kRightWallColumn || r < 1 || r > kFloorRow) return true;
        if (g.Board(col, r) == kSolid) return true;
    }
    return false;
}

struct Placement {
    int column;
    int row;
};

// A piece that moved diagonally can come to rest overlapping a settled cell. It then goes to the
// nearest free placement: the other of its two columns, then upwards row by row.
Placement FreePlacement(const GameState& g, const PieceShape& s, int c, int chosen, int r) {
    if (!OverlapsSolid(g, s, chosen, r)) return {chosen, r};
    const int other = chosen == c ? c + 1 : c;
    if (PlacementFree(g, s, other, r)) return {other, r};
    for (int row = r - 1; row >= 1; --row) {
        if (PlacementFree(g, s, chosen, row)) return {chosen, row};
        if (PlacementFree(g, s, other, row)) return {other, row};
    }
    return {chosen, r};
}

}  // namespace

void SettlePiece(GameState& g, const GameClock& clock, int32_t shape, float x, float y) {
    g.RestSince = 0;
    const int c = Int(double(x) / kCellSize) + 1;
    const int r = Int(double(y) / kCellSize) + 1;

    const float zero = 0;
    const float firstTrialX = Store(kCellSize * (c - 1));
    MoveStep(g, clock, g.CurShape, firstTrialX, g.PieceY, zero, zero, StepKind::Trial);
    int chosen = c;
    if (!g.BlockedDown) {
        chosen = c + 1;  // what holds the piece lies under its right-hand column alone
    } else if (double(g.PieceX) - kCellSize * (c - 1) > kCellSize / 2) {
        const float secondTrialX = Store(kCellSize * c);
        MoveStep(g, clock, g.CurShape, secondTrialX, g.PieceY, zero, zero, StepKind::Trial);
        chosen = g.BlockedDown ? c + 1 : c;
    }

    const PieceShape& s = g.Shapes[shape];
    const Placement at = FreePlacement(g, s, c, chosen, r);
    g.PieceX = Store(kCellSize * (at.column - 1));
    g.PieceY = Store(kCellSize * (at.row - 1));
    g.Landed = true;
    for (int i = 1; i <= s.CellCount; ++i)
        g.Board(at.column + s.CellCol[i], at.row + s.CellRow[i]) = kSolid;
}

}  // namespace vardolin
