// SPDX-License-Identifier: MIT
// One motion step of the falling piece against the contact maps, and settling it into the well.
#pragma once

#include "rules/game_state.h"

namespace vardolin {

// The game loop's own step may settle the piece; a trial step made while settling only starts
// the rest timer, so a piece is never written into the well twice.
enum class StepKind { Pass, Trial };

// A piece that has rested on something for more than this many seconds settles.
constexpr double kRestSeconds = 0.5;

// x, y, vx and vy are read through the references at each use, and the results are written to
// the state's PieceX, PieceY, SpeedX and SpeedY; the game loop passes those very variables.
// The clock is read for the rest timer only.
void MoveStep(GameState& g, const GameClock& clock, int32_t shape, const float& x, const float& y,
              const float& vx, const float& vy, StepKind kind = StepKind::Pass);

// The release rules give a piece let go from a block, or held away from one, a push: one pixel
// and a small speed in direction dir (-1 left, +1 right).
constexpr double kReleasePush = 1.0;
inline const float kReleaseSpeed = Store(0.1);

inline void ReleasePush(float& x, float& speedX, int dir) {
    x = Store(double(x) + dir * kReleasePush);
    speedX = Store(dir * double(kReleaseSpeed));
}

// Snaps the piece to a cell, writes it into the well and raises Landed.
void SettlePiece(GameState& g, const GameClock& clock, int32_t shape, float x, float y);

}  // namespace vardolin
