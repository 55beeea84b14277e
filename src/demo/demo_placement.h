// SPDX-License-Identifier: MIT
// Where the demo player wants a piece to rest: each place judged on the well it leaves and on the
// next piece's best place after it, among the places the piece can still reach in time.
#pragma once

#include <optional>
#include <utility>

#include "rules/game_state.h"

namespace vardolin {

// Where a piece is to come to rest: the orientation it has then and the well column (1..10) of
// its left edge.
struct DemoTarget {
    int shape = 0;
    int column = 0;
    bool operator==(const DemoTarget&) const = default;
};

// The best resting place for the falling piece among those it can still reach from where it is
// now, judged on the well it leaves and on the best place for the next piece after it. Empty
// when the piece fits nowhere.
std::optional<DemoTarget> ChoosePlacement(const GameState& g);

}  // namespace vardolin

namespace vardolin::demo {

// The same choice, without the other orientations when allowTurns is false. Places the piece can
// reach in time come first; failing those, any place whose way across is free.
std::optional<DemoTarget> Choose(const GameState& g, bool allowTurns);

// Where the piece's x may come to rest, [lo, hi), for it to settle in the given orientation into
// the given column of the well as it is now.
std::pair<float, float> RestWindow(const GameState& g, int shape, int column);

}  // namespace vardolin::demo
