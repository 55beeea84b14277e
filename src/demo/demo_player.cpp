// SPDX-License-Identifier: MIT
// The demo player at the keys: it follows each piece pass by pass, turns it, starts the planned
// arrow moves, checks where they left it, and drops the piece once it is over its place.
#include "demo/demo_player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "demo/demo_well.h"
#include "game/inputs.h"
#include "game/key_repeat.h"
#include "rules/fit_test.h"

namespace vardolin::demo {

namespace {

bool AtSpawn(const GameState& g) {
    const PieceShape& s = g.Shapes[g.CurShape];
    return g.CurShape == s.BaseShape && g.PieceY == kSpawnY && g.PieceX == float(s.SpawnX) &&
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

}  // namespace vardolin::demo

namespace vardolin {

void DemoPlayer::Act(const GameState& g, std::vector<DemoKey>& keys) {
    ++pass_;
    const bool atSpawn = g.Playing && demo::AtSpawn(g);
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
    if (pass_ - lastPress_ < kRepeatEveryPasses) return;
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
    const auto [lo, hi] = demo::RestWindow(g, target->shape, target->column);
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
    if (down_ == kKeyDown && (pass_ - pressedAt_) % kRepeatEveryPasses == 0)
        Send({true, kKeyDown}, keys);
}

void DemoPlayer::RunMove(std::vector<DemoKey>& keys) {
    std::array<DemoKey, 2> events;
    const int t = pass_ - moveStart_;
    const int n = demo::MoveKeys(*move_, t, events);
    for (int i = 0; i < n; ++i) Send(events[i], keys);
    if (t >= demo::LastEvent(*move_)) move_.reset();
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
        releaseAt_ = pass_ + demo::kTapPasses;
        Send({true, kKeyUp}, keys);
        return;
    }
    const auto before = demo::WindowBeforeTurns(g, target_->shape, window_.lo, window_.hi);
    const bool topInTheWay = double(g.PieceY) + g.Shapes[g.CurShape].RotateDY < 0;
    if (fits || topInTheWay) {
        // It turns once it is still, or once it has fallen clear of the top; meanwhile it moves.
        if (before) MoveInto(g, {before->first, before->second}, keys);
        return;
    }
    // A wall or the stack is in the way of the turn: turn somewhere else, or give turning up.
    if (const auto spot = demo::TurnSpot(g)) {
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
        const bool blocked = std::fabs(g.PieceX - *expectedStop_) > demo::kStopTolerance;
        expectedStop_.reset();
        if (blocked) {
            // The stack stopped the piece on its way: think again from where it is.
            if (++setbacks_ > demo::kMaxSetbacks)
                step_ = Step::Drop;
            else
                Rethink(g, true);
            return false;
        }
    }
    const demo::Glide now = demo::GlideOf(g);
    demo::Glide rest = now;
    if (demo::RunOut(rest) >= 0 && demo::Miss(rest.x, window.lo, window.hi) == 0)
        return g.SpeedX == 0;
    // Aim a little inside the window's edges, where there is room for it.
    const float margin = std::min(demo::kAimMargin, (window.hi - window.lo) / 4);
    const demo::Outcome plan = demo::KeptPlan(now, window.lo + margin, window.hi - margin);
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
    SetTarget(g, demo::Choose(g, allowTurns));
}

void DemoPlayer::Send(DemoKey key, std::vector<DemoKey>& keys) {
    keys.push_back(key);
    if (key.press) lastPress_ = pass_;
    down_ = key.press ? key.code : 0;
}

}  // namespace vardolin
