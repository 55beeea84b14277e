// SPDX-License-Identifier: MIT
// Whole games without a screen with the demo player at the keys, for its tests and measurements.
#pragma once

#include <functional>

#include "control/demo_keys.h"
#include "control/game_window.h"
#include "model/game_state.h"

namespace vardolin {

// What one headless game of the demo came to.
struct DemoGameResult {
    int pieces = 0;  // pieces settled, the last one included
    int rows = 0;    // rows cleared
    int passes = 0;
    int level = 0;
    bool over = false;  // false when the pass limit came first
};

// Hears each key event of a headless game with the pass (from 1) before which it came.
using DemoKeyObserver = std::function<void(int pass, const DemoKey& key)>;

// Plays one game on w with a DemoPlayer at the keys, one pass after another, until game over or
// maxPasses. The game clock is virtual for the while: during pass p it reads exactly
// 1 + (p - 1) / 240 s; g.Clock is put back afterwards.
DemoGameResult PlayDemoGame(GameState& g, GameWindow& w, int maxPasses,
                            const DemoKeyObserver& onKey = {});

}  // namespace vardolin
