// SPDX-License-Identifier: MIT
// The rules of a piece's speeds from pass to pass: what the arrows add, how the speeds die away
// after a release, the fall's own pace and the side walls. The game loop and the keys apply them
// to the game; the demo player's foresight applies the very same rules to the glides it imagines.
#pragma once

#include <cmath>

#include "rules/game_state.h"

namespace vardolin {

// A game starts at level 1; the fall's own pace at the start, and what each level adds to it.
constexpr int kStartLevel = 1;
inline const float kStartFallSpeed = Store(0.2);
constexpr double kLevelFallStep = 0.1;
// From rest or along the motion an arrow adds a small step; against it a larger one, so that a
// reversal is quick. The Down arrow adds to the fall.
constexpr double kStepAlong = 0.1;
constexpr double kStepAgainst = 0.2;
constexpr double kFallStep = 0.05;
// A sideways speed smaller than this stops; a fall slower than the piece's own pace plus this
// margin becomes its own pace again.
inline const float kSmallestSpeedX = Store(0.04);
constexpr double kFallMargin = 0.04;

// One level up: a faster fall.
inline float RaisedFallSpeed(float fallSpeed) {
    return ClampSpeed(double(fallSpeed) + kLevelFallStep);
}

// A press of the Left (dir -1) or Right (dir +1) arrow on the sideways speed.
inline float PushedSpeedX(float speedX, int dir) {
    const bool against = dir > 0 ? speedX < 0 : speedX > 0;
    return ClampSpeed(double(speedX) + dir * (against ? kStepAgainst : kStepAlong));
}

// A press of the Down arrow on the fall.
inline float DroppedSpeedY(float speedY) {
    return ClampSpeed(double(speedY) + kFallStep);
}

// The sideways speed one pass on: it dies away by 32/33 while no key is down, and a small speed
// stops altogether.
inline float DampedSpeedX(float speedX, bool keysUp) {
    if (keysUp) speedX = Store(double(speedX) * 32 / 33);
    return std::fabs(speedX) < kSmallestSpeedX ? 0.0f : speedX;
}

// The fall one pass on: a fall sped up by the Down arrow dies away by 119/120 while no key is
// down, and comes back to the piece's own pace once it is near it. A fall stopped by a block
// (speed 0) stays stopped.
inline float DampedSpeedY(float speedY, float fallSpeed, bool keysUp) {
    if (speedY > 0 && keysUp) speedY = Store(double(speedY) * 119 / 120);
    if (speedY < Store(double(fallSpeed) + kFallMargin) && speedY != 0) return fallSpeed;
    return speedY;
}

// A piece of the given width whose left edge is at x stays between the side walls; a wall stops
// its sideways motion.
inline void KeepInWell(float& x, float& speedX, int width) {
    if (x < 0) {
        x = 0;
        speedX = 0;
    }
    // The right edge is x + width, formed in double and stored as single. It cannot pass the
    // wall while x is at most the wall's x, so the sum is formed only near the wall; the answer
    // is the same, and a glide foreseen by the thousand stays cheap.
    const float wallX = float(kWellWidth - width);
    if (x > wallX && Store(double(x) + width) > float(kWellWidth)) {
        x = wallX;
        speedX = 0;
    }
}

}  // namespace vardolin
