// SPDX-License-Identifier: MIT
// The well as the demo player pictures it: rows of bits, the pieces' cells as masks, where each
// orientation fits and lands, settling a piece into it, and the summary by which a well is judged.
#pragma once

#include <array>
#include <cstdint>

#include "rules/game_state.h"

namespace vardolin::demo {

// One bit per settled cell, bit c - 1 for column c.
constexpr uint16_t kFullRow = (1u << kWellColumns) - 1;

struct Well {
    std::array<uint16_t, kWellRows + 1> rows{};  // rows 1..17; row 0 stays empty
};

Well ReadWell(const GameState& g);

// One orientation as rows of bits, as if its left edge lay in column 1.
struct ShapeMask {
    std::array<uint16_t, 4> rows{};
    int columns = 0;
    int height = 0;
};

ShapeMask MaskOf(const PieceShape& s);

inline int LastColumn(const ShapeMask& m) {
    return kWellColumns + 1 - m.columns;
}

// Where one orientation fits in a well: bit c - 1 of rows[r] is set when it fits with its left
// edge in column c and its top in row r.
struct FitMap {
    std::array<uint16_t, kWellRows + 1> rows{};
};

FitMap FitsOf(const Well& w, const ShapeMask& m);

inline bool Fits(const FitMap& f, int column, int row) {
    if (column < 1 || column > kWellColumns || row < 1 || row > kWellRows) return false;
    return (f.rows[row] >> (column - 1)) & 1;
}

// The row that a piece dropped straight down from fromRow comes to rest in; 0 when it does not
// fit at fromRow.
inline int LandingRow(const FitMap& f, int column, int fromRow) {
    if (!Fits(f, column, fromRow)) return 0;
    int row = fromRow;
    while (Fits(f, column, row + 1)) ++row;
    return row;
}

// Writes the piece into the well and takes out the rows it fills; returns how many went.
int Settle(Well& w, const ShapeMask& m, int column, int row);

// What the player looks at in a well; the same fields, as weights, say how much each counts.
struct WellSummary {
    double height = 0;         // the columns' heights added up
    double holes = 0;          // free cells with a settled cell somewhere above them
    double holeRows = 0;       // rows that hold at least one such cell
    double rowChanges = 0;     // changes between settled and free along the rows that hold cells
    double columnChanges = 0;  // the same down the columns, to the floor
    double wells = 0;          // free cells hemmed in on both sides, deeper ones counting more
    double centre = 0;         // the heights of the columns under the start position
    double crowding = 0;       // how far those columns reach into the top rows
    double cleared = 0;        // rows the placements clear
};

// The summary of a well after placements that cleared the given rows.
WellSummary Summarize(const Well& w, int cleared);

// The orientations of a kind, in the order the Up key brings them.
struct Turn {
    int shape = 0;
    int turns = 0;
    int shiftX = 0;  // what the turns add to the piece's x and y
    int shiftY = 0;
};

constexpr int kMaxTurns = 4;

std::array<Turn, kMaxTurns> TurnsFrom(const ShapeTable& shapes, int shape, int& count);

}  // namespace vardolin::demo
