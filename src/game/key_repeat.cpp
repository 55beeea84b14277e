// SPDX-License-Identifier: MIT
// The window's own repeat of a held arrow key, counted in passes.
#include "game/key_repeat.h"

#include "game/inputs.h"

namespace vardolin {

void KeyRepeat::Pressed(int keyCode) {
    const KeyRole role = RoleOfKey(keyCode);
    const bool arrow = role != KeyRole::Other;
    code_ = arrow ? keyCode : 0;
    passes_ = 0;
    nextAt_ = delay_;
}

int KeyRepeat::Due() {
    if (code_ == 0 || passes_ < nextAt_) return 0;
    nextAt_ = passes_ + every_;
    return code_;
}

}  // namespace vardolin
