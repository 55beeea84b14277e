// SPDX-License-Identifier: MIT
// The demo player at the keys of a game, and whole games without a screen played by it, for its
// tests and measurements.
#pragma once

#include <functional>

#include "demo/demo_keys.h"
#include "demo/demo_player.h"
#include "game/game.h"
#include "game/game_observer.h"
#include "rules/game_state.h"

namespace vardolin {

// The demo player at the keys of a game, through the game's own door; onKey hears each key event
// before the game takes it.
Autoplay DemoAutoplay(DemoPlayer& player, std::function<void(const DemoKey&)> onKey = {});

// What one headless game of the demo came to.
struct DemoGameResult {
    int pieces = 0;  // pieces settled, the last one included
    int rows = 0;    // rows cleared
    int passes = 0;
    int level = 0;
    bool over = false;  // false when the pass limit came first
    BoardGrid board;    // the well as the game left it
};

// Hears each key event of a headless game with the pass (from 1) before which it came.
using DemoKeyObserver = std::function<void(int pass, const DemoKey& key)>;

// Plays one game from start (shapes loaded, generator seeded) with a DemoPlayer at the keys, one
// pass after another, until game over or maxPasses, on a clock that reads exactly
// 1 + (p - 1) / 240 s during pass p. watch, when given, sees the game's moments.
DemoGameResult PlayDemoGame(GameState start, int maxPasses, const DemoKeyObserver& onKey = {},
                            GameObserver* watch = nullptr);

}  // namespace vardolin
