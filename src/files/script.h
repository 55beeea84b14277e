// SPDX-License-Identifier: MIT
// Scripts of inputs for runs without a screen, one "PASS EVENT" per line: reading them, and
// writing the line that replays an input.
#pragma once

#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/recording_header.h"
#include "game/inputs.h"

namespace vardolin {

class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct ScriptEvent {
    long long pass = 0;  // delivered in the event pump of this pass, 1 being the run's first
    Input input;
};

// A line of a script is a few words; a longer one is refused rather than held.
constexpr std::size_t kMaxScriptLine = 4096;

// A recording: a script whose header says how its game started; a plain script has none.
struct Recording {
    std::optional<RecordingHeader> header;
    std::vector<ScriptEvent> events;
};

// Reads a script, with its header if it has one; events come out ordered by pass, in file order
// within a pass. A line that cannot be read stops with ScriptError naming the file, the line and
// the fault. '#' starts a comment; blank lines are skipped.
Recording ReadRecording(std::istream& in, const std::string& fileName);
// Reads a recording file through the safe opener; nothing, with the fault in words, when it
// cannot be opened or read.
std::optional<Recording> ReadRecordingFile(const std::string& path, std::string* fault);
// The events of a script, its header (if any) read and checked but left out.
std::vector<ScriptEvent> ReadScript(std::istream& in, const std::string& fileName);

// The script line (without its newline) that delivers the input in the given pass; Start and Exit
// have no line and give an empty string.
std::string ScriptLine(long long pass, const Input& input);

}  // namespace vardolin
