// SPDX-License-Identifier: MIT
// The demo player's choice of a resting place: the weights it judges a well by, whether a piece
// can get to a place in time, and the window its x must rest in to settle there.
#include "demo/demo_placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "demo/demo_glide.h"
#include "demo/demo_well.h"
#include "game/key_repeat.h"
#include "game/pass_pacer.h"
#include "rules/motion.h"

namespace vardolin::demo {

namespace {

constexpr double kNever = -std::numeric_limits<double>::infinity();

// The weights, in units of one cell of column height.
constexpr WellSummary kWeights{
    .height = -1.0,
    .holes = -5.0,
    .holeRows = -6.0,
    .rowChanges = -1.0,
    .columnChanges = -1.0,
    .wells = -1.0,
    .centre = -1.0,
    .crowding = -40.0,
    .cleared = 3.0,
};

// Rows cleared by this piece count a little more than the same rows cleared by the next one: the
// next one may not get where it should in time.
constexpr double kClearNow = 1.0;

// What it costs when the next piece could get nowhere in time.
constexpr double kLatePenalty = 50.0;

// The faster pieces fall, the less the player shuns the middle: places far from it grow hard to
// reach in time.
constexpr double kCentreEasePerSpeed = 0.6;

WellSummary WeightsFor(double fallSpeed) {
    WellSummary w = kWeights;
    w.centre += kCentreEasePerSpeed * fallSpeed;
    return w;
}

double Score(const WellSummary& s, const WellSummary& w) {
    return w.height * s.height + w.holes * s.holes + w.holeRows * s.holeRows +
           w.rowChanges * s.rowChanges + w.columnChanges * s.columnChanges + w.wells * s.wells +
           w.centre * s.centre + w.crowding * s.crowding + w.cleared * s.cleared;
}

// What the choice looks at: the well, every orientation's cells and where it fits, the row the
// piece is in, and the weights for the present pace.
struct Look {
    Well well;
    std::array<ShapeMask, kShapeCount + 1> masks{};
    std::array<FitMap, kShapeCount + 1> fits{};
    int fromRow = 1;
    WellSummary weights;
};

int RowOf(float y) {
    return Int(std::max(0.0, double(y)) / kCellSize) + 1;
}

Look LookAt(const GameState& g) {
    Look look;
    look.well = ReadWell(g);
    for (int s = 1; s <= kShapeCount; ++s) {
        look.masks[s] = MaskOf(g.Shapes[s]);
        look.fits[s] = FitsOf(look.well, look.masks[s]);
    }
    look.fromRow = RowOf(g.PieceY);
    look.weights = WeightsFor(g.FallSpeed);
    return look;
}

// Int, done as a plain conversion for the coordinates that cannot be below 0.
int Floor(double v) {
    return v >= 0 ? static_cast<int>(v) : Int(v);
}

// The columns that the piece with its corner at x straddles, as bits of a FitMap row.
uint16_t ColumnsAt(double x) {
    const bool aligned = Floor(x) % kCellSize == 0;
    return uint16_t((aligned ? 1u : 3u) << Floor(x / kCellSize));
}

bool FitsInRow(const FitMap& f, uint16_t columns, int row) {
    return row >= 1 && row <= kWellRows && (f.rows[row] & columns) == columns;
}

// Whether the cells of the piece with its corner at (x, y) are free, in every column and row
// that it straddles there.
bool FreeAt(const FitMap& f, uint16_t columns, double y) {
    const int r = Floor(y / kCellSize) + 1;
    return FitsInRow(f, columns, r) && (Floor(y) % kCellSize == 0 || FitsInRow(f, columns, r + 1));
}

// A falling piece as the choice sees it: the piece now falling, or the next one at its start.
struct Piece {
    int shape = 0;
    double x = 0;
    double y = 0;
    double fall = 0;  // px per pass
};

Piece FallingPiece(const GameState& g) {
    return {g.CurShape, g.PieceX, g.PieceY, g.FallSpeed};
}

Piece NextPiece(const GameState& g) {
    return {g.NextShape, double(g.Shapes[g.NextShape].SpawnX), kSpawnY, g.FallSpeed};
}

// Passes the turns take: a tap each, after a wait while the top of the well keeps the piece from
// turning.
int TurnPasses(const ShapeTable& shapes, const Piece& p, const Turn& t) {
    if (t.turns == 0) return 0;
    const double headroom = -(p.y + shapes[p.shape].RotateDY);
    const double wait = headroom > 0 ? headroom / std::max(p.fall, 0.05) : 0;
    return int(std::ceil(wait)) + t.turns * kRepeatEveryPasses;
}

// The passes a piece rests before it settles, at the game's own pace. The player keeps no clock
// and is told no other pace, so it reckons in these passes whatever the rate.
constexpr int kRestPassesAtOwnPace = int(kRestSeconds * kDefaultPassRate);  // 120

// A piece that comes down on the stack on its way may slide along it, but no longer than this
// before it settles where it lies: a little short of the rest that settles it.
constexpr int kLongestRide = 100;
static_assert(kLongestRide < kRestPassesAtOwnPace);

// The piece on its way, as the player follows it in mind.
struct Ride {
    const FitMap& fits;
    double fall = 0;
    double y = 0;
    int resting = 0;

