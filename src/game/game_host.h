// SPDX-License-Identifier: MIT
// What a game's loop needs of the program that hosts it: its events, a way to wait, and whether
// the program is ending.
#pragma once

namespace vardolin {

class GameHost {
  public:
    virtual ~GameHost() = default;

    // Runs every pending event (keys, commands, the clock, repaints), then returns.
    virtual void PumpEvents() = 0;
    // Runs events as they arrive until the game clock reaches the deadline or the program ends.
    virtual void WaitUntil(double deadline) = 0;
    // Blocks until at least one event has run, or the program ends.
    virtual void WaitForEvent() = 0;
    // True once the player has closed the window or the run is over: no further pass may run.
    virtual bool Closing() const = 0;
};

}  // namespace vardolin
