// SPDX-License-Identifier: MIT
// The demo player: it watches the well like a person at the keyboard, chooses where each piece
// should rest, and gets it there with nothing but presses and releases of the arrow keys.
#pragma once

#include <optional>
#include <vector>

#include "demo/demo_glide.h"
#include "demo/demo_keys.h"
#include "demo/demo_placement.h"
#include "game/key_repeat.h"
#include "rules/game_state.h"

namespace vardolin {

// Plays as a person would: it may look at everything the screen shows (the well, the piece, its
// motion, the next piece) but acts only through key events. Deterministic: it keeps no clock
// and draws no random numbers; its sense of time is the count of passes it has been asked about.
class DemoPlayer {
  public:
    // Asked once per pass, from the event pump before the pass runs: appends the key events of
    // this moment, to be handed to KeyDown and KeyUp in order.
    void Act(const GameState& g, std::vector<DemoKey>& keys);

    // Steers the next piece that appears (or the first one the player sees) to target instead of
    // a place of its own choosing.
    void Aim(DemoTarget target) { aim_ = target; }

    // The place the piece now falling is being steered to, once the player has chosen it.
    std::optional<DemoTarget> Target() const { return target_; }

  private:
    enum class Step { Steer, Drop, Wait };
    // Where the piece's x may come to rest: [lo, hi).
    struct Window {
        float lo = 0;
        float hi = 0;
    };

    void BeginPiece(const GameState& g, std::vector<DemoKey>& keys);
    void SetTarget(const GameState& g, std::optional<DemoTarget> target);
    void KeepHolding(const GameState& g, std::vector<DemoKey>& keys);
    void RunMove(std::vector<DemoKey>& keys);
    void Steer(const GameState& g, std::vector<DemoKey>& keys);
    void TurnOrMove(const GameState& g, std::vector<DemoKey>& keys);
    bool MoveInto(const GameState& g, Window window, std::vector<DemoKey>& keys);
    void Rethink(const GameState& g, bool allowTurns);
    void Send(DemoKey key, std::vector<DemoKey>& keys);

    std::optional<DemoTarget> aim_;
    std::optional<DemoTarget> target_;
    Window window_;
    Step step_ = Step::Steer;
    int pass_ = 0;
    // The key held down (0 for none), when it went down, and when a turning tap lets it go.
    int down_ = 0;
    int pressedAt_ = 0;
    int releaseAt_ = 0;
    int lastPress_ = -kRepeatEveryPasses;
    // The sideways move under way, from pass moveStart_ on, and where it should leave the piece.
    std::optional<demo::Move> move_;
    int moveStart_ = 0;
    std::optional<float> expectedStop_;
    bool sawSpawn_ = false;
    int setbacks_ = 0;
};

}  // namespace vardolin
