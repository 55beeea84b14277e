// SPDX-License-Identifier: MIT
// The key events the demo player sends.
#pragma once

namespace vardolin {

// One key event: a press (an auto-repeated press too) or a release of the key given. The player
// repeats a held arrow itself, at the window's own pace (kRepeatEveryPasses, key_repeat.h).
struct DemoKey {
    bool press = false;
    int code = 0;
    bool operator==(const DemoKey&) const = default;
};

}  // namespace vardolin
