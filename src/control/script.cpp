// Scripts of input events for runs without a screen: one "PASS EVENT" per line.
#include "script.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>

#include "control/player_input.h"

namespace vardolin {

namespace {

// Script names map to the playfield codes; Space has no named constant and maps straight to 32.
const std::map<std::string, int> kKeyNames = {
    {"Left", kKeyLeft}, {"Up", kKeyUp}, {"Right", kKeyRight}, {"Down", kKeyDown}, {"Space", 32}};

// Splits on whitespace; a blank line gives no words, which ReadScript skips.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Accepts only if from_chars consumes all of the text and the value lies in [low, high]; "12x"
// fails at 'x', "+3" is rejected, and "-5" parses but fails a low bound of 1.
bool Whole(const std::string& text, long long low, long long high, long long& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

// The event of one line, or a description of what is wrong with it.
std::string ParseEvent(const std::vector<std::string>& w, ScriptEvent& e) {
    // The caller passes only non-empty word lists, so w[0] exists; passes run from 1 to 2^62.
    if (!Whole(w[0], 1, 1LL << 62, e.pass)) return "\"" + w[0] + "\" is not a pass number";
    if (w.size() < 2) return "no event after the pass number";
    const std::string& verb = w[1];
    const size_t args = w.size() - 2;
    // A key is a name or a raw code: "press Left" gives 37, "press 65" gives 65.
    if (verb == "press" && args == 1) {
        e.kind = ScriptEvent::Kind::Press;
        long long code = 0;
        if (kKeyNames.count(w[2]))
            code = kKeyNames.at(w[2]);
        else if (!Whole(w[2], 0, 65535, code))
            return "\"" + w[2] + "\" is not a key";
        e.code = int(code);
        return "";
    }
    // Any argument other than on or off falls through to the final error.
    if (verb == "shownext" && args == 1 && (w[2] == "on" || w[2] == "off")) {
        e.kind = ScriptEvent::Kind::ShowNext;
        e.on = w[2] == "on";
        return "";
    }
    // These verbs take no argument: "release Left" gives the error with 1 argument.
    const std::map<std::string, ScriptEvent::Kind> bare = {{"release", ScriptEvent::Kind::Release},
                                                           {"pause", ScriptEvent::Kind::Pause},
                                                           {"skip", ScriptEvent::Kind::Skip}};
    if (bare.count(verb) && args == 0) {
        e.kind = bare.at(verb);
        return "";
    }
    return "\"" + verb + "\" with " + std::to_string(args) + " argument(s) is not an event";
}

}  // namespace

std::vector<ScriptEvent> ReadScript(std::istream& in, const std::string& fileName) {
    std::vector<ScriptEvent> events;
    std::string line;
    // number counts every line, blank and comment lines too, so errors name the real line of the
    // file.
    for (int number = 1; std::getline(in, line); ++number) {
        // With no '#', find returns npos and the whole line is kept.
        line = line.substr(0, line.find('#'));
        const std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        ScriptEvent event;
        const std::string fault = ParseEvent(words, event);
        if (!fault.empty())
            throw ScriptError(fileName + ":" + std::to_string(number) + ": " + fault);
        events.push_back(event);
    }
    // Only a read failure throws; reaching the end of the stream is normal.
    if (in.bad()) throw ScriptError(fileName + ": cannot be read");
    // A stable sort keeps file order within a pass: "5 release", "3 press Up", "5 pause" come out
    // as 3, 5 release, 5 pause.
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.pass < b.pass; });
    return events;
}

}  // namespace vardolin