    // One pass at x: false when the piece runs into something or settles before it gets there.
    bool Pass(double x) {
        const uint16_t columns = ColumnsAt(x);
        if (!FreeAt(fits, columns, y)) return false;
        const double lower = y + fall;
        if (FreeAt(fits, columns, lower)) {
            y = lower;
            resting = 0;
            return true;
        }
        // It lies on the stack: on the line of the row it has reached.
        y = std::max(y, double(kCellSize * Int(y / kCellSize)));
        return ++resting < kLongestRide;
    }
};

// Follows the piece as it falls while it turns and then glides over to the column by the
// quickest move: it gets there when nothing stops it on the way and it is still no lower than
// its resting row when it arrives.
bool CanReachInTime(const ShapeTable& shapes, const FitMap& fits, const ShapeMask& m,
                    const Piece& p, const Turn& t, int column, int landing) {
    const double maxX = kWellWidth - kCellSize * m.columns;
    const double x = std::clamp(p.x + t.shiftX, 0.0, maxX);
    Ride ride{fits, p.fall, std::max(0.0, p.y + t.shiftY), 0};
    for (int k = TurnPasses(shapes, p, t); k > 0; --k)
        if (!ride.Pass(x)) return false;
    const double distance = kCellSize * (column - 1) - x;
    const Route& route = Routes()[std::clamp(RoundEven(std::fabs(distance)), 0, kWellWidth)];
    const double dir = distance < 0 ? -1 : 1;
    for (float offset : route) {
        if (!ride.Pass(std::clamp(x + dir * offset, 0.0, maxX))) return false;
        // The piece only ever goes down: once below its resting row it is late.
        if (RowOf(float(ride.y)) > landing) return false;
    }
    return RowOf(float(ride.y)) <= landing;
}

// Without the time limit: the way across the rows the piece is in now is free.
bool CanReachAtAll(const GameState& g, const Look& look, const Turn& t, int column) {
    const ShapeMask& m = look.masks[t.shape];
    const double x = double(g.PieceX) + t.shiftX;
    const int nowColumn = std::clamp(Int(x / kCellSize) + 1, 1, LastColumn(m));
    const int last = std::min(std::max(nowColumn + (Aligned(x) ? 0 : 1), column), LastColumn(m));
    for (int c = std::min(nowColumn, column); c <= last; ++c)
        if (!Fits(look.fits[t.shape], c, look.fromRow)) return false;
    return true;
}

// The value of the well after this piece: that of the best place for the next piece in it that
// the next piece can reach in time, or failing that, of the best place at all, less a penalty.
double FollowUpScore(const GameState& g, const Look& look, const Well& after, int cleared) {
    struct Option {
        double score;
        int turn;
        int column;
        int row;
    };
    std::array<Option, kMaxTurns * kWellColumns> options;
    int n = 0;
    int count = 0;
    const auto turns = TurnsFrom(g.Shapes, g.NextShape, count);
    std::array<FitMap, kMaxTurns> fits;
    for (int i = 0; i < count; ++i) {
        const ShapeMask& m = look.masks[turns[i].shape];
        fits[i] = FitsOf(after, m);
        for (int c = 1; c <= LastColumn(m); ++c) {
            const int row = LandingRow(fits[i], c, 1);
            if (row == 0) continue;
            Well then = after;
            const int more = Settle(then, m, c, row);
            options[n++] = {Score(Summarize(then, cleared + more), look.weights), i, c, row};
        }
    }
    // A well in which the next piece cannot even start is the worst of all.
    if (n == 0) return Score(Summarize(after, cleared), look.weights) - 1e6;
    // Following the piece on its way costs more than judging the well: best places first.
    std::sort(options.begin(), options.begin() + n,
              [](const Option& a, const Option& b) { return a.score > b.score; });
    const Piece next = NextPiece(g);
    for (int k = 0; k < n; ++k) {
        const Option& o = options[k];
        const Turn& t = turns[o.turn];
        if (CanReachInTime(g.Shapes, fits[o.turn], look.masks[t.shape], next, t, o.column, o.row))
            return o.score;
    }
    return options[0].score - kLatePenalty;
}

// Aligned on the column it settles there. Off the line, a resting piece straddles two columns and
// hangs on the higher of its two places; on equal ones it goes to the one it overlaps by more
// than 12 px, unless settling finds the left one of the two hemmed in at the side, which keeps it
// there. So beside a lower neighbour any overlap will do, beside an equal one more than half.
std::pair<float, float> WindowIn(const Look& look, int shape, int column) {
    const ShapeMask& m = look.masks[shape];
    const auto landing = [&](int c) {
        return c < 1 || c > LastColumn(m) ? 0 : LandingRow(look.fits[shape], c, look.fromRow);
    };
    const int here = landing(column);
    const float line = float(kCellSize * (column - 1));
    float lo = line;
    float hi = line + 1;
    const int left = landing(column - 1);
    if (here > 0 && left > here) lo = line - kCellSize + 1;
    const bool leftHemmedIn = column > 2 && !Fits(look.fits[shape], column - 2, here);
    if (here > 0 && left == here && !leftHemmedIn) lo = std::nextafter(line - kCellSize / 2, 1e9f);
    const int right = landing(column + 1);
    if (here > 0 && right > here) hi = line + kCellSize;
    if (here > 0 && right == here) hi = std::nextafter(line + kCellSize / 2, 1e9f);
    return {lo, hi};
}

}  // namespace

std::optional<DemoTarget> Choose(const GameState& g, bool allowTurns) {
    const Look look = LookAt(g);
    int count = 0;
    const auto turns = TurnsFrom(g.Shapes, g.CurShape, count);
    std::optional<DemoTarget> best;
    double bestScore = kNever;
    for (bool timed : {true, false}) {
        for (int i = 0; i < count && (allowTurns || i == 0); ++i) {
            const ShapeMask& m = look.masks[turns[i].shape];
            const FitMap& fits = look.fits[turns[i].shape];
            for (int c = 1; c <= LastColumn(m); ++c) {
                const int landing = LandingRow(fits, c, look.fromRow);
                if (landing == 0) continue;
                if (timed
                        ? !CanReachInTime(g.Shapes, fits, m, FallingPiece(g), turns[i], c, landing)
                        : !CanReachAtAll(g, look, turns[i], c))
                    continue;
                Well after = look.well;
                const int cleared = Settle(after, m, c, landing);
                const double score = FollowUpScore(g, look, after, cleared) + kClearNow * cleared;
                if (score > bestScore) {
                    bestScore = score;
                    best = DemoTarget{turns[i].shape, c};
                }
            }
        }
        if (best) break;
    }
    return best;
}

std::pair<float, float> RestWindow(const GameState& g, int shape, int column) {
    return WindowIn(LookAt(g), shape, column);
}

}  // namespace vardolin::demo

namespace vardolin {

std::optional<DemoTarget> ChoosePlacement(const GameState& g) {
    return demo::Choose(g, true);
}

}  // namespace vardolin
