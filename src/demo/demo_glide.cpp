// SPDX-License-Identifier: MIT
// The sideways glide as the demo player foresees it, and the planning of the arrow moves that
// bring the piece to rest where it should.
#include "demo/demo_glide.h"

#include <bit>
#include <cstdint>
#include <map>

#include "game/inputs.h"
#include "game/key_repeat.h"
#include "rules/motion.h"
#include "rules/speed_rules.h"

namespace vardolin::demo {

namespace {

constexpr int kMaxHoldPasses = 22 * kRepeatEveryPasses;
constexpr int kMaxGlidePasses = 4000;
constexpr int kMaxTaps = 8;

// The moves from rest are worked out once for all places, in a well whose right wall lies so far
// off (at x = 1e6) that no move reaches it; the left wall stays where it is.
constexpr int kOpenWidth = kWellWidth - 1'000'000;

// A press of Left (dir -1) or Right (dir +1), as KeyDown makes it.
void PressArrow(Glide& m, int dir) {
    m.v = PushedSpeedX(m.v, dir);
    m.keysUp = false;
    m.holdLeft = dir < 0;
}

void LetGo(Glide& m) {
    m.keysUp = true;
    m.holdLeft = false;
}

// One pass of the game loop on the glide: the damping, what the motion step does at the right
// wall, the move itself and the side walls.
[[gnu::always_inline]] inline void Pass(Glide& m) {
    m.v = DampedSpeedX(m.v, m.keysUp);
    if (m.x == RightWallX(m)) {
        // As in MoveStep: a piece on the column line by the right wall is blocked there and
        // stopped, and the release rules push one held Left a pixel off the wall.
        m.v = 0;
        if (m.holdLeft) ReleasePush(m.x, m.v, -1);
    }
    m.x = Store(double(m.x) + m.v);
    KeepInWell(m.x, m.v, m.width);
}

// The first braking tap comes one repeat interval after the hold's last press.
int FirstTap(const Move& m) {
    return kRepeatEveryPasses * ((m.hold - 1) / kRepeatEveryPasses + 1);
}

int DirectionOf(int code) {
    return code == kKeyLeft ? -1 : 1;
}

void Apply(Glide& m, const DemoKey& key) {
    if (key.press)
        PressArrow(m, DirectionOf(key.code));
    else
        LetGo(m);
}

bool Better(const Outcome& a, const Outcome& b) {
    return a.miss < b.miss || (a.miss == b.miss && a.duration < b.duration);
}

}  // namespace

int RunOut(Glide& m) {
    if (!m.keysUp) return m.v == 0 ? 0 : -1;
    int passes = 0;
    while (m.v != 0 && passes < kMaxGlidePasses) {
        Pass(m);
        ++passes;
    }
    return passes;
}

int LastEvent(const Move& m) {
    return m.taps == 0 ? m.hold : FirstTap(m) + kRepeatEveryPasses * (m.taps - 1) + 1;
}

int MoveKeys(const Move& m, int t, std::array<DemoKey, 2>& out) {
    const int key = m.dir < 0 ? kKeyLeft : kKeyRight;
    const int brake = m.dir < 0 ? kKeyRight : kKeyLeft;
    const int tap = t - FirstTap(m);
    int n = 0;
    if (t < m.hold && t % kRepeatEveryPasses == 0) out[n++] = {true, key};
    if (t == m.hold) out[n++] = {false, key};
    if (tap >= 0 && tap / kRepeatEveryPasses < m.taps && tap % kRepeatEveryPasses == 0)
        out[n++] = {true, brake};
    if (tap >= 0 && tap / kRepeatEveryPasses < m.taps && tap % kRepeatEveryPasses == 1)
        out[n++] = {false, brake};
    return n;
}

float Miss(float x, float lo, float hi) {
    if (x < lo) return lo - x;
    return x >= hi ? x - hi + 1e-3f : 0.0f;
}

Outcome Foresee(Glide m, const Move& move, int from, float lo, float hi,
                std::vector<float>* trail) {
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

namespace {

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
            if ((hold - 1) % kRepeatEveryPasses == 0) PressArrow(held, dir);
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
    Move move;
    float distance = 0;
    int passes = 0;
};

const std::vector<Reach>& Reaches() {
    static const std::vector<Reach> table = [] {
        std::vector<Reach> t;
        Glide held{.x = 0, .v = 0, .keysUp = true, .holdLeft = false, .width = kOpenWidth};
        for (int hold = 1; hold <= kMaxHoldPasses; ++hold) {
            if ((hold - 1) % kRepeatEveryPasses == 0) PressArrow(held, 1);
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

}  // namespace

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
        const Glide rest{.x = 0, .v = 0, .keysUp = true, .holdLeft = false, .width = kOpenWidth};
        for (int d = 1; d <= kWellWidth; ++d)
            if (quickest[d]) Foresee(rest, quickest[d]->move, 0, 0, 0, &routes[d]);
        return routes;
    }();
    return table;
}

namespace {

// When no single move rests inside the window, a short hold first and then a move from rest:
// the first of the two, judged by when the second one ends.
Outcome TwoMoves(const Glide& now, float lo, float hi) {
    Outcome best;
    for (int dir : {-1, 1}) {
        for (int hold = 1; hold <= 2 * kRepeatEveryPasses; ++hold) {
            const Outcome first = Foresee(now, {dir, hold, 0}, 0, lo, hi);
            for (const Reach& r : Reaches()) {
                for (int back : {-1, 1}) {
                    const float x = first.stop + back * r.distance;
                    Outcome o = first;
                    o.duration += r.passes;
                    o.miss = x < 0 || x > RightWallX(now) ? 1e9f : Miss(x, lo, hi);
                    if (o.miss == 0 && Better(o, best)) best = o;
                }
            }
        }
    }
    return best;
}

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
    return {std::bit_cast<uint32_t>(now.x),     std::bit_cast<uint32_t>(now.v),
            std::bit_cast<uint32_t>(now.width), std::bit_cast<uint32_t>(lo),
            std::bit_cast<uint32_t>(hi),        keys};
}

constexpr size_t kMaxKeptPlans = 1 << 16;

}  // namespace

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
    return {g.PieceX, g.SpeedX, g.KeysUp, g.HoldLeft, g.Shapes[g.CurShape].Width};
}

}  // namespace vardolin::demo
