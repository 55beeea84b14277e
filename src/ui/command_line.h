// SPDX-License-Identifier: MIT
// The game's command line: the pass rate, the seed, the demo, help and version.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/main_window.h"

namespace vardolin {

struct CommandLine {
    WindowOptions window;
    bool demo = false;
    bool help = false;
    bool version = false;
    std::string error;  // set when the command line cannot be used
};

// Options of the game start with "--"; anything with a single dash is left to the toolkit.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

std::string Usage();
std::string VersionText();

}  // namespace vardolin
