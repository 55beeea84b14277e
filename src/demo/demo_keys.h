// SPDX-License-Identifier: MIT
// The key events the demo player sends, and the keyboard's pace when a key is held down.
#pragma once

namespace vardolin {

// One key event: a press (an auto-repeated press too) or a release of the key given.
struct DemoKey {
    bool press = false;
    int code = 0;
    bool operator==(const DemoKey&) const = default;
};

// A held arrow repeats at the keyboard's pace: a press every 8 passes at 240 passes per second.
constexpr int kRepeatPasses = 8;

}  // namespace vardolin
