// SPDX-License-Identifier: MIT
// The game's command line: the pass rate, the seed, the demo, help and version.
#include "command_line.h"

#include <charconv>

#include "control/pass_pacer.h"
#include "vardolin/version.h"

namespace vardolin {

namespace {

// The whole text must be a decimal number from low to high. Empty text, trailing characters, as in
// "12x", and values beyond long long all give no value.
std::optional<long long> Number(const std::string& text, long long low, long long high) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

std::string RateRange() {
    return std::to_string(kMinPassRate) + " to " + std::to_string(kMaxPassRate);
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    // args[0] is the program's name. The loop ends at the first error, so later arguments are not
    // looked at.
    for (size_t i = 1; i < args.size() && line.error.empty(); ++i) {
        const std::string& arg = args[i];
        const bool takesValue = arg == "--rate" || arg == "--seed";
        // An option that needs a value but comes last is an error, so the parser never reads past
        // the end.
        if (takesValue && i + 1 >= args.size()) {
            line.error = arg + " needs a value";
            break;
        }
        if (arg == "--rate") {
            // The ++i consumes the value, so it is not read again as an argument of its own.
            const auto rate = Number(args[++i], kMinPassRate, kMaxPassRate);
            if (rate)
                line.window.passRate = int(*rate);
            else
                line.error = "--rate takes a number of passes per second from " + RateRange();
        } else if (arg == "--seed") {
            // The upper bound is the largest uint32_t, so the cast below cannot wrap.
            const auto seed = Number(args[++i], 0, 4294967295LL);
            if (seed)
                line.window.seed = uint32_t(*seed);
            else
                line.error = "--seed takes a number from 0 to 4294967295";
        } else if (arg == "--demo") {
            line.demo = true;
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--version") {
            line.version = true;
        } else if (arg.rfind("--", 0) == 0) {
            line.error = "unknown option " + arg;
        }
    }
    return line;
}

std::string Usage() {
    const std::string rate = "  --rate N    passes of the game per second, " + RateRange() +
                             " (default " + std::to_string(kDefaultPassRate) + ")\n";
    return "Usage: vardolin [--rate N] [--seed N] [--demo]\n"
           "\n"
           "Vardolin, a falling-block puzzle game. Steer the falling piece with the arrow keys:\n"
           "Left and Right push it, Down speeds up its fall, Up turns it.\n"
           "\n" +
           rate +
           "  --seed N    start the pieces from this seed instead of the clock\n"
           "  --demo      let the computer play, game after game, until the window closes\n"
           "  --help      show this text\n"
           "  --version   show the version\n";
}

std::string VersionText() {
    return std::string("vardolin ") + kVersion + "\n";
}

}  // namespace vardolin
