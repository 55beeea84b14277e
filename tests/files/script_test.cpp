// SPDX-License-Identifier: MIT
// Reading scripts of input events, and writing the lines that replay them.
#include <gtest/gtest.h>

#include <sstream>

#include "files/script.h"

namespace vardolin {
namespace {

// The name given here becomes the prefix of every error message, as in "game.script:2: ...".
std::vector<ScriptEvent> Read(const std::string& text) {
    std::istringstream in(text);
    return ReadScript(in, "game.script");
}

// Comments, blank lines, trailing "# ..." and extra spaces are all skipped. Events come back
// sorted by pass, and events on the same pass keep their file order. So the first line, "20 press
// Left", ends up eighth, still ahead of the later "20 press Space".
TEST(Script, ReadsEveryEventInPassOrder) {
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
    // Key names read as codes: Left is 37, Right is 39 and Space is 32. A bare number such as 65
    // is taken as it stands.
    const std::pair<long long, Input> expected[] = {
        {5, Input::Press(39)},
        {5, Input::Release()},
        {7, Input::Press(65)},
        {9, Input::Of(InputKind::Pause)},
        {9, Input::Of(InputKind::SkipLevel)},
        {12, Input::ShowNext(false)},
        {13, Input::ShowNext(true)},
        {20, Input::Press(37)},
        {20, Input::Press(32)},
    };
    // ASSERT so the loop below never indexes past a short result.
    ASSERT_EQ(events.size(), std::size(expected));
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].pass, expected[i].first) << i;
        EXPECT_EQ(events[i].input, expected[i].second) << i;
    }
}

TEST(Script, NamesTheLineThatCannotBeRead) {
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
    // Each text must throw ScriptError. The message is matched as a substring, so several cases
    // give only the part that tells them apart. An exception of any other type escapes the test
    // and fails it.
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

// The writer uses names only for some keys: Left and Down are written by name, but Space is
// written as 32, even though the reader accepts "Space".
TEST(Script, WrittenLinesReadBackAsTheSameInputs) {
    const std::pair<Input, const char*> cases[] = {
        {Input::Press(kKeyLeft), "8 press Left"},
        {Input::Press(kKeyDown), "8 press Down"},
        {Input::Press(kKeySpace), "8 press 32"},
        {Input::Press(0), "8 press 0"},
        {Input::Release(), "8 release"},
        {Input::Of(InputKind::Pause), "8 pause"},
        {Input::Of(InputKind::SkipLevel), "8 skip"},
        {Input::ShowNext(true), "8 shownext on"},
        {Input::ShowNext(false), "8 shownext off"},
    };
    for (const auto& [input, line] : cases) {
        EXPECT_EQ(ScriptLine(8, input), line);
        // A written line has no trailing newline, and it must still read back as exactly one
        // event.
        const std::vector<ScriptEvent> back = Read(ScriptLine(8, input));
        ASSERT_EQ(back.size(), 1u) << line;
        EXPECT_EQ(back[0].pass, 8) << line;
        EXPECT_EQ(back[0].input, input) << line;
    }
    // Starting a game and ending the program are not a script's to say.
    EXPECT_EQ(ScriptLine(8, Input::Of(InputKind::Start)), "");
    // ScriptLine returns an empty string for inputs a script cannot hold, so a caller writing a
    // script has to drop these.
    EXPECT_EQ(ScriptLine(8, Input::Of(InputKind::Exit)), "");
}

// ReadRecording returns an optional header together with the events. "game.rec" is the prefix its
// error messages carry.
Recording ReadWhole(const std::string& text) {
    std::istringstream in(text);
    return ReadRecording(in, "game.rec");
}

TEST(RecordingHeader, ReadsBackWhatItWrites) {
    RecordingHeader header;
    // 4294967295 is the largest unsigned 32-bit value, so the seed must survive at the top of its
    // range.
    header.seed = 4294967295u;
    header.rate = 240;
    header.repeatDelay = 120;
    header.repeatEvery = 8;
    header.catalogue = CatalogueChecksum("1,2,3");
    header.passes = 5000;
    // A comment may come before the header, and events follow it directly.
    const Recording read = ReadWhole("# a comment first\n" + HeaderText(header) + "3 release\n");
    ASSERT_TRUE(read.header);
    EXPECT_EQ(*read.header, header);
    ASSERT_EQ(read.events.size(), 1u);
    // Without the key repeat or the length, as the headless runner writes it.
    header.repeatDelay.reset();
    header.repeatEvery.reset();
    header.passes.reset();
    EXPECT_EQ(*ReadWhole(HeaderText(header)).header, header);
    // A script of before has no header, and reads as it always did.
    EXPECT_FALSE(ReadWhole("3 release\n").header);
    EXPECT_NE(CatalogueChecksum("1,2,3"), CatalogueChecksum("1,2,4"));
    // The checksum has a fixed width of 16 characters even for empty input; the header refuses a
    // shorter one, such as "catalogue 0123".
    EXPECT_EQ(CatalogueChecksum("").size(), 16u);
}

// Every line of a header damaged in turn: the fault names the line and what is wrong.
TEST(RecordingHeader, RefusesEveryDamagedLine) {
    const std::string good = "vardolin-recording 1\nseed 7\nrate 240\ncatalogue 0123456789abcdef\n";
    struct Case {
        std::string text;
        std::string fault;
    };
    // A header line that is missing is reported without a line number, while a bad line gives its
    // own number. A header is recognised only at the start: "seed" after events, or without the
    // version line, is read as a bad pass number.
    const Case cases[] = {
        {"vardolin-recording 2\n", ":1: a recording of version 2"},
        {"vardolin-recording one\n", ":1: a recording's version is a number"},
        {good + "seed -1\n", ":5: \"seed\" is not a line"},
        {good + "rate 20\n", ":5: \"rate\" is not a line"},
        {good + "repeat 8\n", ":5: \"repeat\" is not a line"},
        {good + "catalogue 0123\n", ":5: \"catalogue\" is not a line"},
        {good + "passes 0\n", ":5: \"passes\" is not a line"},
        {good + "colour red\n", ":5: \"colour\" is not a line"},
        {good + "vardolin-recording 1\n", ":5: a second header"},
        {"vardolin-recording 1\nrate 240\ncatalogue 0123456789abcdef\n",
         ": the recording's header gives no seed"},
        {"vardolin-recording 1\nseed 1\ncatalogue 0123456789abcdef\n",
         ": the recording's header gives no rate"},
        {"vardolin-recording 1\nseed 1\nrate 240\n", ": the recording's header gives no catalogue"},
        {"3 release\nseed 7\n", ":2: \"seed\" is not a pass number"},  // no header after events
        {"seed 7\n", ":1: \"seed\" is not a pass number"},  // nor one that does not open as one
    };
    for (const Case& c : cases) {
        try {
            ReadWhole(c.text);
            ADD_FAILURE() << "read: " << c.text;
        } catch (const ScriptError& e) {
            // Matching the file name together with the fault ties the message to the right line
            // number.
            EXPECT_NE(std::string(e.what()).find("game.rec" + c.fault), std::string::npos)
                << e.what() << " / " << c.fault;
        }
    }
    EXPECT_TRUE(ReadWhole(good).header);  // and the good one reads
}

}  // namespace
}  // namespace vardolin
