// SPDX-License-Identifier: MIT
// Looking keys up in the game's one table of keys.
#include "game/inputs.h"

namespace vardolin {

// Takes the first entry of kGameKeys with this code; codes the table lacks, such as letters and
// digits, give Other, and so does the space bar.
KeyRole RoleOfKey(int code) {
    for (const GameKey& key : kGameKeys)
        if (key.code == code) return key.role;
    return KeyRole::Other;
}

// Other gives the space bar's code, since that is the table's only Other entry.
int KeyCodeOf(KeyRole role) {
    for (const GameKey& key : kGameKeys)
        if (key.role == role) return key.code;
    return 0;
}

std::optional<int> KeyNamed(std::string_view name) {
    for (const GameKey& key : kGameKeys)
        if (key.name == name) return key.code;
    return std::nullopt;
}

// The space bar is written as its decimal code (32), not "Space", because its role is Other.
std::string ScriptKeyName(int code) {
    for (const GameKey& key : kGameKeys)
        if (key.code == code && key.role != KeyRole::Other) return std::string(key.name);
    return std::to_string(code);
}

}  // namespace vardolin
