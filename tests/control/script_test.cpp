// Reading scripts of input events.
#include <gtest/gtest.h>

#include <sstream>

#include "control/player_input.h"
#include "control/script.h"

namespace vardolin {
namespace {

using Kind = ScriptEvent::Kind;

// Wraps the text in a stream and reads it under the name "game.script", the name that the first
// error messages in NamesTheLineThatCannotBeRead are expected to begin with.
std::vector<ScriptEvent> Read(const std::string& text) {
    std::istringstream in(text);
    return ReadScript(in, "game.script");
}

TEST(Script, ReadsEveryEventInPassOrder) {
    // The events come back sorted by pass number, not by line. Events on the same pass keep the
    // order of their lines, as with Right before the release on pass 5, and Left before Space on
    // pass 20. Comment lines, blank lines, trailing comments and extra spaces are all skipped.
    const auto events = Read(
        "# a recorded game\n"
        "20 press Left\n"
        "\n"
        "5 press Right   # held\n"
        "5 release\n"
        "7 press 65\n"
        "9 pause\n"
        "9 skip\n"
        "12 shownext off\n"
        "  13   shownext   on  \n"
        "20 press Space\n");
    struct Expected {
        long long pass;
        Kind kind;
        int code;
        bool on;
    };
    // A field that an event kind does not use is expected as 0 or false. A key given by name or by
    // number gives its code, so Space gives 32 and 65 stays 65. Only shownext sets on.
    const Expected expected[] = {
        {5, Kind::Press, kKeyRight, false}, {5, Kind::Release, 0, false},
        {7, Kind::Press, 65, false},        {9, Kind::Pause, 0, false},
        {9, Kind::Skip, 0, false},          {12, Kind::ShowNext, 0, false},
        {13, Kind::ShowNext, 0, true},      {20, Kind::Press, kKeyLeft, false},
        {20, Kind::Press, 32, false},
    };
    ASSERT_EQ(events.size(), std::size(expected));
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].pass, expected[i].pass) << i;
        EXPECT_EQ(events[i].kind, expected[i].kind) << i;
        EXPECT_EQ(events[i].code, expected[i].code) << i;
        EXPECT_EQ(events[i].on, expected[i].on) << i;
    }
}

TEST(Script, NamesTheLineThatCannotBeRead) {
    // Some messages are full, with the "file:line:" prefix; others are only a tail, since the
    // check is a substring search. The last case is a pass number beyond the range of the long
    // long pass field.
    const std::pair<const char*, const char*> cases[] = {
        {"1 press Left\nfive press Left\n", "game.script:2: \"five\" is not a pass number"},
        {"0 press Left\n", "game.script:1: \"0\" is not a pass number"},
        {"# fine\n3\n", "game.script:2: no event after the pass number"},
        {"3 press Sideways\n", "game.script:1: \"Sideways\" is not a key"},
        {"3 press 70000\n", "\"70000\" is not a key"},
        {"3 press\n", "\"press\" with 0 argument(s) is not an event"},
        {"3 release now\n", "\"release\" with 1 argument(s)"},
        {"3 shownext maybe\n", "\"shownext\" with 1 argument(s)"},
        {"3 jump\n", "\"jump\" with 0 argument(s)"},
        {"99999999999999999999 pause\n", "is not a pass number"},
    };
    // A script read without a throw counts as a failure. The message check runs only for
    // ScriptError, so any other exception ends the test.
    for (auto [text, message] : cases) {
        try {
            Read(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos)
                << e.what() << "\nexpected: " << message;
        }
    }
}

}  // namespace
}  // namespace vardolin
