// SPDX-License-Identifier: MIT
// The programs' --help, --version and bad-option texts, laid out the way command-line tools do.
#include "options/help_text.h"

#include <sstream>

#include "vardolin/version.h"

namespace vardolin {

// Greedy fill: each word joins the current line unless indent, line, one space and the word would
// pass kHelpWidth; a word longer than that still gets a line to itself, and text with no words
// gives "".
std::string FillText(const std::string& text, std::size_t indent) {
    std::istringstream words(text);
    std::string word, out, line;
    while (words >> word) {
        // With indent 24, a 50-character line and a 5-character word: 24 + 50 + 1 + 5 = 80 > 79,
        // so the line is written first.
        if (!line.empty() && indent + line.size() + 1 + word.size() > kHelpWidth) {
            out += std::string(indent, ' ') + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) out += std::string(indent, ' ') + line + "\n";
    return out;
}

std::string OptionLines(const std::vector<HelpOption>& options) {
    std::string out;
    for (const HelpOption& option : options) {
        std::string names = (option.names.rfind("--", 0) == 0 ? "      " : "  ") + option.names;
        std::string text = FillText(option.text, kHelpColumn);
        // "  -h, --help" is 12 long; 12 + 2 ≤ 24, so it is padded to 24 and takes the place of the
        // indent before the text's first line.
        if (names.size() + 2 <= kHelpColumn) {
            names.resize(kHelpColumn, ' ');
            text.replace(0, kHelpColumn, names);
        } else {
            out += names + "\n";
        }
        out += text;
    }
    return out;
}

std::string TryHelp(const char* program) {
    return std::string("Try '") + program + " --help'.\n";
}

std::string VersionText(const char* program) {
    return std::string(program) + " " + kVersion +
           "\n"
           "Copyright (c) 2026 the Vardolin developers\n"
           "Licence: MIT <https://opensource.org/licenses/MIT>\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace vardolin
