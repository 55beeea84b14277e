// SPDX-License-Identifier: MIT
// The demo player's foresight of a sideways glide, and the arrow moves it plans from it: a hold,
// then braking taps, chosen so that the piece comes to rest where it should.
#pragma once

#include <array>
#include <vector>

#include "demo/demo_keys.h"
#include "rules/game_state.h"

namespace vardolin::demo {

// A sideways move as the player makes it: the arrow dir (-1 Left, +1 Right) held for hold passes
// while the keyboard repeats it, then the other arrow tapped taps times, one tap per repeat
// interval, to brake.
struct Move {
    int dir = 0;
    int hold = 0;
    int taps = 0;
};

// The piece's sideways motion as the player follows it in mind. It moves by the game's own rules
// (speed_rules.h and the motion step's release push), so that it goes where the game takes it.
struct Glide {
    float x = 0;
    float v = 0;
    bool keysUp = true;
    bool holdLeft = false;
    int width = 0;  // the piece's width in px
};

// The x at which the piece touches the right wall.
inline float RightWallX(const Glide& m) {
    return float(kWellWidth - m.width);
}

// The glide of the piece now falling.
Glide GlideOf(const GameState& g);

// Lets the glide run out; returns the passes it takes, or -1 when it would never end (no key was
// ever let go, so nothing damps it).
int RunOut(Glide& m);

// The pass, counted from the move's first, of the move's last key event.
int LastEvent(const Move& m);

// The key events of a move at its pass t (at most a release and a press, in that order); returns
// how many.
int MoveKeys(const Move& m, int t, std::array<DemoKey, 2>& out);

// How far x lies outside [lo, hi).
float Miss(float x, float lo, float hi);

// Where a move leaves the piece, and when.
struct Outcome {
    Move move;
    float stop = 0;
    int duration = 0;   // passes until the piece rests
    float miss = 1e9f;  // how far from the window it rests, 0 inside
};

// Runs a move on from its pass `from` (the passes before it already run in m) until the piece
// rests; trail, when given, receives x after each pass.
Outcome Foresee(Glide m, const Move& move, int from, float lo, float hi,
                std::vector<float>* trail = nullptr);

// The move that brings a glide to rest in [lo, hi), or failing that, nearest to it; each plan is
// worked out once and kept.
Outcome KeptPlan(const Glide& now, float lo, float hi);

// The quickest move from rest for each whole distance in pixels (1 to the well's width), as the
// piece's offset after each of its passes until it rests again.
using Route = std::vector<float>;
const std::array<Route, kWellWidth + 1>& Routes();

}  // namespace vardolin::demo
