// Scripts of input events for runs without a screen: one "PASS EVENT" per line.
#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vardolin {

class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct ScriptEvent {
    enum class Kind { Press, Release, Pause, Skip, ShowNext };
    long long pass = 0;  // delivered in the event pump of this pass, 1 being the run's first
    Kind kind = Kind::Press;
    int code = 0;     // the key of a press
    bool on = false;  // the new value of Show Next Piece
};

// Reads a script; events come out ordered by pass, in file order within a pass. A line that
// cannot be read stops with ScriptError naming the file, the line and the fault. '#' starts a
// comment; blank lines are skipped.
std::vector<ScriptEvent> ReadScript(std::istream& in, const std::string& fileName);

}  // namespace vardolin
