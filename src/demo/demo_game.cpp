// SPDX-License-Identifier: MIT
// The demo player at a game's keys, and a whole game without a screen played by it on a virtual
// clock.
#include "demo/demo_game.h"

#include <utility>
#include <vector>

#include "game/unattended.h"

namespace vardolin {

Autoplay DemoAutoplay(DemoPlayer& player, std::function<void(const DemoKey&)> onKey) {
    // The returned callback holds the player by reference, so the player must outlive it; a press
    // becomes Input::Press with its key code, while a release becomes Input::Release() and carries
    // no code.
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
    UnattendedControls controls;
    BlankView view;
    Game game(
        std::move(start), [&now] { return now; }, controls, view);
    game.Watch(watch);
    DemoPlayer player;
    DemoGameResult result;
    // Captures result by reference, so each key reports the pass under way, already counted at the
    // loop's top.
    game.SetAutoplay(DemoAutoplay(player, [&](const DemoKey& key) {
        if (onKey) onKey(result.passes, key);
    }));
    game.Start();
    // With maxPasses of zero or less no pass runs and result.over stays false.
    while (result.passes < maxPasses) {
        ++result.passes;
        // Pass 1 reads exactly 1.0; pass kDefaultPassRate + 1 reads 2.0.
        now = 1.0 + double(result.passes - 1) / kDefaultPassRate;
        game.Pump();
        // Game over ends the game at once, so result.passes counts the final pass.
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
