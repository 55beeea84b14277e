// SPDX-License-Identifier: MIT
// The key codes the game's key handlers understand, from the toolkit's keys.
#include "window/key_codes.h"

#include <Qt>
#include <utility>

#include "game/inputs.h"

namespace vardolin {

int GameKeyCode(int qtKey) {
    // The toolkit's arrow keys, and what the game's table of keys makes of each.
    constexpr std::pair<int, KeyRole> kArrows[] = {{Qt::Key_Left, KeyRole::Left},
                                                   {Qt::Key_Up, KeyRole::Up},
                                                   {Qt::Key_Right, KeyRole::Right},
                                                   {Qt::Key_Down, KeyRole::Down}};
    for (const auto& [key, role] : kArrows)
        if (key == qtKey) return KeyCodeOf(role);
    // Punctuation keys share values with the arrows' codes ('%' is 37): only these pass through.
    const bool letter = qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z;
    const bool digit = qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9;
    if (letter || digit || qtKey == Qt::Key_Space) return qtKey;
    return 0;
}

}  // namespace vardolin
