// The demo player: the resting place it chooses, the glide it foresees, the keys it presses.
#include "demo_player.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <utility>

#include "control/game.h"
#include "control/player_input.h"
#include "control/unattended.h"
#include "model/fit_test.h"

namespace vardolin {

namespace {

// ---------------------------------------------------------------------------------------------
// The well as the player sees it: one bit per settled cell, bit c - 1 for column c.

constexpr uint16_t kFullRow = (1u << kWellColumns) - 1;
constexpr double kNever = -std::numeric_limits<double>::infinity();

struct Well {
    std::array<uint16_t, kWellRows + 1> rows{};  // rows 1..17; row 0 stays empty
};

Well ReadWell(const GameState& g) {
    Well w;
    for (int r = 1; r <= kWellRows; ++r)
        for (int c = 1; c <= kWellColumns; ++c)
            if (g.Board(c, r) == kSolid) w.rows[r] |= uint16_t(1u << (c - 1));
    return w;
}

// One orientation as rows of bits, as if its left edge lay in column 1.
struct ShapeMask {
    std::array<uint16_t, 4> rows{};
    int columns = 0;
    int height = 0;
};

ShapeMask MaskOf(const PieceShape& s) {
    ShapeMask m;
    m.columns = s.Width / kCellSize;
    m.height = s.Height / kCellSize;
    for (int i = 1; i <= s.CellCount; ++i) m.rows[s.CellRow[i]] |= uint16_t(1u << s.CellCol[i]);
    return m;
}

int LastColumn(const ShapeMask& m) {
    return kWellColumns + 1 - m.columns;
}

// Where one orientation fits in a well: bit c - 1 of rows[r] is set when it fits with its left
// edge in column c and its top in row r.
struct FitMap {
    std::array<uint16_t, kWellRows + 1> rows{};
};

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

bool Fits(const FitMap& f, int column, int row) {
    if (column < 1 || column > kWellColumns || row < 1 || row > kWellRows) return false;
    return (f.rows[row] >> (column - 1)) & 1;
}

// The row that a piece dropped straight down from fromRow comes to rest in; 0 when it does not
// fit at fromRow.
int LandingRow(const FitMap& f, int column, int fromRow) {
    if (!Fits(f, column, fromRow)) return 0;
    int row = fromRow;
    while (Fits(f, column, row + 1)) ++row;
    return row;
}

// Writes the piece into the well and takes out the rows it fills; returns how many went.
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

// ---------------------------------------------------------------------------------------------
// How the player judges a well.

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

// New pieces start in columns 4 to 7, rows 1 and 2: a column there taller than this ends games.
constexpr int kSafeHeight = 12;
constexpr int kFirstStartColumn = 4;
constexpr int kLastStartColumn = 7;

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

// ---------------------------------------------------------------------------------------------
// The orientations of a kind, in the order the Up key brings them.

struct Turn {
    int shape = 0;
    int turns = 0;
    int shiftX = 0;  // what the turns add to the piece's x and y
    int shiftY = 0;
};

constexpr int kMaxTurns = 4;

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

// ---------------------------------------------------------------------------------------------
// The sideways glide as the player foresees it: the steps the arrows add, the damping once the
// keys are up, the smallest speed that is kept, and the walls.

constexpr int kMaxHoldPasses = 22 * kRepeatPasses;
constexpr int kMaxGlidePasses = 4000;
const float kSmallestSpeed = Store(0.04);
const float kPushSpeed = Store(0.1);

struct Glide {
    float x = 0;
    float v = 0;
    bool keysUp = true;
    bool holdLeft = false;
    float maxX = 0;  // the x at which the piece touches the right wall
};

// A press of Left (dir -1) or Right (dir +1): a small step along the motion, a larger one
// against it.
void PressArrow(Glide& m, int dir) {
    const bool against = dir > 0 ? m.v < 0 : m.v > 0;
    m.v = Store(double(m.v) + dir * (against ? 0.2 : 0.1));
    m.keysUp = false;
    m.holdLeft = dir < 0;
}

void LetGo(Glide& m) {
    m.keysUp = true;
    m.holdLeft = false;
}

// One pass. At the right wall the piece is stopped; holding Left pushes it one pixel off.
void Pass(Glide& m) {
    if (m.keysUp) m.v = Store(double(m.v) * 32 / 33);
    if (std::fabs(m.v) < kSmallestSpeed) m.v = 0;
    if (m.x == m.maxX) {
        m.v = m.holdLeft ? -kPushSpeed : 0.0f;
        if (m.holdLeft) m.x = Store(double(m.x) - 1);
    }
    m.x = Store(double(m.x) + m.v);
    if (m.x < 0 || m.x > m.maxX) {
        m.x = std::clamp(m.x, 0.0f, m.maxX);
        m.v = 0;
    }
}

// Lets the glide run out; returns the passes it takes, or -1 when it would never end (no key was
// ever let go, so nothing damps it).
int RunOut(Glide& m) {
    if (!m.keysUp) return m.v == 0 ? 0 : -1;
    int passes = 0;
    while (m.v != 0 && passes < kMaxGlidePasses) {
        Pass(m);
        ++passes;
    }
    return passes;
}

// The first braking tap comes one repeat interval after the hold's last press.
int FirstTap(const DemoMove& m) {
    return kRepeatPasses * ((m.hold - 1) / kRepeatPasses + 1);
}

// The pass, counted from the move's first, of the move's last key event.
int LastEvent(const DemoMove& m) {
    return m.taps == 0 ? m.hold : FirstTap(m) + kRepeatPasses * (m.taps - 1) + 1;
}

// The key events of a move at its pass t (at most a release and a press, in that order); returns
// how many.
int MoveKeys(const DemoMove& m, int t, std::array<DemoKey, 2>& out) {
    const int key = m.dir < 0 ? kKeyLeft : kKeyRight;
    const int brake = m.dir < 0 ? kKeyRight : kKeyLeft;
    const int tap = t - FirstTap(m);
    int n = 0;
    if (t < m.hold && t % kRepeatPasses == 0) out[n++] = {true, key};
    if (t == m.hold) out[n++] = {false, key};
    if (tap >= 0 && tap / kRepeatPasses < m.taps && tap % kRepeatPasses == 0)
        out[n++] = {true, brake};
    if (tap >= 0 && tap / kRepeatPasses < m.taps && tap % kRepeatPasses == 1)
        out[n++] = {false, brake};
    return n;
}

// How far x lies outside [lo, hi).
float Miss(float x, float lo, float hi) {
    if (x < lo) return lo - x;
    return x >= hi ? x - hi + 1e-3f : 0.0f;
}

constexpr int kMaxTaps = 8;

int DirectionOf(int code) {
    return code == kKeyLeft ? -1 : 1;
}

void Apply(Glide& m, const DemoKey& key) {
    if (key.press)
        PressArrow(m, DirectionOf(key.code));
    else
        LetGo(m);
}

// Where a move leaves the piece, and when.
struct Outcome {
    DemoMove move;
    float stop = 0;
    int duration = 0;   // passes until the piece rests
    float miss = 1e9f;  // how far from the window it rests, 0 inside
};

bool Better(const Outcome& a, const Outcome& b) {
    return a.miss < b.miss || (a.miss == b.miss && a.duration < b.duration);
}

// Runs a move on from its pass `from` (the passes before it already run in m) until the piece
// rests; trail, when given, receives x after each pass.
Outcome Foresee(Glide m, const DemoMove& move, int from, float lo, float hi,
                std::vector<float>* trail = nullptr) {
    std::array<DemoKey, 2> events;
    const int last = LastEvent(move);
    int t = from;
    for (; t < kMaxGlidePasses && (t <= last || m.v != 0); ++t) {
        const int n = t <= last ? MoveKeys(move, t, events) : 0;
        for (int i = 0; i < n; ++i) Apply(m, events[i]);
        Pass(m);
        if (trail) trail->push_back(m.x);
    }
    return {move, m.x, t, Miss(m.x, lo, hi)};
}

// Tries holds of every length in both directions, each with 0 to kMaxTaps braking taps: the
// move that rests inside [lo, hi) soonest, or else the one that rests nearest.
Outcome BestMove(const Glide& now, float lo, float hi) {
    Outcome best;
    for (int dir : {-1, 1}) {
        Glide held = now;
        std::array<bool, kMaxTaps + 1> done{};
        for (int hold = 1; hold <= kMaxHoldPasses; ++hold) {
            // No longer hold can rest sooner than the best move found.
            if (best.miss == 0 && hold >= best.duration) break;
            if ((hold - 1) % kRepeatPasses == 0) PressArrow(held, dir);
            Pass(held);
            if (held.v == 0) break;  // against a wall
            for (int taps = 0; taps <= kMaxTaps; ++taps) {
                if (done[taps]) continue;
                const Outcome o = Foresee(held, {dir, hold, taps}, hold, lo, hi);
                if (Better(o, best)) best = o;
                // Every longer hold with as many taps rests farther on.
                done[taps] = dir > 0 ? o.stop >= hi : o.stop < lo;
            }
        }
    }
    return best;
}

// What moves from rest come to: how far they carry the piece to the right, and in how many
// passes it rests again.
struct Reach {
    DemoMove move;
    float distance = 0;
    int passes = 0;
};

const std::vector<Reach>& Reaches() {
    static const std::vector<Reach> table = [] {
        std::vector<Reach> t;
        Glide held{.x = 0, .v = 0, .keysUp = true, .holdLeft = false, .maxX = 1e6f};
        for (int hold = 1; hold <= kMaxHoldPasses; ++hold) {
            if ((hold - 1) % kRepeatPasses == 0) PressArrow(held, 1);
            Pass(held);
            for (int taps = 0; taps <= kMaxTaps; ++taps) {
                const Outcome o = Foresee(held, {1, hold, taps}, hold, 0, 0);
                t.push_back({o.move, o.stop, o.duration});
            }
        }
        return t;
    }();
    return table;
}

// The quickest move from rest for each whole distance in pixels, as the piece's offset after
// each of its passes until it rests again.
using Route = std::vector<float>;

const std::array<Route, kWellWidth + 1>& Routes() {
    static const std::array<Route, kWellWidth + 1> table = [] {
        std::array<const Reach*, kWellWidth + 1> quickest{};
        for (const Reach& r : Reaches()) {
            const int d = RoundEven(r.distance);
            if (d < 1 || d > kWellWidth) continue;
            if (!quickest[d] || r.passes < quickest[d]->passes) quickest[d] = &r;
        }
        // A distance no move lands on goes as the next longer one does.
        for (int d = kWellWidth - 1; d >= 1; --d)
            if (!quickest[d] || (quickest[d + 1] && quickest[d + 1]->passes < quickest[d]->passes))
                quickest[d] = quickest[d + 1];
        std::array<Route, kWellWidth + 1> routes;
        const Glide rest{.x = 0, .v = 0, .keysUp = true, .holdLeft = false, .maxX = 1e6f};
        for (int d = 1; d <= kWellWidth; ++d)
            if (quickest[d]) Foresee(rest, quickest[d]->move, 0, 0, 0, &routes[d]);
        return routes;
    }();
    return table;
}

// When no single move rests inside the window, a short hold first and then a move from rest:
// the first of the two, judged by when the second one ends.
Outcome TwoMoves(const Glide& now, float lo, float hi) {
    Outcome best;
    for (int dir : {-1, 1}) {
        for (int hold = 1; hold <= 2 * kRepeatPasses; ++hold) {
            const Outcome first = Foresee(now, {dir, hold, 0}, 0, lo, hi);
            for (const Reach& r : Reaches()) {
                for (int back : {-1, 1}) {
                    const float x = first.stop + back * r.distance;
                    Outcome o = first;
                    o.duration += r.passes;
                    o.miss = x < 0 || x > now.maxX ? 1e9f : Miss(x, lo, hi);
                    if (o.miss == 0 && Better(o, best)) best = o;
                }
            }
        }
    }
    return best;
}

// The move that brings a glide to rest in [lo, hi), or failing that, nearest to it.
Outcome PlanMove(const Glide& now, float lo, float hi) {
    const Outcome plan = BestMove(now, lo, hi);
    if (plan.miss == 0) return plan;
    const Outcome twice = TwoMoves(now, lo, hi);
    return twice.move.dir != 0 ? twice : plan;
}

// A glide and a window, bit for bit.
using PlanKey = std::array<uint32_t, 6>;

PlanKey KeyOf(const Glide& now, float lo, float hi) {
    const uint32_t keys = uint32_t(now.keysUp) | uint32_t(now.holdLeft) << 1;
    return {std::bit_cast<uint32_t>(now.x),    std::bit_cast<uint32_t>(now.v),
            std::bit_cast<uint32_t>(now.maxX), std::bit_cast<uint32_t>(lo),
            std::bit_cast<uint32_t>(hi),       keys};
}

constexpr size_t kMaxKeptPlans = 1 << 16;

// Pieces set off from the same few places towards the same few windows again and again, and a
// plan takes thousands of foreseen passes: each plan is worked out once and kept.
Outcome KeptPlan(const Glide& now, float lo, float hi) {
    thread_local std::map<PlanKey, Outcome> kept;
    if (kept.size() >= kMaxKeptPlans) kept.clear();
    const auto [it, fresh] = kept.try_emplace(KeyOf(now, lo, hi));
    if (fresh) it->second = PlanMove(now, lo, hi);
    return it->second;
}

Glide GlideOf(const GameState& g) {
    return {g.PieceX, g.SpeedX, g.KeysUp, g.HoldLeft,
            float(kWellWidth - g.Shapes[g.CurShape].Width)};
}

// ---------------------------------------------------------------------------------------------
// Choosing the resting place.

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

// Whether the cells of the piece with its corner at (x, y) are free, in every column and row
// that it straddles there.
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
    return {g.NextShape, double(g.Shapes[g.NextShape].SpawnX), 1.0, g.FallSpeed};
}

// Passes the turns take: a tap each, after a wait while the top of the well keeps the piece from
// turning.
int TurnPasses(const ShapeTable& shapes, const Piece& p, const Turn& t) {
    if (t.turns == 0) return 0;
    const double headroom = -(p.y + shapes[p.shape].RotateDY);
    const double wait = headroom > 0 ? headroom / std::max(p.fall, 0.05) : 0;
    return int(std::ceil(wait)) + t.turns * kRepeatPasses;
}

// A piece that comes down on the stack on its way may slide along it, but no longer than this
// before it settles where it lies (settling takes 120 passes of rest).
constexpr int kLongestRide = 100;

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

// ---------------------------------------------------------------------------------------------
// Where the piece's x may rest for it to settle into the target column.

// Aligned on the column it settles there. Off the line, a resting piece straddles two columns and
// hangs on the higher of its two places; on equal ones it goes to the one it overlaps by more
// than 12 px, unless settling finds the left one of the two hemmed in at the side, which keeps it
// there. So beside a lower neighbour any overlap will do, beside an equal one more than half.
std::pair<float, float> RestWindow(const Look& look, int shape, int column) {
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

bool AtSpawn(const GameState& g) {
    const PieceShape& s = g.Shapes[g.CurShape];
    return g.CurShape == s.BaseShape && g.PieceY == 1.0f && g.PieceX == float(s.SpawnX) &&
           g.SpeedX == 0;
}

constexpr int kTapPasses = 3;           // Up is held this long for one turn
constexpr float kStopTolerance = 0.5f;  // a glide that ends farther off than this was blocked
constexpr int kMaxSetbacks = 4;         // then the player drops the piece where it is
constexpr float kShiftMargin = 0.01f;   // keeps a shifted window clear of rounding at its edges
constexpr float kAimMargin = 0.25f;     // how far inside a window's edges the player aims

// The window that the piece's x must be in now for the turns still to come to put it into
// window: the turns shift it. Empty when that lies beyond the walls for the present shape.
std::optional<std::pair<float, float>> WindowBeforeTurns(const GameState& g, int target, float lo,
                                                         float hi) {
    int shift = 0;
    for (int s = g.CurShape, n = 0; s != target && n < kMaxTurns; s = g.Shapes[s].RotateTo, ++n)
        shift += g.Shapes[s].RotateDX;
    const float maxX = float(kWellWidth - g.Shapes[g.CurShape].Width);
    const float from = std::max(lo - shift + kShiftMargin, 0.0f);
    const float to = std::min(hi - shift - kShiftMargin, maxX + 1);
    if (!(from < to) || from > maxX) return std::nullopt;
    return std::pair{from, to};
}

// The nearest column line at which the piece could turn now.
std::optional<float> TurnSpot(const GameState& g) {
    const float maxX = float(kWellWidth - g.Shapes[g.CurShape].Width);
    std::optional<float> best;
    for (int c = 0; c * kCellSize <= maxX + kCellSize - 1; ++c) {
        const float x = std::min(float(c * kCellSize), maxX);
        if (!ShapeFits(g, g.CurShape, x, g.PieceY, FitTest::Rotation)) continue;
        if (!best || std::fabs(x - g.PieceX) < std::fabs(*best - g.PieceX)) best = x;
    }
    return best;
}

}  // namespace

std::optional<DemoTarget> ChoosePlacement(const GameState& g) {
    return Choose(g, true);
}

// ---------------------------------------------------------------------------------------------
// The player at the keys.

void DemoPlayer::Act(const GameState& g, std::vector<DemoKey>& keys) {
    ++pass_;
    const bool atSpawn = g.Playing && AtSpawn(g);
    const bool newPiece = atSpawn && !sawSpawn_;
    sawSpawn_ = atSpawn;
    if (!g.Playing) {
        if (down_ != 0) Send({false, down_}, keys);
        move_.reset();
        target_.reset();
        return;
    }
    if (newPiece || !target_) {
        // A new piece: choose where it goes, and act from its second pass on, when the marks
        // the last piece left on the motion are gone.
        BeginPiece(g, keys);
        return;
    }
    if (move_) {
        RunMove(keys);
        return;
    }
    if (down_ != 0) {
        KeepHolding(g, keys);
        return;
    }
    if (pass_ - lastPress_ < kRepeatPasses) return;
    if (step_ == Step::Steer) Steer(g, keys);
    if (step_ == Step::Drop && keys.empty()) {
        if (g.BlockedDown) {
            step_ = Step::Wait;
            return;
        }
        pressedAt_ = pass_;
        Send({true, kKeyDown}, keys);
    }
}

void DemoPlayer::BeginPiece(const GameState& g, std::vector<DemoKey>& keys) {
    if (down_ != 0) Send({false, down_}, keys);
    move_.reset();
    step_ = Step::Steer;
    setbacks_ = 0;
    expectedStop_.reset();
    SetTarget(g, aim_ ? aim_ : ChoosePlacement(g));
    aim_.reset();
}

void DemoPlayer::SetTarget(const GameState& g, std::optional<DemoTarget> target) {
    if (!target) {
        // Nowhere to go: the piece falls where it is.
        target_ = DemoTarget{g.CurShape, Int(double(g.PieceX) / kCellSize) + 1};
        step_ = Step::Drop;
        return;
    }
    target_ = target;
    const auto [lo, hi] = RestWindow(LookAt(g), target->shape, target->column);
    window_ = {lo, hi};
}

// Up is let go after a short tap; Down stays down, repeating, until the piece rests.
void DemoPlayer::KeepHolding(const GameState& g, std::vector<DemoKey>& keys) {
    const bool landed = down_ == kKeyDown && (g.BlockedDown || step_ != Step::Drop);
    if (landed) step_ = Step::Wait;
    if (landed || (down_ == kKeyUp && pass_ >= releaseAt_)) {
        Send({false, down_}, keys);
        return;
    }
    if (down_ == kKeyDown && (pass_ - pressedAt_) % kRepeatPasses == 0)
        Send({true, kKeyDown}, keys);
}

void DemoPlayer::RunMove(std::vector<DemoKey>& keys) {
    std::array<DemoKey, 2> events;
    const int t = pass_ - moveStart_;
    const int n = MoveKeys(*move_, t, events);
    for (int i = 0; i < n; ++i) Send(events[i], keys);
    if (t >= LastEvent(*move_)) move_.reset();
}

void DemoPlayer::Steer(const GameState& g, std::vector<DemoKey>& keys) {
    if (g.CurShape != target_->shape) {
        TurnOrMove(g, keys);
        return;
    }
    if (MoveInto(g, window_, keys)) step_ = Step::Drop;
}

void DemoPlayer::TurnOrMove(const GameState& g, std::vector<DemoKey>& keys) {
    const bool fits = ShapeFits(g, g.CurShape, g.PieceX, g.PieceY, FitTest::Rotation);
    if (fits && g.SpeedX == 0) {
        expectedStop_.reset();
        pressedAt_ = pass_;
        releaseAt_ = pass_ + kTapPasses;
        Send({true, kKeyUp}, keys);
        return;
    }
    const auto before = WindowBeforeTurns(g, target_->shape, window_.lo, window_.hi);
    const bool topInTheWay = double(g.PieceY) + g.Shapes[g.CurShape].RotateDY < 0;
    if (fits || topInTheWay) {
        // It turns once it is still, or once it has fallen clear of the top; meanwhile it moves.
        if (before) MoveInto(g, {before->first, before->second}, keys);
        return;
    }
    // A wall or the stack is in the way of the turn: turn somewhere else, or give turning up.
    if (const auto spot = TurnSpot(g)) {
        MoveInto(g, {*spot, *spot + 1}, keys);
        return;
    }
    Rethink(g, false);
}

// Returns true once the piece rests inside the window; otherwise starts a move towards it when
// none is under way.
bool DemoPlayer::MoveInto(const GameState& g, Window window, std::vector<DemoKey>& keys) {
    if (expectedStop_ && g.SpeedX != 0) return false;  // the last move is still running out
    if (expectedStop_) {
        const bool blocked = std::fabs(g.PieceX - *expectedStop_) > kStopTolerance;
        expectedStop_.reset();
        if (blocked) {
            // The stack stopped the piece on its way: think again from where it is.
            if (++setbacks_ > kMaxSetbacks)
                step_ = Step::Drop;
            else
                Rethink(g, true);
            return false;
        }
    }
    const Glide now = GlideOf(g);
    Glide rest = now;
    if (RunOut(rest) >= 0 && Miss(rest.x, window.lo, window.hi) == 0) return g.SpeedX == 0;
    // Aim a little inside the window's edges, where there is room for it.
    const float margin = std::min(kAimMargin, (window.hi - window.lo) / 4);
    const Outcome plan = KeptPlan(now, window.lo + margin, window.hi - margin);
    if (plan.move.dir == 0) return false;
    move_ = plan.move;
    moveStart_ = pass_;
    expectedStop_ = plan.stop;
    RunMove(keys);
    return false;
}

void DemoPlayer::Rethink(const GameState& g, bool allowTurns) {
    step_ = Step::Steer;
    expectedStop_.reset();
    SetTarget(g, Choose(g, allowTurns));
}

void DemoPlayer::Send(DemoKey key, std::vector<DemoKey>& keys) {
    keys.push_back(key);
    if (key.press) lastPress_ = pass_;
    down_ = key.press ? key.code : 0;
}

// ---------------------------------------------------------------------------------------------
// A whole headless game.

Autoplay DemoAutoplay(DemoPlayer& player, std::function<void(const DemoKey&)> onKey) {
    return [&player, onKey = std::move(onKey)](const GameState& g, std::vector<Input>& inputs) {
        std::vector<DemoKey> keys;
        player.Act(g, keys);
        for (const DemoKey& key : keys) {
            if (onKey) onKey(key);
            inputs.push_back(key.press ? Input::Press(key.code) : Input::Release());
        }
    };
}

DemoGameResult PlayDemoGame(GameState start, int maxPasses, const DemoKeyObserver& onKey,
                            GameObserver* watch) {
    double now = 1.0;
    QuietHost host;
    UnattendedControls controls;
    BlankView view;
    Game game(
        std::move(start), [&now] { return now; }, host, controls, view);
    game.Watch(watch);
    DemoPlayer player;
    DemoGameResult result;
    game.SetAutoplay(DemoAutoplay(player, [&](const DemoKey& key) {
        if (onKey) onKey(result.passes, key);
    }));
    game.Start();
    while (result.passes < maxPasses) {
        ++result.passes;
        now = 1.0 + double(result.passes - 1) / kDefaultPassRate;
        game.Pump();
        if (game.Pass() == PassResult::GameOver) {
            game.End();
            result.over = true;
            break;
        }
    }
    result.pieces = int(game.Counts().pieces);
    result.rows = int(game.Counts().rows);
    result.level = game.State().Level;
    result.board = game.State().Board;
    return result;
}

}  // namespace vardolin
