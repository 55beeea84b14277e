// SPDX-License-Identifier: MIT
// Everything a player, a script or the demo can tell a game, in one vocabulary, and the one table
// of the keys the game knows: their codes, the names scripts give them and what each does.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vardolin {

// Key codes as the playfield reports them. Letters and digits arrive as their character codes;
// every other key as a code no handler acts on beyond counting it as a key.
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kKeySpace = 32;

// What a key does to the falling piece. Every press, whatever the key, also stops the damping
// and lets go of any held arrow.
enum class KeyRole {
    Other,  // nothing more
    Left,   // push to the left; held, it may push the piece off a block
    Up,     // turn the piece, when the turned piece fits
    Right,  // push to the right
    Down,   // speed up the fall
};

struct GameKey {
    int code;
    KeyRole role;
    std::string_view name;  // as scripts write it
};

inline constexpr std::array<GameKey, 5> kGameKeys{{
    {kKeyLeft, KeyRole::Left, "Left"},
    {kKeyUp, KeyRole::Up, "Up"},
    {kKeyRight, KeyRole::Right, "Right"},
    {kKeyDown, KeyRole::Down, "Down"},
    {kKeySpace, KeyRole::Other, "Space"},
}};

KeyRole RoleOfKey(int code);
// The code of the key that plays a role (an arrow's role; Other gives the space bar).
int KeyCodeOf(KeyRole role);
// The code of a key by its script name; empty for a name the table does not hold.
std::optional<int> KeyNamed(std::string_view name);
// How a script writes a key: an arrow by its name, any other key by its decimal code.
std::string ScriptKeyName(int code);

// One input to a game. Press and Release are the playfield's keys (auto-repeated presses too);
// Pause and SkipLevel are the commands; ShowNext sets the Show Next Piece button; Start begins a
// game and Exit ends the program.
enum class InputKind { Press, Release, Pause, SkipLevel, ShowNext, Start, Exit };

struct Input {
    InputKind kind = InputKind::Press;
    int code = 0;     // the key of a press
    bool on = false;  // the new state of Show Next Piece

    static Input Press(int keyCode) { return {InputKind::Press, keyCode, false}; }
    static Input Release() { return {InputKind::Release, 0, false}; }
    static Input ShowNext(bool down) { return {InputKind::ShowNext, 0, down}; }
    static Input Of(InputKind kind) { return {kind, 0, false}; }
    bool operator==(const Input&) const = default;
};

// The words scripts use for the inputs they may hold; Start and Exit have none, because a run
// without a screen starts its games itself and ends when its input or its passes run out.
struct InputWord {
    InputKind kind;
    std::string_view word;
};

inline constexpr std::array<InputWord, 5> kInputWords{{
    {InputKind::Press, "press"},      // followed by a key name or code
    {InputKind::Release, "release"},  // any key release
    {InputKind::Pause, "pause"},
    {InputKind::SkipLevel, "skip"},
    {InputKind::ShowNext, "shownext"},  // followed by on or off
}};

}  // namespace vardolin
