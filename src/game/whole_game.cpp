// SPDX-License-Identifier: MIT
// A game played whole for a host without an event loop: its events, then the pass, in turn.
#include "game/whole_game.h"

namespace vardolin {

bool PlayWholeGame(Game& game, GameHost& host) {
    const auto stopping = [&] { return game.Exiting() || host.Closing(); };
    game.Handle(Input::Of(InputKind::Start));
    for (;;) {
        host.PumpEvents();
        if (stopping()) return false;
        game.Pump();
        // Nothing moves while paused, and nothing is owed after: the host sleeps until an event.
        if (game.Paused()) {
            host.WaitForEvent();
            continue;
        }
        if (game.Pass() == PassResult::GameOver) break;
        if (stopping()) return false;
    }
    game.End();
    return true;
}

}  // namespace vardolin
