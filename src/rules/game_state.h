// SPDX-License-Identifier: MIT
// The whole state of the game model in one place: shape table, well, contact maps and the
// variables that a game in progress reads and writes.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>

#include "rules/geometry.h"

namespace vardolin {

constexpr int kShapeCount = 19;
// A contact list has room for 9 pairs and the cell list for 4 (entry 0 is never used).
constexpr int kMaxContacts = 9;
constexpr int kMaxCells = 4;

// One orientation of one kind of piece; the fields come in the order the game declares them.
struct PieceShape {
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t ImageX = 0;
    int32_t ImageY = 0;
    int32_t MaskX = 0;
    int32_t MaskY = 0;
    int32_t SpawnX = 0;
    int32_t BaseShape = 0;
    int32_t PreviewX = 0;
    int32_t PreviewY = 0;
    int32_t RotateTo = 0;
    int32_t RotateDX = 0;
    int32_t RotateDY = 0;
    int32_t LeftCount = 0;
    int32_t RightCount = 0;
    int32_t DownCount = 0;
    std::array<int32_t, kMaxContacts + 1> LeftCol{};
    std::array<int32_t, kMaxContacts + 1> LeftRow{};
    std::array<int32_t, kMaxContacts + 1> RightCol{};
    std::array<int32_t, kMaxContacts + 1> RightRow{};
    std::array<int32_t, kMaxContacts + 1> DownCol{};
    std::array<int32_t, kMaxContacts + 1> DownRow{};
    int32_t CellCount = 0;
    std::array<int32_t, kMaxCells + 1> CellCol{};
    std::array<int32_t, kMaxCells + 1> CellRow{};

    bool operator==(const PieceShape&) const = default;
};

// Records 1..19 hold the catalogue; record 0 stays all zero.
using ShapeTable = std::array<PieceShape, kShapeCount + 1>;

// Cells of the well and entries of the contact maps: -1 free (or unmarked), 0 solid (or marked
// for the maps, whose "set" is -1). The two values are kept as the game has always used them.
using Cell = int16_t;
constexpr Cell kFree = -1;
constexpr Cell kSolid = 0;
constexpr Cell kMarked = -1;
constexpr Cell kUnmarked = 0;

// The well, written Board(column, row): columns 0..11 (0 and 11 are the walls), rows 1..18
// (18 is the floor). Row 0 exists only as storage and is never used.
struct BoardGrid {
    std::array<std::array<Cell, kFloorRow + 1>, kRightWallColumn + 1> cells{};
    Cell& operator()(int column, int row) { return cells[column][row]; }
    Cell operator()(int column, int row) const { return cells[column][row]; }
    bool operator==(const BoardGrid&) const = default;
};

// A contact map, written map(row, column): rows 1..18, columns 0..11.
struct ContactMap {
    std::array<std::array<Cell, kRightWallColumn + 1>, kFloorRow + 1> cells{};
    Cell& operator()(int row, int column) { return cells[row][column]; }
    Cell operator()(int row, int column) const { return cells[row][column]; }
    bool operator==(const ContactMap&) const = default;
};

// Seconds from a monotonic source; a real reading is never 0, because 0 means "not resting".
double SteadySeconds();
// The clock a game is given: seconds as a double, never 0 for a real reading. The game reads it
// for the rest timer and its pace; a replay or a test gives one of its own.
using GameClock = std::function<double()>;

struct GameState {
    ShapeTable Shapes{};
    BoardGrid Board{};
    ContactMap BlockDown{};
    ContactMap BlockDownStraddle{};
    ContactMap BlockLeft{};
    ContactMap BlockLeftStraddle{};
    ContactMap BlockRight{};
    ContactMap BlockRightStraddle{};

    int32_t Score = 0;
    int32_t Level = 0;
    float FallSpeed = 0;  // px per pass
    float PieceX = 0;     // top-left corner of the falling piece, px
    float PieceY = 0;
    float SpeedX = 0;  // px per pass, positive to the right
    float SpeedY = 0;  // px per pass, positive downwards
    int32_t CurShape = 0;
    int32_t NextShape = 0;
    double RestSince = 0;  // clock reading when the piece began to rest; 0 while not resting

    bool Playing = false;
    bool KeysUp = false;
    bool HoldLeft = false;
    bool HoldRight = false;
    bool BlockedDown = false;
    bool BlockedLeft = false;
    bool BlockedRight = false;
    bool WasBlockedDown = false;
    bool WasBlockedLeft = false;
    bool WasBlockedRight = false;
    bool Landed = false;

    // Draws the shapes of new pieces; seeded once per run.
    std::mt19937 Random{};
};

// Int of the game: the floor, as a whole number.
inline int Int(double v) {
    return static_cast<int>(std::floor(v));
}

// A coordinate is aligned when its whole part lies on a grid line.
inline bool Aligned(double v) {
    return Int(v) % kCellSize == 0;
}

// Sums and products of reals are formed in double and stored as single.
inline float Store(double v) {
    return static_cast<float>(v);
}

// Real to integer: to nearest, halves to even.
inline int32_t RoundEven(double v) {
    return static_cast<int32_t>(std::nearbyint(v));
}

// No speed may reach a whole cell per pass, or the motion step could skip a row or column.
constexpr double kSpeedLimit = 12.0;
float ClampSpeed(double speed);

// Adds points to the score, stopping at the largest score a 32-bit counter can hold.
void AddScore(int32_t& score, double points);

}  // namespace vardolin
