// SPDX-License-Identifier: MIT
// The game's command line: the pass rate, the seed, the demo, the data directory, help and
// version, beside the toolkit's own options.
#include "app/command_line.h"

#include "game/pass_pacer.h"
#include "options/option_reader.h"

namespace vardolin {

namespace {

// The sound's option and key, in a game built with sound.
#ifdef VARDOLIN_SOUND
const std::string kMuteUsage = " [--mute]";
const std::string kMuteHelp = "  --mute        no sound this run (M turns it on)\n";
const std::string kMuteKeyHelp = " M turns the sound on and off.";
#else
const std::string kMuteUsage;
const std::string kMuteHelp;
const std::string kMuteKeyHelp;
#endif

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    OptionReader reader;
    reader.AddValue("rate");
    reader.AddValue("seed");
    reader.AddValue("data");
    reader.AddValue("repeat-delay");
    reader.AddValue("repeat-every");
    reader.AddValue("record");
    reader.AddValue("replay");
    reader.AddSwitch({"demo"});
#ifdef VARDOLIN_SOUND
    reader.AddSwitch({"mute"});
#endif
    reader.AddSwitch({"h", "help"});
    reader.AddSwitch({"v", "version"});
    reader.AddToolkitOptions();
    CommandLine line;
    if (reader.Read(args)) {
        if (const auto rate = reader.Number("rate", kMinPassRate, kMaxPassRate))
            line.window.passRate = int(*rate);
        if (const auto seed = reader.Number("seed", 0, 4294967295LL))
            line.window.seed = uint32_t(*seed);
        if (const auto delay = reader.Number("repeat-delay", 1, kMaxRepeatPasses))
            line.window.repeatDelay = int(*delay);
        if (const auto every = reader.Number("repeat-every", 1, kMaxRepeatPasses))
            line.window.repeatEvery = int(*every);
        line.data = reader.ToolkitPath("data");
        line.window.record = reader.ToolkitPath("record");
        line.demo = reader.Has("demo");
        line.replay = reader.PathBytes("replay");
#ifdef VARDOLIN_SOUND
        line.window.mute = reader.Has("mute");
#endif
        line.help = reader.Has("help");
        line.version = reader.Has("version");
    }
    line.error = reader.Error();
    return line;
}

std::string Usage() {
    const std::string rate = "  --rate N      passes of the game per second, " +
                             std::to_string(kMinPassRate) + " to " + std::to_string(kMaxPassRate) +
                             " (default " + std::to_string(kDefaultPassRate) + ")\n";
    const std::string repeat =
        "  --repeat-delay N  passes from the press of an arrow to its first repeat, 1 to " +
        std::to_string(kMaxRepeatPasses) + "\n                    (default " +
        std::to_string(kRepeatDelayPasses) +
        ")\n"
        "  --repeat-every N  passes between the repeats of a held arrow, 1 to " +
        std::to_string(kMaxRepeatPasses) + " (default " + std::to_string(kRepeatEveryPasses) +
        ")\n";
    return "Usage: vardolin [--rate N] [--seed N] [--demo] [--data DIR] [--record FILE]\n"
           "                [--replay FILE]\n"
           "                [--repeat-delay N] [--repeat-every N]" +
           kMuteUsage +
           "\n"
           "\n"
           "Vardolin, a falling-block puzzle game. Steer the falling piece with the arrow keys:\n"
           "Left and Right push it, Down speeds up its fall, Up turns it.\n"
           "\n" +
           rate +
           "  --seed N      start the pieces from this seed instead of the clock\n"
           "  --demo        let the computer play, game after game, until the window closes\n" +
           kMuteHelp +
           "  --data DIR    read the game's files from DIR (default: beside the program, else\n"
           "                its installed data directory)\n"
           "  --record FILE write each game to FILE as a script that vardolin-headless replays,\n"
           "                when it ends or the window closes\n"
           "  --replay FILE watch a recording (1, 2, 4: its pace; P: pause; Esc: stop)\n" +
           repeat +
           "  -h, --help    show this text\n"
           "  -v, --version show the version\n"
           "F2 starts a game, P or the Pause key pauses and goes on." +
           kMuteKeyHelp +
           "\nGame > Settings changes the keys, the key repeat and the zoom, kept in\n"
           "vardolin/settings.ini under $XDG_CONFIG_HOME (else ~/.config); these options win\n"
           "over it for one run.\n"
           "An option's value may follow it or be joined to it by \"=\" (--rate=300). The\n"
           "toolkit's own options, such as -platform and -geometry, are passed on to it.\n";
}

}  // namespace vardolin
