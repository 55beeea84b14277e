// SPDX-License-Identifier: MIT
// The game's command line: the pass rate, the seed, the demo, the data directory, help and
// version, beside the toolkit's own options.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "files/script.h"
#include "window/main_window.h"

namespace vardolin {

struct CommandLine {
    WindowOptions window;
    bool demo = false;
    std::optional<std::string> replay;  // --replay: a recording to watch, its path as typed
    bool help = false;
    bool version = false;
    std::optional<QString> data;  // --data: the game's files are read there, with no lookup
    std::string error;            // set when the command line cannot be used
};

// Reads the arguments as the program was given them (its name first). The toolkit's options
// (-platform, -display, -geometry and so on) are accepted and left for QApplication.
// A recording is watched at the pace it was played at: its header's rate stands in for --rate.
void WatchAtItsPace(const Recording& recording, WindowOptions& options);

CommandLine ParseCommandLine(const std::vector<std::string>& args);

std::string Usage();

}  // namespace vardolin
