// SPDX-License-Identifier: MIT
// The speeds' rules from pass to pass, at their edges: the smallest kept speed, the fall margin
// and the side walls. Expected values are the numbers the rules give in single precision.
#include <gtest/gtest.h>

#include "rules/speed_rules.h"

namespace vardolin {
namespace {

TEST(SpeedRules, OnlySpeedsBelowTheSmallestStop) {
    struct Case {
        float speedX;
        bool keysUp;
        float expected;
    };
    const Case cases[] = {
        {0.0399999991f, false, 0.0399999991f},    // 0.04 itself is kept
        {-0.0399999991f, false, -0.0399999991f},  // on both sides
        {0.0399999954f, false, 0.0f},             // the float just below 0.04 stops
        {0.041f, true, 0.0f},                     // damped to 0.0398 first, then stopped
        {0.33f, true, 0.320000023f},              // 0.33 x 32 / 33
        {-0.33f, false, -0.33f},                  // a key is down: no damping
    };
    for (const Case& c : cases)
        EXPECT_EQ(DampedSpeedX(c.speedX, c.keysUp), c.expected) << c.speedX << " " << c.keysUp;
}

TEST(SpeedRules, TheFallComesBackToItsOwnPace) {
    const float fall = 0.2f;
    struct Case {
        float speedY;
        bool keysUp;
        float expected;
    };
    const Case cases[] = {
        {0.25f, true, 0.247916669f},        // 0.25 x 119 / 120
        {0.24000001f, false, 0.24000001f},  // the pace and its margin, 0.24 in single: kept
        {0.24f, false, 0.2f},               // the float below it: back to the pace
        {0.1f, false, 0.2f},
        {0.0f, true, 0.0f},  // stopped by a block: stays stopped
    };
    for (const Case& c : cases)
        EXPECT_EQ(DampedSpeedY(c.speedY, fall, c.keysUp), c.expected) << c.speedY;
}

TEST(SpeedRules, TheWallsStopAPieceOnlyWhenItWouldPassThem) {
    struct Case {
        float x, speedX;
        int width;
        float expectX, expectSpeed;
    };
    const Case cases[] = {
        {216.0f, 0.5f, 24, 216.0f, 0.5f},    // touching the right wall: not past it
        {216.5f, 0.5f, 24, 216.0f, 0.0f},    // past it
        {168.5f, 0.5f, 72, 168.0f, 0.0f},    // a wide piece
        {0.0f, -0.5f, 48, 0.0f, -0.5f},      // touching the left wall
        {-0.3f, -0.5f, 48, 0.0f, 0.0f},      // past it
        {100.25f, 1.5f, 96, 100.25f, 1.5f},  // in between
    };
    for (const Case& c : cases) {
        float x = c.x, speed = c.speedX;
        KeepInWell(x, speed, c.width);
        EXPECT_EQ(x, c.expectX) << c.x << " width " << c.width;
        EXPECT_EQ(speed, c.expectSpeed) << c.x << " width " << c.width;
    }
}

TEST(SpeedRules, ArrowsAndLevels) {
    EXPECT_EQ(PushedSpeedX(-0.3f, +1), -0.100000009f);  // against the motion: 0.2
    EXPECT_EQ(PushedSpeedX(0.3f, -1), 0.100000009f);
    EXPECT_EQ(PushedSpeedX(0.0f, -1), -0.100000001f);  // from rest: 0.1
    EXPECT_EQ(DroppedSpeedY(0.2f), 0.25f);
    EXPECT_EQ(RaisedFallSpeed(0.2f), 0.30000001192092896f);
    EXPECT_EQ(RaisedFallSpeed(11.95f), 12.0f);  // never a whole cell per pass
}

}  // namespace
}  // namespace vardolin
