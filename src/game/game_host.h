// SPDX-License-Identifier: MIT
// What a program without an event loop of its own gives a game that it plays whole (the
// headless runner, tests): its events before each pass, a way to sleep through a pause, and
// whether the run is ending. The window drives its game from the toolkit's loop instead.
#pragma once

namespace vardolin {

class GameHost {
  public:
    virtual ~GameHost() = default;

    // Delivers the events that fall before the coming pass, then returns.
    virtual void PumpEvents() = 0;
    // The game is paused: delivers the next event that could go on with it, if there is one.
    virtual void WaitForEvent() = 0;
    // True once the run is over: no further pass may run.
    virtual bool Closing() const = 0;
};

}  // namespace vardolin
