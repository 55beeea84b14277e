// SPDX-License-Identifier: MIT
// A whole game without a screen, played by the demo player on a virtual clock.
#include "demo_game.h"

#include <utility>
#include <vector>

#include "control/demo_player.h"
#include "control/game_loop.h"
#include "control/player_input.h"

namespace vardolin {

namespace {

// Counts the settled cells over the whole well; PlayDemoGame compares this count before and after
// each piece that settles.
int SolidCells(const GameState& g) {
    int n = 0;
    for (int c = 1; c <= kWellColumns; ++c)
        for (int r = 1; r <= kWellRows; ++r) n += g.Board(c, r) == kSolid;
    return n;
}

}  // namespace

DemoGameResult PlayDemoGame(GameState& g, GameWindow& w, int maxPasses,
                            const DemoKeyObserver& onKey) {
    double now = 1.0;
    // For the rest of the call the game reads the local now; the caller's clock is kept here and
    // put back before returning.
    std::function<double()> clock = std::exchange(g.Clock, [&now] { return now; });
    DemoGameResult result;
    StartGame(g, w);
    DemoPlayer player;
    std::vector<DemoKey> keys;
    int solid = SolidCells(g);
    while (result.passes < maxPasses) {
        ++result.passes;
        now = 1.0 + double(result.passes - 1) / kDefaultPassRate;
        keys.clear();
        player.Act(g, keys);
        for (const DemoKey& k : keys) {
            if (onKey) onKey(result.passes, k);
            if (k.press)
                KeyDown(g, k.code);
            else
                KeyUp(g);
        }
        // Read before the pass, because the pass may settle this piece and bring on the next
        // shape.
        const int pieceCells = g.Shapes[g.CurShape].CellCount;
        const PassResult pass = RunPass(g, w);
        if (pass == PassResult::Falling) continue;
        ++result.pieces;
        const int solidNow = SolidCells(g);
        // The cells that vanish are the rows cleared times the width, rounded to the nearest row.
        // With ten columns, 40 solid cells and a 4-cell piece that clears one row, 34 are left:
        // (40 + 4 - 34 + 5) / 10 = 1.
        result.rows += (solid + pieceCells - solidNow + kWellColumns / 2) / kWellColumns;
        solid = solidNow;
        if (pass == PassResult::GameOver) {
            EndGame(g, w);
            result.over = true;
            break;
        }
    }
    result.level = g.Level;
    g.Clock = std::move(clock);
    return result;
}

}  // namespace vardolin
