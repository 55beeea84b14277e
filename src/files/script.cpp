// SPDX-License-Identifier: MIT
// Scripts of inputs for runs without a screen: one "PASS EVENT" per line.
#include "files/script.h"
#include "files/input_file.h"
#include "files/safe_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>

namespace vardolin {

namespace {

// Splits on whitespace with stream extraction, so runs of spaces or tabs count as one gap, and a
// trailing '\r' left by ReadLine is dropped too; a blank line gives no words.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// True only when the whole word is a decimal integer within [low, high]: from_chars takes no
// leading '+' or space, the end check refuses a tail such as "12x", and a number too large for
// long long fails with an error code.
bool Whole(const std::string& text, long long low, long long high, long long& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

// Linear search of kInputWords; the first entry whose word matches gives the kind, and an unknown
// verb gives nothing.
std::optional<InputKind> KindNamed(const std::string& word) {
    for (const InputWord& w : kInputWords)
        if (w.word == word) return w.kind;
    return std::nullopt;
}

// The arguments of an input of the given kind, or a description of what is wrong with them.
std::string ParseArguments(InputKind kind, const std::vector<std::string>& args, Input& input) {
    // ParseEvent has already checked that there is exactly one argument. A key name is tried
    // first, then a decimal code from 0 to 65535.
    if (kind == InputKind::Press) {
        long long code = 0;
        if (const std::optional<int> named = KeyNamed(args[0]))
            code = *named;
        else if (!Whole(args[0], 0, 65535, code))
            return "\"" + SafeText(args[0]) + "\" is not a key";
        input = Input::Press(int(code));
        return "";
    }
    // ParseEvent lets ShowNext through only with "on" or "off", so anything but "on" here is
    // "off".
    input = Input::ShowNext(args[0] == "on");
    return "";
}

// One line of the script, without its end; false at the end of the script. Memory grows with the
// events read, never with one endless line.
bool ReadLine(std::istream& in, std::string& line, const std::string& fileName, int number) {
    // Reads bytes straight from the stream buffer. '\n' ends the line and is not kept.
    line.clear();
    std::streambuf* bytes = in.rdbuf();
    for (int c = bytes->sbumpc(); c != std::char_traits<char>::eof(); c = bytes->sbumpc()) {
        if (c == '\n') return true;
        // The size is checked before the byte is added, so a line of exactly kMaxScriptLine bytes
        // is accepted and the next byte throws. The file name is escaped but not shortened.
        if (line.size() == kMaxScriptLine)
            throw ScriptError(SafeText(fileName, fileName.size()) + ":" + std::to_string(number) +
                              ": a line longer than " + std::to_string(kMaxScriptLine) + " bytes");
        line.push_back(char(c));
    }
    // A last line with no newline still counts; only an empty read at the end of the input ends
    // the script.
    return !line.empty();
}

// The event of one line, or a description of what is wrong with it.
std::string ParseEvent(const std::vector<std::string>& w, ScriptEvent& e) {
    // The caller skips lines without words, so w[0] exists; a pass must be at least 1, so "0 ..."
    // fails here.
    if (!Whole(w[0], 1, 1LL << 62, e.pass))
        return "\"" + SafeText(w[0]) + "\" is not a pass number";
    if (w.size() < 2) return "no event after the pass number";
    const std::string& verb = w[1];
    const std::vector<std::string> args(w.begin() + 2, w.end());
    const std::optional<InputKind> kind = KindNamed(verb);
    // Comparing an empty optional with a kind is false, so an unknown verb is neither one-argument
    // nor rejected here; it falls through to the final message.
    const bool takesOne = kind == InputKind::Press || kind == InputKind::ShowNext;
    // Every kind but ShowNext passes this test; ShowNext passes only with a single "on" or "off".
    const bool onOff =
        kind != InputKind::ShowNext || (args.size() == 1 && (args[0] == "on" || args[0] == "off"));
    // Press and ShowNext need exactly one argument, the other kinds none; a wrong count gives the
    // final message.
    if (kind && args.size() == (takesOne ? 1u : 0u) && onOff) {
        if (takesOne) return ParseArguments(*kind, args, e.input);
        e.input = Input::Of(*kind);
        return "";
    }
    return "\"" + SafeText(verb) + "\" with " + std::to_string(args.size()) +
           " argument(s) is not an event";
}

}  // namespace

Recording ReadRecording(std::istream& in, const std::string& fileName) {
    Recording recording;
    std::vector<ScriptEvent>& events = recording.events;
    // Throws, never returns; number 0 marks a fault of the whole file, reported without a line
    // number.
    const auto fail = [&fileName](int number, const std::string& fault) {
        throw ScriptError(SafeText(fileName, fileName.size()) +
                          (number > 0 ? ":" + std::to_string(number) : "") + ": " + fault);
    };
    std::string line;
    for (int number = 1; ReadLine(in, line, fileName, number); ++number) {
        // Everything from the first '#' is dropped; with no '#', find gives npos and the whole
        // line is kept.
        line = line.substr(0, line.find('#'));
        const std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        // Lines that are no event, ahead of every event, are the header of a recording.
        const bool headerLine = events.empty() && !std::isdigit((unsigned char)words[0][0]) &&
                                (recording.header || words[0] == kRecordingWord);
        if (headerLine) {
            // ReadHeaderLine is told which line opens the header.
            const bool first = !recording.header;
            if (first) recording.header.emplace();
            const std::string fault = ReadHeaderLine(words, first, *recording.header);
            if (!fault.empty()) fail(number, fault);
            continue;
        }
        ScriptEvent event;
        const std::string fault = ParseEvent(words, event);
        if (!fault.empty()) fail(number, fault);
        events.push_back(event);
    }
    if (in.bad()) fail(0, "cannot be read");
    // Completeness is checked only after the last line, so a header with no events after it must
    // still be complete.
    if (recording.header) {
        const std::string fault = HeaderIncomplete(*recording.header);
        if (!fault.empty()) fail(0, fault);
    }
    // Stable, so lines "3 a", "1 b", "3 c" come out as b, a, c.
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.pass < b.pass; });
    return recording;
}

std::optional<Recording> ReadRecordingFile(const std::string& path, std::string* fault) {
    std::string why;
    const std::optional<InputFile> file = InputFile::Open(path, &why);
    if (!file) {
        // The opener's reason is prefixed with the full escaped path; only ScriptError is caught
        // below, and any other exception passes on.
        if (fault) *fault = SafeText(path, path.size()) + ": " + why;
        return std::nullopt;
    }
    try {
        InputFileBuffer bytes(*file);
        std::istream in(&bytes);
        return ReadRecording(in, path);
    } catch (const ScriptError& e) {
        if (fault) *fault = e.what();
        return std::nullopt;
    }
}

std::vector<ScriptEvent> ReadScript(std::istream& in, const std::string& fileName) {
    // The header is still parsed and checked, so a bad header throws here too.
    return ReadRecording(in, fileName).events;
}

std::string ScriptLine(long long pass, const Input& input) {
    std::string what;
    // The loop does not stop at a match, so the last entry for a kind gives its word; a kind with
    // none gives an empty line.
    for (const InputWord& w : kInputWords)
        if (w.kind == input.kind) what = std::string(w.word);
    if (what.empty()) return "";
    if (input.kind == InputKind::Press) what += " " + ScriptKeyName(input.code);
    if (input.kind == InputKind::ShowNext) what += input.on ? " on" : " off";
    return std::to_string(pass) + " " + what;
}

}  // namespace vardolin
