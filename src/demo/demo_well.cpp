// SPDX-License-Identifier: MIT
// The demo player's picture of the well: reading it, fitting and settling pieces, summing it up.
#include "demo/demo_well.h"

#include <algorithm>
#include <bit>

namespace vardolin::demo {

Well ReadWell(const GameState& g) {
    Well w;
    for (int r = 1; r <= kWellRows; ++r)
        for (int c = 1; c <= kWellColumns; ++c)
            if (g.Board(c, r) == kSolid) w.rows[r] |= uint16_t(1u << (c - 1));
    return w;
}

ShapeMask MaskOf(const PieceShape& s) {
    ShapeMask m;
    m.columns = s.Width / kCellSize;
    m.height = s.Height / kCellSize;
    for (int i = 1; i <= s.CellCount; ++i) m.rows[s.CellRow[i]] |= uint16_t(1u << s.CellCol[i]);
    return m;
}

FitMap FitsOf(const Well& w, const ShapeMask& m) {
    FitMap f;
    const uint16_t columns = uint16_t((1u << LastColumn(m)) - 1);
    for (int r = 1; r + m.height - 1 <= kWellRows; ++r) {
        // A cell b columns into the shape collides in column c where the well's bit c - 1 + b is.
        uint16_t blocked = 0;
        for (int i = 0; i < m.height; ++i)
            for (uint16_t cells = m.rows[i]; cells != 0; cells &= cells - 1)
                blocked |= uint16_t(w.rows[r + i] >> std::countr_zero(cells));
        f.rows[r] = columns & uint16_t(~blocked);
    }
    return f;
}

int Settle(Well& w, const ShapeMask& m, int column, int row) {
    for (int i = 0; i < m.height; ++i) w.rows[row + i] |= uint16_t(m.rows[i] << (column - 1));
    int cleared = 0;
    int to = kWellRows;
    for (int from = kWellRows; from >= 1; --from) {
        if (w.rows[from] == kFullRow) {
            ++cleared;
            continue;
        }
        w.rows[to--] = w.rows[from];
    }
    while (to >= 1) w.rows[to--] = 0;
    return cleared;
}

namespace {

// New pieces start in columns 4 to 7, rows 1 and 2: a column there taller than this ends games.
constexpr int kSafeHeight = 12;
constexpr int kFirstStartColumn = 4;
constexpr int kLastStartColumn = 7;

// Set bits of every row with its walls, looked up rather than counted.
const std::array<uint8_t, 1 << (kWellColumns + 2)> kBitCounts = [] {
    std::array<uint8_t, 1 << (kWellColumns + 2)> t{};
    for (size_t i = 1; i < t.size(); ++i) t[i] = uint8_t(t[i / 2] + i % 2);
    return t;
}();

int BitCount(uint16_t row) {
    return kBitCounts[row];
}

// The walls count as settled cells: bit 0 and bit 11 around the row's ten columns.
uint16_t WithWalls(uint16_t row) {
    return uint16_t((1u << (kWellColumns + 1)) | (row << 1) | 1u);
}

// Holes, and the heights of columns 1..10.
std::array<int, kWellColumns + 1> Heights(const Well& w, WellSummary& s) {
    std::array<int, kWellColumns + 1> h{};
    uint16_t covered = 0;
    for (int r = 1; r <= kWellRows; ++r) {
        const uint16_t holes = uint16_t(~w.rows[r] & covered & kFullRow);
        s.holes += BitCount(holes);
        s.holeRows += holes != 0;
        for (uint16_t fresh = w.rows[r] & ~covered; fresh != 0; fresh &= fresh - 1)
            h[std::countr_zero(fresh) + 1] = kWellRows + 1 - r;
        covered |= w.rows[r];
    }
    return h;
}

void CountChanges(const Well& w, WellSummary& s) {
    std::array<int, kWellColumns> depth{};
    uint16_t hemmedAbove = 0;
    for (int r = 1; r <= kWellRows; ++r) {
        const uint16_t row = WithWalls(w.rows[r]);
        if (w.rows[r] != 0) s.rowChanges += BitCount(uint16_t((row ^ (row >> 1)) & 0x7FF));
        const uint16_t below = r < kWellRows ? w.rows[r + 1] : kFullRow;
        s.columnChanges += BitCount(uint16_t(w.rows[r] ^ below));
        const uint16_t hemmed = uint16_t(~row & (row << 1) & (row >> 1)) >> 1;
        // Only hemmed cells count; a column's depth starts again under any other.
        for (uint16_t cells = hemmed; cells != 0; cells &= cells - 1) {
            const int c = std::countr_zero(cells);
            depth[c] = (hemmedAbove >> c) & 1 ? depth[c] + 1 : 1;
            s.wells += depth[c];
        }
        hemmedAbove = hemmed;
    }
}

}  // namespace

WellSummary Summarize(const Well& w, int cleared) {
    WellSummary s;
    s.cleared = cleared;
    const auto h = Heights(w, s);
    CountChanges(w, s);
    for (int c = 1; c <= kWellColumns; ++c) {
        s.height += h[c];
        if (c >= kFirstStartColumn && c <= kLastStartColumn) {
            s.centre += h[c];
            s.crowding += std::max(0, h[c] - kSafeHeight);
        }
    }
    return s;
}

std::array<Turn, kMaxTurns> TurnsFrom(const ShapeTable& shapes, int shape, int& count) {
    std::array<Turn, kMaxTurns> out{};
    Turn t{shape, 0, 0, 0};
    for (count = 0; count < kMaxTurns;) {
        out[count++] = t;
        const PieceShape& s = shapes[t.shape];
        t = {s.RotateTo, t.turns + 1, t.shiftX + s.RotateDX, t.shiftY + s.RotateDY};
        if (t.shape == shape) break;
    }
    return out;
}

}  // namespace vardolin::demo
