// The demo player: it watches the well like a person at the keyboard, chooses where each piece
// should rest, and gets it there with nothing but presses and releases of the arrow keys.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "control/game.h"
#include "control/inputs.h"
#include "model/game_state.h"

namespace vardolin {

// One key event: a press (an auto-repeated press too) or a release of the key given.
struct DemoKey {
    bool press = false;
    int code = 0;
    bool operator==(const DemoKey&) const = default;
};

// Where a piece is to come to rest: the orientation it has then and the well column (1..10) of
// its left edge.
struct DemoTarget {
    int shape = 0;
    int column = 0;
    bool operator==(const DemoTarget&) const = default;
};

// A sideways move as the player makes it: the arrow dir (-1 Left, +1 Right) held for hold passes
// while the keyboard repeats it, then the other arrow tapped taps times, one tap per repeat
// interval, to brake.
struct DemoMove {
    int dir = 0;
    int hold = 0;
    int taps = 0;
};

// A held arrow repeats at the keyboard's pace: a press every 8 passes at 240 passes per second.
constexpr int kRepeatPasses = 8;

// The best resting place for the falling piece among those it can still reach from where it is
// now, judged on the well it leaves and on the best place for the next piece after it. Empty
// when the piece fits nowhere.
std::optional<DemoTarget> ChoosePlacement(const GameState& g);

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
    int lastPress_ = -kRepeatPasses;
    // The sideways move under way, from pass moveStart_ on, and where it should leave the piece.
    std::optional<DemoMove> move_;
    int moveStart_ = 0;
    std::optional<float> expectedStop_;
    bool sawSpawn_ = false;
    int setbacks_ = 0;
};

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
