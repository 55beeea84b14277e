// SPDX-License-Identifier: MIT
// The programs' --help, --version and bad-option texts, laid out the way command-line tools do.
#pragma once

#include <string>
#include <vector>

namespace vardolin {

inline constexpr std::size_t kHelpWidth = 79;   // no line of help is longer
inline constexpr std::size_t kHelpColumn = 24;  // where every option's description starts

struct HelpOption {
    std::string names;  // "-h, --help" or "--rate N"
    std::string text;   // what it does, one sentence, wrapped as needed
};

// Words filled into lines of at most kHelpWidth characters, each after `indent` spaces.
std::string FillText(const std::string& text, std::size_t indent = 0);

// The options, one a line or more: the names from column 2 (a long option alone from column 6,
// below the long names of short ones), the description from kHelpColumn, on a line of its own
// when the names reach it.
std::string OptionLines(const std::vector<HelpOption>& options);

// The one line after a bad option's message: "Try 'PROGRAM --help'."
std::string TryHelp(const char* program);

// The --version text of a program: its name, the version, the copyright and the licence.
std::string VersionText(const char* program);

}  // namespace vardolin
