// SPDX-License-Identifier: MIT
// The keys on their way to the game: which releases and presses reach it, and when.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/key_input.h"

namespace vardolin {
namespace {

// What reached the game, as words: "press 39", "release".
class Sent {
  public:
    // The returned function holds a pointer to this Sent, so the Sent must outlive the KeyInput it
    // is given to; each test declares it first for that reason.
    KeyInput::Send Sink() {
        return [this](const Input& input) {
            // Any kind other than Press is written as "release", so the words record only which
            // presses arrived and where releases fell among them.
            words.push_back(input.kind == InputKind::Press ? "press " + std::to_string(input.code)
                                                           : "release");
        };
    }
    std::vector<std::string> words;
};

TEST(KeyInput, AReleaseWaitsForAPassAndItsOwnPressCancelsIt) {
    const std::string right = "press " + std::to_string(kKeyRight);
    const std::string left = "press " + std::to_string(kKeyLeft);
    struct Step {
        char what;  // 'p' press, 'r' release, 's' a pass starts
        int code;
        double at;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> sent;
    };
    // In these cases a pass 4 ms after a release does not yet send it, while one 20 ms after does;
    // a press of another key sends a waiting release at once, ahead of its own press.
    const Case cases[] = {
        {"a desktop repeat: one held key",
         {{'p', kKeyRight, 0}, {'r', kKeyRight, 0.5}, {'p', kKeyRight, 0.5}, {'s', 0, 0.51}},
         {right}},
        {"its press after a pass, soon after the release",
         {{'p', kKeyRight, 0}, {'r', kKeyRight, 0.5}, {'s', 0, 0.504}, {'p', kKeyRight, 0.505}},
         {right}},
        {"a real release, then a pass",
         {{'p', kKeyRight, 0}, {'r', kKeyRight, 0.5}, {'s', 0, 0.52}},
         {right, "release"}},
        {"a real release, then the same key again",
         {{'p', kKeyRight, 0}, {'r', kKeyRight, 0.5}, {'s', 0, 0.52}, {'p', kKeyRight, 0.6}},
         {right, "release", right}},
        {"another key: the release before it was real",
         {{'p', kKeyRight, 0}, {'r', kKeyRight, 0.5}, {'p', kKeyLeft, 0.5}},
         {right, "release", left}},
    };
    for (const Case& c : cases) {
        Sent sent;
        // A fresh Sent and KeyInput for each case, so no held key or waiting release carries over
        // from the case before.
        KeyInput keys(1000, 1000, sent.Sink());
        for (const Step& s : c.steps) {
            if (s.what == 'p') keys.Pressed(s.code);
            if (s.what == 'r') keys.Released(s.code, s.at);
            if (s.what == 's') keys.PassStarting(s.at);
        }
        EXPECT_EQ(sent.words, c.sent) << c.name;
    }
}

TEST(KeyInput, AKeyLetGoDoesNotRepeatWhileItsReleaseWaits) {
    Sent sent;
    KeyInput keys(2, 2, sent.Sink());
    keys.Pressed(kKeyDown);
    keys.PassRun();
    keys.PassRun();
    // By now Down has been held through two passes.
    keys.Released(kKeyDown, 1.0);
    keys.PassStarting(1.001);  // the repeat is due, but the key is up
    keys.PassStarting(1.1);
    // One press and one release only: no repeated press slipped in between the release and the
    // pass that sent it.
    EXPECT_EQ(sent.words,
              (std::vector<std::string>{"press " + std::to_string(kKeyDown), "release"}));
}

}  // namespace
}  // namespace vardolin
