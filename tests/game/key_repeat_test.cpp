// SPDX-License-Identifier: MIT
// Which held keys the window's own repeat presses again, and which press takes the repeat away.
#include <gtest/gtest.h>

#include <vector>

#include "game/inputs.h"
#include "game/key_repeat.h"

namespace vardolin {
namespace {

TEST(KeyRepeat, RepeatsTheLatestArrowPressedAndNoOtherKey) {
    struct Case {
        const char* what;
        std::vector<int> presses;
        int repeated;  // the key pressed again once the delay is over, 0 for none
    };
    const Case cases[] = {
        {"Left", {kKeyLeft}, kKeyLeft},
        {"Right", {kKeyRight}, kKeyRight},
        {"Down", {kKeyDown}, kKeyDown},
        // A held Up turns the piece again, as the desktop's repeat always made it do.
        {"Up", {kKeyUp}, kKeyUp},
        {"the space bar", {kKeySpace}, 0},
        {"a letter", {'A'}, 0},
        {"an arrow, then a key that is none", {kKeyLeft, kKeySpace}, 0},
        {"one arrow, then another", {kKeyLeft, kKeyRight}, kKeyRight},
    };
    for (const Case& c : cases) {
        KeyRepeat repeat(3, 2);
        for (const int key : c.presses) repeat.Pressed(key);
        for (int pass = 0; pass < 3; ++pass, repeat.PassRun())
            ASSERT_EQ(repeat.Due(), 0) << c.what << ": before the delay";
        EXPECT_EQ(repeat.Due(), c.repeated) << c.what;
    }
}

}  // namespace
}  // namespace vardolin
